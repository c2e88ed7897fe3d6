#pragma once
// The seven typed stacks shared by every value object in the process.
#include <cstdint>
#include <string>

#include "rt/variant.h"

namespace ebbrith {

// The library's project name, the source of its errors.
inline constexpr const char* kProjectName = "Orvane_MathAndData";
// Number of every stack error (object-error base + 172).
int32_t StackErrorNumber();

class StackManipulation {
 public:
  // Creating an object sets the stack limit to 100 and makes the storage ready.
  StackManipulation();

  void BDrop();
  bool BPop();
  void BPush(const bool& PushValue);
  void BPushAndSet(bool& PushWhat, const bool& SetTo);

  void CDrop();
  std::string CPop();
  void CPush(const std::string& PushValue);
  void CPushAndSet(std::string& PushWhat, const std::string& SetTo);

  void DDrop();
  double DPop();
  void DPush(const double& PushValue);
  void DPush2(const double& PushValue1, const double& PushValue2);
  void DPushAndSet(double& PushWhat, const double& SetTo);
  double DSnag();

  void IDrop();
  int16_t IPop();
  void IPush(const int16_t& PushValue);
  void IPush2(const int16_t& PushValue1, const int16_t& PushValue2);
  void IPushAndSet(int16_t& PushWhat, const int16_t& SetTo);
  int16_t ISnag();

  void LDrop();
  int32_t LPop();
  void LPush(const int32_t& PushValue);
  void LPushAndSet(int32_t& PushWhat, const int32_t& SetTo);

  rt::Variant Pop();
  void Push(const rt::Variant& PushValue);
  void Push2(const rt::Variant& PushValue1, const rt::Variant& PushValue2);
  void PushAndSet(rt::Variant& PushWhat, const rt::Variant& SetTo);
  rt::Variant Snag();

  void SDrop();
  float SPop();
  void SPush(const float& PushValue);
  void SPushAndSet(float& PushWhat, const float& SetTo);

  // Makes the storage of every stack hold slots 0..limit. Values already pushed are
  // kept (a later object must not wipe what others pushed); the tops are not changed.
  void SetupTheStacks();

  int16_t theStackLimit() const;
  void theStackLimit(int16_t limit);
};

}  // namespace ebbrith
