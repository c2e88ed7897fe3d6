#include "quillane/INIGoodies.h"

#include <array>

#include "harrowel/IntegerData.h"
#include "rt/error.h"
#include "rt/state.h"

namespace quillane {

namespace {

struct LibraryState {
  std::shared_ptr<wystrel::FileControl> fileSystem;
  std::array<std::unique_ptr<harrowel::IntegerData>, 5> counters;
  std::string returnBuffer;
  int16_t charsRead = 0;
  bool started = false;
};

LibraryState& State() {
  // Never destroyed: other libraries' objects may reach it while the process ends.
  static LibraryState& state = *new LibraryState;
  static const bool registered = [] {
    rt::RegisterProcessReset([] { state = LibraryState{}; });
    return true;
  }();
  (void)registered;
  // The library's start-up: a new default file system.
  if (!state.started) {
    state.started = true;
    state.fileSystem = std::make_shared<wystrel::FileControl>();
    state.returnBuffer.assign(128, '\0');
  }
  return state;
}

}  // namespace

std::shared_ptr<wystrel::FileControl>& INIFileSystem() { return State().fileSystem; }

void BumpINIObjectCounter(const int16_t& Index, const int16_t& Amount) {
  if (Index < 1 || Index > 5) rt::Raise(rt::err::SubscriptOutOfRange);
  auto& counter = State().counters[static_cast<size_t>(Index - 1)];
  if (!counter) counter = std::make_unique<harrowel::IntegerData>();
  counter->Add(Amount);
}

int16_t INIObjectCounter(int16_t Index) {
  if (Index < 1 || Index > 5) rt::Raise(rt::err::SubscriptOutOfRange);
  auto& counter = State().counters[static_cast<size_t>(Index - 1)];
  return counter ? counter->Value() : 0;
}

std::string& INIReturnBuffer() { return State().returnBuffer; }
int16_t& INICharsRead() { return State().charsRead; }

}  // namespace quillane
