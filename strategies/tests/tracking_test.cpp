/*
 * Checks the bet-tracking and strategy-display classes. A new BetControlBlock reads as all false
 * and zero, its setters store what its getters return, TotalMoney adds up three amounts, and
 * LockupCount turns a Variant into a 16-bit integer or rejects it with an error number.
 * StrategyDataBlock turns the numbers held in a shared StrategyDataData into display texts, and
 * table-driven cases pin these down value by value. Data reaches a block through
 * HereIsSomeStrategyDataBlockData, and Data() must give back that same pointer. Passing null still
 * leaves a non-null data object behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pellarow/BetControlBlock.h"
#include "pellarow/StrategyData.h"
#include "testsupport.h"

namespace pellarow {
namespace {

using rt::testing::ErrorOf;

// Every flag getter must read false, every float and int16_t getter zero, and the lockup count
// integer zero.
TEST(BetControlBlock, NewBlockIsZero) {
  BetControlBlock b;
  EXPECT_FALSE(b.ABuyinOccurred() || b.ALockupOccurred() || b.ATipTokeOccurred() || b.AUnitsizeAdjustmentHappened() ||
               b.AutoManualBet() || b.AWagerWasMade() || b.BuyinFromLockup() || b.DataInputStatus() ||
               b.IsAManualPlayer() || b.ScrollBarInUnits() || b.SkipBetRequested() || b.UseLockedUpMoney());
  for (float v : {b.Bankroll(), b.DefaultBuyin(), b.LastBuyin(), b.LockedUp(), b.PreviousWager(),
                  b.ReplicateThisWager(), b.TableBuyin(), b.TableMoney(), b.TipTokeAmount(), b.UnitsBet(),
                  b.UnitSize(), b.Wager(), b.WinLoseColors(), b.TotalMoney()})
    EXPECT_EQ(v, 0);
  for (int16_t v : {b.BettingMinimum(), b.PlayerHistory(), b.TableMaximum(), b.TableMinimum()}) EXPECT_EQ(v, 0);
  EXPECT_EQ(b.LockupCount().ToInteger(), 0);
}

TEST(BetControlBlock, StoresAndTotals) {
  BetControlBlock b;
  b.Bankroll(100);
  b.TableMoney(25.5f);
  b.LockedUp(10);
  // TotalMoney is Bankroll + TableMoney + LockedUp: 100 + 25.5 + 10 = 135.5, which is exact in
  // float.
  EXPECT_EQ(b.TotalMoney(), 135.5f);
  b.SkipBetRequested(true);
  b.TableMinimum(5);
  // The test expects a negative history and a WinLoseColors of 255 to read back unchanged.
  b.PlayerHistory(-99);
  b.WinLoseColors(255);
  EXPECT_TRUE(b.SkipBetRequested());
  EXPECT_EQ(b.TableMinimum(), 5);
  EXPECT_EQ(b.PlayerHistory(), -99);
  EXPECT_EQ(b.WinLoseColors(), 255);
  // 3e38 + 3e38 = 6e38, which is above the largest float (about 3.4e38), so TotalMoney is expected
  // to raise error 6 instead of returning a sum.
  b.Bankroll(3e38f);
  b.TableMoney(3e38f);
  EXPECT_EQ(ErrorOf([&] { b.TotalMoney(); }), 6);
}

TEST(BetControlBlock, LockupCountIsAnInteger) {
  BetControlBlock b;
  // A numeric string is accepted and stored as a 16-bit integer, as the Type comparison with an
  // int16_t Variant shows.
  b.LockupCount(rt::Variant(std::string("3")));
  EXPECT_EQ(b.LockupCount().Type(), rt::Variant(int16_t{3}).Type());
  EXPECT_EQ(b.LockupCount().ToInteger(), 3);
  // 40000 is above the int16_t maximum of 32767 and gives error 6; a non-numeric string gives
  // error 13. Neither failure may change the stored 3, which the check after them confirms.
  EXPECT_EQ(ErrorOf([&] { b.LockupCount(rt::Variant(int32_t{40000})); }), 6);
  EXPECT_EQ(ErrorOf([&] { b.LockupCount(rt::Variant(std::string("three"))); }), 13);
  EXPECT_EQ(b.LockupCount().ToInteger(), 3);
  // A fractional value is accepted, and 2.5 reads back as 2.
  b.LockupCount(rt::Variant(2.5));
  EXPECT_EQ(b.LockupCount().ToInteger(), 2);
}

TEST(StrategyDataBlock, Texts) {
  struct Case {
    std::function<void(StrategyDataData&)> set;
    std::function<std::string(const StrategyDataBlock&)> get;
    std::string text;
  };
  const std::vector<Case> cases = {
      {[](auto& d) { d.AdjustedCount(0); }, [](auto& b) { return b.AdjustedCount(); }, "??"},
      {[](auto& d) { d.AdjustedCount(7); }, [](auto& b) { return b.AdjustedCount(); }, "07"},
      {[](auto& d) { d.BiasRating(BiasRatingPossibilities{0}); }, [](auto& b) { return b.BiasRating(); }, "N/A"},
      {[](auto& d) { d.BiasRating(BiasRatingPossibilities{12}); }, [](auto& b) { return b.BiasRating(); }, "12"},
      {[](auto& d) { d.TargetRating(TargetRatingPossibilities{-1}); }, [](auto& b) { return b.TargetRating(); }, "N/A"},
      {[](auto& d) { d.TargetRating(TargetRatingPossibilities{3}); }, [](auto& b) { return b.TargetRating(); }, "03"},
      {[](auto& d) { d.DealerBreaks(0.285f); }, [](auto& b) { return b.DealerBreaks(); }, "28.50%"},
      {[](auto& d) { d.RunningCount(-3); }, [](auto& b) { return b.RunningCount(); }, "-03"},
      {[](auto& d) { d.TrueCount(12); }, [](auto& b) { return b.TrueCount(); }, "12"},
      {[](auto& d) { d.AceCount(0); }, [](auto& b) { return b.AceCount(); }, "0"},
      {[](auto& d) { d.TenCount(16); }, [](auto& b) { return b.TenCount(); }, "16"},
      {[](auto& d) { d.FiveCount(-2); }, [](auto& b) { return b.FiveCount(); }, "-2"},
      {[](auto& d) { d.CoreCardCount(5); }, [](auto& b) { return b.CoreCardCount(); }, "5"},
  };
  // A fresh data object and a fresh block for each case keep a field set in one case from leaking
  // into the next.
  for (const Case& c : cases) {
    auto d = std::make_shared<StrategyDataData>();
    c.set(*d);
    StrategyDataBlock b;
    b.HereIsSomeStrategyDataBlockData(d);
    EXPECT_EQ(c.get(b), c.text);
    // The block must hold the very shared_ptr it was given.
    EXPECT_EQ(b.Data(), d);
  }
}

// Clump types -20, -10, 0, 10 and 20 have texts, while 5 and 30 give an empty string. "Neutral "
// carries a trailing space, which makes it eight characters like the others.
TEST(StrategyDataBlock, ClumpTexts) {
  const std::vector<std::pair<int32_t, std::string>> cases = {
      {0, "Neutral "}, {-10, "Dealer -"}, {-20, "Dealer +"}, {10, "Player -"}, {20, "Player +"}, {5, ""}, {30, ""}};
  for (const auto& [type, text] : cases) {
    auto d = std::make_shared<StrategyDataData>();
    d->ClumpType(static_cast<ClumpTypePossibilities>(type));
    StrategyDataBlock b;
    b.HereIsSomeStrategyDataBlockData(d);
    EXPECT_EQ(b.ClumpType(), text) << type;
  }
}

// Texts set directly on the block survive a later hand-over of data, even a null one.
// DealerHandStiff, which no data supplied, reads empty, while the count and percentage getters
// still format zero data.
TEST(StrategyDataBlock, UntouchedTextsAndAnEmptyReference) {
  StrategyDataBlock b;
  b.ActionHold("hold");
  b.EndingTotal("17");
  b.HereIsSomeStrategyDataBlockData(nullptr);
  ASSERT_NE(b.Data(), nullptr);
  EXPECT_EQ(b.ActionHold(), "hold");
  EXPECT_EQ(b.EndingTotal(), "17");
  EXPECT_EQ(b.DealerHandStiff(), "");
  EXPECT_EQ(b.AdjustedCount(), "??");
  EXPECT_EQ(b.RunningCount(), "00");
  EXPECT_EQ(b.DealerBreaks(), "00.00%");
}

// New data starts at zero with a neutral clump type, and float fields keep their fractions. A
// reset list reports 0 for its top entry and bottom index, and asking it for a previous value
// gives an empty result.
TEST(StrategyDataData, NewIsZeroAndStores) {
  StrategyDataData d;
  EXPECT_EQ(d.DealerEndingTotal(), 0);
  EXPECT_EQ(d.ClumpType(), ClumpTypePossibilities::ClumpTypeIsNeutral);
  d.DealerHandStiff(0.25f);
  d.DealerEndingTotal(18.5f);
  EXPECT_EQ(d.DealerHandStiff(), 0.25f);
  EXPECT_EQ(d.DealerEndingTotal(), 18.5f);
  aGenericODEList list;
  list.Reset();
  EXPECT_EQ(list.TopEntry(), ODELimits{0});
  EXPECT_EQ(list.BottomEntryIndex(), ODELimits{0});
  EXPECT_TRUE(list.PreviousValue(1, 2).IsEmpty());
}

}  // namespace
}  // namespace pellarow
