/*
 * Tests for the generic INI reader, the object counters and the strategy INI reader, each run in a
 * temporary start folder that serves as the current folder. The generic tests pin the
 * profile-reading rules: strings cut at 127 characters, integers held in 16 bits, exact-match
 * settings, and writes that refuse line breaks. The rest check three things: a file system handed
 * to one object reaches every other through the library-wide pointer, naming a file can move the
 * drills path, and the strategy reader's two scopes differ in what they replace and clear.
 */
#include <gtest/gtest.h>

#include <string>

#include "quillane/GenericINIFile.h"
#include "quillane/INIGoodies.h"
#include "quillane/theStrategyINIFile.h"
#include "rt/error.h"
#include "rt/path.h"
#include "rt/testing/savefaults.h"
#include "testsupport.h"

using namespace quillane;
using rt::testing::ErrorOf;

namespace {

class IniTest : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;
  // Expected absolute names are built from the start folder's path.
  std::string Cur() const { return rt::CurDir().string(); }
};

TEST_F(IniTest, GenericReadsAsTheProfileFunctionsDefine) {
  start.WriteFile("Main.Ini", "[S]\nLong=" + std::string(130, 'x') + "\nEmpty=\nYes1=Yes\nYes2=yes\nYes3=YES\n"
                              "Big=40000\nNeg=-5\nShort=ab\n");
  GenericINIFile g;
  g.theINIFileNameIs(Cur() + "\\Main.Ini");
  // 130 characters come back cut to 127, and CharsRead reports the kept count.
  EXPECT_EQ(g.IniFileString("S", "Long"), std::string(127, 'x'));
  EXPECT_EQ(g.CharsRead(), 127);
  // A second read returns only its own value.
  EXPECT_EQ(g.IniFileString("S", "Short"), "ab");
  EXPECT_EQ(g.IniFileString("S", "Empty"), "");
  EXPECT_EQ(g.CharsRead(), 0);
  EXPECT_EQ(g.IniFileValue("S", "Empty"), 0);
  EXPECT_EQ(g.IniFileValue("S", "Missing"), 0);
  // 40000 wraps into 16 bits: 40000 - 65536 = -25536.
  EXPECT_EQ(g.IniFileValue("S", "Big"), -25536);
  EXPECT_EQ(g.IniFileValue("S", "Neg"), -5);
  struct Case {
    const char* key;
    const char* word;
    bool result;
  } cases[] = {
      {"Yes1", "Yes", true}, {"Yes2", "Yes", false}, {"Yes3", "Yes", false},
      {"Empty", "", false},  {"Yes1", "", false},    {"Missing", "Yes", false},
  };
  // Only an exact case-sensitive match with a non-empty word is true, and an absent key is false.
  for (const Case& c : cases) EXPECT_EQ(g.IniFileSetting("S", c.key, c.word), c.result) << c.key << " " << c.word;
}

TEST_F(IniTest, WritesKeepTheFileAndAnOutsideEditIsSeen) {
  GenericINIFile g;
  g.theINIFileNameIs(Cur() + "\\W.Ini");
  // A successful write returns nonzero.
  EXPECT_NE(g.WriteIniFileString("A", "K", "v1"), 0);
  EXPECT_EQ(g.IniFileString("A", "K"), "v1");
  start.WriteFile("W.Ini", "[A]\nK=edited\n");
  // Nothing is cached: the file edited from outside is read anew.
  EXPECT_EQ(g.IniFileString("A", "K"), "edited");
  // A value holding a line break is refused and returns 0.
  EXPECT_EQ(g.WriteIniFileString("A", "K", "bad\nvalue"), 0);
}

TEST_F(IniTest, AWriteThroughLinksReachesTheNameTheyLeadTo) {
  GenericINIFile g;
  g.theINIFileNameIs(Cur() + "\\W.Ini");
  // The lambda turns a refused write into PathFileAccessError so the helper sees the save fail.
  rt::testing::ExpectSavedThroughLinks({"W.Ini", "[A]\r\nK=old\r\nL=kept\r\n", [] {}, [&] {
                                          if (g.WriteIniFileString("A", "K", "new") == 0) rt::Raise(rt::err::PathFileAccessError);
                                        }});
}

TEST_F(IniTest, NamingTheMainFileByLetAlsoNamesTheDrillsFile) {
  GenericINIFile g;
  // The let form makes the name absolute in the current folder and also sets the library's drills
  // path.
  g.IniFileName("BJScript.Ini");
  EXPECT_EQ(g.IniFileName(), Cur() + "\\BJScript.Ini");
  EXPECT_EQ(INIFileSystem()->PemmitIni(), Cur() + "\\BJScript.Ini");
  GenericINIFile h;
  // theINIFileNameIs keeps the name as given and leaves the drills path.
  h.theINIFileNameIs("Other.Ini");
  EXPECT_EQ(h.IniFileName(), "Other.Ini");
  EXPECT_EQ(INIFileSystem()->PemmitIni(), Cur() + "\\BJScript.Ini");
}

TEST_F(IniTest, AFileSystemHandedToOneObjectReachesAll) {
  start.WriteFile("U1.Ini", "[U]\nName=first\nN=3\nOn=Yes\n");
  start.WriteFile("U2.Ini", "[U]\nName=second\nN=4\n");
  start.WriteFile("D.Ini", "[D]\nOn=Yes\nN=9\n");
  start.WriteFile("S.Ini", "[X]\nOn=Yes\nN=11\n");
  GenericINIFile a, b;
  auto fs = std::make_shared<wystrel::FileControl>();
  fs->UserIni(Cur() + "\\U1.Ini");
  fs->PemmitIni(Cur() + "\\D.Ini");
  fs->StrategyIni(Cur() + "\\S.Ini");
  a.HereIsAFileSystem(fs);
  // The file system was handed only to a, yet b reads through it, since the pointer is
  // library-wide.
  EXPECT_EQ(b.IniFileUserString("U", "Name"), "first");
  EXPECT_EQ(b.IniFileUserValue("U", "N"), 3);
  // A matching setting reads as -1.
  EXPECT_EQ(b.IniFileUserSetting("U", "On", "Yes"), -1);
  EXPECT_EQ(b.IniFileDrillSetting("D", "On", "Yes"), -1);
  EXPECT_EQ(b.IniFileDrillValue("D", "N"), 9);
  EXPECT_EQ(b.StrategyIniFileSetting("X", "On", "Yes"), -1);
  EXPECT_EQ(b.StrategyIniFileValue("X", "N"), 11);
  // The path is fetched at every call.
  fs->UserIni(Cur() + "\\U2.Ini");
  EXPECT_EQ(b.IniFileUserString("U", "Name"), "second");
  EXPECT_NE(b.WriteIniFileUserString("U", "New", "v"), 0);
  // A write through b is read back through a.
  EXPECT_EQ(a.IniFileUserString("U", "New"), "v");
  // An empty file system makes the members that need it raise 91.
  a.HereIsAFileSystem(nullptr);
  EXPECT_EQ(ErrorOf([&] { b.IniFileUserString("U", "Name"); }), 91);
  EXPECT_EQ(ErrorOf([&] { b.StrategyIniFileValue("X", "N"); }), 91);
  // Even naming a file needs the file system, since the name also goes into its drills path.
  EXPECT_EQ(ErrorOf([&] { b.IniFileName("Y.Ini"); }), 91);
}

TEST_F(IniTest, ObjectCounters) {
  BumpINIObjectCounter(1, 1);
  BumpINIObjectCounter(1, 1);
  BumpINIObjectCounter(5, 3);
  EXPECT_EQ(INIObjectCounter(1), 2);
  EXPECT_EQ(INIObjectCounter(5), 3);
  // Counter numbers outside 1 to 5 raise 9.
  EXPECT_EQ(ErrorOf([] { BumpINIObjectCounter(6, 1); }), 9);
  EXPECT_EQ(ErrorOf([] { BumpINIObjectCounter(0, 1); }), 9);
  // A bump past 32767 raises 6 and leaves the counter at 3.
  EXPECT_EQ(ErrorOf([] { BumpINIObjectCounter(5, 32767); }), 6);
  EXPECT_EQ(INIObjectCounter(5), 3);
}

TEST_F(IniTest, StrategyIniKeysAndControlValues) {
  start.WriteFile("Strategy.Ini",
                  "[Playing Strategies]\n07=seven\n12=twelve\n7=bare\nCurrentMaximum=55\n"
                  "[Betting Strategies]\n03=bet three\nCurrentMaximum=20\n1BettingTree=1 2 3\n"
                  "[Clump Tracking]\n2GameTypeData=gt\nSetupPlay=6\n"
                  "[Logistical Goodies]\nUseSTFFiles=Yes\nResidentStrategies=30\nPositionListAt=4\n");
  theStrategyINIFile s;
  EXPECT_TRUE(s.StrategyIniProperlyInitialized());
  // Key 07 answers id 7, and the bare 7 key is never read.
  EXPECT_EQ(s.PlayingStrategyItem(7), "seven");
  EXPECT_EQ(s.PlayingStrategyItem(12), "twelve");
  EXPECT_EQ(s.PlayingStrategyItem(8), "");
  EXPECT_EQ(s.BettingStrategyItem(3), "bet three");
  std::string text = "left";
  // The result is the value's length as text, with the value itself in text.
  EXPECT_EQ(s.ReadInBettingTreeData(1, text), "5");
  EXPECT_EQ(text, "1 2 3");
  EXPECT_EQ(s.ReadInBettingTreeData(3, text), "0");
  EXPECT_EQ(text, "");
  EXPECT_EQ(s.ReadInGameTypeData(2, text), "2");
  EXPECT_EQ(text, "gt");
  EXPECT_EQ(s.SetupPlayForTheseShoes(), 6);
  StrategyControlInfoBlock b = s.ReadinStrategyControlValues();
  EXPECT_EQ(b.MaxPlayingStrategies, 55);
  EXPECT_EQ(b.MaxBettingStrategies, 20);
  EXPECT_EQ(b.ResidentStrategies, 30);
  EXPECT_EQ(b.PositionListAt, 4);
  EXPECT_TRUE(b.UseSTFFiles);
  start.WriteFile("Strategy.Ini", "[Logistical Goodies]\nUseSTFFiles=yes\n");
  // A lower-case yes reads as false, and the absent CurrentMaximum reads as 0.
  EXPECT_FALSE(s.ReadinStrategyControlValues().UseSTFFiles);
  EXPECT_EQ(s.ReadinStrategyControlValues().MaxPlayingStrategies, 0);
}

TEST_F(IniTest, StrategyEntryWrittenReadsBack) {
  theStrategyINIFile s;
  s.WriteThePlayingStrategyEntry(7, "Hilo,High-Low,0 0 1 ");
  // After a write INICharsRead holds the write's result, 1 here, not the text's length.
  EXPECT_EQ(INICharsRead(), 1);
  EXPECT_EQ(s.PlayingStrategyItem(7), "Hilo,High-Low,0 0 1 ");
  s.WriteTheBettingStrategyEntry(12, "b12");
  EXPECT_EQ(s.BettingStrategyItem(12), "b12");
  std::string file = start.ReadFile("Strategy.Ini");
  // Ids are written with two digits.
  EXPECT_NE(file.find("07=Hilo"), std::string::npos);
  EXPECT_NE(file.find("12=b12"), std::string::npos);
}

TEST_F(IniTest, NewStrategyObjectLeavesTheDrillsFileAlone) {
  GenericINIFile g;
  g.IniFileName("Drills.Ini");
  auto fs = std::make_shared<wystrel::FileControl>();
  fs->PemmitIni("kept");
  g.HereIsAFileSystem(fs);
  theStrategyINIFile s;
  // The new object gave the library a new default file system, with no drills path.
  EXPECT_NE(INIFileSystem(), fs);
  EXPECT_EQ(INIFileSystem()->PemmitIni(), "");
  // The fresh file system already names Strategy.Ini in the current folder.
  EXPECT_EQ(INIFileSystem()->StrategyIni(), Cur() + "\\Strategy.Ini");
  EXPECT_EQ(s.Generic().IniFileName(), Cur() + "\\Strategy.Ini");
  s.HereIsAFileSystem(fs);
  // Handing fs back in Library scope leaves its drills path as it was.
  EXPECT_EQ(fs->PemmitIni(), "kept");
}

TEST_F(IniTest, EndingAStrategyObjectClearsEveryObjectsFileSystem) {
  GenericINIFile g;
  auto s = std::make_unique<theStrategyINIFile>();
  auto t = std::make_unique<theStrategyINIFile>();
  s.reset();
  // s and t shared the library file system, so ending s leaves t and g without one.
  EXPECT_FALSE(t->StrategyIniProperlyInitialized());
  EXPECT_EQ(ErrorOf([&] { t->PlayingStrategyItem(1); }), 91);
  EXPECT_EQ(ErrorOf([&] { g.IniFileUserValue("A", "B"); }), 91);
  t->HereIsAFileSystem(std::make_shared<wystrel::FileControl>());
  // A new file system restores reads, and the absent entry reads as empty.
  EXPECT_EQ(t->PlayingStrategyItem(1), "");
}

TEST_F(IniTest, AStrategyObjectWithItsOwnFileSystemLeavesTheLibrarysAlone) {
  start.WriteFile("Elsewhere.Ini", "[Playing Strategies]\n05=five\nCurrentMaximum=9\n"
                                   "[Logistical Goodies]\nUseSTFFiles=Yes\n[Clump Tracking]\nSetupPlay=3\n");
  start.WriteFile("Strategy.Ini", "[Playing Strategies]\n05=default\n");
  auto files = std::make_shared<wystrel::FileControl>();
  files->PemmitIni("drills");
  GenericINIFile g;
  g.HereIsAFileSystem(files);
  {
    theStrategyINIFile own(StrategyFileSystemScope::Own);
    // Building in Own scope leaves the library's pointer alone.
    EXPECT_EQ(INIFileSystem(), files);
    EXPECT_TRUE(own.StrategyIniProperlyInitialized());
    // The object's own fresh file system still reads Strategy.Ini.
    EXPECT_EQ(own.PlayingStrategyItem(5), "default");
    auto elsewhere = std::make_shared<wystrel::FileControl>();
    elsewhere->StrategyIni(Cur() + "\\Elsewhere.Ini");
    own.HereIsAFileSystem(elsewhere);
    EXPECT_EQ(INIFileSystem(), files);
    EXPECT_EQ(own.PlayingStrategyItem(5), "five");
    // The control values and SetupPlay come through the object's own file system, not the generic
    // reader's.
    StrategyControlInfoBlock b = own.ReadinStrategyControlValues();
    EXPECT_EQ(b.MaxPlayingStrategies, 9);
    EXPECT_TRUE(b.UseSTFFiles);
    EXPECT_EQ(own.SetupPlayForTheseShoes(), 3);
    own.HereIsAFileSystem(nullptr);
    // A null own file system makes only this object fail.
    EXPECT_FALSE(own.StrategyIniProperlyInitialized());
    EXPECT_EQ(ErrorOf([&] { own.PlayingStrategyItem(5); }), 91);
  }
  // Ending an Own-scope object leaves the library's file system and its drills path in place.
  EXPECT_EQ(INIFileSystem(), files);
  EXPECT_EQ(files->PemmitIni(), "drills");
}

}  // namespace
