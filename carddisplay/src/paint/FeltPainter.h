#pragma once
// The green felt under a player's hand: a 256 x 354 pixel picture of baize with a faint
// weave and a darker rim, drawn the same way every time.
#include <QImage>
#include <QSize>

class QPainter;

namespace tessivar::paint {

struct FeltPainter {
  static constexpr int kWidth = 256;
  static constexpr int kHeight = 354;

  // Paints the felt into the design space 0, 0 to kWidth, kHeight.
  void Paint(QPainter& p) const;
  // The felt as a picture of its design size.
  QImage Picture() const;
};

}  // namespace tessivar::paint
