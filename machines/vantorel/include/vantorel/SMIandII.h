#pragma once
// This library's two-pick machine (see machines/SMIandII.h).
#include "machines/SMIandII.h"
#include "vantorel/Types.h"

extern template class machines::BasicSMIandII<vantorel::Library>;

namespace vantorel {

class SMIandII final : public machines::BasicSMIandII<Library> {};

}  // namespace vantorel
