/*
 * Draws a GO button as a filled oval shape with a "&GO" label over it; paneledGOButton wraps one
 * in two nested panels. The shape is the only property either control exposes.
 */
#include "fenmorrow/GOButton.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "rt/arith.h"

namespace fenmorrow {

GOButton::GOButton(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(990, 705));
  BackColor(0x00FFFFFFu);

  theGOButton_ = forms::Make<forms::Shape>(this, "theGOButton", {0, 120, 960, 495});
  theGOButton_->ShapeNumber(forms::Shape::kOval);
  theGOButton_->FillSolid(true);
  theGOButton_->FillColor(0x00008000u);
  theGOButton_->BorderWidth(3);

  labelGO_ = forms::Make<forms::Label>(this, "labelGO", {240, 80, 1095, 495});
  labelGO_->Caption("&GO");
  labelGO_->Opaque(false);
  labelGO_->Font(forms::StdFont::Create("Comic Sans MS", 18, true));
}

// The shape's number is read back as the enum, with no range check.
GOButtonShapePossibilities GOButton::GOButtonShape() const {
  return static_cast<GOButtonShapePossibilities>(theGOButton_->ShapeNumber());
}

void GOButton::GOButtonShape(GOButtonShapePossibilities v) {
  theGOButton_->ShapeNumber(rt::CheckInt16(static_cast<int32_t>(v)));
}

paneledGOButton::paneledGOButton(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1500, 1005));

  // The outer panel is panelGO index 2 and the inner one is index 1; the GO button sits inside the
  // inner one.
  auto* outer = forms::Make(panelGO, 2, this, {0, 0, 1500, 1000});
  auto* inner = forms::Make(panelGO, 1, outer, {120, 120, 1260, 780});

  GOButton_ = forms::Make<GOButton>(inner, "GOButton", {260, 135, 990, 735});
}

GOButtonShapePossibilities paneledGOButton::GOButtonShape() const { return GOButton_->GOButtonShape(); }
// Both accessors pass straight to the inner GOButton.
void paneledGOButton::GOButtonShape(GOButtonShapePossibilities v) { GOButton_->GOButtonShape(v); }

}  // namespace fenmorrow
