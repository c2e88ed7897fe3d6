#pragma once
// The command button. On any window, Enter presses the window's default button and
// Escape its cancel button, when that button is enabled and shown; otherwise the key
// goes where it would have gone. A window has at most one of each: making a button the
// default (or cancel) button takes that role from the others on its window, and where
// controls placed later bring their own, the one made so last wins. Beside its click it
// reports mouse presses and moves on it and the characters typed on it.
#include <QPushButton>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/flashable.h"
#include "forms/look.h"

class QPainter;

namespace forms {

class CommandButton : public WithLook<QPushButton>, public Flashable {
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
  // A flat face in the back colour with a raised bevel, as the platform draws it; what
  // lies inside the bevel is drawn by PaintFace.
  void paintEvent(QPaintEvent*) override;
  // Draws the caption on the face inside the bevel, moved a pixel while pressed.
  virtual void PaintFace(QPainter& p, const QRect& face, bool down);
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 signals:
  // Clicked by the mouse, its access key, the space bar, or Enter / Escape as the
  // window's default / cancel button. A disabled button is never clicked.
  void Click();
  // Button: the button pressed (1 left, 2 right, 4 middle); Shift: 1 shift, 2 control,
  // 4 alt; X, Y in twips. The click of a left press follows when it is released.
  void MouseDown(int16_t Button, int16_t Shift, float X, float Y);
  // Button: the buttons held (0 for none), numbered as above.
  void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
  // A character typed while the button has the focus: 13 Enter, 27 Escape, 8 backspace,
  // else the character.
  void KeyPress(int16_t KeyAscii);

 private:
  bool default_ = false;
  bool cancel_ = false;
  uint64_t defaultStamp_ = 0;
  uint64_t cancelStamp_ = 0;
};

}  // namespace forms
