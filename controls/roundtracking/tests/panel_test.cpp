// The round-evaluation panel, in run and design mode, its colour bands, its window and
// the class that reaches it through the common access role.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "contrast.h"
#include "formstest.h"
#include "forms/hostwindow.h"
#include "forms/maskededit.h"
#include "forms/label.h"
#include "forms/textbox.h"
#include "forms/units.h"
#include "testsupport.h"
#include "zorvanth/MelvoInfoBox.h"
#include "zorvanth_test_support.h"

namespace {

using namespace zorvanth;
using forms::testing::Child;
using rt::testing::ErrorOf;
using zorvanth_test::Round;
using zorvanth_test::SeatRound;
using C = MelvoWinLoseColors;
using O = MelvoHandOutcomePossibilities;

// Enum to integer, for comparison with DataBackColor.
constexpr int32_t Colour(C c) { return static_cast<int32_t>(c); }

struct Panel : ::testing::Test {
  forms::HostWindow host;

  // The mode is set on the host before placing. An empty property bag is then read so the panel
  // starts from its defaults.
  MelvoInfoBox* Place(bool runMode = true) {
    host.UserMode(runMode);
    auto* box = host.Place<MelvoInfoBox>("box", 0, 0);
    box->ReadProperties(forms::PropertyBag());
    return box;
  }
  static morquell::LabeledData& Box(const MelvoInfoBox& p, const char* name) {
    return Child<morquell::LabeledData>(p, name);
  }
  // Mask text of the rounds label, the count as shown, e.g. "001  ".
  static std::string Rounds(const MelvoInfoBox& p) {
    return Child<morquell::LabeledNumericData>(p, "labnumRoundsPlayed").Mask();
  }
  // Text and background of an evaluation box.
  static std::pair<std::string, int32_t> Shown(const MelvoInfoBox& p, const char* name) {
    auto& b = Box(p, name);
    return {b.Caption(), static_cast<int32_t>(b.DataBackColor())};
  }
};

TEST_F(Panel, OneRoundAfterAReset) {
  MelvoInfoBox* p = Place();
  // Design texts stay until a redisplay, and after a reset the count reads "0".
  EXPECT_EQ(Box(*p, "dataHighUpcardPercent").Caption(), "??.??");  // design texts until a redisplay
  p->ResetYourSelf();
  EXPECT_EQ(Rounds(*p), "0");
  p->HereIsTheMelvoData(SeatRound(10, 23, {{1, O::PlayerHandLost}}));
  EXPECT_EQ(Rounds(*p), "001  ");
  // One round with upcard 10 makes 1 high upcard in 1, 100.00% on RedLevel4. Its end total of 23
  // gives a dealer break rate of 100.00% on GreenLevel4.
  EXPECT_EQ(Shown(*p, "dataHighUpcardPercent"), std::pair(std::string("100.00%"), Colour(C::RedLevel4)));
  EXPECT_EQ(Shown(*p, "dataDealerBreaks"), std::pair(std::string("100.00%"), Colour(C::GreenLevel4)));
  // The end-total box shows 00.00 with back colour 0 after this round.
  EXPECT_EQ(Shown(*p, "dataEndTotal"), std::pair(std::string("00.00"), 0));
  // The single lost seat gives an index of -01 on RedLevel1, as NetRoundsColor gives for -1.
  EXPECT_EQ(Shown(*p, "dataWinLoseIndex"), std::pair(std::string("-01"), Colour(C::RedLevel1)));
  EXPECT_EQ(p->RoundsCounted(), 1);
  auto& seats = Child<PlayerWinLoseDisplay>(*p, "thePlayerWinLoseDisplay");
  EXPECT_EQ(seats.NumberOfRounds(), 1);
  // The seat display counts the round and shows its one break as "BRK:01".
  EXPECT_EQ(Child<forms::Label>(seats, "labelBreakCount").Caption(), "BRK:01");
}

// The bands colour the backs; the text on each is the panel's own and reads on it.
TEST_F(Panel, EachValueReadsOnItsBand) {
  MelvoInfoBox* p = Place();
  p->ResetYourSelf();
  const char* boxes[] = {"dataHighUpcardPercent", "dataDealerBreaks", "dataEndTotal", "dataWinLoseIndex"};
  auto expectReadable = [&] {
    for (const char* name : boxes) {
      const auto& b = Box(*p, name);
      // 4.5 is the WCAG minimum contrast for normal text; a failure prints the back colour in hex.
      EXPECT_GE(forms::testing::ContrastRatio(forms::FromOleColor(b.DataColor()), forms::FromOleColor(b.DataBackColor())), 4.5)
          << name << " on " << std::hex << b.DataBackColor();
    }
  };
  // Dark red, dark green, black and pale red.
  p->HereIsTheMelvoData(SeatRound(10, 23, {{1, O::PlayerHandLost}}));
  expectReadable();
  // On the black end-total back the text is white.
  EXPECT_EQ(Box(*p, "dataEndTotal").DataColor(), 0x00FFFFFFu);
  host.show();
  // Grabbing the shown label checks that the white text is really drawn: more than 10 pixels have
  // lightness over 200.
  const QImage cell = Child<forms::Label>(Box(*p, "dataEndTotal"), "labelDisplayData").grab().toImage();
  int light = 0;
  for (int y = 0; y < cell.height(); ++y)
    for (int x = 0; x < cell.width(); ++x) light += cell.pixelColor(x, y).lightness() > 200;
  EXPECT_GT(light, 10);
  // Red bands: the text is dark again.
  p->HereIsTheMelvoData(SeatRound(5, 20, {{1, O::PlayerHandLost}}));
  expectReadable();
  EXPECT_EQ(Box(*p, "dataEndTotal").DataColor(), 0x80000012u);
}

TEST_F(Panel, RoundsBeforeTheFirstResetAreCountedAndKept) {
  MelvoInfoBox* p = Place();
  // The default number of rounds to evaluate is 10.
  EXPECT_EQ(p->NumberOfRoundsToEvaluate(), 10);
  p->HereIsTheMelvoData(Round(10, 18));
  p->HereIsTheMelvoData(Round(4, 18));
  EXPECT_EQ(Rounds(*p), "002  ");
  // Rounds sent before any reset are counted: upcards 10 and 4 make 1 high upcard in 2, 50.00%.
  EXPECT_EQ(Box(*p, "dataHighUpcardPercent").Caption(), "50.00%");
  p->NumberOfRoundsToEvaluate(5);
  EXPECT_EQ(p->NumberOfRoundsToEvaluate(), 5);
  p->DisplayYourData();
  // Both end totals of 18 average to 18.00.
  EXPECT_EQ(Box(*p, "dataEndTotal").Caption(), "18.00");
}

TEST_F(Panel, NoRoundIsRefusedBeforeItIsCountedAndThePanelGoesOn) {
  MelvoInfoBox* p = Place();
  p->ResetYourSelf();
  p->HereIsTheMelvoData(Round(10, 18));
  auto& seats = Child<PlayerWinLoseDisplay>(*p, "thePlayerWinLoseDisplay");
  // A null round raises ObjectNotSet before anything is counted, so both counts stay at 1.
  EXPECT_EQ(ErrorOf([&] { p->HereIsTheMelvoData(nullptr); }), rt::err::ObjectNotSet);
  EXPECT_EQ(p->RoundsCounted(), 1);
  EXPECT_EQ(seats.NumberOfRounds(), 1);
  EXPECT_EQ(Rounds(*p), "001  ");
  // The next round brings them to 2. Totals 18 and 20 average 19.00, and upcards 10 and 4 give
  // 50.00%.
  p->HereIsTheMelvoData(Round(4, 20));
  EXPECT_EQ(p->RoundsCounted(), 2);
  EXPECT_EQ(Rounds(*p), "002  ");
  EXPECT_EQ(Box(*p, "dataHighUpcardPercent").Caption(), "50.00%");
  EXPECT_EQ(Box(*p, "dataEndTotal").Caption(), "19.00");
  EXPECT_EQ(seats.NumberOfRounds(), 2);
}

TEST_F(Panel, TheRoundsCountUsesThousandsAndTheDoubleClickZeroesOnlyTheCount) {
  MelvoInfoBox* p = Place();
  p->ResetYourSelf();
  // Twelve rounds show as "012  ".
  for (int i = 0; i < 12; ++i) p->HereIsTheMelvoData(Round(10, 20));
  EXPECT_EQ(Rounds(*p), "012  ");
  host.show();
  auto& rounds = Child<morquell::LabeledNumericData>(*p, "labnumRoundsPlayed");
  // Double-clicking the rounds label zeroes only the shown count. The upcard rate stays 100.00%,
  // and the next round with upcard 4 makes 12 high upcards in 13, 92.31%, while the count reads
  // "001  ".
  QTest::mouseDClick(&Child<forms::Label>(rounds, "labelDataLabel"), Qt::LeftButton);
  EXPECT_EQ(Rounds(*p), "000  ");
  EXPECT_EQ(Box(*p, "dataHighUpcardPercent").Caption(), "100.00%");
  p->HereIsTheMelvoData(Round(4, 20));
  EXPECT_EQ(Rounds(*p), "001  ");
  EXPECT_EQ(Box(*p, "dataHighUpcardPercent").Caption(), "92.31%");  // 12 of 13
  // One round plus 1233 more make 1234, shown with a thousands separator.
  for (int i = 1; i < 1234; ++i) p->HereIsTheMelvoData(Round(4, 20));
  EXPECT_EQ(Rounds(*p), "1,234  ");
}

TEST_F(Panel, RefreshRaisesItsEventBeforeTheRedisplayAndResetStartsOver) {
  MelvoInfoBox* p = Place();
  p->ResetYourSelf();
  p->HereIsTheMelvoData(Round(10, 20));
  std::string shownAtEvent;
  int events = 0;
  QObject::connect(p, &MelvoInfoBox::RefreshButtonWasClicked, [&] {
    ++events;
    shownAtEvent = Box(*p, "dataWinLoseIndex").Caption();
  });
  // "xx" is set before the click and the handler still sees it, so the event fires before the
  // redisplay, which then shows "00".
  Box(*p, "dataWinLoseIndex").Caption("xx");
  host.show();
  auto& buttons = Child<RefreshResetButtons>(*p, "RefreshResetButtons");
  QTest::mouseClick(&forms::testing::Element<forms::CommandButton>(buttons.Pair(), "cmdButton", 1), Qt::LeftButton);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(shownAtEvent, "xx");
  EXPECT_EQ(Box(*p, "dataWinLoseIndex").Caption(), "00");

  // Button 2 resets the count to 0. The captions keep their old text until DisplayYourData, after
  // which the upcard rate reads 00.00%.
  QTest::mouseClick(&forms::testing::Element<forms::CommandButton>(buttons.Pair(), "cmdButton", 2), Qt::LeftButton);
  EXPECT_EQ(p->RoundsCounted(), 0);
  EXPECT_EQ(Rounds(*p), "0");
  EXPECT_EQ(Box(*p, "dataWinLoseIndex").Caption(), "00");  // kept until the next redisplay
  p->DisplayYourData();
  EXPECT_EQ(Box(*p, "dataHighUpcardPercent").Caption(), "00.00%");
}

TEST_F(Panel, DesignModeShowsTheSamplesAndIgnoresRounds) {
  MelvoInfoBox* p = Place(false);
  // Design mode shows sample values, each on its band.
  EXPECT_EQ(Shown(*p, "dataHighUpcardPercent"), std::pair(std::string("48.60%"), Colour(C::RedLevel3)));
  EXPECT_EQ(Shown(*p, "dataDealerBreaks"), std::pair(std::string("38.00%"), Colour(C::GreenLevel3)));
  EXPECT_EQ(Shown(*p, "dataEndTotal"), std::pair(std::string("19.54"), Colour(C::RedLevel3)));
  EXPECT_EQ(Shown(*p, "dataWinLoseIndex"), std::pair(std::string("-05"), Colour(C::RedLevel3)));
  // In design mode rounds and resets change nothing: counted rounds and rounds to evaluate read 0,
  // the count shows its sample "  012", and the seat display holds no rounds.
  p->HereIsTheMelvoData(Round(10, 20));
  p->ResetYourSelf();
  EXPECT_EQ(p->RoundsCounted(), 0);
  EXPECT_EQ(p->NumberOfRoundsToEvaluate(), 0);
  EXPECT_EQ(Rounds(*p), "  012");
  EXPECT_EQ(Child<PlayerWinLoseDisplay>(*p, "thePlayerWinLoseDisplay").NumberOfRounds(), 0);
}

TEST_F(Panel, TheAveragePanelHidesForGoodAndFocusTogglesTheSeats) {
  MelvoInfoBox* p = Place();
  host.show();
  auto& average = Child<TreshAveragePanel>(*p, "HandTotalAveragePanel");
  // A click on the average panel's bar hides it, and a redisplay does not show it again.
  QTest::mouseClick(&average.Bar(), Qt::LeftButton);
  EXPECT_TRUE(average.isHidden());
  p->DisplayYourData();
  EXPECT_TRUE(average.isHidden());

  auto& seats = Child<PlayerWinLoseDisplay>(*p, "thePlayerWinLoseDisplay");
  auto& evaluation = Child<morquell::LabeledText>(*p, "dataMelvoEvaluation");
  EXPECT_FALSE(seats.isHidden());
  // The host must be the active window for setFocus to take. Focus in the evaluation text box then
  // hides the seat display, and focus on NumericData shows it again.
  QApplication::setActiveWindow(&host);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  Child<forms::TextBox>(evaluation, "TextData").setFocus();
  EXPECT_TRUE(seats.isHidden());
  Child<forms::MaskedEdit>(*p, "NumericData").setFocus();
  EXPECT_FALSE(seats.isHidden());
}

TEST(MelvoColours, EveryBandAtItsBounds) {
  // Each case gives a band function, a value and the colour expected. The two rate bands take
  // fractions from 0 to 1, and EndTotalColor takes a total from 17 to 21.
  struct Case {
    int32_t (*band)(float);
    float value;
    C colour;
  };
  // High upcards at 1/13 are still GreenLevel4 and at 2/13 GreenLevel2, rising to RedLevel4 from
  // 0.54. Dealer breaks run the other way, from RedLevel4 at 0.18 and below up to GreenLevel4 from
  // 0.46. End totals go from GreenLevel4 at 17.5 and below up to RedLevel4 at 21.
  const Case cases[] = {
      {HighUpcardColor, 0.0f, C::GreenLevel4},      {HighUpcardColor, 1.0f / 13, C::GreenLevel4},
      {HighUpcardColor, 0.1f, C::GreenLevel3},      {HighUpcardColor, 2.0f / 13, C::GreenLevel2},
      {HighUpcardColor, 0.23f, C::GreenLevel2},     {HighUpcardColor, 0.308f, C::GreenLevel1},
      {HighUpcardColor, 0.385f, C::RedLevel1},      {HighUpcardColor, 0.461f, C::RedLevel2},
      {HighUpcardColor, 0.538f, C::RedLevel3},      {HighUpcardColor, 0.54f, C::RedLevel4},
      {HighUpcardColor, 1.0f, C::RedLevel4},        {DealerBreakColor, 0.0f, C::RedLevel4},
      {DealerBreakColor, 0.18f, C::RedLevel4},      {DealerBreakColor, 0.22f, C::RedLevel3},
      {DealerBreakColor, 0.26f, C::RedLevel2},      {DealerBreakColor, 0.28f, C::RedLevel1},
      {DealerBreakColor, 0.2999f, C::GreenLevel1},
      // 3 breaks in 10 are 30.000002 in single precision, past the bound of 30.
      {DealerBreakColor, 0.3f, C::GreenLevel2},    {DealerBreakColor, 0.35f, C::GreenLevel2},
      {DealerBreakColor, 0.45f, C::GreenLevel3},    {DealerBreakColor, 0.46f, C::GreenLevel4},
      {DealerBreakColor, 1.0f, C::GreenLevel4},     {EndTotalColor, 17.0f, C::GreenLevel4},
      {EndTotalColor, 17.5f, C::GreenLevel4},       {EndTotalColor, 18.0f, C::GreenLevel3},
      {EndTotalColor, 18.5f, C::GreenLevel2},       {EndTotalColor, 18.8f, C::GreenLevel1},
      {EndTotalColor, 19.1f, C::RedLevel1},         {EndTotalColor, 19.3f, C::RedLevel2},
      {EndTotalColor, 20.0f, C::RedLevel3},         {EndTotalColor, 21.0f, C::RedLevel4},
  };
  // A failure prints the value being banded.
  for (const Case& c : cases) EXPECT_EQ(c.band(c.value), Colour(c.colour)) << c.value;
  // Fractions outside 0 to 1 give 0 from both rate bands.
  for (float outside : {-0.01f, 1.01f, -1.0f}) {
    EXPECT_EQ(HighUpcardColor(outside), 0) << outside;
    EXPECT_EQ(DealerBreakColor(outside), 0) << outside;
  }
  // End totals outside 17 to 21, 0 included, give 0.
  for (float outside : {0.0f, 16.99f, 21.01f}) EXPECT_EQ(EndTotalColor(outside), 0) << outside;

  // Net rounds: 0 is GreyLevel0. 1 and 2 are GreenLevel1, 3 and 4 GreenLevel2, 5 and 6
  // GreenLevel3, and 7 GreenLevel4. On the losing side -1 is RedLevel1, -2 and -3 RedLevel2, -4
  // and -6 RedLevel3, and -7 RedLevel4.
  const std::pair<int16_t, C> nets[] = {{-7, C::RedLevel4},  {-6, C::RedLevel3},    {-4, C::RedLevel3},
                                        {-3, C::RedLevel2},  {-2, C::RedLevel2},    {-1, C::RedLevel1},
                                        {0, C::GreyLevel0},  {1, C::GreenLevel1},   {2, C::GreenLevel1},
                                        {3, C::GreenLevel2}, {4, C::GreenLevel2},   {5, C::GreenLevel3},
                                        {6, C::GreenLevel3}, {7, C::GreenLevel4}};
  for (auto [net, colour] : nets) EXPECT_EQ(NetRoundsColor(net), Colour(colour)) << net;
}

TEST(MelvoAccess, TheRoleAnswersNothingAndTheClassReachesItsHiddenWindow) {
  NoMelvoCommonAccess none;
  // NoMelvoCommonAccess keeps nothing: after setting 7 it still reads 0.
  none.NumberOfRoundsToEvaluate(7);
  EXPECT_EQ(none.NumberOfRoundsToEvaluate(), 0);

  aMelvoInfoBox box;
  // The window is made only when first reached through the access role. There is none before
  // ResetYourSelf, and then one that stays hidden.
  EXPECT_FALSE(box.HasWindow());
  iMelvoCommonAccess& access = box;
  access.ResetYourSelf();
  ASSERT_TRUE(box.HasWindow());
  MelvoInfoBoxWindow& window = box.Window();
  EXPECT_EQ(window.Caption(), "Melvo Evaluation");
  EXPECT_FALSE(window.isVisible());
  // Calls through the role reach the panel in the hidden window, which counts the one round and
  // shows its total of 19.00.
  access.aNewHandIsAboutToBegin();
  access.aHandOfHappened(OccuranceValuePossibilities::aHard20Occured);
  access.HereIsTheMelvoData(Round(1, 19));
  access.NumberOfRoundsToEvaluate(3);
  EXPECT_EQ(access.NumberOfRoundsToEvaluate(), 3);
  MelvoInfoBox& shown = window.theMelvoInfoBox();
  EXPECT_EQ(shown.RoundsCounted(), 1);
  EXPECT_EQ(Child<morquell::LabeledData>(shown, "dataEndTotal").Caption(), "19.00");
  // The window itself also serves as the role.
  iMelvoCommonAccess& direct = window;
  direct.DisplayYourData();
  window.menuClose().Click();  // does nothing
  EXPECT_EQ(shown.RoundsCounted(), 1);
}

}  // namespace
