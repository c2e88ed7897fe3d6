#pragma once
// The system's own error codes. A coded error is raised as rt::kObjectErrorBase + code.
#include <cstdint>

namespace tillavent {

enum class OrvaneBJErrorCodes : int32_t {
  OvnErrIFirstErrorCode = 101,
  OvnErrInvalidCardArrayPassed = 101,
  OvnErrInvalidShellRequest = 102,
  OvnErrFeatureNotImplemented = 103,
  OvnErrILastErrorCode = 103,
};

// Carries no members; it exists so hosts can create it by name.
class OrvaneErrorCodes {};

}  // namespace tillavent
