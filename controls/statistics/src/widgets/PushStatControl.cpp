/*
 * A compact statistic control that shows a data cell beside a small "P" pin cell. It exposes the
 * data cell's caption, colours and font as properties, and each setter announces its change
 * through PropertyChanged. The constructor builds both labels at design rectangles given in twips
 * and places them at fractional pixel positions. RefreshThisControl re-lays the two cells out for
 * the chosen display direction. Properties() holds one shared table that reads rows in one order
 * and saves them in another; ReadProperties refreshes the layout after loading.
 */
#include "morquell/PushStatControl.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "rows.h"
#include "rt/arith.h"
#include "parts.h"

namespace morquell {

PushStatControl::PushStatControl(QWidget* parent) : forms::UserControl(parent) {
  ScaleMode(forms::ScaleUnits::Pixels);
  resize(forms::SizeTwips(1560, 300));
  UserControl::BackColor(0x00C0C0C0u);
  // The data cell spans 1160 twips, which leaves a 5-twip gap before the 355-twip pin cell at
  // 1165.
  labelPushData_ = DressCell(forms::Make<forms::Label>(this, "labelPushData", {0, 0, 1160, 285}), "", 0x00808080u,
                             0x00FFFFFFu, std::make_shared<forms::StdFont>());
  labelPushData_->ToolTipText("% of Double-down Bets which PUSHed");
  labelPushPin_ = DressCell(forms::Make<forms::Label>(this, "labelPushPin", {1165, 0, 355, 285}), "P", 0x00E0E0E0u,
                            0x00808000u, forms::StdFont::Create("MS Sans Serif", 9.75f, true));
  labelPushPin_->ToolTipText("% of time a PUSH Occurred");
  // The design's fractions of a pixel (77.33, 77.67, 23.67) are kept.
  detail::PlaceTwips(*labelPushData_, {0, 0, 1160, 285});
  detail::PlaceTwips(*labelPushPin_, {1165, 0, 355, 285});
  HoldHeight();
}

// BackColor reads and writes the data cell's colour, not the control's own grey set in the
// constructor.
uint32_t PushStatControl::BackColor() const { return labelPushData_->BackColor(); }
void PushStatControl::BackColor(uint32_t v) {
  labelPushData_->BackColor(v);
  emit PropertyChanged(QStringLiteral("BackColor"));
}

std::string PushStatControl::DataCaption() const { return labelPushData_->Caption(); }
void PushStatControl::DataCaption(const std::string& v) {
  labelPushData_->Caption(v);
  emit PropertyChanged(QStringLiteral("DataCaption"));
}

uint32_t PushStatControl::DataColor() const { return labelPushData_->ForeColor(); }
void PushStatControl::DataColor(uint32_t v) {
  labelPushData_->ForeColor(v);
  emit PropertyChanged(QStringLiteral("DataColor"));
}

std::shared_ptr<forms::StdFont> PushStatControl::DataFont() const { return labelPushData_->Font(); }
void PushStatControl::DataFont(std::shared_ptr<forms::StdFont> v) {
  labelPushData_->Font(std::move(v));
  emit PropertyChanged(QStringLiteral("DataFont"));
}

void PushStatControl::DataDisplayDirection(LongDataDirection v) {
  direction_ = v;
  emit PropertyChanged(QStringLiteral("DataDisplayDirection"));
  RefreshThisControl();
}

// Lays the cells out using the whole-pixel width w = control width minus pin width, rounded
// half-even. Example: a control 104 pixels wide with a 23.67-pixel pin gives 80.33, so w = 80.
// LeftLabel puts the data at 0 and the pin at 80. RightLabel puts the pin at 0 and the data at
// 23.67. Any other direction keeps both cells' current lefts and changes only the data width.
void PushStatControl::RefreshThisControl() {
  forms::Extender data(*labelPushData_), pin(*labelPushPin_);
  float p = pin.Width();
  auto w = static_cast<float>(rt::RoundHalfEven(static_cast<double>(width()) - p));
  float dataLeft = data.Left(), pinLeft = pin.Left();
  if (direction_ == LongDataDirection::LeftLabel) {
    dataLeft = 0;
    pinLeft = w;
  } else if (direction_ == LongDataDirection::RightLabel) {
    pinLeft = 0;
    dataLeft = p;
  }
  // Tops and heights are kept from each cell's current place; only lefts and widths change.
  detail::PlaceCell(*labelPushData_, dataLeft, data.Top(), w, data.Height());
  detail::PlaceCell(*labelPushPin_, pinLeft, pin.Top(), p, pin.Height());
}

// Read in this order; saved in another.
const forms::PropertyTable<PushStatControl>& PushStatControl::Properties() {
  using C = PushStatControl;
  // Built on the first call and then shared by every instance; it is never freed.
  static const auto* table = [] {
    auto* t = new detail::Table<C>();
    detail::TextRow(*t, "DataCaption", [](const C& c) { return c.DataCaption(); },
                    [](C& c, const std::string& v) { c.DataCaption(v); });
    detail::FontRow(*t, "DataFont", [](const C& c) { return c.DataFont(); },
                    [](C& c, std::shared_ptr<forms::StdFont> v) { c.DataFont(std::move(v)); });
    detail::ColourRow(*t, "BackColor", [](const C& c) { return c.BackColor(); },
                      [](C& c, uint32_t v) { c.BackColor(v); });
    detail::ColourRow(*t, "DataColor", [](const C& c) { return c.DataColor(); },
                      [](C& c, uint32_t v) { c.DataColor(v); });
    // Stored straight, without a check.
    t->Add<int32_t>(
        "DataDisplayDirection", 1, [](const C& c) { return static_cast<int32_t>(c.direction_); },
        [](C& c, int32_t v) { c.direction_ = static_cast<LongDataDirection>(v); });
    // DataFont is read second but saved after DataColor. Reading follows the Add order and writing
    // follows this list.
    t->SaveOrder({"DataCaption", "BackColor", "DataColor", "DataFont", "DataDisplayDirection"});
    return t;
  }();
  return *table;
}

void PushStatControl::ReadProperties(const forms::PropertyBag& PropBag) {
  // The DataDisplayDirection row sets direction_ directly, bypassing the setter. Without this
  // refresh a loaded direction would not move the cells.
  Properties().Read(*this, PropBag);
  RefreshThisControl();
}
// Writing needs no layout work, so it only hands the control to the table.
void PushStatControl::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace morquell
