/*
 * Scales form coordinates to the screen. The constructor reads the screen size in pixels and
 * derives X and Y multipliers against a 1024 by 768 reference, and XCoord, YCoord and XAddress
 * apply them unless usingBasicScreenResolution_ is true. The class also centres forms, sets the
 * mouse pointer and keeps four playing-speed adjustments indexed 0 to 3.
 */
#include "wystrel/ScreenStuff.h"

#include "Library.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "tillavent/OrvaneErrorHandler.h"

namespace wystrel {

namespace {
constexpr double kReferenceWidth = 1024;
constexpr double kReferenceHeight = 768;
constexpr double kMultiplierScale = 1.6;

// Takes only 0 through 3 and raises SubscriptOutOfRange for anything else, so the speed getter and
// setter share one bound.
size_t SpeedIndex(int16_t which) {
  if (which < 0 || which > 3) rt::Raise(rt::err::SubscriptOutOfRange);
  return static_cast<size_t>(which);
}
}  // namespace

ScreenStuff::ScreenStuff()
    : screenWidth_(rt::Screen().WidthPixels()),
      screenHeight_(rt::Screen().HeightPixels()),
      xMultiplier_(static_cast<float>(screenWidth_ / kReferenceWidth * kMultiplierScale)),
      yMultiplier_(static_cast<float>(screenHeight_ / kReferenceHeight * kMultiplierScale)) {
  detail::StartLibrary();
}

void ScreenStuff::CenterForm(rt::ScreenForm& ThisForm) {
  SetMousePointer(rt::pointer::Hourglass);
  // Halves the spare width and height in twips. A form wider than the screen gets a negative left.
  float left = static_cast<float>((rt::ScreenWidthTwips() - double{ThisForm.Width()}) / 2);
  float top = static_cast<float>((rt::ScreenHeightTwips() - double{ThisForm.Height()}) / 2);
  ThisForm.Move(left, top);
  SetMousePointer(rt::pointer::Default);
}

// Only reads the form's Initialized state and returns true for every form.
bool ScreenStuff::ConditionallyResizeThisForm(rt::ScreenForm& ThisForm) {
  (void)ThisForm.Initialized();
  return true;
}

float ScreenStuff::PlayingSpeedAdjustment(int16_t WhichSpeed) const { return speeds_[SpeedIndex(WhichSpeed)]; }
void ScreenStuff::PlayingSpeedAdjustment(int16_t WhichSpeed, float v) { speeds_[SpeedIndex(WhichSpeed)] = v; }

// Reads slot 1 and rounds it to a whole number.
int16_t ScreenStuff::PlayingSpeedSlow() const { return rt::CInt(speeds_[1]); }

void ScreenStuff::ResizeThisForm(rt::ScreenForm&) { tillavent::OrvaneErrorHandler().raiseError_FeatureNotImplemented(); }

void ScreenStuff::SetMousePointer(int16_t PointerType) { rt::SetMousePointer(PointerType); }

int16_t ScreenStuff::theXMultiplier() const { return rt::CInt(xMultiplier_); }
int16_t ScreenStuff::theYMultiplier() const { return rt::CInt(yMultiplier_); }

int16_t ScreenStuff::XCoord(int16_t Xin) const {
  return usingBasicScreenResolution_ ? Xin : rt::CInt(static_cast<double>(Xin) * xMultiplier_);
}

// Scales twice unless in basic resolution. With xMultiplier_ 2.0, an input of 10 becomes 20 and
// then 40. In basic mode only the inner scaling applies, giving 20.
int16_t ScreenStuff::XAddress(int16_t Xin) const { return XCoord(rt::CInt(static_cast<double>(Xin) * xMultiplier_)); }

int16_t ScreenStuff::YCoord(int16_t Yin) const {
  return usingBasicScreenResolution_ ? Yin : rt::CInt(static_cast<double>(Yin) * yMultiplier_);
}

}  // namespace wystrel
