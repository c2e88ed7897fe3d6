/*
 * Checks how aShoeOfCards builds shoes of one or more decks, either in a given box order or
 * shuffled, numbers each card by deck and place, and serves its cards. BoxDeck and ExpectedShoe
 * rebuild by hand what a shoe should hold, and ExpectShoe compares that card by card through
 * NewEnum. Randomness comes from the "ulvarine" library source, which the tests either script or
 * reseed so that each run deals the same cards. Further tests cover the deck limit, repeated
 * builds, handing over the collection and the generic collection interface.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "rt/random.h"
#include "ulvarine/aShoeOfCards.h"
#include "ulvarine_test_support.h"

using namespace ulvarine;
using ulvarine::testing::Bunch;
using ulvarine::testing::Card;
using ulvarine::testing::ErrorOf;
using ulvarine::testing::Raws;
using V = std::vector<int16_t>;

namespace {

// Casts a plain integer to the order enum so the tests can loop over order values as numbers.
BoxCardOrderPossibilities Order(int32_t v) { return static_cast<BoxCardOrderPossibilities>(v); }

// The raw values of one deck as it comes out of the box in this order, top first.
V BoxDeck(int32_t order) {
  // true: the suit runs Ace to King. Clubs, Hearts, Spades, Diamonds.
  std::array<bool, 4> up;
  // Each value sets which of the four suits run upward. A value not listed here, such as 0, 1000
  // or 9000, falls to the default, where Clubs and Hearts run up and Spades and Diamonds run down.
  switch (order) {
    case 999:
    case 2000: up = {true, true, true, true}; break;
    case 3000: up = {true, false, true, false}; break;
    case 4000: up = {true, true, true, false}; break;
    case 5000: up = {false, false, false, false}; break;
    case 6000: up = {false, false, true, true}; break;
    default: up = {true, true, false, false}; break;
  }
  V out;
  for (int s = 1; s <= 4; ++s)
    for (int i = 0; i < 13; ++i) out.push_back(static_cast<int16_t>(100 * s + (up[s - 1] ? 1 + i : 13 - i)));
  return out;
}

// One expected card: its raw value, its deck counted from 1, and its place in the whole shoe
// counted from 1.
struct Made {
  int16_t raw;
  int16_t deck;
  int16_t inShoe;
};

// What a shoe of this many decks in this (non-random) order holds, top first.
std::vector<Made> ExpectedShoe(int decks, int32_t order) {
  std::vector<Made> out;
  for (int d = 1; d <= decks; ++d) {
    V raws = BoxDeck(order);
    std::vector<Made> deck;
    for (int k = 0; k < 52; ++k)
      deck.push_back({raws[k], static_cast<int16_t>(d), static_cast<int16_t>((d - 1) * 52 + k + 1)});
    // Orders 7000 and 8000 swap the deck's halves after numbering, so the new top card still
    // carries number 27. Order 8000 does this only in decks 1, 3, 5 and so on.
    if (order == 7000 || (order == 8000 && d % 2 == 1)) std::rotate(deck.begin(), deck.begin() + 26, deck.end());
    out.insert(out.end(), deck.begin(), deck.end());
  }
  return out;
}

// Compares every card of the shoe in order on raw value, deck number and place. The size check is
// an ASSERT, so a short shoe stops the test before indexing past its end.
void ExpectShoe(const aShoeOfCards& shoe, const std::vector<Made>& expected) {
  auto cards = shoe.NewEnum();
  ASSERT_EQ(cards.size(), expected.size());
  for (size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(cards[i]->RawValue(), expected[i].raw);
    EXPECT_EQ(cards[i]->DeckNumber(), expected[i].deck);
    EXPECT_EQ(cards[i]->CardInShoe(), expected[i].inShoe);
  }
}

// A fresh shoe is empty, has no box order and black backs, and every card accessor answers null.
TEST(Shoe, NewShoe) {
  aShoeOfCards shoe;
  EXPECT_EQ(shoe.NumberOfCards(), 0);
  EXPECT_EQ(shoe.DeckCount(), 0);
  EXPECT_EQ(shoe.BoxCardOrder(), BoxCardOrderPossibilities::NoBoxCardOrder);
  EXPECT_EQ(shoe.ShoeColor(), CardBackColor::BlackCardBacks);
  EXPECT_FALSE(shoe.ThereAreCardsLeft());
  EXPECT_EQ(shoe.FirstCard(), nullptr);
  EXPECT_EQ(shoe.NextCard(), nullptr);
  EXPECT_EQ(shoe.LastCard(), nullptr);
}

// Every size from one to twelve decks in every box order that the shoe treats as given:
// the decks follow one another, each numbered and half-swapped on its own.
TEST(Shoe, OneToTwelveDecksInEveryBoxOrder) {
  for (int32_t order : {1000, 2000, 3000, 5000, 6000, 7000, 8000, 9000, 0}) {
    for (int decks = 1; decks <= 12; ++decks) {
      SCOPED_TRACE(::testing::Message() << decks << " decks, order " << order);
      aShoeOfCards shoe;
      shoe.MakeAShoe(static_cast<int16_t>(decks), Order(order));
      EXPECT_EQ(shoe.BoxCardOrder(), Order(order));
      EXPECT_EQ(shoe.DeckCount(), decks);
      ExpectShoe(shoe, ExpectedShoe(decks, order));
    }
  }
}

TEST(Shoe, SevenThousandSwapsEveryDeckAndEightThousandTheOddOnes) {
  aShoeOfCards two;
  two.MakeAShoe(2, BoxCardOrderPossibilities::KA_KA_AK_AK_AK_AK_KA_KA);
  // With both decks swapped, the top card is deck 1's number 27 with raw 313, because Spades run
  // down and 300 + 13 = 313. Deck 2 starts at 52 + 27 = 79.
  EXPECT_EQ(two.Item(1)->CardInShoe(), 27);
  EXPECT_EQ(two.Item(1)->RawValue(), 313);
  EXPECT_EQ(two.Item(53)->CardInShoe(), 79);

  aShoeOfCards three;
  three.MakeAShoe(3, BoxCardOrderPossibilities::AK_KA_AK_KA_AK_AK_KA_KA);
  EXPECT_EQ(three.Item(1)->CardInShoe(), 27);    // deck 1 swapped
  EXPECT_EQ(three.Item(53)->CardInShoe(), 53);   // deck 2 as made
  EXPECT_EQ(three.Item(105)->CardInShoe(), 131); // deck 3 swapped
}

// Each deck of a random shoe is reordered by itself, after its cards were numbered.
// The scripted draws put each deck's bottom card on top and leave the rest in order.
TEST(Shoe, RandomOrderShufflesEachDeckOnItsOwn) {
  V draws;
  for (int d = 0; d < 4; ++d) {
    // Each deck takes one draw of 52 and then 51 draws of 1, which makes 208 draws that the build
    // must use up.
    draws.push_back(52);
    draws.insert(draws.end(), 51, 1);
  }
  auto script = rt::testing::ScriptDraws("ulvarine", draws);
  aShoeOfCards shoe;
  shoe.MakeAShoe(4, BoxCardOrderPossibilities::RandomBoxCardOrder);
  EXPECT_EQ(script->Remaining(), 0u);
  for (const auto& call : script->Calls())
    EXPECT_EQ(call, (rt::ScriptedRandomSource::Call{rt::ScriptedRandomSource::Call::Between, 1, 52}));
  for (int d = 1; d <= 4; ++d) {
    SCOPED_TRACE(d);
    const int16_t top = static_cast<int16_t>((d - 1) * 52 + 1);
    EXPECT_EQ(shoe.Item(top)->RawValue(), 413);
    // The top card carries the deck's last number, d × 52, which shows that numbering happened
    // before the shuffle.
    EXPECT_EQ(shoe.Item(top)->CardInShoe(), d * 52);
    EXPECT_EQ(shoe.Item(top + 1)->RawValue(), 101);
    EXPECT_EQ(shoe.Item(top + 1)->CardInShoe(), top);
    EXPECT_EQ(shoe.Item(top)->DeckNumber(), d);
  }
}

TEST(Shoe, RandomOrderKeepsEveryCardInItsDeck) {
  // Swaps in a source seeded with 17 so that the shuffle comes out the same on every run.
  rt::LibraryRandom("ulvarine").Replace(std::make_shared<rt::RandomNumberSource>(17));
  aShoeOfCards shoe;
  shoe.MakeAShoe(4, BoxCardOrderPossibilities::RandomBoxCardOrder);
  V sortedDeck = BoxDeck(2000);
  bool someDeckMoved = false;
  for (int d = 1; d <= 4; ++d) {
    V raws;
    std::set<int16_t> places;
    for (int k = 1; k <= 52; ++k) {
      auto c = shoe.Item(static_cast<int16_t>((d - 1) * 52 + k));
      EXPECT_EQ(c->DeckNumber(), d);
      raws.push_back(c->RawValue());
      places.insert(c->CardInShoe());
    }
    // Catches a build that skips the shuffle, which would still pass every sorted check below.
    someDeckMoved = someDeckMoved || raws != sortedDeck;
    std::sort(raws.begin(), raws.end());
    EXPECT_EQ(raws, sortedDeck) << d;
    EXPECT_EQ(places.size(), 52u);
    // 52 distinct numbers running from (d − 1) × 52 + 1 to d × 52 mean the deck's cards keep
    // exactly that deck's numbers.
    EXPECT_EQ(*places.begin(), (d - 1) * 52 + 1);
    EXPECT_EQ(*places.rbegin(), d * 52);
  }
  EXPECT_TRUE(someDeckMoved);
}

TEST(Shoe, ThirteenDecksRaiseNineAfterTwelve) {
  aShoeOfCards shoe;
  // The error comes only after twelve decks are built, so 12 × 52 = 624 cards stay in the shoe and
  // the last one is numbered 624.
  EXPECT_EQ(ErrorOf([&] { shoe.MakeAShoe(13, BoxCardOrderPossibilities::AK_AK_KA_KA); }), 9);
  EXPECT_EQ(shoe.NumberOfCards(), 624);
  EXPECT_EQ(shoe.LastCard()->DeckNumber(), 12);
  EXPECT_EQ(shoe.LastCard()->CardInShoe(), 624);
  aShoeOfCards many;
  // The largest int16 count also stops at twelve decks.
  EXPECT_EQ(ErrorOf([&] { many.MakeAShoe(INT16_MAX, BoxCardOrderPossibilities::AK_AK_KA_KA); }), 9);
  EXPECT_EQ(many.NumberOfCards(), 624);
}

TEST(Shoe, ASecondShoeFollowsTheFirstAndNumbersAgain) {
  aShoeOfCards shoe;
  shoe.MakeAShoe(2, BoxCardOrderPossibilities::AK_AK_KA_KA);
  // The second build appends after the first 104 cards and starts numbering again from deck 1,
  // card 1, so card 105 is number 1.
  shoe.MakeAShoe(1, BoxCardOrderPossibilities::AK_AK_KA_KA);
  ASSERT_EQ(shoe.NumberOfCards(), 156);
  for (int16_t i = 105; i <= 156; ++i) {
    EXPECT_EQ(shoe.Item(i)->DeckNumber(), 1);
    EXPECT_EQ(shoe.Item(i)->CardInShoe(), i - 104);
  }
}

TEST(Shoe, NoDecksChangesOnlyTheOrder) {
  for (int16_t decks : {0, -1}) {
    aShoeOfCards shoe;
    // A zero or negative count adds no cards but still records the order.
    shoe.MakeAShoe(decks, BoxCardOrderPossibilities::KA_KA_KA_KA);
    EXPECT_EQ(shoe.NumberOfCards(), 0);
    EXPECT_EQ(shoe.BoxCardOrder(), BoxCardOrderPossibilities::KA_KA_KA_KA);
  }
}

TEST(Shoe, SpanishDecksStillCountBy52) {
  aShoeOfCards shoe;
  shoe.UseSpanish21Decks();
  shoe.MakeAShoe(1, BoxCardOrderPossibilities::AK_AK_KA_KA);
  EXPECT_EQ(shoe.NumberOfCards(), 52);
  EXPECT_EQ(shoe.DeckCount(), 1);
  // With 51 cards the deck count drops to 0, so a part deck is not counted and Spanish decks are
  // still counted at 52 cards each.
  shoe.Remove(52);
  EXPECT_EQ(shoe.DeckCount(), 0);
}

TEST(Shoe, GimmeTheCardsHandsOverTheCollectionAndStartsEmpty) {
  aShoeOfCards shoe;
  shoe.MakeAShoe(1, BoxCardOrderPossibilities::AK_AK_KA_KA);
  auto top = shoe.FirstCard();
  // The caller gets the collection itself, and its top card is the one the shoe had first. The
  // shoe goes on with a new, empty collection, so cards added to the shoe later do not reach the
  // caller's.
  auto cards = shoe.GimmeTheCards();
  EXPECT_EQ(cards->NumberOfCards(), 52);
  EXPECT_EQ(cards->Item(1), top);
  EXPECT_EQ(shoe.NumberOfCards(), 0);
  shoe.HereIsACard(Card(101));
  EXPECT_EQ(cards->NumberOfCards(), 52);
}

TEST(Shoe, ConstructAShoeSharesTheHeldCollection) {
  aShoeOfCards shoe;
  // Unlike GimmeTheCards, the shoe keeps the returned collection, so taking its top card leaves
  // the shoe with 51.
  auto cards = shoe.ConstructAShoe(1, BoxCardOrderPossibilities::AK_AK_KA_KA);
  EXPECT_EQ(cards->NumberOfCards(), 52);
  cards->SnatchTheTopCard();
  EXPECT_EQ(shoe.NumberOfCards(), 51);
}

TEST(Shoe, CardsAreLookedAtWithoutTakingThem) {
  aShoeOfCards shoe;
  auto a = Card(101);
  shoe.HereIsACard(a);
  EXPECT_EQ(shoe.NumberOfCards(), 1);
  EXPECT_EQ(shoe.LastCard(), a);
  shoe.HereIsACard(Card(202));
  // NextCard looks at the top card without removing it, so two calls give the same card and the
  // count stays at 2.
  EXPECT_EQ(shoe.NextCard(), a);
  EXPECT_EQ(shoe.NextCard(), a);
  EXPECT_EQ(shoe.FirstCard(), a);
  EXPECT_EQ(shoe.GiveMeCardNumber(2)->RawValue(), 202);
  EXPECT_EQ(shoe.NumberOfCards(), 2);
}

// Through the collection interface every member reaches the shoe's cards.
TEST(Shoe, CollectionInterfaceReachesTheCards) {
  auto shoe = std::make_shared<aShoeOfCards>();
  std::shared_ptr<aBunchOfCards> bunch = shoe;
  bunch->HereAreSomeCards(Bunch({101, 102, 103, 104}));
  // HereAreSomeCards followed by InputYourCards leaves the shoe holding the four cards, top first,
  // in the order given.
  bunch->InputYourCards();
  EXPECT_EQ(Raws(*bunch), (V{101, 102, 103, 104}));
  EXPECT_EQ(Raws(*bunch->TakeCardsOffTheTop(2)), (V{101, 102}));
  // The given card goes on top of the two cards left.
  bunch->StackThisBunchOfCardsToOurCards(Bunch({105}));
  EXPECT_EQ(Raws(*shoe), (V{105, 103, 104}));
  // A shoe can be handed over like any collection.
  auto other = Bunch({});
  // Appending the shoe moves its cards: other gains them in order and the shoe is left empty.
  other->AppendThisBunchOfCardsToOurCards(shoe);
  EXPECT_EQ(Raws(*other), (V{105, 103, 104}));
  EXPECT_EQ(shoe->NumberOfCards(), 0);
}

}  // namespace
