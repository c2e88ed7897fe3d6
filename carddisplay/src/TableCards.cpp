/*
 * Hosts one aBunchOfDisplayCards that fills the whole control. It follows the container's ambient
 * back and fore colours at init and on every ambient change. When properties are read, it ignores
 * the bag and tells the inner bunch to lay its cards out left to right.
 */
#include "tessivar/TableCards.h"

#include "forms/design.h"

namespace tessivar {

TableCards::TableCards(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kWidthTwips, kHeightTwips));
  CardsOnTheTable_ = forms::Make<aBunchOfDisplayCards>(this, "CardsOnTheTable", {0, 0, kWidthTwips, kHeightTwips});
  CardsOnTheTable_->ReadProperties(forms::PropertyBag());
}

void TableCards::ApplyAmbientColours() {
  forms::AmbientProperties a = Ambient();
  BackColor(a.BackColor);
  ForeColor(a.ForeColor);
}

void TableCards::AmbientChanged(const std::string& PropertyName) {
  (void)PropertyName;
  ApplyAmbientColours();
}

void TableCards::InitProperties() { ApplyAmbientColours(); }

void TableCards::ReadProperties(const forms::PropertyBag& PropBag) {
  (void)PropBag;
  CardsOnTheTable_->DisplayCardDirection(GamingCardDisplayPossibilities::DisplayCardsLeftToRight);
}

}  // namespace tessivar
