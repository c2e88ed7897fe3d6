/*
 * Out-of-line MathSubs members: the Variant arithmetic, the magnitude- and limit-tracking steps,
 * the range tests, the summation and the two random variations. Random draws come from a slot that
 * is looked up once and shared by PlusOrMinus and PlusOrMinusValue, so the order of calls decides
 * which draws each one gets.
 */
#include "ebbrith/MathSubs.h"

#include "ebbrith/CommonSUBs.h"
#include "rt/random.h"

namespace ebbrith {

namespace {

// Magnitude of a 16-bit value; -32768 has none that fits, an overflow.
int16_t Abs16(int16_t v) { return v < 0 ? rt::Neg16(v) : v; }

// The slot reference is bound on the first call only, but Get is asked for the source on every
// call.
rt::RandomNumberSource& Random() {
  static rt::RandomSlot& slot = rt::LibraryRandom("ebbrith");
  return slot.Get();
}

}  // namespace

void MathSubs::Divide(rt::Variant& Numerator, const int16_t& Denominator) const {
  Numerator = Numerator / rt::Variant(Denominator);
}

void MathSubs::Multiply(const int16_t& Multiplier, rt::Variant& Multiplicand) const {
  Multiplicand = rt::Variant(Multiplier) * Multiplicand;
}

rt::Variant MathSubs::RaiseTo(const int16_t& NumberToRaise, const int16_t& RaiseToPower) const {
  return rt::Variant(Exponentiate(NumberToRaise, RaiseToPower));
}

void MathSubs::IncrementAndSetMaximum(int16_t& TargetValue, int16_t& TargetMaximum) const {
  // One step away from zero: the value plus its sign; 0 stays 0.
  int16_t sign = TargetValue > 0 ? int16_t{1} : TargetValue < 0 ? int16_t{-1} : int16_t{0};
  // Steps away from zero: -4 gives -5 and 4 gives 5. The checked add raises at either end of the
  // 16-bit range.
  int16_t v = rt::Add16(TargetValue, sign);
  // Both magnitudes are taken before anything is stored, so an overflow changes nothing.
  bool larger = Abs16(v) > Abs16(TargetMaximum);
  TargetValue = v;
  // The comparison uses magnitudes, but the stored maximum keeps its sign: a value of -6 replaces
  // a maximum of 5.
  if (larger) TargetMaximum = v;
}

void MathSubs::IncrementAndNegate(int16_t& TargetValue, const int16_t& TargetLimit) const {
  // With limit 3 the value goes 1, 2, then 3 becomes -3, and after that the magnitude test stops
  // it. Abs16 raises for -32768.
  if (Abs16(TargetValue) >= TargetLimit) return;
  int16_t v = rt::Add16(TargetValue, 1);
  TargetValue = v == TargetLimit ? rt::Neg16(v) : v;
}

rt::Variant MathSubs::getAndIncrementToLimit(int16_t& TargetValue, const int16_t& TargetLimit) const {
  int16_t old = TargetValue;
  // The stepped result is discarded here; only the old value is returned.
  IncrementToLimitAndGet(TargetValue, TargetLimit);
  return rt::Variant(old);
}

int16_t MathSubs::retIncrementToLimit(int16_t& retValue, const rt::Variant& retLimit) const {
  int16_t v = rt::Add16(retValue, 1);
  // A comparison with Null is never true; text that is no number raises 13.
  if (!retLimit.IsNull() && v > retLimit.ToDouble()) v = 1;
  return retValue = v;
}

int16_t MathSubs::retDecrementToLimit(int16_t& retValue, const rt::Variant& retLimit) const {
  int16_t v = rt::Sub16(retValue, 1);
  // The Variant limit is converted only when the count wraps below 1.
  if (v < 1) v = retLimit.ToInteger();
  return retValue = v;
}

bool MathSubs::Between(const int16_t& TestValue, int16_t& BetweenValue1, int16_t& BetweenValue2) const {
  // The swap reaches the caller's variables, so they come back ordered.
  if (BetweenValue2 < BetweenValue1) CommonSUBs::SWAPInt(BetweenValue1, BetweenValue2);
  return BetweenValue1 <= TestValue && TestValue <= BetweenValue2;
}

bool MathSubs::IsBetween(const int16_t& CheckValue, const int16_t& LowerValue, const int16_t& HigherValue) const {
  // The copies let Between reorder without touching the caller's bounds.
  int16_t low = LowerValue, high = HigherValue;
  return Between(CheckValue, low, high);
}

float MathSubs::PercentOfIncrease(const rt::Variant& LoValue, const rt::Variant& HiValue) const {
  // The subtraction and the division are Variant operations, and only the final value is narrowed
  // to a single.
  return ((HiValue - LoValue) / LoValue).ToSingle();
}

// The result is kept as a double inside the Variant and is not narrowed.
rt::Variant MathSubs::Radians(const int16_t& Degrees) const { return rt::Variant(Degrees * 3.1415926537 / 180); }

int16_t MathSubs::ESummation(const int16_t& SumStart, const int16_t& SumLimit) const {
  int16_t sum = 0;
  // A 32-bit counter lets the loop end even when SumLimit is 32767. The checked Add raises once
  // the sum passes 32767: 1 to 255 gives 32640, but 1 to 256 raises. A start above the limit gives
  // 0.
  for (int32_t i = SumStart; i <= SumLimit; ++i) Add(static_cast<int16_t>(i), sum);
  return sum;
}

int16_t MathSubs::PlusOrMinus(const int16_t& ValueIn, const int16_t& Variance) const {
  rt::RandomNumberSource& source = Random();
  int16_t amount = source.RandomUpTo(Variance);
  int16_t sign = source.RandomBetween(-1, 1);
  // The product is formed in 32 bits, so only a final result outside 16 bits raises.
  return rt::CheckInt16(int32_t{ValueIn} + int32_t{sign} * amount);
}

int16_t MathSubs::PlusOrMinusValue(const int16_t& ValueIn) const {
  int16_t sign = Random().RandomBetween(-1, 1);
  // Checked multiply: -32768 times -1 raises.
  return rt::Mul16(ValueIn, sign);
}

}  // namespace ebbrith
