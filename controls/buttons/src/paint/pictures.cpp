/*
 * Paints the library's small pictures with QPainter in a 30 by 30 design space. The tray, table
 * and shoe pictures draw their cards through the shared Card helper, each card turned about its
 * own centre. Sign draws the plus or minus disc in its own colour.
 */
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace fenmorrow::paint {

namespace {

// A card seen from above: white with a dark edge and a red pip.
void Card(QPainter& p, const QRectF& r, qreal angle) {
  // save and restore keep this card's translation and rotation from carrying over to the caller's
  // painter, which the next card drawn relies on.
  p.save();
  p.translate(r.center());
  p.rotate(angle);
  // The rectangle is centred on the origin so the rotation turns the card about its own centre.
  QRectF c(-r.width() / 2, -r.height() / 2, r.width(), r.height());
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(c, 1.5, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 0, 0));
  p.drawEllipse(c.center(), 1.6, 1.6);
  p.restore();
}

}  // namespace

void DiscardTray::Paint(QPainter& p) const {
  // Four cards fan to the right, each 3 across, 1 down and 6 degrees further than the last: -12,
  // -6, 0 and 6 degrees.
  for (int i = 0; i < 4; ++i) Card(p, QRectF(8 + i * 3, 5 + i, 10, 14), -12 + i * 6);
  p.setPen(QPen(QColor(40, 40, 40), 1));
  // The tray is drawn after the cards, so its front covers their lower halves.
  p.setBrush(QColor(150, 90, 40));
  QPainterPath tray;
  tray.moveTo(4, 13);
  tray.lineTo(26, 13);
  tray.lineTo(26, 26);
  tray.lineTo(4, 26);
  tray.closeSubpath();
  p.drawPath(tray);
}

void TableCards::Paint(QPainter& p) const {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 110, 50));
  // The felt goes first, so all four cards lie on top of it.
  p.drawRoundedRect(QRectF(1, 6, 28, 20), 4, 4);
  Card(p, QRectF(4, 10, 9, 12), -10);
  Card(p, QRectF(8, 11, 9, 12), 8);
  Card(p, QRectF(16, 9, 9, 12), -6);
  Card(p, QRectF(19, 10, 9, 12), 12);
}

void DealingShoe::Paint(QPainter& p) const {
  p.setPen(QPen(QColor(30, 30, 30), 1));
  p.setBrush(QColor(60, 60, 70));
  QPainterPath shoe;
  shoe.moveTo(3, 9);
  shoe.lineTo(19, 9);
  shoe.lineTo(27, 25);
  shoe.lineTo(3, 25);
  shoe.closeSubpath();
  p.drawPath(shoe);
  // Drawn after the shoe, so the card shows on top at the mouth.
  Card(p, QRectF(17, 13, 8, 11), -27);
}

void Sign::Paint(QPainter& p) const {
  p.setPen(QPen(QColor(64, 64, 64), 1));
  p.setBrush(Qt::white);
  // Inset by 1.5 on each side, so the 1-pixel pen stays inside the 30 by 30 area.
  p.drawEllipse(QRectF(1.5, 1.5, kDesignSize.width() - 3, kDesignSize.height() - 3));
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRect(QRectF(7, 13, 16, 4));
  // The bar is 16 by 4, centred on 15, 15; the plus adds the same bar stood upright.
  if (plus) p.drawRect(QRectF(13, 7, 4, 16));
}

}  // namespace fenmorrow::paint
