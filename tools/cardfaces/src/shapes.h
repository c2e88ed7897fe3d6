#pragma once
// The outlines the faces are made of, in unit coordinates.
#include <QPainterPath>

#include "cardfaces.h"

namespace cardfaces::detail {

// A suit pip filling the square from -0.5 to 0.5 on both axes, centred on 0, 0.
QPainterPath SuitPip(Suit suit);

// A rank or letter as a centre line to be stroked: 1 unit high from y 0 (top) to 1,
// starting at x 0; GlyphWidth tells how far it reaches to the right.
QPainterPath Glyph(char c);
double GlyphWidth(char c);

// A five-pointed star filling the unit square centred on 0, 0.
QPainterPath Star();

}  // namespace cardfaces::detail
