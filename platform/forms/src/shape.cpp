#include "forms/shape.h"

#include <QPainter>
#include <algorithm>

#include "forms/units.h"
#include "rt/error.h"

namespace forms {

Shape::Shape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Shape::ShapeNumber(int16_t v) {
  if (v < kRectangle || v > kRoundedSquare) rt::Raise(rt::err::InvalidPropertyValue);
  shape_ = v;
  update();
}

void Shape::BorderWidth(int16_t v) {
  if (v < 1) rt::Raise(rt::err::InvalidPropertyValue);
  borderWidth_ = v;
  update();
}

void Shape::BorderColor(uint32_t v) {
  borderColor_ = v;
  update();
}

void Shape::FillSolid(bool v) {
  fillSolid_ = v;
  update();
}

void Shape::FillColor(uint32_t v) {
  fillColor_ = v;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF r = rect();
  if (shape_ == kSquare || shape_ == kCircle || shape_ == kRoundedSquare) {
    qreal side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  // The border lies inside the bounds.
  qreal half = borderWidth_ / 2.0;
  r.adjust(half, half, -half, -half);
  QPen pen(FromOleColor(borderColor_));
  pen.setWidthF(borderWidth_);
  p.setPen(pen);
  p.setBrush(fillSolid_ ? QBrush(FromOleColor(fillColor_)) : Qt::NoBrush);
  switch (shape_) {
    case kOval:
    case kCircle: p.drawEllipse(r); break;
    case kRoundedRectangle:
    case kRoundedSquare: {
      qreal radius = std::min(r.width(), r.height()) / 6;
      p.drawRoundedRect(r, radius, radius);
      break;
    }
    default: p.drawRect(r); break;
  }
}

}  // namespace forms
