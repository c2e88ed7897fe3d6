#pragma once
// This library's box on card indexes (see machines/SMBOX3Object.h).
#include "machines/SMBOX3Object.h"
#include "irvolant/Types.h"

extern template class machines::BasicBoxWithoutElevators<irvolant::Library>;
extern template class machines::BasicSMBOX3Object<irvolant::Library>;

namespace irvolant {

class SMBOX3Object final : public machines::BasicSMBOX3Object<Library> {};

}  // namespace irvolant
