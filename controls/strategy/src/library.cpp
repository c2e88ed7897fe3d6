#include "library.h"

#include <memory>
#include <optional>
#include <vector>

#include "rt/channel.h"
#include "rt/error.h"
#include "rt/fields.h"
#include "rt/path.h"
#include "rt/state.h"
#include "wystrel/OpSettings.h"

namespace kelvadrin::detail {

namespace {

constexpr const char* kSettingsFile = "Settings.Bjf";

struct LibraryState {
  std::unique_ptr<quillane::theStrategyINIFile> strategyINIFile;
  std::string entryText = std::string(128, ' ');
  std::optional<int16_t> key;
};

LibraryState& State() { return rt::ProcessState<LibraryState>(); }

// The installation's key, as the settings record holds it; the file is only read.
int16_t InstallationKey() {
  if (rt::Dir(kSettingsFile).empty()) return 0;
  try {
    rt::ScopedChannel file(kSettingsFile, rt::OpenMode::Binary, rt::OpenAccess::Read);
    const int64_t length = rt::Lof(file);
    if (length < static_cast<int64_t>(wystrel::kOpSettingsFixedBytes)) return 0;
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    rt::GetExact(file, bytes, 1);
    wystrel::OpSettings settings;
    rt::DecodeInto(bytes, settings);
    return settings.EncryptionKey;
  } catch (const rt::RuntimeError&) {
    return 0;
  }
}

}  // namespace

quillane::theStrategyINIFile& ourStrategyINIFile() {
  LibraryState& s = State();
  if (!s.strategyINIFile)
    s.strategyINIFile = std::make_unique<quillane::theStrategyINIFile>(quillane::StrategyFileSystemScope::Own);
  return *s.strategyINIFile;
}

std::string& ourStrategyEntryText() { return State().entryText; }

int16_t EntryKey() {
  LibraryState& s = State();
  if (!s.key) s.key = InstallationKey();
  return *s.key;
}

}  // namespace kelvadrin::detail
