/*
 * A Sit Down command button sits over a hidden frame of ten seat option buttons. The command
 * toggles the frame, and when the frame opens it asks the host which seats are free through
 * TellMeWhichSeatsAreAvailable. The host answers with AvailableSeatsAre, which enables each seat
 * from its array. Choosing a seat toggles the frame closed again and emits SeatSelectedWas with
 * the seat number. ReadProperties hides options above numberOfSeatsAllowed_. ReadProperties and
 * AmbientChanged both apply the host's colours.
 */
#include "fenmorrow/SitDownButton.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/font.h"
#include "seats.h"

namespace fenmorrow {

namespace {

// Position in twips of one seat option inside the frame, indexed by seat number.
struct SeatPlace {
  int left;
  int top;
};
// Seats 1 to 10 around the frame (index 0 unused).
constexpr SeatPlace kSeats[11] = {{0, 0},      {730, 360},  {730, 620}, {730, 880},  {380, 1140}, {150, 880},
                                  {150, 620},  {150, 360},  {730, 1140}, {150, 1400}, {630, 1400}};

std::shared_ptr<forms::StdFont> Comic() { return forms::StdFont::Create("Comic Sans MS", 8.25f); }

}  // namespace

SitDownButton::SitDownButton(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1320, 2625));

  panelSitdown_ = forms::Make<forms::Panel3D>(this, "panelSitdown", {80, 0, 1160, 920});
  panelSitdown_->Caption("Sitdown Button");
  panelSitdown_->ToolTipText("Use Alt-V+S to hide this button");
  panelSitdown_->Font(Comic());

  cmdSitDown_ = forms::Make<forms::CommandButton>(panelSitdown_, "cmdSitDown", {40, 40, 1060, 820});
  cmdSitDown_->Caption(" Sit Down");
  cmdSitDown_->ToolTipText("   Click here to select a Seat  ");
  cmdSitDown_->Font(forms::StdFont::Create("Comic Sans MS", 9.75f, true));
  connect(cmdSitDown_, &forms::CommandButton::Click, this, &SitDownButton::SitDownClicked);

  frameSeatSelector_ = forms::Make<forms::Frame3D>(this, "frameSeatSelector", {0, 900, 1260, 1725});
  frameSeatSelector_->Caption("Select Seat");
  frameSeatSelector_->Font(Comic());

  for (int16_t i = 1; i <= 10; ++i) {
    auto* opt = forms::Make(optSeatSelected, i, frameSeatSelector_, {kSeats[i].left, kSeats[i].top, i == 10 ? 495 : 375, 180});
    // Seat 10 gets the access key on its 0, giving the caption 1&0; seats 1 to 9 get & before
    // their digit.
    opt->Caption(i == 10 ? std::string("1&0") : std::string("&").append(std::to_string(i)));
    opt->ToolTipText("Sit-down at Seat " + std::to_string(i));
    opt->Font(Comic());
    connect(opt, &forms::OptionButton::Click, this, [this, i] { SeatClicked(i); });
  }

  // Closed until the player asks to sit down.
  frameSeatSelector_->hide();
}

void SitDownButton::SitDownClicked() {
  // Toggles the frame: it opens if it was hidden and hides if it was open.
  frameSeatSelector_->setVisible(frameSeatSelector_->isHidden());
  emit SitdownButtonWasClicked();
  // SitdownButtonWasClicked fires on every click. The availability request follows only when the
  // frame has just opened, so the host's answer arrives while the seats are showing.
  if (!frameSeatSelector_->isHidden()) emit TellMeWhichSeatsAreAvailable();
}

void SitDownButton::SeatClicked(int16_t i) {
  // The frame was open for this click, so the toggle hides it.
  frameSeatSelector_->setVisible(frameSeatSelector_->isHidden());
  emit SeatSelectedWas(static_cast<SeatSelectionPossibilities>(i));
}

void SitDownButton::AvailableSeatsAre(const rt::Array<bool>& TableSeat) {
  int32_t last = TableSeat.UBound();
  // As with the seat check boxes, the array's upper bound becomes the allowed number of seats.
  numberOfSeatsAllowed_ = static_cast<SeatSelectionPossibilities>(last);
  for (int32_t i = 1; i <= last; ++i) {
    forms::OptionButton& opt = optSeatSelected(i);
    // Every option is cleared before it is enabled, so no seat stays selected from an earlier
    // opening.
    opt.Value(false);
    opt.setEnabled(detail::SeatFlag(TableSeat, i));
  }
}

void SitDownButton::ReadProperties(const forms::PropertyBag&) {
  // At design time the frame is kept hidden; at run time its visibility is left as it is.
  if (!Ambient().UserMode) frameSeatSelector_->hide();
  forms::Extender(*frameSeatSelector_).Height(1400);
  Height(2385);
  int32_t shown = static_cast<int32_t>(numberOfSeatsAllowed_);
  for (int32_t i = 1; i <= shown; ++i) optSeatSelected(i).show();
  // Options above the allowed number are hidden; with a value of 0, all ten are hidden.
  for (int32_t i = shown + 1; i <= 10; ++i) optSeatSelected(i).hide();
  TakeAmbientColours();
}

void SitDownButton::AmbientChanged(const std::string&) { TakeAmbientColours(); }

void SitDownButton::TakeAmbientColours() {
  forms::AmbientProperties a = Ambient();
  BackColor(a.BackColor);
  ForeColor(a.ForeColor);
}

}  // namespace fenmorrow
