#pragma once
// Whether a text colour reads on its back: the contrast ratio of two colours by their
// relative luminance, 1 (the same) to 21 (black on white). Body text wants 4.5 or more;
// bold captions of this size read from about 3. And whether disabled text is etched.
#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <string>
#include <utility>

#include "forms/units.h"

namespace forms::testing {

using forms::RelativeLuminance;

inline double ContrastRatio(const QColor& a, const QColor& b) {
  double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What keeps the text in `area` of a picture from being etched as the classic scheme draws
// disabled text on a grey face: grey text over a white copy of it one pixel down and to the
// right. "" when it is so: the text is grey (nothing near black), there is white, and every
// white pixel lies one pixel down and right of the text (its neighbour up and left is ink,
// darker than the face).
inline std::string EtchProblems(const QImage& picture, const QRect& area) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  const QRect inside = area.intersected(image.rect().adjusted(1, 1, 0, 0));
  auto channels = [&](int x, int y) {
    const QRgb c = image.pixel(x, y);
    return std::pair{std::min({qRed(c), qGreen(c), qBlue(c)}), std::max({qRed(c), qGreen(c), qBlue(c)})};
  };
  int dark = 0, grey = 0, white = 0, stray = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const auto [low, high] = channels(x, y);
      dark += high < 0x60;
      grey += low >= 0x78 && high <= 0x88;
      if (low < 0xF0) continue;
      ++white;
      stray += channels(x - 1, y - 1).second >= 0xB0;
    }
  std::string problems;
  if (dark) problems += std::to_string(dark) + " pixels darker than grey text; ";
  if (grey == 0) problems += "no grey text; ";
  if (white == 0) problems += "no white copy; ";
  if (stray) problems += std::to_string(stray) + " of " + std::to_string(white) + " white pixels not one down and right of the text; ";
  return problems;
}

}  // namespace forms::testing
