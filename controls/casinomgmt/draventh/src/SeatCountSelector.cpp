/*
 * A drop-down of table seat counts in which the list index is the seat count: index 0 is the
 * default entry, 1 is one seat, and 2 to 10 are that many seats. Its value converts the index to
 * and from SeatCountPossibilities by cast. Resize stretches the combo to the control's width.
 */
#include "draventh/SeatCountSelector.h"

#include "forms/design.h"
#include "forms/font.h"
#include "rt/arith.h"

namespace draventh {

namespace {
constexpr int kHeight = 465;
}

SeatCountSelector::SeatCountSelector(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(2220, kHeight));
  HoldHeight();

  comboTableSeatSelection_ = forms::Make<forms::ComboBox>(this, "comboTableSeatSelection", {0, 0, 2220, 360});
  comboTableSeatSelection_->DesignStyle(forms::ComboStyle::DropdownCombo);
  comboTableSeatSelection_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f, false));
  comboTableSeatSelection_->AddItem("(Use Default)");
  comboTableSeatSelection_->AddItem("1-Seat");
  // Fills indices 2 through 10, keeping index equal to seat count.
  for (int k = 2; k <= 10; ++k) comboTableSeatSelection_->AddItem(std::to_string(k) + "-Seats");
  comboTableSeatSelection_->Text("# Table Seats");
}

SeatCountPossibilities SeatCountSelector::SeatCountSelectorValue() const {
  return static_cast<SeatCountPossibilities>(comboTableSeatSelection_->ListIndex());
}

void SeatCountSelector::SeatCountSelectorValue(SeatCountPossibilities v) {
  // The enum passes through rt::CheckInt16 before becoming the list index.
  comboTableSeatSelection_->ListIndex(rt::CheckInt16(static_cast<int32_t>(v)));
}

void SeatCountSelector::Resize() {
  // Skipped until the combo exists; the combo keeps its own height.
  if (!comboTableSeatSelection_) return;
  comboTableSeatSelection_->setGeometry(0, 0, width(), comboTableSeatSelection_->height());
}

}  // namespace draventh
