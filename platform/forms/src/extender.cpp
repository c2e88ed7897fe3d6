#include "forms/extender.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QVariant>
#include <cmath>

#include "forms/ambient.h"
#include "forms/text.h"
#include "rt/error.h"

namespace forms {

namespace {
constexpr int32_t kObjectNotAnArray = 343;

double UppX(const QWidget* w) { return UnitsPerPixelOf(w->parentWidget(), Qt::Horizontal); }
double UppY(const QWidget* w) { return UnitsPerPixelOf(w->parentWidget(), Qt::Vertical); }
}  // namespace

namespace detail {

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

float Extender::Left() const { return static_cast<float>(w_->x() * UppX(w_)); }
float Extender::Top() const { return static_cast<float>(w_->y() * UppY(w_)); }
float Extender::Width() const { return static_cast<float>(w_->width() * UppX(w_)); }
float Extender::Height() const { return static_cast<float>(w_->height() * UppY(w_)); }

void Extender::Left(float v) { Move(v, Top(), Width(), Height()); }
void Extender::Top(float v) { Move(Left(), v, Width(), Height()); }
void Extender::Width(float v) { Move(Left(), Top(), v, Height()); }
void Extender::Height(float v) { Move(Left(), Top(), Width(), v); }

void Extender::Move(float Left, float Top, float Width, float Height) {
  double ux = UppX(w_), uy = UppY(w_);
  // A negative size is an invalid property value, as on the platform.
  if (Width < 0 || Height < 0) rt::Raise(rt::err::InvalidPropertyValue);
  detail::SetGeometryNow(w_, QRect(detail::ToPixels(Left, ux), detail::ToPixels(Top, uy), detail::ToPixels(Width, ux),
                                   detail::ToPixels(Height, uy)));
}

bool Extender::Visible() const { return !w_->isHidden(); }
void Extender::Visible(bool v) { w_->setVisible(v); }
bool Extender::Enabled() const { return !w_->testAttribute(Qt::WA_ForceDisabled); }
void Extender::Enabled(bool v) { w_->setEnabled(v); }
std::string Extender::ToolTipText() const { return FromQString(w_->toolTip()); }
void Extender::ToolTipText(const std::string& v) { w_->setToolTip(ToQString(v)); }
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
