#pragma once
// This library's ACEShuffler (see machines/ACEShuffler.h).
#include "machines/ACEShuffler.h"
#include "vantorel/Types.h"

extern template class machines::BasicACEShuffler<vantorel::Library>;

namespace vantorel {

class ACEShuffler final : public machines::BasicACEShuffler<Library> {};

}  // namespace vantorel
