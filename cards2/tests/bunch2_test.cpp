/*
 * Tests the second library's collection, BunchOfCards2, through the helpers of
 * sandrevel_test_support. It covers the empty bunch, position checks that raise 9, hand-overs that
 * empty the giver or share one list, and card objects crossing between the two libraries. It then
 * covers the reorderings: cuts, swaps, moves, strips, plugs, the perfect riffle, sorts and random
 * order. ErrorOf returns the raised error number, 0 for none, and ScriptDraws fixes a library's
 * random draws so that each order can be traced.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rt/array.h"
#include "sandrevel_test_support.h"

using namespace sandrevel;
using namespace sandrevel::testing;

namespace {

TEST(SecondCollection, EmptyBunch) {
  BunchOfCards2 b;
  EXPECT_EQ(b.NumberOfCards(), 0);
  EXPECT_FALSE(b.ThereAreCardsLeft());
  EXPECT_TRUE(b.ThereAreAtLeastCardsLeft(0));
  EXPECT_TRUE(b.ThereAreAtLeastCardsLeft(-4));
  EXPECT_FALSE(b.ThereAreAtLeastCardsLeft(1));
  // On an empty bunch Item gives null instead of raising, whereas ItemAndRemovePositions shows a
  // filled bunch raising 9 for a place past the count.
  EXPECT_EQ(b.Item(5), nullptr);
  EXPECT_EQ(b.CardInformation(), CardInformationBlock{});
  EXPECT_EQ(b.TakeCardsOffTheTop(5)->NumberOfCards(), 0);
  EXPECT_EQ(b.GiveMeYourBunchOfCards()->NumberOfCards(), 0);
  rt::Array<int16_t> a({{0, 1}, {1, 2}});
  // The empty bunch accepts this array and writes nothing, so a(0, 1) keeps its 0.
  b.GiveMeAnArrayOfCards(a);
  EXPECT_EQ(a(0, 1), 0);
  b.RandomlyOrderYourCards();  // draws nothing: the source is never made
  EXPECT_FALSE(rt::LibraryRandom("sandrevel").Created());
  for (int16_t p : {-1, 0, 1, 5}) EXPECT_EQ(ErrorOf([&] { b.CutTheCards(p); }), 0) << p;
  b.StripYourself(CardStripSpecifics::Small);
  b.ShuffleCardsPerfectly();
  b.SwapCardHalves(0);
  // SwapCardHalves(0) is accepted on no cards, but 1 names a card that is not there and raises 9.
  EXPECT_EQ(ErrorOf([&] { b.SwapCardHalves(1); }), 9);
  EXPECT_EQ(ErrorOf([&] { b.SnatchTheTopCard(); }), 9);
  // The sort's working places 1..0 cannot be made.
  EXPECT_EQ(ErrorOf([&] { b.SortYourself(SortOrderPossibilities::SortYourCardsAscendingly); }), 9);
  EXPECT_EQ(ErrorOf([&] { b.SortYourself(SortOrderPossibilities::SortYourCardsDescendingly); }), 9);
  // SortYourself raises only for the two named orders, so an unknown order on no cards raises
  // nothing.
  EXPECT_EQ(ErrorOf([&] { b.SortYourself(static_cast<SortOrderPossibilities>(0)); }), 0);
  EXPECT_EQ(b.NumberOfCards(), 0);
}

// Item raises 9 on both sides of 1..count. Remove ignores places below 1 (0 and -3 leave 1, 2, 3)
// but raises 9 above the count.
TEST(SecondCollection, ItemAndRemovePositions) {
  auto b = Bunch2({1, 2, 3});
  EXPECT_EQ(ErrorOf([&] { b->Item(5); }), 9);
  EXPECT_EQ(ErrorOf([&] { b->Item(0); }), 9);
  b->Remove(0);
  b->Remove(-3);
  EXPECT_EQ(Raws(*b), (V{1, 2, 3}));
  EXPECT_EQ(ErrorOf([&] { b->Remove(4); }), 9);
  b->Remove(2);
  EXPECT_EQ(Raws(*b), (V{1, 3}));
}

TEST(SecondCollection, InsertsBeforeAndAfter) {
  struct Case {
    const char* name;
    V start;
    bool after;
    int16_t point;
    V expected;  // 99 is the inserted card; empty: raises 9, unchanged
  };
  const V seven = Numbers(1, 7);
  // Into an empty bunch the point is not looked at, so 7 is taken. Otherwise the point must lie in
  // 1..count: InsertCardAt puts the card before that place and InsertCardAfter puts it after, so
  // at 7 in seven cards gives ..., 6, 99, 7.
  const Case cases[] = {
      {"at into empty", {}, false, 7, {99}},
      {"after into empty", {}, true, 7, {99}},
      {"after the bottom", seven, true, 7, {1, 2, 3, 4, 5, 6, 7, 99}},
      {"at the bottom place", seven, false, 7, {1, 2, 3, 4, 5, 6, 99, 7}},
      {"after the top", {1, 2}, true, 1, {1, 99, 2}},
      {"at the top", {1, 2}, false, 1, {99, 1, 2}},
      {"after past the end", {1, 2}, true, 3, {}},
      {"at past the end", {1, 2}, false, 3, {}},
      {"after zero", {1, 2}, true, 0, {}},
      {"at zero", {1, 2}, false, 0, {}},
  };
  for (const auto& c : cases) {
    auto b = Bunch2(c.start);
    auto card = Card(99);
    // The same card object and the same point go to whichever of the two inserts the case names.
    int32_t error = ErrorOf([&] { c.after ? b->InsertCardAfter(card, c.point) : b->InsertCardAt(card, c.point); });
    if (c.expected.empty()) {
      EXPECT_EQ(error, 9) << c.name;
      EXPECT_EQ(Raws(*b), c.start) << c.name;
    } else {
      EXPECT_EQ(error, 0) << c.name;
      EXPECT_EQ(Raws(*b), c.expected) << c.name;
    }
  }
}

TEST(SecondCollection, GiveMeTheseCardsMovesARunFromTheMiddle) {
  struct Case {
    const char* name;
    int count;
    int16_t many, start;
    V given, left;
    int32_t error = 0;
  };
  // The end of the run is min(count, start + many - 1); "middle run" gives min(10, 7) = 7 and
  // moves cards 3..7. "Start past the count" gives an end of 4, below 9, so an empty run comes
  // back with no error, and "nothing asked" ends at 1, below 2. "Start above the top" ends at 2,
  // not below 0, so start 0 raises 9. 32767 + 1 overflows the 16-bit add and raises 6.
  const Case cases[] = {
      {"middle run", 10, 5, 3, {3, 4, 5, 6, 7}, {1, 2, 8, 9, 10}},
      {"run past the bottom", 4, 5, 3, {3, 4}, {1, 2}},
      {"start past the count", 4, 5, 9, {}, {1, 2, 3, 4}},
      {"nothing asked", 4, 0, 2, {}, {1, 2, 3, 4}},
      {"whole bunch", 4, 4, 1, {1, 2, 3, 4}, {}},
      {"empty bunch", 0, 3, 1, {}, {}},
      {"start above the top", 4, 3, 0, {}, {1, 2, 3, 4}, 9},
      {"end beyond 16 bits", 4, 1, 32767, {}, {1, 2, 3, 4}, 6},
  };
  for (const auto& c : cases) {
    auto b = Bunch2(Numbers(1, c.count));
    std::shared_ptr<aBunchOfCards2> given;
    // given is read only when no error was raised, since it is left null on an error.
    EXPECT_EQ(ErrorOf([&] { given = b->GiveMeTheseCards(c.many, c.start); }), c.error) << c.name;
    if (c.error == 0) {
      EXPECT_EQ(Raws(*given), c.given) << c.name;
    }
    EXPECT_EQ(Raws(*b), c.left) << c.name;
  }
}

TEST(SecondCollection, TakeCardsOffTheTop) {
  auto b = Bunch2({1, 2, 3, 4});
  auto top = b->Item(1);
  // Asking for more than the count takes every card; 0 and -2 take none.
  auto taken = b->TakeCardsOffTheTop(10);
  EXPECT_EQ(Raws(*taken), (V{1, 2, 3, 4}));
  // The taken collection holds the very card object that was on top, not a copy.
  EXPECT_EQ(taken->Item(1), top);
  EXPECT_EQ(b->NumberOfCards(), 0);
  auto c = Bunch2({1, 2, 3});
  EXPECT_EQ(c->TakeCardsOffTheTop(0)->NumberOfCards(), 0);
  EXPECT_EQ(c->TakeCardsOffTheTop(-2)->NumberOfCards(), 0);
  EXPECT_EQ(Raws(*c->TakeCardsOffTheTop(2)), (V{1, 2}));
  EXPECT_EQ(Raws(*c), (V{3}));
}

// Givers of both libraries, each as a list-keeping collection.
std::vector<std::pair<const char*, std::shared_ptr<iCardStack>>> Givers(const V& raws) {
  // Each raw list is built once in each library, so every hand-over below is checked against both
  // kinds of giver.
  return {{"second library", Bunch2(raws)}, {"first library", Bunch1(raws)}};
}

TEST(SecondCollection, StackAndAppendEmptyTheGiver) {
  for (auto& [kind, giver] : Givers({7, 8, 9})) {
    auto cards = ulvarine::CardsOf(*giver);
    auto b = Bunch2({1, 2});
    // Stacking puts the giver's cards above ours and appending puts them below. Both move the same
    // card objects and leave the giver empty.
    b->StackThisBunchOfCardsToOurCards(giver);
    EXPECT_EQ(Raws(*b), (V{7, 8, 9, 1, 2})) << kind;
    EXPECT_EQ(b->Item(1), cards[0]) << kind;
    EXPECT_EQ(giver->NumberOfCards(), 0) << kind;
  }
  for (auto& [kind, giver] : Givers({7, 8, 9})) {
    auto b = Bunch2({});
    b->StackThisBunchOfCardsToOurCards(giver);
    EXPECT_EQ(Raws(*b), (V{7, 8, 9})) << kind;
  }
  for (auto& [kind, giver] : Givers({7, 8, 9})) {
    auto cards = ulvarine::CardsOf(*giver);
    auto b = Bunch2({1, 2});
    b->AppendThisBunchOfCardsToOurCards(giver);
    EXPECT_EQ(Raws(*b), (V{1, 2, 7, 8, 9})) << kind;
    EXPECT_EQ(b->Item(5), cards[2]) << kind;
    EXPECT_EQ(giver->NumberOfCards(), 0) << kind;
  }
  for (auto& [kind, giver] : Givers({7})) {
    auto b = Bunch2({1});
    // HereAreSomeCards also appends and empties the giver.
    b->HereAreSomeCards(giver);
    EXPECT_EQ(Raws(*b), (V{1, 7})) << kind;
    EXPECT_EQ(giver->NumberOfCards(), 0) << kind;
  }
  auto b = Bunch2({1});
  // A null giver raises 91.
  EXPECT_EQ(ErrorOf([&] { b->AppendThisBunchOfCardsToOurCards(nullptr); }), 91);
}

// Cards taken from a first-library collection into a pick and dropped back are the very
// card objects, in their order.
TEST(SecondCollection, CardsCrossBetweenTheLibrariesAsTheSameObjects) {
  auto first = Bunch1({101, 202, 303, 404});
  const CardEnumeration cards = first->NewEnum();
  auto pick = std::make_shared<aPickOfCards>();
  // The first library's top three cards go into a pick, which passes them on to the collection it
  // holds.
  pick->HereAreSomeCards(first->TakeCardsOffTheTop(3));
  EXPECT_EQ(pick->NewEnum(), CardEnumeration(cards.begin(), cards.begin() + 3));
  EXPECT_EQ(first->NumberOfCards(), 1);
  // Stacking the pick back onto the first collection restores the original order of the very same
  // objects and empties the pick.
  first->StackThisBunchOfCardsToOurCards(pick);
  EXPECT_EQ(first->NewEnum(), cards);
  EXPECT_EQ(pick->NumberOfCards(), 0);

  // And back the other way, card by card through the snatch.
  auto second = Bunch2({});
  // SnatchTheTopCard with a stack takes from that stack's top, not from second.
  second->HereIsACard(second->SnatchTheTopCard(first));
  EXPECT_EQ(second->Item(1), cards[0]);
  first->AppendThisBunchOfCardsToOurCards(second);
  EXPECT_EQ(first->NewEnum(), (CardEnumeration{cards[1], cards[2], cards[3], cards[0]}));
}

TEST(SecondCollection, HandOversAndSharedLists) {
  auto b = Bunch2({1, 2, 3});
  auto cards = b->NewEnum();
  // GiveMeYourBunchOfCards moves every card into a new bunch and leaves b empty.
  auto given = b->GiveMeYourBunchOfCards();
  EXPECT_EQ(given->NewEnum(), cards);
  EXPECT_EQ(b->NumberOfCards(), 0);

  // GiveMeYourCardCollection hands out the list itself and starts the bunch on a new one, so a
  // card added afterwards does not reach list.
  auto list = given->GiveMeYourCardCollection();
  EXPECT_EQ(list->Count(), 3);
  EXPECT_EQ(given->NumberOfCards(), 0);
  given->HereIsACard(Card(9));
  EXPECT_EQ(list->Count(), 3);  // the list handed out is no longer the bunch's

  // An adopted list is shared with the caller.
  b->HereIsACardCollection(list);
  list->Add(Card(4));
  EXPECT_EQ(Raws(*b), (V{1, 2, 3, 4}));

  // AssumeTheseCards shares the list both ways.
  auto view = b->AssumeTheseCards();
  view->HereIsACard(Card(5));
  EXPECT_EQ(b->NumberOfCards(), 5);
  auto other = Bunch2({});
  // other now works on b's list, so removing other's card 1 removes b's card 1.
  other->AssumeTheseCards(b);
  other->Remove(1);
  EXPECT_EQ(Raws(*b), (V{2, 3, 4, 5}));
  EXPECT_EQ(ErrorOf([&] { other->AssumeTheseCards(nullptr); }), 91);
}

TEST(SecondCollection, CollectSomeCardsAddsBlankNumberedCards) {
  auto b = Bunch2({7});
  // Three blank cards follow card 7, numbered 1..3 in the deck and carrying raw value 0. The
  // result is built over b's own list.
  auto over = b->CollectSomeCards(3);
  ASSERT_EQ(b->NumberOfCards(), 4);
  for (int16_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(b->Item(static_cast<int16_t>(i + 1))->CardInDeck(), i);
    EXPECT_EQ(b->Item(static_cast<int16_t>(i + 1))->RawValue(), 0);
  }
  over->HereIsACard(Card(8));  // the result works on the bunch's own list
  EXPECT_EQ(b->NumberOfCards(), 5);
  // A count of 0 or below adds no card.
  b->CollectSomeCards(0);
  b->CollectSomeCards(-1);
  EXPECT_EQ(b->NumberOfCards(), 5);
}

TEST(SecondCollection, CardSelectionAndArrayReadThePlaceInTheShoe) {
  auto b = Bunch2({1, 2, 3});
  int16_t place = 10;
  // Each card's place in the shoe is set to 10, 20 and 30, so the reads below can be told apart
  // from raw values.
  for (const auto& c : b->NewEnum()) c->CardInShoe(place), place = static_cast<int16_t>(place + 10);
  // CardSelection returns the place in the shoe of card 2, not its raw value.
  EXPECT_EQ(b->CardSelection(2), 20);
  EXPECT_EQ(ErrorOf([&] { b->CardSelection(4); }), 9);
  rt::Array<int16_t> wrong(1, 3);
  // An array of the wrong shape raises 9 before any card leaves.
  EXPECT_EQ(ErrorOf([&] { b->GiveMeAnArrayOfCards(wrong); }), 9);
  EXPECT_EQ(b->NumberOfCards(), 3);  // a refused array leaves the cards
  rt::Array<int16_t> a({{0, 1}, {1, 3}});
  // The array takes the shoe places in row 0, columns 1..3, and the bunch is emptied.
  b->GiveMeAnArrayOfCards(a);
  EXPECT_EQ(a(0, 1), 10);
  EXPECT_EQ(a(0, 3), 30);
  EXPECT_EQ(b->NumberOfCards(), 0);
}

TEST(SecondCollection, SnatchFromAnotherStackLeavesThisOne) {
  auto b = Bunch2({1, 2});
  auto stack = Bunch1({5, 6});
  EXPECT_EQ(b->SnatchTheTopCard(stack)->RawValue(), 5);
  EXPECT_EQ(Raws(*stack), (V{6}));
  EXPECT_EQ(Raws(*b), (V{1, 2}));
  EXPECT_EQ(b->SnatchTheTopCard()->RawValue(), 1);
  EXPECT_EQ(Raws(*b), (V{2}));
  // A plain list serves through a collection over it.
  auto list = std::make_shared<CardCollection>();
  list->Add(Card(8));
  // A first-library collection built over a plain list works on that list, so the snatch empties
  // it.
  EXPECT_EQ(b->SnatchTheTopCard(std::make_shared<ulvarine::BunchOfCards>(list))->RawValue(), 8);
  EXPECT_EQ(list->Count(), 0);
}

// ---------------------------------------------------------------- reordering

TEST(SecondCollectionOrder, Cuts) {
  struct Case {
    int count;
    int16_t at;
    int16_t top;  // the card that comes to the top
  };
  // Each case gives the count, the cut point and the card expected on top. Points below 1 or above
  // the count leave card 1 on top.
  const Case cases[] = {{52, 26, 27}, {52, 27, 27}, {52, 40, 14}, {52, 10, 11}, {52, 52, 2},
                        {52, 0, 1},   {52, 60, 1},  {52, -3, 1},  {5, 3, 4},    {5, 2, 3},
                        {2, INT16_MIN, 1}, {52, INT16_MIN, 1}, {52, INT16_MAX, 1}, {INT16_MAX, INT16_MAX, 2}};
  for (const auto& c : cases) {
    auto b = Bunch2(Numbers(1, c.count));
    b->CutTheCards(c.at);
    EXPECT_EQ(b->Item(1)->RawValue(), c.top) << c.count << " at " << c.at;
    EXPECT_EQ(b->NumberOfCards(), c.count);
    // A cut is a rotation: the card below the top follows it round.
    EXPECT_EQ(b->Item(2)->RawValue(), c.top % c.count + 1) << c.count << " at " << c.at;
  }
}

TEST(SecondCollectionOrder, SwapCardHalvesGoesRound) {
  auto a = Bunch2(Numbers(1, 5));
  auto b = Bunch2(Numbers(1, 5));
  // Seven on five cards goes round to 2, so the first two cards go under: 3, 4, 5, 1, 2.
  a->SwapCardHalves(7);
  b->SwapCardHalves(2);
  EXPECT_EQ(Raws(*a), Raws(*b));
  EXPECT_EQ(Raws(*a), (V{3, 4, 5, 1, 2}));
}

TEST(SecondCollectionOrder, MoveCard) {
  struct Case {
    int16_t from, to;
    V expected;  // empty: raises 9 with the bunch unchanged
  };
  // Moving down, the card lands just before the card that stood at the target place (2 to 4 gives
  // 1, 3, 2, 4, 5). Moving up, it takes the target place. Any place outside 1..5 raises 9.
  const Case cases[] = {
      {2, 4, {1, 3, 2, 4, 5}}, {4, 2, {1, 4, 2, 3, 5}}, {2, 2, {1, 2, 3, 4, 5}}, {1, 5, {2, 3, 4, 1, 5}},
      {5, 1, {5, 1, 2, 3, 4}}, {2, 6, {}},              {5, 6, {}},              {0, 2, {}},
      {6, 1, {}},              {2, 0, {}},
  };
  for (const auto& c : cases) {
    auto b = Bunch2(Numbers(1, 5));
    auto cards = b->NewEnum();
    int32_t error = ErrorOf([&] { b->MoveCard(c.from, c.to); });
    if (c.expected.empty()) {
      EXPECT_EQ(error, 9) << c.from << "->" << c.to;
      // The same card objects remain in the same order, so a refused move drops no card.
      EXPECT_EQ(b->NewEnum(), cards) << c.from << "->" << c.to;  // no card lost
    } else {
      EXPECT_EQ(error, 0) << c.from << "->" << c.to;
      EXPECT_EQ(Raws(*b), c.expected) << c.from << "->" << c.to;
    }
  }
}

TEST(SecondCollectionOrder, Strips) {
  struct Case {
    int32_t density;
    V expected;
  };
  // The density is read as a packet size: packets are cut from the top and laid in reverse order,
  // so 3 on ten cards gives the packets 1-3, 4-6, 7-9 and 10 as 10, 7-9, 4-6, 1-3. Density 1
  // reverses the cards, and a packet as large as the deck or larger leaves it unchanged.
  const Case cases[] = {
      {3, {10, 7, 8, 9, 4, 5, 6, 1, 2, 3}},
      {1, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {13, Numbers(1, 10)},
      {10, Numbers(1, 10)},
      // Below 1 no packet can be made: the cards stay as they are (and the strip ends).
      {0, Numbers(1, 10)},
      {-3, Numbers(1, 10)},
  };
  for (const auto& c : cases) {
    auto b = Bunch2(Numbers(1, 10));
    b->StripYourself(static_cast<CardStripSpecifics>(c.density));
    EXPECT_EQ(Raws(*b), c.expected) << c.density;
  }
  auto empty = Bunch2({});
  empty->StripYourself(CardStripSpecifics::Small);
  EXPECT_EQ(empty->NumberOfCards(), 0);
}

TEST(SecondCollectionOrder, PlugSharesTheCardsWithTheGiver) {
  for (auto& [kind, giver] : Givers({24, 25})) {
    auto b = Bunch2({1, 2, 3});
    // The giver's cards go in after place 1, while the giver still holds them: both collections
    // share the same objects.
    b->PlugTheseCardsAt(giver, 1);
    EXPECT_EQ(Raws(*b), (V{1, 24, 25, 2, 3})) << kind;
    EXPECT_EQ(Raws(ulvarine::CardsOf(*giver)), (V{24, 25})) << kind;
    EXPECT_EQ(b->Item(2), giver->Item(1)) << kind;
  }
  auto b = Bunch2({1, 2, 3});
  // Plugging at the last place puts the cards at the bottom.
  b->PlugTheseCardsAt(Bunch2({9}), 3);
  EXPECT_EQ(Raws(*b), (V{1, 2, 3, 9}));
  // With four cards in b, places 0 and 5 raise 9, and an empty bunch raises 9 even at place 1.
  for (int16_t place : {0, 5}) EXPECT_EQ(ErrorOf([&] { b->PlugTheseCardsAt(Bunch2({8}), place); }), 9) << place;
  auto empty = Bunch2({});
  EXPECT_EQ(ErrorOf([&] { empty->PlugTheseCardsAt(Bunch2({8}), 1); }), 9);
  b->PlugTheseCards(CardPlugDescriptor{});  // does nothing
  EXPECT_EQ(Raws(*b), (V{1, 2, 3, 9}));
}

TEST(SecondCollectionOrder, PerfectRiffle) {
  struct Case {
    int count;
    V expected;
  };
  // For even counts the top half is interleaved with the bottom half, top card first, so ten cards
  // give 1, 6, 2, 7, and so on.
  const Case cases[] = {
      {10, {1, 6, 2, 7, 3, 8, 4, 9, 5, 10}},
      {2, {1, 2}},
      {4, {1, 3, 2, 4}},
      // Odd counts keep every card once: the unpaired card goes to the bottom.
      {5, {1, 3, 2, 4, 5}},
      {7, {1, 5, 2, 6, 3, 7, 4}},
      {1, {1}},
      {0, {}},
  };
  for (const auto& c : cases) {
    auto b = Bunch2(Numbers(1, c.count));
    b->ShuffleCardsPerfectly();
    EXPECT_EQ(Raws(*b), c.expected) << c.count;
  }
}

TEST(SecondCollectionOrder, Sorts) {
  auto down = Bunch2({413, 101, 305});
  down->SortYourself(SortOrderPossibilities::SortYourCardsDescendingly);
  EXPECT_EQ(Raws(*down), (V{101, 305, 413}));
  auto up = Bunch2({305, 101, 413, 202});
  up->SortYourself(SortOrderPossibilities::SortYourCardsAscendingly);
  EXPECT_EQ(Raws(*up), (V{413, 305, 202, 101}));
  for (int32_t other : {0, 2}) {
    auto b = Bunch2({3, 1, 2});
    // An order other than the two named, such as 0 or 2, leaves the cards as they were.
    b->SortYourself(static_cast<SortOrderPossibilities>(other));
    EXPECT_EQ(Raws(*b), (V{3, 1, 2})) << other;
  }
}

TEST(SecondCollectionOrder, RandomOrderMovesTheDrawnCardToTheTop) {
  // Draws 3, 0 (drawn again), 1, 4, 2 on cards 1..4:
  // 3 1 2 4 -> 3 1 2 4 -> 4 3 1 2 -> 3 4 1 2.
  auto script = ScriptDraws("sandrevel", {3, 0, 1, 4, 2});
  auto b = Bunch2(Numbers(1, 4));
  b->RandomlyOrderYourCards();
  EXPECT_EQ(Raws(*b), (V{3, 4, 1, 2}));
  using C = rt::ScriptedRandomSource::Call;
  // Each of the five draws asked for a number between 1 and 4.
  EXPECT_EQ(script->Calls(), std::vector<C>(5, C{C::Between, 1, 4}));
  // Every scripted draw was used.
  EXPECT_EQ(script->Remaining(), 0u);
  // The first library's source is not touched.
  EXPECT_FALSE(rt::LibraryRandom("ulvarine").Created());
}

TEST(SecondCollectionOrder, TheSeedIsNotUsed) {
  auto script = ScriptDraws("sandrevel", {1});
  auto b = Bunch2({7});
  // The seed is ignored: the one card gets a single draw between 1 and 1 and no Seed call is made.
  b->RandomlyOrderYourCardsUsingThisSeed(1234);
  EXPECT_EQ(Raws(*b), (V{7}));
  using C = rt::ScriptedRandomSource::Call;
  EXPECT_EQ(script->Calls(), (std::vector<C>{C{C::Between, 1, 1}}));  // no Seed call
}

TEST(SecondCollectionOrder, ADrawOutsideTheBunchRaises9) {
  ScriptDraws("sandrevel", {5});
  auto b = Bunch2(Numbers(1, 4));
  // A draw of 5 on four cards raises 9, and the bunch still holds all four cards.
  EXPECT_EQ(ErrorOf([&] { b->RandomlyOrderYourCards(); }), 9);
  EXPECT_EQ(b->NumberOfCards(), 4);
}

}  // namespace
