#pragma once
// Whether a text colour reads on its back: the contrast ratio of two colours by their
// relative luminance, 1 (the same) to 21 (black on white). Body text wants 4.5 or more;
// bold captions of this size read from about 3.
#include <QColor>
#include <algorithm>

#include "forms/units.h"

namespace forms::testing {

using forms::RelativeLuminance;

inline double ContrastRatio(const QColor& a, const QColor& b) {
  double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace forms::testing
