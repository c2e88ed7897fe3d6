#pragma once
// The suit pictures of the suit buttons, as painters in a 30 x 30 design space.
#include <QSizeF>
#include <cstdint>

class QPainter;

namespace tessivar::paint {

// One suit symbol: 1 Clubs, 2 Hearts, 3 Spades, 4 Diamonds (black or red); any other
// number draws nothing.
struct SuitSymbol {
  static constexpr QSizeF kDesignSize{30, 30};
  int16_t suit;
  void Paint(QPainter& p) const;
};

// The four symbols side by side, for a wide button.
struct AllSuits {
  static constexpr QSizeF kDesignSize{60, 15};
  void Paint(QPainter& p) const;
};

}  // namespace tessivar::paint
