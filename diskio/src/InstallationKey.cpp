/*
 * Reads the installation's encryption key from the settings file, and answers zero when the file
 * is absent, too short to hold the fixed part of a record, or fails to open or decode.
 */
#include <vector>

#include "rt/channel.h"
#include "rt/error.h"
#include "rt/fields.h"
#include "rt/path.h"
#include "wystrel/OpSettings.h"

namespace wystrel {

int16_t InstallationEncryptionKey() {
  constexpr const char* kSettingsFile = "Settings.Bjf";
  if (rt::Dir(kSettingsFile).empty()) return 0;
  try {
    rt::ScopedChannel file(kSettingsFile, rt::OpenMode::Binary, rt::OpenAccess::Read);
    const int64_t length = rt::Lof(file);
    // A shorter file cannot hold the record's fixed fields, so no key is taken from it.
    if (length < static_cast<int64_t>(kOpSettingsFixedBytes)) return 0;
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    rt::GetExact(file, bytes, 1);
    OpSettings settings;
    rt::DecodeInto(bytes, settings);
    return settings.EncryptionKey;
  } catch (const rt::RuntimeError&) {
    return 0;
  }
}

}  // namespace wystrel
