/*
 * An OK and a Cancel command button in one panel, with properties that each map onto one button:
 * the default and cancel flags, the italic fonts, and the tool tips. Clicks on either button, and
 * Enter or Escape reaching the control's KeyPress, raise OKWasClicked or CancelWasClicked. OK
 * starts disabled and stays so until the host sets OKEnabled. Properties save and load through a
 * static table, and loading writes to the buttons without notifications.
 */
#include "fenmorrow/ssOKCancel.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/font.h"

namespace fenmorrow {

namespace {
constexpr uint32_t kLightGrey = 0x00C0C0C0u;
}

ssOKCancel::ssOKCancel(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1455, 1695));

  panelCmdOK_ = forms::Make<forms::Panel3D>(this, "panelCmdOK", {0, 0, 1455, 1695});

  cmdOK_ = forms::Make<forms::CommandButton>(panelCmdOK_, "cmdOK", {240, 240, 975, 615});
  cmdOK_->Caption("&OK");
  cmdOK_->BackColor(kLightGrey);
  cmdOK_->Font(forms::StdFont::Create("Comic Sans MS", 12));
  // Disabled until the host calls OKEnabled(true).
  cmdOK_->setEnabled(false);
  cmdOK_->Default(true);

  cmdCancel_ = forms::Make<forms::CommandButton>(panelCmdOK_, "cmdCancel", {240, 840, 975, 615});
  cmdCancel_->Caption("&Cancel");
  cmdCancel_->BackColor(kLightGrey);
  cmdCancel_->Font(forms::StdFont::Create("Comic Sans MS", 12, false, true));
  cmdCancel_->Cancel(true);
  // Tab moves from OK to Cancel.
  setTabOrder(cmdOK_, cmdCancel_);

  // Made italic again when an instance is created, though the design has it so.
  cmdCancel_->Font()->Italic(true);

  // The click handling raises the event only; Enter and Escape delivered to the control
  // itself run the same handling.
  connect(cmdOK_, &forms::CommandButton::Click, this, &ssOKCancel::OKWasClicked);
  // Signal-to-signal connections: a click emits the event with no state changed in the control.
  connect(cmdCancel_, &forms::CommandButton::Click, this, &ssOKCancel::CancelWasClicked);
}

std::string ssOKCancel::CancelToolTipText() const { return cmdCancel_->ToolTipText(); }
void ssOKCancel::CancelToolTipText(const std::string& v) {
  cmdCancel_->ToolTipText(v);
  emit PropertyChanged("CancelToolTipText");
}

bool ssOKCancel::Cancel() const { return cmdCancel_->Cancel(); }
void ssOKCancel::Cancel(bool v) {
  cmdCancel_->Cancel(v);
  emit PropertyChanged("Cancel");
}

bool ssOKCancel::Default() const { return cmdOK_->Default(); }
void ssOKCancel::Default(bool v) {
  cmdOK_->Default(v);
  emit PropertyChanged("Default");
}

bool ssOKCancel::ItalicCancel() const { return cmdCancel_->Font()->Italic(); }
void ssOKCancel::ItalicCancel(bool v) {
  cmdCancel_->Font()->Italic(v);
  emit PropertyChanged("ItalicCancel");
}

bool ssOKCancel::ItalicOK() const { return cmdOK_->Font()->Italic(); }
void ssOKCancel::ItalicOK(bool v) {
  cmdOK_->Font()->Italic(v);
  emit PropertyChanged("ItalicOK");
}

bool ssOKCancel::OKEnabled() const { return cmdOK_->isEnabled(); }
// Unlike the other lets, this emits no PropertyChanged, and it is not in the property table, so
// the enabled state is never saved.
void ssOKCancel::OKEnabled(bool v) { cmdOK_->setEnabled(v); }

std::string ssOKCancel::OKToolTipText() const { return cmdOK_->ToolTipText(); }
void ssOKCancel::OKToolTipText(const std::string& v) {
  cmdOK_->ToolTipText(v);
  emit PropertyChanged("OKToolTipText");
}

// Restores OK as the default button and Cancel as the cancel button, without notifications.
void ssOKCancel::SetDefaultDefaults() {
  cmdOK_->Default(true);
  cmdCancel_->Cancel(true);
}

void ssOKCancel::KeyPress(int16_t& KeyAscii) {
  // Other keys do nothing, and KeyAscii is left unchanged.
  if (KeyAscii == 13) emit OKWasClicked();
  else if (KeyAscii == 27) emit CancelWasClicked();
}

const forms::PropertyTable<ssOKCancel>& ssOKCancel::Properties() {
  using T = ssOKCancel;
  // Each entry's default is true for the four flags and empty for the two tool tips; these are the
  // values used when an entry is absent.
  static const auto table = forms::PropertyTable<T>()
      .Add<bool>("Default", true, [](const T& c) { return c.cmdOK_->Default(); },
                 [](T& c, bool v) { c.cmdOK_->Default(v); })
      .Add<bool>("Cancel", true, [](const T& c) { return c.cmdCancel_->Cancel(); },
                 [](T& c, bool v) { c.cmdCancel_->Cancel(v); })
      .Add<bool>("ItalicOK", true, [](const T& c) { return c.cmdOK_->Font()->Italic(); },
                 [](T& c, bool v) { c.cmdOK_->Font()->Italic(v); })
      .Add<bool>("ItalicCancel", true, [](const T& c) { return c.cmdCancel_->Font()->Italic(); },
                 [](T& c, bool v) { c.cmdCancel_->Font()->Italic(v); })
      .Add<std::string>("OKToolTipText", "", [](const T& c) { return c.cmdOK_->ToolTipText(); },
                        [](T& c, std::string v) { c.cmdOK_->ToolTipText(v); })
      .Add<std::string>("CancelToolTipText", "", [](const T& c) { return c.cmdCancel_->ToolTipText(); },
                        [](T& c, std::string v) { c.cmdCancel_->ToolTipText(v); });
  return table;
}

void ssOKCancel::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }

void ssOKCancel::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace fenmorrow
