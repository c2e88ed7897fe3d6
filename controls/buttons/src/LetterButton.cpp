/*
 * Shows one letter in a label over a drawn circle; the host sets the letter and can move the label
 * within the control.
 */
#include "fenmorrow/LetterButton.h"

#include <cmath>

#include "forms/design.h"
#include "forms/extender.h"
#include "rt/arith.h"

namespace fenmorrow {

LetterButton::LetterButton(QWidget* parent) : forms::UserControl(parent) {
  ScaleMode(forms::ScaleUnits::Pixels);
  resize(forms::SizeTwips(495, 495));

  circleLetter_ = forms::Make<forms::Shape>(this, "circleLetter", {30, 30, 360, 345});
  circleLetter_->ShapeNumber(forms::Shape::kCircle);
  circleLetter_->BorderWidth(5);

  labelLetter_ = forms::Make<forms::Label>(this, "labelLetter", {90, 0, 210, 345});
  labelLetter_->Caption("A");
  labelLetter_->ForeColor(0x000000FFu);
  labelLetter_->Opaque(false);
  labelLetter_->Font(forms::StdFont::Create("Comic Sans MS", 14.25f, true));
}

std::string LetterButton::Letter() const { return labelLetter_->Caption(); }
// Only the first character is kept: "Bet" becomes "B", and an empty string leaves the caption
// empty.
void LetterButton::Letter(const std::string& v) { labelLetter_->Caption(v.substr(0, 1)); }

// The extender position is rounded to an int16 with CInt, so a fractional position reads back as a
// whole number.
int16_t LetterButton::LetterLeft() const { return rt::CInt(forms::Extender(*labelLetter_).Left()); }
void LetterButton::LetterLeft(int16_t v) { forms::Extender(*labelLetter_).Left(v); }
int16_t LetterButton::LetterTop() const { return rt::CInt(forms::Extender(*labelLetter_).Top()); }
void LetterButton::LetterTop(int16_t v) { forms::Extender(*labelLetter_).Top(v); }

}  // namespace fenmorrow
