// The record objects of a casino descriptor and the .CDF file: layouts, the conversion of
// an older file in place, and bad files.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "ostrevin/DescriptorObjects.h"
#include "rt/channel.h"
#include "rt/error.h"
#include "rt/testing/savefaults.h"
#include "testsupport.h"

namespace ostrevin {

// The tests' view of the records a casino descriptor holds.
struct CasinoDescObjectInside {
  // Each accessor returns a copy of the record, so a test can take a snapshot before a call and
  // compare it afterwards.
  static TableControlRecord Control(CasinoDescObject& o) { return o.Control().TableControl(); }
  static ShuffleDescriptorRecord Shuffle(CasinoDescObject& o) { return o.Shuffle().ShuffleDescriptor(); }
  static TableSpecificationsRecord Specs(CasinoDescObject& o) { return o.Specs().TableSpecifications(); }
  // Reads the trailer word the object holds; a freshly made object holds 0.
  static int16_t Trailer(const CasinoDescObject& o) { return o.trailer_; }
};

namespace {

using rt::testing::ErrorOf;
using Inside = CasinoDescObjectInside;

// Bytes poked at the offsets of the older layout.
struct Bytes {
  std::string b;
  explicit Bytes(size_t n, char fill = 0) : b(n, fill) {}
  template <class T>
  void At(size_t at, T v) {
    // Copies v's raw bytes in the host's byte order. The fixture matches the file layout only
    // where that order is low byte first, as the expected id bytes B8 01 00 00 for 440 assume.
    std::memcpy(b.data() + at, &v, sizeof v);
  }
  // Writes the characters with no length or terminator; bytes past the text stay zero.
  void Text(size_t at, const std::string& s) { std::memcpy(b.data() + at, s.data(), s.size()); }
};

// The older control record is 423 bytes, so the shuffle record starts here and the setup record at
// 423 + 116 = 539.
constexpr size_t kShuffle = 423;  // the older shuffle record
constexpr size_t kSpecs = 539;    // the older table setup record

// Exactly fifty characters, filling the description field with no padding byte.
const std::string kDescription = "Riverside Grand                                   ";  // 50 characters

// An older file whose limit descriptions have 1 and 2 characters (689 bytes).
std::string OlderFixture() {
  // Made of 423 control + 116 shuffle + 148 setup (145 plus the 1- and 2-character limit texts) +
  // 2 trailer bytes.
  Bytes f(689);
  f.At<int32_t>(0, 12345);  // ActuallyCreated
  f.At<int16_t>(4, 6);      // BlackJacksLeft
  // A two-byte -1 stores a true flag; the test expects true back.
  f.At<int16_t>(10, -1);    // CardsHaveBeenDealt
  f.At<int16_t>(12, 42);    // Casino.ID
  f.Text(14, kDescription);
  f.Text(64, "Serif");
  f.At<int16_t>(94, 10);  // first font's point size
  // The name is written so that its loss shows: the converted record keeps the default casino
  // name.
  f.Text(160, "DROPPED CASINO NAME");
  f.At<int16_t>(189, 4);     // Consequtive.BreaksMax
  f.At<int32_t>(191, 111);   // Consequtive.Breaks(1)
  f.At<int16_t>(243, 7);     // BreakRatio
  f.At<int16_t>(245, 3);     // Dealer.Number
  f.At<int16_t>(251, 21);    // Dealt
  f.At<int16_t>(265, 1);     // ForcedShuffle
  f.At<int16_t>(279, 15);    // InsuranceBets
  // These words fill Dropped283, so a copy of it would be visible.
  f.At<int16_t>(283, 0x5555);  // two words that are not carried over
  f.At<int16_t>(285, 0x5555);
  f.At<float>(291, 1.5f);    // OldBlackjackPays
  f.At<int16_t>(301, 9);     // Player.BJ(1)
  // Fourteen Player.Index bytes. The last is 200 to show that a byte above 127 comes back as 200,
  // not as a negative number.
  for (int k = 0; k < 14; ++k) f.b[321 + k] = static_cast<char>(k == 13 ? 200 : k + 1);  // Player.Index
  f.At<int16_t>(353, 0x4444);  // not carried over
  // Vigorish(-1) starts at 375 and its amount is at 379, so two bytes lie between them.
  f.At<int16_t>(375, -2);      // Vigorish(-1).LowValue
  f.At<float>(379, 0.05f);     // Vigorish(-1).VigorishAmount
  f.At<int16_t>(399, 4);       // WaitingPlayers.Front
  f.At<int16_t>(401, 5);       // WaitingPlayers.Back
  f.At<int16_t>(403, 6);       // Rounds.AwaitingRecyling
  f.At<int16_t>(405, 7);       // Rounds.ToRecycle
  f.At<int16_t>(407, 8);       // Player.BankRotary
  f.At<int16_t>(409, 9);       // Player.BankSegments
  f.At<int32_t>(411, 99);      // PreviousGameType(1)
  // Both longs of Dropped415 are filled, so the test can see that PreviousGameType(2) still stays
  // 0.
  f.At<int32_t>(415, 0x77777777);
  f.At<int32_t>(419, 0x77777777);

  f.At<int16_t>(kShuffle + 2, -3);     // BoxOrder
  // Eight words, 1 to 8, from +10. The test expects them back as four (Riffles, WeShouldStrip)
  // pairs: (1, 2), (3, 4), (5, 6), (7, 8).
  for (int i = 0; i < 8; ++i) f.At<int16_t>(kShuffle + 10 + 2 * i, static_cast<int16_t>(i + 1));  // Instructions
  f.At<float>(kShuffle + 60, 0.5f);    // ShufflePick
  f.At<int16_t>(kShuffle + 58, 300);   // ShoeEndPoint
  f.At<int16_t>(kShuffle + 68, 20);    // ShoeStartPoint
  f.At<int16_t>(kShuffle + 74, 2);     // StripFlag
  f.At<int16_t>(kShuffle + 76, 3);     // SwitchHolecard
  f.At<int32_t>(kShuffle + 84, 1000);  // WashCount
  f.At<int16_t>(kShuffle + 88, 11);    // WashRifflesAfter
  f.At<int16_t>(kShuffle + 90, 22);    // WashRifflesBefore
  f.At<int16_t>(kShuffle + 92, -1);    // WashDepth
  f.At<int32_t>(kShuffle + 100, 777);  // IncrementalShoeOperation
  f.At<int16_t>(kShuffle + 106, 5);    // SwapQ2
  f.At<int32_t>(kShuffle + 108, -9);   // LastMinute4, not carried over

  f.At<int16_t>(kSpecs + 0, 1);        // AllowInsurance
  // AutoWin is a single byte, so BlackjackPays starts at the odd offset kSpecs + 3.
  f.b[kSpecs + 2] = static_cast<char>(0xC8);  // AutoWin
  f.At<float>(kSpecs + 3, 1.5f);       // BlackjackPays
  f.At<int16_t>(kSpecs + 29, 6);       // DeckCount
  f.At<int16_t>(kSpecs + 31, -1);      // DisallowSplits(1)
  f.At<int16_t>(kSpecs + 51, -1);      // Double.Three3Plus
  f.At<int16_t>(kSpecs + 55, -1);      // SpecialtyGames.DoubleExposureGame
  f.At<int16_t>(kSpecs + 83, 2);       // SpecialtyGames.MultiActionBlackjack
  f.At<int16_t>(kSpecs + 107, 4);      // TenSplits
  // Each limit descriptor holds a minimum, a maximum, a text length, the text, then a round
  // number. The first text's length decides where PreviousBetting starts.
  f.At<int16_t>(kSpecs + 109, 5);      // Betting
  f.At<int16_t>(kSpecs + 111, 500);
  f.At<int16_t>(kSpecs + 113, 1);
  f.Text(kSpecs + 115, "A");
  f.At<int16_t>(kSpecs + 116, 3);
  f.At<int16_t>(kSpecs + 118, 10);     // PreviousBetting
  f.At<int16_t>(kSpecs + 120, 1000);
  f.At<int16_t>(kSpecs + 122, 2);
  f.Text(kSpecs + 124, "BC");
  f.At<int16_t>(kSpecs + 126, 4);
  f.At<int16_t>(kSpecs + 128, 6);      // ActualDeckCount
  for (int i = 0; i < 18; ++i) f.b[kSpecs + 130 + i] = 0x66;
  // The last two bytes, 687 and 688, hold the trailer that the conversion carries to the end of
  // the new file.
  f.At<int16_t>(687, 0x1234);          // trailer word
  return f.b;
}

class CasinoFile : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;
  // Reads in host byte order, the same order Bytes::At writes.
  int16_t I16At(const std::string& b, size_t at) {
    int16_t v;
    std::memcpy(&v, b.data() + at, 2);
    return v;
  }
  int32_t I32At(const std::string& b, size_t at) {
    int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
  }
};

TEST_F(CasinoFile, ConvertsAnOlderFileInPlace) {
  start.WriteFile("Casinos/River.Cdf", OlderFixture());
  CasinoDescObject casino;
  // A new object reports Release44x before any file is read. The file's first four bytes hold
  // 12345, which marks the file as Release43x.
  EXPECT_EQ(casino.CDFType(), CdfIDBlockPossibilities::Release44x);
  EXPECT_EQ(casino.IntrinsicCDFType("Casinos\\River.Cdf"), CdfIDBlockPossibilities::Release43x);
  casino.Convert430CDF("Casinos\\River.Cdf");
  const std::string out = start.ReadFile("Casinos/River.Cdf");
  // The new file is four id bytes, the three re-encoded records and the two-byte trailer, which
  // lands at 899.
  ASSERT_EQ(out.size(), 901u);
  EXPECT_EQ(I32At(out, 0), 440);
  EXPECT_EQ(I16At(out, 899), 0x1234);
  // Channel 2 is where the descriptor file is opened; the conversion must leave it closed.
  EXPECT_FALSE(rt::IsOpen(2));
  EXPECT_EQ(casino.IntrinsicCDFType("Casinos\\River.Cdf"), CdfIDBlockPossibilities::Release44x);

  const TableControlRecord c = Inside::Control(casino);
  EXPECT_EQ(c.OrvaneVersionID, 440);
  EXPECT_EQ(c.ActuallyCreated, 12345);
  EXPECT_EQ(c.BlackJacksLeft, 6);
  EXPECT_TRUE(c.CardsHaveBeenDealt);
  EXPECT_EQ(c.Casino.ID, 42);
  EXPECT_EQ(c.Casino.Description, kDescription);
  EXPECT_EQ(TextOf(c.Casino.Font(1).fontName).substr(0, 5), "Serif");
  EXPECT_EQ(c.Casino.Font(1).PointSize, 10);
  EXPECT_EQ(c.Casino.CasinoName, (TableControlRecord{}.Casino.CasinoName));
  EXPECT_EQ(c.Consequtive.BreaksMax, 4);
  EXPECT_EQ(c.Consequtive.Breaks(1), 111);
  EXPECT_EQ(c.BreakRatio, 7);
  // The older BreakRatio goes to the top-level field, and Dealer.BreakRatio stays 0.
  EXPECT_EQ(c.Dealer.BreakRatio, 0);
  EXPECT_EQ(c.Dealer.Number, 3);
  EXPECT_EQ(c.Dealt, 21);
  EXPECT_TRUE(c.ForcedShuffle);
  EXPECT_EQ(c.InsuranceBets, 15);
  EXPECT_EQ(c.LastCard, 0);
  EXPECT_EQ(c.OldBlackjackPays, 1.5f);
  EXPECT_EQ(c.Player.BJ(1), 9);
  // Byte 321 + k lands at (k / 2 + 1, k % 2): k 13 is (7, 1), holding 200.
  for (int k = 0; k < 14; ++k) EXPECT_EQ(c.Player.Index(k / 2 + 1, k % 2), k == 13 ? 200 : k + 1) << k;
  EXPECT_EQ(c.Vigorish(-1).LowValue, -2);
  EXPECT_EQ(c.Vigorish(-1).VigorishAmount, 0.05f);
  EXPECT_EQ(c.WaitingPlayers.Front, 4);
  EXPECT_EQ(c.WaitingPlayers.Back, 5);
  EXPECT_EQ(c.Rounds.AwaitingRecyling, 6);
  EXPECT_EQ(c.Rounds.ToRecycle, 7);
  // The older rounds and player-bank words fill the grouped fields; the flat fields with the same
  // names stay 0.
  EXPECT_EQ(c.RoundsAwaitingRecyling, 0);
  EXPECT_EQ(c.Player.BankRotary, 8);
  EXPECT_EQ(c.Player.BankSegments, 9);
  EXPECT_EQ(c.PlayerBankRotary, 0);
  EXPECT_EQ(c.PreviousGameType(1), 99);
  EXPECT_EQ(c.PreviousGameType(2), 0);
  EXPECT_EQ(c.LastMinute1, 0);

  const ShuffleDescriptorRecord s = Inside::Shuffle(casino);
  EXPECT_EQ(s.OrvaneVersionID, 440);
  EXPECT_EQ(s.BoxOrder, -3);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s.Shuffle.Instructions(i).Riffles, 2 * i + 1);
    EXPECT_EQ(s.Shuffle.Instructions(i).WeShouldStrip, 2 * i + 2);
  }
  EXPECT_EQ(s.Shuffle.Pick, 0.5f);
  EXPECT_EQ(s.IncrementalShoe.EndPoint, 300);
  EXPECT_EQ(s.IncrementalShoe.StartPoint, 20);
  EXPECT_EQ(s.IncrementalShoe.Operation, 777);
  EXPECT_EQ(s.Shuffle.StripRequirements, 2);
  EXPECT_EQ(s.Switch.HolecardMethod, 3);
  EXPECT_EQ(s.Wash.Count, 1000);
  EXPECT_EQ(s.Wash.RifflesAfter, 11);
  EXPECT_EQ(s.Wash.RifflesBefore, 22);
  EXPECT_EQ(s.Wash.Depth, -1);
  EXPECT_FALSE(s.Wash.hasOccured);
  EXPECT_EQ(s.Shuffle.SwapQ2, 5);
  EXPECT_EQ(s.LastMinute4, 0);

  const TableSpecificationsRecord t = Inside::Specs(casino);
  EXPECT_EQ(t.OrvaneVersionID, 440);
  EXPECT_EQ(t.AllowInsurance, 1);
  EXPECT_EQ(t.AutoWin, 0xC8);
  EXPECT_EQ(t.BlackjackPays, 1.5f);
  EXPECT_EQ(t.DeckCount, 6);
  EXPECT_TRUE(t.DisallowSplits(1));
  EXPECT_FALSE(t.DisallowSplits(2));
  EXPECT_TRUE(t.Double.Three3Plus);
  // The fixture leaves +53 zero, so Any2Cards stays false next to a set Three3Plus.
  EXPECT_FALSE(t.Double.Any2Cards);
  EXPECT_TRUE(t.SpecialtyGames.DoubleExposureGame);
  EXPECT_EQ(t.SpecialtyGames.MultiActionBlackjack, 2);
  EXPECT_EQ(t.TenSplits, 4);
  EXPECT_EQ(t.Betting.Limits.Maximum, 500);
  EXPECT_EQ(t.Betting.LimitsDescription, "A");
  EXPECT_EQ(t.Betting.SinceRoundNumber, 3);
  EXPECT_EQ(t.PreviousBetting.Limits.Minimum, 10);
  EXPECT_EQ(t.PreviousBetting.LimitsDescription, "BC");
  EXPECT_EQ(t.PreviousBetting.SinceRoundNumber, 4);
  EXPECT_EQ(t.ActualDeckCount, 6);
  EXPECT_EQ(Inside::Trailer(casino), 0x1234);

  // The file holds the id block and the three records as they now stand.
  std::vector<uint8_t> expected = {0xB8, 0x01, 0, 0};
  // The id block B8 01 00 00 is 440 stored low byte first. The three records and the trailer
  // follow it with nothing between.
  for (const auto& part : {Encode(c), Encode(s), Encode(t)}) expected.insert(expected.end(), part.begin(), part.end());
  expected.push_back(0x34);
  expected.push_back(0x12);
  EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.end()), expected);
  // Byte 22 of the file, which is byte 18 of the control record, holds the description length; all
  // 50 characters are kept.
  EXPECT_EQ(I16At(out, 4 + 18), 50);  // the description's length

  // A second save writes the same file again.
  casino.SaveYourSelf();
  // Saving again must give the same bytes, so converting left nothing that changes on a second
  // encode.
  EXPECT_EQ(start.ReadFile("Casinos/River.Cdf"), out);
}

TEST_F(CasinoFile, IdBlocksTellTheLayout) {
  struct Case {
    int32_t id;
    CdfIDBlockPossibilities layout;
  };
  // Ids 430 and 440 mean Release44x and 450 means Release45x. Every other id tried here, including
  // 0, means Release43x.
  const Case cases[] = {{430, CdfIDBlockPossibilities::Release44x}, {440, CdfIDBlockPossibilities::Release44x},
                        {450, CdfIDBlockPossibilities::Release45x}, {460, CdfIDBlockPossibilities::Release43x},
                        {0, CdfIDBlockPossibilities::Release43x},   {410, CdfIDBlockPossibilities::Release43x}};
  CasinoDescObject casino;
  for (const auto& k : cases) {
    std::string b(8, '\0');
    std::memcpy(b.data(), &k.id, 4);
    start.WriteFile("id.Cdf", b);
    EXPECT_EQ(casino.IntrinsicCDFType("id.Cdf"), k.layout) << k.id;
  }
  start.WriteFile("empty.Cdf", "");
  // An empty file reads as id 0, and so as Release43x.
  EXPECT_EQ(casino.IntrinsicCDFType("empty.Cdf"), CdfIDBlockPossibilities::Release43x);
  start.WriteFile("short.Cdf", std::string("\xB8\x01", 2));  // 440 cut to two bytes: the rest reads as zeros
  EXPECT_EQ(casino.IntrinsicCDFType("short.Cdf"), CdfIDBlockPossibilities::Release44x);
  EXPECT_EQ(ErrorOf([&] { casino.IntrinsicCDFType("missing.Cdf"); }), rt::err::FileNotFound);
  EXPECT_FALSE(rt::IsOpen(2));
}

TEST_F(CasinoFile, BadOlderFilesChangeNothingAndCloseTheChannel) {
  const std::string good = OlderFixture();
  std::string longLimit = good;
  // Length bytes FF 7F make the first limit text 32767 characters, far past the end of the
  // 689-byte file.
  longLimit[kSpecs + 113] = static_cast<char>(0xFF);  // a limit description longer than the file
  longLimit[kSpecs + 114] = 0x7F;
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Each cut ends inside a different part: at 300 in the control record, 473 in the shuffle
  // record, 659 in the setup record, and 688, one byte short of the trailer.
  const Case cases[] = {
      {"empty", ""},
      {"control cut short", good.substr(0, 300)},
      {"shuffle cut short", good.substr(0, kShuffle + 50)},
      {"table setup cut short", good.substr(0, kSpecs + 120)},
      {"no trailer", good.substr(0, 688)},
      {"limit text past the end", longLimit},
  };
  for (const auto& k : cases) {
    start.WriteFile("bad.Cdf", k.bytes);
    CasinoDescObject casino;
    EXPECT_EQ(ErrorOf([&] { casino.Convert430CDF("bad.Cdf"); }), rt::err::InputPastEndOfFile) << k.what;
    // The file must match the bytes written, so nothing is saved before all of it has been read.
    EXPECT_EQ(start.ReadFile("bad.Cdf"), k.bytes) << k.what;
    EXPECT_FALSE(rt::IsOpen(2)) << k.what;
    // The records keep version 0, the value of a fresh object.
    EXPECT_EQ(Inside::Control(casino).OrvaneVersionID, 0) << k.what;
    EXPECT_EQ(Inside::Specs(casino).OrvaneVersionID, 0) << k.what;
    // No file name was kept: a save has nothing to open.
    EXPECT_EQ(ErrorOf([&] { casino.SaveYourData(); }), rt::err::BadFileNameOrNumber) << k.what;
  }
  // A good conversion after the failures works: channel 2 was left closed.
  start.WriteFile("good.Cdf", good);
  CasinoDescObject casino;
  casino.Convert430CDF("good.Cdf");
  EXPECT_EQ(start.ReadFile("good.Cdf").size(), 901u);
}

TEST_F(CasinoFile, AFailedConversionKeepsTheRecordsOfAnEarlierOne) {
  start.WriteFile("one.Cdf", OlderFixture());
  // 500 bytes end inside the shuffle record, which starts at 423.
  start.WriteFile("two.Cdf", OlderFixture().substr(0, 500));
  CasinoDescObject casino;
  casino.Convert430CDF("one.Cdf");
  const auto before = Inside::Control(casino);
  EXPECT_EQ(ErrorOf([&] { casino.Convert430CDF("two.Cdf"); }), rt::err::InputPastEndOfFile);
  EXPECT_EQ(Inside::Control(casino), before);
  casino.SaveYourData();  // still the first file's name
  EXPECT_EQ(start.ReadFile("one.Cdf").size(), 901u);
  EXPECT_EQ(start.ReadFile("two.Cdf").size(), 500u);
}

TEST_F(CasinoFile, ChannelTwoHeldElsewhereFailsWithoutClosingIt) {
  start.WriteFile("River.Cdf", OlderFixture());
  start.WriteFile("other.bin", "x");
  rt::Open("other.bin", 2, rt::OpenMode::Binary);
  CasinoDescObject casino;
  // Both calls raise FileAlreadyOpen and must not close a channel they did not open.
  EXPECT_EQ(ErrorOf([&] { casino.Convert430CDF("River.Cdf"); }), rt::err::FileAlreadyOpen);
  EXPECT_EQ(ErrorOf([&] { casino.IntrinsicCDFType("River.Cdf"); }), rt::err::FileAlreadyOpen);
  EXPECT_TRUE(rt::IsOpen(2));
  rt::Close(2);
  // The descriptor file is never touched.
  EXPECT_EQ(start.ReadFile("River.Cdf"), OlderFixture());
}

TEST_F(CasinoFile, RecordObjectsReadAndWriteAtTheChannelPosition) {
  // Two bytes of something else, then the three older records.
  start.WriteFile("at.bin", "zz" + OlderFixture());
  TableControlObject control;
  ShuffleDescObject shuffle;
  TableSpecsObject specs;
  EXPECT_EQ(control.OrvaneVersionID(), static_cast<VersionIDPossibilities>(0));
  const int16_t ch = rt::FreeFile();
  rt::Open("at.bin", ch, rt::OpenMode::Binary);
  // Seek positions count from 1, so position 3 skips the leading "zz" and lands on the older
  // records.
  rt::Seek(ch, 3);
  control.ReadAndConvertA44xControlSpec(ch);
  // Each read moves the position by the bytes it decoded: 423 for the control record, then 116 and
  // 148.
  EXPECT_EQ(rt::Seek(ch), 3 + 423);
  shuffle.ReadAndConvertA44xShuffleSpec(ch);
  specs.ReadAndConvertA44xTableSpec(ch);
  EXPECT_EQ(rt::Seek(ch), 3 + 423 + 116 + 148);
  EXPECT_EQ(control.OrvaneVersionID(), VersionIDPossibilities::Version4Point4);
  EXPECT_EQ(shuffle.OrvaneVersionID(), VersionIDPossibilities::Version4Point4);
  EXPECT_EQ(specs.OrvaneVersionID(), VersionIDPossibilities::Version4Point4);
  // A read past the end converts nothing and leaves the position.
  const auto before = specs.TableSpecifications();
  EXPECT_EQ(ErrorOf([&] { specs.ReadAndConvertA44xTableSpec(ch); }), rt::err::InputPastEndOfFile);
  EXPECT_EQ(specs.TableSpecifications(), before);
  EXPECT_EQ(rt::Seek(ch), 3 + 423 + 116 + 148);
  // Saves go where the channel stands.
  rt::Seek(ch, 2);
  // Writes at position 2, so the encoded current shuffle record, 164 bytes, starts at string index
  // 1.
  shuffle.SaveYourSelf(ch);
  rt::Close(ch);
  const std::string b = start.ReadFile("at.bin");
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 1, b.begin() + 1 + 164), Encode(shuffle.ShuffleDescriptor()));
  // ConvertThis44xSPEC returns null for any object, and HereIsA44xSPEC accepts null.
  EXPECT_EQ(specs.ConvertThis44xSPEC(std::make_shared<rt::Object>()), nullptr);
  specs.HereIsA44xSPEC(nullptr);
}

// A conversion or save that fails at any step raises, keeps the file as it was (an older
// file still converts), and leaves the object's records and file name as they were.
TEST_F(CasinoFile, AFailedConversionOrSaveKeepsTheFileAndTheObject) {
  std::optional<CasinoDescObject> casino;
  // Returns the layout that a separate object reads from River.Cdf, as the text of its number.
  auto load = [&] {
    CasinoDescObject other;
    return std::to_string(static_cast<int>(other.IntrinsicCDFType("River.Cdf")));
  };
  rt::testing::ExpectSafeUnderEveryFault({"River.Cdf",
                                          [&] {
                                            start.WriteFile("River.Cdf", OlderFixture());
                                            // A fresh object for each run, so its records and
                                            // trailer start at their defaults.
                                            casino.emplace();
                                          },
                                          [&] {
                                            const auto before = Inside::Control(*casino);
                                            try {
                                              casino->Convert430CDF("River.Cdf");
                                            } catch (...) {
                                              EXPECT_EQ(Inside::Control(*casino), before);
                                              // A failed conversion must not have set the trailer,
                                              // which is 0 in the fresh object.
                                              EXPECT_EQ(Inside::Trailer(*casino), 0);
                                              throw;
                                            }
                                          },
                                          load});
  rt::testing::ExpectSafeUnderEveryFault({"River.Cdf",
                                          [&] {
                                            start.WriteFile("River.Cdf", OlderFixture());
                                            casino.emplace();
                                            // This run converts first and then faults only the
                                            // save that follows.
                                            casino->Convert430CDF("River.Cdf");
                                          },
                                          [&] { casino->SaveYourData(); }, load});
}

}  // namespace
}  // namespace ostrevin
