#pragma once
// A "Spread    Seats" button above a set of seat check boxes (SpreadSeatBoxes). The
// button asks the host which seats are free; the boxes report each tick and untick.
#include <cstdint>

#include "fenmorrow/SeatCheckBoxes.h"
#include "fenmorrow/SeatPossibilities.h"
#include "forms/commandbutton.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"
#include "rt/array.h"

namespace fenmorrow {

class SpreadSeatButtons : public forms::UserControl {
  Q_OBJECT

 public:
  explicit SpreadSeatButtons(QWidget* parent = nullptr);

  // Passed to the seat boxes.
  void AvailableSeatsAre(const rt::Array<bool>& TableSeat);
  SeatSelectionPossibilities NumberOfSeatsAllowed() const;
  void NumberOfSeatsAllowed(SeatSelectionPossibilities v);

 signals:
  void TellMeWhichSeatsAreAvailable();
  // The seat boxes' report, passed on unchanged.
  void SeatSpreadToWas(fenmorrow::SeatSelectionPossibilities SelectedSeat);

 protected:
  void AmbientChanged(const std::string& PropertyName) override;

 private:
  forms::Panel3D* panelSpreadSeatButton_;
  forms::CommandButton* commandSpreadToSeats_;
  SeatCheckBoxes* SpreadSeatBoxes_;
};

}  // namespace fenmorrow
