#include "ebbrith/StackManipulation.h"

#include <deque>

#include "rt/error.h"
#include "rt/state.h"

namespace ebbrith {

int32_t StackErrorNumber() { return rt::kObjectErrorBase + 172; }

namespace {

template <class T>
struct Stack {
  explicit Stack(const char* n) : name(n) {}
  const char* name;
  std::deque<T> slots;  // slot 0 is never written by a push
  int32_t top = 0;

  [[noreturn]] void Fail(const char* what) const {
    rt::Raise(StackErrorNumber(), kProjectName, std::string("*Orvane: ") + name + " Stack " + what);
  }
  T& Slot(int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= slots.size()) rt::Raise(rt::err::SubscriptOutOfRange);
    return slots[static_cast<size_t>(i)];
  }
  void Push(const T& v, int32_t limit) {
    if (top >= limit) Fail("Overflow");
    Slot(top + 1) = v;
    ++top;
  }
  T Pop() {
    if (top <= 0) Fail("Underflow");
    T v = Slot(top);
    --top;
    return v;
  }
  void Drop() {
    if (top <= 0) Fail("Underflow");
    --top;
  }
  T Snag() { return top <= 0 ? (slots.empty() ? T{} : slots[0]) : Slot(top); }
  void Setup(int32_t limit) { slots.resize(static_cast<size_t>(limit < 0 ? 1 : limit + 1)); }
  void Reset() {
    slots.clear();
    top = 0;
  }
};

struct Stacks {
  int16_t limit = 0;
  Stack<bool> b{"Boolean"};
  Stack<std::string> c{"String"};
  Stack<double> d{"Double"};
  Stack<int16_t> i{"Integer"};
  Stack<int32_t> l{"Long"};
  Stack<float> s{"Single"};
  Stack<rt::Variant> v{"Variant"};

  template <class F>
  void ForEach(F f) {
    f(b), f(c), f(d), f(i), f(l), f(s), f(v);
  }
};

Stacks& S() {
  static Stacks* stacks = [] {
    auto* p = new Stacks();
    rt::RegisterProcessReset([p] {
      p->limit = 0;
      p->ForEach([](auto& st) { st.Reset(); });
    });
    return p;
  }();
  return *stacks;
}

template <class T>
void PushThenSet(Stack<T>& st, T& what, const T& setTo) {
  st.Push(what, S().limit);
  what = setTo;
}

}  // namespace

StackManipulation::StackManipulation() {
  S().limit = 100;
  SetupTheStacks();
}

void StackManipulation::SetupTheStacks() {
  int32_t limit = S().limit;
  S().ForEach([limit](auto& st) { st.Setup(limit); });
}
int16_t StackManipulation::theStackLimit() const { return S().limit; }
void StackManipulation::theStackLimit(int16_t limit) { S().limit = limit; }

void StackManipulation::BDrop() { S().b.Drop(); }
bool StackManipulation::BPop() { return S().b.Pop(); }
void StackManipulation::BPush(const bool& PushValue) { S().b.Push(PushValue, S().limit); }
void StackManipulation::BPushAndSet(bool& PushWhat, const bool& SetTo) { PushThenSet(S().b, PushWhat, SetTo); }

void StackManipulation::CDrop() { S().c.Drop(); }
std::string StackManipulation::CPop() { return S().c.Pop(); }
void StackManipulation::CPush(const std::string& PushValue) { S().c.Push(PushValue, S().limit); }
void StackManipulation::CPushAndSet(std::string& PushWhat, const std::string& SetTo) {
  PushThenSet(S().c, PushWhat, SetTo);
}

void StackManipulation::DDrop() { S().d.Drop(); }
double StackManipulation::DPop() { return S().d.Pop(); }
void StackManipulation::DPush(const double& PushValue) { S().d.Push(PushValue, S().limit); }
void StackManipulation::DPush2(const double& PushValue1, const double& PushValue2) {
  DPush(PushValue1);
  DPush(PushValue2);
}
void StackManipulation::DPushAndSet(double& PushWhat, const double& SetTo) { PushThenSet(S().d, PushWhat, SetTo); }
double StackManipulation::DSnag() { return S().d.Snag(); }

void StackManipulation::IDrop() { S().i.Drop(); }
int16_t StackManipulation::IPop() { return S().i.Pop(); }
void StackManipulation::IPush(const int16_t& PushValue) { S().i.Push(PushValue, S().limit); }
void StackManipulation::IPush2(const int16_t& PushValue1, const int16_t& PushValue2) {
  IPush(PushValue1);
  IPush(PushValue2);
}
void StackManipulation::IPushAndSet(int16_t& PushWhat, const int16_t& SetTo) { PushThenSet(S().i, PushWhat, SetTo); }
int16_t StackManipulation::ISnag() { return S().i.Snag(); }

void StackManipulation::LDrop() { S().l.Drop(); }
int32_t StackManipulation::LPop() { return S().l.Pop(); }
void StackManipulation::LPush(const int32_t& PushValue) { S().l.Push(PushValue, S().limit); }
void StackManipulation::LPushAndSet(int32_t& PushWhat, const int32_t& SetTo) { PushThenSet(S().l, PushWhat, SetTo); }

rt::Variant StackManipulation::Pop() { return S().v.Pop(); }
void StackManipulation::Push(const rt::Variant& PushValue) { S().v.Push(PushValue, S().limit); }
void StackManipulation::Push2(const rt::Variant& PushValue1, const rt::Variant& PushValue2) {
  Push(PushValue1);
  Push(PushValue2);
}
void StackManipulation::PushAndSet(rt::Variant& PushWhat, const rt::Variant& SetTo) {
  PushThenSet(S().v, PushWhat, SetTo);
}
rt::Variant StackManipulation::Snag() { return S().v.Snag(); }

void StackManipulation::SDrop() { S().s.Drop(); }
float StackManipulation::SPop() { return S().s.Pop(); }
void StackManipulation::SPush(const float& PushValue) { S().s.Push(PushValue, S().limit); }
void StackManipulation::SPushAndSet(float& PushWhat, const float& SetTo) { PushThenSet(S().s, PushWhat, SetTo); }

}  // namespace ebbrith
