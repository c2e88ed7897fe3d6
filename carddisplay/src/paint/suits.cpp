/*
 * Paints the four suit symbols as filled paths and circles, each fitted to a square of side s
 * around a centre. SuitSymbol puts one symbol of size 22 at 15, 15 in its 30 x 30 space, and
 * AllSuits puts all four in a row of 15-wide cells. Both clear the pen first, so only fills show.
 * Stem uses whatever brush its caller set, which is why Spade and Club set black before calling
 * it.
 */
#include "suits.h"

#include <QPainter>
#include <QPainterPath>

namespace tessivar::paint {

namespace {

const QColor kBlack(20, 20, 20);
const QColor kRed(200, 0, 0);

// Each symbol fills a square of side s centred on c.
void Heart(QPainter& p, QPointF c, qreal s) {
  QPainterPath path;
  // With s = 22 the tip sits 9.9 below the centre and the notch between the lobes 4.4 above it.
  path.moveTo(c.x(), c.y() + s * 0.45);
  path.cubicTo(c.x() - s * 0.6, c.y() - s * 0.05, c.x() - s * 0.35, c.y() - s * 0.55, c.x(), c.y() - s * 0.2);
  path.cubicTo(c.x() + s * 0.35, c.y() - s * 0.55, c.x() + s * 0.6, c.y() - s * 0.05, c.x(), c.y() + s * 0.45);
  p.setBrush(kRed);
  p.drawPath(path);
}

void Diamond(QPainter& p, QPointF c, qreal s) {
  QPainterPath path;
  // The diamond is 0.72 s wide against s tall, so it stays narrower than it is high.
  path.moveTo(c.x(), c.y() - s * 0.5);
  path.lineTo(c.x() + s * 0.36, c.y());
  path.lineTo(c.x(), c.y() + s * 0.5);
  path.lineTo(c.x() - s * 0.36, c.y());
  path.closeSubpath();
  p.setBrush(kRed);
  p.drawPath(path);
}

// The stem widens from 0.1 s at 0.1 s below the centre to 0.4 s at the square's bottom edge.
void Stem(QPainter& p, QPointF c, qreal s) {
  QPainterPath stem;
  stem.moveTo(c.x() - s * 0.05, c.y() + s * 0.1);
  stem.lineTo(c.x() + s * 0.05, c.y() + s * 0.1);
  stem.lineTo(c.x() + s * 0.2, c.y() + s * 0.5);
  stem.lineTo(c.x() - s * 0.2, c.y() + s * 0.5);
  stem.closeSubpath();
  p.drawPath(stem);
}

void Spade(QPainter& p, QPointF c, qreal s) {
  QPainterPath path;
  path.moveTo(c.x(), c.y() - s * 0.5);
  path.cubicTo(c.x() + s * 0.2, c.y() - s * 0.25, c.x() + s * 0.6, c.y() - s * 0.05, c.x() + s * 0.25, c.y() + s * 0.25);
  path.cubicTo(c.x() + s * 0.15, c.y() + s * 0.32, c.x() + s * 0.05, c.y() + s * 0.25, c.x(), c.y() + s * 0.15);
  path.cubicTo(c.x() - s * 0.05, c.y() + s * 0.25, c.x() - s * 0.15, c.y() + s * 0.32, c.x() - s * 0.25, c.y() + s * 0.25);
  path.cubicTo(c.x() - s * 0.6, c.y() - s * 0.05, c.x() - s * 0.2, c.y() - s * 0.25, c.x(), c.y() - s * 0.5);
  p.setBrush(kBlack);
  p.drawPath(path);
  Stem(p, c, s);
}

// The three circles have radius 0.2 s: 4.4 at size 22, 2.4 at size 12.
void Club(QPainter& p, QPointF c, qreal s) {
  p.setBrush(kBlack);
  const qreal r = s * 0.2;
  p.drawEllipse(QPointF(c.x(), c.y() - s * 0.27), r, r);
  p.drawEllipse(QPointF(c.x() - s * 0.24, c.y() + s * 0.05), r, r);
  p.drawEllipse(QPointF(c.x() + s * 0.24, c.y() + s * 0.05), r, r);
  Stem(p, c, s);
}

// A suit outside 1 to 4 draws nothing and leaves the brush as it was.
void Symbol(QPainter& p, int16_t suit, QPointF c, qreal s) {
  switch (suit) {
    case 1: Club(p, c, s); break;
    case 2: Heart(p, c, s); break;
    case 3: Spade(p, c, s); break;
    case 4: Diamond(p, c, s); break;
    default: break;
  }
}

}  // namespace

void SuitSymbol::Paint(QPainter& p) const {
  p.setPen(Qt::NoPen);
  Symbol(p, suit, QPointF(15, 15), 22);
}

void AllSuits::Paint(QPainter& p) const {
  p.setPen(Qt::NoPen);
  // The centres fall at 7.5, 22.5, 37.5 and 52.5, the middles of four 15-wide cells across the
  // 60-wide space.
  for (int16_t s = 1; s <= 4; ++s) Symbol(p, s, QPointF(7.5 + 15 * (s - 1), 7.5), 12);
}

}  // namespace tessivar::paint
