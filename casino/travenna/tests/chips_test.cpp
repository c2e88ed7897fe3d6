/*
 * Tests ChipCheck, whose colour subclasses and plain chips tie colour, value and index together,
 * and ABunchOfChips, an ordered holder of shared chips. The colour number equals the chip's value
 * in cents (Red is 500, $5), and whichever of colour or value is set first fixes all three. The
 * bunch tests tag each chip with a DisplayKey and read the keys back through NewEnum, so order can
 * be checked after chips are taken, moved, removed or sorted. ErrorOf gives the error number a
 * call raises: 6 for a 16-bit or 32-bit overflow, 9 for a bad position or uncoloured chip, 91 for
 * a null bunch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "testsupport.h"
#include "travenna/ABunchOfChips.h"
#include "travenna/ChipCheck.h"

using namespace travenna;
using rt::CCur;
using rt::testing::ErrorOf;

namespace {

using Colour = ChipColorPossibilities;
using Index = ChipColorIndexes;

// A fresh chip has every field at zero and is not valid until a colour or value is set.
TEST(ChipCheck, NewChipIsNotYetValued) {
  ChipCheck chip;
  EXPECT_EQ(chip.ChipValue(), CCur(0));
  EXPECT_EQ(static_cast<int32_t>(chip.ChipColor()), 0);
  EXPECT_EQ(static_cast<int32_t>(chip.ChipIndex()), 0);
  EXPECT_FALSE(chip.ThisChipIsValid());
  EXPECT_EQ(static_cast<int32_t>(chip.ChipOwner()), 0);
  EXPECT_EQ(static_cast<int32_t>(chip.ChipLocation()), 0);
  EXPECT_EQ(chip.DisplayKey(), 0);
  EXPECT_EQ(chip.ChipColorID(), 0);
}

// Every colour class and a plain chip given the same colour: colour, value in dollars,
// index. White takes the silver index; no colour gives 4.
TEST(ChipCheck, ColourValueAndIndexTable) {
  // Colour holds the enum number, which is also the value in cents: Green is 2500, so $25.
  struct Case {
    std::string name;
    std::function<std::shared_ptr<ChipCheck>()> make;
    int32_t colour;
    double dollars;
    int32_t index;
  };
  const std::vector<Case> cases = {
      {"Quarter", [] { return std::make_shared<QuarterDollarCheck>(); }, 25, 0.25, 1},
      {"Blue", [] { return std::make_shared<BlueCheck>(); }, 50, 0.50, 2},
      {"Silver", [] { return std::make_shared<SilverCheck>(); }, 100, 1, 3},
      {"White", [] { return std::make_shared<WhiteCheck>(); }, 100, 1, 3},
      {"Pink", [] { return std::make_shared<PinkCheck>(); }, 250, 2.5, 5},
      {"Red", [] { return std::make_shared<RedCheck>(); }, 500, 5, 6},
      {"Green", [] { return std::make_shared<GreenCheck>(); }, 2500, 25, 7},
      {"Black", [] { return std::make_shared<BlackCheck>(); }, 10000, 100, 8},
      {"Purple", [] { return std::make_shared<PurpleCheck>(); }, 50000, 500, 9},
      {"Yellow", [] { return std::make_shared<YellowCheck>(); }, 100000, 1000, 10},
      {"Orange", [] { return std::make_shared<OrangeCheck>(); }, 500000, 5000, 11},
  };
  // Each case is checked three ways: as its subclass, as a plain chip given the colour, and as a
  // plain chip given the value.
  for (const auto& c : cases) {
    std::shared_ptr<ChipCheck> chip = c.make();
    EXPECT_EQ(static_cast<int32_t>(chip->ChipColor()), c.colour) << c.name;
    EXPECT_EQ(chip->ChipValue(), CCur(c.dollars)) << c.name;
    EXPECT_EQ(static_cast<int32_t>(chip->ChipIndex()), c.index) << c.name;
    EXPECT_TRUE(chip->ThisChipIsValid()) << c.name;
    EXPECT_EQ(static_cast<int32_t>(chip->ChipSpotColor()), 0) << c.name;
    // The colour is fixed for good.
    chip->ChipColor(Colour::OrangeChip);
    chip->ChipValue(CCur(1234));
    EXPECT_EQ(static_cast<int32_t>(chip->ChipColor()), c.colour) << c.name;

    // The value is derived from the colour as cents over 100: Pink 250 gives 2.5 dollars and index
    // 5.
    ChipCheck byColour;
    byColour.ChipColor(static_cast<Colour>(c.colour));
    EXPECT_EQ(byColour.ChipValue(), CCur(c.dollars)) << c.name;
    EXPECT_EQ(static_cast<int32_t>(byColour.ChipIndex()), c.index) << c.name;
    // The colour is derived from the value times 100: 5 dollars gives 500, Red, index 6.
    ChipCheck byValue;
    byValue.ChipValue(CCur(c.dollars));
    EXPECT_EQ(static_cast<int32_t>(byValue.ChipColor()), c.colour) << c.name;
    EXPECT_EQ(static_cast<int32_t>(byValue.ChipIndex()), c.index) << c.name;
  }
}

// The value set first fixes Red, so the later colour and value sets are both ignored.
TEST(ChipCheck, TheFirstSetWins) {
  ChipCheck chip;
  chip.ChipValue(CCur(5));
  EXPECT_EQ(chip.ChipColor(), Colour::RedChip);
  EXPECT_EQ(chip.ChipIndex(), Index::RedChipIndex);
  chip.ChipColor(Colour::QuarterDollarChip);
  chip.ChipValue(CCur(25));
  EXPECT_EQ(chip.ChipColor(), Colour::RedChip);
  EXPECT_EQ(chip.ChipValue(), CCur(5));
  EXPECT_EQ(chip.ChipIndex(), Index::RedChipIndex);
}

// Colour 7 still yields a value of 7 cents and counts as valid, but it has no index.
TEST(ChipCheck, ColourOutsideTheListGivesItsValueAndNoIndex) {
  ChipCheck chip;
  chip.ChipColor(static_cast<Colour>(7));
  EXPECT_EQ(chip.ChipValue(), CCur(0.07));
  EXPECT_EQ(static_cast<int32_t>(chip.ChipIndex()), 0);
  EXPECT_TRUE(chip.ThisChipIsValid());

  ChipCheck odd;
  odd.ChipValue(CCur(0.125));  // 12.5 cents: halves to even
  EXPECT_EQ(static_cast<int32_t>(odd.ChipColor()), 12);
  // The value keeps the 0.125 that was given; only the derived colour is rounded.
  EXPECT_EQ(odd.ChipValue(), CCur(0.125));
}

// A value beyond the cents range raises 6 and leaves the chip as it was, still open to
// a later colour or value.
TEST(ChipCheck, OverflowingValueLeavesTheChipUnchanged) {
  ChipCheck chip;
  // 21474836.48 dollars is 2147483648 cents, one past the 32-bit maximum. The failed set leaves
  // the chip unvalued, so the later set below still takes effect.
  EXPECT_EQ(ErrorOf([&] { chip.ChipValue(CCur(21474836.48)); }), 6);
  EXPECT_EQ(chip.ChipValue(), CCur(0));
  EXPECT_EQ(static_cast<int32_t>(chip.ChipColor()), 0);
  EXPECT_FALSE(chip.ThisChipIsValid());
  // -21474836.49 dollars is one cent below the 32-bit minimum of -2147483648 cents.
  EXPECT_EQ(ErrorOf([&] { chip.ChipValue(CCur(-21474836.49)); }), 6);
  // 2147483647 cents fits exactly, so the colour becomes INT32_MAX.
  chip.ChipValue(CCur(21474836.47));
  EXPECT_EQ(static_cast<int32_t>(chip.ChipColor()), INT32_MAX);
  EXPECT_TRUE(chip.ThisChipIsValid());
}

// Owner, location, display key and colour ID are plain stored fields. Changing any of them leaves
// the Red value of 5 as it was.
TEST(ChipCheck, OwnerLocationKeyAndColourIdAreIndependent) {
  RedCheck chip;
  chip.ChipLocation(ChipLocationPossibilities::ChipIsInBettingCircle);
  chip.ChipOwner(ChipOwnerPossibilities::OwnedByPlayer);
  EXPECT_EQ(chip.ChipLocation(), ChipLocationPossibilities::ChipIsInBettingCircle);
  chip.ChipLocation(ChipLocationPossibilities::ChipIsInLeftSideBetArea);
  EXPECT_EQ(chip.ChipOwner(), ChipOwnerPossibilities::OwnedByPlayer);
  chip.ChipOwner(static_cast<ChipOwnerPossibilities>(99));  // not checked
  EXPECT_EQ(static_cast<int32_t>(chip.ChipOwner()), 99);
  // 51 is ChipIsInLeftSideBetArea, the location set last.
  EXPECT_EQ(static_cast<int32_t>(chip.ChipLocation()), 51);
  chip.DisplayKey(-4);
  chip.ChipColorID(17);
  EXPECT_EQ(chip.DisplayKey(), -4);
  EXPECT_EQ(chip.ChipColorID(), 17);
  EXPECT_EQ(chip.ChipValue(), CCur(5));
}

// ---------------------------------------------------------------- bunches

std::shared_ptr<ChipCheck> ChipWorth(double dollars, int16_t key) {
  // Builds a plain chip from its dollar value and tags it with a key, so its place in a bunch can
  // be traced.
  auto chip = std::make_shared<ChipCheck>();
  chip->ChipValue(CCur(dollars));
  chip->DisplayKey(key);
  return chip;
}

// Gives the keys in the bunch's enumeration order.
std::vector<int16_t> Keys(const ABunchOfChips& bunch) {
  std::vector<int16_t> keys;
  for (const auto& chip : bunch.NewEnum()) keys.push_back(chip->DisplayKey());
  return keys;
}

// Makes n one-dollar chips with keys 1 to n, in the order they are added.
std::shared_ptr<ABunchOfChips> BunchOfKeys(int16_t n) {
  auto bunch = std::make_shared<ABunchOfChips>();
  for (int16_t k = 1; k <= n; ++k) bunch->AddThisChip(ChipWorth(1, k));
  return bunch;
}

// Chips are taken from the front. A request larger than the count takes all that remain, and zero
// or a negative count gives an empty bunch without touching the source.
TEST(ABunchOfChips, GiveMeSomeChipsFromTheFront) {
  auto five = BunchOfKeys(5);
  auto two = five->GiveMeSomeChips(2);
  EXPECT_EQ(Keys(*two), (std::vector<int16_t>{1, 2}));
  EXPECT_EQ(Keys(*five), (std::vector<int16_t>{3, 4, 5}));

  auto all = five->GiveMeSomeChips(10);
  EXPECT_EQ(Keys(*all), (std::vector<int16_t>{3, 4, 5}));
  EXPECT_EQ(five->Count(), 0);

  auto none = all->GiveMeSomeChips(0);
  EXPECT_EQ(none->Count(), 0);
  EXPECT_EQ(all->GiveMeSomeChips(-3)->Count(), 0);
  EXPECT_EQ(Keys(*all), (std::vector<int16_t>{3, 4, 5}));
}

// GiveMeYourChips moves every chip out into a new bunch. HereIsABunchOfChips puts the other
// bunch's chips after the bunch's own and empties the other.
TEST(ABunchOfChips, WholeBunchesMoveInOrder) {
  auto a = BunchOfKeys(3);
  auto b = a->GiveMeYourChips();
  EXPECT_EQ(a->Count(), 0);
  EXPECT_EQ(Keys(*b), (std::vector<int16_t>{1, 2, 3}));
  EXPECT_EQ(a->GiveMeYourChips()->Count(), 0);

  a->AddThisChip(ChipWorth(1, 9));
  a->HereIsABunchOfChips(b);
  EXPECT_EQ(Keys(*a), (std::vector<int16_t>{9, 1, 2, 3}));
  EXPECT_EQ(b->Count(), 0);

  a->HereIsABunchOfChips(a);  // handed to itself: same chips, same order
  EXPECT_EQ(Keys(*a), (std::vector<int16_t>{9, 1, 2, 3}));
  EXPECT_EQ(ErrorOf([&] { a->HereIsABunchOfChips(nullptr); }), 91);
}

// Positions are 1-based. 0, one past the count and negative positions raise 9 and remove nothing.
TEST(ABunchOfChips, RemoveAndSpecificChip) {
  auto bunch = BunchOfKeys(3);
  auto second = bunch->SpecificChip(2);
  EXPECT_EQ(second->DisplayKey(), 2);
  EXPECT_EQ(bunch->Count(), 3);
  EXPECT_EQ(bunch->RemoveChip(2), second);  // the same chip, not a copy
  EXPECT_EQ(Keys(*bunch), (std::vector<int16_t>{1, 3}));
  for (int16_t bad : {0, 3, -1}) {
    EXPECT_EQ(ErrorOf([&] { bunch->RemoveChip(bad); }), 9) << bad;
    EXPECT_EQ(ErrorOf([&] { bunch->SpecificChip(bad); }), 9) << bad;
  }
  EXPECT_EQ(bunch->Count(), 2);
}

// Red, quarter, orange, white, then a second red and a silver that must stay behind the
// chips of their index that came first.
TEST(ABunchOfChips, SortsByIndexStableWithinAnIndex) {
  // Ascending order by index: quarter (1), then white and silver sharing index 3, then both reds
  // (6), then orange (11). Chips that share an index keep the order they were added in.
  auto bunch = std::make_shared<ABunchOfChips>();
  auto add = [&](std::shared_ptr<ChipCheck> chip, int16_t key) {
    chip->DisplayKey(key);
    bunch->AddThisChip(chip);
  };
  add(std::make_shared<RedCheck>(), 1);
  add(std::make_shared<QuarterDollarCheck>(), 2);
  add(std::make_shared<OrangeCheck>(), 3);
  add(std::make_shared<WhiteCheck>(), 4);
  add(std::make_shared<RedCheck>(), 5);
  add(std::make_shared<SilverCheck>(), 6);

  bunch->SortYourSelf(ChipSortPossibilities::SortAscendingly);
  EXPECT_EQ(Keys(*bunch), (std::vector<int16_t>{2, 4, 6, 1, 5, 3}));
  bunch->SortYourSelf(ChipSortPossibilities::SortDescendingly);
  // The descending order reverses only the indexes. Within index 6 the reds stay 1 then 5, and
  // within index 3 white 4 stays ahead of silver 6.
  EXPECT_EQ(Keys(*bunch), (std::vector<int16_t>{3, 1, 5, 4, 6, 2}));
  // Any direction other than ascending or descending leaves the order as it is.
  for (int32_t direction : {0, 2, -7}) {
    bunch->SortYourSelf(static_cast<ChipSortPossibilities>(direction));
    EXPECT_EQ(Keys(*bunch), (std::vector<int16_t>{3, 1, 5, 4, 6, 2})) << direction;
  }
}

TEST(ABunchOfChips, TheFourChipSort) {
  auto bunch = std::make_shared<ABunchOfChips>();
  bunch->AddThisChip(std::make_shared<RedCheck>());
  bunch->AddThisChip(std::make_shared<QuarterDollarCheck>());
  bunch->AddThisChip(std::make_shared<OrangeCheck>());
  bunch->AddThisChip(std::make_shared<WhiteCheck>());
  auto colours = [&] {
    std::vector<int32_t> out;
    for (const auto& chip : bunch->NewEnum()) out.push_back(static_cast<int32_t>(chip->ChipColor()));
    return out;
  };
  bunch->SortYourSelf(ChipSortPossibilities::SortAscendingly);
  // The colours come out in order of value: 25, 100, 500, 500000 cents.
  EXPECT_EQ(colours(), (std::vector<int32_t>{25, 100, 500, 500000}));
  bunch->SortYourSelf(ChipSortPossibilities::SortDescendingly);
  EXPECT_EQ(colours(), (std::vector<int32_t>{500000, 500, 100, 25}));
}

TEST(ABunchOfChips, CountBeyond32767Raises6) {
  auto bunch = std::make_shared<ABunchOfChips>();
  auto chip = std::make_shared<WhiteCheck>();  // one chip held many times is enough here
  for (int i = 0; i < 32767; ++i) bunch->AddThisChip(chip);
  EXPECT_EQ(bunch->Count(), 32767);
  // 32768 entries no longer fit the 16-bit count, so Count raises 6 even though the add itself
  // does not.
  bunch->AddThisChip(chip);
  EXPECT_EQ(ErrorOf([&] { bunch->Count(); }), 6);
  // Taking one chip brings the count back to 32767, and Count works again.
  EXPECT_EQ(bunch->GiveMeSomeChips(1)->Count(), 1);
  EXPECT_EQ(bunch->Count(), 32767);
}

// A chip without a colour (index 0) or with a colour outside the list stops the sort
// with 9 before any chip has moved.
TEST(ABunchOfChips, SortWithAnUncolouredChipRaisesAndKeepsTheBunch) {
  // The two passes cover a chip that was never valued and a chip coloured 7; both have index 0.
  for (bool neverValued : {true, false}) {
    auto bunch = std::make_shared<ABunchOfChips>();
    bunch->AddThisChip(ChipWorth(5, 1));
    bunch->AddThisChip(ChipWorth(0.25, 2));
    auto odd = std::make_shared<ChipCheck>();
    if (!neverValued) odd->ChipColor(static_cast<Colour>(7));
    odd->DisplayKey(3);
    bunch->AddThisChip(odd);
    bunch->AddThisChip(ChipWorth(1, 4));
    EXPECT_EQ(ErrorOf([&] { bunch->SortYourSelf(ChipSortPossibilities::SortAscendingly); }), 9);
    // The failed sort has moved no chip.
    EXPECT_EQ(Keys(*bunch), (std::vector<int16_t>{1, 2, 3, 4}));
    // SortNOT raises nothing even with the uncoloured chip present.
    EXPECT_EQ(ErrorOf([&] { bunch->SortYourSelf(ChipSortPossibilities::SortNOT); }), 0);
  }
}

}  // namespace
