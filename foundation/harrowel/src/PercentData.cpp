/*
 * Formats a raw ratio as whole-percent text, such as 1/3 as "33%".
 */
#include "harrowel/PercentData.h"

#include "rt/format.h"

namespace harrowel::detail {

std::string PercentText(float raw) { return rt::Format(raw, "##%"); }

}  // namespace harrowel::detail
