#include "pictures.h"

#include <QPainter>
#include <QPen>
#include <QRadialGradient>

namespace draventh::paint {

void Magnifier::Paint(QPainter& p) const {
  p.save();
  if (pointsRight) {
    // The right-pointing glass is the left-pointing one seen in a mirror.
    p.translate(kDesignSize.width(), 0);
    p.scale(-1, 1);
  }
  // The handle, from the rim down and away to the right.
  p.setPen(QPen(QColor(90, 50, 20), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(18.5, 18.5), QPointF(27, 27));
  // The lens: pale glass with a light spot, in a dark rim.
  QRadialGradient glass(QPointF(9, 9), 11);
  glass.setColorAt(0, QColor(255, 255, 255));
  glass.setColorAt(1, QColor(170, 210, 240));
  p.setBrush(glass);
  p.setPen(QPen(QColor(40, 40, 40), 2.5));
  p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
  p.restore();
}

}  // namespace draventh::paint
