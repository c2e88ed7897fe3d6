/*
 * Gives the Variant its type, its conversions, and its arithmetic and equality operators, each
 * found by visiting the held alternative. Where a value is needed, Null and Object raise a type
 * mismatch (ToText raises 94 for Null). Null in arithmetic gives Null. Whole types (Empty,
 * Boolean, Byte, Integer, Long) add, subtract and multiply in 64 bits and narrow the result; other
 * types work in double and stay Single only where both sides allow it.
 */
#include "rt/variant.h"

#include <cmath>
#include <cstdio>

#include "rt/arith.h"
#include "rt/error.h"
#include "rt/format.h"

namespace rt {

namespace {

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Single-precision text as the run time shows it: up to 7 significant digits.
std::string FloatText(double v, int digits) {
  // Whole values under 1e15 print as integers, so 3.0 gives "3"; others use %G at the given
  // significant digits, so a float 0.1, widened to 0.100000001490116..., prints as "0.1" with 7.
  if (v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<int64_t>(v));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", digits, v);
  return buf;
}

// Empty counts as whole, with the value 0 in arithmetic.
bool IsWhole(VarType t) {
  return t == VarType::Integer || t == VarType::Long || t == VarType::Byte || t == VarType::Boolean ||
         t == VarType::Empty;
}

}  // namespace

VarType Variant::Type() const {
  return std::visit(Overloaded{[](EmptyTag) { return VarType::Empty; }, [](NullTag) { return VarType::Null; },
                               [](int16_t) { return VarType::Integer; }, [](int32_t) { return VarType::Long; },
                               [](float) { return VarType::Single; }, [](double) { return VarType::Double; },
                               [](bool) { return VarType::Boolean; }, [](uint8_t) { return VarType::Byte; },
                               [](Date) { return VarType::Date; }, [](const std::string&) { return VarType::String; },
                               [](const std::shared_ptr<Object>&) { return VarType::Object; }},
                    v_);
}

bool Variant::IsNumeric() const {
  switch (Type()) {
    case VarType::Null:
    case VarType::Object:
    case VarType::Date:
      return false;
    // A string is numeric only when TryParseNumber accepts it; Empty, Boolean and every number
    // reach the default and are numeric.
    case VarType::String: {
      double d;
      return TryParseNumber(std::get<std::string>(v_), d);
    }
    default:
      return true;
  }
}

double Variant::ToDouble() const {
  // True converts to -1, and a Date to its serial number.
  return std::visit(Overloaded{[](EmptyTag) { return 0.0; }, [](NullTag) -> double { Raise(err::TypeMismatch); },
                               [](int16_t v) { return double(v); }, [](int32_t v) { return double(v); },
                               [](float v) { return double(v); }, [](double v) { return v; },
                               [](bool v) { return v ? -1.0 : 0.0; }, [](uint8_t v) { return double(v); },
                               [](Date v) { return v.serial; },
                               [](const std::string& s) { return TextToDouble(s); },
                               [](const std::shared_ptr<Object>&) -> double { Raise(err::TypeMismatch); }},
                    v_);
}

int16_t Variant::ToInteger() const {
  if (auto p = std::get_if<int16_t>(&v_)) return *p;
  return CInt(ToDouble());
}
int32_t Variant::ToLong() const {
  if (auto p = std::get_if<int32_t>(&v_)) return *p;
  return CLng(ToDouble());
}
float Variant::ToSingle() const {
  if (auto p = std::get_if<float>(&v_)) return *p;
  return CSng(ToDouble());
}
uint8_t Variant::ToByte() const { return CByte(ToDouble()); }

bool Variant::ToBoolean() const {
  if (auto p = std::get_if<bool>(&v_)) return *p;
  // "True" and "False", in any case, are matched before the text is read as a number.
  if (auto s = std::get_if<std::string>(&v_)) {
    if (EqualsNoCase(*s, "True")) return true;
    if (EqualsNoCase(*s, "False")) return false;
  }
  return ToDouble() != 0;
}

Date Variant::ToDate() const {
  if (auto p = std::get_if<Date>(&v_)) return *p;
  return Date{ToDouble()};
}

std::string Variant::ToText() const {
  return std::visit(
      Overloaded{[](EmptyTag) { return std::string(); },
                 [](NullTag) -> std::string { Raise(94); },
                 [](int16_t v) { return std::to_string(v); }, [](int32_t v) { return std::to_string(v); },
                 [](float v) { return FloatText(v, 7); }, [](double v) { return FloatText(v, 15); },
                 [](bool v) { return std::string(v ? "True" : "False"); },
                 [](uint8_t v) { return std::to_string(v); }, [](Date v) { return v.ToText(); },
                 [](const std::string& s) { return s; },
                 [](const std::shared_ptr<Object>&) -> std::string { Raise(err::TypeMismatch); }},
      v_);
}

std::shared_ptr<Object> Variant::ToObject() const {
  if (auto p = std::get_if<std::shared_ptr<Object>>(&v_)) return *p;
  Raise(err::TypeMismatch);
}

namespace {

// Whole-number result: the narrowest of Integer, Long, Double that holds it.
Variant WholeResult(int64_t r, VarType a, VarType b) {
  // A Long on either side keeps the result at least Long: Integer 1 plus Long 1 gives Long 2.
  bool wantLong = a == VarType::Long || b == VarType::Long;
  // Two Integers, 30000 and 10000, sum to 40000, which is outside Integer, so the result is Long
  // 40000.
  if (!wantLong && r >= INT16_MIN && r <= INT16_MAX) return Variant(static_cast<int16_t>(r));
  if (r >= INT32_MIN && r <= INT32_MAX) return Variant(static_cast<int32_t>(r));
  return Variant(static_cast<double>(r));
}

template <class IntOp, class FloatOp>
Variant Arith(const Variant& a, const Variant& b, IntOp iop, FloatOp fop) {
  VarType ta = a.Type(), tb = b.Type();
  if (ta == VarType::Null || tb == VarType::Null) return Variant::Null();
  if (IsWhole(ta) && IsWhole(tb)) {
    // Empty with Empty gives Integer 0, not Empty.
    if (ta == VarType::Empty && tb == VarType::Empty) return Variant(int16_t{0});
    // Whole operands fit in 32 bits, so even Long times Long fits the 64-bit product before
    // WholeResult narrows it.
    return WholeResult(iop(static_cast<int64_t>(a.ToDouble()), static_cast<int64_t>(b.ToDouble())), ta, tb);
  }
  double r = fop(a.ToDouble(), b.ToDouble());
  // Integer plus Single gives Single; Single plus Double, or any string operand, gives Double; a
  // Single result beyond the float range also goes to Double.
  bool single = (ta == VarType::Single || IsWhole(ta)) && (tb == VarType::Single || IsWhole(tb));
  if (single && std::fabs(r) <= 3.4028234663852886e38) return Variant(static_cast<float>(r));
  return Variant(CheckDouble(r));
}

}  // namespace

Variant operator+(const Variant& a, const Variant& b) {
  // Only two strings concatenate; a string with a number goes through Arith, adds numerically and
  // gives a Double.
  if (a.Type() == VarType::String && b.Type() == VarType::String) return Variant(a.ToText() + b.ToText());
  return Arith(a, b, [](int64_t x, int64_t y) { return x + y; }, [](double x, double y) { return x + y; });
}
Variant operator-(const Variant& a, const Variant& b) {
  return Arith(a, b, [](int64_t x, int64_t y) { return x - y; }, [](double x, double y) { return x - y; });
}
Variant operator*(const Variant& a, const Variant& b) {
  return Arith(a, b, [](int64_t x, int64_t y) { return x * y; }, [](double x, double y) { return x * y; });
}
Variant operator/(const Variant& a, const Variant& b) {
  // Division always gives a Double through FloatDiv, even for two Integers; Null on either side
  // gives Null.
  if (a.IsNull() || b.IsNull()) return Variant::Null();
  return Variant(FloatDiv(a.ToDouble(), b.ToDouble()));
}

bool operator==(const Variant& a, const Variant& b) {
  VarType ta = a.Type(), tb = b.Type();
  // Null equals nothing, not even Null.
  if (ta == VarType::Null || tb == VarType::Null) return false;
  // An Object equals only an Object that holds the same pointer.
  if (ta == VarType::Object || tb == VarType::Object) return ta == tb && a.ToObject() == b.ToObject();
  if (ta == VarType::String && tb == VarType::String) return a.ToText() == b.ToText();
  if (ta == VarType::String || tb == VarType::String) {
    const Variant& text = ta == VarType::String ? a : b;
    const Variant& other = ta == VarType::String ? b : a;
    // A string compared with Empty is equal only when the string is empty.
    if (other.IsEmpty()) return text.ToText().empty();
    double d;
    // Text that does not parse as a number never equals a number.
    if (!TryParseNumber(text.ToText(), d)) return false;
    return d == other.ToDouble();
  }
  return a.ToDouble() == b.ToDouble();
}

}  // namespace rt
