#include "library.h"

#include <deque>
#include <memory>

#include "rt/state.h"

namespace yaskarel::detail {

namespace {

struct LibraryState {
  std::unique_ptr<sandrevel::PickManipulation> picks;
  std::deque<int16_t> scriptedDrops;
};

LibraryState& State() {
  static LibraryState* s = [] {
    auto* state = new LibraryState();
    rt::RegisterProcessReset([state] { *state = LibraryState{}; });
    return state;
  }();
  return *s;
}

}  // namespace

sandrevel::PickManipulation& Picks() {
  LibraryState& s = State();
  if (!s.picks) s.picks = std::make_unique<sandrevel::PickManipulation>();
  return *s.picks;
}

int16_t NextHalfDeckDrop() {
  LibraryState& s = State();
  if (!s.scriptedDrops.empty()) {
    const int16_t d = s.scriptedDrops.front();
    s.scriptedDrops.pop_front();
    return d;
  }
  return Picks().HalfDeckPickValue();
}

void ScriptHalfDeckDrops(std::vector<int16_t> drops) {
  State().scriptedDrops.insert(State().scriptedDrops.end(), drops.begin(), drops.end());
}

}  // namespace yaskarel::detail
