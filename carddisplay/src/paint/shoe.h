#pragma once
// The dealing shoe's picture: a shoe seen from the side, its sloped mouth at the left
// where the front card shows, in a 65 x 82 design space (one design unit a pixel).
#include <QRect>
#include <QSizeF>

class QPainter;

namespace tessivar::paint {

struct DealingShoePicture {
  static constexpr QSizeF kDesignSize{65, 82};
  // Where the front card shows through the mouth; the control lays its opening shape
  // over it.
  static constexpr QRect kOpening{5, 44, 12, 30};
  void Paint(QPainter& p) const;
};

}  // namespace tessivar::paint
