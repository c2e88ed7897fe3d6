#include "pictures.h"

#include <QPainterPath>

namespace palvuren::paint {

void ViewerIcon::Paint(QPainter& p) const {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 128, 0));
  p.drawRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
  // Three cards overlapping as the grid lays them, each a little lower than the last.
  const QColor pips[3] = {QColor(20, 20, 20), QColor(192, 20, 43), QColor(20, 20, 20)};
  for (int i = 0; i < 3; ++i) {
    const QRectF card(5 + i * 6.5, 6 + i * 2.5, 13, 18);
    p.setPen(QPen(QColor(80, 80, 80), 0.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(pips[i]);
    p.drawEllipse(QPointF(card.left() + 3.2, card.top() + 3.6), 1.5, 1.5);
    p.drawEllipse(card.center() + QPointF(2, 0), 2.4, 2.4);
  }
}

}  // namespace palvuren::paint
