/*
 * Offers a labelled list of ten box card orders whose texts come from the shuffles INI file, and
 * translates between list positions and order codes. Position 0 is the random order and any other
 * position p is p times 1000. Picking an entry stores and reports its code, and setting a code
 * shows its position.
 */
#include "draventh/BoxCardOrder.h"

#include <algorithm>
#include <cmath>

#include "WashSelectionCode.h"
#include "forms/design.h"
#include "quillane/theShufflesINIFile.h"
#include "rt/arith.h"

namespace draventh {

namespace {
constexpr int16_t kOrders = 10;
constexpr const char* kToolTip = "Implement the Box Card-Order of your choosing.";
}  // namespace

BoxCardOrder::BoxCardOrder(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(3615, 330));
  lblBoxOrder_ = forms::Make<forms::Label>(this, "lblBoxOrder", {0, 30, 915, 255});
  lblBoxOrder_->Caption("Box Order");
  lblBoxOrder_->ToolTipText(kToolTip);
  cmbBoxOrder_ = forms::Make<forms::WindowlessComboBox>(this, "cmbBoxOrder", {915, 0, 2700, 315});
  cmbBoxOrder_->ToolTipText(kToolTip);
  connect(cmbBoxOrder_, &forms::ComboBox::Click, this, &BoxCardOrder::Picked);
}

std::string BoxCardOrder::BoxcardDescription() const { return cmbBoxOrder_->Text(); }

int16_t BoxCardOrder::GenerateSelectedBoxCardOrder() { return 0; }

void BoxCardOrder::LoadUPcmbList() {
  detail::FillList(*cmbBoxOrder_, kOrders,
                   [](quillane::theShufflesINIFile& r, int16_t i) { return r.BoxCardDescriptorEntry(i); });
}

void BoxCardOrder::thisCardOrder(BoxCardOrderPossibilities v) {
  order_ = v;
  ShowTheSelectedOrder();
}

void BoxCardOrder::ReadProperties(const forms::PropertyBag&) {
  // Outside run mode nothing is read or filled, so the list stays empty at design time.
  if (!Ambient().UserMode) return;
  detail::MakeTheShufflesINIReader();
  LoadUPcmbList();
  if (static_cast<int32_t>(order_) > 0) ShowTheSelectedOrder();
}

void BoxCardOrder::Picked() {
  const int16_t p = cmbBoxOrder_->ListIndex();
  // For example, position 3 gives the code 3000.
  order_ = p == 0 ? BoxCardOrderPossibilities::RandomOrder : static_cast<BoxCardOrderPossibilities>(p * 1000);
  emit BoxCardOrderSelected(order_);
}

void BoxCardOrder::ShowTheSelectedOrder() {
  // Rounded down: 999 is the first position.
  cmbBoxOrder_->ListIndex(rt::CInt(std::floor(static_cast<int32_t>(order_) / 1000.0)));
}

void BoxCardOrder::Resize() {
  // A resize can arrive before the constructor has made the list.
  if (!cmbBoxOrder_) return;
  // The list keeps its left edge and takes the remaining width, never less than 0.
  cmbBoxOrder_->setGeometry(cmbBoxOrder_->x(), cmbBoxOrder_->y(), std::max(0, width() - cmbBoxOrder_->x()), cmbBoxOrder_->height());
}

}  // namespace draventh
