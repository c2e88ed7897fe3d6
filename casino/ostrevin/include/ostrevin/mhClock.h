#pragma once
// A clock without a window: the position, size, time, style and switches of a clock
// control, stored and returned as given. It draws nothing and does not tick.
#include <cstdint>

namespace ostrevin {

class mhClock {
 public:
  int16_t Width() const { return width_; }
  void Width(int16_t v) { width_ = v; }
  int16_t Height() const { return height_; }
  void Height(int16_t v) { height_ = v; }
  int16_t Left() const { return left_; }
  void Left(int16_t v) { left_ = v; }
  int16_t Top() const { return top_; }
  void Top(int16_t v) { top_ = v; }
  int16_t Second() const { return second_; }
  void Second(int16_t v) { second_ = v; }
  int16_t Minute() const { return minute_; }
  void Minute(int16_t v) { minute_ = v; }
  int16_t Hour() const { return hour_; }
  void Hour(int16_t v) { hour_ = v; }
  int16_t Style() const { return style_; }
  void Style(int16_t v) { style_ = v; }
  bool Enabled() const { return enabled_; }
  void Enabled(bool v) { enabled_ = v; }
  bool HasACanvas() const { return hasACanvas_; }
  void HasACanvas(bool v) { hasACanvas_ = v; }
  bool Visible() const { return visible_; }
  void Visible(bool v) { visible_ = v; }

 private:
  int16_t width_ = 0;
  int16_t height_ = 0;
  int16_t left_ = 0;
  int16_t top_ = 0;
  int16_t second_ = 0;
  int16_t minute_ = 0;
  int16_t hour_ = 0;
  int16_t style_ = 0;
  bool enabled_ = false;
  bool hasACanvas_ = false;
  bool visible_ = false;
};

}  // namespace ostrevin
