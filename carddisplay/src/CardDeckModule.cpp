/*
 * Keeps the library's shared state in one process-wide LibraryState: the clip form, made only when
 * first asked for, and a one-based integer stack whose push and pop beep rather than fail.
 */
#include "CardDeckModule.h"

#include <array>

#include "forms/picture.h"
#include "rt/msgbox.h"
#include "rt/state.h"
#include "library.h"

namespace tessivar {

namespace detail {
LibraryState& State() { return rt::ProcessState<LibraryState>(); }
}  // namespace detail

picClipWrapper::picClipWrapper() : clpDisplayCards(std::make_shared<forms::PictureClip>()) {
  clpDisplayCards->LoadPicture("Stuff\\Cards.Bmp");
}

picClipWrapper::~picClipWrapper() { clpDisplayCards->Picture(rt::Image()); }

std::shared_ptr<rt::PictureClip> SharedPictureClip() {
  detail::LibraryState& m = detail::State();
  if (!m.clipWrapper) m.clipWrapper = std::make_unique<picClipWrapper>();
  return m.clipWrapper->clpDisplayCards;
}

void PushInteger(const int16_t& Value) {
  detail::LibraryState& m = detail::State();
  // The count is raised before storing, so entries sit at 1 to 100: from a count of 0 the value
  // lands in index 1 and the count becomes 1.
  if (m.integerCount < kIntegerStackSize) {
    ++m.integerCount;
    m.integerStack[m.integerCount] = Value;
  } else {
    rt::Beep();
  }
}

int16_t PopInteger() {
  detail::LibraryState& m = detail::State();
  // Reads the top index, then lowers the count: a count of 3 returns entry 3 and leaves 2.
  if (m.integerCount >= 1) return m.integerStack[m.integerCount--];
  rt::Beep();
  return 0;
}

void PushAndSetInteger(int16_t& Target, const int16_t& NewValue) {
  PushInteger(Target);
  Target = NewValue;
}

void ClearIntegerStackEntries() { detail::State().integerStack.fill(0); }
int16_t IntegerStackCount() { return detail::State().integerCount; }

int32_t OtherOfTwo(const int32_t& Value, const int32_t& Choice1, const int32_t& Choice2) {
  if (Value == Choice1) return Choice2;
  if (Value == Choice2) return Choice1;
  return Value;
}

}  // namespace tessivar
