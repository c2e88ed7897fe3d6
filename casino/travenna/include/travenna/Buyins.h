#pragma once
// How a player's money turns into chips: buy-ins described step by step, the chip maker,
// the table-chip handler and betting units split into sub-units.
#include <array>
#include <cstdint>
#include <memory>

#include "rt/collection.h"
#include "rt/currency.h"
#include "travenna/ABunchOfChips.h"
#include "travenna/ChipCheck.h"
#include "travenna/ChipTray.h"

namespace travenna {

// One buy-in step: a number of chips of one colour (the chip's value in cents).
class BuyinSegDescriptor {
 public:
  int16_t BuyinChips() const { return buyinChips_; }
  void BuyinChips(int16_t v) { buyinChips_ = v; }
  ChipColorPossibilities BuyinColor() const { return buyinColor_; }
  void BuyinColor(ChipColorPossibilities v) { buyinColor_ = v; }

 private:
  int16_t buyinChips_ = 0;
  ChipColorPossibilities buyinColor_{};
};

// The same step as a record, declared for hosts.
struct BuyinStepDescription {
  ChipColorPossibilities ChipColor{};
  int16_t NumberOfChipsToBuy = 0;
};

// A sum of money and the steps, first step first, that turn it into chips.
class BuyinDescriptor {
 public:
  void AddToInstructionList(const std::shared_ptr<BuyinSegDescriptor>& ChipInstruction);
  rt::Currency BuyinMoney() const { return buyinMoney_; }
  void BuyinMoney(rt::Currency v) { buyinMoney_ = v; }
  // The first step, taken off the list (9 when the list is empty).
  std::shared_ptr<BuyinSegDescriptor> GiveMeAnInstructionStep();
  // True when the steps' chips add up to BuyinMoney exactly; the list is unchanged.
  bool IsComplete() const;
  bool ThereAreBuyinStepsLeft() const { return !steps_.Empty(); }

 private:
  rt::Currency buyinMoney_;
  rt::Collection<std::shared_ptr<BuyinSegDescriptor>> steps_;
};

// Hands out new chips in a bunch, in the order made; a count of 0 or less gives an
// empty bunch.
class ChipManuFacturer {
 public:
  std::shared_ptr<ABunchOfChips> MakeMeSomeBlackChips(int16_t NumberOfChipsToMake);
  std::shared_ptr<ABunchOfChips> MakeMeSomeWhiteChips(int16_t NumberOfChipsToMake);
};

// An empty hook: moves nothing and answers false.
class TableChips {
 public:
  bool GiveAChipToBettingCircle(int16_t ChipStack, const std::shared_ptr<DisplayChip>& ChipToGive);
};

// One sub-unit: its number and how many chips of it.
struct UnitDescription {
  int16_t UnitColor = 0;
  int16_t NumberOfChips = 0;
};

// A betting unit split into sub-units of 6, 5, 4, 3, 2 and 1, and -1 for a fraction left.
class UnitDescriptor {
 public:
  float UnitSize() const { return unitSize_; }
  // Splits the size into the sub-unit table. A sub-unit count beyond 16 bits raises 6
  // and keeps the size and table as they were.
  void UnitSize(float v);
  // The chips of sub-unit WhichSub (-1 to 6; else 9).
  int16_t SubUnitDescription(int16_t WhichSub) const;

 private:
  using Table = std::array<UnitDescription, 8>;  // entries -1 to 6
  float unitSize_ = 0;
  Table table_{};
};

}  // namespace travenna
