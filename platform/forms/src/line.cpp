/*
 * Line draws one segment between two points held in the parent's scale units, converted to pixels
 * through UnitsPerPixelOf the parent. A change to a point or the width runs Relayout, which sizes
 * the widget to the segment's padded bounding box. paintEvent then draws the segment shifted by
 * the widget's own position. The widget ignores the mouse, so clicks fall through to what lies
 * beneath.
 */
#include "forms/line.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "forms/ambient.h"
#include "forms/units.h"
#include "rt/error.h"

namespace forms {

Line::Line(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  Relayout();
}

void Line::X1(float v) { SetPoints(v, y1_, x2_, y2_); }
void Line::Y1(float v) { SetPoints(x1_, v, x2_, y2_); }
void Line::X2(float v) { SetPoints(x1_, y1_, v, y2_); }
void Line::Y2(float v) { SetPoints(x1_, y1_, x2_, v); }

void Line::SetPoints(float X1, float Y1, float X2, float Y2) {
  x1_ = X1, y1_ = Y1, x2_ = X2, y2_ = Y2;
  Relayout();
}

void Line::BorderColor(uint32_t v) {
  borderColor_ = v;
  update();
}

void Line::BorderWidth(int16_t v) {
  // Widths below 1 raise; a new width relayouts because the padding grows with it.
  if (v < 1) rt::Raise(rt::err::InvalidPropertyValue);
  borderWidth_ = v;
  Relayout();
}

QPointF Line::PixelStart() const {
  return {x1_ / UnitsPerPixelOf(parentWidget(), Qt::Horizontal), y1_ / UnitsPerPixelOf(parentWidget(), Qt::Vertical)};
}

QPointF Line::PixelEnd() const {
  return {x2_ / UnitsPerPixelOf(parentWidget(), Qt::Horizontal), y2_ / UnitsPerPixelOf(parentWidget(), Qt::Vertical)};
}

void Line::Relayout() {
  // The widget covers the segment's bounding box widened by the pen on every side.
  QPointF a = PixelStart(), b = PixelEnd();
  int pad = borderWidth_ / 2 + 1;
  int left = static_cast<int>(std::floor(std::min(a.x(), b.x()))) - pad;
  int top = static_cast<int>(std::floor(std::min(a.y(), b.y()))) - pad;
  int right = static_cast<int>(std::ceil(std::max(a.x(), b.x()))) + pad;
  int bottom = static_cast<int>(std::ceil(std::max(a.y(), b.y()))) + pad;
  // For pixel points (10.2, 5) and (30, 5.7) with width 3, pad is 2 and the geometry is 25x6 at
  // (8, 3).
  setGeometry(left, top, right - left + 1, bottom - top + 1);
  update();
}

void Line::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QPen pen(FromOleColor(borderColor_));
  pen.setWidth(borderWidth_);
  p.setPen(pen);
  QPointF origin = pos();
  // Pixel centres, so a one-pixel line lands on whole pixels.
  QPointF half(0.5, 0.5);
  p.drawLine(PixelStart() - origin + half, PixelEnd() - origin + half);
}

}  // namespace forms
