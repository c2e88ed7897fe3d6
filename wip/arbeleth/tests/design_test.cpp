// Each control as designed: the child tree against its committed golden dump, the fit
// check, and what a person sees.
#include <gtest/gtest.h>

#include "arbeleth/BoxOrderSelector.h"
#include "designtest.h"
#include "formstest.h"

namespace {

using namespace arbeleth;
using forms::testing::DesignCase;
using forms::testing::Placed;

const DesignCase kDesigns[] = {
    {"BoxOrderSelector", Placed<BoxOrderSelector>()},
};

class ControlDesign : public forms::testing::DesignTest {};
TEST_P(ControlDesign, MatchesItsGoldenDumpAndEveryCaptionFits) { Check(); }
INSTANTIATE_TEST_SUITE_P(Arbeleth, ControlDesign, ::testing::ValuesIn(kDesigns), forms::testing::DesignCaseName);

}  // namespace
