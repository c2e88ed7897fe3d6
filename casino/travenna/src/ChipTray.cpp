/*
 * Carries a chip's display state from ClayChip through DisplayChip to a host label. ChipCol keeps
 * display chips as a stack whose top is the last collection position. Checks routes chips to its
 * seven columns through one table pairing column numbers with tray values, and makes each column
 * only when first touched.
 */
#include "travenna/ChipTray.h"

#include "ebbrith/MathSubs.h"
#include "rt/arith.h"
#include "rt/error.h"

namespace travenna {

namespace {

const ebbrith::MathSubs kMath;

// The tray's columns, one slot each: column number and chip value.
struct TrayColumn {
  int16_t number;
  int16_t value;
};
// Slot order pairs each column number with its value. For example, column 2 holds -25 (two and a
// half dollars) and column -1 holds -5 (half dollar); value 25 is slot 4, column 4.
constexpr std::array<TrayColumn, 7> kColumns = {{{-1, -5}, {1, 1}, {2, -25}, {3, 5}, {4, 25}, {5, 100}, {6, 500}}};
constexpr size_t kNoColumn = kColumns.size();

// Linear search; kNoColumn when no slot has that number.
size_t SlotOfNumber(int16_t number) {
  for (size_t i = 0; i < kColumns.size(); ++i)
    if (kColumns[i].number == number) return i;
  return kNoColumn;
}

// The same search over values. Each value appears in one slot only.
size_t SlotOfValue(int16_t value) {
  for (size_t i = 0; i < kColumns.size(); ++i)
    if (kColumns[i].value == value) return i;
  return kNoColumn;
}

}  // namespace

// ---------------------------------------------------------------- ClayChip

ClayChip::ClayChip() {
  // Nonzero means yes, so -1 makes a new chip visible and enabled.
  data_.Current.Visibility = -1;
  data_.Current.Enabled = -1;
}

void ClayChip::FillinCurrentChipDisplayParameters(int16_t& Top, int16_t& Left, int16_t& Visible, int16_t& Enabled) {
  Top = data_.Current.Top;
  Left = data_.Current.Left;
  Visible = data_.Current.Visibility;
  Enabled = data_.Current.Enabled;
  data_.Current.HasBeenModified = false;
}

void ClayChip::MakeFutureChipCurrent() {
  // The whole future block is copied, position and visibility with it.
  data_.Current = data_.Future;
  data_.Current.HasBeenModified = false;
}

void ClayChip::SetVisibility(bool v) { data_.Current.Visibility = rt::BoolToInt(v); }

void ClayChip::ForceCurrentChipLocation(int16_t Top, int16_t Left) {
  data_.Current.Top = Top;
  data_.Current.Left = Left;
  data_.Current.HasBeenModified = true;
}

// ---------------------------------------------------------------- DisplayChip

std::shared_ptr<ClayChip> DisplayChip::FillCheck() {
  // Made lazily, so ChipValue and drawing never reach a null fill.
  if (!fillCheck_) fillCheck_ = std::make_shared<ClayChip>();
  return fillCheck_;
}

void DisplayChip::DisplayCurrentChip() {
  int16_t top = 0, left = 0, visible = 0, enabled = 0;
  FillCheck()->FillinCurrentChipDisplayParameters(top, left, visible, enabled);
  rt::LabelSurface& label = rt::Need(label_);
  // The label takes its position as floats.
  label.Top(static_cast<float>(top));
  label.Left(static_cast<float>(left));
  label.Visible(visible != 0);
  label.Enabled(enabled != 0);
}

int16_t DisplayChip::GetNextChipIndex() { return kMath.retIncrement(counter_); }

void DisplayChip::MakeChipVisible() {
  rt::LabelSurface& label = rt::Need(label_);
  label.Visible(true);
  label.Enabled(true);
}

void DisplayChip::Visibility(int16_t v) {
  rt::LabelSurface& label = rt::Need(label_);
  label.Visible(v != 0);
  label.Enabled(v != 0);
}

// ---------------------------------------------------------------- ChipCol

void ChipCol::AddToStartingChips(int16_t ChipsNeeded) { kMath.Add(ChipsNeeded, startingChipCount_); }

// Unlike ChipCount, this is not narrowed to 16 bits, so it never raises.
rt::Variant ChipCol::ChipsInColumn() const { return rt::Variant(chips_.Count()); }

void ChipCol::DisplayChipsInColumn() {
  const int32_t count = chips_.Count();
  // Positions run from 1, bottom chip first.
  for (int32_t i = 1; i <= count; ++i) {
    DisplayChip& chip = rt::Need(chips_.Item(i));
    std::shared_ptr<ClayChip> fill = chip.FillCheck();
    if (fill->FutureChipHasBeenModified()) fill->MakeFutureChipCurrent();
    if (fill->CurrentChipHasBeenModified()) chip.DisplayCurrentChip();
  }
}

bool ChipCol::GiveAChip(const std::shared_ptr<DisplayChip>& CasinoCheck) {
  chips_.Add(CasinoCheck);
  return true;
}

bool ChipCol::GiveAVisibleChip(const std::shared_ptr<DisplayChip>& CasinoCheck) {
  // -1 is nonzero, so the chip's label is shown and enabled.
  rt::Need(CasinoCheck).Visibility(-1);
  return GiveAChip(CasinoCheck);
}

bool ChipCol::TakeAChip(std::shared_ptr<DisplayChip>& CasinoCheck) {
  // Cleared first, so on an empty column Need below sees nullptr and raises.
  CasinoCheck = nullptr;
  if (!chips_.Empty()) {
    // The top chip is the last position, Count.
    CasinoCheck = chips_.Item(chips_.Count());
    chips_.Remove(chips_.Count());
  }
  rt::Need(CasinoCheck).Visibility(0);
  return true;
}

int16_t ChipCol::ChipCount() const { return rt::CheckInt16(chips_.Count()); }

void ChipCol::MakeChipsVisible() {
  for (const auto& chip : chips_) rt::Need(chip).MakeChipVisible();
}

void ChipCol::MinimumChecks(int16_t v) { minimumChecks_ = rt::CheckByte(v); }

// ---------------------------------------------------------------- Checks

ChipCol& Checks::Column(size_t slot) {
  // A column never used is made here. ChipsLeft on it then answers 0.
  if (!columns_[slot]) columns_[slot] = std::make_unique<ChipCol>();
  return *columns_[slot];
}

int16_t Checks::ConvertColumnToChipValue(int16_t ColumnID) const {
  const size_t slot = SlotOfNumber(ColumnID);
  return slot == kNoColumn ? 0 : kColumns[slot].value;
}

int16_t Checks::ChipsLeft(int16_t ColumnID) {
  const size_t slot = SlotOfNumber(ColumnID);
  return slot == kNoColumn ? 0 : Column(slot).ChipCount();
}

bool Checks::GiveAChip(const std::shared_ptr<DisplayChip>& CasinoCheck) {
  // A chip with no fill gets a new one whose value is 0. No column has value 0, so such a chip is
  // refused.
  const size_t slot = SlotOfValue(rt::Need(CasinoCheck).ChipValue());
  if (slot == kNoColumn) return false;
  return Column(slot).GiveAChip(CasinoCheck);
}

bool Checks::MakeCheckChange(int16_t, int16_t, int16_t) { return false; }

bool Checks::TakeAChip(int16_t WhichStack, std::shared_ptr<DisplayChip>& CasinoCheck) {
  // WhichStack is a chip value, not a column number: 25 finds column 4, while 2 finds nothing.
  const size_t slot = SlotOfValue(WhichStack);
  if (slot == kNoColumn) return false;
  return Column(slot).TakeAChip(CasinoCheck);
}

}  // namespace travenna
