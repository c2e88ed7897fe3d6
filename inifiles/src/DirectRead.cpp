#include "DirectRead.h"

#include "rt/profile.h"

namespace quillane::detail {

std::string ReadWhole(const std::string& section, const std::string& key, const std::string& file) {
  std::string buffer;
  for (int32_t size = 4096;; size *= 2) {
    buffer.assign(static_cast<size_t>(size), '\0');
    int32_t n = rt::GetPrivateProfileString(section, key, "", buffer, size, file);
    // A value that filled the buffer may have been cut: read again with a larger one.
    if (n < size - 1 || size >= (1 << 28)) return buffer.substr(0, static_cast<size_t>(n));
  }
}

}  // namespace quillane::detail
