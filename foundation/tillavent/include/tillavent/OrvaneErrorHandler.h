#pragma once
// Raises the system's coded errors.
#include "tillavent/OrvaneErrorCodes.h"

namespace tillavent {

class OrvaneErrorHandler {
 public:
  // Raises rt::kObjectErrorBase + thisErrorCode with no source and no description. A code
  // that takes the sum out of 32 bits raises the overflow error 6 instead.
  [[noreturn]] void ErrorOUT(const OrvaneBJErrorCodes& thisErrorCode) const;
  // Raises the plain number 103 (no object-error base) with its own description.
  [[noreturn]] void raiseError_FeatureNotImplemented() const;
};

}  // namespace tillavent
