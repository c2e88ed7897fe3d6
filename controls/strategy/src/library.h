#pragma once
// What every pick list of the library shares: the one strategy INI object they read
// through, the 128-character field an entry is split in, and the unscrambler of converted
// names. Made on first use; the process reset drops them, as a fresh load of the library.
#include <string>

#include "quillane/theStrategyINIFile.h"

namespace kelvadrin::detail {

// The shared strategy INI object. It reads through a file system of its own, so that the
// lists never move or clear the paths of the host's INI objects.
quillane::theStrategyINIFile& ourStrategyINIFile();
// The entry being split: exactly 128 characters.
std::string& ourStrategyEntryText();
// The installation's EncryptionKey, with which converted names are restored: read once from
// the settings file of the current folder (0 when there is none or it does not read).
int16_t EntryKey();

}  // namespace kelvadrin::detail
