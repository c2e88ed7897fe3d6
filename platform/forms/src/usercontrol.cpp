/*
 * Gives user controls what they take from their surroundings: ambient properties and coordinate
 * scale from the nearest ControlContainer, and Qt keys turned into key codes and characters.
 * ContainerOf walks up the parents, and AmbientOf and UnitsPerPixelOf build on it. When KeyPreview
 * is on, an application-wide filter sends keys to PreviewKey, which runs KeyDown once per key
 * before the focused child sees it. keyPressEvent then skips KeyDown so it is not run twice.
 * Colour and scale setters update the palette or the units per pixel, and colour changes are
 * passed to the child controls as ambient changes.
 */
#include "forms/usercontrol.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <cmath>

#include "forms/application.h"
#include "forms/picture.h"
#include "forms/units.h"
#include "rt/error.h"
#include "rt/screen.h"

namespace forms {

// ---------------------------------------------------------------- containers

ControlContainer* ContainerOf(const QWidget* widget) {
  // The walk starts at the parent, so a container never finds itself. A null widget gives null.
  for (QWidget* p = widget ? widget->parentWidget() : nullptr; p; p = p->parentWidget())
    if (auto* c = dynamic_cast<ControlContainer*>(p)) return c;
  return nullptr;
}

AmbientProperties AmbientOf(const QWidget* widget) {
  // Outside any container the defaults apply, with a new default font made on each call.
  if (ControlContainer* c = ContainerOf(widget)) return c->AmbientForControls();
  AmbientProperties a;
  a.Font = std::make_shared<StdFont>();
  return a;
}

// Returns how many coordinate units of the parent make one pixel. A picture box in a user scale
// divides its ScaleWidth by its width, e.g. 1000 units over 200 px gives 5, and a zero-sized box
// gives 1. Any other parent counts in twips unless it is set to pixels.
double UnitsPerPixelOf(const QWidget* parent, Qt::Orientation axis) {
  if (auto* u = dynamic_cast<const UserControl*>(parent)) return u->UnitsPerPixel(axis);
  // A picture box holds controls in its own inner scale.
  if (auto* b = dynamic_cast<const PictureBox*>(parent)) {
    switch (b->ScaleMode()) {
      case ScaleUnits::Pixels: return 1;
      case ScaleUnits::Twips: return kTwipsPerPixel;
      default: {
        int pixels = axis == Qt::Horizontal ? b->width() : b->height();
        double units = axis == Qt::Horizontal ? b->ScaleWidth() : b->ScaleHeight();
        return pixels > 0 ? units / pixels : 1;
      }
    }
  }
  if (auto* c = dynamic_cast<const ControlContainer*>(parent))
    return c->ScaleMode() == ScaleUnits::Pixels ? 1 : kTwipsPerPixel;
  return kTwipsPerPixel;
}

namespace detail {

void NotifyAmbientChanged(QWidget* container, const std::string& name) {
  auto* self = dynamic_cast<ControlContainer*>(container);
  // Only controls whose nearest container is this one are told. Controls inside a deeper container
  // take their ambient from that one.
  for (UserControl* c : container->findChildren<UserControl*>())
    if (ContainerOf(c) == self) c->AmbientChanged(name);
}

int16_t ButtonMask(Qt::MouseButtons buttons) {
  // Left is 1, right 2 and middle 4, so left and right together give 3.
  int16_t m = 0;
  if (buttons & Qt::LeftButton) m |= 1;
  if (buttons & Qt::RightButton) m |= 2;
  if (buttons & Qt::MiddleButton) m |= 4;
  return m;
}

int16_t ShiftMask(Qt::KeyboardModifiers modifiers) {
  // Shift is 1, Ctrl 2 and Alt 4.
  int16_t m = 0;
  if (modifiers & Qt::ShiftModifier) m |= 1;
  if (modifiers & Qt::ControlModifier) m |= 2;
  if (modifiers & Qt::AltModifier) m |= 4;
  return m;
}

int16_t KeyAsciiOf(const QKeyEvent& e) {
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    // Ctrl+Backspace types the delete character, as on the platform.
    case Qt::Key_Backspace: return (e.modifiers() & Qt::ControlModifier) ? 127 : 8;
    case Qt::Key_Tab: return 9;
    default: break;
  }
  // Other keys give the first UTF-16 unit of their text if it is below 256. Keys with no text or
  // beyond that range give 0, which callers take as no character.
  QString t = e.text();
  if (t.isEmpty()) return 0;
  char16_t u = t.at(0).unicode();
  return u < 256 ? static_cast<int16_t>(u) : 0;
}

int16_t KeyCodeOf(const QKeyEvent& e) {
  const int key = e.key();
  const bool keypad = e.modifiers() & Qt::KeypadModifier;
  // Letters give upper-case codes whether or not Shift is held. Keypad digits give 96 to 105,
  // top-row digits 48 to 57, and F1 to F24 give 112 to 135.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<int16_t>('A' + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<int16_t>((keypad ? 96 : 48) + (key - Qt::Key_0));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<int16_t>(112 + (key - Qt::Key_F1));
  if (keypad) {
    switch (key) {
      case Qt::Key_Asterisk: return 106;
      case Qt::Key_Plus: return 107;
      case Qt::Key_Minus: return 109;
      case Qt::Key_Period:
      case Qt::Key_Comma: return 110;
      case Qt::Key_Slash: return 111;
      default: break;
    }
  }
  struct Code {
    int key;
    int16_t code;
  };
  static constexpr Code kCodes[] = {
      {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9},   {Qt::Key_Return, 13},
      {Qt::Key_Enter, 13},     {Qt::Key_Shift, 16},     {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},
      {Qt::Key_Pause, 19},     {Qt::Key_CapsLock, 20},  {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},
      {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34},  {Qt::Key_End, 35},      {Qt::Key_Home, 36},
      {Qt::Key_Left, 37},      {Qt::Key_Up, 38},        {Qt::Key_Right, 39},    {Qt::Key_Down, 40},
      {Qt::Key_Print, 44},     {Qt::Key_Insert, 45},    {Qt::Key_Delete, 46},   {Qt::Key_NumLock, 144},
      {Qt::Key_ScrollLock, 145},
      // The punctuation keys of the usual layout, shifted or not.
      {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186},   {Qt::Key_Equal, 187},   {Qt::Key_Plus, 187},
      {Qt::Key_Comma, 188},    {Qt::Key_Less, 188},     {Qt::Key_Minus, 189},   {Qt::Key_Underscore, 189},
      {Qt::Key_Period, 190},   {Qt::Key_Greater, 190},  {Qt::Key_Slash, 191},   {Qt::Key_Question, 191},
      {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
      {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},     {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
      {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
  };
  // Keys missing from the table give 0, and RunKeyDown raises no KeyDown for them.
  for (const Code& c : kCodes)
    if (c.key == key) return c.code;
  return 0;
}

// Sees the application's key events for a user control with KeyPreview on.
class KeyPreviewer : public QObject {
 public:
  // Parented to the control so it dies with it. Installed on qApp, it sees every object's events.
  explicit KeyPreviewer(UserControl* control) : QObject(control), control_(control) {
    qApp->installEventFilter(this);
  }

 protected:
  // A true result from PreviewKey stops the event there.
  bool eventFilter(QObject* watched, QEvent* e) override { return control_->PreviewKey(watched, e); }

 private:
  UserControl* control_;
};

}  // namespace detail

// ---------------------------------------------------------------- user control

UserControl::UserControl(QWidget* parent) : QWidget(parent) {
  detail::WatchFocus();
  setAutoFillBackground(true);
  // Moves arrive with no button held too.
  setMouseTracking(true);
  ApplyColours();
}

UserControl::~UserControl() {
  // Deleting it here, before the QWidget base is torn down, keeps the application filter from
  // calling PreviewKey on a half-destroyed control.
  delete previewer_;
  previewer_ = nullptr;
}

AmbientProperties UserControl::Ambient() const { return AmbientOf(this); }

AmbientProperties UserControl::AmbientForControls() const {
  // Child controls see this control's colours as their ambient colours. Everything else comes from
  // this control's own ambient.
  AmbientProperties a = Ambient();
  a.BackColor = backColor_;
  a.ForeColor = foreColor_;
  return a;
}

void UserControl::BackColor(uint32_t v) {
  backColor_ = v;
  ApplyColours();
  detail::NotifyAmbientChanged(this, "BackColor");
}

void UserControl::ForeColor(uint32_t v) {
  foreColor_ = v;
  ApplyColours();
  detail::NotifyAmbientChanged(this, "ForeColor");
}

void UserControl::ApplyColours() {
  QPalette p = palette();
  p.setColor(QPalette::Window, FromOleColor(backColor_));
  p.setColor(QPalette::WindowText, FromOleColor(foreColor_));
  setPalette(p);
}

// Only Twips, Pixels and User are accepted. Choosing User keeps the current ratios, while the
// other two reset both axes.
void UserControl::ScaleMode(ScaleUnits v) {
  if (v != ScaleUnits::Twips && v != ScaleUnits::Pixels && v != ScaleUnits::User)
    rt::Raise(rt::err::InvalidPropertyValue);
  scaleMode_ = v;
  if (v == ScaleUnits::User) return;
  unitsPerPixelX_ = unitsPerPixelY_ = v == ScaleUnits::Pixels ? 1 : kTwipsPerPixel;
}

void UserControl::ScaleWidth(float v) {
  if (!(v > 0) || width() <= 0) rt::Raise(rt::err::InvalidPropertyValue);
  scaleMode_ = ScaleUnits::User;
  // For example, ScaleWidth 1000 on a 200 px wide control gives 5 units per pixel. A zero-width
  // control raises rather than divide by zero.
  unitsPerPixelX_ = static_cast<double>(v) / width();
}

void UserControl::ScaleHeight(float v) {
  if (!(v > 0) || height() <= 0) rt::Raise(rt::err::InvalidPropertyValue);
  scaleMode_ = ScaleUnits::User;
  unitsPerPixelY_ = static_cast<double>(v) / height();
}

// Width and Height are always in twips, whatever the ScaleMode.
float UserControl::Width() const { return static_cast<float>(width() * kTwipsPerPixel); }
float UserControl::Height() const { return static_cast<float>(height() * kTwipsPerPixel); }

void UserControl::Width(float twips) {
  detail::SetGeometryNow(this, QRect(pos(), QSize(detail::ToPixels(twips, kTwipsPerPixel), height())));
}

void UserControl::Height(float twips) {
  detail::SetGeometryNow(this, QRect(pos(), QSize(width(), detail::ToPixels(twips, kTwipsPerPixel))));
}

float UserControl::ScaleWidth() const { return static_cast<float>(width() * unitsPerPixelX_); }
float UserControl::ScaleHeight() const { return static_cast<float>(height() * unitsPerPixelY_); }

void UserControl::BackStyle(int16_t v) {
  if (v != 0 && v != 1) rt::Raise(rt::err::InvalidPropertyValue);
  backStyle_ = v;
  // 1 is opaque and fills the background, and 0 leaves it unfilled.
  setAutoFillBackground(v == 1);
  update();
}

void UserControl::BorderStyle(int16_t v) {
  if (v != 0 && v != 1) rt::Raise(rt::err::InvalidPropertyValue);
  borderStyle_ = v;
  update();
}

void UserControl::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // A held size of 0 or more pins that side, and any other size is snapped back. A negative one
  // leaves the side free. Resize runs only once the size matches.
  const int w = heldWidth_ >= 0 ? heldWidth_ : width();
  const int h = heldHeight_ >= 0 ? heldHeight_ : height();
  if (size() != QSize(w, h)) {
    // The resize back runs Resize itself.
    detail::SetGeometryNow(this, QRect(pos(), QSize(w, h)));
    return;
  }
  Resize();
}

void UserControl::paintEvent(QPaintEvent* e) {
  QWidget::paintEvent(e);
  if (borderStyle_ != 1) return;
  QPainter p(this);
  p.setPen(QColor(0, 0, 0));
  // The rectangle is shrunk by 1 so the right and bottom lines fall inside the widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void UserControl::MousePointer(int16_t v) {
  if (v < rt::pointer::Default || v > rt::pointer::Last) rt::Raise(rt::err::InvalidPropertyValue);
  mousePointer_ = v;
  // Pointers with no Qt shape fall back to the inherited cursor.
  if (auto shape = detail::CursorShapeOf(v)) setCursor(QCursor(*shape));
  else unsetCursor();
}

void UserControl::KeyPreview(bool v) {
  keyPreview_ = v;
  // One previewer exists only while KeyPreview is on, and setting it on again keeps the same one.
  if (v && !previewer_) previewer_ = new detail::KeyPreviewer(this);
  if (!v && previewer_) {
    delete previewer_;
    previewer_ = nullptr;
  }
}

bool UserControl::RunKeyDown(const QKeyEvent& e) {
  int16_t code = detail::KeyCodeOf(e);
  // A key with no code raises no KeyDown.
  if (code == 0) return false;
  const int16_t shift = detail::ShiftMask(e.modifiers());
  Dispatch(this, [&] { KeyDown(code, shift); });
  return code == 0;
}

// A key reaches the shortcuts (as ShortcutOverride, sent to the focus widget) before it
// is delivered as a key press, and a press that its receiver leaves goes on to the
// receiver's parents: the preview runs once, where the key is first seen.
bool UserControl::PreviewKey(QObject* watched, QEvent* e) {
  const QEvent::Type type = e->type();
  // A release ends the key's cycle: the pending override result and the last previewed event are
  // forgotten, so the next press is treated as new.
  if (type == QEvent::KeyRelease) {
    pending_.reset();
    previewed_ = nullptr;
    return false;
  }
  if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !watched->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(watched);
  // Only keys aimed at this control or a widget inside it are previewed.
  if (w != this && !isAncestorOf(w)) return false;
  auto* key = static_cast<QKeyEvent*>(e);
  // The same event object, with the same type and timestamp, seen again at the widget where it was
  // previewed or one of that widget's parents is the same key propagating upward, and it is
  // skipped.
  if (e == previewed_ && type == previewedType_ && key->timestamp() == previewedTime_ && previewedAt_ &&
      (w == previewedAt_ || w->isAncestorOf(previewedAt_)))
    return false;
  previewed_ = e;
  previewedType_ = type;
  previewedTime_ = key->timestamp();
  previewedAt_ = w;
  // The press that follows a previewed override for the same key and modifiers reuses the
  // override's result instead of running KeyDown again.
  if (type == QEvent::KeyPress && pending_ && pending_->key == key->key() && pending_->modifiers == key->modifiers()) {
    const bool taken = pending_->taken;
    pending_.reset();
    return taken;
  }
  // The QPointer turns null if a handler deletes this control.
  QPointer<UserControl> self(this);
  const bool taken = RunKeyDown(*key);
  // A handler of the key may have let the control go.
  if (!self) return taken;
  if (type == QEvent::ShortcutOverride) {
    pending_ = Pending{key->key(), key->modifiers(), taken};
    // Accepted, the override keeps the key from the shortcuts; its press follows.
    if (taken) e->accept();
  }
  return taken;
}

void UserControl::keyPressEvent(QKeyEvent* e) {
  // Keys go to the focus widget: while a child has the focus, a key that reaches the
  // control is one the child did not use, not a key pressed on the control itself.
  QWidget* focus = QApplication::focusWidget();
  if (focus && focus != this && isAncestorOf(focus)) {
    e->ignore();
    return;
  }
  // With KeyPreview on, the preview gave this key to KeyDown already.
  if (!keyPreview_ && RunKeyDown(*e)) {
    e->accept();
    return;
  }
  // Keys with no character go to QWidget's default handling. Others go straight to KeyPress.
  int16_t ascii = detail::KeyAsciiOf(*e);
  if (ascii == 0) {
    QWidget::keyPressEvent(e);
    return;
  }
  KeyPress(ascii);
  e->accept();
}

void UserControl::mousePressEvent(QMouseEvent* e) {
  QPointF p = e->position();
  // The press is scaled by this control's own units per pixel, including a user scale. The mask
  // holds only the button that was pressed.
  MouseDown(detail::ButtonMask(e->button()), detail::ShiftMask(e->modifiers()),
            static_cast<float>(p.x() * unitsPerPixelX_), static_cast<float>(p.y() * unitsPerPixelY_));
  e->accept();
}

void UserControl::mouseMoveEvent(QMouseEvent* e) {
  // Moves report every button held, none while hovering. Positions are in pixels under Pixels
  // scale and in twips otherwise.
  int u = scaleMode_ == ScaleUnits::Pixels ? 1 : kTwipsPerPixel;
  QPointF p = e->position();
  MouseMove(detail::ButtonMask(e->buttons()), detail::ShiftMask(e->modifiers()), static_cast<float>(p.x() * u),
            static_cast<float>(p.y() * u));
  e->accept();
}

void UserControl::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  // Focus that returns because the window was activated or a popup closed is not reported. Only
  // real moves of focus are.
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
  Dispatch(this, [this] { GotFocusItself(); });
}

void UserControl::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  Dispatch(this, [this] { HideNotice(); });
}

}  // namespace forms
