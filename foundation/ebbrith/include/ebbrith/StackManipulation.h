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

// The seven stacks shared by every StackManipulation object: the library's process state,
// made on first use. The process reset empties them and frees their storage; the set
// itself never moves, so an object keeps its address (and no call checks that it exists).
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
  void OnProcessReset() {
    limit = 0;
    ForEach([](auto& st) { st.Reset(); });
  }
};
StackSet& Stacks();
}  // namespace detail

class StackManipulation {
 public:
  // Creating an object sets the stack limit to 100 and makes the storage ready.
  StackManipulation();

  void BDrop() { stacks_->b.Drop(); }
  bool BPop() { return stacks_->b.Pop(); }
  void BPush(const bool& PushValue) { stacks_->b.Push(PushValue, stacks_->limit); }
  void BPushAndSet(bool& PushWhat, const bool& SetTo);

  void CDrop();
  std::string CPop();
  void CPush(const std::string& PushValue);
  void CPushAndSet(std::string& PushWhat, const std::string& SetTo);

  void DDrop() { stacks_->d.Drop(); }
  double DPop() { return stacks_->d.Pop(); }
  void DPush(const double& PushValue) { stacks_->d.Push(PushValue, stacks_->limit); }
  void DPush2(const double& PushValue1, const double& PushValue2);
  void DPushAndSet(double& PushWhat, const double& SetTo);
  double DSnag();

  void IDrop() { stacks_->i.Drop(); }
  int16_t IPop() { return stacks_->i.Pop(); }
  void IPush(const int16_t& PushValue) { stacks_->i.Push(PushValue, stacks_->limit); }
  void IPush2(const int16_t& PushValue1, const int16_t& PushValue2);
  void IPushAndSet(int16_t& PushWhat, const int16_t& SetTo);
  int16_t ISnag();

  void LDrop() { stacks_->l.Drop(); }
  int32_t LPop() { return stacks_->l.Pop(); }
  void LPush(const int32_t& PushValue) { stacks_->l.Push(PushValue, stacks_->limit); }
  void LPushAndSet(int32_t& PushWhat, const int32_t& SetTo);

  rt::Variant Pop();
  void Push(const rt::Variant& PushValue);
  void Push2(const rt::Variant& PushValue1, const rt::Variant& PushValue2);
  void PushAndSet(rt::Variant& PushWhat, const rt::Variant& SetTo);
  rt::Variant Snag();

  void SDrop() { stacks_->s.Drop(); }
  float SPop() { return stacks_->s.Pop(); }
  void SPush(const float& PushValue) { stacks_->s.Push(PushValue, stacks_->limit); }
  void SPushAndSet(float& PushWhat, const float& SetTo);

  // Makes the storage of every stack hold slots 0..limit. Values already pushed are
  // kept (a later object must not wipe what others pushed); the tops are not changed.
  void SetupTheStacks();

  int16_t theStackLimit() const;
  void theStackLimit(int16_t limit);

 private:
  detail::StackSet* stacks_;  // the process's
};

}  // namespace ebbrith
