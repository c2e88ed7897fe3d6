/*
 * Command buttons with the platform's default and cancel roles, painting and mouse and key events.
 * Setting Default or Cancel clears the flag on the window's other buttons, stamps the button from
 * a rising counter and installs one application-wide key filter. On Enter or Escape, the filter
 * asks for the window's most recently stamped default or cancel button and clicks it. Mouse
 * positions are reported in twips, and each event is raised through Dispatch before Qt's own
 * handling.
 */
#include "forms/commandbutton.h"

#include "forms/application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>

#include "forms/panel3d.h"
#include "forms/text.h"
#include "forms/units.h"
#include "forms/usercontrol.h"

namespace forms {

namespace {

// Starts at 1 and only rises, so a later stamp always marks the more recent setting.
uint64_t NextStamp() {
  static uint64_t stamp = 0;
  return ++stamp;
}

// Sees every key press before its receiver, so Enter and Escape reach the window's
// default and cancel buttons wherever the focus is.
class DefaultCancelKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    // The keypad flag is masked off so keypad Enter counts like Return, while any other modifier
    // lets the key through.
    Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) return false;
    CommandButton* b = nullptr;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) b = CommandButton::DefaultButtonOf(window);
    else if (key->key() == Qt::Key_Escape) b = CommandButton::CancelButtonOf(window);
    // A disabled button, or one hidden within the window, leaves the key to its receiver.
    if (!b || !b->isEnabled() || !b->isVisibleTo(window)) return false;
    b->click();
    // Returning true consumes the key, so the focused widget never sees it.
    return true;
  }
};

// Installed at most once while the filter exists. The QPointer lets a new filter be made if the
// old one was destroyed with qApp.
void InstallKeys() {
  static QPointer<DefaultCancelKeys> keys;
  if (!keys && qApp) {
    keys = new DefaultCancelKeys(qApp);
    qApp->installEventFilter(keys);
  }
}

}  // namespace

CommandButton::CommandButton(QWidget* parent) : WithLook(parent, Colours::Button) {
  // Qt's auto-default is off, so only the Default property makes a button the default.
  setAutoDefault(false);
  // Moves arrive with no button held too.
  setMouseTracking(true);
  connect(this, &QPushButton::clicked, this, [this] { Dispatch(this, [this] { emit Click(); }); });
}


void CommandButton::Default(bool v) {
  if (v) {
    for (CommandButton* b : window()->findChildren<CommandButton*>())
      if (b != this && b->default_) {
        // Both the platform flag and Qt's default are cleared, so the dark frame is dropped as
        // well.
        b->default_ = false;
        b->setDefault(false);
      }
    defaultStamp_ = NextStamp();
    InstallKeys();
  }
  default_ = v;
  setDefault(v);
}

void CommandButton::Cancel(bool v) {
  if (v) {
    for (CommandButton* b : window()->findChildren<CommandButton*>())
      if (b != this) b->cancel_ = false;
    cancelStamp_ = NextStamp();
    InstallKeys();
  }
  cancel_ = v;
}

// The latest stamp wins among the flagged buttons, so a button whose flag was not cleared cannot
// win over a newer one.
CommandButton* CommandButton::DefaultButtonOf(QWidget* window) {
  CommandButton* best = nullptr;
  for (CommandButton* b : window->findChildren<CommandButton*>())
    if (b->default_ && (!best || b->defaultStamp_ > best->defaultStamp_)) best = b;
  return best;
}

CommandButton* CommandButton::CancelButtonOf(QWidget* window) {
  CommandButton* best = nullptr;
  for (CommandButton* b : window->findChildren<CommandButton*>())
    if (b->cancel_ && (!best || b->cancelStamp_ > best->cancelStamp_)) best = b;
  return best;
}

// The default frame takes one pixel off each side of the face before the 2-pixel bevel and the
// face are drawn.
void CommandButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  // The default button wears a dark frame.
  if (default_) {
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
  }
  p.fillRect(r, FromOleColor(BackColor()));
  bool down = isDown();
  detail::DrawBevel(p, r, down ? Bevel::Inset : Bevel::Raised, 2);
  PaintFace(p, r, down);
  if (hasFocus()) {
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.drawRect(r.adjusted(4, 4, -5, -5));
  }
}

void CommandButton::PaintFace(QPainter& p, const QRect& face, bool down) {
  QRect text = detail::CommandCaptionRect(face);
  if (down) text.translate(1, 1);
  p.setFont(font());
  // Disabled captions are drawn in fixed grey rather than ForeColor.
  p.setPen(isEnabled() ? FromOleColor(ForeColor()) : QColor(128, 128, 128));
  p.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap | Qt::TextDontClip,
             QPushButton::text());
}

// MouseDown is raised before Qt handles the press, so it comes before any Click.
void CommandButton::mousePressEvent(QMouseEvent* e) {
  const QPointF pos = e->position();
  const int16_t button = detail::ButtonMask(e->button());
  const int16_t shift = detail::ShiftMask(e->modifiers());
  Dispatch(this, [&] {
    emit MouseDown(button, shift, static_cast<float>(pos.x() * kTwipsPerPixel),
                   static_cast<float>(pos.y() * kTwipsPerPixel));
  });
  QPushButton::mousePressEvent(e);
}

void CommandButton::mouseMoveEvent(QMouseEvent* e) {
  const QPointF pos = e->position();
  // buttons() gives every button held during the move, not the one that caused the event.
  const int16_t buttons = detail::ButtonMask(e->buttons());
  const int16_t shift = detail::ShiftMask(e->modifiers());
  Dispatch(this, [&] {
    emit MouseMove(buttons, shift, static_cast<float>(pos.x() * kTwipsPerPixel),
                   static_cast<float>(pos.y() * kTwipsPerPixel));
  });
  QPushButton::mouseMoveEvent(e);
}

void CommandButton::keyPressEvent(QKeyEvent* e) {
  // A zero from KeyAsciiOf raises no KeyPress, but Qt still gets the key.
  if (const int16_t ascii = detail::KeyAsciiOf(*e)) Dispatch(this, [this, ascii] { emit KeyPress(ascii); });
  QPushButton::keyPressEvent(e);
}

}  // namespace forms
