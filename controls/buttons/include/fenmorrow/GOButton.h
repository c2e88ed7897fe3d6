#pragma once
// A green oval with the caption "&GO", and the same inside two three-D panels.
#include <cstdint>

#include "forms/controlarray.h"
#include "forms/label.h"
#include "forms/panel3d.h"
#include "forms/shape.h"
#include "forms/usercontrol.h"

namespace fenmorrow {

// The shape numbers of the platform's shape.
enum class GOButtonShapePossibilities : int32_t {
  GOButtonIsARectangle = 0,
  GOButtonIsSquare = 1,
  GOButtonIsAnOval = 2,
  GOButtonIsACircle = 3,
  GOButtonIsARoundedRectangle = 4,
  GOButtonIsARoundedSquare = 5,
};

class GOButton : public forms::UserControl {
  Q_OBJECT

 public:
  explicit GOButton(QWidget* parent = nullptr);

  GOButtonShapePossibilities GOButtonShape() const;
  // 0 to 5; a value beyond 16 bits raises 6, any other value outside 0 to 5 is refused
  // by the shape (380).
  void GOButtonShape(GOButtonShapePossibilities v);

 signals:
  // Declared for hosts; the control never raises it.
  void WasClicked();

 private:
  forms::Shape* theGOButton_;
  forms::Label* labelGO_;
};

class paneledGOButton : public forms::UserControl {
  Q_OBJECT

 public:
  explicit paneledGOButton(QWidget* parent = nullptr);

  // The inner GO button's shape.
  GOButtonShapePossibilities GOButtonShape() const;
  void GOButtonShape(GOButtonShapePossibilities v);

 signals:
  // Declared for hosts; the control never raises it.
  void WasClicked();

 private:
  forms::ControlArray<forms::Panel3D> panelGO{"panelGO"};
  GOButton* GOButton_;
};

}  // namespace fenmorrow
