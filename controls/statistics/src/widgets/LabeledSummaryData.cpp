/*
 * Shows a caption over a text box. Caption clicks are re-emitted as the control's signals. LayOut
 * keeps the designed left edges and heights and changes only the tops and widths. Its properties
 * come from AddBoxRows, and its save order has no "Mask".
 */
#include "morquell/LabeledSummaryData.h"

#include "forms/extender.h"
#include "rows.h"

namespace morquell {

LabeledSummaryData::LabeledSummaryData(QWidget* parent)
    : CaptionedBox(parent, {750, 465}, {0, -60, 750, 255}, "textSummaryData", {0, 180, 750, 285}, "Text1") {
  connect(caption_, &forms::Label::Click, this, [this] { emit WasSingleClicked(); });
  connect(caption_, &forms::Label::DblClick, this, [this] { emit WasDoubleClicked(); });
}

// Only the tops and widths change; the left edges and heights stay as designed.
void LabeledSummaryData::LayOut() {
  forms::Extender caption(*caption_), box(*box_);
  Place(*caption_, caption.Left(), 0, static_cast<float>(width() - 1), caption.Height());
  // The caption is moved to top 0, while the box's top follows HalfHeight, so the two can overlap
  // or leave a gap depending on the caption's height.
  Place(*box_, box.Left(), static_cast<float>(HalfHeight()), static_cast<float>(width()), box.Height());
}

const forms::PropertyTable<LabeledSummaryData>& LabeledSummaryData::Properties() {
  static const auto* table = [] {
    auto* t = new detail::Table<LabeledSummaryData>();
    detail::AddBoxRows(*t);
    t->SaveOrder({"Width", "Text", "LabelCaption", "DataFont", "LabelFont", "CaptionColor", "BackColor", "TextColor",
                  "CaptionBackColor", "TextBackColor"});
    return t;
  }();
  return *table;
}

void LabeledSummaryData::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }
void LabeledSummaryData::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace morquell
