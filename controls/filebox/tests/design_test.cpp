// Each file control as designed: its child tree against the committed golden dump, what a
// person sees (a screenshot), and the fit check on that picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "designtest.h"
#include "wendrake/FileBox.h"
#include "wendrake/FileNameOKCancel.h"
#include "wendrake/FileSelectionBox.h"
#include "wendrake/HandDataFilenameEntry.h"
#include "wendrake/TypedFileBoxes.h"
#include "wendrake/genericFilenameEntry.h"

namespace {

using namespace wendrake;
using forms::testing::DesignCase;
using forms::testing::Overlap;
using forms::testing::Placed;

// The extension sits beside the name box, over the empty right edge of the entry inside.
const Overlap kExtension{"labelFilenameExtension", "FileNameOKCancel"};

// The OK/Cancel pair's buttons meet with a pixel in common, as designed.
const Overlap kPair{"cmdOK", "cmdCancel"};

const DesignCase kDesigns[] = {
    {"FileSelectionBox", Placed<FileSelectionBox>(), {}},
    // The name's label ends a pixel into the name box below it.
    {"FileBox", [](forms::HostWindow& host) -> QWidget* { return new FileBox(&host); },
     {kPair, {"lblFileName", "txtFileName"}}},
    {"FileNameOKCancel", Placed<FileNameOKCancel>(), {kPair}},
    {"genericFilenameEntry", Placed<genericFilenameEntry>(), {kExtension, kPair}},
    {"HandDataFilenameEntry", Placed<HandDataFilenameEntry>(), {kExtension, kPair}},
    {"CardBitmapFileBOX", Placed<CardBitmapFileBOX>(), {}},
};

class FileControlDesign : public forms::testing::DesignTest {};

TEST_P(FileControlDesign, MatchesItsGoldenDumpAndEveryCaptionFits) { Check(); }

INSTANTIATE_TEST_SUITE_P(Wendrake, FileControlDesign, ::testing::ValuesIn(kDesigns), forms::testing::DesignCaseName);

}  // namespace
