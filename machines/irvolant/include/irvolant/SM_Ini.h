#pragma once
// The box parameters file of this library (see machines/SM_Ini.h).
#include "machines/SM_Ini.h"
#include "irvolant/Types.h"

extern template class machines::BasicSM_Ini<irvolant::Library>;

namespace irvolant {

class SM_Ini final : public machines::BasicSM_Ini<Library> {};

}  // namespace irvolant
