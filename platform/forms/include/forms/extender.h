#pragma once
// The extender: the properties that a container adds to every control placed on it.
// Positions and sizes are in the container's scale (twips on a host window, a panel or
// a frame; the inner scale of a user control). A value set here reads back as it was set,
// fractions included, while the widget stays where that put it; only the pixels it is
// drawn at are rounded.
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <string>

namespace forms {

// A control that can stand as its window's default and cancel button (a pair of OK and
// Cancel buttons) implements this; the extender's Default and Cancel reach it.
class DefaultCancelControl {
 public:
  virtual ~DefaultCancelControl() = default;
  virtual bool Default() const = 0;
  virtual void Default(bool v) = 0;
  virtual bool Cancel() const = 0;
  virtual void Cancel(bool v) = 0;
};

class Extender {
 public:
  explicit Extender(QWidget& control) : w_(&control) {}

  float Left() const;
  void Left(float v);
  float Top() const;
  void Top(float v);
  float Width() const;
  void Width(float v);
  float Height() const;
  void Height(float v);
  void Move(float Left, float Top, float Width, float Height);

  // The setting, not whether the control can be seen now (a hidden container hides it too).
  bool Visible() const;
  void Visible(bool v);
  bool Enabled() const;
  void Enabled(bool v);
  std::string ToolTipText() const;
  void ToolTipText(const std::string& v);
  // Whether the control is its window's default button (Enter presses it) and its cancel
  // button (Escape presses it). A command button and a control that can stand as one
  // (DefaultCancelControl) have the settings; any other control raises 438.
  bool Default() const;
  void Default(bool v);
  bool Cancel() const;
  void Cancel(bool v);
  std::string Name() const;
  // The control's index in its control array; 343 when it is not an element of one.
  int16_t Index() const;

  // Brings the control to the front of its container's stacking order (0) or sends it to
  // the back (1); any other position raises 5. Labels, lines, shapes and images are drawn
  // on the container's own surface: they stay under every control with a window of its
  // own, and these orders apply among each kind.
  void ZOrder(int16_t Position = 0);

 private:
  QWidget* w_;
};

// Places a widget at a design position given in twips, whatever its container's scale.
void MoveTwips(QWidget& widget, int left, int top, int width, int height);

namespace detail {
// Container units to whole pixels, to the nearest pixel.
int ToPixels(double units, double unitsPerPixel);
// Sets the geometry and, on a hidden widget too, delivers the resize event at once, so a
// control's resize handling runs when its size is set rather than when it is first shown.
void SetGeometryNow(QWidget* widget, const QRect& rect);
// A control drawn on its container's surface (a label, line, shape or image), which lies
// under the controls with windows of their own.
bool DrawnOnContainer(const QWidget* widget);
// The dynamic property that holds a control-array element's index.
inline constexpr const char* kIndexProperty = "forms_index";
}  // namespace detail

}  // namespace forms
