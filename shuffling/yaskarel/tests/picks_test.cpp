// The riffle library's pick and pick buffer.
#include <gtest/gtest.h>

#include <type_traits>

#include "rt/msgbox.h"
#include "yaskarel/aPickBuffer.h"
#include "yaskarel/aPickOfCards2.h"
#include "yaskarel_test_support.h"

namespace yaskarel {
namespace {

using namespace yaskarel::testing;

// A pick of one library is not a pick of the other.
static_assert(!std::is_convertible_v<aPickOfCards2*, sandrevel::aPickOfCards2*>);
// Together with the check above, this keeps the two libraries' picks apart: neither pointer type
// converts to the other implicitly.
static_assert(!std::is_convertible_v<sandrevel::aPickOfCards2*, aPickOfCards2*>);

// Builds a pick with the given raw values in order, the first value on top, which is the order
// Raws reads them back in.
std::shared_ptr<aPickOfCards2> Pick(const V& raws) {
  auto p = std::make_shared<aPickOfCards2>();
  for (int16_t r : raws) p->HereIsACard(Card(r));
  return p;
}

TEST(Pick, DropsComeOffTheBottom) {
  // Drops come off the bottom but keep their top-to-bottom order. From 1 to 5, a drop of 2 gives
  // 4,5, the next gives 2,3, and 1 is left.
  auto pick = Pick({1, 2, 3, 4, 5});
  EXPECT_EQ(Raws(*pick->NextDropOfCards(2)), (V{4, 5}));
  EXPECT_EQ(Raws(*pick->NextDropOfCards(2)), (V{2, 3}));
  EXPECT_EQ(Raws(*pick), (V{1}));
  // A drop of zero is allowed: it returns an empty drop and leaves the pick as it was.
  EXPECT_EQ(Raws(*pick->NextDropOfCards(0)), V{});
  EXPECT_EQ(Raws(*pick->NextDropOfCards(1)), (V{1}));
  EXPECT_FALSE(pick->ThereAreCardsLeft());

  pick = Pick(Numbers(1, 10));
  EXPECT_EQ(Raws(*pick->NextDropOfCards(3)), (V{8, 9, 10}));
  // A drop equal to the cards left is accepted. After 3 of 10 go, 7 remain, so the pick ends
  // empty.
  EXPECT_EQ(Raws(*pick->NextDropOfCards(7)), Numbers(1, 7));  // exactly what is left
  EXPECT_EQ(pick->NumberOfCards(), 0);
}

TEST(Pick, AnEmptyPickHasNoDropToGive) {
  auto pick = Pick({});
  // Asking for more cards than the pick holds raises 9, both on an empty pick and for 3 cards out
  // of 2.
  EXPECT_EQ(ErrorOf([&] { pick->NextDropOfCards(1); }), 9);
  EXPECT_EQ(pick->NumberOfCards(), 0);
  pick = Pick({1, 2});
  EXPECT_EQ(ErrorOf([&] { pick->NextDropOfCards(3); }), 9);
  // The failed drop leaves the pick untouched.
  EXPECT_EQ(Raws(*pick), (V{1, 2}));
  // RiffleOffTheBottomCard returns the bottom card, 2 here, and returns null on an empty pick.
  EXPECT_EQ(pick->RiffleOffTheBottomCard()->RawValue(), 2);
  EXPECT_EQ(Pick({})->RiffleOffTheBottomCard(), nullptr);
}

TEST(Pick, TakesCardsBelowAndEmptiesOnAPickSize) {
  auto pick = Pick({1, 2});
  auto more = Bunch({3, 4, 5});
  // The bunch's cards go beneath the pick's own, and the bunch is emptied.
  pick->HereAreSomeCards(more);
  EXPECT_EQ(Raws(*pick), (V{1, 2, 3, 4, 5}));
  EXPECT_EQ(more->NumberOfCards(), 0);
  // Item counts from 1 at the top, so position 4 of 1 to 5 holds 4.
  EXPECT_EQ(pick->Item(4)->RawValue(), 4);
  EXPECT_TRUE(pick->ThereAreAtLeastCardsLeft(5));
  EXPECT_FALSE(pick->ThereAreAtLeastCardsLeft(6));
  EXPECT_EQ(pick->PickSize(), PickSizePossibilities::noPickCards);
  pick->PickSize(PickSizePossibilities::noPickCards);  // the same size still empties it
  EXPECT_EQ(pick->NumberOfCards(), 0);
  pick->PickSize(PickSizePossibilities::HalfDeckPick);
  EXPECT_EQ(pick->PickSize(), PickSizePossibilities::HalfDeckPick);
  // The new size is kept, and the pick it empties hands over no cards.
  EXPECT_EQ(pick->GiveMeYourCards()->NumberOfCards(), 0);
}

TEST(PickBuffer, IsTheSharedBufferWithThisLibrarysDraws) {
  auto mine = Script("yaskarel", {1});
  auto theirs = Script("olmarest", {});
  aPickBuffer buffer;
  // A new buffer starts at quarter-deck picks.
  EXPECT_EQ(buffer.PickSize(), AvailablePickSizes::QuarterDeckPicks);
  buffer.RotateYourSelfRandomly();  // left
  // The drop is drawn once from this library's source, between 1 and 3, and the scripted 1 is
  // returned. The olmarest source is never asked.
  EXPECT_EQ(buffer.DropThisNumberOfCards(), 1);
  EXPECT_EQ(mine->Calls(), (Calls{{Call::Between, 1, 3}}));
  EXPECT_TRUE(theirs->Calls().empty());
  buffer.PickSize(AvailablePickSizes::FullDeckPicks);
  // Full-deck picks read back as 1.0.
  EXPECT_FLOAT_EQ(buffer.NumericPicksize(), 1.0f);
}

}  // namespace
}  // namespace yaskarel
