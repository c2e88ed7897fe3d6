#pragma once
// The single-line text box. KeyPress runs before the key it reports changes the text,
// so a handler that reads Text() there sees the text as it stood before the key; Change
// follows every change of the text, typed or set in code. Click is a left click in the
// box.
#include <QLineEdit>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/font.h"

namespace forms {

class TextBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr);

  std::string Text() const;
  void Text(const std::string& v);
  uint32_t BackColor() const { return backColor_; }
  void BackColor(uint32_t v);
  uint32_t ForeColor() const { return foreColor_; }
  void ForeColor(uint32_t v);
  std::shared_ptr<StdFont> Font() const { return font_.Get(); }
  void Font(std::shared_ptr<StdFont> v) { font_.Set(std::move(v)); }
  std::string ToolTipText() const;
  void ToolTipText(const std::string& v);

 signals:
  // KeyAscii: 13 Enter, 27 Escape, 8 backspace, else the character typed. Keys that
  // type no character (arrows, function keys) are not reported.
  void KeyPress(int16_t KeyAscii);
  void Change();
  void Click();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void ApplyColours();

  uint32_t backColor_ = 0x80000005u;  // window background
  uint32_t foreColor_ = 0x80000008u;  // window text
  WidgetFont font_{this};
};

}  // namespace forms
