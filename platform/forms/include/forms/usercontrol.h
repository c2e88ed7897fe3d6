#pragma once
// The base of every control. A host creates the control, places it, and then either
// calls InitProperties (a control drawn new on the host) or ReadProperties (a control
// loaded with the host's saved state); it calls WriteProperties when it saves its state
// and Terminate before it lets the control go. The control tells its host through
// PropertyChanged that a saved property changed, takes its colours and font from the
// host's ambient properties, and sees resizes, keys, the mouse, its own focus and being
// hidden through the protected hooks.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

#include "forms/ambient.h"
#include "forms/extender.h"
#include "forms/propertybag.h"

namespace forms {

namespace detail {
class KeyPreviewer;
}

class UserControl : public QWidget, public ControlContainer {
  Q_OBJECT

 public:
  explicit UserControl(QWidget* parent = nullptr);
  // Stops the key preview first: QWidget's own destructor still sends events, and the
  // preview must not reach a control that is no longer one.
  ~UserControl() override;

  // ---- life cycle, called by the host
  virtual void InitProperties() {}
  virtual void ReadProperties(const PropertyBag& PropBag) { (void)PropBag; }
  virtual void WriteProperties(PropertyBag& PropBag) { (void)PropBag; }
  virtual void Terminate() {}

  // ---- what the host offers
  AmbientProperties Ambient() const;
  // The properties the host adds to the placed control, in the host's scale.
  forms::Extender Extender() { return forms::Extender(*this); }

  // ---- the control's own surface
  // Colours as platform colour numbers (0x00BBGGRR, or a system colour); the controls
  // placed on this one see them as their ambient colours.
  uint32_t BackColor() const { return backColor_; }
  void BackColor(uint32_t v);
  uint32_t ForeColor() const { return foreColor_; }
  void ForeColor(uint32_t v);
  // The control's own size, always in twips.
  float Width() const;
  void Width(float twips);
  float Height() const;
  void Height(float twips);
  // The inner scale in which the control positions its children: twips (the default),
  // pixels, or a user scale. User keeps the units of the scale before it; setting the
  // inner width or height makes a user scale of that many units across the control as it
  // stands (the units keep their size when the control is resized). Any other scale is
  // an invalid property value (380).
  ScaleUnits ScaleMode() const override { return scaleMode_; }
  void ScaleMode(ScaleUnits v);
  // The inner size in the inner scale. Setting either gives a user scale; a value of 0
  // or less, or a control without width (height), is an invalid property value (380).
  float ScaleWidth() const;
  void ScaleWidth(float v);
  float ScaleHeight() const;
  void ScaleHeight(float v);
  // Units of the inner scale per pixel along one axis.
  double UnitsPerPixel(Qt::Orientation axis) const {
    return axis == Qt::Horizontal ? unitsPerPixelX_ : unitsPerPixelY_;
  }

  // Opaque (1, the default) fills the control with its back colour; transparent (0)
  // shows what lies behind it.
  int16_t BackStyle() const { return backStyle_; }
  void BackStyle(int16_t v);
  // 0 none (the default), 1 a single dark line just inside the control's edge.
  int16_t BorderStyle() const { return borderStyle_; }
  void BorderStyle(int16_t v);

  // With KeyPreview on, the control sees every key pressed on it or on any control inside
  // it through KeyDown, before the control with the focus does (and before the window's
  // access keys and shortcuts); off at first.
  bool KeyPreview() const { return keyPreview_; }
  void KeyPreview(bool v);

  // The pointer shown over the control, numbered as rt::pointer numbers them: 0 the
  // default (the container's), 12 the no-drop sign. A number outside 0 to 15 is an
  // invalid property value (380).
  int16_t MousePointer() const { return mousePointer_; }
  void MousePointer(int16_t v);

  AmbientProperties AmbientForControls() const override;

 signals:
  // A saved property changed: the host has unsaved changes.
  void PropertyChanged(const QString& PropertyName);
  // The container's notices for a placed control: the keyboard focus came into the
  // control (onto it or any part of it) from outside it, or left it for outside it.
  void GotFocus();
  void LostFocus();

 protected:
  // An ambient property of the host changed ("BackColor", "ForeColor", "Font", "UserMode").
  virtual void AmbientChanged(const std::string& PropertyName) { (void)PropertyName; }
  // The control's size changed.
  virtual void Resize() {}
  // From now on the control keeps its present height: every resize sets it back before
  // Resize runs, so a container can change the width but not the height.
  void HoldHeight() { heldHeight_ = height(); }
  // From now on the control keeps its present width and height: every resize sets both
  // back before Resize runs.
  void HoldSize() {
    heldWidth_ = width();
    heldHeight_ = height();
  }
  // A key was pressed on the control itself (not on one of its children). KeyAscii is
  // 13 for Enter, 27 for Escape, 8 for backspace, else the character typed.
  virtual void KeyPress(int16_t& KeyAscii) { (void)KeyAscii; }
  // A key went down on the control itself or, with KeyPreview on, on any control inside
  // it. KeyCode is the platform's key code (65 to 90 the letters A to Z whatever the
  // shift state, 48 to 57 the digits, 96 to 105 the keypad's digits, 112 on the function
  // keys, see detail::KeyCodeOf); Shift: 1 shift, 2 control, 4 alt. Setting KeyCode to 0
  // takes the key: nothing else sees it.
  virtual void KeyDown(int16_t& KeyCode, int16_t Shift) { (void)KeyCode, (void)Shift; }
  // The focus came onto the control itself, not onto a control inside it. Its window
  // becoming active again, or a menu closing, brings no new focus.
  virtual void GotFocusItself() {}
  // The control is being hidden: its own setting, or its container or window hidden.
  virtual void HideNotice() {}
  // A mouse button went down on the control itself. Button: 1 left, 2 right, 4 middle;
  // Shift: 1 shift, 2 control, 4 alt; X and Y in the inner scale.
  virtual void MouseDown(int16_t Button, int16_t Shift, float X, float Y) {
    (void)Button, (void)Shift, (void)X, (void)Y;
  }
  // The mouse moved over the control itself, with or without a button held (Button 0).
  virtual void MouseMove(int16_t Button, int16_t Shift, float X, float Y) {
    (void)Button, (void)Shift, (void)X, (void)Y;
  }

  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  friend void detail::NotifyAmbientChanged(QWidget*, const std::string&);
  friend class detail::KeyPreviewer;
  void ApplyColours();
  bool PreviewKey(QObject* watched, QEvent* e);
  // Calls KeyDown; true when it took the key.
  bool RunKeyDown(const QKeyEvent& e);

  uint32_t backColor_ = 0x8000000Fu;
  uint32_t foreColor_ = 0x80000012u;
  ScaleUnits scaleMode_ = ScaleUnits::Twips;
  double unitsPerPixelX_ = 15;
  double unitsPerPixelY_ = 15;
  int heldHeight_ = -1;
  int heldWidth_ = -1;
  int16_t backStyle_ = 1;
  int16_t borderStyle_ = 0;
  bool keyPreview_ = false;
  int16_t mousePointer_ = 0;
  detail::KeyPreviewer* previewer_ = nullptr;
  // The key event last previewed (its address, kind and time) and the widget it reached
  // first: the same event going on to that widget's parents is not previewed again.
  const QEvent* previewed_ = nullptr;
  int previewedType_ = 0;
  uint64_t previewedTime_ = 0;
  QPointer<QWidget> previewedAt_;
  // A key previewed on its way to the shortcuts: its press that follows is not previewed
  // again, and is taken when the preview took the key.
  struct Pending {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    bool taken = false;
  };
  std::optional<Pending> pending_;
};

namespace detail {
// Mouse buttons and modifier keys of a Qt event as the platform numbers them.
int16_t ButtonMask(Qt::MouseButtons buttons);
int16_t ShiftMask(Qt::KeyboardModifiers modifiers);
// The character a key press types, as KeyPress gives it; 0 when it types none.
int16_t KeyAsciiOf(const QKeyEvent& e);
// The cursor shape of a platform pointer number; none for 0 and the pointers Qt has no
// shape for.
std::optional<Qt::CursorShape> CursorShapeOf(int16_t pointer);
// The platform's code of the key pressed, as KeyDown gives it; 0 for a key it has none for.
int16_t KeyCodeOf(const QKeyEvent& e);
// Makes the application tell user controls when the focus enters or leaves them (once).
void WatchFocus();
}  // namespace detail

}  // namespace forms
