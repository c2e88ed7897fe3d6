/*
 * Checks how BetControlRobot reads and writes its line in the Betting Strategies section of
 * Strategy.Ini. Each line is keyed by the strategy number as two digits and holds a file name, a
 * description and a flag, ended by a backslash. A flag of 1 marks the two texts as scrambled with
 * fileIo->EncryptMessage, and a plain line is rewritten scrambled once read. The tests cover
 * numbers inside and outside the limit of 45, absent and short lines, a bad flag, and texts that
 * could not be read back once scrambled.
 */
#include <gtest/gtest.h>

#include <string>

#include "pellarow/BetControlRobot.h"
#include "pellarow_test_support.h"
#include "rt/profile.h"

namespace pellarow {
namespace {

using test_support::ErrorOf;

struct BettingEntryTest : test_support::StrategyTest {
  BettingEntryTest() {
    // Set before Initialize; this limit puts 46 and -2 out of range in
    // StrategyNumbersReadAndWritten.
    settings->MaxBettingStrategies(45);
    Initialize();
  }
  void Entry(const std::string& key, const std::string& text) {
    // Replaces the whole file, so each call leaves only this one entry.
    folder.WriteFile("Strategy.Ini", "[Betting Strategies]\n" + key + "=" + text + "\n");
  }
  std::string Stored(const std::string& key) {
    std::string buffer(128, '\0');
    // Reads the raw stored text, still scrambled, through the profile API; n is the number of
    // characters copied into the 128-character buffer.
    const auto n = rt::GetPrivateProfileString("Betting Strategies", key, "", buffer, 128, Cur() + "\\Strategy.Ini");
    return buffer.substr(0, n);
  }
  // Expected texts are produced by the same scrambling call rather than spelled out byte by byte.
  std::string Scrambled(const std::string& s) { return fileIo->EncryptMessage(s); }
};

TEST_F(BettingEntryTest, ReadsAScrambledEntryUnderItsTwoDigitKey) {
  // Text after the backslash is ignored.
  Entry("07", Scrambled("UpWin") + "," + Scrambled("Up as you win") + ",1\\rest");
  BetControlRobot r;
  r.YouAreGOForLaunch(7);
  EXPECT_EQ(r.FileName(), "UpWin");
  EXPECT_EQ(r.Description(), "Up as you win");
  EXPECT_TRUE(r.Entry().TextConverted);
  EXPECT_TRUE(r.IsPresent());
  EXPECT_TRUE(r.ReadInFromIni());
  EXPECT_FALSE(r.InputThisBettingStrategyEntry());  // False whatever happened
}

TEST_F(BettingEntryTest, APlainEntryIsRewrittenScrambled) {
  Entry("12", "Flat,Flat betting,0\\ trailing words");
  BetControlRobot r;
  r.YouAreGOForLaunch(12);
  EXPECT_EQ(r.FileName(), "Flat");
  EXPECT_EQ(r.Description(), "Flat betting");
  EXPECT_TRUE(r.Entry().TextConverted);
  EXPECT_TRUE(r.IsPresent());
  // Reading the plain entry rewrote it scrambled with flag 1 and dropped the words after the
  // backslash; a second robot then reads the rewritten line.
  EXPECT_EQ(Stored("12"), Scrambled("Flat") + "," + Scrambled("Flat betting") + ",1\\");
  BetControlRobot again;
  again.YouAreGOForLaunch(12);
  EXPECT_EQ(again.FileName(), "Flat");
  EXPECT_EQ(again.Description(), "Flat betting");
}

TEST_F(BettingEntryTest, WriteThenRead) {
  BetControlRobot w;
  w.StrategyID(9);
  w.FileName("Step");
  w.Description("Two bets per step");
  w.HasBeenModified(true);
  EXPECT_TRUE(w.OutPutThisBettingStrategyEntry());
  // A successful write clears the modified flag.
  EXPECT_FALSE(w.HasBeenModified());
  // A new entry is flagged as scrambled, so it reads back once scrambled.
  EXPECT_EQ(Stored("09"), Scrambled("Step") + "," + Scrambled("Two bets per step") + ",1\\");
  BetControlRobot r;
  r.YouAreGOForLaunch(9);
  EXPECT_EQ(r.FileName(), "Step");
  EXPECT_EQ(r.Description(), "Two bets per step");
}

TEST_F(BettingEntryTest, StrategyNumbersReadAndWritten) {
  folder.WriteFile("Strategy.Ini", "[Betting Strategies]\n-01=a,b,1\\\n00=c,d,1\\\n46=e,f,1\\\n");
  // Numbers -1 and 0 can be read but are never written.
  for (int16_t id : {-1, 0}) {
    BetControlRobot r;
    r.YouAreGOForLaunch(id);
    EXPECT_TRUE(r.ReadInFromIni()) << id;
    EXPECT_TRUE(r.IsPresent()) << id;
    EXPECT_FALSE(r.OutPutThisBettingStrategyEntry()) << id;
  }
  // -2 and 46 fall outside the limit of 45: neither read nor write succeeds, and the 46 line in
  // the file stays as it was.
  for (int16_t id : {-2, 46}) {
    BetControlRobot r;
    r.YouAreGOForLaunch(id);
    EXPECT_FALSE(r.ReadInFromIni()) << id;
    EXPECT_FALSE(r.OutPutThisBettingStrategyEntry()) << id;
  }
  EXPECT_EQ(Stored("46"), "e,f,1\\");
}

TEST_F(BettingEntryTest, AbsentAndShortEntries) {
  BetControlRobot absent;
  absent.YouAreGOForLaunch(3);
  // A missing key still counts as a successful read, but the entry is not present.
  EXPECT_TRUE(absent.ReadInFromIni());
  EXPECT_FALSE(absent.IsPresent());
  EXPECT_EQ(absent.FileName(), "");

  struct Case {
    std::string text, name, description;
  };
  // Lines missing a field or the closing backslash are not present.
  for (const Case& c : {Case{"OnlyName", "", ""}, Case{"Name,", "Name", ""}, Case{"Name,Desc,1", "Name", "Desc"}}) {
    Entry("04", c.text);
    BetControlRobot r;
    r.YouAreGOForLaunch(4);
    EXPECT_TRUE(r.ReadInFromIni()) << c.text;
    EXPECT_FALSE(r.IsPresent()) << c.text;
    EXPECT_EQ(r.FileName(), c.name) << c.text;  // pieces taken stay, still scrambled
    EXPECT_EQ(r.Description(), c.description) << c.text;
  }
}

TEST_F(BettingEntryTest, ABadFlagRaises13AndLeavesTheRobot) {
  Entry("05", "a,b,maybe\\");
  BetControlRobot r;
  r.StrategyID(5);
  r.FileName("kept");
  // The failed read raises 13 and leaves the name that was set before it.
  EXPECT_EQ(ErrorOf([&] { r.InputThisBettingStrategyEntry(); }), 13);
  EXPECT_EQ(r.FileName(), "kept");
  EXPECT_FALSE(r.ReadInFromIni());
}

TEST_F(BettingEntryTest, TextsThatWouldNotReadBackRaise5) {
  // With key 3, ")" scrambles to "," and "Y" to "\".
  for (const std::string& name : {std::string("a)b"), std::string("Yes"), std::string("x\xFD"), std::string(130, 'n')}) {
    BetControlRobot w;
    w.StrategyID(8);
    w.FileName(name);
    w.Description("fine");
    // Each of these names raises 5 and writes nothing under 08, including the name of 130
    // characters.
    EXPECT_EQ(ErrorOf([&] { w.OutPutThisBettingStrategyEntry(); }), 5) << name;
    EXPECT_EQ(Stored("08"), "");
  }
  BetControlRobot w;
  w.StrategyID(8);
  w.FileName("fine");
  w.Description("a)b");
  // The description is checked the same way as the name.
  EXPECT_EQ(ErrorOf([&] { w.OutPutThisBettingStrategyEntry(); }), 5);
  // A plain entry that would not read back once scrambled is refused as it is read.
  Entry("06", "Y,plain,0\\");
  BetControlRobot r;
  r.StrategyID(6);
  EXPECT_EQ(ErrorOf([&] { r.InputThisBettingStrategyEntry(); }), 5);
  // The plain line stays in the file unchanged, and the robot reports no read.
  EXPECT_EQ(Stored("06"), "Y,plain,0\\");
  EXPECT_FALSE(r.ReadInFromIni());
}

}  // namespace
}  // namespace pellarow
