#pragma once
// Ten seat check boxes laid out like the arc of a table (seat 1 at the upper right) in a
// frame captioned "Spread To", with a marker on the player's own seat. The player ticks
// the seats to spread to; each tick and untick is reported.
#include <cstdint>

#include "fenmorrow/SeatPossibilities.h"
#include "forms/checkbox.h"
#include "forms/controlarray.h"
#include "forms/frame3d.h"
#include "forms/optionbutton.h"
#include "forms/usercontrol.h"
#include "rt/array.h"

namespace fenmorrow {

class SeatCheckBoxes : public forms::UserControl {
  Q_OBJECT

 public:
  explicit SeatCheckBoxes(QWidget* parent = nullptr);

  // The number of seats allowed becomes the array's upper bound; each box 1 to that
  // bound is unchecked (a ticked box reports it), enabled where TableSeat(i) is true
  // (disabled otherwise) and shown. An array without elements raises 9 before any
  // change; an upper bound above 10 raises 340 at box 11, after the boxes before it.
  void AvailableSeatsAre(const rt::Array<bool>& TableSeat);
  // Puts the own-seat marker, captioned with the seat number, on the box of seat 1 to
  // 10; any other value hides the marker.
  void MySeatIS(SeatSpreadPossibilities MySeatISValue);
  SeatSelectionPossibilities NumberOfSeatsAllowed() const { return numberOfSeatsAllowed_; }
  // Stored; nothing else changes.
  void NumberOfSeatsAllowed(SeatSelectionPossibilities v) { numberOfSeatsAllowed_ = v; }

  // The load layout: the frame 1400 twips high, the control 2385 twips high, boxes 1 to
  // the number allowed shown and the rest hidden, the host's colours taken.
  void ReadProperties(const forms::PropertyBag& PropBag) override;

 signals:
  // The seat number when its box is now checked, minus the seat number when unchecked.
  void SeatSpreadToWas(fenmorrow::SeatSelectionPossibilities SelectedSeat);

 private:
  void BoxClicked(int16_t i);

  SeatSelectionPossibilities numberOfSeatsAllowed_ = SeatSelectionPossibilities::Seat7WasSelected;
  forms::Frame3D* frameSeatSpread_;
  forms::ControlArray<forms::CheckBox> checkSeatSelected{"checkSeatSelected"};
  forms::OptionButton* buttonSeatOwner_;
};

}  // namespace fenmorrow
