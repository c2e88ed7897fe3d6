// The main INI file: hand-ins, the bulk reader and the single members.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "quillane/GenericINIFile.h"
#include "quillane/theOrvaneINIFile.h"
#include "quillane_test_support.h"
#include "rt/array.h"

namespace quillane {
namespace {

using testing::ErrorOf;

// Every key the bulk reader reads, each away from its default.
const char* const kFullFile =
    "[Statistics]\nTrackBSViolations=Yes\nAdvancedModeType=3\nWeightedModeWindow=9\nTrackPlayerHands=Yes\n"
    "KeepPreviousBreaks=Yes\nIncludeAcesInClumps=Yes\nIncludeUnresolvedHands=Yes\n"
    "ShuffleAnalysis=11 12 13 14 15 16 17 18 19 20 \nBettingMeanMaximum=250\n"
    "[Visual Options]\nCardImages=MyCards.bmp Extra\nShuffleDisplayCounts=Yes\nRotateDoubleCard=Yes\n"
    "Face=Face2.Bmp\nFelt=Green.Bmp\n"
    "[Cards and Shuffling]\nPreferentialShuffleAt=4\nMaximumDecks=8\nCardVerification=2\nSloppyIntertwine=3,7,\n"
    "AutoSaveTheShoe=Yes\nRandomWashPoint=Yes\nRandomShuffleCode=12\nIncrementalShoe=6\n"
    "[Playing Log]\nPlayingLog=Log1.Txt\n"
    "[Casino Parameters]\nTableLimit=7\nPeopleLimit=40\nOpportunityLimit=5\nAllowScoutingPlayers=Yes\n"
    "AllowDealerToking=Yes\nOKToOverwrite=Yes\nOpportunityFrequency=3\nOccupancy=120\n"
    "[Operational Parameters]\nFreezeMode=Yes\nQuendleMode=Vak\nEditEntries=Tiln\nAllowPlayersToRest=2\n"
    "PlayerRestShoeRange=3\nMemoryConservation=Yes\nMoneyVerification=Yes\nDealerPlaysAllHands=Yes\n"
    "IntermediateShuffleDisplay=Yes\n"
    "[Miscellaneous]\nCasinoMode=Yes\nVersion=4.61beta\n"
    "[Casino Simulation]\nRounds=500\n"
    "[Sound Options]\nBeeps=Yes\nSpeaker=Yes\nSoundCard=Yes\n"
    "[Time Stamp]\nRefresh=5000\nPreload=1\n"
    "[Speed Options]\nMaximumSpeed=14\n"
    "[Orvane Beta]\nDebug=Tamlo\n";

// Hands in all six collaborators, so ReadYourData can push every step; later tests build readers
// with some of these left out to see where the read stops.
struct MainIniTest : testing::IniFixture {
  MainIniTest() {
    reader.HereIsAFileSystem(files);
    reader.HereAreTheOPSettings(settings);
    reader.HereIsScreenIO(screen);
    reader.HereAreTheAllowSettings(allow);
    // Taken by reference: the test at the end of EveryStepReachesItsTarget shows the reader's
    // record is this very object.
    reader.HereAreTheOrvaneSettings(host);
    reader.HereIsABJPit(pit);
  }

  theOrvaneINIFile reader;
  std::shared_ptr<wystrel::SoftwareSettings> settings = std::make_shared<wystrel::SoftwareSettings>();
  std::shared_ptr<wystrel::ScreenStuff> screen = std::make_shared<wystrel::ScreenStuff>();
  std::shared_ptr<lumarick::StatsEnableability> allow = std::make_shared<lumarick::StatsEnableability>();
  std::shared_ptr<ostrevin::EnvironmentObject> pit = std::make_shared<ostrevin::EnvironmentObject>();
  wystrel::SystemStuff host;
};

TEST_F(MainIniTest, AnEmptyFileGivesEveryDefault) {
  Write("Orvane.Ini", "");
  // List cells are seeded before the read so the test can show an empty file leaves them as they
  // were.
  settings->SloppyIntertwine(1, rt::Variant(int16_t{4}));
  settings->StatisticsCardType(1, 8);
  reader.ReadYourData();
  const wystrel::SoftwareSettings& s = *settings;
  EXPECT_FALSE(allow->BSViolations());
  EXPECT_EQ(s.CardImages(), "Cards.Bmp");
  EXPECT_EQ(s.AdvancedModeType(), 1);
  EXPECT_EQ(s.WeightedModeWindow(), 5);
  EXPECT_FALSE(s.TrackPlayerHands() || s.KeepPreviousBreaks() || s.IncludeAcesInClumps() ||
               s.IncludeUnresolvedHands() || s.AutoSaveTheShoe() || s.FreezeMode() || s.QuendleMode() ||
               s.MemoryConservation() || s.MoneyVerification() || s.AllowScoutingPlayers() ||
               s.AllowDealerToking() || s.DealerPlaysAllHands() || s.ShuffleDisplayCounts() || s.OKToOverwrite() ||
               s.RotateDoubleCard() || s.PreloadTimeStamp());
  // ORing the integer settings gives 0 only if every one of them is 0.
  EXPECT_EQ(s.PreferentialShuffleAt() | s.MaximumDecks() | s.CheckTheDeck() | s.RandomWashPoint() |
                s.RandomShuffleCode() | s.IncrementalShoe() | s.TableLimit() | s.PeopleLimit() | s.EditEntries() |
                s.AllowPlayersToRest() | s.PlayerRestShoeRange() | s.PlayerFrequencyLimit() | s.BetSlotMaximum(),
            0);
  // The lists and the playing log push nothing.
  EXPECT_EQ(s.SloppyIntertwine(1).ToInteger(), 4);
  EXPECT_EQ(s.StatisticsCardType(1), 8);
  // Twelve '=' characters: the log name lives in a field of twelve padded with '=' (compare
  // "Log1.Txt====", 8 + 4, in step 17).
  EXPECT_EQ(s.PlayingLogFileName(), "============");
  // Without the key, the version is the release identifier.
  EXPECT_EQ(s.VersionID(), std::string(4, '\0'));
  EXPECT_EQ(screen->visFaceName(), "TelvoFace.Bmp");
  EXPECT_EQ(screen->visFeltName(), "BlackjackTableImage1.Bmp");
  EXPECT_EQ(screen->PlayingSpeedAdjustment(0), 0.0f);
  EXPECT_EQ(pit->MaxOccupancy(), 0);
  wystrel::SystemStuff expected;
  // An absent Refresh key gives 60000; every other field of the record keeps its default.
  expected.RefreshIncrement = 60000;
  EXPECT_EQ(host, expected);
}

// Every step number matches the order of the reader's pushes, which
// AMissingHandInStopsTheReadAtItsFirstStep relies on to predict what is already set when a later
// step fails.
TEST_F(MainIniTest, EveryStepReachesItsTarget) {
  Write("Orvane.Ini", kFullFile);
  reader.ReadYourData();
  const wystrel::SoftwareSettings& s = *settings;
  struct Step {
    int step;
    std::function<bool()> holds;
  } steps[] = {
      {1, [&] { return allow->BSViolations(); }},
      {2, [&] { return s.CardImages() == "MYCARDS.BMP"; }},
      {3, [&] { return s.AdvancedModeType() == 3; }},
      {4, [&] { return s.WeightedModeWindow() == 9; }},
      {5, [&] { return s.TrackPlayerHands(); }},
      {6, [&] { return s.KeepPreviousBreaks(); }},
      {7, [&] { return s.IncludeAcesInClumps(); }},
      {8, [&] { return s.IncludeUnresolvedHands(); }},
      {9, [&] { return s.PreferentialShuffleAt() == 4; }},
      {10, [&] { return s.MaximumDecks() == 8; }},
      {11, [&] { return s.CheckTheDeck() == 2; }},
      {12, [&] { return s.SloppyIntertwine(1).ToInteger() == 3 && s.SloppyIntertwine(2).ToInteger() == 7; }},
      {13, [&] { return s.AutoSaveTheShoe(); }},
      {14, [&] { return s.RandomWashPoint() == -1; }},
      {15, [&] { return s.RandomShuffleCode() == 12; }},
      {16, [&] { return s.IncrementalShoe() == 6; }},
      {17, [&] { return s.PlayingLogFileName() == "Log1.Txt===="; }},
      {18, [&] { return s.TableLimit() == 7; }},
      {19, [&] { return s.PeopleLimit() == 40; }},
      {20, [&] { return s.FreezeMode(); }},
      {21, [&] { return s.QuendleMode(); }},
      {22, [&] { return s.EditEntries() == -1; }},
      {23, [&] { return s.AllowPlayersToRest() == 2; }},
      {24, [&] { return s.PlayerRestShoeRange() == 3; }},
      {25, [&] { return s.MemoryConservation(); }},
      {26, [&] { return s.PlayerFrequencyLimit() == 5; }},
      {27, [&] { return s.MoneyVerification(); }},
      {28, [&] { return s.AllowScoutingPlayers(); }},
      {29, [&] { return s.AllowDealerToking(); }},
      {31, [&] { return s.StatisticsCardType(1) == 11 && s.StatisticsCardType(10) == 20; }},
      {32, [&] { return host.CasinoMode; }},
      {33, [&] { return host.SimRounds == 500; }},
      {34, [&] { return host.Sounder == 13; }},
      {37, [&] { return host.RefreshIncrement == 5000; }},
      {38, [&] { return s.DealerPlaysAllHands(); }},
      {39, [&] { return host.IntermediateShuffleDisplay; }},
      {40, [&] { return s.ShuffleDisplayCounts(); }},
      {41, [&] { return s.OKToOverwrite(); }},
      {42, [&] { return s.RotateDoubleCard(); }},
      {43, [&] { return host.PlayerFrequency == 3; }},
      {44, [&] { return s.PreloadTimeStamp(); }},
      {45, [&] { return s.VersionID() == "4.61b"; }},
      {46, [&] { return screen->visFaceName() == "Face2.Bmp"; }},
      {47, [&] { return screen->visFeltName() == "Green.Bmp"; }},
      {48, [&] { return screen->PlayingSpeedAdjustment(0) == 14.0f; }},
      {49, [&] { return s.BetSlotMaximum() == 250; }},
      {50, [&] { return pit->MaxOccupancy() == 120; }},
      {51, [&] { return host.Debug == -1; }},
  };
  // The step number is streamed with each failure, so a failing target is named directly.
  for (const Step& step : steps) EXPECT_TRUE(step.holds()) << "step " << step.step;
  // The reader wrote into the host's record, not a record of its own.
  EXPECT_EQ(&reader.SystemSettings(), &host);
}

// Only the exact words "Vak", "Tiln" and "Tamlo" switch these on; "Yes" and other letter cases
// leave them off.
TEST_F(MainIniTest, FixedWordsAreComparedWithTheirCase) {
  struct Case {
    const char* quendle;
    const char* edit;
    const char* debug;
    bool on;
  } cases[] = {{"Vak", "Tiln", "Tamlo", true}, {"Yes", "Yes", "Yes", false}, {"vak", "TILN", "tamlo", false}};
  // The same reader runs every case, so the off cases after the first also show a read sets these
  // back to off, not only on.
  for (const Case& c : cases) {
    Write("Orvane.Ini", std::string("[Operational Parameters]\nQuendleMode=") + c.quendle + "\nEditEntries=" + c.edit +
                            "\n[Orvane Beta]\nDebug=" + c.debug + "\n");
    reader.ReadYourData();
    EXPECT_EQ(settings->QuendleMode(), c.on) << c.quendle;
    EXPECT_EQ(settings->EditEntries(), c.on ? -1 : 0) << c.edit;
    EXPECT_EQ(host.Debug, c.on ? -1 : 0) << c.debug;
  }
}

// A comma or a blank ends a number in either list; a number without one after it, and
// every cell past the last separator, is left as it was.
TEST_F(MainIniTest, ListsEndANumberAtACommaOrABlank) {
  // Seeded into each cell before the read; any cell still holding 99 was not written.
  constexpr int32_t kUntouched = 99;
  struct Case {
    bool sloppy;  // "SloppyIntertwine" (2 cells), else "ShuffleAnalysis" (10)
    const char* value;
    std::vector<int32_t> pushed;  // cells 1.. that take a number
  } cases[] = {
      {true, "3,7,", {3, 7}},
      {true, "3,", {3}},
      {true, "3,7", {3}},
      {true, "x,", {0}},
      {true, ",", {0}},
      {true, "2.5,-1.5,", {2, -2}},
      {true, "1 2 3 ", {1, 2}},
      {true, "3 1 ,2.5,", {3, 1}},
      {true, "-7,-39 31 38,12 14 28,24 -24,", {-7, -39}},
      {false, "11 12 13 14 15 16 17 18 19 20 ", {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {false, "4 5.5 -6 7", {4, 6, -6}},
      {false, "1,2,3,4,5,6,7,8,9,10,11,", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {false, "-7,-39 31 38,12 14 28,24 -24,", {-7, -39, 31, 38, 12, 14, 28, 24, -24}},
      {false, "4, 5", {4, 0}},
  };
  for (const Case& c : cases) {
    // SloppyIntertwine has two cells and ShuffleAnalysis ten; extra numbers in the value are not
    // stored.
    const int16_t cells = c.sloppy ? 2 : 10;
    for (int16_t k = 1; k <= cells; ++k) {
      if (c.sloppy) {
        settings->SloppyIntertwine(k, rt::Variant(int16_t{kUntouched}));
      } else {
        settings->StatisticsCardType(k, kUntouched);
      }
    }
    Write("Orvane.Ini", std::string(c.sloppy ? "[Cards and Shuffling]\nSloppyIntertwine="
                                             : "[Statistics]\nShuffleAnalysis=") +
                            c.value + "\n");
    reader.ReadYourData();
    for (int16_t k = 1; k <= cells; ++k) {
      const int32_t cell =
          c.sloppy ? settings->SloppyIntertwine(k).ToInteger() : settings->StatisticsCardType(k);
      const size_t at = static_cast<size_t>(k - 1);
      // Worked cases: "3,7" stores only 3 because 7 has no separator after it; "2.5,-1.5," gives 2
      // and -2 and "4 5.5 -6 7" gives 4, 6, -6, so halves round to the even neighbour; "4, 5"
      // gives 4 then 0, the blank after the comma ending an empty number.
      EXPECT_EQ(cell, at < c.pushed.size() ? c.pushed[at] : kUntouched) << c.value << " cell " << k;
    }
  }
}

// Beeps is 1, Speaker 4 and SoundCard 8; here 1 | 8 = 9.
TEST_F(MainIniTest, SoundBitsAreOnlyEverSet) {
  Write("Orvane.Ini", "[Sound Options]\nBeeps=Yes\nSpeaker=No\nSoundCard=Yes\n");
  reader.ReadYourData();
  EXPECT_EQ(host.Sounder, 9);
  // Speaker=No does not clear the 4 set here, and 16, which no key sets, survives the read.
  host.Sounder = 4 | 16;
  reader.ReadYourData();
  EXPECT_EQ(host.Sounder, 1 | 4 | 8 | 16);
}

TEST_F(MainIniTest, RefreshOfZeroOrAbsentIsSixtySeconds) {
  // Zero or an empty value becomes 60000, but a negative value such as -3 is kept as it stands.
  for (auto [text, expected] : {std::pair{"5000", 5000}, {"0", 60000}, {"", 60000}, {"-3", -3}}) {
    Write("Orvane.Ini", std::string("[Time Stamp]\nRefresh=") + text + "\n");
    reader.ReadYourData();
    EXPECT_EQ(host.RefreshIncrement, expected) << text;
  }
}

TEST_F(MainIniTest, BeforeARecordIsHandedInTheReaderWritesItsOwn) {
  // No host record and no statistics-enable object are handed in, so the reader must supply both.
  theOrvaneINIFile other;
  other.HereIsAFileSystem(files);
  other.HereAreTheOPSettings(settings);
  other.HereIsScreenIO(screen);
  other.BJPit(pit);
  EXPECT_EQ(other.BJPit(), pit);
  Write("Orvane.Ini", "[Casino Simulation]\nRounds=12\n[Statistics]\nTrackBSViolations=Yes\n");
  other.ReadYourData();
  EXPECT_NE(&other.SystemSettings(), &host);
  EXPECT_EQ(other.SystemSettings().SimRounds, 12);
  EXPECT_EQ(host.SimRounds, 0);
  // Without a statistics-enable object the reader made one of its own.
  ASSERT_NE(other.AllowSettings(), nullptr);
  EXPECT_TRUE(other.AllowSettings()->BSViolations());
  // Handed in together with the statistics-enable object.
  other.HereIsOrvaneAndAllow(allow, host);
  other.ReadYourData();
  EXPECT_EQ(host.SimRounds, 12);
  EXPECT_TRUE(allow->BSViolations());
}

// Each block leaves out a hand-in; the read raises 91 at the first step that needs it, and every
// earlier step has already been pushed.
TEST_F(MainIniTest, AMissingHandInStopsTheReadAtItsFirstStep) {
  Write("Orvane.Ini", kFullFile);
  {
    // Only the file system and allow object: step 1 writes allow, step 2 needs the settings.
    theOrvaneINIFile r;
    r.HereIsAFileSystem(files);
    r.HereAreTheAllowSettings(allow);
    EXPECT_EQ(ErrorOf([&] { r.ReadYourData(); }), 91);
    EXPECT_TRUE(allow->BSViolations());  // step 1 was pushed
  }
  {
    // Without a pit, steps 1 to 49 are pushed and step 50 fails.
    theOrvaneINIFile r;
    auto s = std::make_shared<wystrel::SoftwareSettings>();
    wystrel::SystemStuff record;
    r.HereAreTheOPSettingsAndAFileSystem(s, files);
    r.HereIsScreenIO(screen);
    r.HereAreTheOrvaneSettings(record);
    EXPECT_EQ(r.BJPit(), nullptr);
    EXPECT_EQ(ErrorOf([&] { r.ReadYourData(); }), 91);
    EXPECT_EQ(s->BetSlotMaximum(), 250);   // step 49
    EXPECT_EQ(screen->PlayingSpeedAdjustment(0), 14.0f);
    EXPECT_EQ(record.RefreshIncrement, 5000);
    // Step 37 reached the record but step 51 did not, since the read stopped at step 50.
    EXPECT_EQ(record.Debug, 0);            // step 51 not reached
  }
  {
    // Without the screen object, steps 1 to 45 are pushed and step 46 fails.
    theOrvaneINIFile r;
    auto s = std::make_shared<wystrel::SoftwareSettings>();
    r.HereAreTheOPSettingsAndAFileSystem(s, files);
    EXPECT_EQ(ErrorOf([&] { r.ReadYourData(); }), 91);
    EXPECT_EQ(s->VersionID(), "4.61b");
    // BetSlotMaximum is step 49, past the failing step 46, so it keeps its default 0.
    EXPECT_EQ(s->BetSlotMaximum(), 0);
  }
  {
    // Without a file system nothing reaches the settings.
    theOrvaneINIFile r;
    auto s = std::make_shared<wystrel::SoftwareSettings>();
    r.HereAreTheOPSettings(s);
    EXPECT_EQ(ErrorOf([&] { r.ReadYourData(); }), 91);
    // Stays empty rather than becoming the "Cards.Bmp" default, so the read failed before step 2.
    EXPECT_EQ(s->CardImages(), "");
  }
}

// A number past 16 bits raises 6; a playing-log name over its twelve characters raises 9. Each
// check reads a value pushed before the failing one.
TEST_F(MainIniTest, BadValuesStopTheReadWithTheRunTimesErrors) {
  struct Case {
    const char* lines;
    int32_t error;
    std::function<bool()> earlierPushed;
  } cases[] = {
      {"[Statistics]\nShuffleAnalysis=1 2 40000 4 \n", 6, [&] { return settings->StatisticsCardType(2) == 2; }},
      {"[Playing Log]\nPlayingLog=ThirteenChars\n", 9, [&] { return settings->IncrementalShoe() == 6; }},
      {"[Cards and Shuffling]\nSloppyIntertwine=1e9,\n", 6, [&] { return settings->CheckTheDeck() == 2; }},
      {"[Statistics]\nBettingMeanMaximum=70000\n", 6, [&] { return screen->visFeltName() == "Green.Bmp"; }},
  };
  for (const Case& c : cases) {
    // The bad lines are first appended after the full file, then moved into place below.
    Write("Orvane.Ini", std::string(kFullFile) + c.lines);
    // A later section of the same name is not read: put the bad value into the first one.
    std::string file = Read("Orvane.Ini");
    std::string bad = c.lines;
    // For "[Playing Log]\nPlayingLog=ThirteenChars\n": section "[Playing Log]\n", line
    // "PlayingLog=ThirteenChars\n", key "PlayingLog=".
    std::string section = bad.substr(0, bad.find('\n') + 1);
    std::string line = bad.substr(section.size());
    std::string key = line.substr(0, line.find('=') + 1);
    size_t at = file.find(section);
    size_t old = file.find(key, at);
    // Replaces the first key of that name after the section header, through its newline, with the
    // bad line.
    file.replace(old, file.find('\n', old) + 1 - old, line);
    // The appended copy is still the last bad.size() characters, so cutting them leaves just the
    // replaced file.
    file.resize(file.size() - bad.size());
    Write("Orvane.Ini", file);
    EXPECT_EQ(ErrorOf([&] { reader.ReadYourData(); }), c.error) << c.lines;
    EXPECT_TRUE(c.earlierPushed()) << c.lines;
  }
}

TEST_F(MainIniTest, BothRoutesReadTheFileTheFileSystemNames) {
  // Fault mended: the hand-in names the main file without making it the drills file.
  files->OrvaneIni(Path("Settings\\Orvane.Ini"));
  Write("Settings/Orvane.Ini", "[Statistics]\nTrackPlayerHands=Yes\nAdvancedModeType=4\n[Visual Options]\nFace=F.Bmp\n");
  reader.HereIsAFileSystem(files);
  EXPECT_EQ(reader.INIFile().IniFileName(), Path("Settings\\Orvane.Ini"));
  EXPECT_EQ(files->PemmitIni(), Path("Pemmit.Ini"));
  // The library-wide file system is the one handed in, so both routes see the same names.
  EXPECT_EQ(INIFileSystem(), files);
  reader.ReadYourData();
  EXPECT_TRUE(settings->TrackPlayerHands());
  EXPECT_EQ(settings->AdvancedModeType(), 4);
  EXPECT_EQ(screen->visFaceName(), "F.Bmp");
}

// These read the file directly, without ReadYourData. Absent or empty values give
// "BlackjackTableImage2.Bmp", not the "BlackjackTableImage1.Bmp" an empty file yields through the
// bulk read.
TEST_F(MainIniTest, PictureNames) {
  struct Case {
    const char* value;
    const char* cards;
    const char* felt;
  } cases[] = {{"MyCards.bmp Extra", "MYCARDS.BMP", "MYCARDS.BMP"},
               {"Faces", "FAC", "FAC"},
               {"ab", "AB", "AB"},
               {nullptr, "Cards.Bmp", "BlackjackTableImage2.Bmp"},
               {"", "Cards.Bmp", "BlackjackTableImage2.Bmp"}};
  for (const Case& c : cases) {
    Write("Orvane.Ini", c.value ? std::string("[Visual Options]\nCardImages=") + c.value + "\nFelt=" + c.value + "\n"
                                : std::string("[Visual Options]\n"));
    // The value is upper-cased and cut as the cases show, e.g. "MyCards.bmp Extra" to
    // "MYCARDS.BMP".
    EXPECT_EQ(reader.CardGraphicsImageFile(), c.cards) << (c.value ? c.value : "absent");
    EXPECT_EQ(reader.FeltName(), c.felt) << (c.value ? c.value : "absent");
  }
}

TEST_F(MainIniTest, ReleaseIdentifierAndVersion) {
  // Four NUL characters until set; a set value is cut or blank-padded to four ("4.61x" to "4.61",
  // "4" to "4   ").
  EXPECT_EQ(reader.OrvaneReleaseID(), std::string(4, '\0'));
  reader.OrvaneReleaseID("4.61x");
  EXPECT_EQ(reader.OrvaneReleaseID(), "4.61");
  reader.OrvaneReleaseID("4");
  EXPECT_EQ(reader.OrvaneReleaseID(), "4   ");
  reader.InitializeVersionID();
  EXPECT_EQ(settings->VersionID(), "4   ");
  Write("Orvane.Ini", "[Miscellaneous]\nVersion=5.02 final\n");
  reader.InitializeVersionID();
  // The key's value is taken to five characters: "5.02 final" gives "5.02 ".
  EXPECT_EQ(settings->VersionID(), "5.02 ");
  theOrvaneINIFile bare;
  bare.HereIsAFileSystem(files);
  // Without a settings object both members raise 91.
  EXPECT_EQ(ErrorOf([&] { bare.InitializeVersionID(); }), 91);
  EXPECT_EQ(ErrorOf([&] { bare.ObtainOrvaneURL(); }), 91);
}

TEST_F(MainIniTest, FlagsBuildsChipsAndWebPages) {
  Write("Orvane.Ini",
        "[Orvane Beta]\nBuildVersion=Yes\nBuild=417\n[Operational Parameters]\nQuickExit=Yes\n"
        "[Evaluation]\nActive=Tiln\n[Chip Goodies]\nDenominations=1 5 25 100\n"
        "[Miscellaneous]\nWebPage1=http://one\nWebPage3=http://three\n");
  EXPECT_TRUE(reader.BetaBuildVersionIsSet());
  EXPECT_EQ(reader.BetaBuildNumber(), 417);
  EXPECT_EQ(reader.BuildNumber(), 417);
  EXPECT_TRUE(reader.QuickExitIsSet());
  EXPECT_TRUE(reader.KemryDovansExistence());
  // Returns 10 for the ten-character value "1 5 25 100", and 0 without the key.
  EXPECT_EQ(reader.ReadInChipValues(), 10);
  EXPECT_EQ(reader.ObtainInternetInfo(1), "http://one");
  // A missing page 2 reads as "***", while indexes 0 and 4 give an empty string.
  EXPECT_EQ(reader.ObtainInternetInfo(2), "***");
  EXPECT_EQ(reader.ObtainInternetInfo(3), "http://three");
  EXPECT_EQ(reader.ObtainInternetInfo(4), "");
  EXPECT_EQ(reader.ObtainInternetInfo(0), "");
  reader.ObtainOrvaneURL();
  EXPECT_EQ(settings->OrvaneWebSite(), "http://one");
  Write("Orvane.Ini", "[Evaluation]\nActive=Yes\n");
  // "Yes" is not the exact word "Tiln", so evaluation reads as off.
  EXPECT_FALSE(reader.KemryDovansExistence());
  EXPECT_FALSE(reader.BetaBuildVersionIsSet());
  EXPECT_EQ(reader.BuildNumber(), 0);
  EXPECT_EQ(reader.ReadInChipValues(), 0);
  reader.ObtainOrvaneURL();
  EXPECT_EQ(settings->OrvaneWebSite(), "***");
}

TEST_F(MainIniTest, DescriptorEntries) {
  Write("Orvane.Ini", "[Cards and Shuffling]\nBoxCardOrder07=Seven order\nCardWash03=Wash three\nBoxCardOrder112=x\n");
  // The key is the prefix plus a two-digit index ("07"); 112 takes three digits.
  EXPECT_EQ(reader.BoxCardDescriptorEntry(7), "Seven order");
  EXPECT_EQ(reader.DescriptorKey(), "BoxCardOrder07");
  EXPECT_EQ(reader.BoxCardDescriptorEntry(112), "x");
  EXPECT_EQ(reader.BoxCardDescriptorEntry(8), "");
  // Returns 11, the length of "Seven order", under the same key; an absent key gives 0.
  EXPECT_EQ(reader.ShuffleDescriptorEntry(7), 11);
  EXPECT_EQ(reader.DescriptorKey(), "BoxCardOrder07");
  EXPECT_EQ(reader.ShuffleDescriptorEntry(9), 0);
  EXPECT_EQ(reader.WashDescriptionEntry(3), "Wash three");
  EXPECT_EQ(reader.DescriptorKey(), "CardWash03");
  EXPECT_EQ(reader.WashDescriptorEntry(3), 10);
  EXPECT_EQ(reader.WashDescriptorEntry(4), 0);
  // The key is built even when the entry is absent.
  EXPECT_EQ(reader.DescriptorKey(), "CardWash04");
}

TEST_F(MainIniTest, TheSystemsFolder) {
  EXPECT_EQ(reader.InputOrvaneFolderName().ToText(), rt::StartFolder().string());
  // With no argument the current folder is written; the write leaves the character count at 1.
  reader.OutputOrvaneFolderName();
  EXPECT_EQ(INICharsRead(), 1);
  EXPECT_EQ(reader.InputOrvaneFolderName().ToText(), Cur());
  reader.OutputOrvaneFolderName(rt::Variant("C:\\Games\\Orvane"));
  EXPECT_EQ(reader.InputOrvaneFolderName().ToText(), "C:\\Games\\Orvane");
  EXPECT_NE(Read("Orvane.Ini").find("[Operational Parameters]"), std::string::npos);
}

TEST_F(MainIniTest, PreWashTablesAreLoadedOncePerObject) {
  std::string deck3;
  // Fifty-one numbers fill a 3 by 17 table; three rows select the Deck3Collision key.
  for (int n = 1; n <= 51; ++n) deck3 += std::to_string(n) + " ";
  Write("Orvane.Ini", "[Cards and Shuffling]\nDeck3Collision=" + deck3 + "\n");
  rt::Array<int16_t> table({{1, 3}, {1, 17}});
  reader.LoadPreWashData(table);
  for (int i = 1; i <= 17; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(table(j, i), (i - 1) * 3 + j) << j << "," << i;
  rt::Array<int16_t> again({{1, 3}, {1, 17}});
  reader.LoadPreWashData(again);
  // A second load on the same object leaves the array untouched.
  EXPECT_EQ(again(1, 1), 0);
  // An array of five rows reads nothing, and neither does any later call on the object.
  theOrvaneINIFile other;
  other.HereIsAFileSystem(files);
  rt::Array<int16_t> five({{1, 5}, {1, 17}});
  // Five rows match no key; afterwards this object loads nothing even for a three-row array.
  other.LoadPreWashData(five);
  other.LoadPreWashData(again);
  EXPECT_EQ(again(1, 1), 0);
}

TEST_F(MainIniTest, Deck4CollisionOfTwentyRowsIsReadWhole) {
  std::string deck4;
  // Eighty two-digit numbers make 240 characters, so the value runs past the 127 of a single read.
  for (int n = 10; n < 90; ++n) deck4 += std::to_string(n) + " ";
  ASSERT_GT(deck4.size(), 127u);
  Write("Orvane.Ini", "[Cards and Shuffling]\nDeck4Collision=" + deck4 + "\n");
  // Rows 0 to 3 make four rows, selecting Deck4Collision; 10 lands at (0, 1), 13 at (3, 1) and 89
  // at (3, 20).
  rt::Array<int16_t> table({{0, 3}, {1, 20}});
  reader.LoadPreWashData(table);
  EXPECT_EQ(table(0, 1), 10);
  EXPECT_EQ(table(3, 1), 13);
  EXPECT_EQ(table(3, 20), 89);
}

TEST_F(MainIniTest, PreWashEdges) {
  // The last number may end the value; cells behind it keep their values.
  Write("Orvane.Ini", "[Cards and Shuffling]\nDeck2Collision=1 2 3\n");
  rt::Array<int16_t> table({{1, 2}, {1, 10}});
  table(2, 2) = -9;
  reader.LoadPreWashData(table);
  EXPECT_EQ(table(1, 1), 1);
  EXPECT_EQ(table(2, 1), 2);
  EXPECT_EQ(table(1, 2), 3);
  EXPECT_EQ(table(2, 2), -9);
  // A second dimension shorter than the rows: 9, with the cells before stored.
  std::string deck2;
  for (int n = 1; n <= 20; ++n) deck2 += std::to_string(n) + " ";
  Write("Orvane.Ini", "[Cards and Shuffling]\nDeck2Collision=" + deck2 + "\n");
  theOrvaneINIFile short_;
  short_.HereIsAFileSystem(files);
  rt::Array<int16_t> shortTable({{1, 2}, {1, 4}});
  EXPECT_EQ(ErrorOf([&] { short_.LoadPreWashData(shortTable); }), 9);
  // 2 by 4 holds 8 cells, so 1 to 8 are stored before the ninth number raises 9.
  EXPECT_EQ(shortTable(2, 4), 8);
  // A number beyond 16 bits: 6.
  Write("Orvane.Ini", "[Cards and Shuffling]\nDeck2Collision=1 99999 3\n");
  theOrvaneINIFile big;
  big.HereIsAFileSystem(files);
  rt::Array<int16_t> bigTable({{1, 2}, {1, 10}});
  // 99999 exceeds 16 bits: 6, after cell (1, 1) took 1.
  EXPECT_EQ(ErrorOf([&] { big.LoadPreWashData(bigTable); }), 6);
  EXPECT_EQ(bigTable(1, 1), 1);
}

TEST_F(MainIniTest, ZoneData) {
  // The digits after ZoneData are the first two indexes; the value is pairs of third index and
  // number.
  Write("Orvane.Ini", "[Cards and Shuffling]\nZoneData61=1 5 2 7\nZoneData31=3 9 1 4 2\nZoneData81=1 2 12 3\n");
  rt::Array<int16_t> zones({{1, 8}, {1, 6}, {1, 10}});
  // "1 5 2 7" stores 5 at third index 1 and 7 at 2; the other eight cells are cleared to 0.
  reader.ReadInZoneData(6, 1, zones);
  EXPECT_EQ(zones(6, 1, 1), 5);
  EXPECT_EQ(zones(6, 1, 2), 7);
  for (int s = 3; s <= 10; ++s) EXPECT_EQ(zones(6, 1, s), 0);
  // A pair without its value is not stored.
  reader.ReadInZoneData(3, 1, zones);
  EXPECT_EQ(zones(3, 1, 3), 9);
  EXPECT_EQ(zones(3, 1, 1), 4);
  EXPECT_EQ(zones(3, 1, 2), 0);
  // A slot outside the caller's array: 9, after the pairs before it.
  EXPECT_EQ(ErrorOf([&] { reader.ReadInZoneData(8, 1, zones); }), 9);
  EXPECT_EQ(zones(8, 1, 1), 2);
  // The bulk member reads every entry in its order; absent keys leave the cells.
  rt::Array<int16_t> all({{1, 8}, {1, 6}, {1, 12}});
  Write("Orvane.Ini", "[Cards and Shuffling]\nZoneData41=4 44\nZoneData66=6 66\nZoneData86=8 88\n");
  // Keys 41, 66 and 86 land at (4, 1), (6, 6) and (8, 6), each at the third index its pair names.
  reader.LoadZoneShuffleShit(all);
  EXPECT_EQ(all(4, 1, 4), 44);
  EXPECT_EQ(all(6, 6, 6), 66);
  EXPECT_EQ(all(8, 6, 8), 88);
}

TEST_F(MainIniTest, ClumpValuesWrittenWithTheirPatternReadBack) {
  rt::Array<int16_t> values(1, 10);
  reader.SaveClumpTrackValues(values);
  // All-zero cells are written as bare "0", each followed by a blank, and the line ends in CR LF.
  EXPECT_NE(Read("Orvane.Ini").find("ClumpValues=0 0 0 0 0 0 0 0 0 0 \r\n"), std::string::npos);
  const int16_t numbers[] = {5, 123, 1234, 0, 7, 80, 9, 10, 11, 4321};
  for (int k = 1; k <= 10; ++k) values(k) = numbers[k - 1];
  reader.SaveClumpTrackValues(values);
  // As written: 5 as "05", 80 as "080", 10 as "010", while 0, 1234 and 4321 stay as they are.
  EXPECT_NE(Read("Orvane.Ini").find("ClumpValues=05 0123 1234 0 07 080 09 010 011 4321 \r\n"), std::string::npos);
  EXPECT_EQ(INICharsRead(), 1);
  rt::Array<int16_t> back(1, 10);
  reader.LoadClumpTrackValues(back);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(back(k), numbers[k - 1]) << k;
  // Cell 10 takes the rest of the value as one number; a short value leaves the rest.
  Write("Orvane.Ini", "[Clump-card Settings]\nClumpValues=1 2 3 4 5 6 7 8 9 1 0\n");
  // "1 0" at the end is read as the one number 10 for cell 10.
  reader.LoadClumpTrackValues(back);
  EXPECT_EQ(back(10), 10);
  Write("Orvane.Ini", "[Clump-card Settings]\nClumpValues=6 6\n");
  reader.LoadClumpTrackValues(back);
  EXPECT_EQ(back(2), 6);
  EXPECT_EQ(back(3), 3);
  // A smaller caller array: 9 after the cells it holds.
  rt::Array<int16_t> small(1, 5);
  Write("Orvane.Ini", "[Clump-card Settings]\nClumpValues=1 2 3 4 5 6 \n");
  // Cells 1 to 5 are stored, then the sixth number raises 9; saving the short array raises 9 too.
  EXPECT_EQ(ErrorOf([&] { reader.LoadClumpTrackValues(small); }), 9);
  EXPECT_EQ(small(5), 5);
  EXPECT_EQ(ErrorOf([&] { reader.SaveClumpTrackValues(small); }), 9);
}

TEST_F(MainIniTest, EveryMainReaderIsCounted) {
  // Counter 1 counts main-reader objects; two new ones raise it by exactly 2.
  int16_t before = INIObjectCounter(1);
  theOrvaneINIFile a, b;
  EXPECT_EQ(INIObjectCounter(1), before + 2);
}

}  // namespace
}  // namespace quillane
