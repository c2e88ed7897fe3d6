// The count-strategy list: reading the entries, rows and strategy numbers, the choice and
// its refusal, and the saved settings.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "forms/combobox.h"
#include "formstest.h"
#include "quillane/INIGoodies.h"
#include "rt/error.h"
#include "rt/msgbox.h"
#include "zorvanth_test_support.h"
#include "zorvanth/CountStrategyList.h"

namespace {

using namespace zorvanth;
using forms::testing::Child;
using zorvanth_test::Entry;
using zorvanth_test::ErrorOf;
using zorvanth_test::kHiLoFields;

// Place adds the list and stores each StrategySelectionChanged as its strategy number and text.
struct ListTest : zorvanth_test::CountFixture {
  CountStrategyList& Place() {
    auto* list = host.Place<CountStrategyList>("List1", 0, 0);
    QObject::connect(list, &CountStrategyList::StrategySelectionChanged,
                     [this](CountStrategyPossibilities s, const std::string& text) {
                       reported.emplace_back(static_cast<int>(s), text);
                     });
    return *list;
  }
  static forms::ComboBox& Box(CountStrategyList& l) { return Child<forms::ComboBox>(l, "CountListBox"); }
  std::vector<std::pair<int, std::string>> reported;
};

TEST_F(ListTest, ReadingShowsSelectACountWithNoRow) {
  zorvanth_test::WriteAllStrategies();
  CountStrategyList& list = Place();
  list.InputCountStrategyDescriptions();
  // Reading gives 27 rows, one for each strategy from 11 to 37, and chooses none. The text reads
  // "Select A Count", CountStrategy reads 10, and nothing is reported.
  EXPECT_EQ(Box(list).ListCount(), 27);
  EXPECT_EQ(Box(list).Text(), "Select A Count");
  EXPECT_EQ(Box(list).ListIndex(), -1);
  EXPECT_EQ(list.CountStrategy(), static_cast<CountStrategyPossibilities>(10));
  EXPECT_TRUE(reported.empty());
  // CountValue takes a strategy and a card. Strategy 16 gives card 1 -1 and card 5 +1, and
  // strategy 11 reads 0 for card 0. Strategy 38 or card 14 raise SubscriptOutOfRange.
  EXPECT_EQ(list.CountValue(16, 1), -1);
  EXPECT_EQ(list.CountValue(16, 5), 1);
  EXPECT_EQ(list.CountValue(11, 0), 0);
  EXPECT_EQ(ErrorOf([&] { list.CountValue(38, 1); }), rt::err::SubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { list.CountValue(11, 14); }), rt::err::SubscriptOutOfRange);
}

TEST_F(ListTest, StrategiesElevenToThirtySevenSelectAndReport) {
  zorvanth_test::WriteAllStrategies();
  CountStrategyList& list = Place();
  list.CountStrategy(CountStrategyPossibilities::OrvaneAPC);  // reads first
  EXPECT_EQ(list.CountStrategy(), CountStrategyPossibilities::OrvaneAPC);
  // CoreRatioCount, strategy 37, sits at row 26 of 0 to 26.
  list.CountStrategy(CountStrategyPossibilities::CoreRatioCount);
  EXPECT_EQ(Box(list).ListIndex(), 26);
  // 10 and 38 fall outside 11 to 37, so the choice stays CoreRatioCount and nothing is reported.
  list.CountStrategy(static_cast<CountStrategyPossibilities>(10));
  list.CountStrategy(static_cast<CountStrategyPossibilities>(38));
  EXPECT_EQ(list.CountStrategy(), CountStrategyPossibilities::CoreRatioCount);
  EXPECT_EQ(reported, (std::vector<std::pair<int, std::string>>{{16, "Point Count"}, {37, "S37"}}));
  // The list's index is one less than the box's: ListIndex(4) selects box row 5, strategy 11 + 5 =
  // 16, and reports it again.
  list.ListIndex(4);
  EXPECT_EQ(Box(list).ListIndex(), 5);
  EXPECT_EQ(list.ListIndex(), 4);
  EXPECT_EQ(reported.back(), std::make_pair(16, std::string("Point Count")));
}

TEST_F(ListTest, NotPresentRowBeepsAndReturnsOnce) {
  // Entry 12 has a False presence flag and entry 13 has nothing after its name, so both are not
  // present.
  zorvanth_test::WriteStrategyIni({{11, Entry("a", "Alpha", kHiLoFields)},
                    {12, "b,Beta,False False 0 0 2 10"},
                    {13, "c,Gamma"}});
  CountStrategyList& list = Place();
  list.CountStrategy(CountStrategyPossibilities::UstonSPM);
  const int64_t beeps = rt::BeepCount();
  reported.clear();
  // Picking the not-present row 1 beeps once, returns the box to row 0 and reports nothing.
  Box(list).ListIndex(1);
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  EXPECT_EQ(Box(list).ListIndex(), 0);
  EXPECT_TRUE(reported.empty());
  // UstonAPC, which the next test shows to be strategy 13, meets the not-present Gamma entry. It
  // gives a second beep, and UstonSPM stays chosen.
  list.CountStrategy(CountStrategyPossibilities::UstonAPC);
  EXPECT_EQ(rt::BeepCount(), beeps + 2);
  EXPECT_EQ(list.CountStrategy(), CountStrategyPossibilities::UstonSPM);
  EXPECT_TRUE(reported.empty());
}

// An empty entry gives no row; the rows after it still report their own strategies.
TEST_F(ListTest, RowsKeepTheirStrategyAfterAnEmptyEntry) {
  zorvanth_test::WriteStrategyIni({{11, Entry("a", "Alpha", kHiLoFields)},
                    {13, Entry("c", "Gamma", "False True 0 0 2 10 2 2 2 2 2 2 2 2 2 2 2 2 2")},
                    {14, "d,Delta,False False"}});
  CountStrategyList& list = Place();
  list.InputCountStrategyDescriptions();
  // With entry 12 missing, the three rows are 11, 13 and 14, and each keeps its own strategy in
  // ItemData, so row 2 holds 14.
  ASSERT_EQ(Box(list).ListCount(), 3);
  EXPECT_EQ(Box(list).ItemData(2), 14);
  // UstonAPC lands on row 1 and reports Gamma; card 5 of strategy 13 counts 2.
  list.CountStrategy(CountStrategyPossibilities::UstonAPC);
  EXPECT_EQ(Box(list).ListIndex(), 1);
  EXPECT_EQ(list.CountStrategy(), CountStrategyPossibilities::UstonAPC);
  EXPECT_EQ(reported, (std::vector<std::pair<int, std::string>>{{13, "Gamma"}}));
  EXPECT_EQ(list.CountValue(13, 5), 2);
}

TEST_F(ListTest, ScrambledEntryIsRestoredWithTheInstallationKey) {
  // The same key 7 scrambles the name and description here and is the one the list unscrambles
  // them with.
  zorvanth_test::WriteKey(7);
  zorvanth_test::WriteStrategyIni({{11, zorvanth_test::Scramble("zen.stf", 7) + "," +
                                            zorvanth_test::Scramble("Zen Count", 7) +
                             ",True True 0 0 2 10 -1 1 1 2 2 2 1 0 0 -2 -2 -2 -2"}});
  CountStrategyList& list = Place();
  list.InputCountStrategyDescriptions();
  EXPECT_EQ(Box(list).List(0), "Zen Count");
  EXPECT_EQ(list.Entry(11).FileName, "zen.stf");
  // Card 10 of the Zen entry takes its tenth value, -2.
  EXPECT_EQ(list.CountValue(11, 10), -2);
}

TEST_F(ListTest, AFieldThatIsNoNumberReachesTheCaller) {
  zorvanth_test::WriteStrategyIni({{11, Entry("a", "Alpha", kHiLoFields)}, {12, "b,Beta,False True zero"}});
  CountStrategyList& list = Place();
  // The "zero" field raises TypeMismatch out of InputCountStrategyDescriptions. Both rows are
  // already in the box, because a row is handed out before its numbers are read.
  EXPECT_EQ(ErrorOf([&] { list.InputCountStrategyDescriptions(); }), rt::err::TypeMismatch);
  EXPECT_EQ(Box(list).ListCount(), 2);
}

TEST_F(ListTest, SavedSettingsReadInOrderAndWrittenBack) {
  zorvanth_test::WriteAllStrategies();
  CountStrategyList& list = Place();
  forms::PropertyBag bag;
  bag.WriteProperty("CountStrategy", 20);
  bag.WriteProperty("ForeColor", 255);
  bag.WriteProperty("Text", "S20");
  bag.WriteProperty("Enabled", false);
  // Reading the bag chooses strategy 20 and reports it once, then applies the fore colour and
  // disables the list.
  list.ReadProperties(bag);
  EXPECT_EQ(list.CountStrategy(), CountStrategyPossibilities::OrvaneClumpTrack);
  EXPECT_EQ(reported, (std::vector<std::pair<int, std::string>>{{20, "S20"}}));
  EXPECT_EQ(list.ForeColor(), 255u);
  EXPECT_FALSE(list.Enabled());
  forms::PropertyBag out;
  list.WriteProperties(out);
  EXPECT_EQ(out.ReadProperty("CountStrategy").ToLong(), 20);
  EXPECT_EQ(out.ReadProperty("ForeColor").ToLong(), 255);
  EXPECT_EQ(out.ReadProperty("Text").ToText(), "S20");
  // The text is written back under both "Text" and "DefaultContent".
  EXPECT_EQ(out.ReadProperty("DefaultContent").ToText(), "S20");
  EXPECT_FALSE(out.ReadProperty("Enabled", true).ToBoolean());
}

// The list reads through a file system of its own: a host's INI paths stay where they are.
TEST_F(ListTest, ReadingLeavesTheHostsIniPaths) {
  // The host's own file control is installed as the shared INIFileSystem. After two reads, which
  // still give 27 rows, that same object is installed and its four INI paths are unchanged.
  auto hostFiles = std::make_shared<wystrel::FileControl>();
  hostFiles->PemmitIni("drills.ini");
  hostFiles->UserIni("user.ini");
  hostFiles->OrvaneIni("main.ini");
  hostFiles->StrategyIni("elsewhere.ini");
  quillane::INIFileSystem() = hostFiles;
  zorvanth_test::WriteAllStrategies();
  CountStrategyList& list = Place();
  list.InputCountStrategyDescriptions();
  list.InputCountStrategyDescriptions();
  EXPECT_EQ(Box(list).ListCount(), 27);
  EXPECT_EQ(quillane::INIFileSystem(), hostFiles);
  EXPECT_EQ(hostFiles->PemmitIni(), "drills.ini");
  EXPECT_EQ(hostFiles->UserIni(), "user.ini");
  EXPECT_EQ(hostFiles->OrvaneIni(), "main.ini");
  EXPECT_EQ(hostFiles->StrategyIni(), "elsewhere.ini");
}

}  // namespace
