/*
 * Pairs a Spread Seats command button with a SeatCheckBoxes control below it and passes their
 * traffic through. The boxes' SeatSpreadToWas is re-emitted as this control's signal, and
 * AvailableSeatsAre and NumberOfSeatsAllowed go straight to the boxes. Clicking the command asks
 * the host for available seats only while the boxes are showing.
 */
#include "fenmorrow/SpreadSeatButtons.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/font.h"

namespace fenmorrow {

SpreadSeatButtons::SpreadSeatButtons(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1830, 2775));

  panelSpreadSeatButton_ = forms::Make<forms::Panel3D>(this, "panelSpreadSeatButton", {335, 0, 1140, 920});
  panelSpreadSeatButton_->Caption("Sitdown Button");
  panelSpreadSeatButton_->ToolTipText("Use Alt-V+S to hide this button");
  panelSpreadSeatButton_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));

  commandSpreadToSeats_ = forms::Make<forms::CommandButton>(panelSpreadSeatButton_, "commandSpreadToSeats", {40, 60, 1050, 820});
  commandSpreadToSeats_->Caption("Spread    Seats");
  commandSpreadToSeats_->ToolTipText("   Click here to select a Seat  ");
  commandSpreadToSeats_->Font(forms::StdFont::Create("Comic Sans MS", 9.75f, true));

  SpreadSeatBoxes_ = forms::Make<SeatCheckBoxes>(this, "SpreadSeatBoxes", {0, 915, 1815, 1695});
  // The boxes are loaded with this control, from their design state.
  SpreadSeatBoxes_->ReadProperties(forms::PropertyBag());
  // This is set after the load, so the show and hide pass in ReadProperties ran with the boxes'
  // earlier allowed number.
  SpreadSeatBoxes_->NumberOfSeatsAllowed(SeatSelectionPossibilities::Seat7WasSelected);

  connect(commandSpreadToSeats_, &forms::CommandButton::Click, this, [this] {
    // While the boxes are hidden, the click does nothing.
    if (!SpreadSeatBoxes_->isHidden()) emit TellMeWhichSeatsAreAvailable();
  });
  // Signal-to-signal connection: each seat click reaches this control's users unchanged, including
  // its sign.
  connect(SpreadSeatBoxes_, &SeatCheckBoxes::SeatSpreadToWas, this, &SpreadSeatButtons::SeatSpreadToWas);
}

void SpreadSeatButtons::AvailableSeatsAre(const rt::Array<bool>& TableSeat) {
  // The boxes clear, enable and record the allowed number themselves.
  SpreadSeatBoxes_->AvailableSeatsAre(TableSeat);
}

SeatSelectionPossibilities SpreadSeatButtons::NumberOfSeatsAllowed() const {
  return SpreadSeatBoxes_->NumberOfSeatsAllowed();
}

void SpreadSeatButtons::NumberOfSeatsAllowed(SeatSelectionPossibilities v) { SpreadSeatBoxes_->NumberOfSeatsAllowed(v); }

void SpreadSeatButtons::AmbientChanged(const std::string&) {
  forms::AmbientProperties a = Ambient();
  BackColor(a.BackColor);
  ForeColor(a.ForeColor);
}

}  // namespace fenmorrow
