#include "tillavent/OrvaneErrorHandler.h"

#include "rt/arith.h"
#include "rt/error.h"

namespace tillavent {

void OrvaneErrorHandler::ErrorOUT(const OrvaneBJErrorCodes& thisErrorCode) const {
  int32_t number = rt::Add32(rt::kObjectErrorBase, static_cast<int32_t>(thisErrorCode));
  throw rt::RuntimeError(number, "", "");
}

void OrvaneErrorHandler::raiseError_FeatureNotImplemented() const {
  // The plain number: unlike ErrorOUT, no object-error base is added.
  throw rt::RuntimeError(static_cast<int32_t>(OrvaneBJErrorCodes::OvnErrFeatureNotImplemented), "",
                         "Feature Not yet Implemented - Nosy aren't we?");
}

}  // namespace tillavent
