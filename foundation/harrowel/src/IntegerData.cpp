/*
 * Gives IntegerData its stack members, each passing value_ to or from the integer stack of the one
 * StackManipulation object the library shares.
 */
#include "harrowel/IntegerData.h"

#include "harrowel/ValueStacks.h"

namespace harrowel {

void IntegerData::Drop() { detail::Stacks().IDrop(); }
void IntegerData::Pop() { value_ = detail::Stacks().IPop(); }
void IntegerData::Push() { detail::Stacks().IPush(value_); }
void IntegerData::PushAndSet(int16_t SetToValue) { detail::Stacks().IPushAndSet(value_, SetToValue); }

}  // namespace harrowel
