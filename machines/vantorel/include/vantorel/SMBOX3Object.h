#pragma once
// This library's box on card indexes (see machines/SMBOX3Object.h).
#include "machines/SMBOX3Object.h"
#include "vantorel/Types.h"

extern template class machines::BasicBoxWithoutElevators<vantorel::Library>;
extern template class machines::BasicSMBOX3Object<vantorel::Library>;

namespace vantorel {

class SMBOX3Object final : public machines::BasicSMBOX3Object<Library> {};

}  // namespace vantorel
