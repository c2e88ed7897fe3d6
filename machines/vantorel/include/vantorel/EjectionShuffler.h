#pragma once
// This library's EjectionShuffler: the hopper draw and the ejection shuffle (see
// machines/ChunkShufflers.h); the library's chunk machines all behave the same.
#include "machines/ChunkShufflers.h"
#include "vantorel/Types.h"

extern template class machines::BasicChunkShuffler<vantorel::Library>;

namespace vantorel {

class EjectionShuffler final : public machines::BasicChunkShuffler<Library> {};

}  // namespace vantorel
