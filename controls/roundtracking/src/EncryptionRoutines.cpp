/*
 * Decrypts short text with the key from detail::EntryKey through wystrel, reading only up to the
 * first NUL and refusing more than 65 characters. A second form also trims the result.
 */
#include "zorvanth/EncryptionRoutines.h"

#include "library.h"
#include "rt/error.h"
#include "rt/format.h"
#include "wystrel/FileIoObject.h"

namespace zorvanth::EncryptionRoutines {

namespace {
constexpr size_t kMostCharacters = 65;
}

std::string DecryptThisText(const std::string& text) {
  const size_t zero = text.find('\0');
  const size_t walked = zero == std::string::npos ? text.size() : zero;
  // For example, 66 characters before the first NUL raise InvalidCall; 65 pass.
  if (walked > kMostCharacters) rt::Raise(rt::err::InvalidCall);
  return wystrel::DecryptMessageWith(text.substr(0, walked), detail::EntryKey());
}

std::string DecryptAndTrimThisText(const std::string& text) { return rt::Trim(DecryptThisText(text)); }

}  // namespace zorvanth::EncryptionRoutines
