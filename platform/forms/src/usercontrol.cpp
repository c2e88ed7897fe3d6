#include "forms/usercontrol.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <cmath>

#include "forms/picture.h"
#include "forms/units.h"
#include "rt/error.h"

namespace forms {

// ---------------------------------------------------------------- containers

ControlContainer* ContainerOf(const QWidget* widget) {
  for (QWidget* p = widget ? widget->parentWidget() : nullptr; p; p = p->parentWidget())
    if (auto* c = dynamic_cast<ControlContainer*>(p)) return c;
  return nullptr;
}

AmbientProperties AmbientOf(const QWidget* widget) {
  if (ControlContainer* c = ContainerOf(widget)) return c->AmbientForControls();
  AmbientProperties a;
  a.Font = std::make_shared<StdFont>();
  return a;
}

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
  for (UserControl* c : container->findChildren<UserControl*>())
    if (ContainerOf(c) == self) c->AmbientChanged(name);
}

int16_t ButtonMask(Qt::MouseButtons buttons) {
  int16_t m = 0;
  if (buttons & Qt::LeftButton) m |= 1;
  if (buttons & Qt::RightButton) m |= 2;
  if (buttons & Qt::MiddleButton) m |= 4;
  return m;
}

int16_t ShiftMask(Qt::KeyboardModifiers modifiers) {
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
  QString t = e.text();
  if (t.isEmpty()) return 0;
  char16_t u = t.at(0).unicode();
  return u < 256 ? static_cast<int16_t>(u) : 0;
}

}  // namespace detail

// ---------------------------------------------------------------- user control

UserControl::UserControl(QWidget* parent) : QWidget(parent) {
  detail::WatchFocus();
  setAutoFillBackground(true);
  // Moves arrive with no button held too.
  setMouseTracking(true);
  ApplyColours();
}

AmbientProperties UserControl::Ambient() const { return AmbientOf(this); }

AmbientProperties UserControl::AmbientForControls() const {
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
  unitsPerPixelX_ = static_cast<double>(v) / width();
}

void UserControl::ScaleHeight(float v) {
  if (!(v > 0) || height() <= 0) rt::Raise(rt::err::InvalidPropertyValue);
  scaleMode_ = ScaleUnits::User;
  unitsPerPixelY_ = static_cast<double>(v) / height();
}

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
  if (heldHeight_ >= 0 && height() != heldHeight_) {
    // The resize back runs Resize itself.
    detail::SetGeometryNow(this, QRect(pos(), QSize(width(), heldHeight_)));
    return;
  }
  Resize();
}

void UserControl::paintEvent(QPaintEvent* e) {
  QWidget::paintEvent(e);
  if (borderStyle_ != 1) return;
  QPainter p(this);
  p.setPen(QColor(0, 0, 0));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void UserControl::keyPressEvent(QKeyEvent* e) {
  // Keys go to the focus widget: while a child has the focus, a key that reaches the
  // control is one the child did not use, not a key pressed on the control itself.
  QWidget* focus = QApplication::focusWidget();
  if (focus && focus != this && isAncestorOf(focus)) {
    e->ignore();
    return;
  }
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
  MouseDown(detail::ButtonMask(e->button()), detail::ShiftMask(e->modifiers()),
            static_cast<float>(p.x() * unitsPerPixelX_), static_cast<float>(p.y() * unitsPerPixelY_));
  e->accept();
}

void UserControl::mouseMoveEvent(QMouseEvent* e) {
  int u = scaleMode_ == ScaleUnits::Pixels ? 1 : kTwipsPerPixel;
  QPointF p = e->position();
  MouseMove(detail::ButtonMask(e->buttons()), detail::ShiftMask(e->modifiers()), static_cast<float>(p.x() * u),
            static_cast<float>(p.y() * u));
  e->accept();
}

}  // namespace forms
