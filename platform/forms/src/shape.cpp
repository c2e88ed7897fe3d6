/*
 * Draws a rectangle, square, oval, circle or rounded shape that takes no mouse input. The setters
 * check the shape and fill style ranges, store the value and repaint. Painting squares the bounds
 * for the square, circle and rounded square kinds and insets them by half the border width. It
 * then draws the outline once in the back colour when BackOpaque is set, and again with the fill
 * pattern and the border pen.
 */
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

void Shape::FillStyle(int16_t v) {
  if (v < kFillSolid || v > kFillDiagonalCross) rt::Raise(rt::err::InvalidPropertyValue);
  fillStyle_ = v;
  update();
}

void Shape::BackOpaque(bool v) {
  backOpaque_ = v;
  update();
}

void Shape::BackColor(uint32_t v) {
  backColor_ = v;
  update();
}

namespace {
// Styles not listed, 1 among them, give no brush, so only the border is drawn over the back.
Qt::BrushStyle PatternOf(int16_t fillStyle) {
  switch (fillStyle) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;
    case 5: return Qt::FDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}
}  // namespace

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
  // A pen is centred on its path, so insetting by half its width keeps it inside: a width of 4 in
  // a 100-pixel box puts the path from 2 to 98.
  r.adjust(half, half, -half, -half);
  QPen pen(FromOleColor(borderColor_));
  pen.setWidthF(borderWidth_);
  // Rounded corners scale with the shape: a 60 by 30 shape gets a radius of 5.
  qreal radius = std::min(r.width(), r.height()) / 6;
  auto outline = [&] {
    switch (shape_) {
      case kOval:
      case kCircle: p.drawEllipse(r); break;
      case kRoundedRectangle:
      case kRoundedSquare: p.drawRoundedRect(r, radius, radius); break;
      default: p.drawRect(r); break;
    }
  };
  // The back first (no outline), then the fill pattern over it with the border.
  if (backOpaque_) {
    p.setPen(Qt::NoPen);
    p.setBrush(FromOleColor(backColor_));
    outline();
  }
  p.setPen(pen);
  Qt::BrushStyle pattern = PatternOf(fillStyle_);
  p.setBrush(pattern == Qt::NoBrush ? QBrush(Qt::NoBrush) : QBrush(FromOleColor(fillColor_), pattern));
  outline();
}

}  // namespace forms
