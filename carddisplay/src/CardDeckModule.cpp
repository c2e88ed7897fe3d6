#include "CardDeckModule.h"

#include <array>

#include "forms/picture.h"
#include "rt/msgbox.h"
#include "rt/state.h"

namespace tessivar {

namespace {

struct ModuleState {
  std::unique_ptr<picClipWrapper> wrapper;
  std::array<int16_t, kIntegerStackSize + 1> stack{};  // index 0 unused
  int16_t count = 0;
};

ModuleState& Module() {
  static auto* s = [] {
    auto* m = new ModuleState();
    rt::RegisterProcessReset([m] { *m = ModuleState(); });
    return m;
  }();
  return *s;
}

}  // namespace

picClipWrapper::picClipWrapper() : clpDisplayCards(std::make_shared<forms::PictureClip>()) {
  clpDisplayCards->LoadPicture("Stuff\\Cards.Bmp");
}

picClipWrapper::~picClipWrapper() { clpDisplayCards->Picture(rt::Image()); }

std::shared_ptr<rt::PictureClip> SharedPictureClip() {
  ModuleState& m = Module();
  if (!m.wrapper) m.wrapper = std::make_unique<picClipWrapper>();
  return m.wrapper->clpDisplayCards;
}

void PushInteger(const int16_t& Value) {
  ModuleState& m = Module();
  if (m.count < kIntegerStackSize) {
    ++m.count;
    m.stack[m.count] = Value;
  } else {
    rt::Beep();
  }
}

int16_t PopInteger() {
  ModuleState& m = Module();
  if (m.count >= 1) return m.stack[m.count--];
  rt::Beep();
  return 0;
}

void PushAndSetInteger(int16_t& Target, const int16_t& NewValue) {
  PushInteger(Target);
  Target = NewValue;
}

void ClearIntegerStackEntries() { Module().stack.fill(0); }
int16_t IntegerStackCount() { return Module().count; }

int32_t OtherOfTwo(const int32_t& Value, const int32_t& Choice1, const int32_t& Choice2) {
  if (Value == Choice1) return Choice2;
  if (Value == Choice2) return Choice1;
  return Value;
}

}  // namespace tessivar
