/*
 * Tests the seat-choosing controls and the seat bit helper. Each control is placed on a host
 * window, and lambdas connected to its signals play the host's side, sometimes answering by
 * calling back into the control. The tests check which option buttons or check boxes end up
 * enabled, shown or ticked, and which events arrive in what order. Seat arrays start at element 0,
 * and seat i follows element i. The upper bound sets the number of seats allowed where a control
 * keeps one, and a bound past the last button raises an error after the earlier buttons were
 * already set.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "fenmorrow/OrvaneButtonGoodies.h"
#include "fenmorrow/PlayerButtons.h"
#include "fenmorrow/SeatCheckBoxes.h"
#include "fenmorrow/SitDownButton.h"
#include "fenmorrow/SpreadSeatButtons.h"
#include "fenmorrow/paneledSeatBoxes.h"
#include "fenmorrow_test_support.h"
#include "forms/hostwindow.h"
#include "screenshot.h"
#include "testsupport.h"

namespace {

using namespace fenmorrow;
using fenmorrow_test::Child;
using fenmorrow_test::Element;
using fenmorrow_test::ErrorOf;
using forms::CheckBox;
using forms::OptionButton;

// An array of seat flags with element 0 first, as hosts dimension it.
rt::Array<bool> Seats(std::vector<bool> flags) {
  // Bounds are 0 and size minus one, so n flags give upper bound n-1 and flag i belongs to seat i.
  rt::Array<bool> a(0, static_cast<int32_t>(flags.size()) - 1);
  for (size_t i = 0; i < flags.size(); ++i) a.Data()[i] = flags[i];
  return a;
}

// ---------------------------------------------------------------- PlayerButtons

struct PlayerButtonsFixture : ::testing::Test {
  PlayerButtonsFixture() {
    host.resize(800, 60);
    seats = host.Place<PlayerButtons>("PlayerButtons1", 0, 0);
    host.show();
    // Records each reported seat number in order.
    QObject::connect(seats, &PlayerButtons::PlayerSeatSelected, [this](int16_t i) { events.push_back(i); });
  }
  OptionButton& Seat(int i) { return Element<OptionButton>(*seats, "optPlayerSeatSelector", i); }
  int Selected() {
    for (int i = 1; i <= 7; ++i)
      if (Seat(i).Value()) return i;
    return 0;
  }

  forms::HostWindow host;
  PlayerButtons* seats;
  std::vector<int16_t> events;
};

TEST_F(PlayerButtonsFixture, SevenSeatsWithSeatOneAtTheRightEnd) {
  EXPECT_EQ(seats->size(), QSize(782, 44));
  // Twips indexed by seat, with index 0 unused. Seat 1 lies farthest right at 10270 twips, which
  // is 685 pixels.
  const int lefts[] = {0, 10270, 8400, 6750, 5030, 3400, 1820, 250};
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(Seat(i).Caption(), "Seat &" + std::to_string(i));
    // Pixel x is the twips divided by 15 and rounded.
    EXPECT_EQ(Seat(i).x(), qRound(lefts[i] / 15.0)) << i;
    EXPECT_EQ(Seat(i).Font()->Name(), "MS Sans Serif");
  }
  EXPECT_EQ(Selected(), 0);
  forms::testing::SaveScreenshot(*seats, "fenmorrow_PlayerButtons");
}

TEST_F(PlayerButtonsFixture, SelectButtonOutOfRangeSelectsSeatOneAndCountsAsAClick) {
  struct Case {
    int16_t which;
    int selected;
    std::vector<int16_t> events;
  };
  // The cases run in order, and each depends on the previous selection. 0 selects seat 1 and
  // reports it. 8 and -1 then land on seat 1 again and report nothing. 32767 after seat 7 moves
  // back to seat 1 and reports 1.
  const Case cases[] = {
      {3, 3, {3}}, {0, 1, {1}}, {8, 1, {}}, {-1, 1, {}}, {7, 7, {7}}, {32767, 1, {1}}, {-32768, 1, {}},
  };
  for (const Case& c : cases) {
    events.clear();
    seats->SelectButton(c.which);
    EXPECT_EQ(Selected(), c.selected) << c.which;
    EXPECT_EQ(events, c.events) << c.which;
  }
  // The user's click is reported the same way.
  events.clear();
  QTest::mouseClick(&Seat(5), Qt::LeftButton);
  EXPECT_EQ(events, std::vector<int16_t>{5});
}

TEST_F(PlayerButtonsFixture, SetupTheRadioButtonsWalksOneToTheUpperBound) {
  // Disabled first, to show that seats past the array's bound keep their state.
  Seat(4).setEnabled(false);
  // Bound 3, so seats 1 to 3 follow elements 1 to 3: true, false, true.
  seats->SetupTheRadioButtons(Seats({false, true, false, true}));
  EXPECT_TRUE(Seat(1).isEnabled());
  EXPECT_FALSE(Seat(2).isEnabled());
  EXPECT_TRUE(Seat(3).isEnabled());
  EXPECT_FALSE(Seat(4).isEnabled());  // left as it was
  EXPECT_TRUE(Seat(5).isEnabled());

  // Without elements: 9 before any change.
  EXPECT_EQ(ErrorOf([&] { seats->SetupTheRadioButtons(rt::Array<bool>()); }), rt::err::SubscriptOutOfRange);
  // Seat 2 is still disabled, which shows nothing changed before the error.
  EXPECT_FALSE(Seat(2).isEnabled());
  // Beyond seat 7: the first seven are set, then the missing eighth raises 340.
  EXPECT_EQ(ErrorOf([&] { seats->SetupTheRadioButtons(Seats(std::vector<bool>(10, true))); }), 340);
  for (int i = 1; i <= 7; ++i) EXPECT_TRUE(Seat(i).isEnabled()) << i;
  // Enabling seats raises no selection event.
  EXPECT_TRUE(events.empty());
}

// ---------------------------------------------------------------- SitDownButton

struct SitDownFixture : ::testing::Test {
  SitDownFixture() {
    host.resize(120, 200);
    // A host colour the control is expected to take over.
    host.BackColor(0x00FFC0C0u);
    sit = host.Place<SitDownButton>("SitDown1", 0, 0);
    host.show();
    // Every handler appends to one log, so the tests can check the order of the three signals.
    QObject::connect(sit, &SitDownButton::SitdownButtonWasClicked, [this] { log.push_back("clicked"); });
    QObject::connect(sit, &SitDownButton::TellMeWhichSeatsAreAvailable, [this] {
      log.push_back("which seats");
      // While answer is set, the handler replies by calling back into the control during its
      // question.
      if (answer) sit->AvailableSeatsAre(Seats({false, true, false, true, true, false, true, true}));
    });
    QObject::connect(sit, &SitDownButton::SeatSelectedWas, [this](SeatSelectionPossibilities s) {
      // Records whether the seat frame was already hidden when the seat event arrived.
      log.push_back("seat " + std::to_string(static_cast<int>(s)) + (Frame().isHidden() ? " closed" : " open"));
    });
  }
  forms::CommandButton& SitDown() { return Child<forms::CommandButton>(*sit, "cmdSitDown"); }
  forms::Frame3D& Frame() { return Child<forms::Frame3D>(*sit, "frameSeatSelector"); }
  OptionButton& Seat(int i) { return Element<OptionButton>(*sit, "optSeatSelected", i); }

  forms::HostWindow host;
  SitDownButton* sit;
  bool answer = true;
  std::vector<std::string> log;
};

TEST_F(SitDownFixture, LoadLayoutShowsSevenSeatsInALowerFrame) {
  // The designed height, before any properties are read.
  EXPECT_EQ(sit->Height(), 2625);
  EXPECT_EQ(sit->NumberOfSeatsAllowed(), SeatSelectionPossibilities::Seat7WasSelected);
  EXPECT_TRUE(Frame().isHidden());
  EXPECT_EQ(Seat(10).Caption(), "1&0");
  EXPECT_EQ(Seat(1).ToolTipText(), "Sit-down at Seat 1");
  EXPECT_EQ(Seat(10).width(), 33);
  // Reading even an empty bag applies the load layout: 2385 twips high, a 1400-twip frame, and
  // only seats 1 to 7 shown.
  sit->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(sit->Height(), 2385);
  // 1400 twips rounds to 93 pixels.
  EXPECT_EQ(Frame().height(), qRound(1400 / 15.0));
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Seat(i).isHidden(), i > 7) << i;
  // Loading took the host's back colour.
  EXPECT_EQ(sit->BackColor(), 0x00FFC0C0u);
  EXPECT_TRUE(log.empty());

  // Colours follow every later change of the host's ambient properties.
  host.ForeColor(0x000000FFu);
  EXPECT_EQ(sit->ForeColor(), 0x000000FFu);

  // In the host's designer the frame stays closed.
  QTest::mouseClick(&SitDown(), Qt::LeftButton);
  EXPECT_FALSE(Frame().isHidden());
  // Switches the host to design mode. The next load then hides the frame again.
  host.UserMode(false);
  sit->ReadProperties(forms::PropertyBag());
  EXPECT_TRUE(Frame().isHidden());
}

TEST_F(SitDownFixture, SitDownOpensAsksClosesAndTheSeatIsReportedAfterClosing) {
  sit->ReadProperties(forms::PropertyBag());
  QTest::mouseClick(&SitDown(), Qt::LeftButton);
  // The click is reported before the control asks for the free seats.
  EXPECT_EQ(log, (std::vector<std::string>{"clicked", "which seats"}));
  EXPECT_FALSE(Frame().isHidden());
  // The host's answer: seats 1, 3, 4, 6 and 7 free; the number allowed is the bound.
  EXPECT_EQ(sit->NumberOfSeatsAllowed(), SeatSelectionPossibilities::Seat7WasSelected);
  // Elements 2 and 5 of the answer are false, so only those two seats are disabled.
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(Seat(i).isEnabled(), i != 2 && i != 5) << i;
  forms::testing::SaveScreenshot(*sit, "fenmorrow_SitDownButton");

  QTest::mouseClick(&Seat(3), Qt::LeftButton);
  // The frame closes before the seat event is raised, so the handler sees it hidden.
  EXPECT_EQ(log.back(), "seat 3 closed");
  EXPECT_TRUE(Frame().isHidden());

  // A second click on " Sit Down" while open closes it and does not ask.
  log.clear();
  QTest::mouseClick(&SitDown(), Qt::LeftButton);  // opens: asks, clears seat 3
  EXPECT_FALSE(Seat(3).Value());
  QTest::mouseClick(&SitDown(), Qt::LeftButton);
  // The second click is reported but does not ask for seats again.
  EXPECT_EQ(log, (std::vector<std::string>{"clicked", "which seats", "clicked"}));
  EXPECT_TRUE(Frame().isHidden());
}

TEST_F(SitDownFixture, AvailableSeatsAreNeverShowsHiddenSeatsAndFailsLikeThePlatform) {
  sit->ReadProperties(forms::PropertyBag());
  // Selects seat 2 to show that the answer clears the selection.
  Seat(2).Value(true);
  log.clear();
  sit->AvailableSeatsAre(Seats(std::vector<bool>(11, true)));
  // Bound 10 makes ten seats allowed.
  EXPECT_EQ(sit->NumberOfSeatsAllowed(), SeatSelectionPossibilities::Seat10WasSelected);
  EXPECT_FALSE(Seat(2).Value());
  EXPECT_TRUE(Seat(9).isEnabled());
  EXPECT_TRUE(Seat(9).isHidden());  // options 8 to 10 stay hidden
  EXPECT_TRUE(log.empty());         // clearing is not a click

  // With no elements, the error comes before the number allowed is touched.
  EXPECT_EQ(ErrorOf([&] { sit->AvailableSeatsAre(rt::Array<bool>()); }), rt::err::SubscriptOutOfRange);
  EXPECT_EQ(sit->NumberOfSeatsAllowed(), SeatSelectionPossibilities::Seat10WasSelected);
  // Bound 11: all ten options are disabled from the false flags before the eleventh raises 340.
  EXPECT_EQ(ErrorOf([&] { sit->AvailableSeatsAre(Seats(std::vector<bool>(12, false))); }), 340);
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(Seat(i).isEnabled()) << i;

  // The let stores the number and changes nothing else.
  sit->NumberOfSeatsAllowed(SeatSelectionPossibilities::Seat4WasSelected);
  EXPECT_EQ(sit->NumberOfSeatsAllowed(), SeatSelectionPossibilities::Seat4WasSelected);
  EXPECT_FALSE(Seat(5).isHidden());
}

// ---------------------------------------------------------------- SeatCheckBoxes

struct SeatBoxesFixture : ::testing::Test {
  SeatBoxesFixture() {
    host.resize(130, 170);
    boxes = host.Place<SeatCheckBoxes>("SeatBoxes1", 0, 0);
    // Applies the load layout before the control is shown.
    boxes->ReadProperties(forms::PropertyBag());
    host.show();
    QObject::connect(boxes, &SeatCheckBoxes::SeatSpreadToWas,
                     [this](SeatSelectionPossibilities s) { events.push_back(static_cast<int>(s)); });
  }
  CheckBox& Box(int i) { return Element<CheckBox>(*boxes, "checkSeatSelected", i); }
  OptionButton& Marker() { return Child<OptionButton>(*boxes, "buttonSeatOwner"); }

  forms::HostWindow host;
  SeatCheckBoxes* boxes;
  std::vector<int> events;
};

TEST_F(SeatBoxesFixture, DesignAndLoadLayout) {
  EXPECT_EQ(boxes->Height(), 2385);
  EXPECT_EQ(Child<forms::Frame3D>(*boxes, "frameSeatSpread").Caption(), "Spread To");
  for (int i = 1; i <= 10; ++i) {
    EXPECT_FALSE(Box(i).isEnabled()) << i;
    EXPECT_EQ(Box(i).isHidden(), i > 7) << i;
    EXPECT_EQ(Box(i).Caption(), std::to_string(i));
    // Boxes 1 to 4, 8 and 10 draw their caption on the left, through a right-to-left layout
    // direction.
    bool captionLeft = i <= 4 || i == 8 || i == 10;
    EXPECT_EQ(Box(i).layoutDirection() == Qt::RightToLeft, captionLeft) << i;
  }
  // The owner marker stays hidden until a seat is set.
  EXPECT_TRUE(Marker().isHidden());
  EXPECT_EQ(Marker().Caption(), "?");
}

TEST_F(SeatBoxesFixture, TicksAndUnticksAreReportedWithTheirSign) {
  boxes->AvailableSeatsAre(Seats(std::vector<bool>(8, true)));
  // Tick, untick, tick. An untick is reported as the negative seat number.
  QTest::mouseClick(&Box(3), Qt::LeftButton);
  QTest::mouseClick(&Box(3), Qt::LeftButton);
  QTest::mouseClick(&Box(6), Qt::LeftButton);
  EXPECT_EQ(events, (std::vector<int>{3, -3, 6}));

  // The host's answer unticks the ticked boxes, each with its report.
  Box(2).Value(1);
  Box(5).Value(1);
  events.clear();
  boxes->AvailableSeatsAre(Seats({false, true, false, true, true, false, false, true, false, true}));
  // Boxes 2, 5 and 6 were ticked. The answer unticks them in seat order and reports each one as a
  // negative.
  EXPECT_EQ(events, (std::vector<int>{-2, -5, -6}));
  // Bound 9 gives nine seats allowed.
  EXPECT_EQ(boxes->NumberOfSeatsAllowed(), SeatSelectionPossibilities::Seat9WasSelected);
  // Every listed box is shown, the two past seven too; the rest stay as they were.
  EXPECT_FALSE(Box(9).isHidden());
  EXPECT_FALSE(Box(8).isHidden());
  EXPECT_TRUE(Box(10).isHidden());
  EXPECT_TRUE(Box(9).isEnabled());
  // Box 8 is shown because it is listed, and disabled because element 8 is false.
  EXPECT_FALSE(Box(8).isEnabled());
  forms::testing::SaveScreenshot(*boxes, "fenmorrow_SeatCheckBoxes");
}

TEST_F(SeatBoxesFixture, AvailableSeatsAreFailsLikeThePlatform) {
  EXPECT_EQ(ErrorOf([&] { boxes->AvailableSeatsAre(rt::Array<bool>()); }), rt::err::SubscriptOutOfRange);
  EXPECT_FALSE(Box(1).isEnabled());
  // Bound 11: boxes 1 to 10 are set and shown, then the missing eleventh raises 340.
  EXPECT_EQ(ErrorOf([&] { boxes->AvailableSeatsAre(Seats(std::vector<bool>(12, true))); }), 340);
  EXPECT_TRUE(Box(10).isEnabled());
  EXPECT_FALSE(Box(10).isHidden());
  // The boxes set during the failing call raise no spread events.
  EXPECT_TRUE(events.empty());
}

TEST_F(SeatBoxesFixture, MySeatISPlacesTheMarkerOrHidesIt) {
  struct Case {
    int seat;
    int left, top;  // twips; -1: hidden
  };
  // Marker positions in twips for seats 1 to 10. The seats 0, 11 and -3 hide the marker instead.
  const Case cases[] = {
      {3, 1140, 880}, {6, 210, 620}, {1, 1340, 360}, {5, 310, 880}, {10, 1140, 1400},
      {9, 150, 1400}, {11, -1, -1},  {0, -1, -1},    {-3, -1, -1},
  };
  for (const Case& c : cases) {
    boxes->MySeatIS(static_cast<SeatSpreadPossibilities>(c.seat));
    if (c.left < 0) {
      EXPECT_TRUE(Marker().isHidden()) << c.seat;
      continue;
    }
    EXPECT_FALSE(Marker().isHidden()) << c.seat;
    EXPECT_EQ(Marker().Caption(), std::to_string(c.seat));
    // Placed in twips, compared in pixels. For example, seat 3 at 1140, 880 twips is at 76, 59
    // pixels.
    EXPECT_EQ(Marker().pos(), QPoint(qRound(c.left / 15.0), qRound(c.top / 15.0))) << c.seat;
  }
  boxes->MySeatIS(SeatSpreadPossibilities::SpreadToSeat3Requested);
  forms::testing::SaveScreenshot(*boxes, "fenmorrow_SeatCheckBoxes_marker");
}

// ---------------------------------------------------------------- SpreadSeatButtons

TEST(SpreadSeatButtons, AsksForSeatsAndPassesTheBoxesOn) {
  forms::HostWindow host;
  host.resize(130, 200);
  auto* spread = host.Place<SpreadSeatButtons>("Spread1", 0, 0);
  host.show();
  auto& inner = Child<SeatCheckBoxes>(*spread, "SpreadSeatBoxes");
  auto& button = Child<forms::CommandButton>(*spread, "commandSpreadToSeats");
  EXPECT_EQ(button.Caption(), "Spread    Seats");
  EXPECT_EQ(spread->NumberOfSeatsAllowed(), SeatSelectionPossibilities::Seat7WasSelected);
  EXPECT_EQ(inner.Height(), 2385);  // the boxes were loaded with the control

  std::vector<std::string> log;
  QObject::connect(spread, &SpreadSeatButtons::TellMeWhichSeatsAreAvailable, [&] {
    log.push_back("which seats");
    // Bound 4, so the inner boxes and the number allowed both become four seats.
    spread->AvailableSeatsAre(Seats({false, true, true, false, true}));
  });
  QObject::connect(spread, &SpreadSeatButtons::SeatSpreadToWas,
                   [&](SeatSelectionPossibilities s) { log.push_back(std::to_string(static_cast<int>(s))); });
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(spread->NumberOfSeatsAllowed(), SeatSelectionPossibilities::Seat4WasSelected);
  QTest::mouseClick(&Element<CheckBox>(inner, "checkSeatSelected", 2), Qt::LeftButton);
  QTest::mouseClick(&Element<CheckBox>(inner, "checkSeatSelected", 3), Qt::LeftButton);  // disabled
  // Box 3 has a false flag, so its click is ignored and only seat 2 is reported.
  EXPECT_EQ(log, (std::vector<std::string>{"which seats", "2"}));
  forms::testing::SaveScreenshot(*spread, "fenmorrow_SpreadSeatButtons");

  spread->NumberOfSeatsAllowed(SeatSelectionPossibilities::Seat10WasSelected);
  // The let passes the number on to the inner boxes.
  EXPECT_EQ(inner.NumberOfSeatsAllowed(), SeatSelectionPossibilities::Seat10WasSelected);
  // Only while the boxes are visible does the button ask.
  inner.hide();
  QTest::mouseClick(&button, Qt::LeftButton);
  // Still two entries, because no question is asked while the boxes are hidden.
  EXPECT_EQ(log.size(), 2u);

  // The host's colours are taken again whenever they change.
  host.BackColor(0x0000C000u);
  EXPECT_EQ(spread->BackColor(), 0x0000C000u);
}

// ---------------------------------------------------------------- paneledSeatBoxes

TEST(paneledSeatBoxes, DoneButtonSeatsAndTheSavedVisibility) {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  host.resize(150, 120);
  auto* paneled = host.Place<paneledSeatBoxes>("Paneled1", 0, 0);
  host.show();
  auto& inner = Child<SeatCheckBoxes>(*paneled, "SpreadSeatBoxes");
  auto& done = Child<forms::CommandButton>(*paneled, "commandDoneButton");
  EXPECT_TRUE(paneled->DoneButtonIsVisible());

  std::vector<std::string> log;
  QObject::connect(paneled, &paneledSeatBoxes::DoneButtonWasClicked, [&] { log.push_back("done"); });
  QObject::connect(paneled, &paneledSeatBoxes::SeatSpreadToWas,
                   [&](SeatSelectionPossibilities s) { log.push_back(std::to_string(static_cast<int>(s))); });
  // Eight flags, bound 7, all seats free.
  paneled->AvailableSeatsAre(Seats(std::vector<bool>(8, true)));
  QTest::mouseClick(&Element<CheckBox>(inner, "checkSeatSelected", 7), Qt::LeftButton);
  QTest::mouseClick(&done, Qt::LeftButton);
  // The seat tick comes first, then the Done click, each as its own event.
  EXPECT_EQ(log, (std::vector<std::string>{"7", "done"}));
  paneled->MySeatIS(SeatSpreadPossibilities::SpreadToSeat4Requested);
  // MySeatIS is passed on to the inner boxes' marker.
  EXPECT_FALSE(Child<OptionButton>(inner, "buttonSeatOwner").isHidden());
  paneled->NumberOfSeatsAllowed(SeatSelectionPossibilities::Seat5WasSelected);
  EXPECT_EQ(inner.NumberOfSeatsAllowed(), SeatSelectionPossibilities::Seat5WasSelected);
  forms::testing::SaveScreenshot(*paneled, "fenmorrow_paneledSeatBoxes");

  // Saved only when it differs from its default, and loaded back.
  forms::PropertyBag shown;
  paneled->WriteProperties(shown);
  // A visible Done button is the default, so nothing is written.
  EXPECT_TRUE(shown.Empty());
  QSignalSpy changed(paneled, &paneledSeatBoxes::PropertyChanged);
  paneled->DoneButtonIsVisible(false);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toString(), "DoneButtonIsVisible");
  EXPECT_TRUE(done.isHidden());
  // Saves the host's controls, which now include the hidden Done button.
  host.SaveControls(folder.Path() / "host.frm");

  forms::HostWindow again;
  auto* reloaded = again.Place<paneledSeatBoxes>("Paneled1", 0, 0);
  // A fresh control starts visible until the saved file is loaded.
  EXPECT_TRUE(reloaded->DoneButtonIsVisible());
  again.LoadControls(folder.Path() / "host.frm");
  EXPECT_FALSE(reloaded->DoneButtonIsVisible());
}

// The design values of the seat controls are pinned by their golden dumps (design_test.cpp).

// ---------------------------------------------------------------- OrvaneButtonGoodies

TEST(OrvaneButtonGoodies, SeatBits) {
  OrvaneButtonGoodies g;
  enum Op { Set, Reset, Toggle };
  struct Case {
    Op op;
    int16_t descriptor;
    int32_t bit;
    int32_t result;
  };
  // For positions 0 to 15 the results follow the 16-bit pattern. Set 0 at bit 3 gives 8, and at
  // bit 15 gives the sign bit, -32768. Reset -1 at bit 0 gives -2, and Toggle 5 at bit 0 gives 4.
  // Positions outside 0 to 15 return the values listed here.
  const Case cases[] = {
      {Set, 0, 3, 8},          {Set, 0, 15, -32768},      {Set, 5, -2, 5},        {Set, 5, 20, -5},
      {Set, 0, 0, 1},          {Set, 0, -15, -32768},     {Set, -32768, 16, 32768}, {Set, 0, -1, 0},
      {Set, 1, 14, 16385},     {Reset, -1, 15, 32767},    {Reset, -1, 0, -2},     {Reset, 5, -2, 5},
      {Reset, 7, 1, 5},        {Reset, -1, -15, 32767},   {Reset, 9, 16, -9},     {Reset, 9, -16, -9},
      {Toggle, 5, 0, 4},       {Toggle, 5, 16, -5},       {Toggle, 5, 1, 7},      {Toggle, 0, 15, -32768},
      {Toggle, -32768, 15, 0}, {Toggle, 5, -1, -5},       {Toggle, 5, -15, -5},
  };
  for (const Case& c : cases) {
    // Bit positions are passed through the spread enum, including positions outside 0 to 15.
    auto bit = static_cast<SeatSpreadPossibilities>(c.bit);
    int16_t d = c.descriptor;
    SeatSpreadPossibilities r = c.op == Set     ? g.SeatBitSet(d, bit)
                                : c.op == Reset ? g.SeatBitReset(d, bit)
                                                : g.SeatBitToggle(d, bit);
    EXPECT_EQ(static_cast<int32_t>(r), c.result) << c.op << " " << c.descriptor << " " << c.bit;
    EXPECT_EQ(d, c.descriptor);  // left unchanged
  }

  struct Test {
    int16_t descriptor;
    int32_t bit;
    bool isSet, isNotSet;
  };
  // Bits 16, -1 and -3 lie outside 0 to 15, and for them both tests report false.
  const Test tests[] = {
      {-32768, 15, true, false}, {5, 2, true, false}, {5, 1, false, true}, {0, 15, false, true},
      {-1, 16, false, false},    {0, 16, false, false}, {-1, -1, false, false}, {0, -3, false, false},
  };
  for (const Test& t : tests) {
    auto bit = static_cast<SeatSpreadPossibilities>(t.bit);
    EXPECT_EQ(g.SeatBitIsSet(t.descriptor, bit), t.isSet) << t.descriptor << " " << t.bit;
    // For bits 0 to 15, exactly one of the two tests is true.
    EXPECT_EQ(g.SeatBitIsNotSet(t.descriptor, bit), t.isNotSet) << t.descriptor << " " << t.bit;
  }
}

}  // namespace
