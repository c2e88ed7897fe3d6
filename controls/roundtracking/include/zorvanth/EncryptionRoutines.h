#pragma once
// Restoring the scrambled descriptions and file names of strategy entries: each character
// shifted back by the installation's EncryptionKey (the key the entries were scrambled
// with), up to the first zero character. At most 65 characters are restored: a longer
// text raises 5, as does a character whose code would leave 1..255.
#include <string>

namespace zorvanth::EncryptionRoutines {

std::string DecryptThisText(const std::string& text);
// DecryptThisText without leading and trailing blanks.
std::string DecryptAndTrimThisText(const std::string& text);

}  // namespace zorvanth::EncryptionRoutines
