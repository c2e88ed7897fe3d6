#pragma once
// The pictures of the machine drawings, each a painter in a design space of its own: the
// shelf mechanism's frame, the box elevator's shaft, the card shoe and the program icon.
#include <QPainter>
#include <QSizeF>

namespace nembrook::paint {

// The frame behind the 19 shelves: two rails and a cross brace between shelves.
struct MechanismBackground {
  static constexpr QSizeF kDesignSize{96, 584};
  void Paint(QPainter& p) const;
};

// The shaft behind a box elevator: a dark well with guide rails.
struct ElevatorBackground {
  static constexpr QSizeF kDesignSize{100, 567};
  void Paint(QPainter& p) const;
};

// A card shoe seen from the side, with cards inside and one coming out of its mouth.
struct ShoePicture {
  static constexpr QSizeF kDesignSize{101, 133};
  void Paint(QPainter& p) const;
};

// The program's icon: three shelves of cards fanned over a green cloth.
struct MachineIcon {
  static constexpr QSizeF kDesignSize{32, 32};
  void Paint(QPainter& p) const;
};

}  // namespace nembrook::paint
