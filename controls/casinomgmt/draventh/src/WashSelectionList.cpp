/*
 * Shows a label and a drop-down list of wash descriptions taken from the library's shared shuffles
 * reader. The list is filled only at run time, in ReadProperties, which creates the reader first.
 * Wash values map to list positions by hundreds: a pick reports its position times 100, and a
 * stored wash selects the position at its absolute value divided by 100.
 */
#include "draventh/WashSelectionList.h"

#include <algorithm>
#include <cmath>

#include "WashSelectionCode.h"
#include "forms/design.h"
#include "quillane/theShufflesINIFile.h"
#include "rt/arith.h"

namespace draventh {

namespace {
// Number of list items filled, positions 0 to 12.
constexpr int16_t kWashes = 13;
constexpr const char* kToolTip = "Select the New-card Wash you prefer to play against";
}  // namespace

WashSelectionList::WashSelectionList(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(3615, 330));
  lblWashType_ = forms::Make<forms::Label>(this, "lblWashType", {0, 30, 915, 255});
  lblWashType_->Caption("Wash Type");
  lblWashType_->ToolTipText(kToolTip);
  cmbWashType_ = forms::Make<forms::ComboBox>(this, "cmbWashType", {915, 0, 2700, 315});
  cmbWashType_->DesignStyle(forms::ComboStyle::DropdownCombo);
  cmbWashType_->ToolTipText(kToolTip);
  connect(cmbWashType_, &forms::ComboBox::Click, this, &WashSelectionList::Picked);
}

void WashSelectionList::LoadUPcmbList() {
  detail::FillList(*cmbWashType_, kWashes,
                   [](quillane::theShufflesINIFile& r, int16_t i) { return r.WashDescriptionEntry(i); });
}

// Only stores and shows the value; it emits nothing.
void WashSelectionList::WashSelection(CardWashPossibilities v) {
  wash_ = v;
  ShowTheSelectedWash();
}

std::string WashSelectionList::WashDescription() const { return cmbWashType_->Text(); }

void WashSelectionList::ReadProperties(const forms::PropertyBag&) {
  // In design mode the list stays empty and the reader is not made.
  if (!Ambient().UserMode) return;
  detail::MakeTheShufflesINIReader();
  LoadUPcmbList();
  // A wash of 0 or below is stored but not shown when the list loads.
  if (static_cast<int32_t>(wash_) > 0) ShowTheSelectedWash();
}

void WashSelectionList::Picked() {
  // Only reported: the stored wash stays what the host set.
  auto picked = static_cast<CardWashPossibilities>(cmbWashType_->ListIndex() * 100);
  emit WashTypeSelected(picked);
}

void WashSelectionList::ShowTheSelectedWash() {
  // The sign is dropped and halves go to the even position (150 shows 2, 250 shows 2).
  cmbWashType_->ListIndex(rt::CInt(std::fabs(static_cast<int32_t>(wash_) / 100.0)));
}

void WashSelectionList::Resize() {
  if (!cmbWashType_) return;
  // Stretches the combo to the control's right edge, keeping its left at x; a control narrower
  // than that x gets a zero width rather than a negative one.
  cmbWashType_->setGeometry(cmbWashType_->x(), cmbWashType_->y(), std::max(0, width() - cmbWashType_->x()), cmbWashType_->height());
}

}  // namespace draventh
