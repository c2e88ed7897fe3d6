#pragma once
// Colours as the platform numbers them (0x00BBGGRR) and positions in twips.
#include <QColor>
#include <cstdint>

#include "rt/screen.h"

namespace forms {

inline constexpr int kTwipsPerPixel = rt::kTwipsPerPixel;

inline int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }
inline int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// 0x00BBGGRR to a Qt colour; system-colour numbers (high bit set) map to the
// palette roles they name where Qt has one.
QColor FromOleColor(uint32_t ole);
uint32_t ToOleColor(const QColor& c);

// The classic 16-colour palette by number (0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 yellow, 7 white, 8 grey, 9 to 15 their light forms, 15 bright white) as a
// colour number; any other number is an invalid call (5).
uint32_t QBColor(int16_t Color);

}  // namespace forms
