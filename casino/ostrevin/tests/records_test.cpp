// The records of the casino descriptor, the table statistics and the player hand: their
// sizes on disk, the places of their landmark fields and their round trips.
#include <gtest/gtest.h>

#include <cstring>

#include "ostrevin/ostrevin.h"
#include "rt/error.h"
#include "testsupport.h"

namespace ostrevin {
namespace {

int16_t I16At(const std::vector<uint8_t>& b, size_t at) {
  int16_t v;
  // memcpy reads from any offset with no alignment requirement, in the host's byte order.
  std::memcpy(&v, b.data() + at, 2);
  return v;
}
int32_t I32At(const std::vector<uint8_t>& b, size_t at) {
  int32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

TEST(DescriptorRecords, SizesOnDiskFollowTheTexts) {
  TableControlRecord control;
  // 499 bytes with an empty description. Each description character adds one: "Seven Oaks" is 10
  // characters, so the record takes 509.
  EXPECT_EQ(EncodedSize(control), 499u);
  control.Casino.Description = "Seven Oaks";
  EXPECT_EQ(EncodedSize(control), 499u + 10u);

  // The shuffle records contain no texts, so their sizes are fixed.
  EXPECT_EQ(EncodedSize(ShuffleDescriptorRecord{}), 164u);
  EXPECT_EQ(EncodedSize(ShuffleDescriptorRecord44x{}), 116u);

  TableSpecificationsRecord specs;
  EXPECT_EQ(EncodedSize(specs), 179u);
  specs.Betting.LimitsDescription = "5-500";
  specs.PreviousBetting.LimitsDescription = "10-1000";
  // Each limit description adds its own length: 179 + 5 + 7.
  EXPECT_EQ(EncodedSize(specs), 179u + 5u + 7u);

  // Ten 2-byte and five 4-byte fields give 40 bytes. The second hand record has three 2-byte and
  // eighteen 4-byte fields, which give 78.
  EXPECT_EQ(EncodedSize(PlayerHandGoodies{}), 10u * 2u + 5u * 4u);
  EXPECT_EQ(EncodedSize(PlayerHandGoodies2{}), 3u * 2u + 18u * 4u);
}

TEST(DescriptorRecords, ControlLandmarksSitWhereTheLayoutSays) {
  TableControlRecord r;
  r.OrvaneVersionID = 440;
  r.Casino.Description = "Lakeside";  // n = 8
  r.Casino.ID = 77;
  for (int seat = 1; seat <= 7; ++seat)
    for (int col = 0; col <= 1; ++col) r.Player.Index(seat, col) = seat * 10 + col;
  r.Vigorish(-1).LowValue = -3;
  r.WaitingPlayers.Back = 9;
  r.LastMinute10 = 0x01020304;
  const auto b = Encode(r);
  const size_t n = 8;
  // 499 + 8 = 507 bytes.
  ASSERT_EQ(b.size(), 499u + n);
  EXPECT_EQ(I32At(b, 6), 440);
  // The description's length sits as an int16 at offset 18, and its text fills offsets 20 to 27.
  EXPECT_EQ(I16At(b, 18), 8);
  EXPECT_EQ(std::string(b.begin() + 20, b.begin() + 28), "Lakeside");
  // Fields after the text shift by its length: ID sits at 116 + 8 = 124.
  EXPECT_EQ(I16At(b, 116 + n), 77);
  // Seat by column, the column varying fastest: (1,0), (1,1), (2,0) .. (7,1).
  for (int k = 0; k < 14; ++k) EXPECT_EQ(I32At(b, 279 + n + 4 * k), (k / 2 + 1) * 10 + k % 2) << k;
  // Vigorish(-1) is that array's first element, at 431 + n.
  EXPECT_EQ(I16At(b, 431 + n), -3);
  EXPECT_EQ(I16At(b, 457 + n), 9);
  // The last four bytes, offsets 503 to 506, end the 507-byte record.
  EXPECT_EQ(I32At(b, 495 + n), 0x01020304);
}

TEST(DescriptorRecords, ShuffleAndTableSetupLandmarks) {
  ShuffleDescriptorRecord s;
  s.OrvaneVersionID = 440;
  s.Shuffle.Instructions(0).Riffles = 5;
  s.Shuffle.Instructions(3).WeShouldStrip = -1;
  s.Wash.Type = 7;
  const auto sb = Encode(s);
  // In the shuffle record the version sits at offset 2.
  EXPECT_EQ(I32At(sb, 2), 440);
  EXPECT_EQ(I16At(sb, 80), 5);
  EXPECT_EQ(I16At(sb, 80 + 14), -1);
  // Wash.Type is stored as a 32-bit value.
  EXPECT_EQ(I32At(sb, 116), 7);

  TableSpecificationsRecord t;
  t.ActualDeckCount = 6;
  t.AutoWin = 0xAB;
  t.Betting.Limits.Minimum = 5;
  t.Betting.LimitsDescription = "x";  // p = 1
  t.BlackjackPays = 1.5f;
  t.OrvaneVersionID = 440;
  t.PreviousBetting.LimitsDescription = "yz";  // q = 2
  t.PreviousBetting.SinceRoundNumber = 12;
  t.TenSplits = 3;
  const auto tb = Encode(t);
  ASSERT_EQ(tb.size(), 179u + 3u);
  // AutoWin takes a single byte at offset 4.
  EXPECT_EQ(tb[4], 0xAB);
  EXPECT_EQ(I16At(tb, 5), 5);
  // The first description's length, p = 1, sits at offset 9. Fields after it shift by 1: the
  // version at 17 + 1.
  EXPECT_EQ(I16At(tb, 9), 1);
  EXPECT_EQ(I32At(tb, 17 + 1), 440);
  EXPECT_EQ(I16At(tb, 105 + 1), 2);
  // After the second description, later fields shift by p + q = 3.
  EXPECT_EQ(I16At(tb, 107 + 3), 12);
  EXPECT_EQ(I16At(tb, 137 + 3), 3);
}

TEST(DescriptorRecords, RoundTripWholeRecords) {
  TableControlRecord c;
  c.Casino.Description = "Harbor Lights";
  SetText(c.Casino.CasinoName, "Harbor");
  SetText(c.Casino.Font(2).fontName, "Sans");
  c.Casino.Font(2).PointSize = 12;
  c.CardsHaveBeenDealt = true;
  c.OldBlackjackPays = 1.5f;
  c.Vigorish(1).VigorishAmount = 0.05f;
  c.PreviousGameType(11) = -7;
  // Setting texts, nested array elements, floats and a Boolean survives Encode and Decode with
  // every field equal.
  EXPECT_EQ(Decode<TableControlRecord>(Encode(c)), c);
  // CasinoName is a fixed-width text, filled with spaces after "Harbor".
  EXPECT_EQ(TextOf(c.Casino.CasinoName), "Harbor                   ");

  ShuffleDescriptorRecord s;
  s.BoxOrder = -2;
  s.Shuffle.Pick = 0.25f;
  s.Retractable.PenetrationDifference = 123456;
  s.Wash.hasOccured = true;
  EXPECT_EQ(Decode<ShuffleDescriptorRecord>(Encode(s)), s);

  TableSpecificationsRecord t;
  t.DisallowSplits(10) = true;
  t.SpecialtyGames.MultiActionBlackjack = 3;
  t.Betting.LimitsDescription = "25 - 2500";
  t.HousePercentage = -0.57f;
  EXPECT_EQ(Decode<TableSpecificationsRecord>(Encode(t)), t);

  PlayerHandGoodies h;
  h.Wager3 = 12.5f;
  h.HandStatus = -4;
  EXPECT_EQ(Decode<PlayerHandGoodies>(Encode(h)), h);

  PlayerHandGoodies2 h2;
  h2.InsuranceWager = 5.0f;
  // 70000 lies past the 16-bit range, so its round trip shows this field keeps 32 bits.
  h2.PlayingSTrategy = 70000;
  EXPECT_EQ(Decode<PlayerHandGoodies2>(Encode(h2)), h2);

  ShuffleDescriptorRecord44x older;
  older.Instructions(2).Riffles = 3;
  older.SwapQ2 = -1;
  older.LastMinute5 = 9;
  const auto ob = Encode(older);
  EXPECT_EQ(I16At(ob, 10 + 8), 3);  // Instructions(2) at 10 + 2 x 4
  // SwapQ2 at offset 106 and LastMinute5 at 112 place the older record's tail fields.
  EXPECT_EQ(I16At(ob, 106), -1);
  EXPECT_EQ(I32At(ob, 112), 9);
  EXPECT_EQ(Decode<ShuffleDescriptorRecord44x>(ob), older);
}

TEST(DescriptorRecords, ShortBytesRaiseInputPastEnd) {
  auto b = Encode(ShuffleDescriptorRecord{});
  // One byte short of the fixed size raises the past-end error.
  b.pop_back();
  EXPECT_EQ(rt::testing::ErrorOf([&] { Decode<ShuffleDescriptorRecord>(b); }), rt::err::InputPastEndOfFile);
  // A description length that runs past the bytes.
  auto c = Encode(TableControlRecord{});
  // Bytes 18 and 19 make the little-endian length 0x7FFF = 32767, far past the 499 bytes present.
  c[18] = 0xFF;
  c[19] = 0x7F;
  EXPECT_EQ(rt::testing::ErrorOf([&] { Decode<TableControlRecord>(c); }), rt::err::InputPastEndOfFile);
}

// Sizes on disk of the statistics parts, summed from their field lists.
constexpr size_t kQWLB = 6 * 4 + 3 * 4 + 3 * 4 + 4;                        // 52
// Two 1-byte, two 4-byte and twenty-two 4-byte fields give 98.
constexpr size_t kFollows = 1 + 1 + 4 + 4 + 22 * 4;                         // 98
constexpr size_t kLastCardBlock = 4 + 10 * 4;                               // 44
// Nine blocks plus one more: 10 x 44 = 440.
constexpr size_t kLastCardDrawn = 9 * kLastCardBlock + kLastCardBlock;      // 440
constexpr size_t kNonBreak = 2 + 2 + 101 * 2;                               // 206
constexpr size_t kSuccessive = 2 + 11 * 4 + 11 * 4 + 4 + 11 * 4 + 4 + 11 * 4;  // 186
constexpr size_t kWLPBS = 7 * 4;
constexpr size_t kSeen = 3 * 4;
constexpr size_t kPats = 4 * 4;
constexpr size_t kStiffs = 2 * 4;
constexpr size_t kTrackStiffs = 2 * 4;
constexpr size_t kEmptyEnding = 10 * 2;  // ten empty variants, a type code each

TEST(StatisticsRecords, SizesFromTheFieldLists) {
  // These fields are common to both statistics records, and the comments name the first or last
  // field of each group.
  const size_t shared = 4 + 4 + 20 * 4 + 4 + 4 + 4            // AceBreaks .. BlackJackCount
                        + 4 + 4                                // BreakDraws, CurrentTableMoney
                        + 4 + 4 + 4                            // DealerBreaks, DealerCards, DealerTokes
                        + 4                                    // EffectiveCardCount
                        + kEmptyEnding + 4 + 2                 // EndingHandTotal, EndingTotal, FaceUpRounds
                        + 4 + 4                                // FirstBase
                        + 25 * kFollows + 11 * kQWLB + 7 * kQWLB + 7 * 4 + 5 * 4 + 4  // .. InitialTableMoney
                        + 11 * 4 + kLastCardDrawn + 2 + 2 + kNonBreak + 4   // LastCardTrack .. OverallTokes
                        + 4 + 4 + 4 + 2                        // PairCount .. PushRounds
                        + 101 * kQWLB + 4 + 2 + 2               // RunningCount .. ShoePlayers
                        + 6 * 4 + kSuccessive                  // StandShorts .. Succesive
                        + kSeen + 2 + 2 + 5 * kPats + 5 * kStiffs + 101 * kQWLB + 4  // .. UnResolvedHands
                        + 2 * kTrackStiffs + 10 * kWLPBS + 2;  // .. WinLose
  // The current record adds these groups to the common part.
  const size_t current = shared + 4 * 4                           // Action
                         + 4                                      // OrvaneVersionID
                         + 25 * (3 * 4 + 2 * 4)                   // BreakHandDetails
                         + 3 * 4                                  // Cards
                         + 4 + 4                                  // DealerBreaksByDrawingA9, A10
                         + 15 * 14 * 4                            // DealerHandMakeUP
                         + (4 + 4 + 4 + 4 + 4 + 4 + 4 * 4)        // Insurance
                         + (2 + 2)                                // OverUnder
                         + (4 + 2 + 4)                            // Rounds
                         + 3 * 4                                  // Soft17
                         + 6 * 4                                  // SpecialBet
                         + (4 + 4 + 4 + 4 + 4 + 4 + 4 + 4)        // Table
                         + 7 * 2 + 7 * 4;                         // UnusedIntegers, UnusedLongs
  // The older record adds its own fields to the same common part instead.
  const size_t older = shared + 3 * 4                             // CardsDealt, CardsPlayed, CardsRound
                       + 6 * 4                                    // the six insurance fields
                       + 2 + 2                                    // OverUnderBets, OverUnderWins
                       + 4 + 2 + 4                                // Rounds, RoundsShuffle, RoundsThisWash
                       + 3 * 4 + 4 * 4                            // Soft17.., SpecialBet..
                       + 8 * 4                                    // Table..
                       + 7 * 4;                                   // X_UnusedLongs
  EXPECT_EQ(EncodedSize(TableStatisticsRecord{}), current);
  EXPECT_EQ(EncodedSize(TableStats44x{}), older);
}

TEST(StatisticsRecords, VariantsAndNestedArraysRoundTrip) {
  TableStatisticsRecord s;
  // Filling two of the ten variants adds 2 + 2 + 4 bytes in all. Every other change here keeps the
  // fixed size.
  s.EndingHandTotal(17) = rt::Variant(int16_t{5});
  s.EndingHandTotal(26) = rt::Variant(std::string("bust"));
  // Follows takes -1 in either index, as at (-1, 3) and (3, -1).
  s.Follows(-1, 3).Slot(22) = 99;
  s.Follows(3, -1).Count = 7;
  s.RunningCount(-50).StandShortsThat.Won = 4;
  s.DealerHandMakeUP(14, 13) = 8;
  s.UpCardStats(10).Wins = 3;
  const auto b = Encode(s);
  EXPECT_EQ(b.size(), EncodedSize(TableStatisticsRecord{}) + 2 + 2 + 4);
  EXPECT_EQ(Decode<TableStatisticsRecord>(b), s);

  TableStats44x o;
  // A Boolean variant also round trips in the older record.
  o.EndingHandTotal(20) = rt::Variant(true);
  o.CardsRound = 17;
  o.X_UnusedLongs(6) = -1;
  o.TrackStiff(12).Breaks = 2;
  EXPECT_EQ(Decode<TableStats44x>(Encode(o)), o);
}

TEST(StatisticsRecords, ArrayBoundsRaiseTheSubscriptError) {
  TableStatisticsRecord s;
  // 4 in Follows' first index and 16 in HandsOf lie outside their declared bounds, so both raise
  // the subscript error.
  EXPECT_EQ(rt::testing::ErrorOf([&] { s.Follows(4, 0); }), rt::err::SubscriptOutOfRange);
  EXPECT_EQ(rt::testing::ErrorOf([&] { s.HandsOf(16); }), rt::err::SubscriptOutOfRange);
}

}  // namespace
}  // namespace ostrevin
