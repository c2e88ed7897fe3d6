/*
 * Shows a caption over two data cells that sit side by side, indexed 1 and 2. Colour and font
 * setters apply to both cells, while getters read cell 1. The width split is set in two ways.
 * LeftSize and RightSize give percentage shares, which RefreshThisControl applies. WidthData1 and
 * WidthData2 give exact widths taken out of the caption's width. LayOut restores the construction
 * height and halves the width. The property table loads the shares before the exact widths, so the
 * exact widths are applied last.
 */
#include "morquell/LabeledDualData.h"

#include <algorithm>

#include "forms/ambient.h"
#include "forms/extender.h"
#include "morquell/StatControlGoodies.h"
#include "rows.h"
#include "rt/arith.h"

namespace morquell {

namespace {
// Uses the extender's width, in the container's units, not the widget's pixel width.
float WidthOf(QWidget& w) { return forms::Extender(w).Width(); }
}  // namespace

LabeledDualData::LabeledDualData(QWidget* parent) : CaptionedValue(parent, {1500, 630}, {0, 0, 1500, 315}) {
  // LayOut restores this height every time.
  initialHeight_ = UserControl::Height();
  // Each cell is 750 wide at top 315, with cell 2 starting where cell 1 ends.
  const forms::TwipsRect places[] = {{0, 315, 750, 315}, {750, 315, 750, 315}};
  for (int16_t i = 1; i <= 2; ++i)
    DressCell(forms::Make(labelDataValue, i, this, places[i - 1]), i == 1 ? "XX-1" : "XX-2", 0x00E0E0E0u, 0x80000012u,
              forms::StdFont::Create("Comic Sans MS", 8.25f, true));
}

// Both cells get the same value from the setter, so cell 1 stands for the pair.
uint32_t LabeledDualData::DataBackColor() const { return Cell(1).BackColor(); }
void LabeledDualData::DataBackColor(uint32_t v) {
  Cell(1).BackColor(v);
  Cell(2).BackColor(v);
  Announce("DataBackColor");
}

uint32_t LabeledDualData::DataColor() const { return Cell(1).ForeColor(); }
void LabeledDualData::DataColor(uint32_t v) {
  Cell(1).ForeColor(v);
  Cell(2).ForeColor(v);
  Announce("DataColor");
}

std::shared_ptr<forms::StdFont> LabeledDualData::DataFont() const { return Cell(1).Font(); }
void LabeledDualData::DataFont(std::shared_ptr<forms::StdFont> v) {
  Cell(1).Font(v);
  Cell(2).Font(std::move(v));
  Announce("DataFont");
}

std::string LabeledDualData::DataValue1() const { return Cell(1).Caption(); }
void LabeledDualData::DataValue1(const std::string& v) {
  Cell(1).Caption(v);
  Announce("DataValue1");
}

std::string LabeledDualData::DataValue2() const { return Cell(2).Caption(); }
void LabeledDualData::DataValue2(const std::string& v) {
  Cell(2).Caption(v);
  Announce("DataValue2");
}

// The change is announced only when TakeShare returns true, but the cells are re-placed on every
// call.
void LabeledDualData::LeftSize(DualDataControlSizePercent v) {
  if (detail::TakeShare(v, leftSize_, rightSize_)) Announce("LeftSize");
  RefreshThisControl();
}

void LabeledDualData::RightSize(DualDataControlSizePercent v) {
  if (detail::TakeShare(v, rightSize_, leftSize_)) Announce("RightSize");
  RefreshThisControl();
}

// The extender width is scaled by kTwipsPerPixel / upp. When the parent's units per pixel equal
// kTwipsPerPixel, the width passes through unchanged.
double LabeledDualData::ReportedWidthTwips() {
  double upp = forms::UnitsPerPixelOf(parentWidget(), Qt::Horizontal);
  return forms::Extender(*this).Width() * (forms::kTwipsPerPixel / upp);
}

// Only the left width is rounded half-to-even. With w = 101 and a 50% left share, 50.5 rounds to
// 50, cell 2 starts at 50 and keeps the unrounded width 50.5. Both cells keep their tops and
// heights.
void LabeledDualData::RefreshThisControl() {
  double w = StatControlGoodies::TwipsToPixels(ReportedWidthTwips());
  auto left = static_cast<float>(rt::RoundHalfEven(static_cast<int32_t>(leftSize_) / 100.0 * w));
  auto right = static_cast<float>(static_cast<int32_t>(rightSize_) / 100.0 * w);
  Place(Cell(1), 0, forms::Extender(Cell(1)).Top(), left, forms::Extender(Cell(1)).Height());
  Place(Cell(2), left, forms::Extender(Cell(2)).Top(), right, forms::Extender(Cell(2)).Height());
}

int16_t LabeledDualData::WidthData1() const { return rt::CInt(WidthOf(Cell(1))); }
// Cell 1 keeps its left edge and becomes v wide. Cell 2 starts at v and takes the rest of the
// caption's width. With a caption 1499 wide and v = 600, cell 2 sits at 600 and is 899 wide.
void LabeledDualData::WidthData1(int16_t v) {
  float captionWidth = WidthOf(*caption_);
  forms::Extender one(Cell(1)), two(Cell(2));
  Place(Cell(1), one.Left(), one.Top(), v, one.Height());
  Place(Cell(2), v, two.Top(), captionWidth - v, two.Height());
  Announce("WidthData1");
}

int16_t LabeledDualData::WidthData2() const { return rt::CInt(WidthOf(Cell(2))); }
// Cell 2 becomes v wide and cell 1 takes what is left of the caption's width. Cell 2's left edge
// comes from cell 1's extender.
void LabeledDualData::WidthData2(int16_t v) {
  float captionWidth = WidthOf(*caption_);
  forms::Extender one(Cell(1)), two(Cell(2));
  Place(Cell(1), one.Left(), one.Top(), captionWidth - v, one.Height());
  Place(Cell(2), one.Width(), two.Top(), v, two.Height());
  Announce("WidthData2");
}

void LabeledDualData::LayOut() {
  // The height is the one the control was made with, whatever the container asks.
  UserControl::Height(initialHeight_);
  forms::Extender caption(*caption_), one(Cell(1)), two(Cell(2));
  Place(*caption_, caption.Left(), caption.Top(), static_cast<float>(width() - 1), caption.Height());
  // With a width of 301, m is 150. Cell 1 spans 0 to 149 and cell 2 starts at 150, 149 wide.
  int m = rt::CInt(width()) / 2;
  Place(Cell(1), 0, one.Top(), static_cast<float>(m - 1), one.Height());
  Place(Cell(2), static_cast<float>(m), two.Top(), static_cast<float>(m - 1), two.Height());
}

// Read in this order; saved in another.
const forms::PropertyTable<LabeledDualData>& LabeledDualData::Properties() {
  using C = LabeledDualData;
  using Size = DualDataControlSizePercent;
  // The exact widths are saved as whole pixels against the cells' current widths, so
  // they are stored only when a cell's width is not whole; loading gives each through
  // its let.
  auto exactWidth = [](const char* name, int index, int16_t (C::*get)() const, void (C::*set)(int16_t)) {
    // The row reads the cell's float width through the first function, the int16_t getter through
    // the second, and loads through the setter given.
    return typename detail::Table<C>::Row{
        name,
        [index](const C& c) { return std::optional<rt::Variant>(rt::Variant(WidthOf(c.Cell(index)))); },
        [get](const C& c) { return rt::Variant((c.*get)()); },
        [set](C& c, const rt::Variant& v) { (c.*set)(v.ToInteger()); }};
  };
  // The lambda runs immediately, so capturing exactWidth by reference is used only during this
  // call.
  static const auto* table = [&] {
    auto* t = new detail::Table<C>();
    detail::WidthRow(*t);
    // Stored straight, without a check, an announcement or a split.
    t->Add<int32_t>(
        "LeftSize", 50, [](const C& c) { return static_cast<int32_t>(c.leftSize_); },
        [](C& c, int32_t v) { c.leftSize_ = static_cast<Size>(v); });
    // Unlike LeftSize, this row loads through the RightSize setter. That passes leftSize_, already
    // loaded, to TakeShare and re-places the cells.
    t->Add<int32_t>(
        "RightSize", 50, [](const C& c) { return static_cast<int32_t>(c.rightSize_); },
        [](C& c, int32_t v) { c.RightSize(static_cast<Size>(v)); });
    detail::TextRow(*t, "DataValue1", [](const C& c) { return c.DataValue1(); },
                    [](C& c, const std::string& v) { c.DataValue1(v); });
    detail::TextRow(*t, "DataValue2", [](const C& c) { return c.DataValue2(); },
                    [](C& c, const std::string& v) { c.DataValue2(v); });
    detail::TextRow(*t, "LabelCaption", [](const C& c) { return c.LabelCaption(); },
                    [](C& c, const std::string& v) { c.LabelCaption(v); });
    detail::ColourRow(*t, "CaptionColor", [](const C& c) { return c.CaptionColor(); },
                      [](C& c, uint32_t v) { c.CaptionColor(v); });
    detail::ColourRow(*t, "BackColor", [](const C& c) { return c.BackColor(); },
                      [](C& c, uint32_t v) { c.BackColor(v); });
    detail::ColourRow(*t, "DataColor", [](const C& c) { return c.DataColor(); },
                      [](C& c, uint32_t v) { c.DataColor(v); });
    detail::FontRow(*t, "DataFont", [](const C& c) { return c.DataFont(); },
                    [](C& c, std::shared_ptr<forms::StdFont> v) { c.DataFont(std::move(v)); });
    detail::FontRow(*t, "LabelFont", [](const C& c) { return c.LabelFont(); },
                    [](C& c, std::shared_ptr<forms::StdFont> v) { c.LabelFont(std::move(v)); });
    detail::ColourRow(*t, "CaptionBackColor", [](const C& c) { return c.CaptionBackColor(); },
                      [](C& c, uint32_t v) { c.CaptionBackColor(v); });
    detail::ColourRow(*t, "DataBackColor", [](const C& c) { return c.DataBackColor(); },
                      [](C& c, uint32_t v) { c.DataBackColor(v); });
    // Both exact-width rows come last in both orders, so loaded exact widths override the split
    // made from the shares.
    t->Add(exactWidth("WidthData1", 1, &C::WidthData1, &C::WidthData1));
    t->Add(exactWidth("WidthData2", 2, &C::WidthData2, &C::WidthData2));
    t->SaveOrder({"Width", "LeftSize", "RightSize", "DataValue1", "DataValue2", "LabelCaption", "DataFont", "LabelFont",
                  "CaptionColor", "BackColor", "DataColor", "CaptionBackColor", "DataBackColor", "WidthData1",
                  "WidthData2"});
    return t;
  }();
  return *table;
}

void LabeledDualData::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }
void LabeledDualData::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace morquell
