#include "forms/extender.h"

#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <QResizeEvent>
#include <QVariant>
#include <cmath>
#include <vector>

#include "forms/ambient.h"
#include "forms/commandbutton.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/shape.h"
#include "forms/text.h"
#include "rt/error.h"

namespace forms {

namespace {
constexpr int32_t kObjectNotAnArray = 343;

double UppX(const QWidget* w) { return UnitsPerPixelOf(w->parentWidget(), Qt::Horizontal); }
double UppY(const QWidget* w) { return UnitsPerPixelOf(w->parentWidget(), Qt::Vertical); }

// A position or size set in the container's units is kept as given, with the pixel it
// landed on and the scale it was given in, and read back as given while both still hold;
// once the widget is moved another way or the scale changes, it reads from its pixels.
constexpr const char* kKeptUnits = "forms_kept_units";
constexpr const char* kKeptPixels = "forms_kept_pixels";
constexpr const char* kKeptScale = "forms_kept_scale";

enum Side { kLeft, kTop, kWidth, kHeight };

int PixelOf(const QWidget* w, Side side) {
  switch (side) {
    case kLeft: return w->x();
    case kTop: return w->y();
    case kWidth: return w->width();
    case kHeight: return w->height();
  }
  return 0;
}

double Component(const QRectF& r, Side side) {
  switch (side) {
    case kLeft: return r.x();
    case kTop: return r.y();
    case kWidth: return r.width();
    case kHeight: return r.height();
  }
  return 0;
}

int Component(const QRect& r, Side side) {
  switch (side) {
    case kLeft: return r.x();
    case kTop: return r.y();
    case kWidth: return r.width();
    case kHeight: return r.height();
  }
  return 0;
}

float Read(const QWidget* w, Side side) {
  bool across = side == kLeft || side == kWidth;
  double upp = across ? UppX(w) : UppY(w);
  QVariant units = w->property(kKeptUnits);
  if (units.isValid()) {
    QPointF scale = w->property(kKeptScale).toPointF();
    QRect pixels = w->property(kKeptPixels).toRect();
    if ((across ? scale.x() : scale.y()) == upp && Component(pixels, side) == PixelOf(w, side))
      return static_cast<float>(Component(units.toRectF(), side));
  }
  return static_cast<float>(PixelOf(w, side) * upp);
}
// The command button behind a control's button settings; a control without them raises
// 438, as on the platform.
CommandButton& ButtonOf(QWidget* w) {
  auto* b = qobject_cast<CommandButton*>(w);
  if (!b) rt::Raise(rt::err::NotSupported);
  return *b;
}

// The widget's siblings, bottom first.
std::vector<QWidget*> Siblings(const QWidget* w) {
  std::vector<QWidget*> out;
  if (!w->parentWidget()) return out;
  for (QObject* o : w->parentWidget()->children())
    if (auto* s = qobject_cast<QWidget*>(o); s && s != w && !s->isWindow()) out.push_back(s);
  return out;
}
}  // namespace

namespace detail {

bool DrawnOnContainer(const QWidget* widget) {
  return qobject_cast<const Label*>(widget) || qobject_cast<const Line*>(widget) ||
         qobject_cast<const Shape*>(widget) || qobject_cast<const Image*>(widget);
}

int ToPixels(double units, double unitsPerPixel) { return static_cast<int>(std::lround(units / unitsPerPixel)); }

void SetGeometryNow(QWidget* widget, const QRect& rect) {
  QSize old = widget->size();
  widget->setGeometry(rect);
  if (old != rect.size() && widget->testAttribute(Qt::WA_PendingResizeEvent)) {
    widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent e(rect.size(), old);
    QCoreApplication::sendEvent(widget, &e);
  }
}

}  // namespace detail

float Extender::Left() const { return Read(w_, kLeft); }
float Extender::Top() const { return Read(w_, kTop); }
float Extender::Width() const { return Read(w_, kWidth); }
float Extender::Height() const { return Read(w_, kHeight); }

void Extender::Left(float v) { Move(v, Top(), Width(), Height()); }
void Extender::Top(float v) { Move(Left(), v, Width(), Height()); }
void Extender::Width(float v) { Move(Left(), Top(), v, Height()); }
void Extender::Height(float v) { Move(Left(), Top(), Width(), v); }

void Extender::Move(float Left, float Top, float Width, float Height) {
  double ux = UppX(w_), uy = UppY(w_);
  // A negative size is an invalid property value, as on the platform.
  if (Width < 0 || Height < 0) rt::Raise(rt::err::InvalidPropertyValue);
  QRect pixels(detail::ToPixels(Left, ux), detail::ToPixels(Top, uy), detail::ToPixels(Width, ux),
               detail::ToPixels(Height, uy));
  // Kept before the move: a resize handler that moves the widget again keeps its own.
  w_->setProperty(kKeptUnits, QRectF(Left, Top, Width, Height));
  w_->setProperty(kKeptPixels, pixels);
  w_->setProperty(kKeptScale, QPointF(ux, uy));
  detail::SetGeometryNow(w_, pixels);
}

bool Extender::Visible() const { return !w_->isHidden(); }
void Extender::Visible(bool v) { w_->setVisible(v); }
bool Extender::Enabled() const { return !w_->testAttribute(Qt::WA_ForceDisabled); }
void Extender::Enabled(bool v) { w_->setEnabled(v); }
std::string Extender::ToolTipText() const { return FromQString(w_->toolTip()); }
void Extender::ToolTipText(const std::string& v) { w_->setToolTip(ToQString(v)); }
bool Extender::Default() const {
  if (auto* c = dynamic_cast<DefaultCancelControl*>(w_)) return c->Default();
  return ButtonOf(w_).Default();
}
void Extender::Default(bool v) {
  if (auto* c = dynamic_cast<DefaultCancelControl*>(w_)) return c->Default(v);
  ButtonOf(w_).Default(v);
}
bool Extender::Cancel() const {
  if (auto* c = dynamic_cast<DefaultCancelControl*>(w_)) return c->Cancel();
  return ButtonOf(w_).Cancel();
}
void Extender::Cancel(bool v) {
  if (auto* c = dynamic_cast<DefaultCancelControl*>(w_)) return c->Cancel(v);
  ButtonOf(w_).Cancel(v);
}

void Extender::ZOrder(int16_t Position) {
  if (Position != 0 && Position != 1) rt::Raise(rt::err::InvalidCall);
  const bool drawn = detail::DrawnOnContainer(w_);
  std::vector<QWidget*> siblings = Siblings(w_);
  if (Position == 0) {
    w_->raise();
    // A drawn control comes up only as far as the controls with windows: they are raised
    // again over it, bottom first, so their own order stays.
    if (drawn)
      for (QWidget* s : siblings)
        if (!detail::DrawnOnContainer(s)) s->raise();
  } else {
    w_->lower();
    // A control with a window goes down only as far as the drawn ones: they are lowered
    // again under it, top first, so their own order stays.
    if (!drawn)
      for (auto it = siblings.rbegin(); it != siblings.rend(); ++it)
        if (detail::DrawnOnContainer(*it)) (*it)->lower();
  }
}

std::string Extender::Name() const { return FromQString(w_->objectName()); }

int16_t Extender::Index() const {
  QVariant v = w_->property(detail::kIndexProperty);
  if (!v.isValid()) rt::Raise(kObjectNotAnArray, "", "Object not an array");
  return static_cast<int16_t>(v.toInt());
}

void MoveTwips(QWidget& widget, int left, int top, int width, int height) {
  constexpr int t = 15;
  detail::SetGeometryNow(&widget, QRect(detail::ToPixels(left, t), detail::ToPixels(top, t), detail::ToPixels(width, t),
                                        detail::ToPixels(height, t)));
}

}  // namespace forms
