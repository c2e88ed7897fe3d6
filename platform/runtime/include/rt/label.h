#pragma once
// A label control on a host's window, as a class library moves and shows it without
// knowing the window system. The forms layer's label implements it; tests may too.
namespace rt {

class LabelSurface {
 public:
  virtual ~LabelSurface() = default;

  // Position in the container's units (twips on a host window).
  virtual float Top() const = 0;
  virtual void Top(float v) = 0;
  virtual float Left() const = 0;
  virtual void Left(float v) = 0;
  // The settings, not whether the label can be seen now (a hidden container hides it too).
  virtual bool Visible() const = 0;
  virtual void Visible(bool v) = 0;
  virtual bool Enabled() const = 0;
  virtual void Enabled(bool v) = 0;
};

}  // namespace rt
