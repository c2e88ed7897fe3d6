#include "shoe.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace tessivar::paint {

void DealingShoePicture::Paint(QPainter& p) const {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QColor edge(30, 20, 14);

  // The body: a box whose top falls from the back to the mouth.
  QPolygonF body;
  body << QPointF(18, 30) << QPointF(61, 12) << QPointF(61, 79) << QPointF(18, 79);
  QLinearGradient smoke(QPointF(18, 0), QPointF(61, 0));
  smoke.setColorAt(0, QColor(120, 78, 48));
  smoke.setColorAt(1, QColor(78, 48, 28));
  p.setPen(QPen(edge, 1));
  p.setBrush(smoke);
  p.drawPolygon(body);

  // The cards inside, seen through the smoked side: their edges run with the top.
  p.setPen(QPen(QColor(236, 230, 214, 170), 1));
  for (int i = 0; i < 6; ++i) {
    double y = 40 + i * 6;
    p.drawLine(QPointF(21, y), QPointF(58, y - 14 + i * 2.2));
  }

  // The lid's rim along the top.
  p.setPen(QPen(QColor(168, 120, 80), 2));
  p.drawLine(QPointF(19, 31), QPointF(60, 14));

  // The mouth: a sloped front plate with the opening where the front card shows.
  QPolygonF mouth;
  mouth << QPointF(2, 38) << QPointF(19, 30) << QPointF(19, 79) << QPointF(2, 79);
  p.setPen(QPen(edge, 1));
  p.setBrush(QColor(58, 36, 22));
  p.drawPolygon(mouth);
  p.setBrush(QColor(245, 242, 232));
  p.drawRect(QRectF(kOpening).adjusted(-1, -1, 1, 1));

  // The base the shoe stands on.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 26, 16));
  p.drawRect(QRectF(1, 78, 62, 3));
  p.restore();
}

}  // namespace tessivar::paint
