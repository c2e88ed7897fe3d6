/*
 * Paints the five play-button pictures in a 16 x 16 design space using fractional coordinates.
 * Card and Chip are shared building blocks. Card saves and restores the painter, but the Paint
 * methods set pen and brush directly, so the caller ends up with the last pen and brush they
 * chose.
 */
#include "PlayPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kelvadrin::paint {

namespace {

const QColor kInk(40, 40, 40);

// A card seen from above, turned about its centre: white with a dark edge and a pip.
void Card(QPainter& p, const QRectF& r, qreal angle, const QColor& pip) {
  p.save();
  // The painter moves to the card's centre before rotating, so the card turns about its own
  // middle. The rectangle is then rebuilt around the origin.
  p.translate(r.center());
  p.rotate(angle);
  const QRectF c(-r.width() / 2, -r.height() / 2, r.width(), r.height());
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(Qt::white);
  p.drawRoundedRect(c, 1, 1);
  p.setPen(Qt::NoPen);
  p.setBrush(pip);
  p.drawEllipse(c.center(), 1.2, 1.2);
  p.restore();
}

// A chip seen slightly from the side: its rim, then its top with a white ring.
void Chip(QPainter& p, qreal top, const QColor& colour) {
  p.setPen(QPen(kInk, 0.7));
  p.setBrush(colour.darker(130));
  // The darker rim is drawn 2 units lower, then the top ellipse covers its upper part, which
  // leaves a visible edge below and gives the chip depth.
  p.drawRoundedRect(QRectF(2, top + 2, 12, 3), 1.5, 1.5);
  p.setBrush(colour);
  p.drawEllipse(QRectF(2, top, 12, 5));
  p.setPen(QPen(Qt::white, 0.8, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(4.5, top + 1.2, 7, 2.6));
}

}  // namespace

void HitPicture::Paint(QPainter& p) const {
  Card(p, QRectF(1.5, 3, 7, 10), -8, QColor(20, 20, 20));
  Card(p, QRectF(5, 4, 7, 10), 10, QColor(200, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 150, 0));
  p.drawRect(QRectF(11.5, 2.5, 4, 1.6));
  p.drawRect(QRectF(12.7, 1.3, 1.6, 4));
}

void StandPicture::Paint(QPainter& p) const {
  QPainterPath sign;
  const qreal r = 7.2;
  for (int i = 0; i < 8; ++i) {
    // Corners sit at 22.5 + 45·i degrees, so flat edges face up, down and to the sides, as on an
    // octagonal sign. Example: i = 0 gives about (14.65, 10.76) around the centre (8, 8).
    const qreal a = (22.5 + 45.0 * i) * 3.14159265358979 / 180.0;
    const QPointF at(8 + r * std::cos(a), 8 + r * std::sin(a));
    if (i == 0) sign.moveTo(at);
    else sign.lineTo(at);
  }
  sign.closeSubpath();
  p.setPen(QPen(QColor(120, 0, 0), 0.8));
  p.setBrush(QColor(210, 20, 20));
  p.drawPath(sign);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(3.5, 6.8, 9, 2.4));
}

void SplitPicture::Paint(QPainter& p) const {
  Card(p, QRectF(0.8, 3, 7, 10), -14, QColor(20, 20, 20));
  Card(p, QRectF(8.2, 3, 7, 10), 14, QColor(20, 20, 20));
}

void DoublePicture::Paint(QPainter& p) const {
  // Chips are drawn from the bottom up, with tops at 9, 5 and 1, so each later chip covers the
  // upper part of the one below it.
  Chip(p, 9, QColor(20, 120, 200));
  Chip(p, 5, QColor(200, 30, 30));
  Chip(p, 1, QColor(200, 30, 30));
}

void SurrenderPicture::Paint(QPainter& p) const {
  p.setPen(QPen(QColor(110, 70, 30), 1.2));
  p.drawLine(QPointF(3, 1.5), QPointF(3, 15));
  QPainterPath flag;
  flag.moveTo(3.6, 2);
  // The upper and lower edges are opposite cubic curves, so the cloth looks as if it waves.
  flag.cubicTo(7, 0.5, 10, 4, 14.5, 2.5);
  flag.lineTo(14.5, 9);
  flag.cubicTo(10, 10.5, 7, 7, 3.6, 8.5);
  flag.closeSubpath();
  p.setPen(QPen(kInk, 0.7));
  p.setBrush(Qt::white);
  p.drawPath(flag);
}

}  // namespace kelvadrin::paint
