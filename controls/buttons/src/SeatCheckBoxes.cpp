/*
 * Lays out ten check boxes for seats 1 to 10 along an arc inside a frame and reports each click
 * through SeatSpreadToWas. The value is positive when the box is now checked and negative when it
 * is unchecked. AvailableSeatsAre clears and enables the boxes from a host array and records the
 * array's upper bound as numberOfSeatsAllowed_. ReadProperties later uses that bound to decide
 * which boxes are shown. MySeatIS moves a hidden marker button over the owner's seat.
 */
#include "fenmorrow/SeatCheckBoxes.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/font.h"
#include "seats.h"

namespace fenmorrow {

namespace {

// Position in twips of one box inside the frame. The MySeatIS marker uses the same entry.
struct SeatBox {
  int left;
  int top;
  bool captionLeft;  // the caption at the left of the box, right-justified
};
// Seats 1 to 10 along the arc (index 0 unused).
constexpr SeatBox kBoxes[11] = {{0, 0, false},      {1300, 360, true},  {1200, 620, true},  {1100, 880, true},
                                {660, 1100, true},  {310, 880, false},  {210, 620, false},  {110, 360, false},
                                {1000, 1140, true}, {150, 1400, false}, {1100, 1400, true}};

}  // namespace

SeatCheckBoxes::SeatCheckBoxes(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1800, 1740));

  frameSeatSpread_ = forms::Make<forms::Frame3D>(this, "frameSeatSpread", {0, 0, 1780, 1740});
  frameSeatSpread_->Caption("Spread To");
  frameSeatSpread_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));

  for (int16_t i = 1; i <= 10; ++i) {
    auto* box = forms::Make(checkSeatSelected, i, frameSeatSpread_, {kBoxes[i].left, kBoxes[i].top, i == 10 ? 495 : 375, 195});
    box->Caption(std::to_string(i));
    box->Font(forms::StdFont::Create("MS Sans Serif", 8.25f));
    // Right to left puts the caption before the box.
    if (kBoxes[i].captionLeft) box->setLayoutDirection(Qt::RightToLeft);
    // Every box starts disabled and stays so until AvailableSeatsAre enables it from the host's
    // array.
    box->setEnabled(false);
    connect(box, &forms::CheckBox::Click, this, [this, i] { BoxClicked(i); });
  }

  buttonSeatOwner_ = forms::Make<forms::OptionButton>(frameSeatSpread_, "buttonSeatOwner", {720, 480, 380, 240});
  buttonSeatOwner_->Caption("?");
  buttonSeatOwner_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));
  buttonSeatOwner_->hide();
}

void SeatCheckBoxes::BoxClicked(int16_t i) {
  // The state is read after the click: a box just unchecked for seat 4 emits -4, and one just
  // checked emits 4.
  bool unchecked = checkSeatSelected(i).Value() == 0;
  emit SeatSpreadToWas(static_cast<SeatSelectionPossibilities>(unchecked ? -i : i));
}

void SeatCheckBoxes::AvailableSeatsAre(const rt::Array<bool>& TableSeat) {
  int32_t last = TableSeat.UBound();
  // The allowed number of seats is the array's upper bound, not a count of its true flags.
  numberOfSeatsAllowed_ = static_cast<SeatSelectionPossibilities>(last);
  for (int32_t i = 1; i <= last; ++i) {
    forms::CheckBox& box = checkSeatSelected(i);
    // Every box listed in the array is cleared and shown again, whether or not it is enabled.
    box.Value(0);
    box.setEnabled(detail::SeatFlag(TableSeat, i));
    box.show();
  }
}

void SeatCheckBoxes::MySeatIS(SeatSpreadPossibilities MySeatISValue) {
  int32_t v = static_cast<int32_t>(MySeatISValue);
  // Values outside 1 to 10 hide the marker instead of moving it.
  if (v < 1 || v > 10) {
    buttonSeatOwner_->hide();
    return;
  }
  // Beside a caption at the left the marker sits a little to the right, over the box.
  int offset = kBoxes[v].captionLeft ? 40 : 0;
  buttonSeatOwner_->Caption(std::to_string(v));
  // For example, seat 2 has its caption at the left, so the marker goes to 1240, 620.
  forms::MoveTwips(*buttonSeatOwner_, kBoxes[v].left + offset, kBoxes[v].top, 380, 240);
  // raise keeps the marker above the box it covers.
  buttonSeatOwner_->raise();
  buttonSeatOwner_->show();
}

void SeatCheckBoxes::ReadProperties(const forms::PropertyBag&) {
  // These fixed sizes are applied on every load, whatever the bag holds.
  forms::Extender(*frameSeatSpread_).Height(1400);
  Height(2385);
  int32_t shown = static_cast<int32_t>(numberOfSeatsAllowed_);
  for (int32_t i = 1; i <= shown; ++i) checkSeatSelected(i).show();
  // Boxes above numberOfSeatsAllowed_ are hidden; with a value of 0, all ten are hidden.
  for (int32_t i = shown + 1; i <= 10; ++i) checkSeatSelected(i).hide();
  forms::AmbientProperties a = Ambient();
  BackColor(a.BackColor);
  ForeColor(a.ForeColor);
}

}  // namespace fenmorrow
