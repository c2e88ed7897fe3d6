/*
 * Tests CardAssocWindow's sliding window and CardAssocObject's association counts, comparing them
 * against counts worked by hand. StaticShoe writes a one-deck .SHO file into a temporary folder
 * and deals cards that name its entries, so every shoe's card values are fixed. CountsOf collects
 * only the non-zero counters, so expected maps list just the cells a trace reaches. Error numbers
 * are checked through ErrorOf.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "CardAssocWindow.h"
#include "lumarick/CardAssocObject.h"
#include "rt/record.h"
#include "testsupport.h"
#include "ulvarine/aShoeOfCards.h"
#include "ulvarine/playCard.h"

using namespace lumarick;
using rt::testing::ErrorOf;

namespace {

// A shoe whose static card list gives these values for positions 1, 2, ...: a one-deck
// .SHO file holds them as its card entries, and the shoe's cards name their entries.
// `cards` positions are dealt; by default one per value.
std::shared_ptr<ulvarine::aShoeOfCards> StaticShoe(const rt::testing::TempStartFolder& folder,
                                                   const std::vector<int16_t>& values, int cards = -1,
                                                   bool allFirst = false) {
  rt::RecordWriter w;
  // One descriptor, then 52 entries, then dealing cards 0 to 52. Only positions 1 to values.size()
  // get an Actual value; the rest stay default.
  rt::WriteFields(w, ulvarine::aShoeDescriptor{"fixture", 1000, 52, 1, 0, 0});
  for (int16_t i = 1; i <= 52; ++i) rt::WriteFields(w, ulvarine::ShoeEntryDescriptor{i, 0});
  for (int16_t i = 0; i <= 52; ++i) {
    ulvarine::DealingCard c;
    if (i >= 1 && i <= static_cast<int16_t>(values.size())) c.Actual = values[static_cast<size_t>(i - 1)];
    rt::WriteFields(w, c);
  }
  folder.WriteFile("fixture.SHO", std::string(w.Bytes().begin(), w.Bytes().end()));
  auto shoe = std::make_shared<ulvarine::aShoeOfCards>();
  shoe->InputTheShoe("fixture.SHO");
  if (cards < 0) cards = static_cast<int>(values.size());
  for (int i = 1; i <= cards; ++i) {
    auto card = std::make_shared<ulvarine::playCard>();
    // With allFirst every card names entry 1, so the first value is dealt over and over.
    card->CardInShoe(static_cast<int16_t>(allFirst ? 1 : i));
    shoe->HereIsACard(card);
  }
  return shoe;
}

// The non-zero counts of a record, for comparing against counts worked by hand.
struct Counts {
  std::map<std::pair<int, int>, int> hits, follows;
  std::map<int, int> types, values;
  bool operator==(const Counts&) const = default;
};

Counts CountsOf(const CardAssociation& a) {
  Counts c;
  for (int i = 1; i <= 14; ++i)
    for (int j = 1; j <= 14; ++j) {
      const CardDescriptor& d = a.CardValue(i, j);
      if (d.Hits) c.hits[{i, j}] = d.Hits;
      if (d.FollowsHits) c.follows[{i, j}] = d.FollowsHits;
      // No pass in these tests should ever set FollowsCount.
      EXPECT_EQ(d.FollowsCount, 0);
    }
  for (int t = 11; t <= 14; ++t)
    if (a.CardTypeCount(t)) c.types[t] = a.CardTypeCount(t);
  for (int v = 1; v <= 10; ++v)
    if (a.CardValueCount(v)) c.values[v] = a.CardValueCount(v);
  return c;
}

int TotalValueCount(const CardAssociation& a) {
  int n = 0;
  for (int v = 1; v <= 10; ++v) n += a.CardValueCount(v);
  return n;
}

class CardAssoc : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder folder_;
};

}  // namespace

TEST(CardAssocWindow, SizeIsClampedAndSetsTheSlots) {
  CardAssocWindow w;
  EXPECT_EQ(w.WindowSize(), 2);
  EXPECT_EQ(w.PlusEnd(), 0);
  EXPECT_EQ(w.MinusEnd(), 0);
  struct Case {
    int16_t given, size, plus;
  } cases[] = {{3, 3, 1}, {13, 13, 6}, {20, 13, 6}, {1, 2, 1}, {-5, 2, 1}, {4, 4, 2}};
  for (const auto& c : cases) {
    w.WindowSize(c.given);
    EXPECT_EQ(w.WindowSize(), c.size) << c.given;
    EXPECT_EQ(w.PlusEnd(), c.plus) << c.given;
    EXPECT_EQ(w.MinusEnd(), -c.plus) << c.given;
  }
  EXPECT_EQ(w.WindowSlot(), 0);
}

TEST(CardAssocWindow, AFullWindowDropsItsOldestCard) {
  CardAssocWindow w;
  w.WindowSize(3);
  // After 1, 2, 3, 4 in a window of 3, the 1 has dropped out.
  for (int16_t v : {1, 2, 3, 4}) w.PutThisInTheWindow(v);
  EXPECT_EQ(w.WindowSlotContents(-1), 2);
  EXPECT_EQ(w.WindowSlotContents(0), 3);
  EXPECT_EQ(w.WindowSlotContents(1), 4);
  // Slots beyond the minus and plus ends raise 5.
  EXPECT_EQ(ErrorOf([&] { w.WindowSlotContents(2); }), 5);
  EXPECT_EQ(ErrorOf([&] { w.WindowSlotContents(-2); }), 5);

  w.ResetTheWindow();
  // A reset empties the slots but keeps the size.
  EXPECT_EQ(w.WindowSize(), 3);
  w.PutThisInTheWindow(9);
  w.PutThisInTheWindow(8);
  EXPECT_EQ(w.WindowSlotContents(-1), 9);
  EXPECT_EQ(ErrorOf([&] { w.WindowSlotContents(1); }), 5);  // not yet in the list

  w.WindowSize(13);
  for (int16_t v = 1; v <= 30; ++v) w.PutThisInTheWindow(v);
  // The last 13 of 1..30 are 18..30, with 24 in the middle.
  EXPECT_EQ(w.WindowSlotContents(-6), 18);
  EXPECT_EQ(w.WindowSlotContents(0), 24);
  EXPECT_EQ(w.WindowSlotContents(6), 30);
}

TEST_F(CardAssoc, NeedsAShoeAndStartsAllZero) {
  CardAssocObject a;
  EXPECT_EQ(a.CardAssociationData(), CardAssociation{});
  // Computing without a shoe raises 91.
  EXPECT_EQ(ErrorOf([&] { a.ComputeAssociationData(); }), 91);
}

TEST_F(CardAssoc, APassOverAKnownShoeMatchesCountsWorkedByHand) {
  CardAssocObject a;
  a.HereIsAShoe(StaticShoe(folder_, {2, 9, 1, 9, 6}));
  // Window 3: middles 9 (between 2 and 1), 1 (between 9 and 9), 9 (between 1 and 6).
  Counts expected;
  expected.values = {{9, 4}, {1, 2}};
  // The traced counts file 9 under type 12, 2 under 11 and 6 under 13, and file the ace under no
  // type.
  expected.types = {{12, 4}};
  expected.follows = {{{1, 9}, 2}};  // an ace in the middle follows its older neighbour
  expected.hits = {{{9, 2}, 1},  {{12, 2}, 1},  {{9, 11}, 1}, {{12, 11}, 1}, {{9, 1}, 2},  {{12, 1}, 2},
                   {{1, 9}, 2},  {{1, 12}, 2},  {{9, 6}, 1},  {{12, 6}, 1},  {{9, 13}, 1}, {{12, 13}, 1}};
  const CardAssociation r = a.ComputeAssociationData();
  EXPECT_EQ(CountsOf(r), expected);
  // CardAssociationData returns the last computed record.
  EXPECT_EQ(a.CardAssociationData(), r);
  EXPECT_EQ(a.CardAssociationData(), r);  // read twice, the same record
  EXPECT_EQ(a.ComputeAssociationData(), r);  // computed again, the same counts
}

TEST_F(CardAssoc, EqualNeighboursCountAsFollowing) {
  CardAssocObject a;
  a.HereIsAShoe(StaticShoe(folder_, {5, 5, 5}));
  Counts expected;
  expected.values = {{5, 2}};
  expected.types = {{11, 2}};
  // With a middle 5 between two 5s, each neighbour counts as a follow, giving 2.
  expected.follows = {{{5, 5}, 2}};
  expected.hits = {{{5, 5}, 2}, {{11, 5}, 2}, {{5, 11}, 2}, {{11, 11}, 2}};
  EXPECT_EQ(CountsOf(a.ComputeAssociationData()), expected);
}

TEST_F(CardAssoc, ResolutionSetsAnOddWindow) {
  // Five cards: a window of 3 examines three middles with two neighbours each, a window
  // of 5 one middle with four.
  CardAssocObject a;
  a.HereIsAShoe(StaticShoe(folder_, {2, 3, 4, 5, 6}));
  // Three middles with two neighbours each give 6.
  EXPECT_EQ(TotalValueCount(a.ComputeAssociationData()), 6);
  a.CardAssociationResolution(4);
  EXPECT_EQ(TotalValueCount(a.ComputeAssociationData()), 4);
  // The single middle card is 4, counted once for each of its four neighbours.
  EXPECT_EQ(a.CardAssociationData().CardValueCount(4), 4);
  a.CardAssociationResolution(14);  // ignored
  a.CardAssociationResolution(1);   // ignored
  EXPECT_EQ(TotalValueCount(a.ComputeAssociationData()), 4);
  a.CardAssociationResolution(2);  // 3
  EXPECT_EQ(TotalValueCount(a.ComputeAssociationData()), 6);
  a.CardAssociationResolution(12);  // 13: the shoe is shorter than the window
  // A shoe shorter than the window examines no middle, so every count is zero.
  EXPECT_EQ(a.ComputeAssociationData(), CardAssociation{});
}

TEST_F(CardAssoc, ANarrowerWindowAfterAWideOneCountsAsAFreshObject) {
  auto shoe = StaticShoe(folder_, {2, 9, 1, 9, 6, 3, 3, 10, 7, 8, 1, 4, 5, 6, 2, 10});
  CardAssocObject fresh;
  fresh.HereIsAShoe(shoe);
  const CardAssociation expected = fresh.ComputeAssociationData();
  CardAssocObject a;
  a.HereIsAShoe(shoe);
  a.CardAssociationResolution(13);
  a.ComputeAssociationData();
  a.CardAssociationResolution(3);
  // Nothing from the 13-wide pass carries into the 3-wide one.
  EXPECT_EQ(a.ComputeAssociationData(), expected);
}

TEST_F(CardAssoc, EmptyNeighboursAreSkippedAndABadMiddleCardRaises9) {
  CardAssocObject a;
  a.HereIsAShoe(StaticShoe(folder_, {0, 2, 0}));
  // Zero neighbours are skipped, so this shoe adds no count.
  EXPECT_EQ(a.ComputeAssociationData(), CardAssociation{});
  a.HereIsAShoe(StaticShoe(folder_, {2, 0, 3}));
  // A middle card of 0 or of 11 raises 9.
  EXPECT_EQ(ErrorOf([&] { a.ComputeAssociationData(); }), 9);
  a.HereIsAShoe(StaticShoe(folder_, {2, 11, 3}));
  EXPECT_EQ(ErrorOf([&] { a.ComputeAssociationData(); }), 9);
  // A shoe without a static card list cannot be read.
  auto plain = std::make_shared<ulvarine::aShoeOfCards>();
  plain->MakeAShoe(1, ulvarine::BoxCardOrderPossibilities::AK_AK_KA_KA);
  a.HereIsAShoe(plain);
  EXPECT_EQ(ErrorOf([&] { a.ComputeAssociationData(); }), 9);
}

TEST_F(CardAssoc, CountersStopAt32767) {
  CardAssocObject a;
  a.CardAssociationResolution(13);
  a.HereIsAShoe(StaticShoe(folder_, {5}, 3000, true));  // 2988 middles x 12 neighbours
  const CardAssociation r = a.ComputeAssociationData();
  // 2988 × 12 = 35856, which is more than 32767, so each counter reached stops at 32767.
  EXPECT_EQ(r.CardValueCount(5), 32767);
  EXPECT_EQ(r.CardValue(5, 5).Hits, 32767);
  EXPECT_EQ(r.CardValue(11, 11).Hits, 32767);
  EXPECT_EQ(r.CardTypeCount(11), 32767);
  // Type 14 is never reached with only 5s dealt.
  EXPECT_EQ(r.CardTypeCount(14), 0);
}
