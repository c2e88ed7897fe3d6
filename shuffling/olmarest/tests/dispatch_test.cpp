// Dispatch, descriptors, blocks, the plug of card arrays and the inert classes.
#include <gtest/gtest.h>

#include <vector>

#include "olmarest/ShuffleDispatch.h"
#include "testsupport.h"

namespace olmarest {
namespace {

using rt::testing::ErrorOf;
using V = std::vector<int16_t>;

// Codes 11 through 19 come back unchanged. Every other code, whether below, above or negative,
// maps to noShuffleCode, which reads as 0.
TEST(ShuffleDispatcher, OnlyCodes11To19AreNew) {
  ShuffleDispatcher dispatcher;
  for (int32_t code : {0, 10, 11, 15, 19, 20, 21, 29, 179, -11})
    EXPECT_EQ(static_cast<int32_t>(dispatcher.ThisIsANewShuffleCode(static_cast<ShuffleDescriptorCodes>(code))),
              code >= 11 && code <= 19 ? code : 0)
        << code;
  ShuffleInstructionSet set;
  set.InstructionStep1 = {3, -1};
  const ShuffleInstructionSet before = set;
  // Even with the new code 11, the set stays equal to its copy, so nothing is written into it.
  dispatcher.CreateShuffleInstructions(rt::Variant(int16_t{11}), set);
  EXPECT_EQ(set, before);
}

TEST(ShuffleDescriptor, StoresItsStepAndKeeps16Bits) {
  ShuffleDescriptor step;
  EXPECT_EQ(static_cast<int32_t>(step.Operation()), 0);
  EXPECT_EQ(step.Picksize(), 0.0f);
  EXPECT_EQ(static_cast<int32_t>(step.PreStrip()), 0);
  EXPECT_EQ(static_cast<int32_t>(step.SwapQ()), 0);
  EXPECT_EQ(step.Text(), "");
  step.Operation(AShuffleStepCode::ShuffleUsingAVeeShuffle);
  step.Picksize(0.75f);
  step.PreStrip(PreStripPossibilities::CardStripCoarse);
  step.SwapQ(SwapQConstants::SwapRandom);
  step.Text("vee");
  EXPECT_EQ(step.Operation(), AShuffleStepCode::ShuffleUsingAVeeShuffle);
  EXPECT_EQ(step.Picksize(), 0.75f);
  EXPECT_EQ(step.PreStrip(), PreStripPossibilities::CardStripCoarse);
  EXPECT_EQ(step.SwapQ(), SwapQConstants::SwapRandom);
  EXPECT_EQ(step.Text(), "vee");
  // Each setter goes through CheckInt16. 40000 and 32768 exceed 32767, and -32769 is below -32768,
  // so each raises 6 and the stored values stay as they were; -32768 itself is accepted.
  EXPECT_EQ(ErrorOf([&] { step.Operation(static_cast<AShuffleStepCode>(40000)); }), 6);
  EXPECT_EQ(ErrorOf([&] { step.PreStrip(static_cast<PreStripPossibilities>(-32769)); }), 6);
  EXPECT_EQ(ErrorOf([&] { step.SwapQ(static_cast<SwapQConstants>(32768)); }), 6);
  EXPECT_EQ(step.Operation(), AShuffleStepCode::ShuffleUsingAVeeShuffle);
  EXPECT_EQ(step.PreStrip(), PreStripPossibilities::CardStripCoarse);
  EXPECT_EQ(step.SwapQ(), SwapQConstants::SwapRandom);
  step.Operation(static_cast<AShuffleStepCode>(-32768));
  EXPECT_EQ(static_cast<int32_t>(step.Operation()), -32768);
}

// A two-dimensional array of rows 0..1 and positions 1..n, with these cards in row 0.
rt::Array<int16_t> Rows(const V& row0) {
  // Dimension 1 runs from 0 to 1 and dimension 2 from 1 to n, the shape CheckRowZero accepts; row
  // 1 starts at zero.
  rt::Array<int16_t> a({{0, 1}, {1, static_cast<int32_t>(row0.size())}});
  for (size_t i = 0; i < row0.size(); ++i) a(0, static_cast<int32_t>(i + 1)) = row0[i];
  return a;
}
V Row0(const rt::Array<int16_t>& a) {
  V out;
  for (int32_t i = 1; i <= a.UBound(2); ++i) out.push_back(a(0, i));
  return out;
}

TEST(ShuffleSlaveObject, PlugsTheCardsBeforeThePosition) {
  ShuffleSlaveObject slave;
  auto into = Rows({1, 2, 3, 4, 5, 0, 0});
  auto plug = Rows({8, 9, 0, 0, 0, 0, 0});
  into(1, 1) = 77;  // other rows are not touched
  // merged starts as 1..5 and p is min(3, 150) = 3. The plug is inserted back to front before
  // position 3: 9 gives 1,2,9,3,4,5, then 8 gives 1,2,8,9,3,4,5, which keeps the plug's own order.
  // Every written plug slot is then zeroed.
  slave.PlugTheseCards(plug, into, 3);
  EXPECT_EQ(Row0(into), (V{1, 2, 8, 9, 3, 4, 5}));
  EXPECT_EQ(Row0(plug), V(7, 0));
  EXPECT_EQ(into(1, 1), 77);

  // Empty places in either list are left out; positions past the list keep what they held.
  into = Rows({0, 1, 0, 2, 0, 0, 6});
  plug = Rows({0, 7, 0, 5, 0, 0, 0});
  // Zeros are left out, so merged is 1,2,6. Then 5 and 7 go in before position 1, giving 7,5,1,2,6
  // in positions 1 to 5, while positions 6 and 7 keep 0 and 6.
  slave.PlugTheseCards(plug, into, 1);
  EXPECT_EQ(Row0(into), (V{7, 5, 1, 2, 6, 0, 6}));
  EXPECT_EQ(Row0(plug), V(7, 0));
}

TEST(ShuffleSlaveObject, ThePositionIsCappedAt150) {
  ShuffleSlaveObject slave;
  V cards;
  for (int i = 1; i <= 160; ++i) cards.push_back(static_cast<int16_t>(i));
  cards.push_back(0);
  auto into = Rows(cards);
  V plugCards(161, 0);
  plugCards[0] = 999;
  auto plug = Rows(plugCards);
  // The position 200 is capped to 150, so 999 lands before card 150, at zero-based index 149. The
  // 161 merged cards exactly fill the 161 positions.
  slave.PlugTheseCards(plug, into, 200);
  const V row = Row0(into);
  EXPECT_EQ(row[148], 149);
  EXPECT_EQ(row[149], 999);
  EXPECT_EQ(row[150], 150);
  EXPECT_EQ(row[160], 160);
}

TEST(ShuffleSlaveObject, ArraysTooShortForTheMergedListStayAsTheyWere) {
  ShuffleSlaveObject slave;
  auto into = Rows({1, 2, 3, 4, 5});
  auto plug = Rows({8, 9, 0, 0, 0});
  // Seven merged cards do not fit in five positions, so the size check raises 9 before anything is
  // written.
  EXPECT_EQ(ErrorOf([&] { slave.PlugTheseCards(plug, into, 3); }), 9);
  EXPECT_EQ(Row0(into), (V{1, 2, 3, 4, 5}));
  EXPECT_EQ(Row0(plug), (V{8, 9, 0, 0, 0}));

  // A plug array shorter than the merged list is refused alike.
  into = Rows({1, 2, 0, 0});
  plug = Rows({8, 9, 7});
  // Two cards plus three make five, more than either array holds.
  EXPECT_EQ(ErrorOf([&] { slave.PlugTheseCards(plug, into, 1); }), 9);
  EXPECT_EQ(Row0(into), (V{1, 2, 0, 0}));
  EXPECT_EQ(Row0(plug), (V{8, 9, 7}));
}

TEST(ShuffleSlaveObject, BadPositionsAndArraysRaise9) {
  ShuffleSlaveObject slave;
  struct Case {
    V into, plug;
    int16_t at;
  };
  // Each case reaches AddBefore with a position the merged list does not allow: 1 into an empty
  // list, 3 after two cards, and 0. The raise happens before the write loop, so both arrays stay
  // as they were.
  const Case cases[] = {
      {{0, 0, 0}, {8, 0, 0}, 1},  // no card to plug into
      {{1, 2, 0}, {8, 0, 0}, 3},  // beyond the cards
      {{1, 2, 0}, {8, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    auto into = Rows(c.into);
    auto plug = Rows(c.plug);
    EXPECT_EQ(ErrorOf([&] { slave.PlugTheseCards(plug, into, c.at); }), 9) << c.at;
    EXPECT_EQ(Row0(into), c.into);
    EXPECT_EQ(Row0(plug), c.plug);
  }
  rt::Array<int16_t> flat(1, 3);
  auto into = Rows({1, 2, 0});
  // A one-dimensional array fails CheckRowZero whichever argument it is passed as.
  EXPECT_EQ(ErrorOf([&] { slave.PlugTheseCards(flat, into, 1); }), 9);
  EXPECT_EQ(ErrorOf([&] { slave.PlugTheseCards(into, flat, 1); }), 9);
  rt::Array<int16_t> noRowZero({{1, 2}, {1, 3}});
  // Rows starting at 1 leave no row 0, so LBound(1) > 0 raises.
  EXPECT_EQ(ErrorOf([&] { slave.PlugTheseCards(noRowZero, into, 1); }), 9);
  EXPECT_EQ(Row0(into), (V{1, 2, 0}));
  // A plug without cards inserts nothing, wherever it points.
  auto empty = Rows({0, 0, 0});
  // With no nonzero plug card, AddBefore is never called, so position 40 is never checked against
  // the two-card list.
  slave.PlugTheseCards(empty, into, 40);
  EXPECT_EQ(Row0(into), (V{1, 2, 0}));
}

TEST(InertClasses, HoldTheirValuesAndDoNothingElse) {
  ShuffleInstBlock block;
  block.Execute();
  block.Execute();

  NoCardShuffling inert;
  iCardShuffling& shuffling = inert;
  int raised = 0;
  // raised stays 0 only if none of the calls below fires the event.
  shuffling.HereAreTheShuffledCards.Connect([&](const auto&) { ++raised; });
  auto cards = ulvarine::NewBunchOfCards();
  cards->HereIsACard(std::make_shared<ulvarine::playCard>());
  EXPECT_EQ(shuffling.GiveMeABunchOfCards(), nullptr);
  EXPECT_EQ(shuffling.GiveMeAllOfCards(cards), nullptr);
  shuffling.HereIsABunchOfCards(cards);
  EXPECT_EQ(shuffling.ShuffleTheseCards(cards), nullptr);
  EXPECT_EQ(shuffling.YourShuffleCode(), ShuffleDescriptorCodes::noShuffleCode);
  // The bunch that was handed in still holds its one card.
  EXPECT_EQ(cards->NumberOfCards(), 1);
  EXPECT_EQ(raised, 0);

  PrefShuffleBlock pref;
  EXPECT_EQ(pref.CountToShuffleAt(), 0);
  pref.CountToShuffleAt(-4);
  EXPECT_EQ(pref.CountToShuffleAt(), -4);
  ShuffleSupport support;
  EXPECT_EQ(static_cast<int32_t>(support.PickShouldBe()), 0);
  support.PickShouldBe(WhichPickToChoose::FromTheRight);
  EXPECT_EQ(support.PickShouldBe(), WhichPickToChoose::FromTheRight);

  detail::CardWasher washer;
  washer.PrepareTheWash();
  washer.WashTheCards();
  washer.SwirlTheDecks();
  washer.WashTheCards();
  EXPECT_EQ(washer.Calls(), 3);
}

}  // namespace
}  // namespace olmarest
