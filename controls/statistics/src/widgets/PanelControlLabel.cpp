/*
 * Shows a caption strip whose label opens a pop-up menu with two checkable items. Each item
 * reports its checked state through its own signal. The strip opens the menu from a label click or
 * a press of mouse button 1 on the control. The property setters forward to the label or the base
 * control and announce by name. The menu's check states are not in the property table.
 */
#include "morquell/PanelControlLabel.h"

#include <QCursor>
#include <algorithm>

#include "forms/design.h"
#include "forms/extender.h"
#include "rows.h"

namespace morquell {

PanelControlLabel::PanelControlLabel(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(3435, 450));
  UserControl::BackColor(0x00C0C0C0u);
  labelControlButton_ = forms::Make<forms::Label>(this, "labelControlButton", {0, 0, 3375, 375});
  labelControlButton_->Caption("-------------");
  labelControlButton_->Font(forms::StdFont::Create("Comic Sans MS", 12, true));
  // The strip's own back style and colour show behind the caption.
  labelControlButton_->Opaque(false);
  // The menu is the parent of both items, and PopUp shows only this menu.
  menuControlMenu_ = new forms::MenuItem(this, "menuControlMenu", "&Control Menu");
  menuAllowDataButtons_ = menuControlMenu_->AddItem("menuAllowDataButtons", "&Allow Data Buttons");
  menuWinLoseColors_ = menuControlMenu_->AddItem("menuWinLoseColors", "Win-Lose &Colors");
  // A menu click toggles the item and always emits. The property setters below emit only on a real
  // change.
  connect(menuAllowDataButtons_, &forms::MenuItem::Click, this, [this] {
    menuAllowDataButtons_->Checked(!menuAllowDataButtons_->Checked());
    emit AllowDataButtonsChanged(menuAllowDataButtons_->Checked());
  });
  connect(menuWinLoseColors_, &forms::MenuItem::Click, this, [this] {
    menuWinLoseColors_->Checked(!menuWinLoseColors_->Checked());
    emit WinLoseColorsChanged(menuWinLoseColors_->Checked());
  });
  connect(labelControlButton_, &forms::Label::Click, this, &PanelControlLabel::PopUp);
  HoldHeight();
}

// Setting the current value again emits nothing.
void PanelControlLabel::AllowDataButtons(bool v) {
  bool old = menuAllowDataButtons_->Checked();
  menuAllowDataButtons_->Checked(v);
  if (v != old) emit AllowDataButtonsChanged(v);
}

void PanelControlLabel::WinLoseColors(bool v) {
  bool old = menuWinLoseColors_->Checked();
  menuWinLoseColors_->Checked(v);
  if (v != old) emit WinLoseColorsChanged(v);
}

void PanelControlLabel::BackStyle(BackStylePossibilities v) {
  UserControl::BackStyle(static_cast<int16_t>(v));
  Announce("BackStyle");
}

void PanelControlLabel::BorderStyle(BorderStylePossibilities v) {
  UserControl::BorderStyle(static_cast<int16_t>(v));
  Announce("BorderStyle");
}

void PanelControlLabel::Caption(const std::string& v) {
  labelControlButton_->Caption(v);
  Announce("Caption");
}

void PanelControlLabel::CaptionColor(uint32_t v) {
  labelControlButton_->ForeColor(v);
  Announce("CaptionColor");
}

// width_ only records the value. Resize sizes the label from ScaleWidth.
void PanelControlLabel::Width(int16_t v) {
  width_ = v;
  Announce("Width");
  Resize();
}

void PanelControlLabel::Resize() {
  // Clamping at 0 keeps a scale width under 1 from giving a negative label width. A scale width of
  // 0.5 gives 0, not -0.5.
  forms::Extender(*labelControlButton_).Width(std::max(ScaleWidth() - 1, 0.0f));
}

// Only button 1 opens the menu, and the other arguments are ignored.
void PanelControlLabel::MouseDown(int16_t Button, int16_t, float, float) {
  if (Button == 1) PopUp();
}

// The menu opens at the current cursor position, not at the click's coordinates.
void PanelControlLabel::PopUp() { forms::PopupMenu(*menuControlMenu_, QCursor::pos()); }

// Read in this order; "BackStyle" and "BorderStyle" go straight into the control.
const forms::PropertyTable<PanelControlLabel>& PanelControlLabel::Properties() {
  using C = PanelControlLabel;
  static const auto* table = [] {
    auto* t = new detail::Table<C>();
    detail::WidthRow(*t);
    detail::TextRow(*t, "Caption", [](const C& c) { return c.Caption(); },
                    [](C& c, const std::string& v) { c.Caption(v); });
    detail::ColourRow(*t, "CaptionColor", [](const C& c) { return c.CaptionColor(); },
                      [](C& c, uint32_t v) { c.CaptionColor(v); });
    // These rows call the base setters directly, so loading neither announces nor goes through the
    // typed setters above.
    t->Add<int16_t>(
        "BackStyle", 0, [](const C& c) { return static_cast<int16_t>(c.BackStyle()); },
        [](C& c, int16_t v) { c.UserControl::BackStyle(v); });
    t->Add<int16_t>(
        "BorderStyle", 0, [](const C& c) { return static_cast<int16_t>(c.BorderStyle()); },
        [](C& c, int16_t v) { c.UserControl::BorderStyle(v); });
    return t;
  }();
  return *table;
}

void PanelControlLabel::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }
void PanelControlLabel::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace morquell
