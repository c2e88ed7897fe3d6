#pragma once
// What the library keeps process-wide: the installation's scramble key, read once from
// the settings file of the current folder, and the 128-character buffer an entry is
// parsed in. Made on first use; the process reset drops them.
#include <cstdint>
#include <string>

namespace zorvanth::detail {

int16_t EntryKey();
// Exactly 128 characters.
std::string& EntryBuffer();

}  // namespace zorvanth::detail
