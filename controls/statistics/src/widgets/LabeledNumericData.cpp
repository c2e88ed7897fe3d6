/*
 * Shows a caption over a masked input box. Clicks and double-clicks on the caption are re-emitted
 * as the control's own signals. LayOut halves the height between caption and box. The box
 * properties come from the shared AddBoxRows, and the save order here adds "Mask".
 */
#include "morquell/LabeledNumericData.h"

#include "rows.h"

namespace morquell {

LabeledNumericData::LabeledNumericData(QWidget* parent)
    : CaptionedBox(parent, {750, 525}, {0, 0, 750, 255}, "NumericData", {0, 255, 750, 285}, "") {
  // Only caption_'s clicks are forwarded; the box's are not connected here.
  connect(caption_, &forms::Label::Click, this, [this] { emit WasSingleClicked(); });
  connect(caption_, &forms::Label::DblClick, this, [this] { emit WasDoubleClicked(); });
}

// The mask goes to box_ and is announced under "Mask".
void LabeledNumericData::Mask(const std::string& v) {
  box_->Mask(v);
  Announce("Mask");
}

// The caption is one unit narrower than the control, and the box starts at half height and fills
// the width.
void LabeledNumericData::LayOut() {
  int half = HalfHeight();
  Place(*caption_, 0, 0, static_cast<float>(width() - 1), static_cast<float>(half));
  Place(*box_, 0, static_cast<float>(half), static_cast<float>(width()), static_cast<float>(half));
}

const forms::PropertyTable<LabeledNumericData>& LabeledNumericData::Properties() {
  static const auto* table = [] {
    auto* t = new detail::Table<LabeledNumericData>();
    detail::AddBoxRows(*t);
    t->SaveOrder({"Width", "Text", "Mask", "LabelCaption", "DataFont", "LabelFont", "CaptionColor", "BackColor",
                  "TextColor", "CaptionBackColor", "TextBackColor"});
    return t;
  }();
  return *table;
}

void LabeledNumericData::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }
void LabeledNumericData::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace morquell
