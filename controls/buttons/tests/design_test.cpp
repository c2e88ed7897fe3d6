// Each control as designed: its child tree against the committed golden dump, what a
// person sees (a screenshot), and the fit check on that picture.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fenmorrow/CardShufflingOptions.h"
#include "fenmorrow/DeckButtons.h"
#include "fenmorrow/GOButton.h"
#include "fenmorrow/GamingCardSelection.h"
#include "fenmorrow/LetterButton.h"
#include "fenmorrow/PlayerButtons.h"
#include "fenmorrow/PlusMinusButton.h"
#include "fenmorrow/SeatCheckBoxes.h"
#include "fenmorrow/SitDownButton.h"
#include "fenmorrow/SpinCounter.h"
#include "fenmorrow/SpreadSeatButtons.h"
#include "fenmorrow/StartStopButtons.h"
#include "fenmorrow/SwitchCardsButton.h"
#include "fenmorrow/paneledSeatBoxes.h"
#include "fenmorrow/ssOKCancel.h"
#include "fenmorrow/verticalOK.h"
#include "contrast.h"
#include "designtest.h"
#include "forms/commandbutton.h"
#include "forms/look.h"
#include "forms/optionbutton.h"

namespace {

using namespace fenmorrow;
using forms::testing::DesignCase;
using forms::testing::kPastEdge;
using forms::testing::Overlap;
using forms::testing::Placed;

rt::Array<bool> AllSeats(int n) {
  rt::Array<bool> a(0, n);
  for (int i = 0; i <= n; ++i) a.Data()[i] = true;
  return a;
}

// The seat boxes' frame holds the marker over a box by design.
const Overlap kMarker{"buttonSeatOwner", "checkSeatSelected(*)"};
// Boxes 4 and 8 share two empty pixels: box 4's indicator ends where box 8's caption room begins.
const Overlap kBoxes48{"checkSeatSelected(4)", "checkSeatSelected(8)"};
// Loading sets the frame 1400 twips high, where boxes 9 and 10 have their tops.
const Overlap kLowBoxes{"checkSeatSelected(*)", kPastEdge};
// Loading makes the seat boxes 2385 twips high, more than the 1695 and 1400 their
// containers place them at (below the frame's 1400 the control is empty).
const Overlap kTallBoxes{"SpreadSeatBoxes", kPastEdge};
// The GO label (240, 80, 1095 x 495) reaches past the 990 x 705 button, and the button
// (135 down, 735 high) past its 780-high panel.
const std::vector<Overlap> kGO{{"labelGO", "theGOButton"}, {"labelGO", kPastEdge}, {"GOButton", kPastEdge}};

const DesignCase kDesigns[] = {
    // The design has the two buttons meet with a pixel in common.
    {"ssOKCancel", Placed<ssOKCancel>(), {{"cmdOK", "cmdCancel"}}},
    // Known: "OK" in the design's heavy font is wider than the 20-pixel button inside its
    // bevel, so it is drawn over the bevel and reads as clipped.
    {"verticalOK", Placed<verticalOK>(), {{"commandVerticalOK", forms::testing::kCaption}}},
    {"StartStopButtons", Placed<StartStopButtons>(), {}},
    {"PlayerButtons", Placed<PlayerButtons>(), {}},
    {"SitDownButton", Placed<SitDownButton>([](SitDownButton& c) {
       c.ReadProperties(forms::PropertyBag());
       c.AvailableSeatsAre(AllSeats(10));
       c.findChild<QWidget*>("frameSeatSelector")->show();
     }),
     // The frame's top edge runs under the panel's foot.
     {{"panelSitdown", "frameSeatSelector"}}},
    {"SeatCheckBoxes", Placed<SeatCheckBoxes>([](SeatCheckBoxes& c) {
       c.ReadProperties(forms::PropertyBag());
       c.AvailableSeatsAre(AllSeats(10));
       c.MySeatIS(SeatSpreadPossibilities::SpreadToSeat3Requested);
     }),
     {kMarker, kBoxes48, kLowBoxes}},
    {"SpreadSeatButtons", Placed<SpreadSeatButtons>(), {kMarker, kBoxes48, kTallBoxes}},
    {"paneledSeatBoxes", Placed<paneledSeatBoxes>([](paneledSeatBoxes& c) { c.AvailableSeatsAre(AllSeats(7)); }),
     // The Done button sits inside the arc of boxes, on their frame.
     {{"commandDoneButton", "SpreadSeatBoxes"}, {"commandDoneButton", "frameSeatSpread"}, kMarker, kBoxes48,
      kTallBoxes}},
    // The close boxes lie over the panel's ends.
    {"GamingCardSelection", Placed<GamingCardSelection>(), {{"chkXButton(*)", "SSPanel1"}}},
    {"CardShufflingOptions", Placed<CardShufflingOptions>(), {}},
    // The two pictures share one place; one of them shows at a time.
    {"PlusMinusButton", Placed<PlusMinusButton>(), {}},
    {"LetterButton", Placed<LetterButton>(), {{"labelLetter", "circleLetter"}}},
    {"GOButton", Placed<GOButton>(), kGO},
    {"paneledGOButton", Placed<paneledGOButton>(), kGO},
    {"SwitchCardsButton", Placed<SwitchCardsButton>(), {}},
    {"DeckButtons", Placed<DeckButtons>(), {}},
    {"DeckButtons_narrow",
     Placed<DeckButtons>([](DeckButtons& c) { c.ObjectWidth(ObjectWidthPossibilities::NarrowObject); }), {}},
    {"SpinCounter", Placed<SpinCounter>([](SpinCounter& c) { c.InitProperties(); }), {}},
};

// What a user sees of the disabled parts as designed: the deck counts the wide deck
// buttons offer but do not allow, and the OK before there is anything to accept. Their
// captions are etched into the grey, not grey alone.
TEST(DisabledCaptions, AreEtched) {
  rt::testing::TempStartFolder start;
  forms::HostWindow host;
  auto* decks = host.Place<DeckButtons>("DeckButtons1", 0, 0);
  auto* okCancel = host.Place<ssOKCancel>("OKCancel1", 0, 1000);
  host.resize(decks->width(), okCancel->geometry().bottom() + 1);
  host.show();
  const QImage shown = host.grab().toImage();
  auto at = [&](const QWidget& part, const QRect& local) { return QRect(part.mapTo(&host, local.topLeft()), local.size()); };
  for (int n : {7, 9, 10, 12}) {
    auto& option = forms::testing::Element<forms::OptionButton>(*decks, "optDeckCount", n);
    ASSERT_FALSE(option.isEnabled());
    EXPECT_EQ(forms::testing::EtchProblems(shown, at(option, forms::detail::IndicatorCaptionRect(option))), "")
        << "optDeckCount(" << n << ")";
  }
  auto& ok = forms::testing::Child<forms::CommandButton>(*okCancel, "cmdOK");
  ASSERT_FALSE(ok.isEnabled());
  EXPECT_EQ(forms::testing::EtchProblems(shown, at(ok, ok.rect().adjusted(4, 4, -4, -4))), "") << "cmdOK";
}

class ControlDesign : public forms::testing::DesignTest {};

TEST_P(ControlDesign, MatchesItsGoldenDumpAndEveryCaptionFits) { Check(); }

INSTANTIATE_TEST_SUITE_P(Fenmorrow, ControlDesign, ::testing::ValuesIn(kDesigns), forms::testing::DesignCaseName);

}  // namespace
