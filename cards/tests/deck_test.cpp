/*
 * Checks aDeckOfCards, which builds 52 cards into a held collection in the suit directions that a
 * box card order chooses. It also numbers each card's place in its deck and gives face cards a
 * value of 10. A second build appends to the cards already held. The deck can split itself into
 * halves, hand its collection over or expose it through the card-collection interface, and it
 * numbers cards for a shoe only under one form of arguments.
 */
#include <gtest/gtest.h>

#include "ulvarine_test_support.h"

using namespace ulvarine;
using ulvarine::testing::Bunch;
using ulvarine::testing::ErrorOf;
using ulvarine::testing::Raws;
using V = std::vector<int16_t>;

namespace {

// The raw values a deck made Ace to King (true) or King to Ace per suit should hold.
V Expected(std::array<bool, 4> aceToKing) {
  // Suits run 1 to 4; Ace to King gives 100 x suit + 1..13, King to Ace gives 100 x suit + 13..1,
  // so suit 2 reversed is 213 down to 201.
  V out;
  for (int suit = 1; suit <= 4; ++suit)
    for (int i = 0; i < 13; ++i)
      out.push_back(static_cast<int16_t>(100 * suit + (aceToKing[suit - 1] ? 1 + i : 13 - i)));
  return out;
}

TEST(Deck, NewDeckIsEmpty) {
  aDeckOfCards deck;
  EXPECT_EQ(deck.NumberOfCards(), 0);
  EXPECT_EQ(deck.BoxCardOrder(), BoxCardOrderPossibilities::NoBoxCardOrder);
  EXPECT_EQ(deck.ArtStyle(), ArtStylePossibilities::noArtStyle);
  deck.ArtStyle(ArtStylePossibilities::YinYangCardDecksII);
  EXPECT_EQ(deck.ArtStyle(), ArtStylePossibilities::YinYangCardDecksII);
}

TEST(Deck, EveryBoxCardOrder) {
  // The orders are raw integers so that values outside the named set can be tried too; each is
  // paired with the suit directions its cards come out in.
  constexpr bool AK = true, KA = false;
  struct Case {
    int32_t order;
    std::array<bool, 4> suits;
  } cases[] = {
      {999, {AK, AK, AK, AK}},  {1000, {AK, AK, KA, KA}}, {2000, {AK, AK, AK, AK}}, {3000, {AK, KA, AK, KA}},
      {4000, {AK, AK, AK, KA}}, {5000, {KA, KA, KA, KA}}, {6000, {KA, KA, AK, AK}}, {7000, {AK, AK, KA, KA}},
      {8000, {AK, AK, KA, KA}}, {9000, {AK, AK, KA, KA}}, {0, {AK, AK, KA, KA}},    {1234, {AK, AK, KA, KA}},
  };
  for (const auto& c : cases) {
    aDeckOfCards deck;
    auto order = static_cast<BoxCardOrderPossibilities>(c.order);
    auto cards = deck.ManufactureTheCardDeck(TypeOfCardDeck::Standard52CardDeck, order);
    // The returned pointer is the deck's held collection itself, not a copy.
    EXPECT_EQ(cards, deck.GimmeSomeCards()) << c.order;  // the held collection itself
    EXPECT_EQ(Raws(*cards), Expected(c.suits)) << c.order;
    EXPECT_EQ(deck.BoxCardOrder(), order) << c.order;  // kept even where the cards are made as 1000
  }
}

TEST(Deck, CardFieldsOfANewDeck) {
  aDeckOfCards deck;
  deck.MakeUpTheDeck(TypeOfCardDeck::Standard52CardDeck, BoxCardOrderPossibilities::AK_AK_KA_KA);
  ASSERT_EQ(deck.NumberOfCards(), 52);
  EXPECT_EQ(deck.Item(1)->RawValue(), 101);
  EXPECT_EQ(deck.Item(13)->RawValue(), 113);
  EXPECT_EQ(deck.Item(14)->RawValue(), 201);
  // Card 27 opens the third suit, which runs King to Ace under AK_AK_KA_KA, so it is 313; card 40
  // likewise opens the fourth suit at 413.
  EXPECT_EQ(deck.Item(27)->RawValue(), 313);
  EXPECT_EQ(deck.Item(40)->RawValue(), 413);
  EXPECT_EQ(deck.Item(52)->RawValue(), 401);
  int16_t i = 0;
  for (const auto& c : deck.NewEnum()) {
    ++i;
    int16_t rank = static_cast<int16_t>(c->RawValue() % 100);
    EXPECT_EQ(c->CardInDeck(), i);
    EXPECT_EQ(c->Suit(), c->RawValue() / 100);
    // Face cards are capped at 10: rank 12 gives 10, and an Ace gives 1.
    EXPECT_EQ(c->ActualValue(), rank > 10 ? 10 : rank);
    EXPECT_EQ(c->Data().aCardExists, -1);
    // The shoe and deck numbers stay 0 until something numbers the cards for a shoe.
    EXPECT_EQ(c->CardInShoe(), 0);
    EXPECT_EQ(c->DeckNumber(), 0);
  }
}

TEST(Deck, EveryKindOfDeckMakes52CardsAndDecksAddUp) {
  // Each of these kinds still yields exactly 52 cards.
  for (auto kind : {TypeOfCardDeck::Spanish48CardDeck, TypeOfCardDeck::Standard52JokerDeck,
                    TypeOfCardDeck::Pinochle54CardShoe}) {
    aDeckOfCards deck;
    deck.MakeUpTheDeck(kind, BoxCardOrderPossibilities::AK_AK_AK_AK);
    EXPECT_EQ(deck.NumberOfCards(), 52);
  }
  aDeckOfCards deck;
  deck.MakeUpTheDeck(TypeOfCardDeck::Standard52CardDeck, BoxCardOrderPossibilities::AK_AK_AK_AK);
  deck.MakeUpTheDeck(TypeOfCardDeck::Standard52CardDeck, BoxCardOrderPossibilities::AK_AK_AK_AK);
  ASSERT_EQ(deck.NumberOfCards(), 104);
  EXPECT_EQ(deck.Item(52)->CardInDeck(), 52);
  // The second build appends, and CardInDeck starts again at 1 for card 53.
  EXPECT_EQ(deck.Item(53)->CardInDeck(), 1);
  EXPECT_EQ(deck.Item(104)->CardInDeck(), 52);
}

TEST(Deck, HalfDecks) {
  aDeckOfCards deck;
  deck.MakeUpTheDeck(TypeOfCardDeck::Standard52CardDeck, BoxCardOrderPossibilities::AK_AK_AK_AK);
  // Each half deck takes 26 cards from the top, so two calls empty the deck.
  auto top = deck.GimmeAHalfDeck();
  auto bottom = deck.GimmeAHalfDeck();
  EXPECT_EQ(top->Item(1)->CardInDeck(), 1);
  EXPECT_EQ(top->Item(26)->CardInDeck(), 26);
  EXPECT_EQ(bottom->Item(1)->CardInDeck(), 27);
  EXPECT_EQ(bottom->Item(26)->CardInDeck(), 52);
  EXPECT_EQ(deck.NumberOfCards(), 0);

  // Too few cards: refused with 9, and the deck keeps what it has.
  deck.HereAreSomeCards(bottom);
  // 26 - 6 leaves 20, which is fewer than a half deck, so the next call fails with 9 and takes
  // nothing.
  deck.TakeCardsOffTheTop(6);
  EXPECT_EQ(ErrorOf([&] { deck.GimmeAHalfDeck(); }), 9);
  EXPECT_EQ(deck.NumberOfCards(), 20);
}

TEST(Deck, ACollectionInterfaceOverTheHeldCards) {
  auto deck = std::make_shared<aDeckOfCards>();
  deck->MakeUpTheDeck(TypeOfCardDeck::Standard52CardDeck, BoxCardOrderPossibilities::AK_AK_AK_AK);
  std::shared_ptr<aBunchOfCards> asBunch = deck;

  // A deck does not stack cards on top of its own.
  auto giver = Bunch({7, 8});
  // The stack is ignored on both sides: the deck stays at 52 and the giver keeps its two cards.
  asBunch->StackThisBunchOfCardsToOurCards(giver);
  EXPECT_EQ(deck->NumberOfCards(), 52);
  EXPECT_EQ(giver->NumberOfCards(), 2);

  // Cutting at 10 brings card 11, which is 111, to the top.
  asBunch->CutTheCards(10);
  EXPECT_EQ(deck->Item(1)->RawValue(), 111);

  // Receivers take the deck's cards in one move, through its held collection.
  auto receiver = Bunch({});
  receiver->AppendThisBunchOfCardsToOurCards(asBunch);
  EXPECT_EQ(receiver->NumberOfCards(), 52);
  EXPECT_EQ(deck->NumberOfCards(), 0);

  deck->HereAreSomeCards(receiver);
  // The collection handed out holds all 52 cards and the deck is left empty.
  auto list = deck->GiveMeYourCardCollection();
  EXPECT_EQ(list->Count(), 52);
  EXPECT_EQ(deck->NumberOfCards(), 0);

  // One card is added to the deck, and drop shares the deck's collection: removing that card
  // through drop empties the deck.
  auto drop = deck->GiveMeNextDropOfCards();
  EXPECT_EQ(deck->NumberOfCards(), 1);
  EXPECT_EQ(deck->Item(1)->CardInDeck(), 1);
  drop->Remove(1);
  EXPECT_EQ(deck->NumberOfCards(), 0);
}

TEST(Deck, NumberingForTheShoeRunsOnlyWhenFromEqualsTo) {
  aDeckOfCards deck;
  deck.MakeUpTheDeck(TypeOfCardDeck::Standard52CardDeck, BoxCardOrderPossibilities::AK_AK_AK_AK);
  deck.NumberTheseCardsForTheShoe(1, 52);
  EXPECT_EQ(deck.Item(1)->CardInShoe(), 0);
  // Per the checked output, numbering starts at 3 on the first card, then cycles 1, 2, 3.
  deck.NumberTheseCardsForTheShoe(3, 3);
  V shoe;
  for (int16_t i = 1; i <= 5; ++i) shoe.push_back(deck.Item(i)->CardInShoe());
  EXPECT_EQ(shoe, (V{3, 1, 2, 3, 1}));
}

}  // namespace
