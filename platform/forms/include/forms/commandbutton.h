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

#include "forms/font.h"

namespace forms {

class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CommandButton(QWidget* parent = nullptr);

  // "&" marks the access key, as on the platform.
  std::string Caption() const;
  void Caption(const std::string& v);
  bool Default() const { return default_; }
  void Default(bool v);
  bool Cancel() const { return cancel_; }
  void Cancel(bool v);
  uint32_t BackColor() const { return backColor_; }
  void BackColor(uint32_t v);
  uint32_t ForeColor() const { return foreColor_; }
  void ForeColor(uint32_t v);
  std::shared_ptr<StdFont> Font() const { return font_.Get(); }
  void Font(std::shared_ptr<StdFont> v) { font_.Set(std::move(v)); }
  std::string ToolTipText() const;
  void ToolTipText(const std::string& v);

  // The button that Enter (Escape) presses on the window, or nullptr.
  static CommandButton* DefaultButtonOf(QWidget* window);
  static CommandButton* CancelButtonOf(QWidget* window);

 protected:
  // A flat face in the back colour with a raised bevel, as the platform draws it.
  void paintEvent(QPaintEvent*) override;

 signals:
  // Clicked by the mouse, its access key, the space bar, or Enter / Escape as the
  // window's default / cancel button. A disabled button is never clicked.
  void Click();

 private:
  void ApplyColours();

  bool default_ = false;
  bool cancel_ = false;
  uint64_t defaultStamp_ = 0;
  uint64_t cancelStamp_ = 0;
  uint32_t backColor_ = 0x8000000Fu;
  uint32_t foreColor_ = 0x80000012u;
  WidgetFont font_{this};
};

}  // namespace forms
