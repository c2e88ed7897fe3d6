#include "table.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>
#include <numbers>

namespace draventh::paint {

void BlackjackTable::Paint(QPainter& p) const {
  p.save();
  // The felt: the dealer's edge along the top, half an ellipse below it.
  QPainterPath felt;
  felt.moveTo(10, 8);
  felt.lineTo(190, 8);
  felt.arcTo(QRectF(10, -92, 180, 200), 0, -180);
  felt.closeSubpath();
  p.setBrush(QColor(20, 110, 50));
  p.setPen(QPen(QColor(110, 60, 25), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(felt);

  // The dealer's chip tray and, to its right, the shoe.
  p.setPen(QPen(QColor(30, 30, 30), 1));
  p.setBrush(QColor(60, 60, 60));
  p.drawRect(QRectF(78, 12, 44, 10));
  p.setBrush(QColor(200, 40, 40));
  for (int i = 0; i < 6; ++i) p.drawRect(QRectF(80 + i * 7, 14, 5, 6));
  p.setBrush(QColor(235, 225, 200));
  p.drawRect(QRectF(146, 13, 18, 11));

  // The players' betting spots on an arc round the dealer.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(235, 225, 170), 1.5));
  const QPointF dealer(100, 8);
  for (int seat = 0; seat < 7; ++seat) {
    const double angle = (160.0 - seat * 140.0 / 6) * std::numbers::pi / 180;
    const QPointF spot(dealer.x() + 68 * std::cos(angle), dealer.y() + 68 * std::sin(angle));
    p.drawEllipse(spot, 7, 7);
  }
  // The insurance line.
  p.drawArc(QRectF(55, -37, 90, 90), -20 * 16, -140 * 16);
  p.restore();
}

}  // namespace draventh::paint
