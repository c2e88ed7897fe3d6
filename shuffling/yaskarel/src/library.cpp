/*
 * Keeps the library's process-wide state: a PickManipulation made on first use and a queue of
 * scripted drop sizes that NextHalfDeckDrop serves before the table.
 */
#include "library.h"

#include "rt/state.h"

namespace yaskarel::detail {

LibraryState& State() { return rt::ProcessState<LibraryState>(); }

sandrevel::PickManipulation& Picks() {
  LibraryState& s = State();
  // Made lazily, so after a process reset the table restarts from its first entry.
  if (!s.picks) s.picks = std::make_unique<sandrevel::PickManipulation>();
  return *s.picks;
}

int16_t NextHalfDeckDrop() {
  LibraryState& s = State();
  // Scripted drops are served first, in the order they were added, each only once.
  if (!s.scriptedDrops.empty()) {
    const int16_t d = s.scriptedDrops.front();
    s.scriptedDrops.pop_front();
    return d;
  }
  return Picks().HalfDeckPickValue();
}

void ScriptHalfDeckDrops(std::vector<int16_t> drops) {
  // Appends rather than replaces, so later calls queue behind drops not yet used.
  State().scriptedDrops.insert(State().scriptedDrops.end(), drops.begin(), drops.end());
}

}  // namespace yaskarel::detail
