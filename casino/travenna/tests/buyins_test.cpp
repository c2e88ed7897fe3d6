/*
 * Tests buy-in steps and their completeness, the chip maker, the empty table hook and unit
 * splitting. ErrorOf runs a lambda and reports the error number it raised. Step builds a step from
 * any integer colour.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testsupport.h"
#include "travenna/Buyins.h"

using namespace travenna;
using rt::CCur;
using rt::testing::ErrorOf;

namespace {

// The cast accepts numbers outside the colour enumeration, such as 10.
std::shared_ptr<BuyinSegDescriptor> Step(int32_t colour, int16_t chips) {
  auto step = std::make_shared<BuyinSegDescriptor>();
  step->BuyinColor(static_cast<ChipColorPossibilities>(colour));
  step->BuyinChips(chips);
  return step;
}

TEST(BuyinSegDescriptor, StoresUnchecked) {
  BuyinSegDescriptor step;
  EXPECT_EQ(step.BuyinChips(), 0);
  EXPECT_EQ(static_cast<int32_t>(step.BuyinColor()), 0);
  step.BuyinChips(-4);
  step.BuyinColor(static_cast<ChipColorPossibilities>(3));
  EXPECT_EQ(step.BuyinChips(), -4);
  EXPECT_EQ(static_cast<int32_t>(step.BuyinColor()), 3);
}

TEST(BuyinDescriptor, CompleteOnlyWhenTheStepsAddUpExactly) {
  BuyinDescriptor buyin;
  // Both the summed total and the money start at the default currency.
  EXPECT_TRUE(buyin.IsComplete());  // no steps, no money
  buyin.BuyinMoney(CCur(100));
  EXPECT_EQ(buyin.BuyinMoney(), CCur(100));
  EXPECT_FALSE(buyin.IsComplete());
  buyin.AddToInstructionList(Step(500, 10));
  EXPECT_FALSE(buyin.IsComplete());
  buyin.AddToInstructionList(Step(2500, 2));
  // The check is 500 times 10 plus 2500 times 2, which is 50 plus 50 dollars and matches 100.
  EXPECT_TRUE(buyin.IsComplete());
  EXPECT_TRUE(buyin.IsComplete());  // the list is not used up

  BuyinDescriptor cents;  // ten dimes of colour 10 make a dollar exactly
  cents.BuyinMoney(CCur(1.35));
  cents.AddToInstructionList(Step(10, 11));
  cents.AddToInstructionList(Step(25, 1));
  // 10 over 100 times 11 is 1.10, plus 25 over 100 is 1.35, matching the money.
  EXPECT_TRUE(cents.IsComplete());
}

TEST(BuyinDescriptor, StepsComeBackInOrder) {
  BuyinDescriptor buyin;
  EXPECT_FALSE(buyin.ThereAreBuyinStepsLeft());
  auto first = Step(500, 10), second = Step(2500, 2), third = Step(100, 7);
  buyin.AddToInstructionList(first);
  buyin.AddToInstructionList(second);
  buyin.AddToInstructionList(third);
  std::vector<std::shared_ptr<BuyinSegDescriptor>> out;
  while (buyin.ThereAreBuyinStepsLeft()) out.push_back(buyin.GiveMeAnInstructionStep());
  EXPECT_EQ(out, (std::vector<std::shared_ptr<BuyinSegDescriptor>>{first, second, third}));
  // Once the queue is drained, asking again raises 9.
  EXPECT_EQ(ErrorOf([&] { buyin.GiveMeAnInstructionStep(); }), 9);
}

TEST(ChipManuFacturer, MakesBunchesOfNewChips) {
  ChipManuFacturer maker;
  auto white = maker.MakeMeSomeWhiteChips(3);
  ASSERT_EQ(white->Count(), 3);
  for (const auto& chip : white->NewEnum()) {
    EXPECT_EQ(chip->ChipColor(), ChipColorPossibilities::WhiteChip);
    EXPECT_EQ(chip->ChipValue(), CCur(1));
  }
  // Distinct shared pointers show each chip is a new object.
  EXPECT_NE(white->SpecificChip(1), white->SpecificChip(2));  // each one new
  auto black = maker.MakeMeSomeBlackChips(2);
  ASSERT_EQ(black->Count(), 2);
  for (const auto& chip : black->NewEnum()) {
    EXPECT_EQ(chip->ChipColor(), ChipColorPossibilities::BlackChip);
    EXPECT_EQ(chip->ChipValue(), CCur(100));
  }
  EXPECT_EQ(maker.MakeMeSomeBlackChips(0)->Count(), 0);
  // A negative count skips the making loop.
  EXPECT_EQ(maker.MakeMeSomeWhiteChips(-5)->Count(), 0);
}

TEST(TableChips, GivesNothing) {
  TableChips table;
  EXPECT_FALSE(table.GiveAChipToBettingCircle(1, std::make_shared<DisplayChip>()));
  // The hook reads neither argument, so a null chip is accepted.
  EXPECT_FALSE(table.GiveAChipToBettingCircle(-3, nullptr));
}

std::vector<int16_t> SubUnits(const UnitDescriptor& unit) {
  std::vector<int16_t> out;
  // Sub-unit 0 is read too; it is never filled and must stay 0.
  for (int16_t k : {6, 5, 4, 3, 2, 1, -1, 0}) out.push_back(unit.SubUnitDescription(k));
  return out;
}

TEST(UnitDescriptor, SplitsTheUnit) {
  struct Case {
    float size;
    std::vector<int16_t> counts;  // k = 6, 5, 4, 3, 2, 1, -1, then entry 0
  } cases[] = {
      {0, {0, 0, 0, 0, 0, 0, 0, 0}},
      {10, {1, 0, 1, 0, 0, 0, 0, 0}},
      {7.5f, {1, 0, 0, 0, 0, 1, -1, 0}},
      {21, {3, 0, 0, 1, 0, 0, 0, 0}},
      {0.25f, {0, 0, 0, 0, 0, 0, -1, 0}},
      {-3, {-1, 0, 0, 1, 0, 0, 0, 0}},
  };
  UnitDescriptor unit;
  EXPECT_EQ(unit.UnitSize(), 0.0f);
  for (const auto& c : cases) {
    unit.UnitSize(c.size);
    EXPECT_EQ(unit.UnitSize(), c.size);
    EXPECT_EQ(SubUnits(unit), c.counts) << c.size;
  }
  EXPECT_EQ(ErrorOf([&] { unit.SubUnitDescription(7); }), 9);
  EXPECT_EQ(ErrorOf([&] { unit.SubUnitDescription(-2); }), 9);
}

// A size whose count for some sub-unit overflows 16 bits raises 6 and keeps the size
// and the table of the last size that fitted.
TEST(UnitDescriptor, OverflowKeepsTheLastTable) {
  UnitDescriptor unit;
  unit.UnitSize(10);
  const auto before = SubUnits(unit);
  // 240000 over 6 is 40000, past 32767, so the first step raises.
  EXPECT_EQ(ErrorOf([&] { unit.UnitSize(6.0f * 40000); }), 6);
  EXPECT_EQ(unit.UnitSize(), 10.0f);
  EXPECT_EQ(SubUnits(unit), before);
  // 196602 over 6 is exactly 32767, leaving nothing for the smaller sub-units.
  unit.UnitSize(6.0f * 32767);  // the largest count that fits
  EXPECT_EQ(unit.SubUnitDescription(6), 32767);
}

}  // namespace
