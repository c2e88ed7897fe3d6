// Each file control as designed: its child tree against the committed golden dump, what a
// person sees (a screenshot), and the fit check on that picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/hostwindow.h"
#include "formstest.h"
#include "screenshot.h"
#include "testsupport.h"
#include "wendrake/FileBox.h"
#include "wendrake/FileNameOKCancel.h"
#include "wendrake/FileSelectionBox.h"
#include "wendrake/HandDataFilenameEntry.h"
#include "wendrake/TypedFileBoxes.h"
#include "wendrake/genericFilenameEntry.h"

namespace {

using namespace wendrake;
using forms::testing::Overlap;

struct Design {
  const char* name;
  std::function<QWidget*(forms::HostWindow&)> make;
  std::vector<Overlap> overlaps;
};

template <class T>
std::function<QWidget*(forms::HostWindow&)> Placed() {
  return [](forms::HostWindow& host) { return host.Place<T>("Control1", 0, 0); };
}

// The extension sits beside the name box, over the empty right edge of the entry inside.
const Overlap kExtension{"labelFilenameExtension", "FileNameOKCancel"};

// The OK/Cancel pair's buttons meet with a pixel in common, as designed.
const Overlap kPair{"cmdOK", "cmdCancel"};

const Design kDesigns[] = {
    {"FileSelectionBox", Placed<FileSelectionBox>(), {}},
    // The name's label ends a pixel into the name box below it.
    {"FileBox", [](forms::HostWindow& host) -> QWidget* { return new FileBox(&host); },
     {kPair, {"lblFileName", "txtFileName"}}},
    {"FileNameOKCancel", Placed<FileNameOKCancel>(), {kPair}},
    {"genericFilenameEntry", Placed<genericFilenameEntry>(), {kExtension, kPair}},
    {"HandDataFilenameEntry", Placed<HandDataFilenameEntry>(), {kExtension, kPair}},
    {"CardBitmapFileBOX", Placed<CardBitmapFileBOX>(), {}},
};

class FileControlDesign : public ::testing::TestWithParam<Design> {};

TEST_P(FileControlDesign, MatchesItsGoldenDumpAndEveryCaptionFits) {
  rt::testing::TempStartFolder folder;
  const Design& d = GetParam();
  forms::HostWindow host;
  host.resize(400, 200);
  QWidget* control = d.make(host);
  host.show();
  control->show();
  forms::testing::SaveScreenshot(*control, QString("wendrake_design_") + d.name);
  EXPECT_EQ(forms::testing::CompareWithGolden(*control, ORVANE_GOLDEN_DIR, d.name), "");
  for (const std::string& problem : forms::testing::FitProblems(*control, d.overlaps)) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(Wendrake, FileControlDesign, ::testing::ValuesIn(kDesigns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
