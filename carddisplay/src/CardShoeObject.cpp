/*
 * Shows a painted dealing shoe with a filled shape over its opening, and forwards clicks on the
 * picture as ShoeWasClicked. Its back and fore colours follow the host's ambient colours.
 */
#include "tessivar/CardShoeObject.h"

#include "forms/design.h"
#include "forms/paint.h"
#include "paint/shoe.h"

namespace tessivar {

CardShoeObject::CardShoeObject(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kWidthTwips, kHeightTwips));
  BJShoeImage_ = forms::Make<forms::Image>(this, "BJShoeImage", {0, 0, kWidthTwips, kHeightTwips});
  BJShoeImage_->Picture(forms::PaintedPixmap(paint::DealingShoePicture{}));
  const QRect o = paint::DealingShoePicture::kOpening;
  shapeShoeOpening_ = forms::Make<forms::Shape>(this, "shapeShoeOpening",
                                                {o.x() * 15, o.y() * 15, o.width() * 15, o.height() * 15});
  shapeShoeOpening_->FillSolid(true);
  // The back of a blue-backed card.
  shapeShoeOpening_->FillColor(0x00A04010u);
  shapeShoeOpening_->BorderColor(0x00203040u);
  connect(BJShoeImage_, &forms::Image::Click, this, &CardShoeObject::ShoeWasClicked);
}

void CardShoeObject::FollowTheHost() {
  forms::AmbientProperties a = Ambient();
  BackColor(a.BackColor);
  ForeColor(a.ForeColor);
}

void CardShoeObject::AmbientChanged(const std::string& PropertyName) {
  // Other ambient changes are ignored; these two are read fresh from Ambient() each time.
  if (PropertyName == "BackColor" || PropertyName == "ForeColor") FollowTheHost();
}

}  // namespace tessivar
