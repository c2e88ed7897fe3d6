/*
 * Checks PlayControlRobot and BetControlRobot, which read and write one strategy entry each in
 * Strategy.Ini: a file name, a description and, for playing strategies, a flag, four numbers and
 * card values. A strategy is present when its .STF file is in the Strategy folder, and not for a
 * file reached outside it. Bad or over-long entries raise an error and leave both the robot and
 * the file unchanged. Names are stored scrambled with the fixture's key 3.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "pellarow/BetControlRobot.h"
#include "pellarow/PlayControlRobot.h"
#include "pellarow_test_support.h"

namespace pellarow {
namespace {

using test_support::ErrorOf;

struct RobotTest : test_support::StrategyTest {
  RobotTest() { Initialize(); }
  // Replaces Strategy.Ini with a single entry under [Playing Strategies], so each call drops any
  // earlier entry.
  void Entry(const std::string& key, const std::string& text) {
    folder.WriteFile("Strategy.Ini", "[Playing Strategies]\n" + key + "=" + text + "\n");
  }
};

TEST_F(RobotTest, ReadsTheHiloEntry) {
  // An .STF file with the entry's name in the Strategy folder makes the strategy present.
  folder.WriteFile("Strategy/Hilo.STF", std::string(2200, '\0'));
  // After the name and description come the flag False, the initial count 0, the true-count
  // setting 1, then -999 and 0, then the 13 values for cards 1..13.
  Entry("07", "Hilo,High-Low,False 0 1 -999 0 -1 1 1 1 1 1 0 0 0 -1 -1 -1 -1 ");
  PlayControlRobot r;
  r.YouAreGOForLaunch(7);
  EXPECT_EQ(r.FileName(), "Hilo");
  EXPECT_EQ(r.Description(), "High-Low");
  EXPECT_FALSE(r.Entry().TextConverted);
  EXPECT_TRUE(r.ReadInFromIni());
  EXPECT_TRUE(r.IsPresent());
  EXPECT_EQ(r.theInitialCountValue(), 0);
  EXPECT_EQ(r.TrueCountIsComputed(), 1);
  EXPECT_EQ(r.theHolecardPrediction(50), 1);
  int16_t expected[14] = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1, -1, -1, -1};
  // Card 0 has no value in the entry and reads 0.
  for (int16_t card = 0; card <= 13; ++card) EXPECT_EQ(r.CardValue(card), expected[card]) << card;
  r.CountingSuit(4);
  EXPECT_EQ(r.CardValue(2), 1);  // every column reads the same entry
  EXPECT_TRUE(r.AValidCountingStrategy());
  EXPECT_TRUE(r.YouHaveCountDataToGiveMe({}));
  rt::Array<int16_t> all({{1, 4}, {0, 13}});
  // The array covers suits 1..4 and cards 0..13; (3, 1) is suit 3's card 1, which is -1 as in
  // every suit.
  r.GiveMeTheCountValues(all);
  EXPECT_EQ(all(3, 1), -1);
  r.CountingSuit(5);
  // Suits run 1..4, so 5 raises 9.
  EXPECT_EQ(ErrorOf([&] { r.CardValue(1); }), 9);
}

TEST_F(RobotTest, ShortEntries) {
  Entry("03", "Lonely,");
  PlayControlRobot r;
  r.StrategyID(3);
  EXPECT_TRUE(r.InputThisPlayingStrategyEntry());
  EXPECT_EQ(r.FileName(), "Lonely");
  // With no description the robot gives "- Not Present -", and with no Lonely.STF it is not
  // present.
  EXPECT_EQ(r.Description(), "- Not Present -");
  EXPECT_TRUE(r.ReadInFromIni());
  EXPECT_FALSE(r.IsPresent());
  // An empty entry leaves everything as it was.
  PlayControlRobot e;
  e.FileName("kept");
  e.StrategyID(4);
  EXPECT_FALSE(e.InputThisPlayingStrategyEntry());
  EXPECT_EQ(e.FileName(), "kept");
  EXPECT_FALSE(e.ReadInFromIni());
  // A number outside -1..MaxPlayingStrategies reads nothing.
  e.StrategyID(56);
  EXPECT_FALSE(e.InputThisPlayingStrategyEntry());
}

TEST_F(RobotTest, BadEntriesRaiseAndLeaveTheRobot) {
  // Fewer than four numbers after the flag raise 5. An unknown flag, or a word where a number
  // belongs, raises 13; "0" is taken as a flag.
  struct Case {
    const char* text;
    int32_t error;
  } cases[] = {
      {"Name,Desc,False 0 1", 5},
      {"Name,Desc,False 0 1 2 ", 5},
      {"Name,Desc,Maybe 0 1 2 3 ", 13},
      {"Name,Desc,0 x 1 2 3 ", 13},
      {"Name,Desc,0 0 1 2 3 1 zz ", 13},
  };
  for (const Case& c : cases) {
    Entry("05", c.text);
    PlayControlRobot r;
    r.StrategyID(5);
    r.FileName("before");
    r.TrueCountIsComputed(9);
    EXPECT_EQ(ErrorOf([&] { r.InputThisPlayingStrategyEntry(); }), c.error) << c.text;
    // The robot's fields are checked after the fault to show that nothing was half-applied.
    EXPECT_EQ(r.FileName(), "before") << c.text;
    EXPECT_EQ(r.TrueCountIsComputed(), 9) << c.text;
    EXPECT_FALSE(r.ReadInFromIni()) << c.text;
  }
}

TEST_F(RobotTest, UnsafeNamesAreNeverPresent) {
  folder.WriteFile("Escape.STF", std::string(2200, '\0'));
  // The name climbs out of the Strategy folder to a file that does exist, yet the strategy is not
  // present, and saving it raises 5.
  Entry("06", "..\\Escape,Up,0 0 1 0 0 ");
  PlayControlRobot r;
  r.YouAreGOForLaunch(6);
  EXPECT_EQ(r.FileName(), "..\\Escape");
  EXPECT_FALSE(r.IsPresent());
  EXPECT_EQ(ErrorOf([&] { r.OutPutThisPlayingStrategyEntry(); }), 5);
}

TEST_F(RobotTest, TrueCountAndHoleCardPrediction) {
  PlayControlRobot r;
  r.TrueCountIsComputed(1);
  // With the setting at 1, 12 over 4 gives 3, and -13 over 4 (-3.25) gives -3; at 0 TrueCount
  // returns the count unchanged.
  EXPECT_EQ(r.TrueCount(12, 4), 3);
  EXPECT_EQ(r.FullTrueCount(-13, 4), -3);
  r.TrueCountIsComputed(0);
  EXPECT_EQ(r.TrueCount(12, 4), 12);
  r.Entry().LowCardIndicator = 0;
  r.Entry().HighCardIndicator = 104;
  EXPECT_EQ(r.theHolecardPrediction(5), 3);
  EXPECT_EQ(r.theHolecardPrediction(0), 1);
  EXPECT_EQ(r.theHolecardPrediction(3), 0);
  r.Entry().LowCardIndicator = -999;
  // With LowCardIndicator at -999 the prediction is 1, here and for 50 in the Hilo test.
  EXPECT_EQ(r.theHolecardPrediction(3), 1);
  r.Entry().LowCardIndicator = 2;
  r.Entry().HighCardIndicator = 999;
  EXPECT_EQ(r.theHolecardPrediction(1), 3);
}

TEST_F(RobotTest, ComposedEntryReadsBack) {
  folder.WriteFile("Strategy/Zen.STF", std::string(2200, '\0'));
  PlayControlRobot w;
  w.StrategyID(33);
  w.FileName("Zen");
  w.Description("Zen Count");
  w.theInitialCountValue(-4);
  w.TrueCountIsComputed(2);
  w.Entry().LowCardIndicator = 103;
  w.Entry().HighCardIndicator = 8;
  int16_t values[11] = {0, -1, 1, 1, 2, 2, 2, 1, 0, 0, -2};
  for (int16_t card = 1; card <= 10; ++card) w.CardValue(card, values[card]);
  w.HasBeenModified(true);
  EXPECT_TRUE(w.OutPutThisPlayingStrategyEntry());
  // A successful save clears HasBeenModified.
  EXPECT_FALSE(w.HasBeenModified());
  PlayControlRobot r;
  r.YouAreGOForLaunch(33);
  EXPECT_EQ(r.FileName(), "Zen");
  EXPECT_EQ(r.Description(), "Zen Count");
  // A saved entry reads back with TextConverted set, unlike the hand-written Hilo entry.
  EXPECT_TRUE(r.Entry().TextConverted);
  EXPECT_TRUE(r.IsPresent());
  EXPECT_EQ(r.theInitialCountValue(), -4);
  EXPECT_EQ(r.TrueCountIsComputed(), 2);
  EXPECT_EQ(r.Entry().LowCardIndicator, 103);
  EXPECT_EQ(r.Entry().HighCardIndicator, 8);
  // Cards 11..13 were never set on w, and they read back with card 10's value, -2.
  for (int16_t card = 1; card <= 13; ++card) EXPECT_EQ(r.CardValue(card), values[card <= 10 ? card : 10]) << card;
  // The names are stored scrambled.
  EXPECT_EQ(folder.ReadFile("Strategy.Ini").find("Zen,"), std::string::npos);
  // Outside 1..MaxPlayingStrategies nothing is written.
  w.StrategyID(0);
  EXPECT_FALSE(w.OutPutThisPlayingStrategyEntry());
  w.StrategyID(56);
  EXPECT_FALSE(w.OutPutThisPlayingStrategyEntry());
}

TEST_F(RobotTest, NamesThatWouldNotReadBackAreRefused) {
  PlayControlRobot w;
  w.StrategyID(8);
  w.FileName("a)b");  // scrambled with key 3, ")" becomes ","
  w.Description("fine");
  // A name whose scrambled form holds the separator would split differently when read, so the save
  // raises 5 before any file is written, as the last check shows.
  EXPECT_EQ(ErrorOf([&] { w.OutPutThisPlayingStrategyEntry(); }), 5);
  w.FileName("fine");
  w.Description("x)");
  EXPECT_EQ(ErrorOf([&] { w.OutPutThisPlayingStrategyEntry(); }), 5);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Strategy.Ini"));
}

// The entry read takes 127 characters: each robot saves an entry of exactly 127 that
// reads back, and refuses one longer with 5, the file and the robot as they were.
TEST_F(RobotTest, AnEntryTheReadWouldCutIsRefused) {
  // Betting strategy 9 must be within MaxBettingStrategies for the betting robot to save.
  settings->MaxBettingStrategies(45);
  // The 08 entries show that saving entry 09 keeps other keys in both sections.
  folder.WriteFile("Strategy.Ini", "[Playing Strategies]\n08=kept\n[Betting Strategies]\n08=kept\n");
  PlayControlRobot playing;
  BetControlRobot betting;
  struct Row {
    const char* robot;
    size_t fixed;  // the entry beside the description: "Hilo", separators, flag, numbers
    std::function<void(const std::string&)> describe;
    std::function<std::string()> compose;
    std::function<bool()> save;
    std::function<std::string()> readBack;
    std::function<std::string()> state;
  };
  const Row rows[] = {
      {"PlayControlRobot", 4 + 1 + 3 + 8 + 26,
       [&](const std::string& d) {
         playing = PlayControlRobot();
         playing.StrategyID(9);
         playing.FileName("Hilo");
         playing.Description(d);
         playing.HasBeenModified(true);
       },
       [&] { return playing.ComposeEntry(); }, [&] { return playing.OutPutThisPlayingStrategyEntry(); },
       [&] {
         PlayControlRobot r;
         r.YouAreGOForLaunch(9);
         return r.FileName() + "," + r.Description();
       },
       [&] {
         return playing.FileName() + "," + playing.Description() + (playing.HasBeenModified() ? " modified" : "");
       }},
      {"BetControlRobot", 4 + 1 + 3,
       [&](const std::string& d) {
         betting = BetControlRobot();
         betting.StrategyID(9);
         betting.FileName("Hilo");
         betting.Description(d);
         betting.HasBeenModified(true);
       },
       [&] { return detail::ComposeBettingEntry(fileIo->EncryptMessage(betting.FileName()),
                                                fileIo->EncryptMessage(betting.Description())); },
       [&] { return betting.OutPutThisBettingStrategyEntry(); },
       [&] {
         BetControlRobot r;
         r.YouAreGOForLaunch(9);
         return r.FileName() + "," + r.Description();
       },
       [&] {
         return betting.FileName() + "," + betting.Description() + (betting.HasBeenModified() ? " modified" : "");
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.robot);
    const std::string longest(127 - row.fixed, 'd');
    row.describe(longest);
    // The longest description fills the entry to exactly 127 characters and must save and read
    // back whole.
    ASSERT_EQ(row.compose().size(), 127u);
    EXPECT_TRUE(row.save());
    EXPECT_EQ(row.readBack(), "Hilo," + longest);
    // One character more must fail with 5 in both compose and save, leaving the file's bytes and
    // the robot's name, description and modified flag as captured.
    row.describe(longest + "d");
    const std::string file = folder.ReadFile("Strategy.Ini");
    const std::string state = row.state();
    EXPECT_EQ(ErrorOf([&] { row.compose(); }), 5);
    EXPECT_EQ(ErrorOf([&] { row.save(); }), 5);
    EXPECT_EQ(folder.ReadFile("Strategy.Ini"), file);
    EXPECT_EQ(row.state(), state);
  }
  EXPECT_NE(folder.ReadFile("Strategy.Ini").find("08=kept"), std::string::npos);
}

}  // namespace
}  // namespace pellarow
