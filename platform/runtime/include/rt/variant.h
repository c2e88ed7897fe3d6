#pragma once
// The dynamically typed value of the run time: the subset the libraries use.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "rt/date.h"

namespace rt {

// Base of objects that can travel inside a Variant.
class Object {
 public:
  virtual ~Object() = default;
};

// The run time's type codes (VarType).
enum class VarType : int16_t {
  Empty = 0,
  Null = 1,
  Integer = 2,
  Long = 3,
  Single = 4,
  Double = 5,
  Date = 7,
  String = 8,
  Object = 9,
  Boolean = 11,
  Byte = 17,
};

class Variant {
 public:
  struct EmptyTag {
    bool operator==(const EmptyTag&) const = default;
  };
  struct NullTag {
    bool operator==(const NullTag&) const = default;
  };

  Variant() = default;
  Variant(int16_t v) : v_(v) {}
  Variant(int32_t v) : v_(v) {}
  Variant(float v) : v_(v) {}
  Variant(double v) : v_(v) {}
  Variant(bool v) : v_(v) {}
  Variant(uint8_t v) : v_(v) {}
  Variant(Date v) : v_(v) {}
  Variant(std::string v) : v_(std::move(v)) {}
  Variant(const char* v) : v_(std::string(v)) {}
  Variant(std::shared_ptr<Object> v) : v_(std::move(v)) {}
  static Variant Null() {
    Variant v;
    v.v_ = NullTag{};
    return v;
  }

  VarType Type() const;
  bool IsEmpty() const { return std::holds_alternative<EmptyTag>(v_); }
  bool IsNull() const { return std::holds_alternative<NullTag>(v_); }
  bool IsNumeric() const;  // a number, a boolean, empty, or text that reads as a number
  bool IsObject() const { return std::holds_alternative<std::shared_ptr<Object>>(v_); }

  // Conversions as the run time makes them: text that is no number raises 13,
  // a value out of the target's range raises 6, fractions round halves to even.
  int16_t ToInteger() const;
  int32_t ToLong() const;
  float ToSingle() const;
  double ToDouble() const;
  uint8_t ToByte() const;
  bool ToBoolean() const;
  Date ToDate() const;
  std::string ToText() const;
  std::shared_ptr<Object> ToObject() const;  // 13 when the variant holds no object
  template <class T>
  std::shared_ptr<T> As() const {
    return std::dynamic_pointer_cast<T>(ToObject());
  }

  // Arithmetic of the run time on variants: the result type widens instead of
  // overflowing (Integer to Long to Double); "/" always gives a Double.
  friend Variant operator+(const Variant& a, const Variant& b);
  friend Variant operator-(const Variant& a, const Variant& b);
  friend Variant operator*(const Variant& a, const Variant& b);
  friend Variant operator/(const Variant& a, const Variant& b);

  // Comparison under the variant rules: numbers (and empty as 0) by value, texts as
  // texts, a number against a numeric text by value.
  friend bool operator==(const Variant& a, const Variant& b);

  using Storage = std::variant<EmptyTag, NullTag, int16_t, int32_t, float, double, bool, uint8_t, Date,
                               std::string, std::shared_ptr<Object>>;
  const Storage& Raw() const { return v_; }

 private:
  Storage v_;
};

}  // namespace rt
