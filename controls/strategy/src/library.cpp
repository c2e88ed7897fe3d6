/*
 * Holds the state the pick lists share in one LibraryState object, obtained through
 * rt::ProcessState. Each accessor creates its part the first time it is used and hands back the
 * same object after that.
 */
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

struct LibraryState {
  std::unique_ptr<quillane::theStrategyINIFile> strategyINIFile;
  // Starts as 128 blanks, matching kEntryTextLength.
  std::string entryText = std::string(128, ' ');
  std::optional<int16_t> key;
};

LibraryState& State() { return rt::ProcessState<LibraryState>(); }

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
  // The key is read on the first call only. Later calls return the cached value even if the
  // settings file changes.
  if (!s.key) s.key = wystrel::InstallationEncryptionKey();
  return *s.key;
}

}  // namespace kelvadrin::detail
