#pragma once
// A caption over a text box holding a summary text, `textSummaryData`. The control
// computes nothing; it tells its container of clicks on the caption (clicks in the box
// raise nothing). A double-click arrives as WasSingleClicked, then WasDoubleClicked.
//
// Design: 750 x 465 twips (50 x 31 pixels); the caption 17 pixels high from -4 at
// design, "Text1" in the box 19 pixels high from 12. Every resize puts the caption at the
// top, one pixel short of the right edge, and the box from half the inner height (halves
// to even) down, as wide as the control; both keep their designed heights, so at the
// design height the box reaches 4 pixels below the control.
#include "forms/propertytable.h"
#include "forms/textbox.h"
#include "morquell/CaptionedBox.h"

namespace morquell {

class LabeledSummaryData : public CaptionedBox<forms::TextBox> {
  Q_OBJECT

 public:
  explicit LabeledSummaryData(QWidget* parent = nullptr);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  void WasDoubleClicked();
  void WasSingleClicked();

 protected:
  void LayOut() override;

 private:
  static const forms::PropertyTable<LabeledSummaryData>& Properties();
};

}  // namespace morquell
