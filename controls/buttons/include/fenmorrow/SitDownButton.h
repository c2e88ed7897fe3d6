#pragma once
// A " Sit Down" button that opens a frame of ten seat option buttons. The control does
// not know which seats are free: it asks its host (TellMeWhichSeatsAreAvailable), and
// the host answers with AvailableSeatsAre.
#include <cstdint>

#include "fenmorrow/SeatPossibilities.h"
#include "forms/commandbutton.h"
#include "forms/controlarray.h"
#include "forms/frame3d.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"
#include "rt/array.h"

namespace fenmorrow {

class SitDownButton : public forms::UserControl {
  Q_OBJECT

 public:
  explicit SitDownButton(QWidget* parent = nullptr);

  // The number of seats allowed becomes the array's upper bound; each seat 1 to that
  // bound is cleared and enabled where TableSeat(i) is true, disabled otherwise. Which
  // seats are shown does not change. An array without elements raises 9 before any
  // change; an upper bound above 10 raises 340 at seat 11, after the seats before it.
  void AvailableSeatsAre(const rt::Array<bool>& TableSeat);
  SeatSelectionPossibilities NumberOfSeatsAllowed() const { return numberOfSeatsAllowed_; }
  // Stored; nothing else changes.
  void NumberOfSeatsAllowed(SeatSelectionPossibilities v) { numberOfSeatsAllowed_ = v; }

  // The load layout: the seat frame 1400 twips high (hidden in the host's designer), the
  // control 2385 twips high, seats 1 to the number allowed shown and the rest hidden.
  void ReadProperties(const forms::PropertyBag& PropBag) override;

 signals:
  void SitdownButtonWasClicked();
  void TellMeWhichSeatsAreAvailable();
  void SeatSelectedWas(fenmorrow::SeatSelectionPossibilities SelectedSeat);

 protected:
  void AmbientChanged(const std::string& PropertyName) override;

 private:
  void SitDownClicked();
  void SeatClicked(int16_t i);
  void TakeAmbientColours();

  SeatSelectionPossibilities numberOfSeatsAllowed_ = SeatSelectionPossibilities::Seat7WasSelected;
  forms::Panel3D* panelSitdown_;
  forms::CommandButton* cmdSitDown_;
  forms::Frame3D* frameSeatSelector_;
  forms::ControlArray<forms::OptionButton> optSeatSelected{"optSeatSelected"};
};

}  // namespace fenmorrow
