/*
 * Shows a caption over a single data label and exposes the data label's text, colours, font and
 * tooltip as properties. The constructor creates the data label below the caption area. Each
 * setter forwards its value to the data label and then announces the change under the property's
 * own name. LayOut divides the control's height between caption and data. A shared, lazily built
 * table reads the saved properties in row order and writes them in its SaveOrder list.
 */
#include "morquell/LabeledData.h"

#include "rows.h"

namespace morquell {

// The base gets the control's initial size and the caption's rectangle. The data label is built at
// the caption's bottom edge and starts with empty text.
LabeledData::LabeledData(QWidget* parent) : CaptionedValue(parent, {750, 525}, {0, 0, 750, 255}) {
  labelDisplayData_ = DressCell(forms::Make<forms::Label>(this, "labelDisplayData", {0, 240, 750, 285}), "",
                                0x00E0E0E0u, 0x80000012u, forms::StdFont::Create("Comic Sans MS", 8.25f, true));
}

// "Caption" is the data label's text, not caption_'s.
std::string LabeledData::Caption() const { return labelDisplayData_->Caption(); }
void LabeledData::Caption(const std::string& v) {
  labelDisplayData_->Caption(v);
  Announce("Caption");
}

uint32_t LabeledData::DataBackColor() const { return labelDisplayData_->BackColor(); }
void LabeledData::DataBackColor(uint32_t v) {
  labelDisplayData_->BackColor(v);
  Announce("DataBackColor");
}

uint32_t LabeledData::DataColor() const { return labelDisplayData_->ForeColor(); }
void LabeledData::DataColor(uint32_t v) {
  labelDisplayData_->ForeColor(v);
  Announce("DataColor");
}

std::shared_ptr<forms::StdFont> LabeledData::DataFont() const { return labelDisplayData_->Font(); }
void LabeledData::DataFont(std::shared_ptr<forms::StdFont> v) {
  labelDisplayData_->Font(std::move(v));
  Announce("DataFont");
}

// Only caption_'s tooltip is read back. The setter writes both labels, so they match once it has
// run.
std::string LabeledData::ToolTipDualText() const { return caption_->ToolTipText(); }
void LabeledData::ToolTipDualText(const std::string& v) {
  caption_->ToolTipText(v);
  labelDisplayData_->ToolTipText(v);
  Announce("ToolTipDualText");
}

// The caption gets the top half and is one unit narrower than the control, so a 200-wide control
// gives a 199-wide caption. The data label fills the lower half at full width.
void LabeledData::LayOut() {
  int half = HalfHeight();
  Place(*caption_, 0, 0, static_cast<float>(width() - 1), static_cast<float>(half));
  Place(*labelDisplayData_, 0, static_cast<float>(half), static_cast<float>(width()), static_cast<float>(half));
}

// Read in this order, each through its own let; saved in another.
const forms::PropertyTable<LabeledData>& LabeledData::Properties() {
  using C = LabeledData;
  // The table is built once on the first call, is never freed, and is shared by every instance.
  static const auto* table = [] {
    auto* t = new detail::Table<C>();
    detail::WidthRow(*t);
    detail::TextRow(*t, "Caption", [](const C& c) { return c.Caption(); },
                    [](C& c, const std::string& v) { c.Caption(v); });
    detail::TextRow(*t, "LabelCaption", [](const C& c) { return c.LabelCaption(); },
                    [](C& c, const std::string& v) { c.LabelCaption(v); });
    detail::ColourRow(*t, "BackColor", [](const C& c) { return c.BackColor(); },
                      [](C& c, uint32_t v) { c.BackColor(v); });
    detail::ColourRow(*t, "DataColor", [](const C& c) { return c.DataColor(); },
                      [](C& c, uint32_t v) { c.DataColor(v); });
    detail::FontRow(*t, "DataFont", [](const C& c) { return c.DataFont(); },
                    [](C& c, std::shared_ptr<forms::StdFont> v) { c.DataFont(std::move(v)); });
    detail::FontRow(*t, "LabelFont", [](const C& c) { return c.LabelFont(); },
                    [](C& c, std::shared_ptr<forms::StdFont> v) { c.LabelFont(std::move(v)); });
    detail::TextRow(*t, "ToolTipDualText", [](const C& c) { return c.ToolTipDualText(); },
                    [](C& c, const std::string& v) { c.ToolTipDualText(v); });
    detail::ColourRow(*t, "CaptionColor", [](const C& c) { return c.CaptionColor(); },
                      [](C& c, uint32_t v) { c.CaptionColor(v); });
    detail::ColourRow(*t, "CaptionBackColor", [](const C& c) { return c.CaptionBackColor(); },
                      [](C& c, uint32_t v) { c.CaptionBackColor(v); });
    detail::ColourRow(*t, "DataBackColor", [](const C& c) { return c.DataBackColor(); },
                      [](C& c, uint32_t v) { c.DataBackColor(v); });
    // Writing uses this list, not the order the rows were added, so a changed row must be placed
    // in both.
    t->SaveOrder({"Width", "Caption", "LabelCaption", "LabelFont", "DataFont", "BackColor", "DataColor", "CaptionColor",
                  "ToolTipDualText", "DataBackColor", "CaptionBackColor"});
    return t;
  }();
  return *table;
}

// Both calls go through the same static table, so a property added there is read and saved with no
// change here.
void LabeledData::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }
void LabeledData::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace morquell
