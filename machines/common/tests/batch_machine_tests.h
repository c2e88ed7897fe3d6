/*
 * A typed googletest suite drives each library's King and Ace batch shelf machines through their
 * bunch, chunk and deck entries, and checks which of the 19 shelves the cards land on and in what
 * order they come back. Each test scripts the library's random slot before it builds a machine,
 * because building one draws the start positions of its delivery and input pointers. That takes
 * two draws per machine, so a test that builds both machines scripts four. The helpers turn
 * numbered ranges into bunches and read bunches back as raw values. Each failing feed is checked
 * for its error number and for having moved no card from its source.
 */
#pragma once
// Tests of the batch shelf machines both libraries carry, written once and instantiated
// in each library's test program. A Case names the library's machines, its random slot
// and its King type value.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/error.h"
#include "rt/pump.h"
#include "rt/random.h"
#include "testsupport.h"
#include "ulvarine/aBunchOfCards.h"
#include "ulvarine/aDeckOfCards.h"
#include "ulvarine/playCard.h"

namespace machines::testing {

using Raws = std::vector<int16_t>;

// Builds a bunch that holds raw values first to last in that order, which RawsOf reads back item
// by item; first above last gives an empty bunch.
inline std::shared_ptr<ulvarine::aBunchOfCards> CardsNumbered(int first, int last) {
  auto b = ulvarine::NewBunchOfCards();
  for (int i = first; i <= last; ++i) {
    auto c = std::make_shared<ulvarine::playCard>();
    c->RawValue(static_cast<int16_t>(i));
    b->HereIsACard(c);
  }
  return b;
}

// Items are numbered from 1, so the loop runs from 1 to NumberOfCards; an empty bunch gives an
// empty vector.
inline Raws RawsOf(const ulvarine::aBunchOfCards& b) {
  Raws out;
  for (int16_t i = 1; i <= b.NumberOfCards(); ++i) out.push_back(b.Item(i)->RawValue());
  return out;
}

// Both ends are included: Range(27, 30) is 27, 28, 29, 30.
inline Raws Range(int first, int last) {
  Raws out;
  for (int i = first; i <= last; ++i) out.push_back(static_cast<int16_t>(i));
  return out;
}

template <class Case>
class BatchMachines : public ::testing::Test {
 protected:
  using King = typename Case::King;
  using Ace = typename Case::Ace;

  // Puts a source that answers the given draws in order, and records each call, into the library's
  // slot. It must run before a machine is built, and the source it returns lets a test read those
  // calls.
  std::shared_ptr<rt::ScriptedRandomSource> Script(std::vector<int16_t> draws) {
    return rt::testing::ScriptDraws(Case::kRandomSlot, std::move(draws));
  }
  // Start-up draws 0 and 0: the delivery pointer at 10, the input pointer at 9.
  void PointersAt10And9() { Script({0, 0}); }

  static int32_t Number(const rt::RuntimeError& e) { return e.Number(); }
};

TYPED_TEST_SUITE_P(BatchMachines);

TYPED_TEST_P(BatchMachines, StartUpPlacesThePointersTenApart) {
  // Delivery 9, 10 or 11; input 10 on from it by ModuloAdd (19, 9, 9).
  struct Case {
    int16_t upTo, sign;
    int16_t delivery, input;
  };
  // The delivery shelf is 10 plus the product of the two draws: 1 times -1 gives 9, 0 times 1
  // gives 10, and 1 times 1 gives 11.
  for (Case c : {Case{1, -1, 9, 19}, Case{0, 1, 10, 9}, Case{1, 1, 11, 9}}) {
    auto s = this->Script({c.upTo, c.sign});
    typename TestFixture::King king;
    // Building the King makes exactly two calls: RandomUpTo(1), then RandomBetween(-1, 1).
    EXPECT_EQ(s->Calls(), (std::vector<rt::ScriptedRandomSource::Call>{{rt::ScriptedRandomSource::Call::UpTo, 1, 0},
                                                                       {rt::ScriptedRandomSource::Call::Between, -1, 1}}));
    // In every case the input shelf differs from the delivery shelf, so the delivery shelf hands
    // back an empty chunk.
    king.HereIsAChunkOfCards(CardsNumbered(1, 3));  // onto the input shelf
    EXPECT_EQ(king.GiveMeAChunkOfCards()->NumberOfCards(), 0) << c.delivery;
    // ModuloAdd of 10 takes 9 to 19, and 10 and 11 to 9: the delivery pointer meets the input.
    king.RotateTheShelves(10);
    EXPECT_EQ(RawsOf(*king.GiveMeAChunkOfCards()), Range(1, 3)) << c.delivery;
    (void)c.input;
  }
}

TYPED_TEST_P(BatchMachines, TypesAndDecks) {
  this->Script({0, 0, 0, 0});
  typename TestFixture::King king;
  typename TestFixture::Ace ace;
  // Both machines report the library's King type value; the King takes four decks and the Ace one,
  // and a new King's shelf size is 26.
  EXPECT_EQ(static_cast<int32_t>(king.TypeOfShuffleMachine()), TypeParam::kKingType);
  EXPECT_EQ(static_cast<int32_t>(ace.TypeOfShuffleMachine()), TypeParam::kKingType);
  EXPECT_EQ(king.Decks(), 4);
  EXPECT_EQ(ace.Decks(), 1);
  EXPECT_EQ(king.MaximumShelfSize(), 26);
}

TYPED_TEST_P(BatchMachines, GameNumberSeedsOnlyUntilANonZeroNumberIsStored) {
  // The sets of 0 and 7 each seed, and 7 is stored; the set of 9 then neither seeds nor stores.
  // The seeds read 0 then 7, so a stored 0 keeps seeding open.
  auto s = this->Script({0, 0});
  typename TestFixture::King king;
  king.GameNumber(0);
  king.GameNumber(7);
  king.GameNumber(9);
  EXPECT_EQ(king.GameNumber(), 7);
  std::vector<int32_t> seeds;
  for (auto c : s->Calls())
    if (c.kind == rt::ScriptedRandomSource::Call::SeedCall) seeds.push_back(c.a);
  EXPECT_EQ(seeds, (std::vector<int32_t>{0, 7}));
}

TYPED_TEST_P(BatchMachines, ABunchOf30MakesPacketsOf26And4OnTwoShelves) {
  this->PointersAt10And9();
  typename TestFixture::King king;
  auto bunch = CardsNumbered(1, 30);
  // At the default shelf size of 26, the 30 cards make a packet of 1 to 26 on input shelf 9 and a
  // packet of 27 to 30 on shelf 10, and the bunch is left empty.
  king.HereIsABunchOfCards(bunch);
  EXPECT_EQ(bunch->NumberOfCards(), 0);
  // Input pointer 9: the packets lie on shelves 9 and 10; delivery stands at 10.
  EXPECT_EQ(RawsOf(*king.GiveMeAChunkOfCards()), Range(27, 30));
  king.RotateTheShelves(18);  // 10 + 18 = 28 > 19: 19 - 18 = 1
  EXPECT_EQ(king.GiveMeAChunkOfCards()->NumberOfCards(), 0);
  // Handing out the chunk left it on shelf 10, so all 30 cards come back, shelf 9's first.
  EXPECT_EQ(RawsOf(*king.GiveMeAllYourCards()), Range(1, 30));
}

TYPED_TEST_P(BatchMachines, AnEmptyBunchChangesNothing) {
  this->PointersAt10And9();
  typename TestFixture::King king;
  king.MaximumShelfSize(0);  // not looked at when there is nothing to lay out
  king.HereIsABunchOfCards(ulvarine::NewBunchOfCards());
  EXPECT_EQ(king.GiveMeAllYourCards()->NumberOfCards(), 0);
}

TYPED_TEST_P(BatchMachines, AShelfSizeBelowOneRaises5BeforeACardMoves) {
  // Each size builds a new King, so the script is set again on each pass; each construction takes
  // two draws.
  for (int16_t size : {0, -3}) {
    this->PointersAt10And9();
    typename TestFixture::King king;
    king.MaximumShelfSize(size);
    auto bunch = CardsNumbered(1, 5);
    // InvalidCall is error 5. The bunch still holds its five cards, so the size is checked before
    // any packet is laid out.
    EXPECT_EQ(rt::testing::ErrorOf([&] { king.HereIsABunchOfCards(bunch); }), rt::err::InvalidCall);
    EXPECT_EQ(bunch->NumberOfCards(), 5);
  }
}

TYPED_TEST_P(BatchMachines, ADeckFillsTwoShelvesTopHalfFirst) {
  this->PointersAt10And9();
  typename TestFixture::King king;
  // Cards 1 to 26 go to shelf 9 and cards 27 to 52 to shelf 10.
  auto deck = std::make_shared<ulvarine::aDeckOfCards>();
  deck->AppendThisBunchOfCardsToOurCards(CardsNumbered(1, 52));
  king.HereIsADeckOfCards(deck);
  EXPECT_EQ(deck->NumberOfCards(), 0);
  EXPECT_EQ(RawsOf(*king.GiveMeAChunkOfCards()), Range(27, 52));  // shelf 10
  king.RotateTheShelves(18);                                       // delivery to 1
  // Dealing searches from 1 and meets shelf 9 first: the top half.
  EXPECT_EQ(king.GiveMeTheNextCardInShoe()->RawValue(), 1);
}

TYPED_TEST_P(BatchMachines, AShortDeckRaises9AndKeepsItsCards) {
  this->PointersAt10And9();
  typename TestFixture::King king;
  auto deck = std::make_shared<ulvarine::aDeckOfCards>();
  deck->AppendThisBunchOfCardsToOurCards(CardsNumbered(1, 40));
  // A 40-card deck raises SubscriptOutOfRange (9), and neither the deck nor the machine changes.
  EXPECT_EQ(rt::testing::ErrorOf([&] { king.HereIsADeckOfCards(deck); }), rt::err::SubscriptOutOfRange);
  EXPECT_EQ(deck->NumberOfCards(), 40);
  EXPECT_EQ(king.GiveMeAllYourCards()->NumberOfCards(), 0);
}

TYPED_TEST_P(BatchMachines, AChunkIsTheShelfsOwnBunchAndStaysThere) {
  this->PointersAt10And9();
  typename TestFixture::King king;
  king.RotateTheShelves(18);  // delivery 1; input 9 + 18 = 27 > 19: 1
  king.HereIsAChunkOfCards(CardsNumbered(1, 4));
  auto first = king.GiveMeAChunkOfCards();
  auto second = king.GiveMeAChunkOfCards();
  // Both calls return the same shared bunch, so a King hands out a chunk without taking it off its
  // shelf.
  EXPECT_EQ(first, second);
  EXPECT_EQ(RawsOf(*first), Range(1, 4));
}

TYPED_TEST_P(BatchMachines, AllYourCardsEmptiesEveryShelfAndTheShoe) {
  this->PointersAt10And9();
  typename TestFixture::King king;
  king.HereIsABunchOfCards(CardsNumbered(1, 78));  // shelves 9, 10, 11
  EXPECT_EQ(king.GiveMeTheNextCardInShoe()->RawValue(), 27);  // the shoe is shelf 10
  auto all = king.GiveMeAllYourCards();
  Raws expected = Range(1, 26);
  for (int i = 28; i <= 78; ++i) expected.push_back(static_cast<int16_t>(i));
  // Card 27 was dealt from shelf 10, so the rest come back shelf by shelf without it.
  EXPECT_EQ(RawsOf(*all), expected);
  EXPECT_EQ(king.GiveMeAllYourCards()->NumberOfCards(), 0);
  // With every shelf empty, the deal's search makes one full pass and raises object error 1015.
  EXPECT_EQ(rt::testing::ErrorOf([&] { king.GiveMeTheNextCardInShoe(); }), rt::kObjectErrorBase + 1015);
}

TYPED_TEST_P(BatchMachines, AChunkLaidOnTheShoesShelfGoesUnderItsCards) {
  this->PointersAt10And9();
  typename TestFixture::King king;
  king.RotateTheShelves(18);  // both pointers at 1
  king.HereIsAChunkOfCards(CardsNumbered(1, 3));
  EXPECT_EQ(king.GiveMeTheNextCardInShoe()->RawValue(), 1);  // the shoe is shelf 1
  king.GiveMeTheNextCardInShoe();
  king.GiveMeTheNextCardInShoe();  // shelf 1 is empty again, and still the shoe
  king.HereIsAChunkOfCards(CardsNumbered(10, 11));  // the input search stays at 1
  // The shoe stayed at shelf 1 after that shelf emptied, so the deal reads the new chunk there in
  // its own order.
  EXPECT_EQ(king.GiveMeTheNextCardInShoe()->RawValue(), 10);
  EXPECT_EQ(king.GiveMeTheNextCardInShoe()->RawValue(), 11);
}

TYPED_TEST_P(BatchMachines, Dealing27MovesOnToTheNextFullShelf) {
  this->PointersAt10And9();
  typename TestFixture::King king;
  king.HereIsABunchOfCards(CardsNumbered(1, 52));  // shelves 9 and 10; delivery at 10
  Raws dealt;
  // Shelf 10 holds only 26 cards, so the 27th deal has to search on.
  for (int i = 0; i < 27; ++i) dealt.push_back(king.GiveMeTheNextCardInShoe()->RawValue());
  Raws expected = Range(27, 52);
  expected.push_back(1);  // from 10 the search wraps round to shelf 9
  EXPECT_EQ(dealt, expected);
}

TYPED_TEST_P(BatchMachines, SearchesWrapFrom19To1AndPumpAtTheirShelf) {
  // Delivery 9, input 19.
  this->Script({1, -1, 1, -1});
  typename TestFixture::King king;
  typename TestFixture::Ace ace;
  // Pump calls are counted around the feeds. A search pumps only when it has to move on from its
  // pump shelf, so a chunk that lands where the pointer already stands adds no pump.
  const int64_t before = rt::DoEventsCount();
  for (int n = 0; n < 3; ++n) {
    king.HereIsAChunkOfCards(CardsNumbered(n * 10 + 1, n * 10 + 2));  // 19, then 1, then 2
    ace.HereIsAChunkOfCards(CardsNumbered(n * 10 + 1, n * 10 + 2));
  }
  // The king's input pointer passed shelf 1 once (third chunk); the ace's stood at 19 once.
  EXPECT_EQ(rt::DoEventsCount() - before, 2);
  king.RotateTheShelves(10);  // delivery 19
  // Rotating by 10 moves the King's delivery pointer from 9 to 19, where its first chunk lies.
  EXPECT_EQ(RawsOf(*king.GiveMeAChunkOfCards()), (Raws{1, 2}));
  ace.RotateTheShelves(10);
  // The ace's chunks landed on consecutive shelves 19, 1, 2 and come out in that order.
  EXPECT_EQ(RawsOf(*ace.GiveMeAChunkOfCards()), (Raws{1, 2}));
  // Unlike the King's, each Ace chunk handed out leaves its shelf empty, so the next call moves on
  // to shelf 1 and then to shelf 2.
  EXPECT_EQ(RawsOf(*ace.GiveMeAChunkOfCards()), (Raws{11, 12}));
  EXPECT_EQ(RawsOf(*ace.GiveMeAChunkOfCards()), (Raws{21, 22}));
}

TYPED_TEST_P(BatchMachines, ASearchWithNoShelfRaisesAfterOnePassAndMovesNoCard) {
  this->Script({0, 0, 0, 0});
  typename TestFixture::King king;
  // At shelf size 1 the 19 cards take every shelf, so no search for an empty shelf can succeed.
  king.MaximumShelfSize(1);
  king.HereIsABunchOfCards(CardsNumbered(1, 19));  // every shelf holds one card
  auto more = CardsNumbered(100, 101);
  for (auto feed : std::vector<std::function<void()>>{[&] { king.HereIsAChunkOfCards(more); },
                                                      [&] { king.HereIsABunchOfCards(more); }}) {
    try {
      feed();
      ADD_FAILURE() << "no error";
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.Number(), rt::kObjectErrorBase + 1015);
      EXPECT_EQ(e.Source(), "KINGShuffler");
    }
    // Each failing feed raises 1015 with the King's source name and leaves both cards in the
    // bunch.
    EXPECT_EQ(more->NumberOfCards(), 2);
  }
  auto deck = std::make_shared<ulvarine::aDeckOfCards>();
  deck->AppendThisBunchOfCardsToOurCards(CardsNumbered(1, 52));
  EXPECT_EQ(rt::testing::ErrorOf([&] { king.HereIsADeckOfCards(deck); }), rt::kObjectErrorBase + 1015);
  EXPECT_EQ(deck->NumberOfCards(), 52);
  // The failed deck kept its 52 cards, and the King still holds only the 19 it had.
  EXPECT_EQ(king.GiveMeAllYourCards()->NumberOfCards(), 19);

  typename TestFixture::Ace ace;
  try {
    // A new Ace holds nothing, so asking it for a chunk finds no full shelf.
    ace.GiveMeAChunkOfCards();
    ADD_FAILURE() << "no error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), rt::kObjectErrorBase + 1015);
    EXPECT_EQ(e.Source(), "ACEShuffler");
  }
  for (int i = 0; i < 19; ++i) ace.HereIsAChunkOfCards(CardsNumbered(1, 1));
  // Nineteen one-card chunks fill every Ace shelf, so the twentieth raises and moves no card.
  EXPECT_EQ(rt::testing::ErrorOf([&] { ace.HereIsAChunkOfCards(more); }), rt::kObjectErrorBase + 1015);
  EXPECT_EQ(more->NumberOfCards(), 2);
}

TYPED_TEST_P(BatchMachines, TooFewEmptyShelvesForABunchMovesNoCard) {
  this->PointersAt10And9();
  typename TestFixture::King king;
  king.MaximumShelfSize(1);
  // Eighteen cards at size 1 leave one empty shelf. The two-card bunch needs two packets, so it
  // raises 1015 and keeps both cards.
  king.HereIsABunchOfCards(CardsNumbered(1, 18));
  auto bunch = CardsNumbered(100, 101);  // two packets, one empty shelf
  EXPECT_EQ(rt::testing::ErrorOf([&] { king.HereIsABunchOfCards(bunch); }), rt::kObjectErrorBase + 1015);
  EXPECT_EQ(bunch->NumberOfCards(), 2);
}

TYPED_TEST_P(BatchMachines, AceHandsOutFullShelvesAndLeavesThemEmpty) {
  this->PointersAt10And9();
  typename TestFixture::Ace ace;
  ace.HereIsAChunkOfCards(ulvarine::NewBunchOfCards());  // shelf 9 stays empty
  ace.HereIsAChunkOfCards(CardsNumbered(1, 2));            // so this goes to 9 too
  ace.HereIsAChunkOfCards(CardsNumbered(3, 4));            // 10
  ace.HereIsAChunkOfCards(CardsNumbered(5, 6));            // 11
  // Delivery at 10.
  EXPECT_EQ(RawsOf(*ace.GiveMeAChunkOfCards()), (Raws{3, 4}));
  EXPECT_EQ(RawsOf(*ace.GiveMeAChunkOfCards()), (Raws{5, 6}));
  // With shelves 10 and 11 emptied, the search from 11 wraps round to shelf 9.
  EXPECT_EQ(RawsOf(*ace.GiveMeAChunkOfCards()), (Raws{1, 2}));
  // All three shelves are now empty, so the fourth request raises.
  EXPECT_EQ(rt::testing::ErrorOf([&] { ace.GiveMeAChunkOfCards(); }), rt::kObjectErrorBase + 1015);
}

// Every TYPED_TEST_P above has to be named here, because googletest reports a defined test that
// this list leaves out.
REGISTER_TYPED_TEST_SUITE_P(BatchMachines, StartUpPlacesThePointersTenApart, TypesAndDecks,
                            GameNumberSeedsOnlyUntilANonZeroNumberIsStored, ABunchOf30MakesPacketsOf26And4OnTwoShelves,
                            AnEmptyBunchChangesNothing, AShelfSizeBelowOneRaises5BeforeACardMoves,
                            ADeckFillsTwoShelvesTopHalfFirst, AShortDeckRaises9AndKeepsItsCards,
                            AChunkIsTheShelfsOwnBunchAndStaysThere, AllYourCardsEmptiesEveryShelfAndTheShoe,
                            AChunkLaidOnTheShoesShelfGoesUnderItsCards, Dealing27MovesOnToTheNextFullShelf,
                            SearchesWrapFrom19To1AndPumpAtTheirShelf,
                            ASearchWithNoShelfRaisesAfterOnePassAndMovesNoCard,
                            TooFewEmptyShelvesForABunchMovesNoCard, AceHandsOutFullShelvesAndLeavesThemEmpty);

}  // namespace machines::testing
