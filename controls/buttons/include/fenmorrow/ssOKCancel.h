#pragma once
// An OK button above a Cancel button on a three-D panel: the standard way to confirm or
// abandon a dialog. OK starts disabled; the host enables it with OKEnabled. Made its
// window's default and cancel control (the extender's Default and Cancel), Enter presses
// its OK button and Escape its Cancel button.
#include <string>

#include "forms/commandbutton.h"
#include "forms/extender.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"

namespace fenmorrow {

class ssOKCancel : public forms::UserControl, public forms::DefaultCancelControl {
  Q_OBJECT

 public:
  explicit ssOKCancel(QWidget* parent = nullptr);

  std::string CancelToolTipText() const;
  void CancelToolTipText(const std::string& v);
  // Whether the Cancel button is the window's cancel button (Escape presses it).
  bool Cancel() const override;
  void Cancel(bool v) override;
  // Whether the OK button is the window's default button (Enter presses it).
  bool Default() const override;
  void Default(bool v) override;
  bool ItalicCancel() const;
  void ItalicCancel(bool v);
  bool ItalicOK() const;
  void ItalicOK(bool v);
  // Neither notified nor saved: every load starts with OK disabled.
  bool OKEnabled() const;
  void OKEnabled(bool v);
  std::string OKToolTipText() const;
  void OKToolTipText(const std::string& v);
  // OK the default button and Cancel the cancel button, without notification.
  void SetDefaultDefaults();

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  void CancelWasClicked();
  void OKWasClicked();

 protected:
  void KeyPress(int16_t& KeyAscii) override;

 private:
  // The saved properties: names, defaults, and how each is read and set.
  static const forms::PropertyTable<ssOKCancel>& Properties();
  forms::Panel3D* panelCmdOK_;
  forms::CommandButton* cmdOK_;
  forms::CommandButton* cmdCancel_;
};

}  // namespace fenmorrow
