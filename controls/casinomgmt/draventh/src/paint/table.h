#pragma once
// A blackjack table seen from above, in a 200 x 120 design space: the dealer's straight
// edge at the top, the felt rounding towards the players, seven betting spots, the chip
// tray and the shoe.
#include <QSizeF>

class QPainter;

namespace draventh::paint {

struct BlackjackTable {
  static constexpr QSizeF kDesignSize{200, 120};
  void Paint(QPainter& p) const;
};

}  // namespace draventh::paint
