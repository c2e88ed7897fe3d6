// The table pictures: captions from the control array, double-clicks, the faces forwarded
// to an attached table-cycle display, and the table that relays its own cycle.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "cycle_listen.h"
#include "draventh/TablePictures.h"
#include "forms/hostwindow.h"
#include "forms/idbox.h"
#include "forms/optionbutton.h"
#include "formstest.h"
#include "testsupport.h"

namespace draventh {

// The tests' way to the table's cycle, which nothing in the control moves.
struct BlackjackTableObjectInside {
  // Dereferences the table's cycle pointer with no null check; the last test reads it straight
  // after construction.
  static ostrevin::TableCycleObject& Cycle(BlackjackTableObject& t) { return *t.ourTableCycle_; }
};

}  // namespace draventh

namespace {

using namespace draventh;
using forms::testing::Child;
using forms::testing::Element;
using rt::testing::ErrorOf;
using S = ostrevin::TableCycleStatePossibilities;

// A double-click as a window system delivers it.
void DoubleClick(QWidget* w) {
  // Two presses and releases, with the double-click event between the second press and its
  // release; the tests expect this to count as one double-click and no single click.
  QTest::mousePress(w, Qt::LeftButton);
  QTest::mouseRelease(w, Qt::LeftButton);
  QTest::mousePress(w, Qt::LeftButton);
  QTest::mouseDClick(w, Qt::LeftButton);
  QTest::mouseRelease(w, Qt::LeftButton);
}

forms::IdentificationControl& Id(const QWidget& table) {
  // The child named ActiveX_ID carries the table's caption, tag and visibility and receives the
  // picture's clicks.
  return Child<forms::IdentificationControl>(table, "ActiveX_ID");
}

TEST(TableSelectionPanel, CaptionsTenTablesAndTellsWhichWasDoubleClicked) {
  forms::HostWindow host;
  auto* panel = host.Place<TableSelectionPanel>("Control1", 0, 0);
  host.show();
  // Elements 1 to 10 each get BJTABLE plus the index in two digits, e.g. element 7 is BJTABLE07,
  // and all are visible.
  for (int i = 1; i <= 10; ++i) {
    auto& table = Element<VisualBlackjackTable>(*panel, "VisualBlackjackTable", i);
    // Sixteen bytes hold the longest caption, BJTABLE10, with its terminator.
    char expected[16];
    std::snprintf(expected, sizeof expected, "BJTABLE%02d", i);
    EXPECT_EQ(Id(table).Caption(), expected);
    EXPECT_TRUE(Id(table).Visible());
  }
  std::vector<int16_t> heard;
  QObject::connect(panel, &TableSelectionPanel::aTableWasDoubleClicked, [&](int16_t w) { heard.push_back(w); });
  auto& seventh = Element<VisualBlackjackTable>(*panel, "VisualBlackjackTable", 7);
  // A single click on table 7's picture raises nothing; only the double-click reports 7.
  QTest::mouseClick(&Id(seventh), Qt::LeftButton);
  EXPECT_TRUE(heard.empty());
  DoubleClick(&Id(seventh));
  EXPECT_EQ(heard, std::vector<int16_t>{7});
}

TEST(VisualBlackjackTable, CaptionsByItsIndexWhenItReadsItsProperties) {
  forms::HostWindow host;
  forms::ControlArray<VisualBlackjackTable> tables("VisualBlackjackTable");
  auto* zero = tables.Add(0, host.Place<VisualBlackjackTable>("VisualBlackjackTable", 0, 0));
  // Hidden with its design caption until then.
  EXPECT_FALSE(Id(*zero).Visible());
  EXPECT_EQ(Id(*zero).Tag(), "BJTABLE");
  zero->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(Id(*zero).Caption(), "BJTABLE");
  EXPECT_TRUE(Id(*zero).Visible());
  auto* third = tables.Add(3, host.Place<VisualBlackjackTable>("VisualBlackjackTable", 0, 0));
  third->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(Id(*third).Caption(), "BJTABLE03");
  // Not an element of an array: the index cannot be read.
  auto* alone = host.Place<VisualBlackjackTable>("Alone", 0, 0);
  // A table outside any control array fails ReadProperties with error 343 and stays hidden.
  EXPECT_EQ(ErrorOf([&] { alone->ReadProperties(forms::PropertyBag()); }), 343);
  EXPECT_FALSE(Id(*alone).Visible());
}

TEST(VisualBlackjackTable, ADoubleClickIsReportedOnceAndASingleClickNotAtAll) {
  forms::HostWindow host;
  forms::ControlArray<VisualBlackjackTable> tables("VisualBlackjackTable");
  auto* table = tables.Add(1, host.Place<VisualBlackjackTable>("VisualBlackjackTable", 0, 0));
  table->ReadProperties(forms::PropertyBag());
  host.show();
  QSignalSpy doubles(table, &VisualBlackjackTable::WeWasDoubleClicked);
  QSignalSpy singles(table, &VisualBlackjackTable::WeWasClicked);
  QTest::mouseClick(&Id(*table), Qt::LeftButton);
  EXPECT_EQ(doubles.count(), 0);
  DoubleClick(&Id(*table));
  EXPECT_EQ(doubles.count(), 1);
  // The table's own surface, where the picture does not cover it.
  Id(*table).Visible(false);
  DoubleClick(table);
  EXPECT_EQ(doubles.count(), 2);
  EXPECT_EQ(singles.count(), 0);
}

TEST(VisualBlackjackTable, EveryFaceMemberNeedsAnAttachedDisplay) {
  VisualBlackjackTable table;
  ostrevin::TableCycleObject& cycle = table;
  iTableCycleDisplay& display = table;
  // Every member of both faces that reads or moves the cycle.
  const std::vector<std::function<void()>> members = {
      [&] { cycle.AddThisToYourSelf(S::TableCycleOpenTheTable); },
      [&] { cycle.BumpYourSelf(); },
      [&] { cycle.DownYourCycle(); },
      [&] { cycle.ResetYourself(); },
      [&] { cycle.SkipACycle(); },
      [&] { cycle.UpYourCycle(); },
      [&] { (void)cycle.TableCycleValue(); },
      [&] { display.ResetYourSelf(); },
      [&] { (void)display.TableCycleDisplayType(); },
      [&] { (void)display.WeAre(); },
      [&] { (void)display.WeAreAt(); },
  };
  // With no display attached, each raises ObjectNotSet; the index is printed to name the one that
  // failed.
  for (size_t i = 0; i < members.size(); ++i) EXPECT_EQ(ErrorOf(members[i]), rt::err::ObjectNotSet) << i;
  // These two do nothing, display or not.
  EXPECT_EQ(ErrorOf([&] { cycle.DispatchToNextCycle(); }), 0);
  EXPECT_EQ(ErrorOf([&] { display.TableCycleDisplayType(TypeOfTableCycleDisplay::miniTableCycleDisplay); }), 0);
}

TEST(VisualBlackjackTable, ForwardsToTheAttachedDisplay) {
  forms::HostWindow host;
  auto* shown = host.Place<TableCycleDisplay>("Display", 0, 0);
  // An empty bag gives the display the standard type.
  shown->ReadProperties(forms::PropertyBag());
  VisualBlackjackTable table;
  table.HereIsATableCycleDisplay(shown);
  ostrevin::TableCycleObject& cycle = table;
  std::vector<std::string> heard, relayed;
  draventh_test::CycleListener onDisplay(*shown, heard);
  draventh_test::CycleListener onTable(table, relayed);

  // Both steps reach the display: 0 to 1, then 1 to 2, which is WashTheCards, raising the
  // display's events only.
  cycle.UpYourCycle();
  table.BumpYourSelf();
  EXPECT_EQ(shown->WeAre(), S::TableCycleWashTheCards);
  EXPECT_EQ(heard, (std::vector<std::string>{"goOpenTheTable", "goWashTheCards"}));
  EXPECT_TRUE(relayed.empty());  // the table relays nothing
  EXPECT_TRUE(Element<forms::OptionButton>(*shown, "optionTableCycle", 2).Value());
  // The display's AddThisToYourSelf adds rather than sets: 2 + 2 gives 4, ShuffleTheCards, and the
  // table, WeAre and WeAreAt all read it.
  cycle.AddThisToYourSelf(S::TableCycleWashTheCards);  // the display's member: it adds
  EXPECT_EQ(table.TableCycleValue(), S::TableCycleShuffleTheCards);
  EXPECT_EQ(table.WeAre(), S::TableCycleShuffleTheCards);
  EXPECT_EQ(table.WeAreAt(), S::TableCycleShuffleTheCards);
  table.SkipACycle();
  table.DownYourCycle();
  // The skip takes 4 to 5 and Down brings it back to 4, raising goShuffleTheCards as the third
  // event; the add and the skip raised none.
  EXPECT_EQ(shown->TableCycleValue(), S::TableCycleShuffleTheCards);
  cycle.DispatchToNextCycle();  // does nothing
  EXPECT_EQ(heard.back(), "goShuffleTheCards");
  EXPECT_EQ(heard.size(), 3u);
  // The type is read from the display and never set through the table.
  table.TableCycleDisplayType(TypeOfTableCycleDisplay::miniTableCycleDisplay);
  EXPECT_EQ(table.TableCycleDisplayType(), TypeOfTableCycleDisplay::stdTableCycleDisplay);
  // The table routes the cycle's reset to the display's own ResetYourSelf, so button 0 is
  // selected, which the display's own cycle reset would not do.
  cycle.ResetYourself();  // the display's reset, which selects the closed table
  EXPECT_EQ(shown->WeAre(), S::TableCycleInactiveTable);
  EXPECT_TRUE(Element<forms::OptionButton>(*shown, "optionTableCycle", 0).Value());
  // Errors of the display come back to the caller.
  table.AddThisToYourSelf(static_cast<S>(INT32_MAX));
  EXPECT_EQ(ErrorOf([&] { table.UpYourCycle(); }), rt::err::Overflow);
  // A display the host deletes counts as none.
  delete shown;
  EXPECT_EQ(ErrorOf([&] { table.UpYourCycle(); }), rt::err::ObjectNotSet);
}

TEST(BlackjackTableObject, RaisesTheCycleEventsOnlyWhenItsCycleMoves) {
  BlackjackTableObject table;
  std::vector<std::string> heard;
  // The names pair with the signals below by position, so both arrays must list the sixteen events
  // in the same order.
  const char* const names[] = {"goCheckForNewDealer", "goCleanupTheTable",   "goDealTheCards",
                               "goDoTableAccounting", "goHandleFinalConsiderations", "goLookForNewPlayers",
                               "goMakePlayersBets",   "goOpenTheTable",      "goPayoffTheHands",
                               "goPlayTheDealer",     "goPlayTheHands",      "goScoopTheCards",
                               "goSettleInsurance",   "goSettleSideBets",    "goShuffleTheCards",
                               "goWashTheCards"};
  void (BlackjackTableObject::*const events[])() = {
      &BlackjackTableObject::goCheckForNewDealer, &BlackjackTableObject::goCleanupTheTable,
      &BlackjackTableObject::goDealTheCards,      &BlackjackTableObject::goDoTableAccounting,
      &BlackjackTableObject::goHandleFinalConsiderations, &BlackjackTableObject::goLookForNewPlayers,
      &BlackjackTableObject::goMakePlayersBets,   &BlackjackTableObject::goOpenTheTable,
      &BlackjackTableObject::goPayoffTheHands,    &BlackjackTableObject::goPlayTheDealer,
      &BlackjackTableObject::goPlayTheHands,      &BlackjackTableObject::goScoopTheCards,
      &BlackjackTableObject::goSettleInsurance,   &BlackjackTableObject::goSettleSideBets,
      &BlackjackTableObject::goShuffleTheCards,   &BlackjackTableObject::goWashTheCards};
  for (size_t i = 0; i < std::size(events); ++i) {
    const char* name = names[i];
    QObject::connect(&table, events[i], [&heard, name] { heard.push_back(name); });
  }
  // The table shows a fixed caption with BackStyle 0, and nothing is raised on construction.
  EXPECT_EQ(Id(table).Caption(), "Blackjack Table Object");
  EXPECT_EQ(Id(table).BackStyle(), 0);
  EXPECT_TRUE(heard.empty());
  ostrevin::TableCycleObject& cycle = BlackjackTableObjectInside::Cycle(table);
  EXPECT_EQ(cycle.TableCycleValue(), S::TableCycleInactiveTable);
  // Seventeen ups from the inactive state raise the sixteen cycle events in order, then
  // goLookForNewPlayers as 16 wraps to 3.
  for (int i = 0; i < 17; ++i) cycle.UpYourCycle();
  std::vector<std::string> expected(std::begin(draventh_test::kCycleEventNames),
                                    std::end(draventh_test::kCycleEventNames));
  expected.push_back("goLookForNewPlayers");
  EXPECT_EQ(heard, expected);
}

}  // namespace
