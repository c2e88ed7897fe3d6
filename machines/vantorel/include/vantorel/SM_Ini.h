#pragma once
// The box parameters file of this library (see machines/SM_Ini.h).
#include "machines/SM_Ini.h"
#include "vantorel/Types.h"

extern template class machines::BasicSM_Ini<vantorel::Library>;

namespace vantorel {

class SM_Ini final : public machines::BasicSM_Ini<Library> {};

}  // namespace vantorel
