#pragma once
// This library's KINGShuffler (see machines/KINGShuffler.h).
#include "machines/KINGShuffler.h"
#include "irvolant/Types.h"

extern template class machines::BasicKINGShuffler<irvolant::Library>;

namespace irvolant {

class KINGShuffler final : public machines::BasicKINGShuffler<Library> {};

}  // namespace irvolant
