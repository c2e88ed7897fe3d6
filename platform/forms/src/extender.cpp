#include "forms/extender.h"

#include <QCoreApplication>
#include <QHash>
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
struct Kept {
  QRectF units;
  QRect pixels;
  QPointF scale;
};

// Kept beside the widget, found by its address: rows of controls are placed by reading
// and setting these many times a control, and a look-up by property name cost more than
// the placing. An entry goes with its widget. Never destroyed, so a widget that outlives
// static destruction still finds the table.
QHash<const QObject*, Kept>& KeptTable() {
  static auto* table = new QHash<const QObject*, Kept>;
  return *table;
}

const Kept* KeptFor(const QWidget* w) {
  const auto& table = KeptTable();
  auto it = table.constFind(w);
  return it == table.constEnd() ? nullptr : &it.value();
}

void Keep(QWidget* w, const Kept& kept) {
  auto& table = KeptTable();
  auto it = table.find(w);
  if (it != table.end()) {
    it.value() = kept;
    return;
  }
  table.insert(w, kept);
  QObject::connect(w, &QObject::destroyed, [](QObject* gone) { KeptTable().remove(gone); });
}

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
  if (const Kept* kept = KeptFor(w)) {
    if ((across ? kept->scale.x() : kept->scale.y()) == upp && Component(kept->pixels, side) == PixelOf(w, side))
      return static_cast<float>(Component(kept->units, side));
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
  Keep(w_, {QRectF(Left, Top, Width, Height), pixels, QPointF(ux, uy)});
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
