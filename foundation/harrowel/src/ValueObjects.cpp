// The stack members of the value objects: each reaches its typed stack through the one
// StackManipulation object of this library.
#include "harrowel/BooleanData.h"
#include "harrowel/DoubleData.h"
#include "harrowel/LongData.h"
#include "harrowel/OrvaneData.h"
#include "harrowel/SingleData.h"
#include "harrowel/ValueStacks.h"

namespace harrowel {

// LongData keeps its values on the long stack, which OrvaneData also uses, so a value pushed by
// either class can be popped by the other.
void LongData::Drop() { detail::Stacks().LDrop(); }
// value_ is assigned only after LPop returns, so a thrown underflow leaves it as it was; the
// Single and Double Pops below keep the same order.
void LongData::Pop() { value_ = detail::Stacks().LPop(); }
void LongData::Push() { detail::Stacks().LPush(value_); }
void LongData::PushAndSet(int32_t SetToValue) { detail::Stacks().LPushAndSet(value_, SetToValue); }

void SingleData::Drop() { detail::Stacks().SDrop(); }
void SingleData::Pop() { value_ = detail::Stacks().SPop(); }
void SingleData::Push() { detail::Stacks().SPush(value_); }
void SingleData::PushAndSet(float SetToValue) { detail::Stacks().SPushAndSet(value_, SetToValue); }

void DoubleData::Drop() { detail::Stacks().DDrop(); }
void DoubleData::Pop() { value_ = detail::Stacks().DPop(); }
void DoubleData::Push() { detail::Stacks().DPush(value_); }
void DoubleData::PushAndSet(double SetToValue) { detail::Stacks().DPushAndSet(value_, SetToValue); }

// BooleanData's stack members never touch the object's own value: they push, pop and set only the
// values the caller passes.
bool BooleanData::Pop() { return detail::Stacks().BPop(); }
void BooleanData::Push(bool PushValue) { detail::Stacks().BPush(PushValue); }
void BooleanData::PushAndSet(bool& PushValue, bool SetToValue) { detail::Stacks().BPushAndSet(PushValue, SetToValue); }

OrvaneIndentificationData OrvaneData::Pop() {
  return static_cast<OrvaneIndentificationData>(detail::Stacks().LPop());
}
void OrvaneData::Push(OrvaneIndentificationData PushValue) {
  detail::Stacks().LPush(static_cast<int32_t>(PushValue));
}
void OrvaneData::PushAndSet(OrvaneIndentificationData& PushValue, OrvaneIndentificationData SetToValue) {
  // LPushAndSet needs an int32_t reference, so the stamp goes through a local and is written back
  // only if the call returns; a thrown overflow leaves PushValue unchanged.
  int32_t held = static_cast<int32_t>(PushValue);
  detail::Stacks().LPushAndSet(held, static_cast<int32_t>(SetToValue));
  PushValue = static_cast<OrvaneIndentificationData>(held);
}

}  // namespace harrowel
