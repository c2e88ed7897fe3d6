#pragma once
// What a control offers to be flashed (hidden and shown in turn, then made the default
// button): its Visible, Enabled and Default settings.
namespace forms {

class Flashable {
 public:
  virtual bool Visible() const = 0;
  virtual void Visible(bool v) = 0;
  virtual bool Enabled() const = 0;
  virtual void Enabled(bool v) = 0;
  virtual bool Default() const = 0;
  virtual void Default(bool v) = 0;

 protected:
  ~Flashable() = default;
};

}  // namespace forms
