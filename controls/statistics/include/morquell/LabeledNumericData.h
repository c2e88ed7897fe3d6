#pragma once
// A caption over a masked edit box, `NumericData`. The control computes nothing; it
// tells its container of clicks on the caption (the box raises nothing). A double-click
// arrives as WasSingleClicked, then WasDoubleClicked. The mask and the text are handed
// to the box and read from it unchanged (see forms::MaskedEdit for what a mask shows).
//
// Design: 750 x 525 twips (50 x 35 pixels). Every resize shares the height: half the
// inner height (halves to even) each, the caption one pixel short of the right edge.
#include <string>

#include "forms/maskededit.h"
#include "forms/propertytable.h"
#include "morquell/CaptionedBox.h"

namespace morquell {

class LabeledNumericData : public CaptionedBox<forms::MaskedEdit> {
  Q_OBJECT

 public:
  explicit LabeledNumericData(QWidget* parent = nullptr);

  std::string Mask() const { return box_->Mask(); }
  void Mask(const std::string& v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  void WasDoubleClicked();
  void WasSingleClicked();

 protected:
  void LayOut() override;

 private:
  static const forms::PropertyTable<LabeledNumericData>& Properties();
};

}  // namespace morquell
