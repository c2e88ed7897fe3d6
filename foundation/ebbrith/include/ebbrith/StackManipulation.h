#pragma once
// The seven typed stacks shared by every value object in the process.
#include <algorithm>
#include <cstdint>
#include <string>

#include "rt/variant.h"

namespace ebbrith {

// The library's project name, the source of its errors.
inline constexpr const char* kProjectName = "Orvane_MathAndData";
// Number of every stack error (object-error base + 172).
int32_t StackErrorNumber();

namespace detail {
// "*Orvane: <name> Stack <what>" as the stack error.
[[noreturn]] void StackFailure(const char* name, const char* what);
// A slot outside the storage: 9.
[[noreturn]] void StackSlotMissing();

// One typed stack: slots 0..size-1 in one block; slot 0 is never written by a push.
// Push and pop are inline: they are the hot path of every value object.
template <class T>
struct TypedStack {
  const char* name;
  T* slots = nullptr;
  int32_t size = 0;
  int32_t top = 0;

  void Push(const T& v, int32_t limit) {
    if (top >= limit) [[unlikely]] StackFailure(name, "Overflow");
    if (top + 1 >= size) [[unlikely]] StackSlotMissing();
    slots[++top] = v;
  }
  T Pop() {
    if (top <= 0) [[unlikely]] StackFailure(name, "Underflow");
    if (top >= size) [[unlikely]] StackSlotMissing();
    return slots[top--];
  }
  void Drop() {
    if (top <= 0) [[unlikely]] StackFailure(name, "Underflow");
    --top;
  }
  T Snag() const {
    if (top <= 0) return size == 0 ? T{} : slots[0];
    if (top >= size) StackSlotMissing();
    return slots[top];
  }
  // Storage for slots 0..limit; values already there are kept, the top is not changed.
  void Setup(int32_t limit) {
    const int32_t want = limit < 0 ? 1 : limit + 1;
    if (want == size) return;
    T* grown = new T[static_cast<size_t>(want)]();
    std::copy(slots, slots + std::min(size, want), grown);
    delete[] slots;
    slots = grown;
    size = want;
  }
  void Reset() {
    delete[] slots;
    slots = nullptr;
    size = 0;
    top = 0;
  }
};

// The seven stacks shared by every StackManipulation object, made when the library loads
// (so no call checks whether they exist). The storage stays reachable until exit.
struct StackSet {
  int16_t limit = 0;
  TypedStack<bool> b{"Boolean"};
  TypedStack<std::string> c{"String"};
  TypedStack<double> d{"Double"};
  TypedStack<int16_t> i{"Integer"};
  TypedStack<int32_t> l{"Long"};
  TypedStack<float> s{"Single"};
  TypedStack<rt::Variant> v{"Variant"};

  template <class F>
  void ForEach(F f) {
    f(b), f(c), f(d), f(i), f(l), f(s), f(v);
  }
};
extern StackSet theStacks;
}  // namespace detail

class StackManipulation {
 public:
  // Creating an object sets the stack limit to 100 and makes the storage ready.
  StackManipulation();

  void BDrop() { detail::theStacks.b.Drop(); }
  bool BPop() { return detail::theStacks.b.Pop(); }
  void BPush(const bool& PushValue) { detail::theStacks.b.Push(PushValue, detail::theStacks.limit); }
  void BPushAndSet(bool& PushWhat, const bool& SetTo);

  void CDrop();
  std::string CPop();
  void CPush(const std::string& PushValue);
  void CPushAndSet(std::string& PushWhat, const std::string& SetTo);

  void DDrop() { detail::theStacks.d.Drop(); }
  double DPop() { return detail::theStacks.d.Pop(); }
  void DPush(const double& PushValue) { detail::theStacks.d.Push(PushValue, detail::theStacks.limit); }
  void DPush2(const double& PushValue1, const double& PushValue2);
  void DPushAndSet(double& PushWhat, const double& SetTo);
  double DSnag();

  void IDrop() { detail::theStacks.i.Drop(); }
  int16_t IPop() { return detail::theStacks.i.Pop(); }
  void IPush(const int16_t& PushValue) { detail::theStacks.i.Push(PushValue, detail::theStacks.limit); }
  void IPush2(const int16_t& PushValue1, const int16_t& PushValue2);
  void IPushAndSet(int16_t& PushWhat, const int16_t& SetTo);
  int16_t ISnag();

  void LDrop() { detail::theStacks.l.Drop(); }
  int32_t LPop() { return detail::theStacks.l.Pop(); }
  void LPush(const int32_t& PushValue) { detail::theStacks.l.Push(PushValue, detail::theStacks.limit); }
  void LPushAndSet(int32_t& PushWhat, const int32_t& SetTo);

  rt::Variant Pop();
  void Push(const rt::Variant& PushValue);
  void Push2(const rt::Variant& PushValue1, const rt::Variant& PushValue2);
  void PushAndSet(rt::Variant& PushWhat, const rt::Variant& SetTo);
  rt::Variant Snag();

  void SDrop() { detail::theStacks.s.Drop(); }
  float SPop() { return detail::theStacks.s.Pop(); }
  void SPush(const float& PushValue) { detail::theStacks.s.Push(PushValue, detail::theStacks.limit); }
  void SPushAndSet(float& PushWhat, const float& SetTo);

  // Makes the storage of every stack hold slots 0..limit. Values already pushed are
  // kept (a later object must not wipe what others pushed); the tops are not changed.
  void SetupTheStacks();

  int16_t theStackLimit() const;
  void theStackLimit(int16_t limit);
};

}  // namespace ebbrith
