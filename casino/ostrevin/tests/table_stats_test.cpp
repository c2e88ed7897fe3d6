// The table statistics object: the conversion of the older arrangement, what it leaves,
// and reads and saves at a channel's position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ostrevin/TableStatsObject.h"
#include "rt/channel.h"
#include "rt/error.h"
#include "testsupport.h"

namespace ostrevin {
namespace {

using rt::testing::ErrorOf;

// Every field gets a distinct nonzero value so each converted field can be told apart, including
// fields such as StandShorts, ShoePlayers and X_UnusedLongs that the conversion is shown to leave
// alone.
TableStats44x OlderRecord() {
  TableStats44x o;
  o.AceBreaks = 3;
  o.Average2Cards(21) = 8;
  o.CardsDealt = 312;
  o.CardsRound = 17;
  o.CardsPlayed = 290;
  // One integer variant and one text variant; the bad-record test finds and alters both in the
  // encoded bytes.
  o.EndingHandTotal(17) = rt::Variant(int16_t{4});
  o.EndingHandTotal(26) = rt::Variant(std::string("twenty-six"));
  o.FirstBaseOps = 6;
  o.Follows(-1, 3).Slot(22) = 12;
  o.HandEvaluation(10).MoneyResult = 2.5f;
  o.InsuranceBet = 1.25f;
  o.InsuranceCalls = 2;
  o.InsuranceOffers = 9;
  o.InsurancePaid = 3.0f;
  o.InsurancePaidNet = 0.5f;
  o.InsuranceTakers = 4;
  o.LastCardDrawn.wasByPlayer(8).wasValue(10) = 5;
  o.NonBreak.HandResult(100) = -7;
  o.OverUnderBets = 11;
  o.OverUnderWins = 5;
  o.Rounds = 140;
  o.RoundsShuffle = 20;
  o.RoundsThisWash = 70;
  o.RunningCount(-50).Win = 1;
  o.ShoePlayers = 5;
  o.Soft17Breaks = 1;
  o.Soft17Hands = 2;
  o.Soft17PatHands = 3;
  o.SpecialBetCalls = 4;
  o.SpecialBets = 8;
  o.SpecialBetTakers = 6;
  o.SpecialWins = 2;
  o.StandShorts = 13;
  o.Succesive.Breaks = 2;
  o.Succesive.BreakTotal(10) = 9;
  o.TableAction = 100.0f;
  o.TableDrop = 50.0f;
  o.TableHands = 30;
  o.TableLose = 12;
  o.TableLoseMoney = 60.0f;
  o.TablePushes = 3;
  o.TableWin = 15;
  o.TableWinMoney = 75.5f;
  o.TrackStiff(16).Breaks = 4;
  o.TrueCount(50).Lose = 2;
  o.UpCardStats(10).Stiffs = 6;
  o.WinLose = -3;
  o.X_UnusedLongs(6) = 99;
  return o;
}

// start writes and reads the files that the tests open by name.
class StatsFile : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;
};

TEST_F(StatsFile, ConvertsTheOlderRecordFieldByField) {
  const TableStats44x older = OlderRecord();
  const auto bytes = Encode(older);
  // The record sits after five bytes and before "tail", so the read must start and stop at the
  // channel position rather than at the file's ends.
  start.WriteFile("stats.bin", "abcde" + std::string(bytes.begin(), bytes.end()) + "tail");
  TableStatsObject stats;
  EXPECT_EQ(stats.OrvaneVersionID(), static_cast<VersionIDPossibilities>(0));
  const int16_t ch = rt::FreeFile();
  rt::Open("stats.bin", ch, rt::OpenMode::Binary, rt::OpenAccess::Read);
  // Positions count from 1, so 6 is the first byte after "abcde".
  rt::Seek(ch, 6);
  stats.ReadAndConvertA44xTableSpec(ch);
  // The read consumes exactly the encoded record and stops before "tail".
  EXPECT_EQ(rt::Seek(ch), 6 + static_cast<int64_t>(bytes.size()));
  rt::Close(ch);

  // The older flat names map to grouped ones, for example CardsRound to Cards.perRound,
  // FirstBaseOps to FirstBaseOpportunities and SpecialBets to SpecialBet.BetsMade.
  const TableStatisticsRecord s = stats.Statistics();
  EXPECT_EQ(stats.OrvaneVersionID(), VersionIDPossibilities::Version4Point4);
  EXPECT_EQ(s.AceBreaks, 3);
  EXPECT_EQ(s.Average2Cards(21), 8);
  EXPECT_EQ(s.Cards.Dealt, 312);
  EXPECT_EQ(s.Cards.perRound, 17);
  EXPECT_EQ(s.Cards.Played, 290);
  EXPECT_EQ(s.FirstBaseOpportunities, 6);
  EXPECT_EQ(s.Follows(-1, 3).Slot(22), 12);
  EXPECT_EQ(s.HandEvaluation(10).MoneyResult, 2.5f);
  EXPECT_EQ(s.Insurance.MoneyBet, 1.25f);
  EXPECT_EQ(s.Insurance.Calls, 2);
  EXPECT_EQ(s.Insurance.Offers, 9);
  EXPECT_EQ(s.Insurance.Paid, 3.0f);
  EXPECT_EQ(s.Insurance.PaidNet, 0.5f);
  EXPECT_EQ(s.Insurance.Takers, 4);
  EXPECT_EQ(s.LastCardDrawn.wasByPlayer(8).wasValue(10), 5);
  EXPECT_EQ(s.NonBreak.HandResult(100), -7);
  EXPECT_EQ(s.OverUnder.Bets, 11);
  EXPECT_EQ(s.OverUnder.Wins, 5);
  EXPECT_EQ(s.Rounds.Played, 140);
  EXPECT_EQ(s.Rounds.thisShuffle, 20);
  EXPECT_EQ(s.Rounds.thisWash, 70);
  EXPECT_EQ(s.RunningCount(-50).Win, 1);
  EXPECT_EQ(s.Soft17.Breaks, 1);
  EXPECT_EQ(s.Soft17.Hands, 2);
  EXPECT_EQ(s.Soft17.PatHands, 3);
  EXPECT_EQ(s.SpecialBet.Calls, 4);
  EXPECT_EQ(s.SpecialBet.BetsMade, 8);
  EXPECT_EQ(s.SpecialBet.Takers, 6);
  EXPECT_EQ(s.SpecialBet.Wins, 2);
  EXPECT_EQ(s.Table.Action, 100.0f);
  EXPECT_EQ(s.Table.Drop, 50.0f);
  EXPECT_EQ(s.Table.Hands, 30);
  EXPECT_EQ(s.Table.Lose, 12);
  EXPECT_EQ(s.Table.LoseMoney, 60.0f);
  EXPECT_EQ(s.Table.Pushes, 3);
  EXPECT_EQ(s.Table.Win, 15);
  EXPECT_EQ(s.Table.WinMoney, 75.5f);
  EXPECT_EQ(s.TrackStiff(16).Breaks, 4);
  EXPECT_EQ(s.TrueCount(50).Lose, 2);
  EXPECT_EQ(s.UpCardStats(10).Stiffs, 6);
  EXPECT_EQ(s.WinLose, -3);
  // Left as they were (zero and empty in a new object).
  EXPECT_EQ(s.StandShorts, 0);
  EXPECT_EQ(s.ShoePlayers, 0);
  EXPECT_EQ(s.Succesive, SuccessiveData{});
  EXPECT_TRUE(s.EndingHandTotal(17).IsEmpty());
  EXPECT_TRUE(s.EndingHandTotal(26).IsEmpty());
  EXPECT_EQ(s.UnusedLongs(6), 0);
  EXPECT_EQ(s.SpecialBet.SideBetAction, 0.0f);
  EXPECT_EQ(s.Insurance.TensPositioned, TenPositionStatistics{});
}

TEST_F(StatsFile, SavesAtTheChannelPosition) {
  TableStatsObject stats;
  const auto bytes = Encode(OlderRecord());
  start.WriteFile("old.bin", std::string(bytes.begin(), bytes.end()));
  int16_t ch = rt::FreeFile();
  rt::Open("old.bin", ch, rt::OpenMode::Binary, rt::OpenAccess::Read);
  stats.ReadAndConvertA44xTableSpec(ch);
  rt::Close(ch);

  start.WriteFile("new.bin", "0123456789");
  ch = rt::FreeFile();
  // Opened without read-only access, so SaveYourSelf can write.
  rt::Open("new.bin", ch, rt::OpenMode::Binary);
  rt::Seek(ch, 4);
  stats.SaveYourSelf(ch);
  EXPECT_TRUE(rt::IsOpen(ch));  // the caller closes it
  rt::Close(ch);
  const std::string out = start.ReadFile("new.bin");
  const auto record = Encode(stats.Statistics());
  // Position 4 keeps "012", and the record overwrites everything from there, so the file is those
  // three bytes plus the record.
  ASSERT_EQ(out.size(), 3 + record.size());
  EXPECT_EQ(out.substr(0, 3), "012");
  EXPECT_EQ(std::vector<uint8_t>(out.begin() + 3, out.end()), record);
  // Decoding the saved bytes gives back the same record.
  EXPECT_EQ(Decode<TableStatisticsRecord>(std::vector<uint8_t>(out.begin() + 3, out.end())), stats.Statistics());
}

TEST_F(StatsFile, BadRecordsConvertNothing) {
  TableStatsObject stats;
  auto bytes = Encode(OlderRecord());
  // The byte offset of EndingHandTotal(17)'s variant, summing the encoded sizes of the fields
  // before it.
  const size_t variants = 4 + 4 + 80 + 4 + 4 + 4 + 4 + 12 + 4 + 4 + 4 + 4 + 4;  // EndingHandTotal(17)
  ASSERT_EQ(bytes[variants], 2);  // its type code, Integer
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int32_t error;
  };
  std::vector<uint8_t> objectCode = bytes;
  // Replacing the type code with 9, an object variant, must fail with UnsupportedVariantType.
  objectCode[variants] = 9;
  std::vector<uint8_t> longText = bytes;
  const size_t text = variants + 4 + 8 * 2;  // EndingHandTotal(26): code 8, then the length
  ASSERT_EQ(longText[text], 8);
  longText[text + 2] = 0xFF;
  longText[text + 3] = 0xFF;
  const Case cases[] = {
      {"empty", {}, rt::err::InputPastEndOfFile},
      {"cut short", std::vector<uint8_t>(bytes.begin(), bytes.end() - 1), rt::err::InputPastEndOfFile},
      {"an object variant", objectCode, rt::err::UnsupportedVariantType},
      {"a text past the end", longText, rt::err::InputPastEndOfFile},
  };
  for (const auto& k : cases) {
    // With "##" before it, the record starts at position 3; each failure must leave the position
    // at 3 and the statistics equal to a new record's.
    start.WriteFile("bad.bin", "##" + std::string(k.bytes.begin(), k.bytes.end()));
    const int16_t ch = rt::FreeFile();
    rt::Open("bad.bin", ch, rt::OpenMode::Binary, rt::OpenAccess::Read);
    rt::Seek(ch, 3);
    EXPECT_EQ(ErrorOf([&] { stats.ReadAndConvertA44xTableSpec(ch); }), k.error) << k.what;
    EXPECT_EQ(rt::Seek(ch), 3) << k.what;
    rt::Close(ch);
    EXPECT_EQ(stats.Statistics(), TableStatisticsRecord{}) << k.what;
  }
  // Channel 77 was never opened, so it fails with BadFileNameOrNumber.
  EXPECT_EQ(ErrorOf([&] { stats.ReadAndConvertA44xTableSpec(77); }), rt::err::BadFileNameOrNumber);
  // A plain rt::Object is not converted and gives null; HereIsA44xSPEC accepts null without
  // raising an error.
  EXPECT_EQ(stats.ConvertThis44xSPEC(std::make_shared<rt::Object>()), nullptr);
  stats.HereIsA44xSPEC(nullptr);
  int raised = 0;
  auto c = stats.HereIsMyStatisticsData().Connect([&](TableStatisticsRecord&) { ++raised; });
  EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace ostrevin
