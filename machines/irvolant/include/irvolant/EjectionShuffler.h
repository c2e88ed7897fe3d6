#pragma once
// This library's EjectionShuffler: the hopper draw and the ejection shuffle (see
// machines/ChunkShufflers.h); the library's chunk machines all behave the same.
#include "machines/ChunkShufflers.h"
#include "irvolant/Types.h"

extern template class machines::BasicChunkShuffler<irvolant::Library>;

namespace irvolant {

class EjectionShuffler final : public machines::BasicChunkShuffler<Library> {};

}  // namespace irvolant
