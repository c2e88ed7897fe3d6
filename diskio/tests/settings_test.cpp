// The settings record, its properties and Settings.Bjf.
#include <gtest/gtest.h>

#include <filesystem>

#include "rt/channel.h"
#include "rt/path.h"
#include "rt/record.h"
#include "rt/testing/savefaults.h"
#include "wystrel/Enumerations.h"
#include "wystrel/SoftwareSettings.h"
#include "wystrel/SystemStuff.h"
#include "wystrel_test_support.h"

namespace wystrel {
namespace {

using testing::ErrorOf;
using testing::InstalledDiskTest;

// A record with every field away from its default, texts included.
OpSettings Populated() {
  // Every number, flag and text differs from a new record's value. Each text is six characters, so
  // the encoded size is 242 + 36 = 278 bytes.
  OpSettings r;
  r.AdvancedModeType = -197;
  r.AllowDealerToking = false;
  r.AllowPlayersToRest = -191;
  r.AllowScoutingPlayers = false;
  r.AllowPlayerSeatRotation = true;
  r.AutoManualBet = false;
  r.AutoSaveTheShoe = true;
  r.AutoStandValue = -176;
  r.BetSlotMaximum = -173;
  r.BettingMinimum = -170;
  r.BlankBettingCircles = true;
  r.OrvaneWebSite = "Orv-12";
  r.QuendleMode = true;
  r.BreakAheadsWithHwr = false;
  r.BreakPointAtRound = -155;
  r.CardDrillType = -152;
  r.CardImages = "Car-17";
  r.CasinoClock = -146;
  r.CheckTheDeck = -143;
  r.ColorCodeStats = false;
  r.CorrectPerfEvalStats = true;
  r.DealerPlaysAllHands = false;
  r.DirectCasinoEntry = true;
  r.DisplaySeatNumbers = false;
  r.DisplayTheModeOnDealerBreaks = true;
  r.DrillAllowShuffle = -122;
  r.DrillCountAssistance = -119;
  r.DrillDeckCount = -116;
  r.DrillMode = -113;
  r.DrillRandomStart = -110;
  r.DrillStrategy = -107;
  r.EditEntries = false;
  r.EncryptionKey = -101;
  r.ErasePayoffs = false;
  r.FreezeMode = true;
  r.GameNo = -92;
  r.IllegalPlay = -89;
  r.IncludeAcesInClumps = false;
  r.IncludeEnabled = true;
  r.IncludeUnresolvedHands = false;
  r.IncludeSurrendersAsLosses = true;
  r.IncrementalShoe = -74;
  r.InitialBankroll = 4300129;
  r.KeepPreviousBreaks = false;
  r.ManualPlayerRestrictions = true;
  r.ManualPlayersOnly = false;
  r.MaximumDecks = -59;
  r.MaxBettingStrategies = -56;
  r.MaxPlayingStrategies = -53;
  r.MemoryConservation = false;
  r.MidCardsAre = "Mid-51";
  r.MoneyVerification = false;
  r.MessageBoxYPosition = -41;
  r.MultiResolution = false;
  r.OKtoChangeSimMode = true;
  r.OKToOverwrite = false;
  r.PeopleLimit = -29;
  r.PlayerFrequencyLimit = -26;
  r.PlayerRestShoeRange = -23;
  r.PlayerStatRadioButtons = false;
  // This fixed twelve-character name holds a zero byte and a byte above 127, so the round trip
  // must carry raw bytes, not a C string.
  r.PlayingLogFileName = {'P', 'l', 'a', 'y', '0', '1', '.', 'L', 'o', 'g', 0, 0xE9};
  r.PredictionsApplyTo = -14;
  r.PreferentialShuffleAt = -11;
  r.PreloadTimeStamp = false;
  r.PreplaySegmentIsActive = true;
  r.PromptPlayButtons = -2;
  r.RandomNames = true;
  // 68.25 and the other .25 values are exact in a float, so the decoded record can be compared
  // with ==.
  r.RandomNumberGenerator = 68.25f;
  r.RandomNumberIsPseudo = 69.25f;
  r.RandomShuffleCode = 10;
  r.RandomWashPoint = 13;
  r.ReservedText1 = "Res-72";
  r.ReservedText2 = "Res-73";
  r.ReplicateThisWager = 74.25f;
  r.ResetStatsAT = 7500225;
  r.ResidentStrategies = 28;
  r.RotateDoubleCard = true;
  r.RoundsCounterProgressBar = false;
  r.ScriptIsActive = true;
  r.ScrollBarInUnits = false;
  r.ShowOriginalBet = true;
  r.ShuffleDisplayCounts = false;
  r.SideBetWindow = 49;
  r.SimulationRequested = false;
  r.SloppyIntertwine = {-3, 9};
  r.StatisticsCardType = {1, 2, 3, 4, 5, 6, 7, 8, 9, -10};
  r.StopAt = 8700261;
  r.StopAtShoe = 64;
  r.TableLimit = 67;
  r.ToggleAutoManualBet = false;
  r.TrackPlayerHands = true;
  r.TuckHoleCard = false;
  r.TypeOfDrill = 79;
  r.UseEnterKeyForBetting = false;
  r.UseRandomShuffle = true;
  r.UseSTFFiles = false;
  r.VersionID = "Ver-97";
  r.WeightedModeWindow = 94;
  r.WinLoseColors = 97;
  r.ZoomTheDiscardTray = false;
  return r;
}

// Gives the encoded record as a string, the form that the folder helpers write and read.
std::string Image(const OpSettings& r) {
  std::vector<uint8_t> b = rt::Encode(r);
  return std::string(b.begin(), b.end());
}

// Replies also checks that every box so far was an OK-only information box titled "Please Reply",
// and returns their texts in order.
struct SettingsTest : InstalledDiskTest {
  // The "Please Reply" box of each message so far.
  std::vector<std::string> Replies() const {
    std::vector<std::string> texts;
    for (const auto& b : boxes->Shown()) {
      EXPECT_EQ(b.title, "Please Reply");
      EXPECT_EQ(b.icon, rt::MsgIcon::Information);
      EXPECT_EQ(b.buttons, rt::MsgButtons::OKOnly);
      texts.push_back(b.text);
    }
    return texts;
  }
  std::string Saved() const { return folder.ReadFile("Settings.Bjf"); }
  SoftwareSettings settings;
};

// Each text costs a two-byte length inside the 242 fixed bytes, plus its characters after that.
// The populated record is therefore 242 + 36 bytes.
TEST(OpSettingsRecord, FixedFieldsTake242BytesAndTextsTheirLengths) {
  OpSettings empty;
  EXPECT_EQ(rt::Encode(empty).size(), kOpSettingsFixedBytes);
  EXPECT_EQ(kOpSettingsFixedBytes, 242u);
  OpSettings r = Populated();
  size_t texts = r.OrvaneWebSite.size() + r.CardImages.size() + r.MidCardsAre.size() + r.ReservedText1.size() +
                 r.ReservedText2.size() + r.VersionID.size();
  EXPECT_EQ(rt::Encode(r).size(), 242 + texts);
}

TEST(OpSettingsRecord, RoundTripsEveryField) {
  OpSettings r = Populated();
  std::vector<uint8_t> bytes = rt::Encode(r);
  OpSettings back;
  // DecodeInto returns how many bytes it used, and a whole image must be used exactly.
  const size_t used = rt::DecodeInto(bytes, back);
  EXPECT_EQ(back, r);
  EXPECT_EQ(used, bytes.size());
}

// Cuts at zero, one, 23, half and one short of the end all raise InputPastEndOfFile instead of
// decoding part of the record.
TEST(OpSettingsRecord, ShortInputRaisesInsteadOfReadingPastIt) {
  std::vector<uint8_t> bytes = rt::Encode(Populated());
  for (size_t n : {size_t{0}, size_t{1}, size_t{23}, bytes.size() / 2, bytes.size() - 1}) {
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    OpSettings back;
    EXPECT_EQ(ErrorOf([&] { rt::DecodeInto(cut, back); }), rt::err::InputPastEndOfFile) << n;
  }
}

// Every flag starts false and every number zero. Assignment copies all fields, and equality
// compares them.
TEST(SystemStuffRecord, ANewRecordIsZeroAndFalseAndCopiesWhole) {
  SystemStuff r;
  EXPECT_FALSE(r.CasinoMode || r.IntermediateShuffleDisplay || r.SequentialBetting || r.SlideDisplayCards ||
               r.UnlimitedBankRoll);
  EXPECT_EQ(r.Debug | r.FBaseOp | r.PlayerFrequency | r.SimRounds | r.Sounder | r.Unused2, 0);
  EXPECT_EQ(r.RefreshIncrement, 0);
  r.RefreshIncrement = 60000;
  r.Sounder = 9;
  SystemStuff copy = r;
  EXPECT_EQ(copy, r);
  EXPECT_NE(copy, SystemStuff{});
}

// The text defaults are "Mid" and twelve '=' signs. SloppyIntertwine is indexed from 1 to 2 and
// StatisticsCardType from 1 to 10.
TEST_F(SettingsTest, ANewObjectHasItsDefaults) {
  EXPECT_EQ(settings.MidCardsAre(), "Mid");
  EXPECT_EQ(settings.PlayingLogFileName(), "============");
  EXPECT_EQ(settings.AdvancedModeType(), 0);
  EXPECT_EQ(settings.WeightedModeWindow(), 0);
  EXPECT_EQ(settings.EditEntries(), 0);
  EXPECT_FALSE(settings.AllowDealerToking());
  EXPECT_EQ(settings.VersionID(), "");
  EXPECT_EQ(settings.InitialBankroll(), 0);
  EXPECT_EQ(settings.RandomNumberGenerator(), 0.0f);
  EXPECT_EQ(settings.SloppyIntertwine(2).ToInteger(), 0);
  EXPECT_EQ(settings.StatisticsCardType(10), 0);
}

// The file size is 242 fixed bytes plus "Mid" (3) and "v1.2.3-ab" (9), so 254. Numbers are
// little-endian, true is 0xFFFF, and each text moves everything after it by its length.
// InitialBankroll 100000 is 0x000186A0, 1.5f is 0x3FC00000, and StopAt 70000 is 0x00011170.
TEST_F(SettingsTest, AFixtureRecordIsSavedByteForByte) {
  settings.AdvancedModeType(3);
  settings.AllowDealerToking(true);
  settings.EncryptionKey(11);
  settings.InitialBankroll(100000);
  settings.PlayingLogFileName("Play0001.Log");
  settings.RandomNumberGenerator(1.5f);
  settings.SloppyIntertwine(1, rt::Variant(int16_t{2}));
  settings.SloppyIntertwine(2, rt::Variant(int16_t{6}));
  settings.StatisticsCardType(10, -2);
  settings.StopAt(70000);
  settings.BlackjackScriptIsActive(true);
  settings.VersionID("v1.2.3-ab");  // with "Mid", the six texts take 12 bytes
  settings.WeightedModeWindow(12);
  settings.ZoomTheDiscardTray(true);
  settings.SaveToSettingsFile();

  // Every byte not put below stays zero.
  std::string expected(254, '\0');
  auto put = [&](size_t at, std::string_view bytes) { expected.replace(at, bytes.size(), bytes); };
  put(0, std::string("\x03\x00", 2));          // AdvancedModeType
  put(2, "\xFF\xFF");                           // AllowDealerToking
  put(64, std::string("\x0B\x00", 2));          // EncryptionKey
  put(84, std::string("\xA0\x86\x01\x00", 4));  // InitialBankroll
  put(102, std::string("\x03\x00Mid", 5));      // MidCardsAre: later fields move 3 bytes on
  put(122 + 3, "Play0001.Log");                 // PlayingLogFileName
  put(146 + 3, std::string("\x00\x00\xC0\x3F", 4));  // RandomNumberGenerator
  put(176 + 3, "\xFF\xFF");                     // ScriptIsActive
  put(188 + 3, std::string("\x02\x00\x06\x00", 4));  // SloppyIntertwine
  // StatisticsCardType starts at 192 + 3, and the 1-based index 10 sits nine int16s in, 18 bytes.
  put(192 + 3 + 18, "\xFE\xFF");                // StatisticsCardType(10)
  put(212 + 3, std::string("\x70\x11\x01\x00", 4));  // StopAt
  put(234 + 3, std::string("\x09\x00v1.2.3-ab", 11));  // VersionID: 9 more bytes on
  put(236 + 12, std::string("\x0C\x00", 2));    // WeightedModeWindow
  put(240 + 12, "\xFF\xFF");                    // ZoomTheDiscardTray
  EXPECT_EQ(Saved(), expected);
  EXPECT_EQ(Replies(), std::vector<std::string>{"Settings File - Saved!"});

  // A second object reads the same file, so these values come from disk, not from memory.
  SoftwareSettings other;
  other.LoadFromSettingsFile();
  EXPECT_EQ(other.PlayingLogFileName(), "Play0001.Log");
  EXPECT_EQ(other.VersionID(), "v1.2.3-ab");
  EXPECT_EQ(other.StopAt(), 70000);
  EXPECT_TRUE(other.BlackjackScriptIsActive());
  EXPECT_EQ(other.StatisticsCardType(10), -2);
  EXPECT_EQ(Replies().back(), "Settings File - Loaded!");
}

// The file is written straight from an encoded populated record, and loading it must give back
// every text and the raw log name.
TEST_F(SettingsTest, SaveThenLoadGivesEveryFieldBack) {
  const std::string image = Image(Populated());
  folder.WriteFile("Settings.Bjf", image);
  settings.LoadFromSettingsFile();
  EXPECT_EQ(settings.OrvaneWebSite(), "Orv-12");
  EXPECT_EQ(settings.CardImages(), "Car-17");
  EXPECT_EQ(settings.MidCardsAre(), "Mid-51");
  EXPECT_EQ(settings.VersionID(), "Ver-97");
  EXPECT_EQ(settings.PlayingLogFileName(), std::string("Play01.Log\0\xE9", 12));
  // Saved again, the file is the same bytes: every field, the reserved texts included,
  // came back.
  std::filesystem::remove(folder.Path() / "Settings.Bjf");
  // Removing the file first means the comparison below sees only what this save wrote, not the
  // image that was loaded.
  settings.SaveToSettingsFile();
  EXPECT_EQ(Saved(), image);
  EXPECT_EQ(Replies(), (std::vector<std::string>{"Settings File - Loaded!", "Settings File - Saved!"}));
}

TEST_F(SettingsTest, ANewObjectsSaveLoadsAgain) {
  // 242 fixed bytes and "Mid": 245 bytes, which now load as a whole record.
  settings.SaveToSettingsFile();
  // ASSERT stops the test here if the size is wrong, since the load checks below would then mean
  // nothing.
  ASSERT_EQ(Saved().size(), 245u);
  SoftwareSettings other;
  // 9 is overwritten by the loaded 0, which shows that the load replaced the field.
  other.AdvancedModeType(9);
  other.LoadFromSettingsFile();
  EXPECT_EQ(other.AdvancedModeType(), 0);
  EXPECT_EQ(Replies().back(), "Settings File - Loaded!");
}

// A failed load leaves the fields as they were, so GameNo keeps 5.
TEST_F(SettingsTest, AMissingFileIsReportedAndChangesNothing) {
  settings.GameNo(5);
  settings.LoadFromSettingsFile();
  EXPECT_EQ(Replies(), std::vector<std::string>{"Settings File does Not Exist!"});
  EXPECT_EQ(settings.GameNo(), 5);
  folder.MakeFolder("Settings.Bjf");  // a folder is no file either
  settings.LoadFromSettingsFile();
  EXPECT_EQ(Replies().back(), "Settings File does Not Exist!");
}

// Each bad file must leave GameNo and VersionID as set, report one of two replies, and leave the
// settings channel closed.
TEST_F(SettingsTest, BadFilesLoadNothingHalfWay) {
  const std::string good = Image(Populated());
  // In the populated image the five other texts take 30 bytes, so VersionID's length sits at 264.
  // 0x7F there declares 127 characters where only six remain.
  std::string lengthPastEnd = good;
  // VersionID's length (after the other five texts), now past the end of the file.
  lengthPastEnd[234 + (good.size() - 242 - Populated().VersionID.size())] = '\x7F';
  struct Case {
    const char* what;
    std::string bytes;
    const char* reply;
  };
  // Input that ends too soon gives "Incorrect Version!". Input with bytes left over, or far too
  // long, gives "Invalid!". The 254-byte case has the size of a file with 12 text characters, but
  // its texts declare none, so 12 bytes are left over.
  const Case cases[] = {
      {"empty", "", "Settings File - Incorrect Version!"},
      {"one byte", "x", "Settings File - Incorrect Version!"},
      {"fixed part cut", good.substr(0, 200), "Settings File - Incorrect Version!"},
      {"last text cut", good.substr(0, good.size() - 1), "Settings File - Incorrect Version!"},
      {"text length past the end", lengthPastEnd, "Settings File - Incorrect Version!"},
      {"trailing bytes", good + "tail", "Settings File - Invalid!"},
      {"254 bytes, texts declaring fewer", Image(OpSettings{}) + std::string(12, 'x'), "Settings File - Invalid!"},
      {"huge", std::string(400000, '\0'), "Settings File - Invalid!"},
  };
  // The fields are reset before each load, so a change made during an earlier case cannot hide one
  // made during this case.
  for (const Case& c : cases) {
    folder.WriteFile("Settings.Bjf", c.bytes);
    settings.GameNo(1234);
    settings.VersionID("kept");
    settings.LoadFromSettingsFile();
    EXPECT_EQ(Replies().back(), c.reply) << c.what;
    EXPECT_EQ(settings.GameNo(), 1234) << c.what;
    EXPECT_EQ(settings.VersionID(), "kept") << c.what;
    // The channel is checked after every failure, so no path out of a bad load leaves the file
    // open.
    EXPECT_FALSE(rt::IsOpen(ChannelOf(DiskFileChannelNumbers::SettingsFile))) << c.what;
  }
}

// This file has the same 254-byte size as the rejected case above, but its texts account for all
// 12 extra bytes, so it loads.
TEST_F(SettingsTest, AWellFormed254ByteFileLoads) {
  OpSettings r;
  r.MidCardsAre = "Mid";
  r.VersionID = "123456789";
  r.GameNo = 77;
  ASSERT_EQ(Image(r).size(), 254u);
  folder.WriteFile("Settings.Bjf", Image(r));
  settings.LoadFromSettingsFile();
  EXPECT_EQ(Replies().back(), "Settings File - Loaded!");
  EXPECT_EQ(settings.GameNo(), 77);
  EXPECT_EQ(settings.VersionID(), "123456789");
}

// 242 + "Mid" 3 + "abcde" 5 = 250 bytes. The save must cut the older 260-byte file, or its last 10
// bytes would count as trailing bytes and be rejected.
TEST_F(SettingsTest, ASaveOverALongerFileLeavesOnlyTheRecord) {
  folder.WriteFile("Settings.Bjf", std::string(260, '\x55'));
  settings.VersionID("abcde");  // 250 bytes
  settings.SaveToSettingsFile();
  EXPECT_EQ(Saved().size(), 250u);
  SoftwareSettings other;
  other.LoadFromSettingsFile();
  EXPECT_EQ(Replies().back(), "Settings File - Loaded!");
  EXPECT_EQ(other.VersionID(), "abcde");
}

// A folder in the file's place makes the save raise. No box is shown, and the channel is closed
// afterward.
TEST_F(SettingsTest, AFailedSaveRaisesAndSaysNothing) {
  folder.MakeFolder("Settings.Bjf");
  EXPECT_NE(ErrorOf([&] { settings.SaveToSettingsFile(); }), 0);
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_FALSE(rt::IsOpen(ChannelOf(DiskFileChannelNumbers::SettingsFile)));
}

// AdvancedModeType below 1 becomes 1, and WeightedModeWindow below 5 becomes 5. The two flags
// store any nonzero value as -1.
TEST_F(SettingsTest, ClampedAndNarrowedProperties) {
  const std::pair<int16_t, int16_t> advanced[] = {{0, 1}, {-4, 1}, {1, 1}, {3, 3}};
  for (const auto& [in, out] : advanced) {
    settings.AdvancedModeType(in);
    EXPECT_EQ(settings.AdvancedModeType(), out) << in;
  }
  const std::pair<int16_t, int16_t> weighted[] = {{2, 5}, {-32768, 5}, {5, 5}, {12, 12}};
  for (const auto& [in, out] : weighted) {
    settings.WeightedModeWindow(in);
    EXPECT_EQ(settings.WeightedModeWindow(), out) << in;
  }
  const std::pair<int16_t, int16_t> flags[] = {{7, -1}, {0, 0}, {-1, -1}, {1, -1}};
  for (const auto& [in, out] : flags) {
    settings.EditEntries(in);
    settings.RoundsCounterProgressBar(in);
    EXPECT_EQ(settings.EditEntries(), out) << in;
    EXPECT_EQ(settings.RoundsCounterProgressBar(), out) << in;
  }
}

// TogglePlayButtonPrompts flips every bit, so 0 becomes -1 and 5 becomes -6. It returns true when
// the new value is nonzero.
TEST_F(SettingsTest, Toggles) {
  EXPECT_TRUE(settings.TogglePlayButtonPrompts());
  EXPECT_EQ(settings.PromptPlayButtons(), -1);
  EXPECT_FALSE(settings.TogglePlayButtonPrompts());
  EXPECT_EQ(settings.PromptPlayButtons(), 0);
  settings.PromptPlayButtons(5);
  EXPECT_TRUE(settings.TogglePlayButtonPrompts());
  EXPECT_EQ(settings.PromptPlayButtons(), -6);
  EXPECT_TRUE(settings.ToggleBreakAheadsWithHwr());
  EXPECT_TRUE(settings.BreakAheadsWithHwr());
  EXPECT_FALSE(settings.ToggleBreakAheadsWithHwr());
  EXPECT_FALSE(settings.BreakAheadsWithHwr());
}

// Only the given characters overwrite the front of the twelve: "abc" over "Table_01====" gives
// "abcle_01====". An empty name changes nothing, and more than twelve characters raise before
// anything is stored.
TEST_F(SettingsTest, PlayingLogFileNameWritesOnlyTheCharactersGiven) {
  settings.PlayingLogFileName("Table_01");
  EXPECT_EQ(settings.PlayingLogFileName(), "Table_01====");
  settings.PlayingLogFileName("abc");
  EXPECT_EQ(settings.PlayingLogFileName(), "abcle_01====");
  settings.PlayingLogFileName("");
  EXPECT_EQ(settings.PlayingLogFileName(), "abcle_01====");
  EXPECT_EQ(ErrorOf([&] { settings.PlayingLogFileName("ThirteenChars"); }), rt::err::SubscriptOutOfRange);
  EXPECT_EQ(settings.PlayingLogFileName(), "abcle_01====");  // nothing stored
}

// SloppyIntertwine converts its Variant to a 16-bit integer: "12" gives 12, 2.5 gives 2, text that
// is no number gives TypeMismatch, and 40000 gives Overflow. A failed write keeps the old value.
// StatisticsCardType takes values from -32768 to 32767 only.
TEST_F(SettingsTest, IndexedProperties) {
  settings.SloppyIntertwine(1, rt::Variant("12"));
  settings.SloppyIntertwine(2, rt::Variant(2.5));
  EXPECT_EQ(settings.SloppyIntertwine(1).Type(), rt::VarType::Integer);
  EXPECT_EQ(settings.SloppyIntertwine(1).ToInteger(), 12);
  EXPECT_EQ(settings.SloppyIntertwine(2).ToInteger(), 2);  // halves round to even
  EXPECT_EQ(ErrorOf([&] { settings.SloppyIntertwine(1, rt::Variant("abc")); }), rt::err::TypeMismatch);
  EXPECT_EQ(ErrorOf([&] { settings.SloppyIntertwine(1, rt::Variant(int32_t{40000})); }), rt::err::Overflow);
  EXPECT_EQ(settings.SloppyIntertwine(1).ToInteger(), 12);
  for (int16_t bad : {int16_t{0}, int16_t{3}, int16_t{-1}}) {
    EXPECT_EQ(ErrorOf([&] { settings.SloppyIntertwine(bad); }), rt::err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([&] { settings.SloppyIntertwine(bad, rt::Variant(int16_t{1})); }), rt::err::SubscriptOutOfRange);
  }
  for (int16_t card = 1; card <= 10; ++card) settings.StatisticsCardType(card, card * 100);
  EXPECT_EQ(settings.StatisticsCardType(1), 100);
  EXPECT_EQ(settings.StatisticsCardType(10), 1000);
  EXPECT_EQ(ErrorOf([&] { settings.StatisticsCardType(3, 32768); }), rt::err::Overflow);
  EXPECT_EQ(settings.StatisticsCardType(3), 300);
  settings.StatisticsCardType(3, -32768);
  EXPECT_EQ(settings.StatisticsCardType(3), -32768);
  for (int16_t bad : {int16_t{0}, int16_t{11}}) {
    EXPECT_EQ(ErrorOf([&] { settings.StatisticsCardType(bad); }), rt::err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([&] { settings.StatisticsCardType(bad, 1); }), rt::err::SubscriptOutOfRange);
  }
}

// Restoring with no snapshot empties every field, the texts and log name included. The next save
// is then the 242 fixed bytes, all zero.
TEST_F(SettingsTest, RestoreBeforeAnySaveEmptiesTheRecord) {
  settings.GameNo(3);
  settings.RestoreYourSelf();
  EXPECT_EQ(settings.MidCardsAre(), "");
  EXPECT_EQ(settings.GameNo(), 0);
  EXPECT_EQ(settings.PlayingLogFileName(), std::string(12, '\0'));
  settings.SaveToSettingsFile();
  EXPECT_EQ(Saved(), std::string(242, '\0'));
}

// The snapshot covers texts, arrays and the fixed log name: after each kind is changed and
// restored, a fresh save equals the populated image. The file is removed first so the comparison
// sees only this save.
TEST_F(SettingsTest, SaveYourSelfThenRestoreBringsEveryFieldBack) {
  folder.WriteFile("Settings.Bjf", Image(Populated()));
  settings.LoadFromSettingsFile();
  settings.SaveYourSelf();
  settings.VersionID("changed");
  settings.MidCardsAre("Low");
  settings.GameNo(1);
  settings.StatisticsCardType(4, 99);
  settings.PlayingLogFileName("x");
  settings.RestoreYourSelf();
  std::filesystem::remove(folder.Path() / "Settings.Bjf");
  settings.SaveToSettingsFile();
  EXPECT_EQ(Saved(), Image(Populated()));
}

// A save that fails (no space, an I/O error at any step) raises, shows no "Saved!", and
// leaves the earlier file, which still loads whole.
TEST_F(SettingsTest, AFailedSaveKeepsThePreviousFileWhole) {
  // The first step writes the older file. The second saves again; when it raises, it must have
  // shown no box, and it rethrows so the failure is seen. The third loads with a fresh object and
  // returns the reply together with the version text it found.
  rt::testing::ExpectSafeUnderEveryFault({"Settings.Bjf",
                                          [&] {
                                            settings.VersionID("older");
                                            settings.SaveToSettingsFile();
                                            settings.VersionID("the newer version");
                                          },
                                          [&] {
                                            const size_t shown = boxes->Shown().size();
                                            try {
                                              settings.SaveToSettingsFile();
                                            } catch (...) {
                                              EXPECT_EQ(boxes->Shown().size(), shown);  // no "Saved!"
                                              throw;
                                            }
                                          },
                                          [&] {
                                            SoftwareSettings other;
                                            other.LoadFromSettingsFile();
                                            return Replies().back() + " " + other.VersionID();
                                          }});
}

// The file is first saved directly to get the older bytes that the link check starts from.
TEST_F(SettingsTest, ASaveThroughLinksReachesTheNameTheyLeadTo) {
  settings.VersionID("older");
  settings.SaveToSettingsFile();
  const std::string older = Saved();
  settings.VersionID("the newer version");
  rt::testing::ExpectSavedThroughLinks({"Settings.Bjf", older, [] {}, [&] { settings.SaveToSettingsFile(); }});
}

// /dev/full accepts the open but fails the write. The save raises 61, shows nothing, and leaves
// the link in place instead of replacing it with a plain file.
TEST_F(SettingsTest, ASaveThroughALinkToAFullDeviceRaises61) {
  std::filesystem::create_symlink("/dev/full", folder.Path() / "Settings.Bjf");
  EXPECT_EQ(ErrorOf([&] { settings.SaveToSettingsFile(); }), 61);
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path() / "Settings.Bjf"));
}

}  // namespace
}  // namespace wystrel
