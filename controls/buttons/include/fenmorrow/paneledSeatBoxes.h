#pragma once
// A set of seat check boxes (SpreadSeatBoxes) on a panel with a "Done" button inside
// the arc of boxes. Whether the Done button shows is saved with the host.
#include <cstdint>

#include "fenmorrow/SeatCheckBoxes.h"
#include "fenmorrow/SeatPossibilities.h"
#include "forms/commandbutton.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "rt/array.h"

namespace fenmorrow {

class paneledSeatBoxes : public forms::UserControl {
  Q_OBJECT

 public:
  explicit paneledSeatBoxes(QWidget* parent = nullptr);

  // Passed to the seat boxes.
  void AvailableSeatsAre(const rt::Array<bool>& TableSeat);
  bool DoneButtonIsVisible() const;
  void DoneButtonIsVisible(bool Visibility);
  void MySeatIS(SeatSpreadPossibilities MySeatISValue);
  SeatSelectionPossibilities NumberOfSeatsAllowed() const;
  void NumberOfSeatsAllowed(SeatSelectionPossibilities v);

  // "DoneButtonIsVisible", true when not saved.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  void DoneButtonWasClicked();
  // The seat boxes' report, passed on unchanged.
  void SeatSpreadToWas(fenmorrow::SeatSelectionPossibilities SelectedSeat);

 private:
  // The saved properties: names, defaults, and how each is read and set.
  static const forms::PropertyTable<paneledSeatBoxes>& Properties();
  forms::Panel3D* panelSpreadTO_;
  SeatCheckBoxes* SpreadSeatBoxes_;
  forms::CommandButton* commandDoneButton_;
};

}  // namespace fenmorrow
