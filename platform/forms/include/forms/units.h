#pragma once
// Colours as the platform numbers them (0x00BBGGRR) and positions in twips.
#include <QColor>
#include <QPalette>
#include <cstdint>

#include "rt/screen.h"

namespace forms {

inline constexpr int kTwipsPerPixel = rt::kTwipsPerPixel;

inline int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }
inline int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// A colour number as 0x00BBGGRR: a system colour (high bit set, its index in the low
// bits) is looked up in the one table of the classic desktop scheme (button face
// &HC0C0C0, button shadow &H808080, highlight navy, window white, window text black), so
// a system colour and the same colour written out by a design show alike.
uint32_t SystemColour(uint32_t ole);
// 0x00BBGGRR, or a system colour as above, to a Qt colour.
QColor FromOleColor(uint32_t ole);
// The application palette in that scheme, so a widget given no colour of its own shows
// what a system colour would.
QPalette ClassicPalette();
uint32_t ToOleColor(const QColor& c);
// A colour's relative luminance, 0 (black) to 1 (white), as contrast is judged by.
double RelativeLuminance(const QColor& c);
// White (0x00FFFFFF) where it reads better than black on the back given (a colour number or
// a system colour), else `usual`: for text whose colour is ours on a back that changes.
uint32_t ReadableTextOn(uint32_t back, uint32_t usual = 0x00000000u);

// The classic 16-colour palette by number (0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 yellow, 7 white, 8 grey, 9 to 15 their light forms, 15 bright white) as a
// colour number; any other number is an invalid call (5).
uint32_t QBColor(int16_t Color);

}  // namespace forms
