/*
 * Builds buy-ins as a queue of steps and checks that their chips add up to the money. Makes
 * bunches of new black or white chips through one template. Splits a betting unit greedily into
 * sub-units. UnitDescriptor fills a scratch table and stores it only after every count has been
 * converted.
 */
#include "travenna/Buyins.h"

#include <cmath>

#include "ebbrith/MathSubs.h"
#include "rt/arith.h"
#include "rt/error.h"

namespace travenna {

// ---------------------------------------------------------------- BuyinDescriptor

void BuyinDescriptor::AddToInstructionList(const std::shared_ptr<BuyinSegDescriptor>& ChipInstruction) {
  steps_.Add(ChipInstruction);
}

// Steps come out in the order AddToInstructionList put them in.
std::shared_ptr<BuyinSegDescriptor> BuyinDescriptor::GiveMeAnInstructionStep() { return steps_.TakeFirst(); }

bool BuyinDescriptor::IsComplete() const {
  rt::Currency total;
  for (const auto& step : steps_) {
    const BuyinSegDescriptor& s = rt::Need(step);
    // A step's value is its colour in cents over 100, times its chips. For example, red 500 for 10
    // chips is 50 dollars, and green 2500 for 2 chips is another 50.
    total += rt::CCur(static_cast<double>(s.BuyinColor()) / 100.0 * s.BuyinChips());
  }
  return total == buyinMoney_;
}

// ---------------------------------------------------------------- ChipManuFacturer

namespace {
template <class Colour>
std::shared_ptr<ABunchOfChips> MakeChips(int16_t count) {
  auto bunch = std::make_shared<ABunchOfChips>();
  // Each pass makes a distinct chip object. A count of 0 or less skips the loop.
  for (int16_t i = 0; i < count; ++i) bunch->AddThisChip(std::make_shared<Colour>());
  return bunch;
}
}  // namespace

std::shared_ptr<ABunchOfChips> ChipManuFacturer::MakeMeSomeBlackChips(int16_t NumberOfChipsToMake) {
  return MakeChips<BlackCheck>(NumberOfChipsToMake);
}

std::shared_ptr<ABunchOfChips> ChipManuFacturer::MakeMeSomeWhiteChips(int16_t NumberOfChipsToMake) {
  return MakeChips<WhiteCheck>(NumberOfChipsToMake);
}

// ---------------------------------------------------------------- TableChips

bool TableChips::GiveAChipToBettingCircle(int16_t, const std::shared_ptr<DisplayChip>&) { return false; }

// ---------------------------------------------------------------- UnitDescriptor

void UnitDescriptor::UnitSize(float v) {
  const ebbrith::MathSubs math;
  // Worked out aside and stored only when every step fits, so an overflow leaves the
  // size and the table as they were rather than half recomputed.
  Table table{};
  float remainder = v;
  auto split = [&](int16_t k) {
    // Entry k+1 holds sub-unit k, so -1 maps to slot 0 and 1 to 6 map to slots 2 to 7. Slot 1
    // (sub-unit 0) is never written and stays 0.
    UnitDescription& entry = table[static_cast<size_t>(k + 1)];
    entry.UnitColor = k;
    // The count is the floor of the remainder over k, and the remainder then drops by k times that
    // count. For 7.5: sub-unit 6 gives 1, leaving 1.5; sub-unit 1 gives 1, leaving 0.5; sub-unit
    // -1 gives floor(-0.5) = -1, leaving -0.5.
    entry.NumberOfChips = rt::CInt(std::floor(static_cast<double>(remainder) / k));
    math.SSubtractS(static_cast<float>(k * entry.NumberOfChips), remainder);
  };
  // Largest sub-unit first, then -1 takes whatever fraction is left.
  for (int16_t k = 6; k >= 1; --k) split(k);
  split(-1);
  unitSize_ = v;
  table_ = table;
}

int16_t UnitDescriptor::SubUnitDescription(int16_t WhichSub) const {
  // 0 passes the check and reads the slot that is never filled, so it answers 0.
  if (WhichSub < -1 || WhichSub > 6) rt::Raise(rt::err::SubscriptOutOfRange);
  return table_[static_cast<size_t>(WhichSub + 1)].NumberOfChips;
}

}  // namespace travenna
