#pragma once
// Numbered errors as the language run time raises them.
#include <cstdint>
#include <exception>
#include <string>

namespace rt {

// Base of the numbers that objects raise for their own errors.
inline constexpr int32_t kObjectErrorBase = -2147221504;

// Standard run-time error numbers used across the libraries.
namespace err {
inline constexpr int32_t InvalidCall = 5;
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t OutOfMemory = 7;
inline constexpr int32_t SubscriptOutOfRange = 9;
inline constexpr int32_t DivisionByZero = 11;
inline constexpr int32_t TypeMismatch = 13;
inline constexpr int32_t BadFileNameOrNumber = 52;
inline constexpr int32_t FileNotFound = 53;
inline constexpr int32_t BadFileMode = 54;
inline constexpr int32_t FileAlreadyOpen = 55;
inline constexpr int32_t DeviceIOError = 57;
inline constexpr int32_t FileAlreadyExists = 58;
inline constexpr int32_t BadRecordLength = 59;
inline constexpr int32_t DiskFull = 61;
inline constexpr int32_t InputPastEndOfFile = 62;
inline constexpr int32_t BadRecordNumber = 63;
inline constexpr int32_t TooManyFiles = 67;
inline constexpr int32_t PermissionDenied = 70;
inline constexpr int32_t PathFileAccessError = 75;
inline constexpr int32_t PathNotFound = 76;
inline constexpr int32_t ObjectNotSet = 91;
inline constexpr int32_t ResourceNotFound = 326;
inline constexpr int32_t InvalidPropertyValue = 380;
inline constexpr int32_t InvalidPropertyArrayIndex = 381;
inline constexpr int32_t ObjectRequired = 424;
inline constexpr int32_t NotSupported = 438;
inline constexpr int32_t DuplicateKey = 457;
inline constexpr int32_t UnsupportedVariantType = 458;
}  // namespace err

class RuntimeError : public std::exception {
 public:
  RuntimeError(int32_t number, std::string source, std::string description);
  int32_t Number() const noexcept { return number_; }
  const std::string& Source() const noexcept { return source_; }
  const std::string& Description() const noexcept { return description_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  int32_t number_;
  std::string source_;
  std::string description_;
  std::string what_;
};

// The run time's own text for a standard error number ("Application-defined or
// object-defined error" for numbers it does not know).
std::string StandardErrorText(int32_t number);

// Raises a standard error with the run time's text and no source.
[[noreturn]] void Raise(int32_t number);
[[noreturn]] void Raise(int32_t number, std::string source, std::string description);

// The object a reference points to; a missing object raises 91 (object variable not set).
template <class Pointer>
auto& Need(const Pointer& p) {
  if (!p) Raise(err::ObjectNotSet);
  return *p;
}

}  // namespace rt
