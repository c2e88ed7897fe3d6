#pragma once
// The version stamps of the casino records and the id block of a casino descriptor file.
#include <cstdint>

namespace ostrevin {

enum class VersionIDPossibilities : int32_t {
  Version3Point9 = 390,
  Version4Point4 = 440,
  Version4Point41 = 441,
  Version4Point42 = 442,
  Version4Point43 = 443,
  Version4Point44 = 444,
  Version4Point45 = 445,
  Version4Point5 = 450,
  Version4Point6 = 460,
  Version5Point0 = 500,
  Version5Point1 = 510,
};

enum class CdfIDBlockPossibilities : int32_t {
  Release41x = 410,
  Release42x = 420,
  Release43x = 430,
  Release44x = 440,
  Release45x = 450,
  Release46x = 460,
};

}  // namespace ostrevin
