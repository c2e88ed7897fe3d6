#pragma once
// Picks where cards go: to the discard tray, the table or the shoe, with three picture
// buttons; two close boxes hide the control.
#include <cstdint>

#include "forms/checkbox.h"
#include "forms/commandbutton.h"
#include "forms/controlarray.h"
#include "forms/panel3d.h"
#include "forms/ribbonbutton.h"
#include "forms/usercontrol.h"

namespace fenmorrow {

// The picture buttons' indexes.
enum class GameCardButtonPossibilities : int32_t {
  theCardsToDiscardTrayWasSelected = 1,
  theCardsToTableAreaWasSelected = 2,
  theCardsToShoeWasSelected = 3,
};

class GamingCardSelection : public forms::UserControl {
  Q_OBJECT

 public:
  explicit GamingCardSelection(QWidget* parent = nullptr);

  // Shows the picture button pressed, without an event. A value other than 1, 2 or 3
  // names no button: 340.
  void SelectThisButton(const GameCardButtonPossibilities& ButtonToSelect);

 signals:
  void CardsToShoeClicked();
  void CardsToDiscardTrayClicked();
  void CardsToTableClicked();
  void LoadCardsRequested();

 private:
  void PictureButtonClicked(int16_t i);

  forms::ControlArray<forms::CheckBox> chkXButton{"chkXButton"};
  forms::Panel3D* SSPanel1_;
  forms::ControlArray<forms::RibbonButton> GamingCardButtons{"GamingCardButtons"};
  forms::CommandButton* cmdLoadCards_;
};

}  // namespace fenmorrow
