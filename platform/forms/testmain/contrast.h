#pragma once
// Whether a text colour reads on its back: the contrast ratio of two colours by their
// relative luminance, 1 (the same) to 21 (black on white). Body text wants 4.5 or more;
// bold captions of this size read from about 3.
#include <QColor>
#include <algorithm>
#include <cmath>

namespace forms::testing {

inline double RelativeLuminance(const QColor& c) {
  auto channel = [](int v) {
    double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

inline double ContrastRatio(const QColor& a, const QColor& b) {
  double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace forms::testing
