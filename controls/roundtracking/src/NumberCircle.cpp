/*
 * Draws a number label centred in a circle, sized by point size from a table of pixel layouts. The
 * control starts with the 8-point layout, and PointSize switches the label font, label box and
 * circle together.
 */
#include "zorvanth/NumberCircle.h"

#include "forms/font.h"

namespace zorvanth {

namespace {

struct CircleLayout {
  int32_t pointSize;
  int labelHeight, labelWidth, labelTop, labelLeft, circleSize;
};

// Each row holds the point size, then the label height, width, top and left, then the circle
// diameter, all in pixels.
constexpr CircleLayout kLayouts[] = {
    {6, 19, 21, 5, 4, 30}, {8, 20, 25, 7, 5, 35}, {10, 23, 29, 8, 6, 40}, {12, 27, 33, 8, 6, 45}, {14, 31, 37, 9, 6, 50},
};

}  // namespace

NumberCircle::NumberCircle(QWidget* parent) : forms::UserControl(parent) {
  ScaleMode(forms::ScaleUnits::Pixels);
  const CircleLayout& design = kLayouts[1];
  resize(design.circleSize, design.circleSize);
  NumericCircle_ = new forms::Shape(this);
  NumericCircle_->setObjectName("NumericCircle");
  NumericCircle_->ShapeNumber(forms::Shape::kCircle);
  NumericCircle_->setGeometry(0, 0, design.circleSize, design.circleSize);
  labelNumberValue_ = new forms::Label(this);
  labelNumberValue_->setObjectName("labelNumberValue");
  labelNumberValue_->Caption(" N ");
  labelNumberValue_->Opaque(false);
  labelNumberValue_->Alignment(forms::LabelAlignment::Center);
  labelNumberValue_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));
  labelNumberValue_->setGeometry(design.labelLeft, design.labelTop, design.labelWidth, design.labelHeight);
}

void NumberCircle::PointSize(NumberCirclePointSizePossibilities v) {
  pointSize_ = v;
  const auto p = static_cast<int32_t>(v);
  labelNumberValue_->Font()->Size(static_cast<float>(p));
  for (const CircleLayout& l : kLayouts) {
    // A size with no row changes only the font and leaves the label and circle where they were.
    // Example: 12 gives a 45-pixel circle and a 33×27 label at (6, 8).
    if (l.pointSize != p) continue;
    labelNumberValue_->setGeometry(l.labelLeft, l.labelTop, l.labelWidth, l.labelHeight);
    NumericCircle_->setGeometry(0, 0, l.circleSize, l.circleSize);
    // The circle's numbers are pixels of the control's own scale: the control takes the
    // circle's size on its container.
    resize(l.circleSize, l.circleSize);
    return;
  }
}

}  // namespace zorvanth
