#pragma once
// Screen metrics for a holder: the primary screen measured when the object is made, two
// scale factors against a 1024 x 768 reference screen (each x 1.6), coordinate scaling,
// form centring, the screen's mouse pointer, and display settings the holder keeps here
// (four playing speeds, the face and felt picture names, two flags, a break-point name).
// Conversions to 16-bit numbers round halves to even and raise 6 out of range.
#include <array>
#include <cstdint>
#include <string>

#include "rt/screen.h"
#include "rt/variant.h"

namespace wystrel {

class ScreenStuff {
 public:
  ScreenStuff();  // measures the screen; starts the library on its first use

  const std::string& BreakPointObject() const { return breakPointObject_; }
  void BreakPointObject(const std::string& v) { breakPointObject_ = v; }
  // Shows the hourglass, moves the form to the middle of the screen (a form wider or
  // taller than the screen gets a negative edge), and shows the default pointer again.
  void CenterForm(rt::ScreenForm& ThisForm);
  bool CleanupTheTray() const { return cleanupTheTray_; }
  void CleanupTheTray(bool v) { cleanupTheTray_ = v; }
  // Reads the form's Initialized, resizes nothing and answers True.
  bool ConditionallyResizeThisForm(rt::ScreenForm& ThisForm);
  bool LargerScreen() const { return !usingBasicScreenResolution_; }
  // The playing speed of index 0..3; any other index raises 9.
  float PlayingSpeedAdjustment(int16_t WhichSpeed) const;
  void PlayingSpeedAdjustment(int16_t WhichSpeed, float v);
  float PlayingSpeedFast() const { return speeds_[3]; }
  float PlayingSpeedMedium() const { return speeds_[2]; }
  int16_t PlayingSpeedSlow() const;
  // Always raises 103, "Feature Not yet Implemented - Nosy aren't we?".
  [[noreturn]] void ResizeThisForm(rt::ScreenForm& ThisForm);
  int32_t ScreenWidth() const { return screenWidth_; }
  int32_t ScreenHeight() const { return screenHeight_; }
  void SetMousePointer(int16_t PointerType);
  int16_t theXMultiplier() const;
  int16_t theYMultiplier() const;
  bool UsingBasicScreenResolution() const { return usingBasicScreenResolution_; }
  void UsingBasicScreenResolution(bool v) { usingBasicScreenResolution_ = v; }
  const std::string& visFaceName() const { return visFaceName_; }
  void visFaceName(const std::string& v) { visFaceName_ = v; }
  const std::string& visFeltName() const { return visFeltName_; }
  void visFeltName(const std::string& v) { visFeltName_ = v; }
  // The names of the playing-speed indexes; top and fast are the same index.
  rt::Variant valPlayingSpeedBottom() const { return rt::Variant(int16_t{0}); }
  rt::Variant valPlayingSpeedFast() const { return rt::Variant(int16_t{3}); }
  rt::Variant valPlayingSpeedMedium() const { return rt::Variant(int16_t{2}); }
  rt::Variant valPlayingSpeedSlow() const { return rt::Variant(int16_t{1}); }
  rt::Variant valPlayingSpeedTop() const { return rt::Variant(int16_t{3}); }
  // Xin scaled twice (once always, once more unless the basic resolution is in use).
  int16_t XAddress(int16_t Xin) const;
  // Xin scaled by the X multiplier unless the basic resolution is in use.
  int16_t XCoord(int16_t Xin) const;
  // Yin unchanged.
  int16_t YAddress(int16_t Yin) const { return Yin; }
  int16_t YCoord(int16_t Yin) const;

 private:
  bool usingBasicScreenResolution_ = false;
  int32_t screenWidth_;
  int32_t screenHeight_;
  float xMultiplier_;
  float yMultiplier_;
  bool cleanupTheTray_ = false;
  std::string visFaceName_;
  std::string visFeltName_;
  std::array<float, 4> speeds_{};
  std::string breakPointObject_ = "LeftEye";
};

}  // namespace wystrel
