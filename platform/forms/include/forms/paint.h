#pragma once
// Drawing lives in painters: value types that draw into a QPainter in a fixed design
// space of their own (Painter::kDesignSize, in design units) through a const Paint. A
// widget only scales the painter to its pixels and calls it.
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace forms {

// Calls the painter with the design space mapped onto the target rectangle.
template <class P>
void PaintScaled(const P& painter, QPainter& p, const QRectF& target) {
  p.save();
  p.translate(target.topLeft());
  p.scale(target.width() / P::kDesignSize.width(), target.height() / P::kDesignSize.height());
  painter.Paint(p);
  p.restore();
}

// The painter's picture on a transparent pixmap of the given size (its design size when
// none is given).
template <class P>
QPixmap PaintedPixmap(const P& painter, QSize pixels = QSize()) {
  if (pixels.isEmpty()) pixels = P::kDesignSize.toSize();
  QPixmap pm(pixels);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  PaintScaled(painter, p, QRectF(QPointF(0, 0), QSizeF(pixels)));
  return pm;
}

}  // namespace forms
