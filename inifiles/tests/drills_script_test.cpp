// The drills and script INI files.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "quillane/BJScriptINIFile.h"
#include "quillane/theDrillsINIFile.h"
#include "quillane/theOrvaneINIFile.h"
#include "quillane_test_support.h"

namespace quillane {
namespace {

using testing::ErrorOf;

// Each test writes INI files through the fixture and hands them to a reader together with this
// settings object, which the reader fills.
struct DrillsTest : testing::IniFixture {
  std::shared_ptr<wystrel::SoftwareSettings> settings = std::make_shared<wystrel::SoftwareSettings>();
};

TEST_F(DrillsTest, DrillOptions) {
  struct Case {
    const char* count;
    int16_t type;
  } cases[] = {{"22", 22}, {"0", 21}, {"24", 21}, {"21", 21}, {"23", 23}, {"-22", 21}};
  theDrillsINIFile drills;
  for (const Case& c : cases) {
    Write("Pemmit.Ini", std::string("[Drill Options]\nCountDrill=") + c.count +
                            "\nWhichDrill=3\nWhichStrategy=12\nWhichBegin=6\nRandomStart=Yes\nAllowShuffle=yes\n"
                            "IncludeEnabled=Yes\nCountAssistance=Yes\n");
    // Each pass rewrites Pemmit.Ini and reads it through the same reader, so the last file's other
    // options are what the checks after the loop see.
    drills.HereIsYourNeededData(files, settings);
    EXPECT_EQ(settings->CardDrillType(), c.type) << c.count;
  }
  EXPECT_EQ(settings->TypeOfDrill(), 3);
  EXPECT_EQ(settings->DrillStrategy(), 12);
  EXPECT_EQ(settings->DrillDeckCount(), 6);
  // RandomStart=Yes stores -1, while the lower-case AllowShuffle=yes stores 0 because only an
  // exact Yes is true.
  EXPECT_EQ(settings->DrillRandomStart(), -1);
  EXPECT_EQ(settings->DrillAllowShuffle(), 0);
  EXPECT_TRUE(settings->IncludeEnabled());
  EXPECT_EQ(settings->DrillCountAssistance(), -1);
  // A missing file reads as absent keys.
  files->PemmitIni(Path("Missing.Ini"));
  drills.HereIsYourNeededData(files, settings);
  // With no file every option falls back: CountDrill to 21, the rest to 0 or false.
  EXPECT_EQ(settings->CardDrillType(), 21);
  EXPECT_EQ(settings->TypeOfDrill(), 0);
  EXPECT_FALSE(settings->IncludeEnabled());
  // Without settings the first store fails.
  theDrillsINIFile bare;
  // The 91 comes from the absent settings object.
  EXPECT_EQ(ErrorOf([&] { bare.ReadYourData(); }), 91);
}

TEST_F(DrillsTest, OptionsComeFromPemmitIniAfterAMainAndAScriptReaderWereMade) {
  // Fault mended: neither the main reader's hand-in nor a new script reader makes its own
  // file the drills file.
  Write("Pemmit.Ini", "[Drill Options]\nCountDrill=23\nWhichDrill=4\n");
  Write("Orvane.Ini", "[Drill Options]\nCountDrill=22\nWhichDrill=8\n");
  Write("BJScript.Ini", "[Drill Options]\nCountDrill=22\nWhichDrill=9\n");
  // A main reader given the file system and a newly built script reader: two steps that could
  // rename the drills file.
  theOrvaneINIFile main;
  main.HereIsAFileSystem(files);
  BJScriptINIFile script;
  EXPECT_EQ(files->PemmitIni(), Path("Pemmit.Ini"));
  theDrillsINIFile drills;
  drills.HereIsYourNeededData(files, settings);
  // 23 and 4 come from Pemmit.Ini, not from the 22 held by the other two files.
  EXPECT_EQ(settings->CardDrillType(), 23);
  EXPECT_EQ(settings->TypeOfDrill(), 4);
  EXPECT_EQ(drills.INIFile().IniFileName(), Path("Pemmit.Ini"));
}

TEST_F(DrillsTest, ANewDrillsReaderNamesTheStartFoldersPemmitIni) {
  auto other = std::make_shared<wystrel::FileControl>();
  // The library's file system is swapped before construction, and the drills path lands in the new
  // one.
  INIFileSystem() = other;
  theDrillsINIFile drills;
  EXPECT_EQ(other->PemmitIni(), Path("Pemmit.Ini"));
  EXPECT_EQ(drills.INIFile().IniFileName(), Path("Pemmit.Ini"));
}

TEST_F(DrillsTest, PracticeHands) {
  Write("Pemmit.Ini",
        "[Practice Hands]\nMaxHands=1000\nHand007=10 06 05 02\nHand7=01 01 01 01\nHand1000=11 02 03 04\n"
        "Hand008=6 5 4 3\nHand009=10 99999 04 01\nHand010=10\nHand011=\n"
        "[Illustrious18 Hands]\nMaxHands=18\nHand001=10 06 10\n"
        "[Soft-hand Practice]\nMaxHands=3\nHand002=01 07 09\n");
  theDrillsINIFile drills;
  drills.HereIsYourNeededData(files, settings);
  // Each count comes from its section's MaxHands.
  EXPECT_EQ(drills.HandPracticeItemCount(), 1000);
  EXPECT_EQ(drills.IllustriousHandtemCount(), 18);
  EXPECT_EQ(drills.SoftHandPracticeItemCount(), 3);
  struct Case {
    int16_t hand;
    int16_t c1, c2, up, decision;
  } cases[] = {
      {7, 10, 6, 5, 2},       // key Hand007
      {1000, 11, 2, 3, 4},    // four digits
      {8, 65, 54, 43, 3},     // numbers written with one digit run into the next
      {10, 10, 0, 0, 0},      // a missing blank reads its number from nothing
      {11, -1, -1, -1, -1},   // an empty value leaves the arguments
      {12, -1, -1, -1, -1},   // so does an absent key
  };
  for (const Case& c : cases) {
    // The arguments start at -1 so any value the reader leaves alone shows as -1.
    int16_t hand = c.hand, c1 = -1, c2 = -1, up = -1, decision = -1;
    drills.HandPracticeDecision(hand, c1, c2, up, decision);
    EXPECT_EQ(c1, c.c1) << c.hand;
    EXPECT_EQ(c2, c.c2) << c.hand;
    EXPECT_EQ(up, c.up) << c.hand;
    EXPECT_EQ(decision, c.decision) << c.hand;
    int16_t i1 = -1, i2 = -1, iup = -1;
    // HandPracticeItem reads the same key without the decision; its first card and up card must
    // match HandPracticeDecision's.
    drills.HandPracticeItem(hand, i1, i2, iup);
    EXPECT_EQ(i1, c.c1) << c.hand;
    EXPECT_EQ(iup, c.up) << c.hand;
  }
  // Only three characters of each number are read.
  int16_t hand = 9, c1 = -1, c2 = -1, up = -1, decision = -1;
  // Hand009's 99999 therefore gives 999 and no error (0).
  EXPECT_EQ(ErrorOf([&] { drills.HandPracticeDecision(hand, c1, c2, up, decision); }), 0);
  EXPECT_EQ(c2, 999);
  int16_t one = 1, i1 = 0, i2 = 0, iup = 0;
  drills.IllustriousHandItem(one, i1, i2, iup);
  // Illustrious hand 1 holds three numbers, and the third, 10, is the up card.
  EXPECT_EQ(iup, 10);
  int16_t two = 2;
  drills.SoftHandPracticeItem(two, i1, i2, iup);
  EXPECT_EQ(i1, 1);
  EXPECT_EQ(i2, 7);
  EXPECT_EQ(iup, 9);
  // A number beyond 16 bits: 6, with the arguments behind it left.
  Write("Pemmit.Ini", "[Practice Hands]\nHand001=10 9e9 05 02\n");
  hand = 1;
  c1 = c2 = up = decision = -1;
  // Error 6 is raised at 9e9, after the first card, 10, was already stored.
  EXPECT_EQ(ErrorOf([&] { drills.HandPracticeDecision(hand, c1, c2, up, decision); }), 6);
  EXPECT_EQ(c1, 10);
  EXPECT_EQ(c2, -1);
  EXPECT_EQ(up, -1);
}

struct ScriptTest : testing::IniFixture {};

TEST_F(ScriptTest, OpeningAScriptTakesItsCountAndDescriptor) {
  Write("BJScript.Ini",
        "[Script: Night]\nEntries=3\nDescription=-|Evening play|-\n"
        "[Script: Mixed]\nEntries=1\nDescription=before -|the middle|- after |- more\n"
        "[Script: Broken]\nEntries=2\nDescription=-|no end\n"
        "[Script: Empty]\nEntries=0\nDescription=-|ignored|-\n");
  // Counter 5 counts script readers: building one raises it by exactly one.
  int16_t before = INIObjectCounter(5);
  BJScriptINIFile script;
  EXPECT_EQ(INIObjectCounter(5), before + 1);
  // No script opened yet, so the entry count starts at 0.
  EXPECT_EQ(script.ScriptEntryCount(), 0);
  // Returns the Entries value and takes the text between the first -| and the next |-.
  EXPECT_EQ(script.OpenThisScript("Night"), 3);
  EXPECT_EQ(script.ScriptDescriptor(), "Evening play");
  EXPECT_EQ(script.ScriptName(), "Night");
  EXPECT_EQ(script.OpenThisScript("Mixed"), 1);
  // Markers after the first closing |- are ignored.
  EXPECT_EQ(script.ScriptDescriptor(), "the middle");
  // No entries: the descriptor stays.
  EXPECT_EQ(script.OpenThisScript("Empty"), 0);
  EXPECT_EQ(script.OpenThisScript("Absent"), 0);
  // The Empty and Absent opens left Mixed's descriptor in place.
  EXPECT_EQ(script.ScriptDescriptor(), "the middle");
  // No "|-" after the descriptor's start: 5, with the count already taken.
  EXPECT_EQ(ErrorOf([&] { script.OpenThisScript("Broken"); }), 5);
  EXPECT_EQ(script.ScriptEntryCount(), 2);
  EXPECT_EQ(script.ScriptDescriptor(), "the middle");
  // Each lacks a |- after the descriptor's start: the first has the markers reversed, the second
  // has them overlapping, the third has neither.
  for (const char* description : {"|- then -|", "-|-", "x"}) {
    Write("BJScript.Ini", std::string("[Script: B]\nEntries=1\nDescription=") + description + "\n");
    EXPECT_EQ(ErrorOf([&] { script.OpenThisScript("B"); }), 5) << description;
  }
  // Without "-|" the descriptor starts at the second character.
  Write("BJScript.Ini", "[Script: B]\nEntries=1\nDescription=abc|-\n");
  script.OpenThisScript("B");
  EXPECT_EQ(script.ScriptDescriptor(), "bc");
}

TEST_F(ScriptTest, EntriesAreSplitFromTheLeft) {
  Write("BJScript.Ini",
        "[Script: Night]\nEntries=5\nDescription=-|n|-\nFile1=a.scr,b.res,17,500|\nFile2=a.scr,,17,500|\nFile3=a.scr,b.res,17,500\n"
        "File4=x, y ,2.5,1e5|tail\nFile5=a,b,40000,1|\nFile6=a,b,1,3000000000|\n"
        "[Script: ]\nFile1=empty.scr,name,1,2|\n");
  BJScriptINIFile script;
  // Before any script is opened, the section of the empty name is read.
  EXPECT_EQ(script.thisScriptEntry(1).ScriptFile, "empty.scr");
  script.OpenThisScript("Night");
  // Entries split by commas into file, save-as name, game and rounds, with rounds ending at the
  // bar. An empty save-as leaves game and rounds at 0, and no bar leaves rounds at 0. Spaces are
  // kept, 2.5 reads as 2, 1e5 as 100000, and text after the bar is dropped. An absent entry gives
  // empty fields.
  struct Case {
    int16_t number;
    const char* file;
    const char* saveAs;
    int16_t game;
    int32_t rounds;
  } cases[] = {{1, "a.scr", "b.res", 17, 500},
               {2, "a.scr", "", 0, 0},
               {3, "a.scr", "b.res", 17, 0},
               {4, "x", " y ", 2, 100000},
               {7, "", "", 0, 0}};
  for (const Case& c : cases) {
    ScriptDescriptorEntry e = script.thisScriptEntry(c.number);
    EXPECT_EQ(e.ScriptFile, c.file) << c.number;
    EXPECT_EQ(e.SaveAsFile, c.saveAs) << c.number;
    EXPECT_EQ(e.GameNumber, c.game) << c.number;
    EXPECT_EQ(e.RoundsToPlay, c.rounds) << c.number;
  }
  // File5's game of 40000 passes 16 bits and File6's rounds of 3000000000 pass 32 bits; both raise
  // 6.
  EXPECT_EQ(ErrorOf([&] { script.thisScriptEntry(5); }), 6);
  EXPECT_EQ(ErrorOf([&] { script.thisScriptEntry(6); }), 6);
}

TEST_F(ScriptTest, TheScriptFileIsTheCurrentFoldersAndTheDrillsFileStays) {
  Write("BJScript.Ini", "[A]\nOn=Yes\nN=4\nT=text\n");
  // The library file system is set, so the script reader has a drills path it could touch.
  INIFileSystem() = files;
  BJScriptINIFile script;
  // The script file is named in the current folder, and the drills path stays Pemmit.Ini.
  EXPECT_EQ(script.INIFile().IniFileName(), Path("BJScript.Ini"));
  EXPECT_EQ(files->PemmitIni(), Path("Pemmit.Ini"));
  // The generic reads work on BJScript.Ini directly.
  EXPECT_TRUE(script.IniFileSetting("A", "On", "Yes"));
  EXPECT_EQ(script.IniFileValue("A", "N"), 4);
  EXPECT_EQ(script.IniFileString("A", "T"), "text");
  script.ScriptName("Other");
  EXPECT_EQ(script.ScriptName(), "Other");
}

}  // namespace
}  // namespace quillane
