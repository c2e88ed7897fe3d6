#pragma once
// The seat markers of the win/lose display (25 x 20 pixels: an empty seat, a plus, a
// minus) and the outline of the table they sit on, each drawn the same way every time.
#include <QImage>

class QPainter;

namespace zorvanth::paint {

struct SeatMarkerPainter {
  enum class Mark { Empty, Plus, Minus };
  static constexpr int kWidth = 25;
  static constexpr int kHeight = 20;

  Mark mark = Mark::Empty;

  // Paints into the design space 0, 0 to kWidth, kHeight.
  void Paint(QPainter& p) const;
  QImage Picture() const;
};

// A half-oval table, flat side (the dealer's) on top, in green felt with a dark rail.
struct TableOutlinePainter {
  static constexpr int kWidth = 180;
  static constexpr int kHeight = 80;

  void Paint(QPainter& p) const;
  QImage Picture() const;
};

}  // namespace zorvanth::paint
