/*
 * Converts twips to pixels at 15 twips a pixel through rt::CInt.
 */
#include "morquell/StatControlGoodies.h"

#include "rt/arith.h"

namespace morquell::StatControlGoodies {

int16_t TwipsToPixels(double Twips) { return rt::CInt(Twips / 15.0); }

}  // namespace morquell::StatControlGoodies
