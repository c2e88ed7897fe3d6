#pragma once
// The pictures of the decision box's play buttons, as painters in a 16 x 16 design space.
#include <QSizeF>

class QPainter;

namespace kelvadrin::paint {

inline constexpr QSizeF kPlayPictureSize{16, 16};

// A card dealt onto another, a green plus beside them.
struct HitPicture {
  static constexpr QSizeF kDesignSize = kPlayPictureSize;
  void Paint(QPainter& p) const;
};

// A red stop sign with a white bar across it.
struct StandPicture {
  static constexpr QSizeF kDesignSize = kPlayPictureSize;
  void Paint(QPainter& p) const;
};

// Two cards moved apart, each leaning away from the other.
struct SplitPicture {
  static constexpr QSizeF kDesignSize = kPlayPictureSize;
  void Paint(QPainter& p) const;
};

// Two chips stacked, a second bet on the first.
struct DoublePicture {
  static constexpr QSizeF kDesignSize = kPlayPictureSize;
  void Paint(QPainter& p) const;
};

// A white flag on a pole.
struct SurrenderPicture {
  static constexpr QSizeF kDesignSize = kPlayPictureSize;
  void Paint(QPainter& p) const;
};

}  // namespace kelvadrin::paint
