#include "fenmorrow/GOButton.h"

#include "forms/extender.h"
#include "rt/arith.h"

namespace fenmorrow {

GOButton::GOButton(QWidget* parent) : forms::UserControl(parent) {
  resize(990 / 15, 705 / 15);
  BackColor(0x00FFFFFFu);

  theGOButton_ = new forms::Shape(this);
  theGOButton_->setObjectName("theGOButton");
  forms::MoveTwips(*theGOButton_, 0, 120, 960, 495);
  theGOButton_->ShapeNumber(forms::Shape::kOval);
  theGOButton_->FillSolid(true);
  theGOButton_->FillColor(0x00008000u);
  theGOButton_->BorderWidth(3);

  labelGO_ = new forms::Label(this);
  labelGO_->setObjectName("labelGO");
  forms::MoveTwips(*labelGO_, 240, 80, 1095, 495);
  labelGO_->Caption("&GO");
  labelGO_->Opaque(false);
  labelGO_->Font(forms::StdFont::Create("Comic Sans MS", 18, true));
}

GOButtonShapePossibilities GOButton::GOButtonShape() const {
  return static_cast<GOButtonShapePossibilities>(theGOButton_->ShapeNumber());
}

void GOButton::GOButtonShape(GOButtonShapePossibilities v) {
  theGOButton_->ShapeNumber(rt::CheckInt16(static_cast<int32_t>(v)));
}

paneledGOButton::paneledGOButton(QWidget* parent) : forms::UserControl(parent) {
  resize(1500 / 15, 1005 / 15);

  auto* outer = panelGO.Add(2, new forms::Panel3D(this));
  forms::MoveTwips(*outer, 0, 0, 1500, 1000);
  auto* inner = panelGO.Add(1, new forms::Panel3D(outer));
  forms::MoveTwips(*inner, 120, 120, 1260, 780);

  GOButton_ = new GOButton(inner);
  GOButton_->setObjectName("GOButton");
  forms::MoveTwips(*GOButton_, 260, 135, 990, 735);
}

GOButtonShapePossibilities paneledGOButton::GOButtonShape() const { return GOButton_->GOButtonShape(); }
void paneledGOButton::GOButtonShape(GOButtonShapePossibilities v) { GOButton_->GOButtonShape(v); }

}  // namespace fenmorrow
