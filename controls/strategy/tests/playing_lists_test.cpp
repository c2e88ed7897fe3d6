// The playing list, its light variant and the banner: filling, rows and numbers, and the
// selection rule.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "kelvadrin/StrategyList.h"
#include "kelvadrin/StrategyMarquix.h"
#include "kelvadrin_test_support.h"

namespace {

using namespace kelvadrin;
using kelvadrin_test::Child;
using kelvadrin_test::ErrorOf;
using Strings = std::vector<std::string>;

// An empty subclass, so these tests run as their own suite on the shared pick-list fixture's setup
// and helpers.
class PlayingLists : public kelvadrin_test::PickListFixture {};

// Builds one playing entry: Entry("Four") gives "FourFile,Four,0 -1 1 0 0 ", and present=false
// puts 0 in place of the -1, which the lists show as "Not Present".
std::string Entry(const std::string& name, bool present = true) {
  return name + "File," + name + ",0 " + (present ? "-1" : "0") + " 1 0 0 ";
}

// With no playing entries the full list still gets its two fixed rows and the light list gets
// none; both show the prompt, and -2 is what the full list reads back with nothing chosen.
TEST_F(PlayingLists, WithoutAPlayingSectionTheFullListHasTwoRowsAndTheLightNone) {
  WriteStrategyIni({}, -1, {{1, "b,B,1"}}, 5);
  auto& full = Place<StrategyList>("Full");
  auto& light = Place<StrategyListLITE>("Light");
  full.LoadStrategiesFromIniFile();
  light.LoadStrategiesFromIniFile();
  EXPECT_EQ(Rows(full), (Strings{"Empty Seat", "Not Present"}));
  EXPECT_EQ(Rows(light), Strings{});
  EXPECT_EQ(full.Text(), "Select a Strategy");
  EXPECT_EQ(light.Text(), "Select a Strategy");
  EXPECT_EQ(full.ListIndex(), -2);
}

// The full list gets one row for each number from -1 to 5, seven in all, and only the well-formed
// present entries "Manual" and "Four" keep their names there.
TEST_F(PlayingLists, EachListReadsEntriesByItsRules) {
  WriteStrategyIni({{-1, Entry("Seat")}, {0, Entry("Manual")}, {2, Entry("Two", false)}, {3, "NoComma"},
                    {4, Entry("Four")}, {5, "F,OneComma"}},
                   6);
  auto& full = Place<StrategyList>("Full");
  full.LoadStrategiesFromIniFile();
  EXPECT_EQ(Rows(full),
            (Strings{"Not Present", "Manual", "Not Present", "Not Present", "Four", "Not Present", "Not Present"}));
  // The light list gives no row for an empty entry and stops, silently, at one without a
  // comma: the rows so far stay and the text is not set.
  auto& light = Place<StrategyListLITE>("Light");
  light.LoadStrategiesFromIniFile();
  EXPECT_EQ(Rows(light), (Strings{"Empty Seat", "Manual", "Not Present"}));
  EXPECT_EQ(light.Text(), "");  // cleared with the rows; the fill never set it
}

// The "bad" field in entry 1 fails the fill with a type mismatch. The rows made for -1 and 0
// before it stay, and the text cleared at the start is never set.
TEST_F(PlayingLists, AFailingFillReachesTheCallerOfTheFullListAndKeepsItsRows) {
  WriteStrategyIni({{0, Entry("Manual")}, {1, "a,b,0 bad "}, {2, Entry("Two")}}, 2);
  auto& full = Place<StrategyList>();
  full.Text("before");
  EXPECT_EQ(ErrorOf([&] { full.LoadStrategiesFromIniFile(); }), rt::err::TypeMismatch);
  EXPECT_EQ(Rows(full), (Strings{"Empty Seat", "Manual"}));
  EXPECT_EQ(full.Text(), "");  // cleared with the rows; the fill never set it
}

// The light list makes rows only for numbers that have entries, so rows 0, 1 and 2 stand for
// strategies 0, 4 and 7; reads and lets convert between row and number both ways.
TEST_F(PlayingLists, RowsLeftOutKeepTheirStrategyNumbers) {
  WriteStrategyIni({{0, Entry("Zero")}, {4, Entry("Four")}, {7, Entry("Seven")}}, 10);
  auto& light = Place<StrategyListLITE>();
  auto& numbers = Record(light);
  light.LoadStrategiesFromIniFile();
  ASSERT_EQ(Rows(light), (Strings{"Zero", "Four", "Seven"}));
  Box(light).ListIndex(1);  // the user picks "Four"
  EXPECT_EQ(light.ListIndex(), 4);
  light.ListIndex(7);
  EXPECT_EQ(Box(light).ListIndex(), 2);
  light.SelectThisStrategy(0);
  EXPECT_EQ(Box(light).ListIndex(), 0);
  light.SelectThisStrategy(5);  // no row: nothing changes
  EXPECT_EQ(Box(light).ListIndex(), 0);
  // A number with no row is refused with an error by the let, while SelectThisStrategy ignores it
  // silently; neither moves the box.
  EXPECT_EQ(ErrorOf([&] { light.ListIndex(5); }), rt::err::InvalidPropertyValue);
  EXPECT_EQ(Box(light).ListIndex(), 0);
  // Three reports: the user's row 1 gives 4, the let of 7 gives 7 and SelectThisStrategy(0) gives
  // 0; the refused 5s report nothing.
  EXPECT_EQ(numbers, (std::vector<int>{4, 7, 0}));
  light.ListIndex(-2);
  EXPECT_EQ(light.ListIndex(), -2);
}

// The full list's rows start at strategy -1, so box row 3 is strategy 2, which has no entry and
// reads "Not Present".
TEST_F(PlayingLists, ANotPresentRowBeepsAndTheLastAcceptedRowIsReportedAgain) {
  WriteStrategyIni({{0, Entry("Manual")}, {3, Entry("Three", false)}, {4, Entry("Four")}}, 5);
  auto& full = Place<StrategyList>();
  auto& numbers = Record(full);
  full.LoadStrategiesFromIniFile();
  const int64_t beeps = rt::BeepCount();
  Box(full).ListIndex(3);  // "Not Present" before anything was accepted: back to row 0
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  EXPECT_EQ(Box(full).ListIndex(), 0);
  // Nothing was accepted yet, so the list falls back to row 0 (strategy -1) and reports -1.
  EXPECT_EQ(numbers, (std::vector<int>{-1}));
  full.ListIndex(4);
  full.ListIndex(3);  // the let runs the same rule
  EXPECT_EQ(rt::BeepCount(), beeps + 2);
  EXPECT_EQ(full.ListIndex(), 4);
  full.ListIndex(0);
  EXPECT_EQ(Box(full).ListIndex(), 1);
  // Each accepted or re-reported selection is recorded: -1 from the fallback, 4 from the let, 4
  // again when 3 is refused, then 0.
  EXPECT_EQ(numbers, (std::vector<int>{-1, 4, 4, 0}));
  // ListCount-1 is 6, one past the highest strategy 5, so nothing is selected and ListIndex stays
  // 0.
  full.SelectThisStrategy(static_cast<int16_t>(Box(full).ListCount() - 1));  // no such strategy
  EXPECT_EQ(full.ListIndex(), 0);
  // Strategy -1 does have row 0, so this call moves the box there.
  full.SelectThisStrategy(-1);
  EXPECT_EQ(Box(full).ListIndex(), 0);
}

// With entries 0 to 55 the full list has 57 rows. Its highest selectable strategy is 54 and the
// light list's is 49; higher rows send the box back to the last accepted strategy without beeping,
// and that strategy is reported again.
TEST_F(PlayingLists, RowsAboveTheHighestSelectableGoBackWithoutABeep) {
  std::map<int, std::string> entries;
  for (int n = 0; n <= 55; ++n) entries[n] = Entry("S" + std::to_string(n));
  WriteStrategyIni(entries, 55);
  auto& full = Place<StrategyList>("Full");
  auto& light = Place<StrategyListLITE>("Light");
  auto& numbers = Record(full);
  Record(light);
  full.LoadStrategiesFromIniFile();
  light.LoadStrategiesFromIniFile();
  ASSERT_EQ(Box(full).ListCount(), 57);
  const int64_t beeps = rt::BeepCount();
  full.ListIndex(54);
  Box(full).ListIndex(56);  // strategy 55
  EXPECT_EQ(full.ListIndex(), 54);
  light.ListIndex(49);
  Box(light).ListIndex(51);  // strategy 50
  EXPECT_EQ(light.ListIndex(), 49);
  EXPECT_EQ(rt::BeepCount(), beeps);
  EXPECT_EQ(numbers, (std::vector<int>{54, 54, 49, 49}));
}

// Setting the kind neither refills nor reorders the rows.
TEST_F(PlayingLists, ControlTypeIsOnlyStored) {
  WriteStrategyIni({{0, Entry("Zero")}}, 1);
  auto& full = Place<StrategyList>();
  full.LoadStrategiesFromIniFile();
  full.ControlType(TypeOfStrategyControl::IsABettingControl);
  EXPECT_EQ(full.ControlType(), TypeOfStrategyControl::IsABettingControl);
  EXPECT_EQ(Rows(full), (Strings{"Empty Seat", "Zero", "Not Present"}));
}

// The list keeps its own reference to the collection while it lives, so the count is 2, and
// Terminate drops that reference, leaving 1.
TEST_F(PlayingLists, TheCollectionHandedOverIsHeldAndReleasedWhenTheListEnds) {
  auto& full = Place<StrategyList>();
  auto strategies = std::make_shared<rt::Collection<rt::Variant>>();
  strategies->Add(rt::Variant(int16_t{1}));
  full.UseThisStrategyList(strategies);
  EXPECT_EQ(strategies.use_count(), 2);
  full.Terminate();
  EXPECT_EQ(strategies.use_count(), 1);
}

// ---------------------------------------------------------------- the banner

TEST_F(PlayingLists, TheBannersKindShowsOrHidesItsOptionButton) {
  // Kinds 0 and 2 show the option button, while 5 and 7 hide it. An unnamed kind such as 7 is
  // still stored and read back.
  auto& banner = Place<StrategyMarquix>();
  host.show();
  auto& option = Child<forms::OptionButton>(banner, "optStrategySelected");
  EXPECT_TRUE(option.isVisible());
  banner.ControlType(TypeOfStrategyControl{2});
  EXPECT_TRUE(option.isVisible());
  banner.ControlType(TypeOfStrategyControl{5});
  EXPECT_FALSE(option.isVisible());
  banner.ControlType(TypeOfStrategyControl{7});
  EXPECT_FALSE(option.isVisible());
  EXPECT_EQ(static_cast<int>(banner.ControlType()), 7);
  banner.ControlType(TypeOfStrategyControl{2});
  // SelectThisStrategy on the banner only sets the option button's value.
  banner.SelectThisStrategy(true);
  EXPECT_TRUE(option.Value());
  banner.SelectThisStrategy(false);
  EXPECT_FALSE(option.Value());
}

// The banner forwards its list's loads and lets. aStrategyExists is false for the seat (-1) and
// for 0, and true for strategy 2.
TEST_F(PlayingLists, TheBannerPassesTheListsSelectionsOn) {
  WriteStrategyIni({{-1, Entry("Seat")}, {0, Entry("Zero")}, {1, Entry("One", false)}, {2, Entry("Two")}}, 2);
  auto& banner = Place<StrategyMarquix>();
  auto& numbers = Record(banner);
  banner.LoadStrategiesFromIniFile();
  EXPECT_FALSE(banner.aStrategyExists());
  banner.ListIndex(-1);
  EXPECT_FALSE(banner.aStrategyExists());
  banner.ListIndex(0);
  EXPECT_FALSE(banner.aStrategyExists());
  banner.ListIndex(2);
  EXPECT_TRUE(banner.aStrategyExists());
  const int64_t beeps = rt::BeepCount();
  // Row 2 of the inner list is strategy 1, marked absent. It beeps and strategy 2 is reported
  // again, giving the fourth recorded number.
  Box(banner.List()).ListIndex(2);  // strategy 1, "Not Present"
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  EXPECT_EQ(numbers, (std::vector<int>{-1, 0, 2, 2}));
  // AddItem appends to the inner list after the rows the file made.
  banner.AddItem("Added");
  EXPECT_EQ(Rows(banner.List()).back(), "Added");
}

}  // namespace
