// The selector controls as designed: golden dumps, the fit check and screenshots.
#include <gtest/gtest.h>

#include "designtest.h"
#include "tessivar/SuitSelectors.h"

namespace {

using namespace tessivar;
using forms::testing::DesignCase;
using forms::testing::Placed;

// Each case pairs a design name with a Placed factory; the optional lambda sets the control up
// before it is checked.
const DesignCase kDesigns[] = {
    {"ShuffleCard",
     Placed<ShuffleCard>([](ShuffleCard& c) { c.LabelTheShuffleCardAs(ShuffleCardPlayerPossibilities::CutCardToSeat7); })},
    {"DealerCardOptions",
     Placed<DealerCardOptions>([](DealerCardOptions& c) {
       // The selected switch and the visible check box are set so they show up in the dump.
       c.SwitchHolecard(HolecardSwitchPossibilities::SwitchHoleCardsExpectA910);
       c.SwitchHolecardVisibly(true);
     })},
    {"CardSuitSelector",
     Placed<CardSuitSelector>([](CardSuitSelector& c) { c.theSuitChanged(SuitWasSelectedPossibilities::HeartsWereSelected); })},
    {"VerticalSuitPanel", Placed<VerticalSuitPanel>()},
};

// DesignTest takes its case from the test parameter.
class SelectorDesign : public forms::testing::DesignTest {};

// Check runs the golden dump, the fit check and the screenshot for the current case.
TEST_P(SelectorDesign, MatchesTheGoldenDumpFitsAndIsPictured) { Check(); }

// DesignCaseName turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(Controls, SelectorDesign, ::testing::ValuesIn(kDesigns), forms::testing::DesignCaseName);

}  // namespace
