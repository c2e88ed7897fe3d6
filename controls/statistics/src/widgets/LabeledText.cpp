/*
 * Shows a caption over a text box that starts as "-----". LayOut halves the height between them,
 * and its property rows come from AddBoxRows.
 */
#include "morquell/LabeledText.h"

#include "rows.h"

namespace morquell {

LabeledText::LabeledText(QWidget* parent)
    : CaptionedBox(parent, {750, 600}, {0, 0, 750, 255}, "TextData", {0, 255, 750, 345}, "-----") {}

// The caption is one unit narrower than the control, and the box fills the lower half at full
// width.
void LabeledText::LayOut() {
  int half = HalfHeight();
  Place(*caption_, 0, 0, static_cast<float>(width() - 1), static_cast<float>(half));
  Place(*box_, 0, static_cast<float>(half), static_cast<float>(width()), static_cast<float>(half));
}

const forms::PropertyTable<LabeledText>& LabeledText::Properties() {
  static const auto* table = [] {
    auto* t = new detail::Table<LabeledText>();
    detail::AddBoxRows(*t);
    t->SaveOrder({"Width", "Text", "LabelCaption", "DataFont", "LabelFont", "CaptionColor", "BackColor", "TextColor",
                  "CaptionBackColor", "TextBackColor"});
    return t;
  }();
  return *table;
}

void LabeledText::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }
void LabeledText::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace morquell
