/*
 * Tests aBunchOfBJPlayerCards: its collection operations must match a plain bunch, and it has its
 * own rules for collecting blank cards, moving, plugging, random ordering, snatching, sharing and
 * handing over its cards. Seat builds a bunch by adding cards one at a time, so the first raw
 * value becomes card 1, and RawsOfSeat lists raw values in enumeration order. The file tests save
 * every card of a seat to the shared card file and load cards back until the file ends or 416
 * records have been read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rt/array.h"
#include "ulvarine/aBunchOfBJPlayerCards.h"
#include "ulvarine_test_support.h"

using namespace ulvarine;
using ulvarine::testing::Bunch;
using ulvarine::testing::Card;
using ulvarine::testing::ErrorOf;
using ulvarine::testing::Raws;
using ulvarine::testing::RawsOf;
using ulvarine::testing::CollectionOperations;
using ulvarine::testing::SharedCardFileTest;
using V = std::vector<int16_t>;

namespace {

std::shared_ptr<aBunchOfBJPlayerCards> Seat(const V& raws) {
  auto seat = std::make_shared<aBunchOfBJPlayerCards>();
  for (int16_t r : raws) seat->HereIsACard(Card(r));
  return seat;
}

V RawsOfSeat(const aBunchOfBJPlayerCards& seat) { return RawsOf(seat.NewEnum()); }

TEST(PlayerCards, NewBunch) {
  aBunchOfBJPlayerCards seat;
  EXPECT_EQ(seat.NumberOfCards(), 0);
  EXPECT_FALSE(seat.ThereAreCardsLeft());
  EXPECT_TRUE(seat.ThereAreAtLeastCardsLeft(0));
  EXPECT_FALSE(seat.ThereAreAtLeastCardsLeft(1));
  EXPECT_EQ(seat.CardInformation(), CardInformationBlock{});
}

TEST(PlayerCards, CollectionOperationsGiveTheCollectionsResult) {
  const V start = {105, 302, 111, 407, 201};
  auto onSeat = CollectionOperations<aBunchOfBJPlayerCards>();
  auto onBunch = CollectionOperations<BunchOfCards>();
  // Each operation gets a fresh seat and bunch, so earlier operations cannot change later results.
  for (size_t i = 0; i < onSeat.size(); ++i) {
    auto seat = Seat(start);
    auto bunch = Bunch(start);
    EXPECT_EQ(onSeat[i].second(*seat), onBunch[i].second(*bunch)) << onSeat[i].first;
    EXPECT_EQ(RawsOfSeat(*seat), Raws(*bunch)) << onSeat[i].first;
  }
}

TEST(PlayerCards, CollectingAddsNumberedBlankCardsAndTheResultSeesThem) {
  aBunchOfBJPlayerCards seat;
  // Three blank cards are appended with CardInDeck 1, 2 and 3. The returned bunch shares the
  // seat's list, so the card added below shows up in it as card 4.
  auto collected = seat.CollectSomeCards(3);
  ASSERT_EQ(seat.NumberOfCards(), 3);
  for (int16_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(seat.Item(i)->CardInDeck(), i);
    EXPECT_EQ(seat.Item(i)->RawValue(), 0);
  }
  EXPECT_EQ(collected->NumberOfCards(), 3);
  seat.HereIsACard(Card(101));
  EXPECT_EQ(collected->Item(4)->RawValue(), 101);
}

TEST(PlayerCards, MovingSendsTheCardToTheBottomWhateverTheTarget) {
  struct Case {
    int16_t from, to;
    V after;
  } cases[] = {
      {1, 2, {102, 103, 101}},
      {2, 2, {101, 102, 103}},
      {3, 1, {101, 102, 103}},
      {2, 1, {101, 103, 102}},
      {1, 30, {102, 103, 101}},
  };
  // The card at slot from lands at the bottom whatever to says. When from equals to, or from is
  // already the last slot, the order stays the same.
  for (const auto& c : cases) {
    auto seat = Seat({101, 102, 103});
    seat->MoveCard(c.from, c.to);
    EXPECT_EQ(RawsOfSeat(*seat), c.after) << c.from << " to " << c.to;
  }
  auto seat = Seat({101, 102, 103});
  // An out-of-range source raises 9 and leaves the cards as they were.
  EXPECT_EQ(ErrorOf([&] { seat->MoveCard(4, 1); }), 9);
  EXPECT_EQ(RawsOfSeat(*seat), (V{101, 102, 103}));
  // An empty bunch has no card to move, at no slot: nothing may appear in it.
  aBunchOfBJPlayerCards empty;
  for (int16_t from : {1, 0, -3}) {
    EXPECT_EQ(ErrorOf([&] { empty.MoveCard(from, 2); }), 9) << from;
    EXPECT_EQ(empty.NumberOfCards(), 0) << from;
  }
}

TEST(PlayerCards, PluggingAddsAtTheBottomAndTheGiverKeepsItsCards) {
  auto seat = Seat({101, 102, 103});
  auto giver = Bunch({201, 202});
  // The second argument does not place the cards: they go below the seat's own. The seat holds the
  // giver's very card objects, as the pointer comparison shows.
  seat->PlugTheseCardsAt(giver, 1);
  EXPECT_EQ(RawsOfSeat(*seat), (V{101, 102, 103, 201, 202}));
  EXPECT_EQ(Raws(*giver), (V{201, 202}));
  EXPECT_EQ(seat->Item(4), giver->Item(1));
  EXPECT_EQ(ErrorOf([&] { seat->PlugTheseCardsAt(nullptr, 1); }), 91);
}

TEST(PlayerCards, RandomOrderSendsEachDrawnCardToTheBottom) {
  // Scripts the values that the "ulvarine" random source returns and records each call made to it.
  auto script = rt::testing::ScriptDraws("ulvarine", {2, 0, 1, 3});
  auto seat = Seat({101, 102, 103});
  seat->RandomlyOrderYourCards();
  // 2: 101 103 102; 0 is drawn again; 1: 103 102 101; 3: 103 102 101.
  EXPECT_EQ(RawsOfSeat(*seat), (V{103, 102, 101}));
  using C = rt::ScriptedRandomSource::Call;
  // All four scripted values are used, and the first draw asks for a value between 1 and the card
  // count, 3.
  EXPECT_EQ(script->Calls().size(), 4u);
  EXPECT_EQ(script->Calls().front(), (C{C::Between, 1, 3}));

  rt::testing::ScriptDraws("ulvarine", {1});
  auto one = Seat({101});
  // A single card can only stay where it is, whatever is drawn.
  one->RandomlyOrderYourCardsUsingThisSeed(77);
  EXPECT_EQ(RawsOfSeat(*one), (V{101}));

  // After a reset, ordering an empty bunch must not create the random source at all.
  rt::LibraryRandom("ulvarine").Reset();
  aBunchOfBJPlayerCards empty;
  empty.RandomlyOrderYourCards();
  EXPECT_FALSE(rt::LibraryRandom("ulvarine").Created());
}

TEST(PlayerCards, SnatchesFromItselfOrFromAGivenStack) {
  auto seat = Seat({101, 102});
  EXPECT_EQ(seat->SnatchTheTopCard()->RawValue(), 101);
  auto other = Seat({201, 202});
  // Given another stack, the top card comes from that stack and the seat's own cards stay
  // untouched.
  EXPECT_EQ(seat->SnatchTheTopCard(other)->RawValue(), 201);
  EXPECT_EQ(RawsOfSeat(*seat), (V{102}));
  EXPECT_EQ(RawsOfSeat(*other), (V{202}));
  aBunchOfBJPlayerCards empty;
  EXPECT_EQ(ErrorOf([&] { empty.SnatchTheTopCard(); }), 9);
}

TEST(PlayerCards, TakesCollectionsAndListsOverAndSharesThem) {
  aBunchOfBJPlayerCards seat;
  auto mine = Bunch({101, 102});
  seat.AssumeTheseCards(mine);
  seat.HereIsACard(Card(103));
  EXPECT_EQ(Raws(*mine), (V{101, 102, 103}));

  auto list = Bunch({201})->GiveMeYourCardCollection();
  // The seat uses the handed list itself, so a card added to the list afterwards is in the seat.
  seat.HereIsACardCollection(list);
  list->Add(Card(202));
  EXPECT_EQ(RawsOfSeat(seat), (V{201, 202}));
  EXPECT_EQ(ErrorOf([&] { seat.HereIsACardCollection(nullptr); }), 91);

  // With no argument, AssumeTheseCards returns a bunch that shares the seat's cards.
  auto view = seat.AssumeTheseCards();
  view->HereIsACard(Card(203));
  EXPECT_EQ(RawsOfSeat(seat), (V{201, 202, 203}));
}

TEST(PlayerCards, HandingOverEmptiesTheBunch) {
  auto seat = Seat({101, 102, 103});
  auto shared = seat->AssumeTheseCards();
  // The view taken before the handover is emptied too, and cards added afterwards stay with the
  // seat, not with the handed-over bunch.
  auto out = seat->GiveMeYourBunchOfCards();
  EXPECT_EQ(Raws(*out), (V{101, 102, 103}));
  EXPECT_EQ(seat->NumberOfCards(), 0);
  EXPECT_EQ(shared->NumberOfCards(), 0);  // the cards moved, they were not copied
  seat->HereIsACard(Card(104));
  EXPECT_EQ(out->NumberOfCards(), 3);

  // The list is handed over only once, like the bunch, so a second request gets an empty list.
  auto list = seat->GiveMeYourCardCollection();
  ASSERT_EQ(list->Count(), 1);
  EXPECT_EQ(list->Item(1)->RawValue(), 104);
  EXPECT_EQ(seat->GiveMeYourCardCollection()->Count(), 0);
}

TEST(PlayerCards, ArrayOfCardsHoldsEveryCardsPlaceInTheShoeThenTheBunchIsEmpty) {
  auto seat = Seat({101, 102, 103});
  for (int16_t i = 1; i <= 3; ++i) seat->Item(i)->CardInShoe(static_cast<int16_t>(40 + i));
  // The second dimension runs 1 to 3, one slot per card. places(0, i) receives card i's place in
  // the shoe, then the seat is emptied.
  rt::Array<int16_t> places({{0, 0}, {1, 3}});
  seat->GiveMeAnArrayOfCards(places);
  EXPECT_EQ(places(0, 1), 41);
  EXPECT_EQ(places(0, 2), 42);
  EXPECT_EQ(places(0, 3), 43);
  EXPECT_EQ(seat->NumberOfCards(), 0);

  auto again = Seat({101, 102});
  // A dimension of 1 to 1 cannot hold two cards, so the call raises 9.
  rt::Array<int16_t> tooSmall({{0, 0}, {1, 1}});
  EXPECT_EQ(ErrorOf([&] { again->GiveMeAnArrayOfCards(tooSmall); }), 9);
}

TEST(PlayerCards, SelectionReadsTheCardsPlaceInTheShoe) {
  auto seat = Seat({101, 102});
  seat->Item(2)->CardInShoe(17);
  // CardSelection returns the card's place in the shoe, not its raw value.
  EXPECT_EQ(seat->CardSelection(2), 17);
  EXPECT_EQ(ErrorOf([&] { seat->CardSelection(3); }), 9);
}

TEST(PlayerCards, ErrorsOfTheHandReachTheCaller) {
  auto seat = Seat({101, 102});
  EXPECT_EQ(ErrorOf([&] { seat->Item(3); }), 9);
  EXPECT_EQ(ErrorOf([&] { seat->Remove(3); }), 9);
  // Index 0 is ignored without an error, while 3, past the end, raises 9.
  seat->Remove(0);
  EXPECT_EQ(seat->NumberOfCards(), 2);
  seat->Remove(1);
  EXPECT_EQ(RawsOfSeat(*seat), (V{102}));
}

class PlayerCardsFile : public SharedCardFileTest {};

TEST_F(PlayerCardsFile, SavingWritesEveryCardAndLoadingGivesTheSameCards) {
  Open("seat.bin");
  auto seat = Seat({101, 212, 313});
  seat->Item(2)->CardInPreviousShoe(25, 9);
  seat->Item(3)->WhereCardIsLocated(CardLocationPossibilities::CardLocationIsInPlayer3Area);
  // Saving writes one 132-byte record per card and keeps the cards in the seat.
  seat->SaveYourSelf();
  EXPECT_EQ(SharedCardFileLength(), 3 * 132);
  EXPECT_EQ(seat->NumberOfCards(), 3);

  // Position 1 is the file's start, so the load below reads the three records just written.
  SharedCardFileSeek(1);
  aBunchOfBJPlayerCards again;
  again.LoadYourSelf();
  ASSERT_EQ(again.NumberOfCards(), 3);
  for (int16_t i = 1; i <= 3; ++i) EXPECT_EQ(again.Item(i)->Data(), seat->Item(i)->Data());
}

TEST_F(PlayerCardsFile, LoadingKeepsEmptyRecordsAndStopsAt416) {
  V raws;
  // Every seventh record has raw value 0, to show that such records are loaded as cards rather
  // than skipped.
  for (int i = 1; i <= 500; ++i) raws.push_back(static_cast<int16_t>(i % 7 == 0 ? 0 : i));
  WriteRecords("many.bin", raws);
  Open("many.bin");
  auto seat = Seat({999});
  seat->LoadYourSelf();
  // Record n becomes card n + 1: record 7, with raw value 0, is card 8, and record 416 is card
  // 417.
  ASSERT_EQ(seat->NumberOfCards(), 417);  // cards held before stay in front
  EXPECT_EQ(seat->Item(2)->RawValue(), 1);
  EXPECT_EQ(seat->Item(8)->RawValue(), 0);
  EXPECT_EQ(seat->Item(417)->RawValue(), 416);
  // 416 records of 132 bytes read from position 1 end at 1 + 54912 = 54913, and the 84 records
  // after them stay unread.
  EXPECT_EQ(SharedCardFilePosition(), 1 + 416 * 132);
}

TEST_F(PlayerCardsFile, AnEmptyFileGivesNoCardsAndACutRecordEndsTheLoad) {
  Open("empty.bin");
  aBunchOfBJPlayerCards seat;
  seat.LoadYourSelf();
  EXPECT_EQ(seat.NumberOfCards(), 0);
  persistence.CloseTheABOCFile();

  WriteRecords("cut.bin", {101, 102});
  // 131 bytes are one short of a record, so the third record is cut.
  start.WriteFile("cut.bin", start.ReadFile("cut.bin") + std::string(131, '\x01'));
  Open("cut.bin");
  // The test expects the load to return with the two whole records and no error, unlike a single
  // card's load, which raises 62 on a cut record.
  seat.LoadYourSelf();
  EXPECT_EQ(RawsOfSeat(seat), (V{101, 102}));
}

TEST_F(PlayerCardsFile, WithTheFileClosedLoadingAndSavingRaise52) {
  WriteRecords("c.bin", {101});
  Open("c.bin");
  // With the file closed, loading and saving both raise 52, and the seat gains no cards.
  persistence.CloseTheABOCFile();
  aBunchOfBJPlayerCards seat;
  EXPECT_EQ(ErrorOf([&] { seat.LoadYourSelf(); }), 52);
  EXPECT_EQ(seat.NumberOfCards(), 0);
  EXPECT_EQ(ErrorOf([&] { Seat({101})->SaveYourSelf(); }), 52);
}

}  // namespace
