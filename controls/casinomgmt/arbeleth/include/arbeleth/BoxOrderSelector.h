#pragma once
// A box card order list on a panel with a description line and ten box buttons. The
// selector has no members or events of its own, and nothing ties the buttons to the list.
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

  // The placed list loads as the selector does, drawn new or loaded.
  void InitProperties() override;
  void ReadProperties(const forms::PropertyBag& PropBag) override;

 private:
  forms::Panel3D* panelBoxorderDisplayWindow_;
  draventh::BoxCardOrder* BoxCardOrder1_;
  forms::Label* Label1_;
  forms::ControlArray<forms::OptionButton> optionBoxcardSelection_{"optionBoxcardSelection"};
};

}  // namespace arbeleth
