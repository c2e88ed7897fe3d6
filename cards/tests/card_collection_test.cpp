/*
 * Tests the card collections. Small collections built from raw values or from numbered cards are
 * run through each operation, and the test checks the resulting order of raw values. It also
 * checks the error numbers raised on bad input: 9 for a bad position, 91 for a null collection, 6
 * for an out-of-range strip density and 52 for a closed file. Card objects must travel as the same
 * objects, never as copies. Each transfer test runs against two givers, one that exposes its list
 * and one that hides it, so both paths a receiver can take are covered. A fixture writes raw files
 * of 132-byte card records to check loading, saving and records cut short.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "rt/array.h"
#include "rt/file.h"
#include "rt/random.h"
#include "testsupport.h"
#include "ulvarine_test_support.h"

using namespace ulvarine;
using ulvarine::testing::Bunch;
using ulvarine::testing::Card;
using ulvarine::testing::ErrorOf;
using ulvarine::testing::Numbered;
using ulvarine::testing::Raws;
using V = std::vector<int16_t>;

namespace {

// A container that keeps its cards in a held collection but does not let receivers reach
// the list, so they take its cards one Item/Remove pair at a time.
class CardByCardBunch final : public BunchOfCardsHolder {
 public:
  explicit CardByCardBunch(std::shared_ptr<aBunchOfCards> held) : BunchOfCardsHolder(std::move(held)) {}
  // Returning no list is what sends a receiver down the card-by-card path.
  std::shared_ptr<CardCollection> CardList() const override { return nullptr; }
};

// Both kinds of giver: one whose list is moved in one step, one taken card by card.
std::vector<std::pair<const char*, std::shared_ptr<aBunchOfCards>>> Givers(const V& raws) {
  // Each entry pairs a label for failure messages with a fresh giver holding the given raw values.
  return {{"list", Bunch(raws)}, {"card by card", std::make_shared<CardByCardBunch>(Bunch(raws))}};
}


// On an empty collection, queries answer zero or null and the reordering calls do nothing. No
// random source is created, because there is nothing to draw for.
TEST(CardCollection, EmptyCollection) {
  BunchOfCards b;
  EXPECT_EQ(b.NumberOfCards(), 0);
  EXPECT_FALSE(b.ThereAreCardsLeft());
  EXPECT_TRUE(b.ThereAreAtLeastCardsLeft(0));
  EXPECT_FALSE(b.ThereAreAtLeastCardsLeft(1));
  EXPECT_EQ(b.Item(1), nullptr);
  EXPECT_EQ(b.Item(7), nullptr);
  // Remove(0) raises nothing on an empty list, while Remove(1) raises 9.
  EXPECT_EQ(ErrorOf([&] { b.Remove(0); }), 0);
  EXPECT_EQ(ErrorOf([&] { b.Remove(1); }), 9);
  EXPECT_EQ(b.TakeCardsOffTheTop(5)->NumberOfCards(), 0);
  b.RandomlyOrderYourCards();  // draws nothing: no source is made
  // The library random source named "ulvarine" must still not exist.
  EXPECT_FALSE(rt::LibraryRandom("ulvarine").Created());
  b.StripYourself(CardStripSpecifics::Small);
  b.CutTheCards(3);
  b.ShuffleCardsPerfectly();
  b.SortYourself(SortOrderPossibilities::SortYourCardsDescendingly);
  b.SwapCardHalves(0);
  EXPECT_EQ(b.NumberOfCards(), 0);
  // SwapCardHalves(0) passes on an empty list, but asking to move one card raises 9.
  EXPECT_EQ(ErrorOf([&] { b.SwapCardHalves(1); }), 9);
  EXPECT_EQ(ErrorOf([&] { b.SnatchTheTopCard(); }), 9);
  EXPECT_EQ(b.CardInformation(), CardInformationBlock{});
  auto c = Card(101);
  b.InsertCardAt(c, 9);  // the point is ignored on an empty list
  EXPECT_EQ(b.Item(1), c);
}

// Positions are 1-based, and InsertCardAt places the card before the one at that position, so 9 at
// 2 in {1,2,3} gives {1,9,2,3}. On four cards, positions 5 and 0 raise 9.
TEST(CardCollection, ItemInsertAndRemovePositions) {
  auto b = Bunch({1, 2, 3});
  EXPECT_EQ(ErrorOf([&] { b->Item(0); }), 9);
  EXPECT_EQ(ErrorOf([&] { b->Item(4); }), 9);
  b->InsertCardAt(Card(9), 2);
  EXPECT_EQ(Raws(*b), (V{1, 9, 2, 3}));
  EXPECT_EQ(ErrorOf([&] { b->InsertCardAt(Card(8), 5); }), 9);
  EXPECT_EQ(ErrorOf([&] { b->InsertCardAt(Card(8), 0); }), 9);
  b->Remove(4);
  EXPECT_EQ(ErrorOf([&] { b->Remove(4); }), 9);
  // A negative position passes Remove without raising and removes nothing.
  b->Remove(-3);
  EXPECT_EQ(Raws(*b), (V{1, 9, 2}));
}

TEST(CardCollection, AppendMovesEveryCardAndEmptiesTheGiver) {
  for (auto& [kind, giver] : Givers({4, 5, 6})) {
    // A snapshot of the giver's card objects, taken so the test can later check that these same
    // objects arrived.
    auto cards = giver->NewEnum();
    auto b = Bunch({1, 2});
    b->AppendThisBunchOfCardsToOurCards(giver);
    EXPECT_EQ(Raws(*b), (V{1, 2, 4, 5, 6})) << kind;
    EXPECT_EQ(giver->NumberOfCards(), 0) << kind;
    // The same card objects, not copies.
    EXPECT_EQ(b->Item(3), cards[0]) << kind;
    EXPECT_EQ(b->Item(5), cards[2]) << kind;
  }
  for (auto& [kind, giver] : Givers({4, 5})) {
    auto b = Bunch({1});
    // HereAreSomeCards appends the giver's cards at the end in the same way.
    b->HereAreSomeCards(giver);
    EXPECT_EQ(Raws(*b), (V{1, 4, 5})) << kind;
    EXPECT_EQ(giver->NumberOfCards(), 0) << kind;
  }
  // Appending a collection to itself leaves it as it was.
  auto self = Bunch({1, 2, 3});
  // Appending a collection to itself must neither duplicate nor drop cards. Passing null raises
  // 91.
  self->AppendThisBunchOfCardsToOurCards(self);
  EXPECT_EQ(Raws(*self), (V{1, 2, 3}));
  EXPECT_EQ(ErrorOf([&] { self->AppendThisBunchOfCardsToOurCards(nullptr); }), 91);
}

// Stacking puts the giver's cards in front, so {4,5,6} stacked onto {1,2} gives {4,5,6,1,2}.
TEST(CardCollection, StackPutsTheGiversCardsOnTopInTheirOrder) {
  for (auto& [kind, giver] : Givers({4, 5, 6})) {
    auto b = Bunch({1, 2});
    b->StackThisBunchOfCardsToOurCards(giver);
    EXPECT_EQ(Raws(*b), (V{4, 5, 6, 1, 2})) << kind;
    EXPECT_EQ(giver->NumberOfCards(), 0) << kind;
  }
  for (auto& [kind, giver] : Givers({4, 5, 6})) {
    auto b = Bunch({});
    b->StackThisBunchOfCardsToOurCards(giver);
    EXPECT_EQ(Raws(*b), (V{4, 5, 6})) << kind;
  }
  // An empty giver onto an empty collection adds nothing (no empty card slot).
  for (auto& [kind, giver] : Givers({})) {
    auto b = Bunch({});
    b->StackThisBunchOfCardsToOurCards(giver);
    EXPECT_EQ(b->NumberOfCards(), 0) << kind;
  }
}

// Cards are taken from position 1 onward until the list runs out. A negative count takes nothing.
TEST(CardCollection, TakeFromTheTopAndHalves) {
  auto b = Bunch({1, 2, 3, 4});
  auto top = b->TakeCardsOffTheTop(3);
  EXPECT_EQ(Raws(*top), (V{1, 2, 3}));
  EXPECT_EQ(Raws(*b), (V{4}));
  auto rest = b->TakeCardsOffTheTop(5);  // stops when the list runs out
  EXPECT_EQ(Raws(*rest), (V{4}));
  EXPECT_EQ(b->TakeCardsOffTheTop(-1)->NumberOfCards(), 0);

  // GiveMeHalfOfYourCards hands over the smaller half from the top. Of 7 cards, 7 / 2 = 3 leave
  // and 4 stay; of 1 card, none leave.
  aBOCSupport_Goodies goodies;
  auto seven = Numbered(7);
  EXPECT_EQ(Raws(*goodies.GiveMeHalfOfYourCards(seven)), (V{1, 2, 3}));
  EXPECT_EQ(Raws(*seven), (V{4, 5, 6, 7}));
  auto one = Numbered(1);
  EXPECT_EQ(goodies.GiveMeHalfOfYourCards(one)->NumberOfCards(), 0);
  EXPECT_EQ(one->NumberOfCards(), 1);
}

// A round's discards, snatched one at a time and returned under the shoe, whether each
// card is moved into the discards or handed over as a shared copy: the same card objects
// in the same order, nothing else holding them.
TEST(CardCollection, DiscardsReturnedUnderTheShoeMovedOrCopiedAlike) {
  // A fixed seed makes the 40 rounds of sizes and take counts the same on every run.
  std::mt19937 random(3);
  for (int round = 0; round < 40; ++round) {
    // n ranges over 1..120 and taken over 0..n, so rounds where none or all of the cards are
    // snatched are possible.
    const auto n = static_cast<int16_t>(1 + random() % 120);
    const auto taken = static_cast<int16_t>(random() % (n + 1));
    std::shared_ptr<aBunchOfCards> moved = Numbered(n), copied = Numbered(n);
    const CardEnumeration before = moved->NewEnum();
    auto movedDiscards = std::make_shared<BunchOfCards>(), copiedDiscards = std::make_shared<BunchOfCards>();
    for (int16_t i = 0; i < taken; ++i) {
      auto card = moved->SnatchTheTopCard();
      movedDiscards->HereIsACard(std::move(card));
      // Moving the pointer in empties the local, so the discards end up holding the only
      // reference.
      ASSERT_EQ(card, nullptr);
      const auto shared = copied->SnatchTheTopCard();
      copiedDiscards->HereIsACard(shared);
    }
    moved->AppendThisBunchOfCardsToOurCards(movedDiscards);
    copied->AppendThisBunchOfCardsToOurCards(copiedDiscards);
    ASSERT_EQ(Raws(*moved), Raws(*copied));
    const CardEnumeration after = moved->NewEnum();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
      // Snatching `taken` cards and appending them rotates the shoe. With five cards and taken =
      // 2, the order becomes {3,4,5,1,2}, so position i holds the card from (i + 2) % 5.
      ASSERT_EQ(after[i], before[(i + static_cast<size_t>(taken)) % before.size()]);
      ASSERT_EQ(after[i].use_count(), 3);  // the shoe, and `before` and `after` here
    }
  }
}

// With an argument, SnatchTheTopCard takes from that other stack and leaves this one alone. An
// empty stack raises 9.
TEST(CardCollection, SnatchTheTopCardFromThisOrAnotherStack) {
  auto b = Bunch({1, 2});
  auto other = Bunch({7, 8});
  EXPECT_EQ(b->SnatchTheTopCard()->RawValue(), 1);
  EXPECT_EQ(b->SnatchTheTopCard(other)->RawValue(), 7);
  EXPECT_EQ(Raws(*b), (V{2}));
  EXPECT_EQ(Raws(*other), (V{8}));
  // A plain ordered list serves as a stack too.
  auto list = std::make_shared<CardCollection>();
  list->Add(Card(40));
  list->Add(Card(41));
  EXPECT_EQ(b->SnatchTheTopCard(std::make_shared<BunchOfCards>(list))->RawValue(), 40);
  // The card left the wrapped list itself, so a BunchOfCards built from a list works on that same
  // list.
  EXPECT_EQ(list->Count(), 1);
  EXPECT_EQ(ErrorOf([&] { b->SnatchTheTopCard(Bunch({})); }), 9);
}

// The table reads as follows. A p from 1 to about half of n puts p cards underneath. A larger p
// puts n - p + 1 underneath, so 52 and 40 give 13 and 51 and 27 give 25. A p of n puts 1
// underneath, and a p below 1 or above n puts none.
TEST(CardCollection, CutMovesPOrNMinusPPlusOneCards) {
  struct Case {
    int n;
    int16_t p;
    int underneath;  // cards that end up under the rest
  } cases[] = {
      {5, 2, 2}, {5, 3, 3}, {5, 5, 1}, {5, 0, 0}, {5, 6, 0}, {5, -4, 0},  {52, 10, 10}, {52, 26, 26},
      {52, 27, 26}, {52, 40, 13}, {52, 52, 1}, {51, 26, 26}, {51, 27, 25}, {1, 1, 1}, {0, 3, 0},
      {2, INT16_MIN, 0}, {52, INT16_MIN, 0}, {52, INT16_MAX, 0}, {INT16_MAX, INT16_MAX, 1},
  };
  for (const auto& c : cases) {
    auto b = Numbered(c.n);
    b->CutTheCards(c.p);
    V expect;
    // The expected order is cards underneath+1..n, followed by 1..underneath.
    for (int i = c.underneath + 1; i <= c.n; ++i) expect.push_back(static_cast<int16_t>(i));
    for (int i = 1; i <= c.underneath; ++i) expect.push_back(static_cast<int16_t>(i));
    EXPECT_EQ(Raws(*b), expect) << "n=" << c.n << " p=" << c.p;
  }
}

TEST(CardCollection, SwapCardHalvesMovesTopCardsUnder) {
  auto b = Numbered(5);
  // A count of 7 on five cards gives {3,4,5,1,2}, and a negative count then leaves that order
  // alone.
  b->SwapCardHalves(7);
  EXPECT_EQ(Raws(*b), (V{3, 4, 5, 1, 2}));
  b->SwapCardHalves(-2);
  EXPECT_EQ(Raws(*b), (V{3, 4, 5, 1, 2}));
}

// A density d cuts packets of d cards from the top and lays each packet over the last, so the
// packets reverse while each keeps its inner order. Seven cards with d = 3 make {1,2,3}, {4,5,6}
// and {7}, laid down as {7,4,5,6,1,2,3}. A density at or above the count leaves the order
// unchanged.
TEST(CardCollection, StripByPackets) {
  struct Case {
    int n;
    int32_t d;
    V expect;
  } cases[] = {
      {7, 3, {7, 4, 5, 6, 1, 2, 3}},
      {7, 1, {7, 6, 5, 4, 3, 2, 1}},
      {10, 3, {10, 7, 8, 9, 4, 5, 6, 1, 2, 3}},
      {10, 13, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {6, 3, {4, 5, 6, 1, 2, 3}},
      // A density below 1 leaves the cards as they are.
      {4, 0, {1, 2, 3, 4}},
      {4, -3, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    auto b = Numbered(c.n);
    b->StripYourself(static_cast<CardStripSpecifics>(c.d));
    EXPECT_EQ(Raws(*b), c.expect) << "n=" << c.n << " d=" << c.d;
  }
  auto deck = Numbered(52);
  // Stripping by full decks leaves a single 52-card deck in its order.
  deck->StripYourself(CardStripSpecifics::byFullDecks);
  EXPECT_EQ(Raws(*deck), Raws(*Numbered(52)));
  // A density cast from 32768 raises 6.
  EXPECT_EQ(ErrorOf([&] { deck->StripYourself(static_cast<CardStripSpecifics>(32768)); }), 6);
}

// MoveCard takes the card out and puts it in front of the card that was at `to`. So 1->4 gives
// {2,3,1,4,5}, while 1->2 puts the card back in front of 2 and changes nothing.
TEST(CardCollection, MoveCardLandsInFrontOfTheCardThatWasAtTheTarget) {
  struct Case {
    int16_t from, to;
    V expect;
  } cases[] = {
      {1, 4, {2, 3, 1, 4, 5}}, {4, 1, {4, 1, 2, 3, 5}}, {2, 2, {1, 2, 3, 4, 5}}, {1, 2, {1, 2, 3, 4, 5}},
      {2, 4, {1, 3, 2, 4, 5}}, {4, 2, {1, 4, 2, 3, 5}}, {1, 5, {2, 3, 4, 1, 5}}, {5, 1, {5, 1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    auto b = Numbered(5);
    b->MoveCard(c.from, c.to);
    EXPECT_EQ(Raws(*b), c.expect) << c.from << "->" << c.to;
  }
  // A bad slot raises 9 and no card is lost.
  for (auto [from, to] : {std::pair<int16_t, int16_t>{0, 2}, {6, 2}, {1, 6}, {3, 0}}) {
    auto b = Numbered(5);
    EXPECT_EQ(ErrorOf([&, from = from, to = to] { b->MoveCard(from, to); }), 9) << from << "->" << to;
    EXPECT_EQ(Raws(*b), Raws(*Numbered(5)));
  }
}

// The giver's cards go in after position `at`, so at = 2 in {1,2,3} gives {1,2,8,9,3}. The giver
// keeps the same card objects, so both collections share them.
TEST(CardCollection, PlugSharesTheCardsWithTheGiver) {
  for (int16_t at : {2, 3, 1}) {
    for (auto& [kind, giver] : Givers({8, 9})) {
      auto b = Bunch({1, 2, 3});
      b->PlugTheseCardsAt(giver, at);
      V expect{1, 2, 3};
      expect.insert(expect.begin() + at, {8, 9});
      EXPECT_EQ(Raws(*b), expect) << at << kind;
      EXPECT_EQ(Raws(*giver), (V{8, 9})) << kind;
      EXPECT_EQ(b->Item(at + 1), giver->Item(1)) << kind;
    }
  }
  auto b = Bunch({1, 2, 3});
  // A position above the count, a position of 0, or any position on an empty receiver raises 9. An
  // empty giver skips the check entirely.
  EXPECT_EQ(ErrorOf([&] { b->PlugTheseCardsAt(Bunch({8}), 4); }), 9);
  EXPECT_EQ(ErrorOf([&] { b->PlugTheseCardsAt(Bunch({8}), 0); }), 9);
  EXPECT_EQ(ErrorOf([&] { Bunch({})->PlugTheseCardsAt(Bunch({8}), 1); }), 9);
  b->PlugTheseCardsAt(Bunch({}), 9);  // nothing to plug, nothing to check
  EXPECT_EQ(Raws(*b), (V{1, 2, 3}));
  // A single-plug descriptor with an empty variant changes nothing.
  b->PlugTheseCards(CardPlugDescriptor{CardPlugPossibilities::PlugOnePlug, rt::Variant()});
  EXPECT_EQ(Raws(*b), (V{1, 2, 3}));
}

// For even counts the halves alternate starting with the top half, so 10 cards give 1,6,2,7,...
// Odd counts are pinned case by case in the table.
TEST(CardCollection, PerfectRiffle) {
  struct Case {
    int n;
    V expect;
  } cases[] = {
      {10, {1, 6, 2, 7, 3, 8, 4, 9, 5, 10}},
      {4, {1, 3, 2, 4}},
      {2, {1, 2}},
      {5, {1, 3, 2, 4, 5}},
      {7, {1, 5, 2, 6, 3, 7, 4}},
      {3, {1, 3, 2}},
      {1, {1}},
      {0, {}},
  };
  for (const auto& c : cases) {
    auto b = Numbered(c.n);
    b->ShuffleCardsPerfectly();
    EXPECT_EQ(Raws(*b), c.expect) << c.n;
  }
  // Every card stays exactly once, whatever the count.
  for (int n = 0; n <= 60; ++n) {
    auto b = Numbered(n);
    b->ShuffleCardsPerfectly();
    auto raws = Raws(*b);
    std::sort(raws.begin(), raws.end());
    EXPECT_EQ(raws, Raws(*Numbered(n))) << n;
  }
}

// Pinned as the code behaves: the descending order leaves raw values rising, the ascending order
// leaves them falling, and the values 0 and 2 leave the order as it is.
TEST(CardCollection, SortByRawValue) {
  auto b = Bunch({413, 101, 305});
  b->SortYourself(SortOrderPossibilities::SortYourCardsDescendingly);
  EXPECT_EQ(Raws(*b), (V{101, 305, 413}));
  b->SortYourself(SortOrderPossibilities::SortYourCardsAscendingly);
  EXPECT_EQ(Raws(*b), (V{413, 305, 101}));
  for (int32_t other : {0, 2}) {
    b->SortYourself(static_cast<SortOrderPossibilities>(other));
    EXPECT_EQ(Raws(*b), (V{413, 305, 101}));
  }
  // The exchange sort is not stable: of two equal cards passed over by a smaller one,
  // the later ends first.
  auto a1 = Card(205), a2 = Card(205);
  auto e = Bunch({});
  e->HereIsACard(a1);
  e->HereIsACard(a2);
  e->HereIsACard(Card(103));
  e->SortYourself(SortOrderPossibilities::SortYourCardsDescendingly);
  EXPECT_EQ(Raws(*e), (V{103, 205, 205}));
  // Of the two equal cards, a2 ends at position 2 and a1 at position 3.
  EXPECT_EQ(e->Item(2), a2);
  EXPECT_EQ(e->Item(3), a1);
}

// Each draw names a position from 1 to the count, and the card there goes to the top. Starting
// from {1..5}: 3 gives {3,1,2,4,5}, 5 gives {5,3,1,2,4}, 1 changes nothing, and 2 twice ends at
// {5,3,1,2,4}.
TEST(CardCollection, RandomOrderFollowsTheDrawsAndMakesExactlyTheseCalls) {
  auto source = rt::testing::ScriptDraws("ulvarine", {3, 0, 5, 1, 2, 2});
  auto b = Numbered(5);
  b->RandomlyOrderYourCards();
  // 3 to the top, (0 drawn again) 5 to the top, 1 stays, 2 to the top twice.
  EXPECT_EQ(Raws(*b), (V{5, 3, 1, 2, 4}));
  using C = rt::ScriptedRandomSource::Call;
  // All six scripted draws are used, each as a Between call with bounds 1 and 5.
  EXPECT_EQ(source->Calls(), std::vector<C>(6, C{C::Between, 1, 5}));
  EXPECT_EQ(source->Remaining(), 0u);

  // The seed is not used and the source is not seeded.
  auto seeded = rt::testing::ScriptDraws("ulvarine", {2, 1});
  auto two = Numbered(2);
  two->RandomlyOrderYourCardsUsingThisSeed(77);
  EXPECT_EQ(Raws(*two), (V{2, 1}));
  EXPECT_EQ(seeded->Calls(), std::vector<C>(2, C{C::Between, 1, 2}));

  rt::testing::ScriptDraws("ulvarine", {6});
  auto five = Numbered(5);
  // A draw of 6 on five cards raises 9, and the cards stay as they were.
  EXPECT_EQ(ErrorOf([&] { five->RandomlyOrderYourCards(); }), 9);
  EXPECT_EQ(Raws(*five), Raws(*Numbered(5)));
}

TEST(CardCollection, RandomOrderOfTheRealSourceKeepsEveryCard) {
  // A real shuffle of 416 cards is checked only for changing the order and losing no card.
  auto b = Numbered(416);
  b->RandomlyOrderYourCards();
  auto raws = Raws(*b);
  EXPECT_NE(raws, Raws(*Numbered(416)));
  std::sort(raws.begin(), raws.end());
  EXPECT_EQ(raws, Raws(*Numbered(416)));
}

TEST(CardCollection, ListsHandedOverAndShared) {
  auto b = Bunch({1, 2, 3});
  // Called with no argument, this gives a view sharing this collection's list, so a card added
  // through the view shows up here.
  auto view = b->AssumeTheseCards();
  view->HereIsACard(Card(4));
  EXPECT_EQ(Raws(*b), (V{1, 2, 3, 4}));

  auto other = Bunch({9});
  // Called with another collection, `other` now works on b's list, and its Remove takes the card
  // from b.
  other->AssumeTheseCards(b);
  other->Remove(1);
  EXPECT_EQ(Raws(*b), (V{2, 3, 4}));

  // Hands out the list and leaves b with a new empty one, so later adds to b do not reach `list`.
  auto list = b->GiveMeYourCardCollection();
  EXPECT_EQ(list->Count(), 3);
  EXPECT_EQ(b->NumberOfCards(), 0);
  b->HereIsACard(Card(5));
  EXPECT_EQ(list->Count(), 3);

  auto taker = Bunch({});
  // The taker adopts the list itself, so cards added to `list` afterwards appear in the taker.
  taker->HereIsACardCollection(list);
  list->Add(Card(6));
  EXPECT_EQ(Raws(*taker), (V{2, 3, 4, 6}));
  EXPECT_EQ(ErrorOf([&] { taker->HereIsACardCollection(nullptr); }), 91);

  // Moves every card out into a new collection, which empties the adopted list as well.
  auto all = taker->GiveMeYourBunchOfCards();
  EXPECT_EQ(Raws(*all), (V{2, 3, 4, 6}));
  EXPECT_EQ(taker->NumberOfCards(), 0);
  EXPECT_EQ(list->Count(), 0);  // the cards left the list the collection worked on
}

// CollectSomeCards(3) appends three blank cards, numbered 1..3 in the deck with raw value 0. It
// returns a view on the same list.
TEST(CardCollection, CollectSomeCardsAddsBlankNumberedCards) {
  auto b = Bunch({101});
  auto view = b->CollectSomeCards(3);
  ASSERT_EQ(b->NumberOfCards(), 4);
  for (int16_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(b->Item(i + 1)->CardInDeck(), i);
    EXPECT_EQ(b->Item(i + 1)->RawValue(), 0);
  }
  view->Remove(1);
  EXPECT_EQ(b->NumberOfCards(), 3);
}

// CardSelection(i) reads CardInShoe of card i, and an i past the count raises 9.
TEST(CardCollection, CardsToAnArrayAndSelection) {
  auto b = Bunch({101, 102, 103});
  int16_t n = 0;
  for (const auto& c : b->NewEnum()) c->CardInShoe(static_cast<int16_t>(10 * ++n));
  EXPECT_EQ(b->CardSelection(2), 20);
  EXPECT_EQ(ErrorOf([&] { b->CardSelection(4); }), 9);

  rt::Array<int16_t> wrong(1, 3);
  // An array shaped like `wrong` raises 9.
  EXPECT_EQ(ErrorOf([&] { b->GiveMeAnArrayOfCards(wrong); }), 9);
  rt::Array<int16_t> a({{0, 1}, {1, 3}});
  // Row 0 of the array receives each card's CardInShoe at columns 1..3, and the collection is left
  // empty.
  b->GiveMeAnArrayOfCards(a);
  EXPECT_EQ(a(0, 1), 10);
  EXPECT_EQ(a(0, 2), 20);
  EXPECT_EQ(a(0, 3), 30);
  EXPECT_EQ(b->NumberOfCards(), 0);
}

// Runs in a temporary start folder. WriteRecords writes one card record per raw value, with
// RawValue and CardInShoe set, followed by any extra zero bytes.
class CollectionFile : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;
  CardPersistence persistence;

  void WriteRecords(const std::string& name, const V& raws, size_t extraBytes = 0) {
    rt::RecordWriter w;
    for (int16_t r : raws) {
      CardData d;
      d.RawValue = r;
      d.CardInShoe = r;
      rt::WriteFields(w, d);
    }
    w.Zeros(extraBytes);
    start.WriteFile(name, std::string(w.Bytes().begin(), w.Bytes().end()));
  }
};

// Records with raw value 0 or -5 are read but not counted. Loading stops after 416 counted cards,
// so 418 records are consumed and the 1-based file position ends at 1 + 418 * 132. Cards already
// held stay in front.
TEST_F(CollectionFile, LoadKeepsAtMost416CardsAndSkipsEmptyRecords) {
  V raws;
  for (int i = 1; i <= 500; ++i) raws.push_back(static_cast<int16_t>(i));
  raws.insert(raws.begin() + 10, {0, -5});  // read and skipped without counting
  WriteRecords("many.bin", raws);
  persistence.UseThisBOCFileConditionally("many.bin");
  auto b = Bunch({999});
  b->LoadYourSelf();
  ASSERT_EQ(b->NumberOfCards(), 417);  // cards already held stay in front
  EXPECT_EQ(b->Item(2)->RawValue(), 1);
  EXPECT_EQ(b->Item(417)->RawValue(), 416);
  EXPECT_EQ(SharedCardFilePosition(), 1 + 418 * 132);
}

// Three cards are saved as three 132-byte records with no gap between them. Read back from
// position 1, they match field for field, including shoe slot 25.
TEST_F(CollectionFile, SaveWritesRecordsBackToBackAndTheyLoadAgain) {
  persistence.UseThisBOCFileConditionally("cards.bin");
  auto b = Bunch({101, 212, 313});
  b->Item(2)->CardInPreviousShoe(25, 7);
  b->SaveYourSelf();
  EXPECT_EQ(SharedCardFileLength(), 3 * 132);
  SharedCardFileSeek(1);
  auto again = Bunch({});
  again->LoadYourSelf();
  ASSERT_EQ(again->NumberOfCards(), 3);
  for (int16_t i = 1; i <= 3; ++i) EXPECT_EQ(again->Item(i)->Data(), b->Item(i)->Data());
}

// Two whole records plus the first 100 bytes of a third load as the two whole cards only.
TEST_F(CollectionFile, ARecordCutShortEndsTheLoadAtTheLastWholeRecord) {
  WriteRecords("short.bin", {101, 102}, 0);
  std::string bytes = start.ReadFile("short.bin");
  start.WriteFile("short.bin", bytes + bytes.substr(0, 100));
  persistence.UseThisBOCFileConditionally("short.bin");
  auto b = Bunch({});
  b->LoadYourSelf();
  EXPECT_EQ(Raws(*b), (V{101, 102}));
}

// Once the file is closed, both loading and saving raise 52.
TEST_F(CollectionFile, LoadingWithTheFileClosedRaises52) {
  WriteRecords("c.bin", {101});
  persistence.UseThisBOCFileConditionally("c.bin");
  persistence.CloseTheABOCFile();
  auto b = Bunch({});
  EXPECT_EQ(ErrorOf([&] { b->LoadYourSelf(); }), 52);
  EXPECT_EQ(ErrorOf([&] { Bunch({101})->SaveYourSelf(); }), 52);
}

}  // namespace
