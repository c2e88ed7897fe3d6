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

}  // namespace forms
