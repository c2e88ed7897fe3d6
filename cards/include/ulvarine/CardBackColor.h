#pragma once
// The colour of card backs, shared by shoes, the dealing shoe and the drawable card.
#include <cstdint>

namespace ulvarine {

enum class CardBackColor : int32_t { BlackCardBacks = 0, RedCardBacks = 1, BlueCardBacks = 2 };

}  // namespace ulvarine
