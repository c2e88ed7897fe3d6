#pragma once
// A box card order list on a panel with a description line and ten box buttons. The
// buttons are not tied to the list.
#include "draventh/BoxCardOrder.h"
#include "forms/controlarray.h"
#include "forms/label.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"

namespace arbeleth {

class BoxOrderSelector : public forms::UserControl {
  Q_OBJECT

 public:
  explicit BoxOrderSelector(QWidget* parent = nullptr);

 private:
  forms::Panel3D* panelBoxorderDisplayWindow_;
  draventh::BoxCardOrder* BoxCardOrder1_;
  forms::Label* Label1_;
  forms::ControlArray<forms::OptionButton> optionBoxcardSelection{"optionBoxcardSelection"};
};

}  // namespace arbeleth
