#include "travenna/ChipCheck.h"

namespace travenna {

void ChipCheck::ChipColor(ChipColorPossibilities v) {
  if (!notYetValued_) return;
  data_.ChipColor = v;
  data_.Value = rt::Currency::FromCents(static_cast<int32_t>(v));
  notYetValued_ = false;
  IndexFromColour();
}

void ChipCheck::ChipValue(rt::Currency v) {
  if (!notYetValued_) return;
  // The cents first: a value without a colour would be a chip of no denomination.
  const int32_t cents = v.ToCents();
  data_.Value = v;
  data_.ChipColor = static_cast<ChipColorPossibilities>(cents);
  notYetValued_ = false;
  IndexFromColour();
}

// By the colour value alone: silver and white share 100, so both take index 3, and no
// colour gives 4. Any other colour keeps the index it had.
void ChipCheck::IndexFromColour() {
  using I = ChipColorIndexes;
  switch (static_cast<int32_t>(data_.ChipColor)) {
    case 25: data_.ChipIndex = I::QuarterDollarChipIndex; break;
    case 50: data_.ChipIndex = I::BlueChipIndex; break;
    case 100: data_.ChipIndex = I::SilverChipIndex; break;
    case 250: data_.ChipIndex = I::PinkChipIndex; break;
    case 500: data_.ChipIndex = I::RedChipIndex; break;
    case 2500: data_.ChipIndex = I::GreenChipIndex; break;
    case 10000: data_.ChipIndex = I::BlackChipIndex; break;
    case 50000: data_.ChipIndex = I::PurpleChipIndex; break;
    case 100000: data_.ChipIndex = I::YellowChipIndex; break;
    case 500000: data_.ChipIndex = I::OrangeChipIndex; break;
    default: break;
  }
}

}  // namespace travenna
