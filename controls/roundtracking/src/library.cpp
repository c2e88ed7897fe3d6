#include "library.h"

#include <optional>
#include <vector>

#include "rt/channel.h"
#include "rt/error.h"
#include "rt/path.h"
#include "rt/state.h"
#include "wystrel/OpSettings.h"

namespace zorvanth::detail {

namespace {

struct LibraryState {
  std::optional<int16_t> key;
  std::string buffer = std::string(128, ' ');
};

LibraryState& State() {
  static LibraryState* s = [] {
    auto* state = new LibraryState();
    rt::RegisterProcessReset([state] { *state = LibraryState{}; });
    return state;
  }();
  return *s;
}

// The installation's key as its settings record holds it; the file is only read, and a
// folder without one (or a record that does not read) gives 0, no shift.
int16_t InstallationKey() {
  constexpr const char* kSettingsFile = "Settings.Bjf";
  if (rt::Dir(kSettingsFile).empty()) return 0;
  try {
    rt::ScopedChannel file(kSettingsFile, rt::OpenMode::Binary, rt::OpenAccess::Read);
    const int64_t length = rt::Lof(file);
    if (length < static_cast<int64_t>(wystrel::kOpSettingsFixedBytes)) return 0;
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    rt::GetExact(file, bytes, 1);
    size_t used = 0;
    return wystrel::DecodeOpSettings(bytes, used).EncryptionKey;
  } catch (const rt::RuntimeError&) {
    return 0;
  }
}

}  // namespace

int16_t EntryKey() {
  LibraryState& s = State();
  if (!s.key) s.key = InstallationKey();
  return *s.key;
}

std::string& EntryBuffer() { return State().buffer; }

}  // namespace zorvanth::detail
