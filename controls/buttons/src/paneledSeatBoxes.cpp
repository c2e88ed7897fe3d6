/*
 * Wraps a SeatCheckBoxes control and a Done button in one panel. Seat clicks pass through as
 * SeatSpreadToWas and the Done click as DoneButtonWasClicked. AvailableSeatsAre, MySeatIS and
 * NumberOfSeatsAllowed go straight to the boxes. Only the Done button's visibility is saved,
 * through a static property table.
 */
#include "fenmorrow/paneledSeatBoxes.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/font.h"

namespace fenmorrow {

paneledSeatBoxes::paneledSeatBoxes(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(2085, 1635));

  panelSpreadTO_ = forms::Make<forms::Panel3D>(this, "panelSpreadTO", {0, 0, 2080, 1635});
  panelSpreadTO_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));

  SpreadSeatBoxes_ = forms::Make<SeatCheckBoxes>(panelSpreadTO_, "SpreadSeatBoxes", {150, 120, 1800, 1400});
  // The boxes are loaded with this control, from their design state.
  SpreadSeatBoxes_->ReadProperties(forms::PropertyBag());

  // Made after the boxes, so it lies above them inside their arc.
  commandDoneButton_ = forms::Make<forms::CommandButton>(panelSpreadTO_, "commandDoneButton", {700, 480, 735, 255});
  commandDoneButton_->Caption("Done");
  commandDoneButton_->Font(forms::StdFont::Create("MS Sans Serif", 8.25f));

  // Signal-to-signal connections: both clicks reach this control's users unchanged.
  connect(commandDoneButton_, &forms::CommandButton::Click, this, &paneledSeatBoxes::DoneButtonWasClicked);
  connect(SpreadSeatBoxes_, &SeatCheckBoxes::SeatSpreadToWas, this, &paneledSeatBoxes::SeatSpreadToWas);
}

void paneledSeatBoxes::AvailableSeatsAre(const rt::Array<bool>& TableSeat) {
  SpreadSeatBoxes_->AvailableSeatsAre(TableSeat);
}

// This reads isHidden rather than isVisible, so the answer follows the button's own flag even
// while the control itself is not shown.
bool paneledSeatBoxes::DoneButtonIsVisible() const { return !commandDoneButton_->isHidden(); }

void paneledSeatBoxes::DoneButtonIsVisible(bool Visibility) {
  commandDoneButton_->setVisible(Visibility);
  // The let notifies every time, even when the visibility does not change.
  emit PropertyChanged("DoneButtonIsVisible");
}

void paneledSeatBoxes::MySeatIS(SeatSpreadPossibilities MySeatISValue) { SpreadSeatBoxes_->MySeatIS(MySeatISValue); }

SeatSelectionPossibilities paneledSeatBoxes::NumberOfSeatsAllowed() const {
  return SpreadSeatBoxes_->NumberOfSeatsAllowed();
}

void paneledSeatBoxes::NumberOfSeatsAllowed(SeatSelectionPossibilities v) { SpreadSeatBoxes_->NumberOfSeatsAllowed(v); }

const forms::PropertyTable<paneledSeatBoxes>& paneledSeatBoxes::Properties() {
  using T = paneledSeatBoxes;
  // Loaded without notification.
  static const auto table = forms::PropertyTable<T>().Add<bool>(
      "DoneButtonIsVisible", true, [](const T& c) { return c.DoneButtonIsVisible(); },
      [](T& c, bool v) { c.commandDoneButton_->setVisible(v); });
  return table;
}

// Only the Done button's visibility is read here; the boxes were loaded in the constructor.
void paneledSeatBoxes::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }

void paneledSeatBoxes::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace fenmorrow
