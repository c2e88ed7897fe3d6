/*
 * Tests SomeCardIndexes: cuts, taking from the top, hand-overs, insert, item, remove and snatch,
 * with the 16-bit checks that raise 6 before any index moves. It also tests PickManipulation: the
 * three drop tables that wrap round with their cursors kept apart, and the wangle, whose draws
 * come from the ebbrith source.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sandrevel_test_support.h"

using namespace sandrevel;
using namespace sandrevel::testing;

namespace {

using L = std::vector<int32_t>;

// The cast takes any int, so values such as 70000 or -40000 that do not fit 16 bits can be stored
// to reach the checks.
std::shared_ptr<SomeCardIndexes> List(const L& values) {
  auto l = std::make_shared<SomeCardIndexes>();
  for (int32_t v : values) l->HereIsACardIndex(static_cast<CardIndexPossibilities>(v));
  return l;
}

// Reads the indexes back in order as plain ints for comparison.
L Values(const SomeCardIndexes& l) {
  L out;
  for (auto v : l.NewEnum()) out.push_back(static_cast<int32_t>(v));
  return out;
}

TEST(CardIndexes, Cuts) {
  struct Case {
    int16_t at;
    L expected;
  };
  // Cut points 0 and 11, outside 1..10, leave the list as it was.
  const Case cases[] = {
      {3, {4, 5, 6, 7, 8, 9, 10, 1, 2, 3}}, {7, {5, 6, 7, 8, 9, 10, 1, 2, 3, 4}},
      {5, {6, 7, 8, 9, 10, 1, 2, 3, 4, 5}}, {6, {6, 7, 8, 9, 10, 1, 2, 3, 4, 5}},
      {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const auto& c : cases) {
    auto l = List({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    l->CutTheCardIndexes(c.at);
    EXPECT_EQ(Values(*l), c.expected) << c.at;
  }
  auto wide = List({70000, 1});
  // 70000 does not fit 16 bits, so the cut raises 6 and the list keeps its order.
  EXPECT_EQ(ErrorOf([&] { wide->CutTheCardIndexes(1); }), 6);
  EXPECT_EQ(Values(*wide), (L{70000, 1}));
}

TEST(CardIndexes, TakeCardsOffTheTop) {
  auto l = List({1, 2, 3});
  // The count is clamped to 0..count, so 5 of 3 takes all three, and the now empty list then gives
  // an empty take.
  auto taken = l->TakeCardsOffTheTop(5);
  EXPECT_EQ(Values(*taken), (L{1, 2, 3}));
  EXPECT_EQ(l->NumberOfCardIndexes(), 0);
  EXPECT_EQ(l->TakeCardsOffTheTop(2)->NumberOfCardIndexes(), 0);
  auto m = List({4, 5, 6});
  EXPECT_EQ(m->TakeCardsOffTheTop(0)->NumberOfCardIndexes(), 0);
  EXPECT_EQ(Values(*m->TakeCardsOffTheTop(2)), (L{4, 5}));
  EXPECT_EQ(Values(*m), (L{6}));
  // An index that does not fit 16 bits is refused before any index leaves.
  auto wide = List({1, 40000, 2});
  // Every index to be taken is checked before TakeRange runs, so the 40000 second in line stops
  // the whole take.
  EXPECT_EQ(ErrorOf([&] { wide->TakeCardsOffTheTop(3); }), 6);
  EXPECT_EQ(Values(*wide), (L{1, 40000, 2}));
}

TEST(CardIndexes, HandOvers) {
  auto l = List({9});
  auto giver = List({3, 1, 2});
  // The giver's indexes are appended after 9 and the giver is emptied.
  l->HereAreSomeCardIndexes(giver);
  EXPECT_EQ(Values(*l), (L{9, 3, 1, 2}));
  EXPECT_EQ(giver->NumberOfCardIndexes(), 0);
  // A hand-over to itself returns early and changes nothing.
  l->HereAreSomeCardIndexes(l);  // handed to itself: unchanged
  EXPECT_EQ(Values(*l), (L{9, 3, 1, 2}));
  // A null giver raises 91.
  EXPECT_EQ(ErrorOf([&] { l->HereAreSomeCardIndexes(nullptr); }), 91);

  auto all = List({1, 2, 3});
  // Every index moves into a new object; the old one stays usable and starts empty.
  auto given = all->GiveMeYourBunchOfCardIndexes();
  EXPECT_EQ(Values(*given), (L{1, 2, 3}));
  EXPECT_EQ(all->NumberOfCardIndexes(), 0);
  all->HereIsACardIndex(CardIndexPossibilities::CardIndex52);  // ready for use again
  EXPECT_EQ(Values(*all), (L{52}));
}

TEST(CardIndexes, InsertItemAndRemove) {
  auto l = List({1, 2, 3, 4});
  // The index goes before the insert point, so point 1 puts 7 on top.
  l->InsertCardIndexAt(7, 1);
  EXPECT_EQ(Values(*l), (L{7, 1, 2, 3, 4}));
  auto four = List({1, 2, 3, 4});
  // On a filled list, point 5 of 4 raises 9 and nothing changes. On an empty list the point is not
  // looked at, so 7 is simply added.
  EXPECT_EQ(ErrorOf([&] { four->InsertCardIndexAt(7, 5); }), 9);
  EXPECT_EQ(Values(*four), (L{1, 2, 3, 4}));
  auto empty = List({});
  empty->InsertCardIndexAt(7, 5);
  EXPECT_EQ(Values(*empty), (L{7}));

  auto three = List({5, 6, 7});
  // Item with a value sets the index at that place.
  three->Item(2, static_cast<CardIndexPossibilities>(40));
  EXPECT_EQ(Values(*three), (L{5, 40, 7}));
  EXPECT_EQ(ErrorOf([&] { three->Item(4); }), 9);
  EXPECT_EQ(ErrorOf([&] { List({})->Item(1); }), 9);
  // Remove(0) raises 9 here, whereas BunchOfCards2 ignores it.
  EXPECT_EQ(ErrorOf([&] { three->Remove(0); }), 9);
  three->Remove(1);
  EXPECT_EQ(Values(*three), (L{40, 7}));
}

TEST(CardIndexes, SnatchTheTopCard) {
  auto l = List({5, 6});
  EXPECT_EQ(l->SnatchTheTopCard(), 5);
  EXPECT_EQ(Values(*l), (L{6}));
  auto other = List({8, 9});
  // Snatching from another list or from a plain IndexList takes that list's top and leaves l
  // alone; an empty plain list raises 9.
  EXPECT_EQ(l->SnatchTheTopCard(*other), 8);
  EXPECT_EQ(Values(*other), (L{9}));
  EXPECT_EQ(Values(*l), (L{6}));
  SomeCardIndexes::IndexList plain;
  plain.Add(11);
  EXPECT_EQ(l->SnatchTheTopCard(plain), 11);
  EXPECT_EQ(plain.Count(), 0);
  EXPECT_EQ(ErrorOf([&] { l->SnatchTheTopCard(plain); }), 9);
  auto wide = List({-40000});
  // The top is read as 16 bits before it is removed, so -40000 raises 6 and stays on the list.
  EXPECT_EQ(ErrorOf([&] { wide->SnatchTheTopCard(); }), 6);
  EXPECT_EQ(wide->NumberOfCardIndexes(), 1);
}

// ---------------------------------------------------------------- pick sizes

TEST(PickSizes, TheTablesRunInTurnAndWrapRound) {
  struct Case {
    int16_t (PickManipulation::*read)();
    // The values are the table entries at those calls. The half-deck table has 41 entries, so
    // calls 42 and 83 give its first value again, and likewise calls 21 and 18 for the 20-entry
    // and 17-entry tables.
    std::vector<std::pair<int, int16_t>> calls;  // n-th call (from 1) and its value
  };
  const Case cases[] = {
      {&PickManipulation::HalfDeckPickValue, {{1, 3}, {2, 4}, {3, 2}, {4, 1}, {5, 2}, {41, 2}, {42, 3}, {83, 3}}},
      {&PickManipulation::ThirdDeckPickValue, {{1, 2}, {2, 1}, {3, 1}, {19, 3}, {20, 2}, {21, 2}, {22, 1}}},
      {&PickManipulation::QuarterDeckPickValue, {{1, 3}, {2, 2}, {3, 1}, {14, 3}, {17, 1}, {18, 3}}},
  };
  for (const auto& c : cases) {
    PickManipulation pm;
    int n = 0;
    for (const auto& [call, value] : c.calls) {
      int16_t got = 0;
      while (n < call) got = (pm.*c.read)(), ++n;
      EXPECT_EQ(got, value) << "call " << call;
    }
  }
}

TEST(PickSizes, CursorsAreIndependent) {
  PickManipulation a;
  PickManipulation b;
  EXPECT_EQ(a.HalfDeckPickValue(), 3);
  EXPECT_EQ(a.HalfDeckPickValue(), 4);
  // The other tables of the same object and the same table of another are untouched.
  EXPECT_EQ(a.ThirdDeckPickValue(), 2);
  EXPECT_EQ(a.QuarterDeckPickValue(), 3);
  EXPECT_EQ(b.HalfDeckPickValue(), 3);
  EXPECT_EQ(a.HalfDeckPickValue(), 2);
}

TEST(PickSizes, TheTableSumsAreTheirDecks) {
  PickManipulation pm;
  int half = 0, third = 0, quarter = 0;
  // One full pass of each table (41, 20 and 17 calls) is summed.
  for (int i = 0; i < 41; ++i) half += pm.HalfDeckPickValue();
  for (int i = 0; i < 20; ++i) third += pm.ThirdDeckPickValue();
  for (int i = 0; i < 17; ++i) quarter += pm.QuarterDeckPickValue();
  EXPECT_EQ(half, 55);
  EXPECT_EQ(third, 34);
  EXPECT_EQ(quarter, 26);
}

TEST(PickSizes, WangleVariesThePickSizeByTheEbbrithDraws) {
  struct Case {
    PickSizePossibilities size;
    int16_t r, s, expected;
  };
  const Case cases[] = {
      {PickSizePossibilities::HalfDeckPick, 2, -1, 24}, {PickSizePossibilities::HalfDeckPick, 1, 1, 27},
      {PickSizePossibilities::HalfDeckPick, 2, 0, 26},  {PickSizePossibilities::noPickCards, 2, -1, -2},
      {PickSizePossibilities::FullDeckPick, 2, 1, 54},
  };
  PickManipulation pm;
  for (const auto& c : cases) {
    auto script = ScriptDraws("ebbrith", {c.r, c.s});
    rt::Variant v = pm.WangleAPickSizeNumber(c.size);
    EXPECT_EQ(v.Type(), rt::VarType::Integer);
    EXPECT_EQ(v.ToInteger(), c.expected);
    using C = rt::ScriptedRandomSource::Call;
    // Each wangle draws once up to 2 and once between -1 and 1, both from the ebbrith source.
    EXPECT_EQ(script->Calls(), (std::vector<C>{{C::UpTo, 2, 0}, {C::Between, -1, 1}}));
  }
  // The draws never touch the sandrevel source.
  EXPECT_FALSE(rt::LibraryRandom("sandrevel").Created());
  EXPECT_EQ(ErrorOf([&] { pm.WangleAPickSizeNumber(static_cast<PickSizePossibilities>(40000)); }), 6);
}

}  // namespace
