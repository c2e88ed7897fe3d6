/*
 * Draws the seat markers and the table outline with QPainter. One shared template turns either
 * painter into a transparent image of its own design size. Paint does the drawing and Picture only
 * wraps it.
 */
#include "markers.h"

#include <QPainter>
#include <QPainterPath>

namespace zorvanth::paint {

namespace {

// Any type with kWidth, kHeight and a const Paint works here. The image is filled transparent
// first because a new QImage's pixels are undefined.
template <class P>
QImage PictureOf(const P& painter) {
  QImage image(P::kWidth, P::kHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  painter.Paint(p);
  return image;
}

}  // namespace

void SeatMarkerPainter::Paint(QPainter& p) const {
  // A round seat with a light rim; the mark in the middle.
  const QRectF seat(2.5, 0.5, 19, 19);
  p.setPen(QPen(QColor(64, 64, 64), 1));
  p.setBrush(QColor(236, 236, 236));
  p.drawEllipse(seat);
  const QPointF c = seat.center();
  if (mark == Mark::Empty) return;
  // The seat centre is (12, 10). An empty seat is only rim and fill. A minus is the 12 by 3 bar,
  // and a plus adds the upright bar across it.
  const QColor ink = mark == Mark::Plus ? QColor(0, 128, 0) : QColor(192, 0, 0);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawRect(QRectF(c.x() - 6, c.y() - 1.5, 12, 3));
  if (mark == Mark::Plus) p.drawRect(QRectF(c.x() - 1.5, c.y() - 6, 3, 12));
}

QImage SeatMarkerPainter::Picture() const { return PictureOf(*this); }

void TableOutlinePainter::Paint(QPainter& p) const {
  QPainterPath table;
  // The oval runs from -72 to 76, so its centre is at y 2. The arc from 0 to -180 degrees then
  // sweeps the lower half and meets the straight top line at y 2.
  const QRectF oval(4, -kHeight + 8, kWidth - 8, 2 * kHeight - 12);
  table.moveTo(oval.left(), 2);
  table.lineTo(oval.right(), 2);
  table.arcTo(oval, 0, -180);
  table.closeSubpath();
  p.setPen(QPen(QColor(96, 56, 24), 4));
  p.setBrush(QColor(0, 112, 48));
  p.drawPath(table);
}

QImage TableOutlinePainter::Picture() const { return PictureOf(*this); }

}  // namespace zorvanth::paint
