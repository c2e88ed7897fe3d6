#pragma once
// The library's own small pictures, as painters in a 30 x 30 design space.
#include <QSizeF>

class QPainter;

namespace draventh::paint {

// A magnifying glass: the lens on the side it points to, the handle running away from
// it and down.
struct Magnifier {
  static constexpr QSizeF kDesignSize{30, 30};
  bool pointsRight = false;
  void Paint(QPainter& p) const;
};

}  // namespace draventh::paint
