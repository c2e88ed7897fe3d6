#pragma once
// The statistics widgets' shared conversions.
#include <cstdint>

namespace morquell::StatControlGoodies {

// Twips to pixels at 15 twips a pixel whatever the screen, to the nearest whole pixel,
// halves to even (7.5 pixels give 8, 6.5 give 6). A result beyond 16 bits is an
// overflow (6): 491,513 twips and more.
int16_t TwipsToPixels(double Twips);

}  // namespace morquell::StatControlGoodies
