#pragma once
// The single-line text box. KeyPress runs before the key it reports changes the text,
// so a handler that reads Text() there sees the text as it stood before the key; Change
// follows every change of the text, typed or set in code. Click is a left click in the
// box.
#include <QLineEdit>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/look.h"

namespace forms {

class TextBox : public WithLook<QLineEdit> {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr);

  std::string Text() const;
  void Text(const std::string& v);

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
  // A text box shows its Text, not a caption.
  using Look::Caption;
};

}  // namespace forms
