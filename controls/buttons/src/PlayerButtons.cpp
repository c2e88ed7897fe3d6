/*
 * Builds a row of seven option buttons for seats 1 to 7, placed right to left in a shared panel,
 * and reports a click on seat i as PlayerSeatSelected(i). SelectButton checks one button from
 * code. SetupTheRadioButtons enables each seat from a host array indexed by seat number.
 */
#include "fenmorrow/PlayerButtons.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/font.h"
#include "seats.h"

namespace fenmorrow {

namespace {
// Seat 1 at the right-hand end of the row.
constexpr int kSeatLeft[8] = {0, 10270, 8400, 6750, 5030, 3400, 1820, 250};
}  // namespace

PlayerButtons::PlayerButtons(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(11730, 660));

  panelPlayerSeatButtons_ = forms::Make<forms::Panel3D>(this, "panelPlayerSeatButtons", {0, 0, 11700, 615});
  panelPlayerSeatButtons_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));

  for (int16_t i = 1; i <= 7; ++i) {
    auto* opt = forms::Make(optPlayerSeatSelector, i, panelPlayerSeatButtons_, {kSeatLeft[i], 200, 1000, 255});
    opt->Caption("Seat &" + std::to_string(i));
    opt->Font(forms::StdFont::Create("MS Sans Serif", 8.25f));
    // Capturing i by value gives each button's handler its own seat number.
    connect(opt, &forms::OptionButton::Click, this, [this, i] { emit PlayerSeatSelected(i); });
  }
}

void PlayerButtons::SelectButton(int16_t WhichButton) {
  // Any number outside 1 to 7 selects seat 1.
  optPlayerSeatSelector(WhichButton >= 1 && WhichButton <= 7 ? WhichButton : 1).Value(true);
}

void PlayerButtons::SetupTheRadioButtons(const rt::Array<bool>& RadioButton) {
  int32_t last = RadioButton.UBound();
  // The loop starts at index 1 to match the seat numbering. Seats above the array's upper bound
  // keep their current enabled state, and a bound of 0 touches nothing.
  for (int32_t i = 1; i <= last; ++i) optPlayerSeatSelector(i).setEnabled(detail::SeatFlag(RadioButton, i));
}

}  // namespace fenmorrow
