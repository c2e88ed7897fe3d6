#pragma once
// This library's KINGShuffler (see machines/KINGShuffler.h).
#include "machines/KINGShuffler.h"
#include "vantorel/Types.h"

extern template class machines::BasicKINGShuffler<vantorel::Library>;

namespace vantorel {

class KINGShuffler final : public machines::BasicKINGShuffler<Library> {};

}  // namespace vantorel
