/*
 * Tests DeckShoeGenerator, which fills a static shoe of DealingCard entries deck by deck in a
 * chosen box card order, and StaticShoeObject. AllocateStaticShoe sizes the shoe, then
 * MakeUsSomeCards writes decks from place 1 on. Ordered making takes one draw from the 'ulvarine'
 * library random source, and the random order takes two more passes of draws over the shoe. Draws
 * are scripted or seeded, so results are fixed. Places run from 0 to the size, place 0 stays
 * empty, and positions outside raise 9.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "rt/random.h"
#include "ulvarine/DeckShoeGenerator.h"
#include "ulvarine/StaticShoeObject.h"
#include "ulvarine_test_support.h"

using namespace ulvarine;
using ulvarine::testing::ErrorOf;

namespace {

using Order = BoxCardOrderPossibilities;


// A shoe made with a colour draw of 1 from a scripted source.
DeckShoeGenerator Made(int16_t size, int16_t decks, Order order) {
  // One scripted draw of 1 answers the single draw that ordered making takes.
  rt::testing::ScriptDraws("ulvarine", {1});
  DeckShoeGenerator g;
  g.AllocateStaticShoe(size);
  // The second argument bounds that draw: with 2 the call is UpTo 2.
  g.MakeUsSomeCards(decks, 2, order);
  return g;
}

// One deck of the shoe read as its suits' directions, "AK" or "KA", Clubs to Diamonds.
std::string Pattern(const DeckShoeGenerator& g, int deck) {
  std::string out;
  for (int s = 0; s < 4; ++s) {
    // Place of the suit's first card: deck 2, suit index 2 begins at 52 + 26 + 1 = 79.
    int first = 52 * (deck - 1) + 13 * s + 1;
    int16_t rank = static_cast<int16_t>(g.StaticShoe(first).Raw % 100);
    if (!out.empty()) out += ' ';
    out += rank == 1 ? "AK" : rank == 13 ? "KA" : "??";
  }
  return out;
}

TEST(DeckShoeGenerator, ASixDeckShoeInTheFirstOrder) {
  DeckShoeGenerator g = Made(312, 6, Order::AK_AK_KA_KA);
  DealingCard c = g.StaticShoe(1);
  // Place 1 holds the ace of suit 1, with Actual 1, deck 1 and made at place 1; the fourth, sixth
  // and eighth fields stay zero.
  EXPECT_EQ(c, (DealingCard{101, 1, 1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(g.StaticShoe(13).Raw, 113);
  // Actual caps the king's 13 at 10.
  EXPECT_EQ(g.StaticShoe(13).Actual, 10);
  // Suit 3 begins at place 27 and runs king first in this order.
  EXPECT_EQ(g.StaticShoe(27).Raw, 313);
  EXPECT_EQ(g.StaticShoe(53).Raw, 101);
  EXPECT_EQ(g.StaticShoe(53).DeckNumber, 2);
  // The last place is deck 6's ace of suit 4, the end of its king-first run.
  EXPECT_EQ(g.StaticShoe(312), (DealingCard{401, 4, 1, 0, 6, 0, 312, 0}));
  EXPECT_EQ(g.StaticShoe(0), DealingCard{});
  // Making cards leaves the order list at place k to k, place 0 included.
  for (int k = 0; k <= 312; ++k) EXPECT_EQ(g.ShoeCardOrder(k), k);
}

TEST(DeckShoeGenerator, EveryOrderMakesItsDeckPatterns) {
  // An unknown order value, 1234, makes the same deck as the first order.
  struct Case {
    Order order;
    std::vector<std::string> decks;
  } cases[] = {
      {Order::AK_AK_KA_KA, {"AK AK KA KA", "AK AK KA KA"}},
      {Order::RandomBoxCardOrder, {}},
      {Order::AK_AK_AK_AK, {"AK AK AK AK", "AK AK AK AK"}},
      {Order::AK_KA_AK_KA, {"AK KA AK KA", "AK KA AK KA"}},
      {Order::AK_AK_AK_KA, {"AK AK AK KA", "AK AK AK KA"}},
      {Order::KA_KA_KA_KA, {"KA KA KA KA", "KA KA KA KA"}},
      {Order::KA_AK_KA_AK, {"KA KA AK AK", "KA KA AK AK"}},
      {Order::KA_KA_AK_AK_AK_AK_KA_KA,
       {"KA KA AK AK", "AK AK KA KA", "KA KA AK AK", "AK AK KA KA", "KA KA AK AK"}},
      {Order::AK_KA_AK_KA_AK_AK_KA_KA,
       {"AK AK KA KA", "AK AK KA KA", "KA KA AK AK", "KA KA AK AK", "AK AK KA KA", "AK AK KA KA", "KA KA AK AK",
        "KA KA AK AK", "AK AK KA KA", "AK AK KA KA", "AK AK KA KA", "AK AK KA KA"}},
      {Order::AAAA222233334444Etc, {"AK AK KA KA", "AK AK KA KA"}},
      {Order::NoBoxCardOrder, {"AK AK KA KA"}},
      {static_cast<Order>(1234), {"AK AK KA KA"}},
  };
  for (const auto& c : cases) {
    // The random order has no fixed pattern; later tests cover it.
    if (c.decks.empty()) continue;
    const int16_t n = static_cast<int16_t>(c.decks.size());
    // The shoe has exactly as many decks as the case lists, so every listed pattern is read.
    DeckShoeGenerator g = Made(static_cast<int16_t>(52 * n), n, c.order);
    for (int d = 1; d <= n; ++d)
      EXPECT_EQ(Pattern(g, d), c.decks[static_cast<size_t>(d - 1)]) << static_cast<int>(c.order) << " deck " << d;
  }
}

TEST(DeckShoeGenerator, TheTwoDeckSevenThousandOrderPutsTheCardsWhereExpected) {
  DeckShoeGenerator g = Made(104, 2, Order::KA_KA_AK_AK_AK_AK_KA_KA);
  // Deck 1 runs king first from place 1 and deck 2 ace first from 53; place 79 starts deck 2's
  // third suit, king first.
  EXPECT_EQ(g.StaticShoe(1).Raw, 113);
  EXPECT_EQ(g.StaticShoe(53).Raw, 101);
  EXPECT_EQ(g.StaticShoe(79).Raw, 313);
  // Exchanging ranks keeps every entry's suit and keeps Actual with its rank.
  for (int p = 1; p <= 104; ++p) {
    DealingCard c = g.StaticShoe(p);
    // Suit follows the place: (p - 1) % 52 / 13 + 1, so place 79 is suit 3.
    EXPECT_EQ(c.Suit, (p - 1) % 52 / 13 + 1) << p;
    int16_t rank = static_cast<int16_t>(c.Raw % 100);
    EXPECT_EQ(c.Actual, std::min<int16_t>(rank, 10)) << p;
  }
}

// Raw values of places from through to, both included.
std::vector<int16_t> Raws(const DeckShoeGenerator& g, int from, int to) {
  std::vector<int16_t> out;
  for (int p = from; p <= to; ++p) out.push_back(g.StaticShoe(p).Raw);
  return out;
}

TEST(DeckShoeGenerator, RandomOrderIsAPermutationOfTheShoe) {
  // Seed 7 fixes the shuffle so that runs repeat.
  rt::LibraryRandom("ulvarine").Replace(std::make_shared<rt::RandomNumberSource>(uint64_t{7}));
  DeckShoeGenerator g;
  g.AllocateStaticShoe(104);
  g.MakeUsSomeCards(2, 2, Order::RandomBoxCardOrder);
  std::vector<int16_t> got = Raws(g, 1, 104);
  std::vector<int16_t> expected;
  for (int d = 0; d < 2; ++d)
    for (int s = 1; s <= 4; ++s)
      for (int r = 1; r <= 13; ++r) expected.push_back(static_cast<int16_t>(100 * s + r));
  // Shuffled away from the made order, yet holding the same 104 cards.
  EXPECT_NE(got, expected);
  std::vector<int16_t> sorted = got;
  std::sort(sorted.begin(), sorted.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sorted, expected);
  EXPECT_EQ(g.StaticShoe(0), DealingCard{});
  // The cards keep where they were made; the order list is untouched.
  std::vector<int> madeAt;
  // ShoeCardNumber moves with its card, so the numbers 1..104 each appear once.
  for (int p = 1; p <= 104; ++p) madeAt.push_back(g.StaticShoe(p).ShoeCardNumber);
  std::sort(madeAt.begin(), madeAt.end());
  for (int p = 1; p <= 104; ++p) EXPECT_EQ(madeAt[static_cast<size_t>(p - 1)], p);
  for (int p = 1; p <= 104; ++p) EXPECT_EQ(g.ShoeCardOrder(p), p);
}

// The two passes draw over the whole shoe and redraw a place that holds nothing. The
// first pass here takes the cards bottom first (with one wasted draw), the second puts
// them back in scratch order, so the deck ends reversed.
TEST(DeckShoeGenerator, RandomOrderFollowsItsDraws) {
  std::vector<int16_t> draws{1};  // colour
  for (int16_t k = 52; k >= 1; --k) {
    draws.push_back(k);
    if (k == 40) draws.push_back(45);  // already taken: drawn again
  }
  // Second pass: places 1 to 52 in order.
  for (int16_t k = 1; k <= 52; ++k) draws.push_back(k);
  auto script = rt::testing::ScriptDraws("ulvarine", draws);
  DeckShoeGenerator g;
  g.AllocateStaticShoe(52);
  g.MakeUsSomeCards(1, 2, Order::RandomBoxCardOrder);
  // Every scripted draw is used.
  EXPECT_EQ(script->Remaining(), 0u);
  using C = rt::ScriptedRandomSource::Call;
  // One colour draw, 53 first-pass draws with the repeat, and 52 second-pass draws.
  ASSERT_EQ(script->Calls().size(), 1u + 53u + 52u);
  EXPECT_EQ(script->Calls()[0], (C{C::UpTo, 2, 0}));
  // Every shuffle draw ranges over the whole shoe, 1 to 52.
  for (size_t i = 1; i < script->Calls().size(); ++i) EXPECT_EQ(script->Calls()[i], (C{C::Between, 1, 52}));
  std::vector<int16_t> got = Raws(g, 1, 52);
  std::vector<int16_t> reversed;
  for (int s = 4; s >= 1; --s)
    for (int r = 13; r >= 1; --r) reversed.push_back(static_cast<int16_t>(100 * s + r));
  EXPECT_EQ(got, reversed);
  // The card now at place 1 was made at place 52.
  EXPECT_EQ(g.StaticShoe(1).ShoeCardNumber, 52);
}

TEST(DeckShoeGenerator, RandomOrderInALargerShoeEndsAndKeepsEmptyPlacesEmpty) {
  rt::LibraryRandom("ulvarine").Replace(std::make_shared<rt::RandomNumberSource>(uint64_t{11}));
  DeckShoeGenerator g;
  g.AllocateStaticShoe(60);
  g.MakeUsSomeCards(1, 2, Order::RandomBoxCardOrder);
  std::vector<int16_t> got = Raws(g, 1, 52);
  std::sort(got.begin(), got.end());
  std::vector<int16_t> deck;
  for (int s = 1; s <= 4; ++s)
    for (int r = 1; r <= 13; ++r) deck.push_back(static_cast<int16_t>(100 * s + r));
  EXPECT_EQ(got, deck);
  // Places 53..60 end as empty as they began.
  for (int p = 53; p <= 60; ++p) EXPECT_EQ(g.StaticShoe(p), DealingCard{}) << p;

  // Cards left above the new ones by an earlier, larger shoe are shuffled in with them.
  DeckShoeGenerator h;
  h.AllocateStaticShoe(104);
  h.MakeUsSomeCards(2, 2, Order::AK_AK_KA_KA);
  // One new deck shuffled in a 104-place shoe that still holds the earlier second deck.
  h.MakeUsSomeCards(1, 2, Order::RandomBoxCardOrder);
  std::vector<int16_t> all = Raws(h, 1, 104);
  EXPECT_EQ(std::count(all.begin(), all.end(), int16_t{0}), 0);
  // No place is empty, and the king of suit 3 appears once per deck, so both decks are shuffled
  // in.
  EXPECT_EQ(std::count(all.begin(), all.end(), int16_t{313}), 2);
}

TEST(DeckShoeGenerator, TheDeckColourTakesOneDrawForOtherOrders) {
  auto script = rt::testing::ScriptDraws("ulvarine", {2});
  DeckShoeGenerator g;
  g.AllocateStaticShoe(52);
  g.MakeUsSomeCards(1, 3, Order::KA_KA_KA_KA);
  ASSERT_EQ(script->Calls().size(), 1u);
  // The one draw taken is the UpTo kind.
  EXPECT_EQ(script->Calls()[0].kind, rt::ScriptedRandomSource::Call::UpTo);
}

TEST(DeckShoeGenerator, PositionsBeyondTheSizeRaise9) {
  rt::testing::ScriptDraws("ulvarine", {1, 1, 1});
  DeckShoeGenerator g;
  // With no shoe allocated, making, reading place 0 and setting an order all raise 9.
  EXPECT_EQ(ErrorOf([&] { g.MakeUsSomeCards(1, 2, Order::AK_AK_KA_KA); }), 9);
  EXPECT_EQ(ErrorOf([&] { g.StaticShoe(0); }), 9);
  EXPECT_EQ(ErrorOf([&] { g.ShoeCardOrder(0, 5); }), 9);

  g.AllocateStaticShoe(100);
  // Two decks need 104 places, so making stops with 9 at place 101.
  EXPECT_EQ(ErrorOf([&] { g.MakeUsSomeCards(2, 2, Order::AK_AK_KA_KA); }), 9);
  // What was made before the first place beyond the size stays.
  EXPECT_EQ(g.StaticShoe(100).Raw, 405);
  EXPECT_EQ(g.StaticShoe(100).DeckNumber, 2);
  // Order 999 fills the same places in its own deck order and never starts reordering.
  EXPECT_EQ(ErrorOf([&] { g.MakeUsSomeCards(2, 2, Order::RandomBoxCardOrder); }), 9);
  // Here suit 4 runs ace first, so place 100 is 409; place 1 is still 101.
  EXPECT_EQ(g.StaticShoe(100).Raw, 409);
  EXPECT_EQ(g.StaticShoe(1).Raw, 101);

  // Reading and setting both reject -1 and one past the size.
  for (int bad : {-1, 101}) {
    EXPECT_EQ(ErrorOf([&] { g.StaticShoe(bad); }), 9) << bad;
    EXPECT_EQ(ErrorOf([&] { g.StaticShoe(bad, DealingCard{}); }), 9) << bad;
    EXPECT_EQ(ErrorOf([&] { g.ShoeCardOrder(bad); }), 9) << bad;
    EXPECT_EQ(ErrorOf([&] { g.ShoeCardOrder(bad, 1); }), 9) << bad;
  }
  // PlugBoxEntry rejects -1 and 5 and accepts 0.
  for (int16_t bad : {-1, 5}) EXPECT_EQ(ErrorOf([&] { g.PlugBoxEntry(bad, 1, 13, 1); }), 9) << bad;
  EXPECT_EQ(ErrorOf([&] { g.PlugBoxEntry(0, 1, 13, 1); }), 0);
  // A negative size raises 9.
  EXPECT_EQ(ErrorOf([&] { g.AllocateStaticShoe(-2); }), 9);
  EXPECT_EQ(g.StaticShoe(100).Raw, 409);  // a refused size keeps the shoe
}

TEST(DeckShoeGenerator, ReallocatingKeepsTheEntriesThatFit) {
  DeckShoeGenerator g = Made(52, 1, Order::AK_AK_KA_KA);
  // Growing keeps places 1..52 and their order entries; new places are empty with order 0.
  g.AllocateStaticShoe(104);
  EXPECT_EQ(g.StaticShoe(52).Raw, 401);
  EXPECT_EQ(g.ShoeCardOrder(52), 52);
  for (int p = 53; p <= 104; ++p) {
    EXPECT_EQ(g.StaticShoe(p), DealingCard{});
    EXPECT_EQ(g.ShoeCardOrder(p), 0);
  }
  // Shrinking keeps places 1..10, and place 11 is then out of range.
  g.AllocateStaticShoe(10);
  EXPECT_EQ(g.StaticShoe(10).Raw, 110);
  EXPECT_EQ(ErrorOf([&] { g.StaticShoe(11); }), 9);
}

TEST(DeckShoeGenerator, EntriesAreReadAndChangedByAWholeNumberPosition) {
  DeckShoeGenerator g = Made(52, 1, Order::AK_AK_KA_KA);
  DealingCard joker{999, 0, 0, 7, 0, 0, 0, 0};
  // A Variant position is converted to a whole number first, so the string '3' names place 3.
  g.StaticShoe(rt::Variant("3"), joker);
  EXPECT_EQ(g.StaticShoe(3), joker);
  EXPECT_EQ(g.StaticShoe(rt::Variant(2.5)).Raw, 102);  // halves go to the even neighbour
  // 3.5 also goes to the even neighbour, 4, whose card is 104.
  EXPECT_EQ(g.StaticShoe(rt::Variant(3.5)).Raw, 104);
  g.ShoeCardOrder(rt::Variant(int16_t{4}), -9);
  EXPECT_EQ(g.ShoeCardOrder(4), -9);
  // Text that is not a number raises 13.
  EXPECT_EQ(ErrorOf([&] { g.StaticShoe(rt::Variant("three")); }), 13);
}

TEST(StaticShoeObject, PlugBoxEntryCopiesTheValuesUnchecked) {
  StaticShoeObject s;
  BoxCardOrderBlock block;
  // Values are stored as given, even -1 and 99.
  s.PlugBoxEntry(block, 13, 1, -1);
  EXPECT_EQ(block, (BoxCardOrderBlock{13, 1, -1}));
  s.PlugBoxEntry(block, 0, 99, 5);
  EXPECT_EQ(block, (BoxCardOrderBlock{0, 99, 5}));
}

TEST(StaticShoeObject, KeepsARandomSourceOfItsOwn) {
  StaticShoeObject s;
  EXPECT_NE(s.RandomSource(), nullptr);
  // Building one does not create the library's shared source.
  EXPECT_FALSE(rt::LibraryRandom("ulvarine").Created());
  auto scripted = std::make_shared<rt::ScriptedRandomSource>();
  StaticShoeObject t(scripted);
  EXPECT_EQ(t.RandomSource(), scripted);
  // Two objects built by default each get a source of their own.
  EXPECT_NE(StaticShoeObject().RandomSource(), s.RandomSource());
}

}  // namespace
