/*
 * Tests a stack of like cards: how it makes cards from a value-and-suit template, where it places
 * them, how it behaves when empty, and how it saves itself to and loads itself from the shared
 * card file. The fixture keeps one stack whose CardsWereJustCreated counts are collected in
 * created, and a CardPersistence that Open points at stacks.bin. Tests write records first, then
 * call Rewind before loading, because saving and loading share one file position. FileBytes
 * flushes the shared channel before reading the file back, so bytes still held in the channel are
 * counted.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "rt/file.h"
#include "testsupport.h"
#include "ulvarine/CardPersistence.h"
#include "ulvarine/aBunchOfLikeCards.h"
#include "ulvarine_test_support.h"

using namespace ulvarine;
using ulvarine::testing::Card;
using ulvarine::testing::ErrorOf;

namespace {

using Loc = CardLocationPossibilities;

class LikeCardStack : public ::testing::Test {
 protected:
  LikeCardStack() {
    // Connecting in the constructor means created sees every creation event of the fixture's
    // stack, including events from failed saves and loads.
    stack.CardsWereJustCreated.Connect([this](int16_t& n) { created.push_back(n); });
  }

  void Open() { persistence.UseThisBOCFileConditionally("stacks.bin"); }
  // Position 1 is the start of the file: one 132-byte record read from here leaves the position at
  // 133.
  void Rewind() { SharedCardFileSeek(1); }
  std::string FileBytes() {
    rt::Flush(SharedCardFileChannel());
    return start.ReadFile("stacks.bin");
  }

  // Distinguishes the cards of the stack by the CardInDeck each was given.
  std::vector<int16_t> Tags() {
    std::vector<int16_t> out;
    // The count is read again on each pass but does not change, because each card taken off the
    // top goes back under the bottom; after a full pass the stack is back in its original order.
    for (int16_t i = 1; i <= stack.NumberOfCards(); ++i) {
      auto c = stack.SnatchTheTopCard();
      out.push_back(c->CardInDeck());
      stack.HereIsACard(c);
    }
    return out;
  }
  // Numbers the cards 1 to n from top to bottom, using the same full rotation as Tags so the order
  // is kept.
  void Tag() {
    for (int16_t i = 1; i <= stack.NumberOfCards(); ++i) {
      auto c = stack.SnatchTheTopCard();
      c->CardInDeck(i);
      stack.HereIsACard(c);
    }
  }

  rt::testing::TempStartFolder start;
  CardPersistence persistence;
  aBunchOfLikeCards stack;
  std::vector<int16_t> created;
};

TEST_F(LikeCardStack, NewCardsTakeTheTemplateAndTheStacksPlace) {
  struct Case {
    int16_t id;
    Loc where;
  } cases[] = {{0, Loc::CardLocationIsALikeCardStack},
               {1, Loc::CardLocationIsInLikeCardStack1},
               {3, Loc::CardLocationIsInLikeCardStack3},
               {13, Loc::CardLocationIsInLikeCardStack13}};
  for (const auto& c : cases) {
    aBunchOfLikeCards s;
    s.StackID(c.id);
    s.SetYourDefault(7, 2);
    s.MakeManyCards(2);
    ASSERT_EQ(s.NumberOfCards(), 2);
    auto card = s.GiveMeACard();
    // Stack 0 gives the general like-card-stack location; any other ID gives the numbered location
    // of that stack.
    EXPECT_EQ(card->CardIsLocatedAt(), c.where) << c.id;
    EXPECT_EQ(card->ActualValue(), 7);
    EXPECT_EQ(card->Suit(), 2);
    EXPECT_EQ(card->RawValue(), 0);  // only value and suit come from the template
    EXPECT_EQ(s.StackID(), c.id);
  }
}

TEST_F(LikeCardStack, ACardFromElsewhereIsRelocatedToTheBottom) {
  stack.StackID(4);
  stack.SetYourDefault(10, 3);
  stack.MakeACard();
  auto stranger = Card(205);
  stranger->CardIsLocatedAt(Loc::CardLocationIsInDealerArea);
  stack.HereIsACard(stranger);
  // HereIsACard moves a card from another place into this stack's location and puts it at the
  // bottom, where SnatchTheLastCard finds it.
  EXPECT_EQ(stranger->CardIsLocatedAt(), Loc::CardLocationIsInLikeCardStack4);
  EXPECT_EQ(stack.SnatchTheLastCard(), stranger);
  // A new stack number leaves the cards where they are.
  stack.StackID(5);
  EXPECT_EQ(stack.SnatchTheTopCard()->CardIsLocatedAt(), Loc::CardLocationIsInLikeCardStack4);
}

TEST_F(LikeCardStack, EmptyStacksAnswerWithoutErrorExceptGiveMeACard) {
  EXPECT_EQ(stack.SnatchTheTopCard(), nullptr);
  EXPECT_EQ(stack.SnatchTheLastCard(), nullptr);
  // On an empty stack DestroyACard raises nothing, while GiveMeACard raises 9.
  EXPECT_EQ(ErrorOf([&] { stack.DestroyACard(); }), 0);
  EXPECT_EQ(ErrorOf([&] { stack.GiveMeACard(); }), 9);

  stack.SetYourDefault(1, 1);
  stack.MakeManyCards(3);
  // Destroying more cards than the stack holds stops at zero, and counts of zero or less make
  // nothing.
  stack.DestroyManyCards(5);
  EXPECT_EQ(stack.NumberOfCards(), 0);
  stack.MakeManyCards(0);
  stack.MakeManyCards(-4);
  EXPECT_EQ(stack.NumberOfCards(), 0);
}

TEST_F(LikeCardStack, WithoutATemplateNothingIsMade) {
  EXPECT_EQ(ErrorOf([&] { stack.MakeACard(); }), 91);
  EXPECT_EQ(ErrorOf([&] { stack.MakeManyCards(3); }), 91);
  EXPECT_EQ(stack.NumberOfCards(), 0);
  Open();
  EXPECT_EQ(ErrorOf([&] { stack.SaveYourSelf(); }), 91);
  // The failed save leaves the file empty, so no partial record is written.
  EXPECT_EQ(FileBytes().size(), 0u);
}

TEST_F(LikeCardStack, SavingWritesOneRecordCountingTheStackAndRotatesIt) {
  stack.SetYourDefault(9, 4);
  stack.MakeManyCards(4);
  Tag();
  Open();
  stack.SaveYourSelf();
  std::string bytes = FileBytes();
  // One 132-byte record per stack, whatever the count; the int16 count sits at byte offset 112.
  ASSERT_EQ(bytes.size(), 132u);
  int16_t factor;
  std::memcpy(&factor, bytes.data() + 112, 2);
  EXPECT_EQ(factor, 4);
  // Saving leaves the stack turned by one: the card tagged 1 moved from the top to the bottom.
  EXPECT_EQ(Tags(), (std::vector<int16_t>{2, 3, 4, 1}));

  // Loading rebuilds the count from the reader's own template.
  aBunchOfLikeCards other;
  std::vector<int16_t> events;
  other.CardsWereJustCreated.Connect([&](int16_t& n) { events.push_back(n); });
  other.StackID(2);
  other.SetYourDefault(7, 2);
  other.MakeManyCards(9);  // thrown away by the load
  Rewind();
  // The count comes from the file, but value, suit and location come from other's own template and
  // stack ID (7, 2, stack 2), not from the saved 9 and 4.
  EXPECT_EQ(other.LoadYourSelf(), 4);
  // The nine cards made before the load are not reported again; the load raises one event carrying
  // the loaded count.
  EXPECT_EQ(events, (std::vector<int16_t>{4}));
  ASSERT_EQ(other.NumberOfCards(), 4);
  for (int i = 0; i < 4; ++i) {
    auto c = other.GiveMeACard();
    EXPECT_EQ(c->ActualValue(), 7);
    EXPECT_EQ(c->Suit(), 2);
    EXPECT_EQ(c->CardIsLocatedAt(), Loc::CardLocationIsInLikeCardStack2);
  }
}

TEST_F(LikeCardStack, AnEmptyStackSavesACountOfZero) {
  stack.SetYourDefault(5, 1);
  Open();
  stack.SaveYourSelf();
  EXPECT_EQ(stack.NumberOfCards(), 0);
  std::string bytes = FileBytes();
  ASSERT_EQ(bytes.size(), 132u);
  int16_t factor, raw;
  std::memcpy(&factor, bytes.data() + 112, 2);
  std::memcpy(&raw, bytes.data() + 2, 2);
  EXPECT_EQ(factor, 0);
  // With no cards to write, the record's card bytes come from a card built from the template.
  EXPECT_EQ(raw, 5);  // the template's value, in a card made only for the record

  aBunchOfLikeCards target;
  target.SetYourDefault(5, 1);
  target.MakeManyCards(3);
  std::vector<int16_t> events;
  target.CardsWereJustCreated.Connect([&](int16_t& n) { events.push_back(n); });
  Rewind();
  EXPECT_EQ(target.LoadYourSelf(), 0);
  EXPECT_EQ(target.NumberOfCards(), 0);
  // The event fires even for a count of zero, and the three earlier cards are gone.
  EXPECT_EQ(events, (std::vector<int16_t>{0}));
}

TEST_F(LikeCardStack, StacksLoadInTheOrderTheyWereSaved) {
  Open();
  // Each save appends one record at the current position, so the three records lie one after
  // another.
  for (int16_t n : {2, 0, 5}) {
    aBunchOfLikeCards s;
    s.SetYourDefault(1, 1);
    s.MakeManyCards(n);
    s.SaveYourSelf();
  }
  Rewind();
  for (int16_t n : {2, 0, 5}) {
    aBunchOfLikeCards s;
    s.SetYourDefault(1, 1);
    // Each load consumes exactly one record, so the counts come back in save order, zero included.
    EXPECT_EQ(s.LoadYourSelf(), n);
    EXPECT_EQ(s.NumberOfCards(), n);
  }
}

TEST_F(LikeCardStack, LoadingACountWithoutATemplateEmptiesTheStackAndRaises91) {
  Open();
  {
    aBunchOfLikeCards s;
    s.SetYourDefault(1, 1);
    s.MakeManyCards(3);
    s.SaveYourSelf();
  }
  Rewind();
  aBunchOfLikeCards bare;
  bare.HereIsACard(Card(101));
  std::vector<int16_t> events;
  bare.CardsWereJustCreated.Connect([&](int16_t& n) { events.push_back(n); });
  // Without a template the stack is emptied and 91 is raised, and no creation event is raised.
  EXPECT_EQ(ErrorOf([&] { bare.LoadYourCards(); }), 91);
  EXPECT_EQ(bare.NumberOfCards(), 0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(SharedCardFilePosition(), 133);  // the record was read
}

TEST_F(LikeCardStack, WithoutASharedFileSavingAndLoadingRaise52) {
  stack.SetYourDefault(1, 1);
  stack.MakeACard();
  // Without Open there is no shared file: both calls raise 52, and no creation event reaches the
  // fixture.
  EXPECT_EQ(ErrorOf([&] { stack.SaveYourSelf(); }), 52);
  EXPECT_EQ(ErrorOf([&] { stack.LoadYourCards(); }), 52);
  EXPECT_TRUE(created.empty());
}

}  // namespace
