/*
 * Shows a caption and a data label on one line, side by side. direction_ decides which one is on
 * the left. labelSize_ and dataSize_ give each one's percentage of the width. Setters for
 * direction and shares re-run RefreshThisControl, and LayOut does the same after resetting the
 * widths. Double-clicking either label negates the direction unless ignoreDoubleClicks_ is set.
 * Loading stores the direction and label share raw, and ReadProperties places the labels once at
 * the end.
 */
#include "morquell/LongLabeledData.h"

#include <climits>

#include "forms/extender.h"
#include "forms/units.h"
#include "morquell/StatControlGoodies.h"
#include "rows.h"
#include "rt/arith.h"

namespace morquell {

namespace {
constexpr uint32_t kPurple = 0x00800080u;
constexpr uint32_t kDataText = 0x0000C0C0u;
}  // namespace

// The caption area is 1815 wide, and the data label starts at 1800 and is 1620 wide.
LongLabeledData::LongLabeledData(QWidget* parent) : CaptionedValue(parent, {3420, 300}, {0, 0, 1815, 300}) {
  DressCell(caption_, "Data Label", kCaptionBack, kPurple, forms::StdFont::Create("Comic Sans MS", 9.75f));
  labelDisplayData_ = DressCell(forms::Make<forms::Label>(this, "labelDisplayData", {1800, 0, 1620, 300}),
                                "Labeled Data", kGrey, kDataText, forms::StdFont::Create("Comic Sans MS", 9.75f, true));
  HoldHeight();
  // Either label's double-click leads to Swap, so the user can flip the sides from either one.
  connect(caption_, &forms::Label::DblClick, this, &LongLabeledData::Swap);
  connect(labelDisplayData_, &forms::Label::DblClick, this, &LongLabeledData::Swap);
}

std::string LongLabeledData::Caption() const { return labelDisplayData_->Caption(); }
void LongLabeledData::Caption(const std::string& v) {
  labelDisplayData_->Caption(v);
  Announce("Caption");
}

uint32_t LongLabeledData::DataBackColor() const { return labelDisplayData_->BackColor(); }
void LongLabeledData::DataBackColor(uint32_t v) {
  labelDisplayData_->BackColor(v);
  Announce("DataBackColor");
}

uint32_t LongLabeledData::DataColor() const { return labelDisplayData_->ForeColor(); }
void LongLabeledData::DataColor(uint32_t v) {
  labelDisplayData_->ForeColor(v);
  Announce("DataColor");
}

std::shared_ptr<forms::StdFont> LongLabeledData::DataFont() const { return labelDisplayData_->Font(); }
void LongLabeledData::DataFont(std::shared_ptr<forms::StdFont> v) {
  labelDisplayData_->Font(std::move(v));
  Announce("DataFont");
}

// The value is stored without a range check. A direction other than LeftLabel or RightLabel leaves
// both labels where they are in RefreshThisControl.
void LongLabeledData::DataDisplayDirection(LongDataDirection v) {
  direction_ = v;
  Announce("DataDisplayDirection");
  RefreshThisControl();
}

// Unlike LabeledDualData, this announces even when TakeShare reports no change.
void LongLabeledData::DataSize(DataControlSizePercent v) {
  detail::TakeShare(v, dataSize_, labelSize_);
  Announce("DataSize");
  RefreshThisControl();
}

void LongLabeledData::LabelSize(DataControlSizePercent v) {
  detail::TakeShare(v, labelSize_, dataSize_);
  Announce("LabelSize");
  RefreshThisControl();
}

// The text is kept in toolTipDualText_ and set on both labels, with no announcement.
void LongLabeledData::ToolTipDualText(const std::string& v) {
  toolTipDualText_ = v;
  caption_->ToolTipText(v);
  labelDisplayData_->ToolTipText(v);
}

// The width is converted to pixels only when the parent's units per pixel equal kTwipsPerPixel.
// Any other scale returns the raw extender width.
double LongLabeledData::ReportedWidth() {
  double width = forms::Extender(*this).Width();
  if (forms::UnitsPerPixelOf(parentWidget(), Qt::Horizontal) == forms::kTwipsPerPixel)
    return StatControlGoodies::TwipsToPixels(width);
  return width;
}

// For LeftLabel with w = 301 and a 50% label share, the caption width is 150.5 rounded
// half-to-even to 150. The data label starts at 150 and keeps the unrounded 150.5. For RightLabel
// with a 50% data share, CLng(15050) / 100 gives 150 for the data label, and the caption starts at
// 150.
void LongLabeledData::RefreshThisControl() {
  double w = ReportedWidth();
  auto labelShare = static_cast<double>(labelSize_);
  auto dataShare = static_cast<double>(dataSize_);
  forms::Extender caption(*caption_), data(*labelDisplayData_);
  if (direction_ == LongDataDirection::LeftLabel) {
    auto c = static_cast<float>(rt::RoundHalfEven(w * labelShare / 100));
    Place(*caption_, 0, caption.Top(), c, caption.Height());
    Place(*labelDisplayData_, c, data.Top(), static_cast<float>(w * dataShare / 100), data.Height());
  } else if (direction_ == LongDataDirection::RightLabel) {
    // Both widths are whole-number quotients, the remainder dropped.
    auto d = static_cast<float>(rt::CLng(dataShare * w) / 100);
    auto c = static_cast<float>(rt::CLng(labelShare * w) / 100);
    Place(*labelDisplayData_, 0, data.Top(), d, data.Height());
    Place(*caption_, d, caption.Top(), c, caption.Height());
  }
}

// The widths set here are at once replaced by RefreshThisControl. Only the left edges and heights
// kept here matter for the two labels.
void LongLabeledData::LayOut() {
  forms::Extender caption(*caption_), data(*labelDisplayData_);
  auto inner = static_cast<float>(width());
  Place(*caption_, caption.Left(), caption.Top(), inner - 1, caption.Height());
  Place(*labelDisplayData_, data.Left(), data.Top(), inner, data.Height());
  RefreshThisControl();
}

// The direction's number is negated, so 1 becomes -1, and is applied through the setter, which
// announces and re-places.
void LongLabeledData::Swap() {
  if (ignoreDoubleClicks_) return;
  auto n = static_cast<int32_t>(direction_);
  // The smallest direction has no negative: it stays as it is.
  if (n == INT32_MIN) return;
  DataDisplayDirection(static_cast<LongDataDirection>(-n));
}

// Read in this order; saved in another.
const forms::PropertyTable<LongLabeledData>& LongLabeledData::Properties() {
  using C = LongLabeledData;
  using Size = DataControlSizePercent;
  static const auto* table = [] {
    auto* t = new detail::Table<C>();
    detail::TextRow(*t, "Caption", [](const C& c) { return c.Caption(); },
                    [](C& c, const std::string& v) { c.Caption(v); });
    detail::TextRow(*t, "LabelCaption", [](const C& c) { return c.LabelCaption(); },
                    [](C& c, const std::string& v) { c.LabelCaption(v); });
    detail::FontRow(*t, "DataFont", [](const C& c) { return c.DataFont(); },
                    [](C& c, std::shared_ptr<forms::StdFont> v) { c.DataFont(std::move(v)); });
    detail::FontRow(*t, "LabelFont", [](const C& c) { return c.LabelFont(); },
                    [](C& c, std::shared_ptr<forms::StdFont> v) { c.LabelFont(std::move(v)); });
    detail::ColourRow(*t, "CaptionColor", [](const C& c) { return c.CaptionColor(); },
                      [](C& c, uint32_t v) { c.CaptionColor(v); });
    detail::ColourRow(*t, "BackColor", [](const C& c) { return c.BackColor(); },
                      [](C& c, uint32_t v) { c.BackColor(v); });
    detail::ColourRow(*t, "DataColor", [](const C& c) { return c.DataColor(); },
                      [](C& c, uint32_t v) { c.DataColor(v); });
    detail::ColourRow(*t, "CaptionBackColor", [](const C& c) { return c.CaptionBackColor(); },
                      [](C& c, uint32_t v) { c.CaptionBackColor(v); });
    detail::ColourRow(*t, "DataBackColor", [](const C& c) { return c.DataBackColor(); },
                      [](C& c, uint32_t v) { c.DataBackColor(v); });
    // Stored straight, without a check.
    t->Add<int32_t>(
        "LabelSize", 50, [](const C& c) { return static_cast<int32_t>(c.labelSize_); },
        [](C& c, int32_t v) { c.labelSize_ = static_cast<Size>(v); });
    // Loads through the setter, so TakeShare sees labelSize_, which was stored just before.
    t->Add<int32_t>(
        "DataSize", 50, [](const C& c) { return static_cast<int32_t>(c.dataSize_); },
        [](C& c, int32_t v) { c.DataSize(static_cast<Size>(v)); });
    // Stored without a refresh. ReadProperties places the labels once after every row is read.
    t->Add<int32_t>(
        "DataDisplayDirection", 1, [](const C& c) { return static_cast<int32_t>(c.direction_); },
        [](C& c, int32_t v) { c.direction_ = static_cast<LongDataDirection>(v); });
    t->SaveOrder({"Caption", "LabelCaption", "BackColor", "DataColor", "DataFont", "LabelFont", "CaptionColor",
                  "DataBackColor", "CaptionBackColor", "DataDisplayDirection", "LabelSize", "DataSize"});
    return t;
  }();
  return *table;
}

// Reading stores some values raw, so the labels are placed explicitly after the table is applied.
void LongLabeledData::ReadProperties(const forms::PropertyBag& PropBag) {
  Properties().Read(*this, PropBag);
  RefreshThisControl();
}
void LongLabeledData::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace morquell
