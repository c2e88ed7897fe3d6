// Each control and the window as designed: the child tree against its committed golden
// dump, the fit check, and what a person sees. The graphs show a 312-card shoe.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "designtest.h"
#include "zorvanth/ButtonPair.h"
#include "zorvanth/CountStrategyList.h"
#include "zorvanth/HandTotalCounters.h"
#include "zorvanth/KarstInfoBox.h"
#include "zorvanth/KarstInfoForm.h"
#include "zorvanth/KarstInformation.h"
#include "zorvanth/MelvoInfoBox.h"
#include "zorvanth/MelvoRoundDataEntry.h"
#include "zorvanth/NumberCircle.h"
#include "zorvanth/PlayerWinLose.h"
#include "zorvanth_test_support.h"

namespace {

using namespace zorvanth;
using forms::testing::DesignCase;

// Six decks of blackjack values in a fixed shuffled order.
std::vector<int16_t> ShoeValues() {
  // 6 decks times 4 suits times 13 ranks gives 312 values. Jack, queen and king count 10 and the
  // ace 1.
  std::vector<int16_t> v;
  for (int deck = 0; deck < 6; ++deck)
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank) v.push_back(static_cast<int16_t>(rank > 10 ? 10 : rank));
  // A fixed seed drives a Fisher–Yates shuffle, so every run gets the same order and the golden
  // dumps stay stable. The bits above the lowest 8 pick the swap index in 0 to i.
  uint32_t state = 12345;
  for (size_t i = v.size() - 1; i > 0; --i) {
    state = state * 1103515245u + 12345u;
    std::swap(v[i], v[(state >> 8) % (i + 1)]);
  }
  return v;
}

// Every strategy in the start folder's Strategy.Ini; the disk-file library's start-up box
// about its message file is answered by a script.
template <class T>
std::function<QWidget*(forms::HostWindow&)> Placed(std::function<void(T&)> then) {
  // The order matters: the scripted message boxes and the strategy file are in place before the
  // control is made, and the case's setup runs only once the control is placed.
  return [then](forms::HostWindow& host) -> QWidget* {
    rt::InstallMessageBoxes(std::make_shared<rt::ScriptedMessageBoxService>());
    zorvanth_test::WriteAllStrategies();
    T* c = host.Place<T>("Control1", 0, 0);
    then(*c);
    return c;
  };
}

// The seat markers sit on the table outline.
const std::vector<forms::testing::Overlap> kSeatsOnTheTable = {{"imageTableFeltOutline", "PlayerSeat(*)"}};

// The seat display lies over the overlay area, which shows when the display is hidden.
std::vector<forms::testing::Overlap> MelvoInfoBoxOverlaps() {
  // Starts from the seats-on-table pair and adds the overlay area over each of the eight named
  // parts, giving nine pairs.
  std::vector<forms::testing::Overlap> v = kSeatsOnTheTable;
  for (const char* part : {"thePlayerWinLoseDisplay", "imageTableFeltOutline", "PlayerSeat(*)", "labelUPcardData", "labelRoundsCounted",
                           "labelBreakCount", "labelBias", "panelWinLoseDisplay"})
    v.emplace_back("labelOverlayArea", part);
  return v;
}

// Each case names a control, builds it with its setup and may list pairs of parts expected to
// overlap. The parameterized test below checks every case against its golden dump and the fit
// check.
const DesignCase kDesigns[] = {
    {"CountStrategyList",
     Placed<CountStrategyList>([](CountStrategyList& l) { l.CountStrategy(CountStrategyPossibilities::OrvaneAPC); })},
    {"KarstInfoBox", Placed<KarstInfoBox>([](KarstInfoBox& p) {
       // The shoe is handed over last, once the lists, legend and strategy are set.
       p.InitProperties();
       p.CardCountListVisibility(true);
       p.scrollCursorVisibility(true);
       p.ShowLegend(true);
       p.CardCountStrategy(CountStrategyPossibilities::OrvaneAPC);
       p.HereIsABunchOfCards(zorvanth_test::Cards(ShoeValues()));
     })},
    {"ButtonPair", Placed<ButtonPair>([](ButtonPair&) {})},
    {"RefreshResetButtons",
     Placed<RefreshResetButtons>([](RefreshResetButtons& c) { c.ReadProperties(forms::PropertyBag()); })},
    // The number sits inside its circle.
    {"NumberCircle",
     Placed<NumberCircle>([](NumberCircle& c) { c.PointSize(NumberCirclePointSizePossibilities::CircleNumber10Point); }),
     {{"NumericCircle", "labelNumberValue"}}},
    {"StatsOccuranceCounter", Placed<StatsOccuranceCounter>([](StatsOccuranceCounter& c) { c.InitProperties(); })},
    {"HandTotalCounter", Placed<HandTotalCounter>([](HandTotalCounter& c) {
       c.StatOccuranceValue(OccuranceValuePossibilities::aHandBreakOccured);
     })},
    {"PlayerWinLoseButton", Placed<PlayerWinLoseButton>([](PlayerWinLoseButton& c) {
       c.ButtonType(WinLoseButtonPossibilities::aPlusWinLoseButton);
     })},
    {"StatsOccuranceColumn", Placed<StatsOccuranceColumn>([](StatsOccuranceColumn& c) {
       c.StatOccuranceValue(OccuranceValuePossibilities::aBlackjackOccured);
     })},
    {"TreshAveragePanel", Placed<TreshAveragePanel>([](TreshAveragePanel& c) {
       c.ReadProperties(forms::PropertyBag());
       // Five hands go in before the ending bar is drawn.
       for (auto h : {17, 19, 20, 21, 22})
         c.aHandOfHappened(static_cast<OccuranceValuePossibilities>(h));
       c.DisplayEndingTotalBar();
     })},
    {"PlayerWinLoseSeats",
     Placed<PlayerWinLoseSeats>([](PlayerWinLoseSeats& c) {
       // Seat 2 gets a plus and seat 6 a minus. The other seats stay as placed.
       c.ButtonType(WinLoseSeatPossibilities::WinLoseSeat2, WinLoseButtonPossibilities::aPlusWinLoseButton);
       c.ButtonType(WinLoseSeatPossibilities::WinLoseSeat6, WinLoseButtonPossibilities::aMinusWinLoseButton);
     }),
     kSeatsOnTheTable},
    {"PlayerWinLoseDisplay", Placed<PlayerWinLoseDisplay>([](PlayerWinLoseDisplay& c) {
       using O = MelvoHandOutcomePossibilities;
       c.ReadProperties(forms::PropertyBag());
       // One round with seats 2 and 4 won and seat 6 lost, then 122 plain rounds, gives 123 rounds
       // in all.
       c.HereIsAMelvoInformationBlock(zorvanth_test::SeatRound(
           10, 22, {{2, O::PlayerHandWon}, {4, O::PlayerHandWon}, {6, O::PlayerHandLost}}));
       for (int i = 0; i < 122; ++i) c.HereIsAMelvoInformationBlock(zorvanth_test::Round(1, 18));
       c.aHandOfHappened(PlayerHandTotalPossibilities::aPlayerHandOf20);
       c.DisplayEndingTotalBar();
     }),
     kSeatsOnTheTable},
    {"MelvoInfoBox",
     Placed<MelvoInfoBox>([](MelvoInfoBox& c) {
       using O = MelvoHandOutcomePossibilities;
       c.ReadProperties(forms::PropertyBag());
       // The box is reset after the bag is read, then given one round in which seat 1 lost.
       c.ResetYourSelf();
       c.HereIsTheMelvoData(zorvanth_test::SeatRound(10, 23, {{1, O::PlayerHandLost}}));
     }),
     MelvoInfoBoxOverlaps()},
    {"MelvoRoundDataEntry", Placed<MelvoRoundDataEntry>([](MelvoRoundDataEntry& c) {
       c.ReadProperties(forms::PropertyBag());
       c.RoundNumber(7);
       c.DealerUpcard(UpcardDefinitionPossibilities::UpcardIsaTen);
       c.DealerEndingTotal(MelvoEndingTotal::anEndingTotalOf22);
       c.Player3WinLose(MelvoPlayerWinLosePosibilities::MelvoPlayerWins);
       c.Player5WinLose(MelvoPlayerWinLosePosibilities::MelvoPlayerLoses);
       c.Enabled(MelvoEnableabilityPossibilities::isEnabled);
     })},
};

class ControlDesign : public forms::testing::DesignTest {};
// Check runs the dump comparison and the fit check for one case from kDesigns.
TEST_P(ControlDesign, MatchesItsGoldenDumpAndEveryCaptionFits) { Check(); }
// Each instance is named by DesignCaseName.
INSTANTIATE_TEST_SUITE_P(Zorvanth, ControlDesign, ::testing::ValuesIn(kDesigns), forms::testing::DesignCaseName);

// The window, opened by its launcher on a shoe.
struct WindowDesign : zorvanth_test::CountFixture {};

// The window is opened through KarstInformation on the shuffled shoe and then taken as the default
// instance. The screenshot is saved before the design check.
TEST_F(WindowDesign, KarstInfoForm) {
  zorvanth_test::WriteAllStrategies();
  KarstInformation info;
  info.PopupKarstInformationScreen(zorvanth_test::Cards(ShoeValues()));
  KarstInfoForm& window = KarstInfoForm::DefaultInstance();
  forms::testing::SaveScreenshot(window, forms::testing::DesignScreenshotName("KarstInfoForm"));
  forms::testing::CheckDesign(window, "KarstInfoForm");
  // Posted deferred deletes are delivered right after the unload, so the default form is destroyed
  // before the next test starts.
  KarstInfoForm::Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The round-evaluation window and the library's hidden form of marker pictures.
TEST(RoundWindowDesign, MelvoInfoBoxWindowAndHalvexGoodies) {
  rt::testing::TempStartFolder start;
  MelvoInfoBoxWindow window;
  window.ResetYourSelf();
  window.HereIsTheMelvoData(zorvanth_test::Round(9, 19));
  window.show();
  forms::testing::SaveScreenshot(window, forms::testing::DesignScreenshotName("MelvoInfoBoxWindow"));
  forms::testing::CheckDesign(window, "MelvoInfoBoxWindow", MelvoInfoBoxOverlaps());
  // The hidden form is a single instance and is checked with no overlap pairs.
  HalvexGoodies& goodies = HalvexGoodies::Instance();
  forms::testing::CheckDesign(goodies, "HalvexGoodies");
  forms::testing::SaveScreenshot(goodies, forms::testing::DesignScreenshotName("HalvexGoodies"));
}

}  // namespace
