/*
 * Gives every StackManipulation object the same process-wide set of typed stacks, reached through
 * the pointer taken at construction. Every push is checked against one shared limit. Storage is
 * sized to that limit only when SetupTheStacks runs, so changing the limit alone resizes nothing.
 * A stack failure becomes a runtime error: overflow and underflow carry this library's own number,
 * and a missing storage slot carries a subscript error.
 */
#include "ebbrith/StackManipulation.h"


#include "rt/error.h"
#include "rt/state.h"

namespace ebbrith {

int32_t StackErrorNumber() { return rt::kObjectErrorBase + 172; }

namespace detail {

// Builds a description such as "*Orvane: Integer Stack Underflow" from the type name and the
// failure word, and raises it with the project name as the source.
void StackFailure(const char* name, const char* what) {
  rt::Raise(StackErrorNumber(), kProjectName, std::string("*Orvane: ") + name + " Stack " + what);
}
void StackSlotMissing() { rt::Raise(rt::err::SubscriptOutOfRange); }

// Every call returns the same process-wide set, which is why a second object sees the values
// pushed through the first.
StackSet& Stacks() { return rt::ProcessState<StackSet>(); }

}  // namespace detail

namespace {

// Pushes the old value first and assigns only afterwards. If Push raises on overflow, the
// assignment never runs and the caller's variable keeps its value.
template <class T>
void PushThenSet(detail::TypedStack<T>& st, int32_t limit, T& what, const T& setTo) {
  st.Push(what, limit);
  what = setTo;
}

}  // namespace

// Each construction writes 100 into the shared limit and sets the shared storage up again.
// Creating any object therefore resets the limit that all other objects see, while values already
// pushed stay.
StackManipulation::StackManipulation() : stacks_(&detail::Stacks()) {
  stacks_->limit = 100;
  SetupTheStacks();
}

// Needed after theStackLimit changes the limit, because the setter alone leaves the storage at its
// old size.
void StackManipulation::SetupTheStacks() {
  int32_t limit = stacks_->limit;
  stacks_->ForEach([limit](auto& st) { st.Setup(limit); });
}
int16_t StackManipulation::theStackLimit() const { return stacks_->limit; }
void StackManipulation::theStackLimit(int16_t limit) { stacks_->limit = limit; }

void StackManipulation::BPushAndSet(bool& PushWhat, const bool& SetTo) { PushThenSet(stacks_->b, stacks_->limit, PushWhat, SetTo); }

void StackManipulation::CDrop() { stacks_->c.Drop(); }
std::string StackManipulation::CPop() { return stacks_->c.Pop(); }
void StackManipulation::CPush(const std::string& PushValue) { stacks_->c.Push(PushValue, stacks_->limit); }
void StackManipulation::CPushAndSet(std::string& PushWhat, const std::string& SetTo) {
  PushThenSet(stacks_->c, stacks_->limit, PushWhat, SetTo);
}

// Pushes in argument order, so the second value ends on top and is popped first.
void StackManipulation::DPush2(const double& PushValue1, const double& PushValue2) {
  DPush(PushValue1);
  DPush(PushValue2);
}
void StackManipulation::DPushAndSet(double& PushWhat, const double& SetTo) { PushThenSet(stacks_->d, stacks_->limit, PushWhat, SetTo); }
double StackManipulation::DSnag() { return stacks_->d.Snag(); }

void StackManipulation::IPush2(const int16_t& PushValue1, const int16_t& PushValue2) {
  IPush(PushValue1);
  IPush(PushValue2);
}
void StackManipulation::IPushAndSet(int16_t& PushWhat, const int16_t& SetTo) { PushThenSet(stacks_->i, stacks_->limit, PushWhat, SetTo); }
int16_t StackManipulation::ISnag() { return stacks_->i.Snag(); }

void StackManipulation::LPushAndSet(int32_t& PushWhat, const int32_t& SetTo) { PushThenSet(stacks_->l, stacks_->limit, PushWhat, SetTo); }

rt::Variant StackManipulation::Pop() { return stacks_->v.Pop(); }
void StackManipulation::Push(const rt::Variant& PushValue) { stacks_->v.Push(PushValue, stacks_->limit); }
void StackManipulation::Push2(const rt::Variant& PushValue1, const rt::Variant& PushValue2) {
  Push(PushValue1);
  Push(PushValue2);
}
void StackManipulation::PushAndSet(rt::Variant& PushWhat, const rt::Variant& SetTo) {
  PushThenSet(stacks_->v, stacks_->limit, PushWhat, SetTo);
}
rt::Variant StackManipulation::Snag() { return stacks_->v.Snag(); }

void StackManipulation::SPushAndSet(float& PushWhat, const float& SetTo) { PushThenSet(stacks_->s, stacks_->limit, PushWhat, SetTo); }

}  // namespace ebbrith
