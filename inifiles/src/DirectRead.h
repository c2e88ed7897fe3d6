#pragma once
// Reads that the INI classes make with the profile function directly, outside their
// GenericINIFile objects.
#include <string>

#include "quillane/GenericINIFile.h"
#include "quillane/INIGoodies.h"

namespace quillane::detail {

// Reads the key into the library's shared 128-character buffer, sets INICharsRead and
// returns the value read (at most 127 characters).
inline std::string ReadShared(const std::string& section, const std::string& key, const std::string& file) {
  int16_t n = ReadProfileString(section, key, INIReturnBuffer(), file);
  INICharsRead() = n;
  return INIReturnBuffer().substr(0, static_cast<size_t>(n));
}

// The whole value of the key, however long; "" when absent. Only the collision tables
// are read this way: their 20 rows do not fit 127 characters.
std::string ReadWhole(const std::string& section, const std::string& key, const std::string& file);

}  // namespace quillane::detail
