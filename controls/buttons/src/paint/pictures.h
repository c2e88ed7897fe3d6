#pragma once
// The library's own small pictures, as painters in a 30 x 30 design space.
#include <QColor>
#include <QSizeF>

class QPainter;

namespace fenmorrow::paint {

inline constexpr QSizeF kPictureSize{30, 30};

// Cards standing in an open-topped tray.
struct DiscardTray {
  static constexpr QSizeF kDesignSize = kPictureSize;
  void Paint(QPainter& p) const;
};

// Green felt with two hands of cards lying on it.
struct TableCards {
  static constexpr QSizeF kDesignSize = kPictureSize;
  void Paint(QPainter& p) const;
};

// A dealing shoe seen from the side, the front card showing at its sloped mouth.
struct DealingShoe {
  static constexpr QSizeF kDesignSize = kPictureSize;
  void Paint(QPainter& p) const;
};

// A plus (green) or minus (dark red) sign in a white circle.
struct Sign {
  static constexpr QSizeF kDesignSize = kPictureSize;
  QColor colour;
  bool plus;
  void Paint(QPainter& p) const;
};

inline Sign PlusSign() { return Sign{QColor(0, 160, 0), true}; }
inline Sign MinusSign() { return Sign{QColor(128, 0, 0), false}; }

}  // namespace fenmorrow::paint
