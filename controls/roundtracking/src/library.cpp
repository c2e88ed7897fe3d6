/*
 * Keeps one process-wide state: the scramble key, fetched from the installation settings only on
 * the first request and then reused, and the blank-filled 128-character entry buffer.
 */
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

LibraryState& State() { return rt::ProcessState<LibraryState>(); }

}  // namespace

int16_t EntryKey() {
  LibraryState& s = State();
  if (!s.key) s.key = wystrel::InstallationEncryptionKey();
  return *s.key;
}

std::string& EntryBuffer() { return State().buffer; }

}  // namespace zorvanth::detail
