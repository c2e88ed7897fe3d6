#include "ebbrith/StackManipulation.h"


#include "rt/error.h"
#include "rt/state.h"

namespace ebbrith {

int32_t StackErrorNumber() { return rt::kObjectErrorBase + 172; }

namespace detail {

void StackFailure(const char* name, const char* what) {
  rt::Raise(StackErrorNumber(), kProjectName, std::string("*Orvane: ") + name + " Stack " + what);
}
void StackSlotMissing() { rt::Raise(rt::err::SubscriptOutOfRange); }

StackSet theStacks;

namespace {
// Registered when the library loads: the reset empties the stacks and their storage.
const bool resetRegistered = [] {
  rt::RegisterProcessReset([] {
    theStacks.limit = 0;
    theStacks.ForEach([](auto& st) { st.Reset(); });
  });
  return true;
}();
}  // namespace

}  // namespace detail

namespace {

detail::StackSet& S() { return detail::theStacks; }

template <class T>
void PushThenSet(detail::TypedStack<T>& st, T& what, const T& setTo) {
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

void StackManipulation::BPushAndSet(bool& PushWhat, const bool& SetTo) { PushThenSet(S().b, PushWhat, SetTo); }

void StackManipulation::CDrop() { S().c.Drop(); }
std::string StackManipulation::CPop() { return S().c.Pop(); }
void StackManipulation::CPush(const std::string& PushValue) { S().c.Push(PushValue, S().limit); }
void StackManipulation::CPushAndSet(std::string& PushWhat, const std::string& SetTo) {
  PushThenSet(S().c, PushWhat, SetTo);
}

void StackManipulation::DPush2(const double& PushValue1, const double& PushValue2) {
  DPush(PushValue1);
  DPush(PushValue2);
}
void StackManipulation::DPushAndSet(double& PushWhat, const double& SetTo) { PushThenSet(S().d, PushWhat, SetTo); }
double StackManipulation::DSnag() { return S().d.Snag(); }

void StackManipulation::IPush2(const int16_t& PushValue1, const int16_t& PushValue2) {
  IPush(PushValue1);
  IPush(PushValue2);
}
void StackManipulation::IPushAndSet(int16_t& PushWhat, const int16_t& SetTo) { PushThenSet(S().i, PushWhat, SetTo); }
int16_t StackManipulation::ISnag() { return S().i.Snag(); }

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

void StackManipulation::SPushAndSet(float& PushWhat, const float& SetTo) { PushThenSet(S().s, PushWhat, SetTo); }

}  // namespace ebbrith
