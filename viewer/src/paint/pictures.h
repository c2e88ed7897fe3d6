#pragma once
// The viewer's pictures, each a painter in a design space of its own.
#include <QPainter>
#include <QSizeF>

namespace palvuren::paint {

// The program's icon: a shoe's cards fanned in a row over a green cloth.
struct ViewerIcon {
  static constexpr QSizeF kDesignSize{32, 32};
  void Paint(QPainter& p) const;
};

}  // namespace palvuren::paint
