/*
 * Checks the statistics records. Bounded arrays index from their declared lower bound, store the
 * first index fastest and raise 9 outside their bounds. Records copy and compare as whole values,
 * and field widths are pinned by static_assert. Enumeration values are fixed, including aliases
 * that share a value, and memberless classes can still be constructed.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "lumarick/Records.h"
#include "testsupport.h"

using namespace lumarick;
using rt::testing::ErrorOf;

TEST(BoundedArrays, TakeTheirRecordsBoundsAndRaise9Outside) {
  DealerBreakData d;
  // Occurances runs from −1 to 100, so its 102 elements put index −1 at the front and index 100 at
  // the back.
  EXPECT_EQ(d.Occurances.LBound(), -1);
  EXPECT_EQ(d.Occurances.UBound(), 100);
  d.Occurances(-1) = 7;
  d.Occurances(100) = 8;
  EXPECT_EQ(d.Occurances.Data().front(), 7);
  EXPECT_EQ(d.Occurances.Data().back(), 8);
  EXPECT_EQ(ErrorOf([&] { d.Occurances(-2); }), 9);
  EXPECT_EQ(ErrorOf([&] { d.Occurances(101); }), 9);

  FinalTotalDataResults f;
  // Result starts at 17, so index 32 is element 32 − 17 = 15 of the storage.
  EXPECT_EQ(ErrorOf([&] { f.Result(16); }), 9);
  EXPECT_EQ(ErrorOf([&] { f.Result(33); }), 9);
  f.Result(32).Hands = 3;
  EXPECT_EQ(f.Result.Data()[15].Hands, 3);
}

TEST(BoundedArrays, FirstIndexVariesFastest) {
  EvaluationStatisticsData e;  // (1 to 10, 2 to 22)
  // The offset is (i − 1) + 10 × (j − 2). So (2, 2) gives 1, (1, 3) gives 10, and 10 × 21 cells
  // give 210.
  e.Data(2, 2).Won = 1;        // second cell in memory
  e.Data(1, 3).Won = 2;        // one whole first-index run further
  EXPECT_EQ(e.Data.Data()[1].Won, 1);
  EXPECT_EQ(e.Data.Data()[10].Won, 2);
  EXPECT_EQ(e.Data.Data().size(), 210u);
  // (1, 1) fails the second bound and (0, 2) fails the first.
  EXPECT_EQ(ErrorOf([&] { e.Data(1, 1); }), 9);
  EXPECT_EQ(ErrorOf([&] { e.Data(0, 2); }), 9);
  EXPECT_EQ(PlayerHandStatisticData{}.Data.Data().size(), 231u);
  EXPECT_EQ(CardEvaluationData{}.CardData.Data().size(), 1728u);
}

TEST(Records, AreValuesThatCopyWhole) {
  CardAssociation a;
  a.CardValue(14, 1).FollowsHits = 4;
  a.CardTypeCount(14) = 2;
  // The copy owns its cells, so changing b leaves a at 4. Equality compares every cell, so
  // matching the cell again makes a and b equal.
  CardAssociation b = a;
  b.CardValue(14, 1).FollowsHits = 5;
  EXPECT_EQ(a.CardValue(14, 1).FollowsHits, 4);
  EXPECT_NE(a, b);
  b.CardValue(14, 1).FollowsHits = 4;
  EXPECT_EQ(a, b);
  // A histogram whose element -1 disagrees with its bins is taken as it is.
  DealerBreakData d;
  d.Occurances(-1) = 3;
  d.Occurances(5) = 10;
  // Copying neither recomputes element −1 nor checks it against the bins, so it stays 3 while bin
  // 5 holds 10.
  DealerBreakData copy = d;
  EXPECT_EQ(copy.Occurances(-1), 3);
}

TEST(Records, FieldsKeepTheirDeclaredWidths) {
  // Pins each field's exact type so record widths stay fixed. The short and extended forms of the
  // same counter differ in width.
  static_assert(std::is_same_v<decltype(WinLoseBreakPushStatistics::SurrenderedInCorrectly), int16_t>);
  static_assert(std::is_same_v<decltype(ExtendedWinLoseBreakPushStatistics::SurrenderedInCorrectly), int32_t>);
  static_assert(std::is_same_v<decltype(MoneyEvaluationData::BettingPhase), int16_t>);
  static_assert(std::is_same_v<decltype(MoneyPerformanceDataBlock::TotalMoneyLost), float>);
  static_assert(std::is_same_v<decltype(PerformanceInsuranceBetData::InsuranceShoulda), int32_t>);
  static_assert(std::is_same_v<decltype(LastCardData::Occured), int32_t>);
  static_assert(std::is_same_v<decltype(CardDescriptor::FollowsCount), int16_t>);
  // Four bytes each means both enums keep a 32-bit underlying type.
  static_assert(sizeof(HandOutcomePossibilities) == 4 && sizeof(CardExtents) == 4);
  PlayerHandEvaulation p;
  p.UPcard(11).Won = 1;
  EXPECT_EQ(p.UPcard.Data().size(), 12u);
}

TEST(Enumerations, KeepTheirValuesAndSpellings) {
  EXPECT_EQ(static_cast<int32_t>(HandOutcomePossibilities::theHandSurrenderedInCorrectly), 8);
  EXPECT_EQ(static_cast<int32_t>(PlayerStrategyTrackingPossibilities::FutureStrategyTrackingMethod), 5);
  // Each pair are aliases of one value, so they compare equal.
  EXPECT_EQ(LastCardDrawnValuePossibilities::WasATen, LastCardDrawnValuePossibilities::WasAFaceCard);
  EXPECT_EQ(PlayerStrategyTrackingPossibilities::noStrategyTracking,
            PlayerStrategyTrackingPossibilities::StrategyTrackingDisabled);
  EXPECT_EQ(static_cast<int32_t>(CardExtents::theDisplayCardLimit), 8);
  EXPECT_EQ(static_cast<int32_t>(CardExtents::HundredRows), 100);
  // Names are kept as declared, FinalTotasIs26 included.
  EXPECT_EQ(static_cast<int32_t>(FinalTotalPossibilities::FinalTotasIs26), 26);
  EXPECT_EQ(static_cast<int32_t>(FinalTotalPossibilities::FinalTotasIs28), 28);
  EXPECT_EQ(static_cast<int32_t>(FinalTotalPossibilities::FinalTotalIsBJ), 31);
  EXPECT_EQ(static_cast<int32_t>(FinalTotalPossibilities::FinalTotalIs23PLus), 32);
  EXPECT_EQ(static_cast<int32_t>(CardAssociationType::CardAssociationIsNeutral), 13);
  EXPECT_EQ(static_cast<int32_t>(OrvanePerformanceEvaluationGoodies::OrvanePerformanceEvaluationShuffleLimit), 10000);
  EXPECT_EQ(static_cast<int32_t>(EndingTotalDisplayPossibilities::DisplayEndingRawData), 5);
  EXPECT_EQ(static_cast<int32_t>(SeatIdentifierPossibilities::Seat8Identifier), 8);
}

TEST(MemberlessClasses, CanBeMadeByName) {
  [[maybe_unused]] LastCardEvaluation a;
  [[maybe_unused]] PerformanceDataBlocks b;
  [[maybe_unused]] PlayerStatsDataBlocks c;
  [[maybe_unused]] MoneyEvalDataBlocks d;
  [[maybe_unused]] HandResultObject e;
  // HandResultObject has no data members at all.
  static_assert(std::is_empty_v<HandResultObject>);
}
