#pragma once
// A caption cell over a text box, `TextData`, in which the user can type. The control
// computes nothing, raises no events and does not react to what is typed: a container
// reads the text through Text when it wants it, and hears the user enter and leave the
// box through the focus notices it has for every placed control.
//
// Design: 750 x 600 twips (50 x 40 pixels), "???" over "-----". Every resize shares the
// height: half the inner height (halves to even) each, the caption one pixel short of the
// right edge.
#include "forms/propertytable.h"
#include "forms/textbox.h"
#include "morquell/CaptionedBox.h"

namespace morquell {

class LabeledText : public CaptionedBox<forms::TextBox> {
  Q_OBJECT

 public:
  explicit LabeledText(QWidget* parent = nullptr);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 protected:
  void LayOut() override;

 private:
  static const forms::PropertyTable<LabeledText>& Properties();
};

}  // namespace morquell
