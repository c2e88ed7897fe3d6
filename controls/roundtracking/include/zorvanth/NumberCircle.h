#pragma once
// A text label inside a circle, sized by a point size. The control lays its children
// out in pixels; each PointSize of the table lays the label and the circle out and sizes
// the control to the circle.
#include <cstdint>

#include "forms/label.h"
#include "forms/shape.h"
#include "forms/usercontrol.h"

namespace zorvanth {

enum class NumberCirclePointSizePossibilities : int32_t {
  CircleNumber6Point = 6, CircleNumber8Point = 8, CircleNumber10Point = 10, CircleNumber12Point = 12,
  CircleNumber14Point = 14,
};

class NumberCircle : public forms::UserControl {
  Q_OBJECT

 public:
  explicit NumberCircle(QWidget* parent = nullptr);

  // 0 until set. A size outside the table changes only the label's font size.
  NumberCirclePointSizePossibilities PointSize() const { return pointSize_; }
  void PointSize(NumberCirclePointSizePossibilities v);

 private:
  forms::Shape* NumericCircle_;
  forms::Label* labelNumberValue_;
  NumberCirclePointSizePossibilities pointSize_{};
};

}  // namespace zorvanth
