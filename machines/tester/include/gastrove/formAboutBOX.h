#pragma once
// The test program's About box: a fixed dialog over the main window that does not block it.
#include "forms/aboutbox.h"
#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/panel3d.h"

namespace gastrove {

class formAboutBOX : public forms::Form {
  Q_OBJECT

 public:
  explicit formAboutBOX(QWidget* owner);

 private:
  forms::Panel3D* picIconPanel_;
  forms::Image* picIcon_;
  forms::AboutBoxText text_;  // title, version, description, notice and buttons
};

}  // namespace gastrove
