/*
 * Lets the user choose a record number with a scroll bar or a spin counter and keeps the two in
 * step. Every change, whether from code or from either view, stores the number in recordNumber_
 * and emits RecordNumberHasChanged with it. The Add and Update buttons only route their clicks to
 * this control's handlers.
 */
#include "draventh/CustomDatabaseControl.h"

#include <limits>

#include "forms/design.h"
#include "forms/font.h"
#include "rt/error.h"

namespace draventh {

namespace {
std::shared_ptr<forms::StdFont> CaptionFont() { return forms::StdFont::Create("Comic Sans MS", 9.75f, true); }
}  // namespace

CustomDatabaseControl::CustomDatabaseControl(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(4080, 870));

  labelRecordNumber_ = forms::Make<forms::Label>(this, "labelRecordNumber", {60, 45, 1020, 315});
  labelRecordNumber_->Caption("Record #");
  labelRecordNumber_->Font(CaptionFont());

  SpinRecordSelector_ = forms::Make<fenmorrow::SpinCounter>(this, "SpinRecordSelector", {1140, 15, 1500, 360});
  // Placed with its own saved defaults; nothing here limits it.
  SpinRecordSelector_->ReadProperties(forms::PropertyBag());

  scrollRecordSelector_ = forms::Make<forms::ScrollBar>(this, "scrollRecordSelector", {60, 480, 2580, 285});
  scrollRecordSelector_->Max(100);
  scrollRecordSelector_->LargeChange(5);
  scrollRecordSelector_->SmallChange(1);
  scrollRecordSelector_->Value(44);

  cmdAddButton_ = forms::Make<forms::CommandButton>(this, "cmdAddButton", {2760, 15, 1260, 390});
  cmdAddButton_->Caption("&Add");
  cmdAddButton_->Font(CaptionFont());
  cmdUpdateButton_ = forms::Make<forms::CommandButton>(this, "cmdUpdateButton", {2760, 450, 1260, 390});
  cmdUpdateButton_->Caption("&Update");
  cmdUpdateButton_->Font(CaptionFont());

  connect(cmdAddButton_, &forms::CommandButton::Click, this, &CustomDatabaseControl::AddButtonClicked);
  connect(cmdUpdateButton_, &forms::CommandButton::Click, this, &CustomDatabaseControl::UpdateButtonClicked);
  connect(scrollRecordSelector_, &forms::ScrollBar::Change, this, &CustomDatabaseControl::ScrollChanged);
  connect(scrollRecordSelector_, &forms::ScrollBar::Scroll, this, &CustomDatabaseControl::ScrollDragged);
  connect(SpinRecordSelector_, &fenmorrow::SpinCounter::CounterValueHasChanged, this,
          &CustomDatabaseControl::SpinnerChanged);
}

// The range is checked before anything is stored. For example, 40000 raises, and neither view nor
// recordNumber_ is written. A value that fits 16 bits but lies outside the scroll range is still
// handed to the scroll bar.
void CustomDatabaseControl::RecordNumber(int32_t v) {
  // Both views hold 16 bits.
  if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
    rt::Raise(rt::err::Overflow);
  recordNumber_ = v;
  scrollRecordSelector_->Value(static_cast<int16_t>(v));
  SpinRecordSelector_->CounterValue(static_cast<int16_t>(v));
  Report();
}

void CustomDatabaseControl::ScrollMaximum(int16_t v) { scrollRecordSelector_->Max(v); }

void CustomDatabaseControl::ScrollChanged() {
  // A finished change copies the scroll value to the counter every time.
  recordNumber_ = scrollRecordSelector_->Value();
  SpinRecordSelector_->CounterValue(scrollRecordSelector_->Value());
  Report();
}

void CustomDatabaseControl::ScrollDragged() {
  recordNumber_ = scrollRecordSelector_->Value();
  // While dragging, the counter is written only when its value differs from the scroll bar's.
  if (SpinRecordSelector_->CounterValue() != scrollRecordSelector_->Value())
    SpinRecordSelector_->CounterValue(scrollRecordSelector_->Value());
  Report();
}

void CustomDatabaseControl::SpinnerChanged(int16_t n) {
  recordNumber_ = n;
  // Taking min and max allows for a scroll bar whose Min is above its Max. For example, Min 100
  // and Max 0 give the range 0 to 100.
  const int16_t lo = std::min(scrollRecordSelector_->Min(), scrollRecordSelector_->Max());
  const int16_t hi = std::max(scrollRecordSelector_->Min(), scrollRecordSelector_->Max());
  // A counter value outside the scroll range still becomes the record number, but the scroll bar
  // keeps its old position.
  if (scrollRecordSelector_->Value() != n && n >= lo && n <= hi) scrollRecordSelector_->Value(n);
  Report();
}

void CustomDatabaseControl::Report() {
  // The signal is given a local copy rather than the member itself.
  int32_t copy = recordNumber_;
  emit RecordNumberHasChanged(copy);
}

}  // namespace draventh
