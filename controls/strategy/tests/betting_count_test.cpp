// The betting list's quiet selection and failure report, and the count list's rows,
// count values and selection by system.
#include <gtest/gtest.h>

#include "kelvadrin/BetStrategyList.h"
#include "kelvadrin/CountStrategyList.h"
#include "kelvadrin/StrategyList.h"
#include "quillane/INIGoodies.h"
#include "kelvadrin_test_support.h"

namespace {

using namespace kelvadrin;
using kelvadrin_test::ErrorOf;
using Strings = std::vector<std::string>;

class BettingList : public kelvadrin_test::PickListFixture {
 protected:
  BetStrategyList& Filled(int rows) {
    std::map<int, std::string> bets;
    // Writes entries -1 to rows - 2, each marked present by the "1" after the second comma. So
    // Filled(6) gives strategies -1 to 4 in six rows.
    for (int n = -1; n <= rows - 2; ++n) bets[n] = "b" + std::to_string(n) + ",Bet " + std::to_string(n) + ",1";
    WriteStrategyIni({}, -1, bets, rows - 2);
    auto& list = Place<BetStrategyList>();
    list.LoadStrategiesFromIniFile();
    return list;
  }
  static forms::ComboBox& BetBox(BetStrategyList& l) { return Box(l, "BetStrategyListBox"); }
};

TEST_F(BettingList, WithoutABettingSectionItHasNoRows) {
  // Only a playing section is written, so the betting list finds nothing to read.
  WriteStrategyIni({{0, "a,b,0 -1 "}}, 3);
  auto& list = Place<BetStrategyList>();
  list.LoadStrategiesFromIniFile();
  EXPECT_EQ(Rows(list, "BetStrategyListBox"), Strings{});
  // The prompt text stays when there are no rows.
  EXPECT_EQ(list.Text(), "Select a Strategy");
}

TEST_F(BettingList, SelectThisStrategyIsQuietAndOnlyForTheRowItSelects) {
  auto& list = Filled(6);
  auto& numbers = Record(list);
  // Row 0 is strategy -1. Its entry is marked present, but it still shows the fallback "Empty
  // Seat".
  EXPECT_EQ(Rows(list, "BetStrategyListBox").front(), "Empty Seat");
  list.SelectThisStrategy(3);
  // Strategy 3 is in row 4 because the rows start at strategy -1, and selecting it reports
  // nothing.
  EXPECT_EQ(BetBox(list).ListIndex(), 4);
  EXPECT_EQ(numbers, std::vector<int>{});
  // The box's row 2 is strategy 1.
  BetBox(list).ListIndex(2);  // the user picks row 2
  EXPECT_EQ(numbers, (std::vector<int>{1}));
  // The list's own ListIndex counts from strategy 0 rather than from box row 0, so index 3 reports
  // strategy 3.
  list.ListIndex(3);  // reported like a pick
  EXPECT_EQ(numbers, (std::vector<int>{1, 3}));
  // Selecting the row already selected selects nothing, and the next pick is reported.
  list.SelectThisStrategy(3);
  // Box row 1 is strategy 0.
  BetBox(list).ListIndex(1);
  EXPECT_EQ(numbers, (std::vector<int>{1, 3, 0}));
  list.SelectThisStrategy(9);  // no such row: nothing changes
  // The getter still gives strategy 0 from the last reported pick.
  EXPECT_EQ(list.SelectThisStrategy(), 0);
}

TEST_F(BettingList, AFailedFillIsReportedUnderTheListsNameWithItsRowsKept) {
  // A betting entry's field 4 is the single character after the second comma. For "x,Bad,-1" that
  // is "-", which is neither a number nor True or False, so the fill raises a type mismatch at
  // strategy 1.
  WriteStrategyIni({}, -1, {{0, "m,Manual,1"}, {1, "x,Bad,-1"}, {2, "t,Two,1"}}, 2);
  auto& list = Place<BetStrategyList>();
  try {
    list.LoadStrategiesFromIniFile();
    ADD_FAILURE() << "no error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), rt::err::TypeMismatch);
    EXPECT_EQ(e.Source(), "BettingStrategyList::");
    EXPECT_EQ(e.Description(), "InputBettingStrategyDescriptions");
  }
  // Rows read before the failure stay in the list: only strategy 0's row.
  EXPECT_EQ(Rows(list, "BetStrategyListBox"), (Strings{"Manual"}));
  // After the failure the list text is empty rather than the prompt.
  EXPECT_EQ(list.Text(), "");
  // While the saved settings are read the failure is passed over.
  forms::PropertyBag bag;
  EXPECT_EQ(ErrorOf([&] { list.ReadProperties(bag); }), 0);
}

TEST_F(BettingList, ANotPresentRowBeepsAndKeepsTheQuietSelection) {
  // Strategy 1's field 4 is "0", so its row reads "Not Present".
  WriteStrategyIni({}, -1, {{0, "m,Manual,1"}, {1, "o,One,0"}, {2, "t,Two,1"}}, 2);
  auto& list = Place<BetStrategyList>();
  auto& numbers = Record(list);
  list.LoadStrategiesFromIniFile();
  list.ListIndex(2);
  const int64_t beeps = rt::BeepCount();
  list.SelectThisStrategy(1);  // "Not Present": back to strategy 2, accepted quietly
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  // Index 2 stays selected and no new report is made, but the box's next pick is reported as
  // usual.
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_EQ(numbers, (std::vector<int>{2}));
  BetBox(list).ListIndex(0);
  EXPECT_EQ(numbers, (std::vector<int>{2, 0}));
}

// ---------------------------------------------------------------- count list

class CountList : public kelvadrin_test::PickListFixture {
 protected:
  // Builds a present count system: field 3 is 0, field 4 is -1, then 1, -999 and 0, followed by
  // the thirteen card values. The default cards are 1 for cards 1 to 6, 0 for 7 to 9 and -1 for 10
  // to 13.
  static std::string System(int n, const std::string& cards = "1 1 1 1 1 1 0 0 0 -1 -1 -1 -1 ") {
    return "c" + std::to_string(n) + ",System " + std::to_string(n) + ",0 -1 1 -999 0 " + cards;
  }
  std::map<int, std::string> AllSystems() {
    std::map<int, std::string> s;
    // Systems 11 to 38 are twenty-eight entries, which match the 28 rows a complete fill gives.
    for (int n = 11; n <= 38; ++n) s[n] = System(n);
    return s;
  }
  // Records (number, text) of every report.
  std::vector<std::pair<int, std::string>>& RecordCount(CountStrategyList& list) {
    QObject::connect(&list, &CountStrategyList::StrategySelectionChanged,
                     [this](PlayingStrategyPossibilities n, std::string text) {
                       counted.emplace_back(static_cast<int>(n), text);
                     });
    return counted;
  }
  std::vector<std::pair<int, std::string>> counted;
};

TEST_F(CountList, SelectsASystemByNumberAndHandsOutItsCardValues) {
  auto systems = AllSystems();
  systems[16] = System(16, "4 3 2 1 7.5 6.5 -2.5 0 0 -1 -1 -1 -1 ");
  WriteStrategyIni(systems, 55);
  auto& list = Place<CountStrategyList>();
  auto& events = RecordCount(list);
  // Before any fill, the box holds the 27 rows it was designed with.
  EXPECT_EQ(Box(list).ListCount(), 27);  // the design list
  list.CountStrategy(CountStrategyPossibilities::OrvaneAPC);  // fills the list first
  EXPECT_EQ(Box(list).ListCount(), 28);
  // OrvaneAPC selects box row 5, which holds system 16, so row 0 is system 11. The list's
  // ListIndex reports one less than the box.
  EXPECT_EQ(Box(list).ListIndex(), 5);
  EXPECT_EQ(list.CountStrategy(), CountStrategyPossibilities::OrvaneAPC);
  EXPECT_EQ(list.ListIndex(), 4);  // row - 1
  EXPECT_EQ(events, (std::vector<std::pair<int, std::string>>{{16, "System 16"}}));
  EXPECT_EQ(list.CountValue(16, 1), 4);
  // Halves round to even: 7.5 gives 8, 6.5 gives 6 and -2.5 gives -2.
  EXPECT_EQ(list.CountValue(16, 5), 8);  // 7.5 to the even 8
  EXPECT_EQ(list.CountValue(16, 6), 6);
  EXPECT_EQ(list.CountValue(16, 7), -2);
  // Card 0 is accepted and gives 0, while card 14 and system 10 are out of range.
  EXPECT_EQ(list.CountValue(16, 0), 0);
  EXPECT_EQ(list.CountStrategyEntry(16).LowCardIndicator, -999);
  EXPECT_EQ(ErrorOf([&] { (void)list.CountValue(10, 1); }), rt::err::SubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { (void)list.CountValue(16, 14); }), rt::err::SubscriptOutOfRange);
  // Each row's item data is its system number.
  EXPECT_EQ(Box(list).ItemData(5), 16);
  // Systems 10 and 39 lie outside 11 to 38 and do not move the selection.
  list.CountStrategy(CountStrategyPossibilities{10});
  list.CountStrategy(CountStrategyPossibilities{39});
  EXPECT_EQ(list.CountStrategy(), CountStrategyPossibilities::OrvaneAPC);
  // List index -2 is box row -1, so no row is selected and the getter reads system 10.
  list.ListIndex(-2);
  EXPECT_EQ(static_cast<int>(list.CountStrategy()), 10);
  // List index 0 is box row 1, which is system 12.
  list.ListIndex(0);  // row 1, reported like a pick
  EXPECT_EQ(events.back(), (std::pair<int, std::string>{12, "System 12"}));
}

TEST_F(CountList, ARowLeftOutDoesNotShiftTheSystemsOfTheRowsAfterIt) {
  auto systems = AllSystems();
  // Leaving out system 12 removes its row, so only 27 rows are filled.
  systems.erase(12);
  systems[14] = "c14,Fourteen,0 0 1 ";  // field 4 of 0: not present, count fields unread
  WriteStrategyIni(systems, 55);
  auto& list = Place<CountStrategyList>();
  auto& events = RecordCount(list);
  list.InputCountStrategyDescriptions();
  ASSERT_EQ(Box(list).ListCount(), 27);
  // Box row 1 is still system 13: the number comes from the row's item data, not from its
  // position.
  Box(list).ListIndex(1);
  EXPECT_EQ(events.back(), (std::pair<int, std::string>{13, "System 13"}));
  EXPECT_EQ(Box(list).ItemData(1), 13);
  // A not-present row carries 0 as its item data.
  EXPECT_EQ(Box(list).ItemData(2), 0);  // the "Not Present" row of 14
  // System 12 has no row, so it cannot be selected; the getter reports UstonAPC afterwards.
  list.CountStrategy(CountStrategyPossibilities::UstonAPM);  // 12 has no row
  EXPECT_EQ(list.CountStrategy(), CountStrategyPossibilities::UstonAPC);
  const int64_t beeps = rt::BeepCount();
  // Picking the "Not Present" row beeps and keeps the selection the list had.
  Box(list).ListIndex(2);
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  EXPECT_EQ(list.CountStrategy(), CountStrategyPossibilities::UstonAPC);
  // The count fields of a not-present entry are never read, so its card values stay 0.
  EXPECT_EQ(list.CountValue(14, 1), 0);
}

TEST_F(CountList, AFillThatFailsStopsSilentlyAndTheNextSelectionFillsAgain) {
  auto systems = AllSystems();
  systems[13] = "c13,Short,0 -1";  // ends after field 4: field 5 is no whole number
  systems[15] = System(15, "1 2 3 4 5 6 7 8 9 10 ");  // ten card fields: J, Q, K stay 0
  WriteStrategyIni(systems, 55);
  auto& list = Place<CountStrategyList>();
  // The fill stops at "Short" without reporting, keeping three rows, and the first row is selected
  // instead of the system asked for.
  list.CountStrategy(CountStrategyPossibilities::UstonSPM);
  EXPECT_EQ(Rows(list), (Strings{"System 11", "System 12", "Short"}));
  EXPECT_EQ(list.Text(), "System 11");  // selected after the fill that stopped
  systems[13] = System(13);
  WriteStrategyIni(systems, 55);
  // Because the first fill did not finish, this selection fills again and now reads all 28 rows.
  list.CountStrategy(CountStrategyPossibilities::OrvaneAceFive);
  EXPECT_EQ(Box(list).ListCount(), 28);
  EXPECT_EQ(list.CountValue(15, 10), 10);
  EXPECT_EQ(list.CountValue(15, 11), 0);
  EXPECT_EQ(list.CountValue(15, 13), 0);
  // Filled now: a later let only selects.
  start.WriteFile("Strategy.Ini", "");
  // Strategy.Ini is now empty, yet the selection still works because the list is not filled again.
  list.CountStrategy(CountStrategyPossibilities::UstonSS);
  EXPECT_EQ(list.CountStrategy(), CountStrategyPossibilities::UstonSS);
}

TEST_F(CountList, AFillReadsThroughItsOwnFileSystemAndLeavesTheHostsIniPathsAlone) {
  // The host's file control, with its own four INI paths, is installed as the global INI file
  // system. None of the three lists may replace it or change those paths.
  auto host = std::make_shared<wystrel::FileControl>();
  host->PemmitIni("drills.ini");
  host->UserIni("user.ini");
  host->OrvaneIni("main.ini");
  host->StrategyIni("elsewhere.ini");
  quillane::INIFileSystem() = host;
  // The count list reads systems 11 to 38, and the betting section has a single entry, 0.
  WriteStrategyIni(AllSystems(), 3, {{0, "m,Manual,1"}}, 0);
  auto& count = Place<CountStrategyList>("Count");
  auto& playing = Place<StrategyList>("Playing");
  auto& betting = Place<BetStrategyList>("Betting");
  playing.LoadStrategiesFromIniFile();
  count.LoadStrategiesFromIniFile();
  betting.LoadStrategiesFromIniFile();
  EXPECT_EQ(Box(count).ListCount(), 28);
  // Upper number 3 gives the playing list five rows, strategies -1 to 3. They are all fallback
  // rows because there are no entries below 11.
  EXPECT_EQ(Box(playing).ListCount(), 5);
  EXPECT_EQ(Box(betting, "BetStrategyListBox").ListCount(), 1);
  // After all three fills the global file system is still the host's object, with its paths
  // unchanged.
  EXPECT_EQ(quillane::INIFileSystem(), host);
  EXPECT_EQ(host->PemmitIni(), "drills.ini");
  EXPECT_EQ(host->UserIni(), "user.ini");
  EXPECT_EQ(host->OrvaneIni(), "main.ini");
  EXPECT_EQ(host->StrategyIni(), "elsewhere.ini");
}

}  // namespace
