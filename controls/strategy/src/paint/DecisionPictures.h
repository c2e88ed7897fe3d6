#pragma once
// The twelve pictures of the decision tool bars, 22 x 33 pixels on the light grey that
// the image list masks: 1 a hammer (hit), 2 a raised hand (stand), 3 a forking road
// (split), 4 two stacked chips (double), 5 a white flag (surrender), 6 a speech bubble
// with HELP (advice), 7 the word HIT, 8 the word HOLE, 9 the figure 10 over a bar, 10 and
// 11 a hand with a minus and a plus sign (weak and strong dealer), 12 a percent sign.
#include <QImage>
#include <QPainter>
#include <QSizeF>

namespace kelvadrin::paint {

struct DecisionPicture {
  static constexpr QSizeF kDesignSize{22, 33};
  static constexpr int kCount = 12;
  int number = 1;

  void Paint(QPainter& p) const;
};

// The picture at its design size on the mask colour, drawn without smoothing so that
// every edge pixel is either the mask or the picture.
QImage DecisionPictureImage(int number);

}  // namespace kelvadrin::paint
