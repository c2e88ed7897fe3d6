#pragma once
// This library's two-pick machine (see machines/SMIandII.h).
#include "machines/SMIandII.h"
#include "irvolant/Types.h"

extern template class machines::BasicSMIandII<irvolant::Library>;

namespace irvolant {

class SMIandII final : public machines::BasicSMIandII<Library> {};

}  // namespace irvolant
