#pragma once
// A 32-bit value that is either the empty stamp or the system's validity stamp. Its
// stack members move the caller's values on the shared Long stack (shared with LongData).
#include <cstdint>

namespace harrowel {

enum class OrvaneIndentificationData : int32_t {
  isNotAValidOrvaneStamp = 0,
  // One fixed non-zero value that every component sets and compares alike.
  isAValidOrvaneStamp = 0x4F52564E,
};

class OrvaneData {
 public:
  OrvaneIndentificationData Default() const { return value_; }
  // Any 32-bit number is accepted.
  void Default(OrvaneIndentificationData v) { value_ = v; }
  OrvaneIndentificationData Pop();
  void Push(OrvaneIndentificationData PushValue);
  void PushAndSet(OrvaneIndentificationData& PushValue, OrvaneIndentificationData SetToValue);
  void Reset() { value_ = OrvaneIndentificationData::isNotAValidOrvaneStamp; }
  void ResetThis() { value_ = OrvaneIndentificationData::isNotAValidOrvaneStamp; }
  void SetThis() { value_ = OrvaneIndentificationData::isAValidOrvaneStamp; }
  OrvaneIndentificationData Value() const { return value_; }
  void Value(OrvaneIndentificationData v) { value_ = v; }
  void Yes() { value_ = OrvaneIndentificationData::isAValidOrvaneStamp; }

 private:
  OrvaneIndentificationData value_ = OrvaneIndentificationData::isNotAValidOrvaneStamp;
};

}  // namespace harrowel
