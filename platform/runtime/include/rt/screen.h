#pragma once
// The screen: the primary screen's size and the mouse pointer shown over the whole
// program. Libraries ask through Screen(); with no service of a program's installed the
// run time stays headless and reports a 1024 x 768 screen. Tests install a
// ScriptedScreenService with the size they need; it records every pointer change.
//
// ScreenForm is what the libraries need of a form to place it on the screen, in the
// forms' own units (twips).
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

// Form units: a pixel is this many twips.
inline constexpr int32_t kTwipsPerPixel = 15;

// The mouse pointers the libraries set, numbered as the platform numbers them.
namespace pointer {
inline constexpr int16_t Default = 0;
inline constexpr int16_t Arrow = 1;
inline constexpr int16_t Cross = 2;
inline constexpr int16_t IBeam = 3;
inline constexpr int16_t Hourglass = 11;
inline constexpr int16_t NoDrop = 12;
inline constexpr int16_t ArrowHourglass = 13;
// The highest pointer number a screen takes (besides 99, the form's own icon).
inline constexpr int16_t Last = 15;
}  // namespace pointer

class ScreenService {
 public:
  virtual ~ScreenService() = default;
  // The primary screen in pixels.
  virtual int32_t WidthPixels() const = 0;
  virtual int32_t HeightPixels() const = 0;
  // The pointer shown over the program; 0 lets each window show its own.
  virtual int16_t MousePointer() const = 0;
  virtual void MousePointer(int16_t v) = 0;
};

// A screen of a fixed size that shows nothing; it keeps the pointer number.
class HeadlessScreenService : public ScreenService {
 public:
  HeadlessScreenService(int32_t width = 1024, int32_t height = 768) : width_(width), height_(height) {}
  int32_t WidthPixels() const override { return width_; }
  int32_t HeightPixels() const override { return height_; }
  int16_t MousePointer() const override { return pointer_; }
  void MousePointer(int16_t v) override { pointer_ = v; }

 private:
  int32_t width_;
  int32_t height_;
  int16_t pointer_ = 0;
};

// For tests: a screen of the given size that records every pointer set, in order.
class ScriptedScreenService : public HeadlessScreenService {
 public:
  using HeadlessScreenService::HeadlessScreenService;
  using HeadlessScreenService::MousePointer;
  void MousePointer(int16_t v) override {
    pointers_.push_back(v);
    HeadlessScreenService::MousePointer(v);
  }
  const std::vector<int16_t>& PointersSet() const { return pointers_; }

 private:
  std::vector<int16_t> pointers_;
};

// The service every screen question goes through: the installed one, else the default.
ScreenService& Screen();
// Installs a service until the process reset; nullptr goes back to the default.
void InstallScreen(std::shared_ptr<ScreenService> service);
// The process default (headless until a program sets its own); the reset keeps it.
void SetDefaultScreen(std::shared_ptr<ScreenService> service);

// The screen's size in form units.
int32_t ScreenWidthTwips();
int32_t ScreenHeightTwips();
// Sets the screen's pointer; a number outside 0..15 and 99 raises 380.
void SetMousePointer(int16_t v);

// A form as the libraries place it: its size and position in twips. A form that has no
// Initialized property of its own raises 438 there, as a form without the member would.
class ScreenForm {
 public:
  virtual ~ScreenForm() = default;
  virtual float Width() const = 0;
  virtual float Height() const = 0;
  virtual void Move(float left, float top) = 0;
  virtual bool Initialized() const;
};

}  // namespace rt
