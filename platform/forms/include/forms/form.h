#pragma once
// A form of a library: a window of its own, shown and hidden by its owner without
// waiting (modeless), on which controls are placed as on a host window. Activate is
// raised each time the form becomes the active window.
#include <string>

#include "forms/hostwindow.h"

namespace forms {

class Form : public HostWindow {
  Q_OBJECT

 public:
  // The owner keeps the form (it goes with its owner) and the form stays above it; a
  // form without an owner is left to the caller.
  explicit Form(QWidget* owner = nullptr);

  // The window's title.
  std::string Caption() const;
  void Caption(const std::string& v);
  // Shows or hides the form and returns at once.
  bool Visible() const { return isVisible(); }
  void Visible(bool v) { setVisible(v); }

 signals:
  void Activate();

 protected:
  bool event(QEvent* e) override;
};

}  // namespace forms
