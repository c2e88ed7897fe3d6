#pragma once
// The command button. On any window, Enter presses the window's default button and
// Escape its cancel button, when that button is enabled and shown; otherwise the key
// goes where it would have gone. A window has at most one of each: making a button the
// default (or cancel) button takes that role from the others on its window, and where
// controls placed later bring their own, the one made so last wins.
#include <QPushButton>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/flashable.h"
#include "forms/look.h"

namespace forms {

class CommandButton : public QPushButton, public Look, public Flashable {
  Q_OBJECT

 public:
  explicit CommandButton(QWidget* parent = nullptr);

  bool Default() const override { return default_; }
  void Default(bool v) override;
  // The settings, not whether the button can be seen now.
  bool Visible() const override { return !isHidden(); }
  void Visible(bool v) override { setVisible(v); }
  bool Enabled() const override { return isEnabled(); }
  void Enabled(bool v) override { setEnabled(v); }
  bool Cancel() const { return cancel_; }
  void Cancel(bool v);

  // The button that Enter (Escape) presses on the window, or nullptr.
  static CommandButton* DefaultButtonOf(QWidget* window);
  static CommandButton* CancelButtonOf(QWidget* window);

 protected:
  void ShowCaption(const QString& text) override { setText(text); }
  // A flat face in the back colour with a raised bevel, as the platform draws it.
  void paintEvent(QPaintEvent*) override;

 signals:
  // Clicked by the mouse, its access key, the space bar, or Enter / Escape as the
  // window's default / cancel button. A disabled button is never clicked.
  void Click();

 private:
  bool default_ = false;
  bool cancel_ = false;
  uint64_t defaultStamp_ = 0;
  uint64_t cancelStamp_ = 0;
};

}  // namespace forms
