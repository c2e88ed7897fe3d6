/*
 * Keeps the INI library's process-wide state behind accessors that each pass through Started, so
 * the first call of any of them runs the start-up once: a default file system and a 128-character
 * buffer of NULs.
 */
#include "quillane/INIGoodies.h"

#include "rt/error.h"
#include "library.h"
#include "rt/state.h"

namespace quillane {

namespace detail {
LibraryState& State() { return rt::ProcessState<LibraryState>(); }
}  // namespace detail

namespace {

detail::LibraryState& Started() {
  detail::LibraryState& state = detail::State();
  // The library's start-up: a new default file system.
  if (!state.started) {
    state.started = true;
    state.fileSystem = std::make_shared<wystrel::FileControl>();
    state.returnBuffer.assign(128, '\0');
  }
  return state;
}

}  // namespace

// This returns a reference into the state, so assigning through it replaces the file system that
// every later reader of the library uses.
std::shared_ptr<wystrel::FileControl>& INIFileSystem() { return Started().fileSystem; }

void BumpINIObjectCounter(const int16_t& Index, const int16_t& Amount) {
  if (Index < 1 || Index > 5) rt::Raise(rt::err::SubscriptOutOfRange);
  // Index 1..5 maps to slots 0..4. A slot's counter is made on its first bump, and an unbumped
  // slot reads 0.
  auto& counter = Started().counters[static_cast<size_t>(Index - 1)];
  if (!counter) counter = std::make_unique<harrowel::IntegerData>();
  counter->Add(Amount);
}

int16_t INIObjectCounter(int16_t Index) {
  if (Index < 1 || Index > 5) rt::Raise(rt::err::SubscriptOutOfRange);
  auto& counter = Started().counters[static_cast<size_t>(Index - 1)];
  return counter ? counter->Value() : 0;
}

std::string& INIReturnBuffer() { return Started().returnBuffer; }
int16_t& INICharsRead() { return Started().charsRead; }

}  // namespace quillane
