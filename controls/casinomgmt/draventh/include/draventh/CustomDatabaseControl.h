#pragma once
// The record navigator: a record number shown on a scroll bar and on a spin counter, kept
// in step, and buttons to add and to update a record. It does no file work: every change
// of the number and every press goes to the container as an event. Each path that changes
// the number brings the other view in line and reports it, so one move of the user
// reports the same number more than once.
#include <cstdint>

#include "fenmorrow/SpinCounter.h"
#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/scrollbar.h"
#include "forms/usercontrol.h"

namespace draventh {

class CustomDatabaseControl : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CustomDatabaseControl(QWidget* parent = nullptr);

  int32_t RecordNumber() const { return recordNumber_; }
  // Shown on both views (a number outside 16 bits raises 6 with nothing changed; one
  // outside the scroll bar's range raises 380 from the scroll bar).
  void RecordNumber(int32_t v);
  int16_t ScrollMaximum() const { return scrollRecordSelector_->Max(); }
  void ScrollMaximum(int16_t v);

 signals:
  void AddButtonClicked();
  void UpdateButtonClicked();
  void RecordNumberHasChanged(int32_t DescriptorSummary);

 private:
  void ScrollChanged();
  void ScrollDragged();
  void SpinnerChanged(int16_t n);
  void Report();

  int32_t recordNumber_ = 0;
  forms::Label* labelRecordNumber_;
  fenmorrow::SpinCounter* SpinRecordSelector_;
  forms::ScrollBar* scrollRecordSelector_;
  forms::CommandButton* cmdAddButton_;
  forms::CommandButton* cmdUpdateButton_;
};

}  // namespace draventh
