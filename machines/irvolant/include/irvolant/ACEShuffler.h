#pragma once
// This library's ACEShuffler (see machines/ACEShuffler.h).
#include "machines/ACEShuffler.h"
#include "irvolant/Types.h"

extern template class machines::BasicACEShuffler<irvolant::Library>;

namespace irvolant {

class ACEShuffler final : public machines::BasicACEShuffler<Library> {};

}  // namespace irvolant
