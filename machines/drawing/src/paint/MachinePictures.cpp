/*
 * Paints four fixed pictures with QPainter: two backgrounds that size themselves from kDesignSize,
 * and a shoe and an icon drawn at hard-coded coordinates. Each Paint method sets the pen or brush
 * it draws with before drawing, so nothing depends on the painter state another call left behind.
 */
#include "nembrook/paint/MachinePictures.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace nembrook::paint {

void MechanismBackground::Paint(QPainter& p) const {
  const QSizeF s = kDesignSize;
  // The gradient runs across the full width, dark at both edges and lightest at the middle.
  QLinearGradient back(0, 0, s.width(), 0);
  back.setColorAt(0, QColor(72, 72, 72));
  back.setColorAt(0.5, QColor(110, 110, 110));
  back.setColorAt(1, QColor(72, 72, 72));
  p.fillRect(QRectF(QPointF(0, 0), s), back);
  // Two rails the shelves hang from.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 40));
  // Each rail is 4 units wide and flush with its edge, so the braces below run between the rails'
  // inner edges at 4 and width minus 4.
  p.drawRect(QRectF(0, 0, 4, s.height()));
  p.drawRect(QRectF(s.width() - 4, 0, 4, s.height()));
  // A brace between every two shelves (31 units apart, as the shelves are).
  QPen brace(QColor(55, 55, 55), 1);
  p.setPen(brace);
  // Each pass draws an X across one 31-unit band and stops when a whole band no longer fits: a
  // height of 100 gets bands at 0, 31 and 62 and leaves the last 7 units unbraced.
  for (double y = 0; y + 31 <= s.height(); y += 31) {
    p.drawLine(QPointF(4, y), QPointF(s.width() - 4, y + 31));
    p.drawLine(QPointF(s.width() - 4, y), QPointF(4, y + 31));
  }
}

void ElevatorBackground::Paint(QPainter& p) const {
  const QSizeF s = kDesignSize;
  p.fillRect(QRectF(QPointF(0, 0), s), QColor(120, 128, 145));
  p.setPen(QPen(QColor(70, 70, 85), 2));
  p.drawLine(QPointF(6, 0), QPointF(6, s.height()));
  p.drawLine(QPointF(s.width() - 6, 0), QPointF(s.width() - 6, s.height()));
  p.setPen(QPen(QColor(105, 112, 128), 1));
  for (double y = 10; y < s.height(); y += 20) p.drawLine(QPointF(6, y), QPointF(s.width() - 6, y));
}

void ShoePicture::Paint(QPainter& p) const {
  // The body: a box with a slanted front.
  QPainterPath body;
  // The outline starts at the top-left, runs along the top at y 30, down the back at x 93 and
  // along the foot at y 125, then slants up to (8, 95) before closing.
  body.moveTo(8, 30);
  body.lineTo(93, 30);
  body.lineTo(93, 125);
  body.lineTo(30, 125);
  body.lineTo(8, 95);
  body.closeSubpath();
  p.setPen(QPen(QColor(20, 20, 20), 2));
  p.setBrush(QColor(150, 30, 30));
  p.drawPath(body);
  // The cards inside, seen through the top.
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(QColor(245, 245, 235));
  // Each card is shifted 2 right and 3 down from the one before, so the five fan from (20, 36) to
  // (28, 48).
  for (int i = 0; i < 5; ++i) p.drawRect(QRectF(20 + i * 2, 36 + i * 3, 62, 8));
  // The card at the mouth.
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4, 100, 28, 18));
  p.setPen(QColor(180, 0, 0));
  // The letter takes the red pen set on the line before.
  p.drawText(QRectF(4, 100, 28, 18), Qt::AlignCenter, QStringLiteral("A"));
}

void MachineIcon::Paint(QPainter& p) const {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 96, 0));
  // Covers 1 to 31 on both axes, with corners rounded by 4.
  p.drawRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
  p.setPen(QPen(QColor(200, 200, 200), 2));
  for (int shelf = 0; shelf < 3; ++shelf) p.drawLine(QPointF(6, 9 + shelf * 8), QPointF(26, 9 + shelf * 8));
  p.setPen(QPen(QColor(255, 0, 0), 1.5));
  // Over each grey shelf line (y 9, 17, 25), three red card lines rise 1.5 apart, starting 1.5
  // above it: shelf 0 gets y 7.5, 6 and 4.5.
  for (int shelf = 0; shelf < 3; ++shelf)
    for (int card = 0; card < 3; ++card)
      p.drawLine(QPointF(8, 7.5 + shelf * 8 - card * 1.5), QPointF(24, 7.5 + shelf * 8 - card * 1.5));
}

}  // namespace nembrook::paint
