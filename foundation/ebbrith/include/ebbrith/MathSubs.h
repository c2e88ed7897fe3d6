/*
 * Stateless arithmetic helpers over 16- and 32-bit whole numbers, bytes, singles and variants,
 * most of which write their result back through a reference argument. Whole-number steps go
 * through rt's checked add, subtract and multiply, so on overflow the call raises before the
 * assignment and the target keeps its old value. Single results are formed in double and narrowed
 * once by rt::CSng. The wrapping helpers compute the stepped value first and then keep it or
 * substitute a restart value, while the saturating ones compare before stepping. The class holds
 * no state beyond the 32767 constant, so every member is const or static and calls may come in any
 * order.
 */
#pragma once
// Small arithmetic helpers that change their target argument in place. Whole-number
// results are checked (error 6) before anything is stored; single results are computed
// in double precision and stored as singles. The hot helpers are inline so that a
// caller's counter costs no more than the checked arithmetic itself.
#include <cmath>
#include <cstdint>
#include <optional>

#include "rt/arith.h"
#include "rt/variant.h"

namespace ebbrith {

class MathSubs {
 public:
  // --- Whole-number add and subtract into the target ------------------------------
  void Add(const int16_t& Adder, int16_t& TargetValue) const { TargetValue = rt::Add16(TargetValue, Adder); }
  // The order is target minus taker; if rt::Sub16 raises, the assignment never runs and the caller
  // keeps the old value.
  void Subtract(const int16_t& Taker, int16_t& TargetValue) const { TargetValue = rt::Sub16(TargetValue, Taker); }
  void Ladd(const int32_t& Adder, int32_t& TargetValue) const { TargetValue = rt::Add32(TargetValue, Adder); }
  void LSubtract(const int32_t& Subber, int32_t& TargetValue) const { TargetValue = rt::Sub32(TargetValue, Subber); }
  // The 16-bit adder is widened and added with the checked 32-bit add, so only the 32-bit range
  // can overflow.
  void LongAdd(const int16_t& Adder, int32_t& TargetValue) const { TargetValue = rt::Add32(TargetValue, Adder); }
  // Same as LongAdd, under a second name.
  void ILadd(const int16_t& Adder, int32_t& TargetValue) const { LongAdd(Adder, TargetValue); }
  void LongSubtract(const int16_t& Taker, int32_t& TargetValue) const { TargetValue = rt::Sub32(TargetValue, Taker); }
  // Unchecked on purpose: -32768 stays -32768.
  void Negate(int16_t& NegValue) const {
    // Widening first makes -32768 become 32768, and the unsigned cast keeps only the low 16 bits,
    // so the value comes back as -32768 instead of overflowing.
    NegValue = static_cast<int16_t>(static_cast<uint16_t>(-static_cast<int32_t>(NegValue)));
  }
  // Checked, unlike the single version further down: 16384 would give 32768 and raises.
  int16_t IDoubleTheValue(const int16_t& ValueD) const { return rt::Mul16(ValueD, 2); }

  // --- Single-precision arithmetic --------------------------------------------------
  void SAdd(const float& Adder, float& TargetValue) const {
    // Both operands are widened to double so that the only rounding happens when rt::CSng narrows
    // the sum.
    TargetValue = rt::CSng(static_cast<double>(Adder) + double{TargetValue});
  }
  // Same as SAdd.
  void Madd(const float& Adder, float& TargetValue) const { SAdd(Adder, TargetValue); }
  // A 16-bit adder is exact in double, so it joins the sum without loss.
  void IMadd(const int16_t& Adder, float& TargetValue) const {
    TargetValue = rt::CSng(static_cast<double>(Adder) + double{TargetValue});
  }
  // Same as IMadd.
  void ISadd(const int16_t& Adder, float& TargetValue) const { IMadd(Adder, TargetValue); }
  // A 32-bit adder is also exact in double, which a float could not hold for every value.
  void LMadd(const int32_t& Adder, float& TargetValue) const {
    TargetValue = rt::CSng(static_cast<double>(Adder) + double{TargetValue});
  }
  void SSubtractS(const float& Taker, float& TargetValue) const {
    // The order is target minus taker, both in double.
    TargetValue = rt::CSng(double{TargetValue} - double{Taker});
  }
  // Same as SSubtractS.
  void MoneySubtract(const float& Taker, float& TargetValue) const { SSubtractS(Taker, TargetValue); }
  // The whole-number multiplier is exact in double; the product is narrowed once.
  void SMultiply(const int16_t& Multiplier, float& Multiplicand) const {
    Multiplicand = rt::CSng(static_cast<double>(Multiplier) * double{Multiplicand});
  }
  void SMultiplyS(const float& Multiplier, float& Multiplicand) const {
    Multiplicand = rt::CSng(static_cast<double>(Multiplier) * double{Multiplicand});
  }
  // The step of one is taken in double, and the result is narrowed back.
  void SIncrement(float& TargetValue) const { TargetValue = rt::CSng(double{TargetValue} + 1.0); }
  void SDecrement(float& TargetValue) const { TargetValue = rt::CSng(double{TargetValue} - 1.0); }
  // Halved in double before narrowing, with no whole-number rounding: 5 gives 2.5.
  void HalfSingle(float& HalfValue) const { HalfValue = rt::CSng(double{HalfValue} / 2.0); }
  // Returned, not stored; the value is added to itself in double.
  float DoubleTheValue(const float& ValueD) const { return rt::CSng(double{ValueD} + double{ValueD}); }
  // Returns the old Value1; Value1 takes Value2 and Value2 becomes 0.
  float ShiftValues(float& Value1, float& Value2) const {
    float old = Value1;
    Value1 = Value2;
    // Value2 is cleared only after Value1 has taken its value; if both references name the same
    // float, it ends as 0 and the old value is still returned.
    Value2 = 0.0f;
    return old;
  }

  // --- Dynamically typed arithmetic -------------------------------------------------
  void Divide(rt::Variant& Numerator, const int16_t& Denominator) const;
  // Works through rt::Variant's operator*, so the subtype of the result is whatever that operator
  // gives.
  void Multiply(const int16_t& Multiplier, rt::Variant& Multiplicand) const;

  // --- Rounded divisions, decimal shifts and powers (halves to even) ----------------
  void IDivide(int16_t& Numerator, const int16_t& Denominator) const {
    // FloatDiv gives a double quotient and CInt rounds halves to even and checks the 16-bit range:
    // 7/2 gives 4, 5/2 gives 2.
    Numerator = rt::CInt(rt::FloatDiv(Numerator, Denominator));
  }
  void LDivide(int32_t& Numerator, const int16_t& Denominator) const {
    // The same as IDivide, with the quotient rounded into 32 bits.
    Numerator = rt::CLng(rt::FloatDiv(Numerator, Denominator));
  }
  // Halved in double and rounded half to even: 5 gives 2, 7 gives 4, -3 gives -2.
  void HalfInteger(int16_t& HalfValue) const { HalfValue = rt::CInt(HalfValue / 2.0); }
  void ILeftShift(int16_t& ShiftEntry, const int16_t& ShiftAmount) const {
    // A decimal shift: 12 shifted by 2 gives 1200, while 400 shifted by 2 gives 40000, which CInt
    // rejects. A negative amount divides: 125 shifted by -1 is 12.5, which gives 12.
    ShiftEntry = rt::CInt(rt::CheckDouble(ShiftEntry * PowerOfTen(ShiftAmount)));
  }
  void IRightShift(int16_t& ShiftEntry, const int16_t& ShiftAmount) const {
    // Divides by 10 to the power and rounds: 1250 shifted by 2 gives 12, 1350 gives 14.
    ShiftEntry = rt::CInt(rt::FloatDiv(ShiftEntry, PowerOfTen(ShiftAmount)));
  }
  void LLeftShift(int32_t& ShiftEntry, const int16_t& ShiftAmount) const {
    // The 32-bit form of ILeftShift; the double product is checked, then CLng checks the range.
    ShiftEntry = rt::CLng(rt::CheckDouble(ShiftEntry * PowerOfTen(ShiftAmount)));
  }
  void LRightShift(int32_t& ShiftEntry, const int16_t& ShiftAmount) const {
    // The 32-bit form of IRightShift, rounded the same way.
    ShiftEntry = rt::CLng(rt::FloatDiv(ShiftEntry, PowerOfTen(ShiftAmount)));
  }
  int16_t Exponentiate(const int16_t& NumberToRaise, const int16_t& RaiseToPower) const {
    // pow works in double and CInt rounds and checks: 2 to the 15th is 32768 and raises, and 2 to
    // the -1st is 0.5, which rounds to 0.
    return rt::CInt(std::pow(static_cast<double>(NumberToRaise), static_cast<double>(RaiseToPower)));
  }
  // Wraps the 16-bit result of Exponentiate, so the same range and rounding rules apply.
  rt::Variant RaiseTo(const int16_t& NumberToRaise, const int16_t& RaiseToPower) const;
  // The product is a checked 16-bit product before the division.
  int16_t ValuePlusPercent(const int16_t& PlusValue, const int16_t& PlusPercent) const {
    // Because the product is checked in 16 bits first, 1000 plus 50 percent raises even though
    // 1500 would fit.
    int16_t product = rt::Mul16(PlusPercent, PlusValue);
    // 200 and 15 give 3000/100 = 30, so 230; 10 and 25 give 12.5, which rounds half to even to 12.
    return rt::CInt(PlusValue + product / 100.0);
  }

  // --- Plain steps (checked) --------------------------------------------------------
  void Decrement(int16_t& TargetValue) const { TargetValue = rt::Sub16(TargetValue, 1); }
  void Lincrement(int32_t& TargetValue) const { TargetValue = rt::Add32(TargetValue, 1); }
  void LDecrement(int32_t& TargetValue) const { TargetValue = rt::Sub32(TargetValue, 1); }
  // Returns the new value, which is also stored.
  int16_t IncrementAndGet(int16_t& TargetValue) const { return TargetValue = rt::Add16(TargetValue, 1); }
  // Same as IncrementAndGet.
  int16_t retIncrement(int16_t& retValue) const { return retValue = rt::Add16(retValue, 1); }
  int16_t DecrementAndGet(int16_t& TargetValue) const { return TargetValue = rt::Sub16(TargetValue, 1); }
  int16_t retDecrement(int16_t& retValue) const { return retValue = rt::Sub16(retValue, 1); }
  int32_t LincrementAndGet(int32_t& TargetValue) const { return TargetValue = rt::Add32(TargetValue, 1); }
  // Returns the value before the step; on overflow it raises and the target stays as it was.
  int16_t getAndIncrement(int16_t& TargetValue) const {
    int16_t old = TargetValue;
    TargetValue = rt::Add16(TargetValue, 1);
    return old;
  }
  int16_t getAndDecrement(int16_t& TargetValue) const {
    int16_t old = TargetValue;
    TargetValue = rt::Sub16(TargetValue, 1);
    return old;
  }

  // --- Saturating, clamping and magnitude steps -------------------------------------
  // Saturates at 32767 without an error (unlike IncrementAndGet).
  void Increment(int16_t& TargetValue) const {
    if (TargetValue < kMaxInteger) ++TargetValue;
  }
  // Same as Increment.
  void IncrementToMaxInteger(int16_t& TargetValue) const { Increment(TargetValue); }
  // Each target saturates on its own; one at 32767 does not stop the other.
  void DualIncrement(int16_t& TargetValue1, int16_t& TargetValue2) const {
    Increment(TargetValue1);
    Increment(TargetValue2);
  }
  void IncrementToMaximum(int16_t& TargetValue, const int16_t& TargetLimit) const {
    // Stops at the limit; a value already above the limit is left there and not pulled down.
    if (TargetValue < TargetLimit) ++TargetValue;
  }
  void SetMaxValue(int16_t& TargetValue, const int16_t& MaxValue) const {
    // Only lowers the value; anything at or below MaxValue is untouched.
    if (TargetValue > MaxValue) TargetValue = MaxValue;
  }
  void MakeFaceCardATen(int16_t& CardValue) const {
    // Ranks 11 to 13 become 10; every value of 10 or less is left as it is.
    if (CardValue > 10) CardValue = 10;
  }
  // The sum is checked even when it would not be kept.
  void AddToMaximum(const int16_t& Adder, int16_t& TargetValue, const int16_t& TargetLimit) const {
    int16_t sum = rt::Add16(TargetValue, Adder);
    // The sum is kept at exactly the limit, but an overshoot leaves the target unchanged rather
    // than clamped: 8 plus 3 with limit 10 stays 8.
    if (sum <= TargetLimit) TargetValue = sum;
  }
  void LAddToMaximum(const int32_t& Adder, int32_t& TargetValue, const int32_t& TargetLimit) const {
    // The 32-bit form; the checked sum is again formed before the limit test.
    int32_t sum = rt::Add32(TargetValue, Adder);
    if (sum <= TargetLimit) TargetValue = sum;
  }
  void DecrementToZero(int16_t& TargetValue) const {
    // The checked subtract comes first, so -32768 raises; any result below 1 becomes 0, so -5 also
    // ends at 0.
    int16_t v = rt::Sub16(TargetValue, 1);
    TargetValue = v > 0 ? v : int16_t{0};
  }
  void LDecrementToZero(int32_t& TargetValue) const {
    // The 32-bit form of DecrementToZero.
    int32_t v = rt::Sub32(TargetValue, 1);
    TargetValue = v > 0 ? v : 0;
  }
  void DecrementABS(int16_t& TargetValue) const {
    // A step toward zero: 5 gives 4 and -5 gives -4, but 0 takes the minus branch and becomes -1.
    // Neither branch can leave the 16-bit range, so no check is made.
    TargetValue = TargetValue < 0 ? static_cast<int16_t>(TargetValue + 1) : static_cast<int16_t>(TargetValue - 1);
  }
  void BincrementAndSetMax(uint8_t& BTarget, uint8_t& BMax) const {
    // Saturates at 255; the maximum is then raised to match but never lowered.
    if (BTarget < 255) ++BTarget;
    if (BTarget > BMax) BMax = BTarget;
  }
  void IncrementAndSetMaximum(int16_t& TargetValue, int16_t& TargetMaximum) const;
  // Counts toward the limit and flips the sign when it is reached.
  void IncrementAndNegate(int16_t& TargetValue, const int16_t& TargetLimit) const;

  // --- Wrapping steps: a step past the bound restarts ------------------------------
  // At 32767 nothing changes; otherwise counts 1..TargetLimit.
  void IncrementToLimit(int16_t& TargetValue, const int16_t& TargetLimit) const {
    if (TargetValue < kMaxInteger) {
      int16_t v = static_cast<int16_t>(TargetValue + 1);
      // A value already above the limit also restarts: 12 with limit 10 gives 1. The guard keeps
      // the unchecked plus one from overflowing.
      TargetValue = v > TargetLimit ? int16_t{1} : v;
    }
  }
  int16_t IncrementToLimitAndGet(int16_t& TargetValue, const int16_t& TargetLimit) const {
    // Unlike IncrementToLimit, 32767 is not skipped; the checked add raises there.
    int16_t v = rt::Add16(TargetValue, 1);
    return TargetValue = v > TargetLimit ? int16_t{1} : v;
  }
  rt::Variant getAndIncrementToLimit(int16_t& TargetValue, const int16_t& TargetLimit) const;
  int16_t retIncrementToLimit(int16_t& retValue, const rt::Variant& retLimit) const;
  void IncrementToBottomLimit(int16_t& TargetValue, const int16_t& TargetLimit, const int16_t& BottomLimit) const {
    // Restarts at BottomLimit: 5 with limit 5 and bottom 2 gives 2.
    int16_t v = rt::Add16(TargetValue, 1);
    TargetValue = v > TargetLimit ? BottomLimit : v;
  }
  void ZincrementToLimit(int16_t& TargetValue, const int16_t& TargetLimit) const {
    // Counts 0 to TargetLimit: with limit 3 it goes 1, 2, 3, 0.
    int16_t v = rt::Add16(TargetValue, 1);
    TargetValue = v > TargetLimit ? int16_t{0} : v;
  }
  int16_t retZincrementToLimit(int16_t& retValue, const int16_t& retLimit) const {
    // Steps like ZincrementToLimit and returns the stored value.
    ZincrementToLimit(retValue, retLimit);
    return retValue;
  }
  void LincrementToLimit(int32_t& TargetValue, const int32_t& TargetLimit) const {
    // The 32-bit form, restarting at 1.
    int32_t v = rt::Add32(TargetValue, 1);
    TargetValue = v > TargetLimit ? 1 : v;
  }
  void DecrementToLimit(int16_t& TargetValue, const int16_t& TargetLimit) const {
    int16_t v = rt::Sub16(TargetValue, 1);
    // Counts TargetLimit down to 1: 1 gives 0, which wraps to the limit, and 0 or a negative value
    // also lands on the limit.
    TargetValue = v < 1 ? TargetLimit : v;
  }
  void ZdecrementToLimit(int16_t& TargetValue, const int16_t& TargetLimit) const {
    // Wraps below 1 like DecrementToLimit, not below 0 as retZdecrementToLimit does.
    DecrementToLimit(TargetValue, TargetLimit);
  }
  int16_t retDecrementToLimit(int16_t& retValue, const rt::Variant& retLimit) const;
  int16_t retZdecrementToLimit(int16_t& retValue, const int16_t& retLimit) const {
    int16_t v = rt::Sub16(retValue, 1);
    // Counts the limit down to 0: 0 gives -1, which wraps to retLimit.
    return retValue = v < 0 ? retLimit : v;
  }
  void DecrementToBottomLimit(int16_t& TargetValue, const int16_t& BottomLimit, const int16_t& TargetLimit) const {
    // The parameter order is bottom then top, the reverse of IncrementToBottomLimit: 3 with bottom
    // 3 and limit 9 gives 9.
    int16_t v = rt::Sub16(TargetValue, 1);
    TargetValue = v < BottomLimit ? TargetLimit : v;
  }
  void LDecrementToLimit(int32_t& TargetValue, const int32_t& TargetLimit) const {
    // The 32-bit form of DecrementToLimit.
    int32_t v = rt::Sub32(TargetValue, 1);
    TargetValue = v < 1 ? TargetLimit : v;
  }
  void LDecrementToBottomLimit(int32_t& TargetValue, const int32_t& BottomLimit, const int32_t& TargetLimit) const {
    // The 32-bit form of DecrementToBottomLimit, with the same parameter order.
    int32_t v = rt::Sub32(TargetValue, 1);
    TargetValue = v < BottomLimit ? TargetLimit : v;
  }
  void AddToBottomLimit(const int16_t& Adder, int16_t& TargetValue, const int16_t& TargetLimit,
                        const int16_t& BottomLimit) const {
    // An overshoot is dropped, not carried: 8 plus 5 with limit 10 and bottom 1 gives 1, not 3.
    int16_t v = rt::Add16(TargetValue, Adder);
    TargetValue = v > TargetLimit ? BottomLimit : v;
  }
  // Without TargetBottom the count restarts at 1.
  void LAddToLimit(const int32_t& Adder, int32_t& TargetValue, const int32_t& TargetLimit,
                   std::optional<int32_t> TargetBottom = std::nullopt) const {
    int32_t v = rt::Add32(TargetValue, Adder);
    // value_or supplies the restart value: with no bottom, 9 plus 3 and limit 10 gives 1.
    TargetValue = v > TargetLimit ? TargetBottom.value_or(1) : v;
  }
  void SubtractToTopLimit(const int16_t& Subber, int16_t& TargetValue, const int16_t& TargetLimit,
                          const int16_t& TopLimit) const {
    // Here TargetLimit is the lower bound; a result below it jumps to TopLimit: 4 minus 3 with
    // limit 2 and top 9 gives 9.
    int16_t v = rt::Sub16(TargetValue, Subber);
    TargetValue = v < TargetLimit ? TopLimit : v;
  }
  void LSubtractToLimit(const int32_t& Subber, int32_t& TargetValue, const int32_t& TargetLimit) const {
    int32_t v = rt::Sub32(TargetValue, Subber);
    // Zero also wraps: 5 minus 5 gives 0, which becomes TargetLimit.
    TargetValue = v <= 0 ? TargetLimit : v;
  }

  // --- Greater, lesser and ranges ---------------------------------------------------
  int16_t GreaterOfTheTwo(const int16_t& Value1, const int16_t& Value2) const {
    // A tie returns Value2, which is equal anyway.
    return Value1 > Value2 ? Value1 : Value2;
  }
  uint8_t GreaterOfTheTwoBytes(const uint8_t& Value1, const uint8_t& Value2) const {
    return Value1 > Value2 ? Value1 : Value2;
  }
  int32_t GreaterOfTheTwoLongs(const int32_t& Value1, const int32_t& Value2) const {
    return Value1 > Value2 ? Value1 : Value2;
  }
  float GreaterOfTheTwoSingles(const float& Value1, const float& Value2) const {
    // If either value is NaN the test fails and Value2 is returned.
    return Value1 > Value2 ? Value1 : Value2;
  }
  // Same as GreaterOfTheTwoSingles.
  float SGreaterOfTheTwo(const float& Value1, const float& Value2) const { return GreaterOfTheTwoSingles(Value1, Value2); }
  int16_t LesserOfTheTwo(const int16_t& Value1, const int16_t& Value2) const {
    return Value1 < Value2 ? Value1 : Value2;
  }
  uint8_t LesserOfTheTwoBytes(const uint8_t& Value1, const uint8_t& Value2) const {
    return Value1 < Value2 ? Value1 : Value2;
  }
  int32_t LesserOfTheTwoLongs(const int32_t& Value1, const int32_t& Value2) const {
    return Value1 < Value2 ? Value1 : Value2;
  }
  float LesserOfTheTwoSingles(const float& Value1, const float& Value2) const {
    // Written with >=, so a tie gives Value2, and a NaN on either side makes the test fail and
    // gives Value1.
    return Value1 >= Value2 ? Value2 : Value1;
  }
  int16_t AdjustToInBetween(const int16_t& AdjustValue, const int16_t& LowValue, const int16_t& HighValue) const {
    if (AdjustValue < LowValue) return LowValue;
    // The bounds are not reordered: with LowValue 10 and HighValue 5, 7 gives 10 and 12 gives 5.
    return AdjustValue <= HighValue ? AdjustValue : HighValue;
  }
  // Puts the caller's bounds in order first.
  bool Between(const int16_t& TestValue, int16_t& BetweenValue1, int16_t& BetweenValue2) const;
  // The same test on private copies of the bounds; the caller's stay as they are.
  bool IsBetween(const int16_t& CheckValue, const int16_t& LowerValue, const int16_t& HigherValue) const;

  // --- Even and odd -----------------------------------------------------------------
  bool IsEven(const int16_t& UnknownValue) const { return (UnknownValue & 1) == 0; }
  // The bit test also works for negatives in two's complement: -3 is odd.
  bool IsOdd(const int16_t& UnknownValue) const { return (UnknownValue & 1) == 1; }
  int16_t LIsEven(const int32_t& UnknownValue) const { return rt::BoolToInt(UnknownValue % 2 == 0); }
  // C++ % keeps the sign, so -3 % 2 is -1; that is why the odd test uses != 0.
  int16_t LIsOdd(const int32_t& UnknownValue) const { return rt::BoolToInt(UnknownValue % 2 != 0); }
  int16_t MakeThisEven(int16_t& ValueToMake) const {
    // 32767 is odd and Increment saturates, so it comes back unchanged and still odd; -3 gives -2.
    if (IsOdd(ValueToMake)) Increment(ValueToMake);
    return ValueToMake;
  }

  // --- Percentages, rounding, angles and sums ---------------------------------------
  float PercentValueOf(const int16_t& InPercent) const { return InPercent >= 1 ? rt::CSng(InPercent / 100.0) : 0.0f; }
  // A fraction, not hundredths: 100 and 125 give 0.25.
  float PercentOfIncrease(const rt::Variant& LoValue, const rt::Variant& HiValue) const;
  // Halves go up, also for negative values (-2.5 gives -2).
  int16_t Rounded(const float& ValueToRound) const { return rt::CInt(std::floor(double{ValueToRound} + 0.5)); }
  // Rounds up to the next whole number: 2.1 gives 3 and 2.0 gives 2, while -2.5 floors to -3 and
  // then gives -2.
  int16_t NextHigher(const float& OfValue) const {
    double whole = std::floor(double{OfValue});
    return rt::CInt(double{OfValue} - whole > 0 ? whole + 1 : whole);
  }
  rt::Variant Radians(const int16_t& Degrees) const;
  int16_t ESummation(const int16_t& SumStart, const int16_t& SumLimit) const;

  // --- Booleans held in 16-bit numbers ----------------------------------------------
  int16_t OppositeOf(const int16_t& OppositeValue) const { return OppositeValue == 0 ? int16_t{-1} : int16_t{0}; }
  // Any nonzero value becomes 0 and 0 becomes -1, so 5 reversed twice ends as -1.
  void Reverse(int16_t& Reversi) const { Reversi = OppositeOf(Reversi); }
  // Stores the reversed value and returns it.
  int16_t getReverse(int16_t& Reversi) const { return Reversi = OppositeOf(Reversi); }

  // --- Random variation (the library's random source) -------------------------------
  // Always two draws, in this order: RandomUpTo(Variance), then RandomBetween(-1, 1).
  int16_t PlusOrMinus(const int16_t& ValueIn, const int16_t& Variance) const;
  // Takes one draw, RandomBetween(-1, 1), and multiplies the value by it.
  int16_t PlusOrMinusValue(const int16_t& ValueIn) const;

  // --- Card values and the constant -------------------------------------------------
  // An ace gives 11; a 2 gives 12 as well, which callers have always had.
  int16_t getFirstCardValue(const int16_t& FirstCardValue) const {
    // The checked add means anything below 3 gets 10 added, including 0 and negatives: -1 gives 9.
    return FirstCardValue < 3 ? rt::Add16(FirstCardValue, 10) : FirstCardValue;
  }
  // Returns the same bound that Increment saturates at.
  int16_t MaxInteger() const { return kMaxInteger; }

 private:
  // The top of the 16-bit range, used as the saturation point by Increment and IncrementToLimit.
  static constexpr int16_t kMaxInteger = 32767;
  // 10 to a power; a power that does not fit a double is an overflow.
  static double PowerOfTen(int16_t amount) { return rt::CheckDouble(std::pow(10.0, amount)); }
};

}  // namespace ebbrith
