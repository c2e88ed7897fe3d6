/*
 * Builds the box-order selector's design in twips: a captioned panel filling the control holds the
 * box card order list, a description label and ten box buttons. Both property entry points hand
 * the list an empty bag.
 */
#include "arbeleth/BoxOrderSelector.h"

#include <string>

#include "forms/design.h"

namespace arbeleth {

BoxOrderSelector::BoxOrderSelector(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(4200, 1800));
  panelBoxorderDisplayWindow_ =
      forms::Make<forms::Panel3D>(this, "panelBoxorderDisplayWindow", {0, 0, 4200, 1800});
  panelBoxorderDisplayWindow_->Caption("Boxcard Order");
  panelBoxorderDisplayWindow_->CaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);

  BoxCardOrder1_ = forms::Make<draventh::BoxCardOrder>(panelBoxorderDisplayWindow_, "BoxCardOrder1",
                                                       {120, 300, 3615, 330});
  Label1_ = forms::Make<forms::Label>(panelBoxorderDisplayWindow_, "Label1", {120, 690, 3960, 255});
  Label1_->Caption(" --- Boxcard Order Description ---");

  // The buttons sit in two rows of five. Button 7 is at column 7 % 5 = 2 and row 7 / 5 = 1, so at
  // x 120 + 2 * 810 = 1740 and y 1020 + 330 = 1350. Captions and array indices both run 0 to 9.
  for (int16_t i = 0; i < 10; ++i) {
    auto* opt = forms::Make(optionBoxcardSelection_, i, panelBoxorderDisplayWindow_,
                            {120 + (i % 5) * 810, 1020 + (i / 5) * 330, 780, 285});
    opt->Caption("Box# " + std::to_string(i));
  }
}

void BoxOrderSelector::InitProperties() { BoxCardOrder1_->ReadProperties(forms::PropertyBag()); }

// The bag passed in is ignored, and the list reads an empty bag either way, so it loads the same
// whether the selector is drawn new or loaded.
void BoxOrderSelector::ReadProperties(const forms::PropertyBag&) {
  BoxCardOrder1_->ReadProperties(forms::PropertyBag());
}

}  // namespace arbeleth
