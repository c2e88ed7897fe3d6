#pragma once
// The captioned panels and check boxes that the settings panels place by the dozen.
#include "forms/checkbox.h"
#include "forms/design.h"
#include "forms/panel3d.h"

namespace draventh::detail {

// A 3-D panel with its caption centred at the top and a tool tip.
inline forms::Panel3D* MakeCaptionedPanel(QWidget* on, const char* name, const char* caption, const char* toolTip,
                                          forms::TwipsRect place) {
  auto* panel = forms::Make<forms::Panel3D>(on, name, place);
  panel->Caption(caption);
  panel->ToolTipText(toolTip);
  panel->CaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return panel;
}

inline forms::CheckBox* MakeCaptionedBox(QWidget* on, const char* name, const char* caption, const char* toolTip,
                                         forms::TwipsRect place) {
  auto* box = forms::Make<forms::CheckBox>(on, name, place);
  box->Caption(caption);
  box->ToolTipText(toolTip);
  return box;
}

// Keeps a panel over the whole control as the control is resized.
inline void FillControl(forms::Panel3D* panel, const QWidget& control) {
  if (panel) panel->setGeometry(0, 0, control.width(), control.height());
}

}  // namespace draventh::detail
