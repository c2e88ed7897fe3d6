/*
 * Draws the shoe that receives the unloaded cards and holds them in an aCardsFile. Cards() creates
 * that file on first use, const methods included, so every method here works on a shoe that has
 * never been filled. HereAreSomeCards adds a bunch and refreshes the three-digit count label.
 * GiveMeYourCards hands the bunch back, and SaveYourCards writes it under kShoeCardsFile.
 */
#include "nembrook/KingShufflerShoe.h"

#include "forms/design.h"
#include "forms/paint.h"
#include "nembrook/paint/MachinePictures.h"
#include "rt/format.h"
#include "ulvarine/CardPersistence.h"

namespace nembrook {

KingShufflerShoe::KingShufflerShoe(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1590, 2070));
  KingBOXOutline_ = forms::Make<forms::Panel3D>(this, "KingBOXOutline", {0, 0, 1575, 2055});
  KingBOXOutline_->BevelOuter(forms::Bevel::None);
  KingBOXOutline_->BackColor(0x00000000u);
  Image1_ = forms::Make<forms::Image>(KingBOXOutline_, "Image1", {0, 0, 1520, 2000});
  Image1_->Stretch(true);
  // The shoe picture is painted once, at the image's size at construction; Stretch scales it if
  // the image changes size.
  Image1_->Picture(forms::PaintedPixmap(paint::ShoePicture{}, Image1_->size()));
  labelCardCount_ = forms::Make<forms::Label>(KingBOXOutline_, "labelCardCount", {420, 0, 795, 405});
  labelCardCount_->Caption("NNN");
  labelCardCount_->Alignment(forms::LabelAlignment::Center);
  labelCardCount_->BorderStyle(1);
  labelCardCount_->Font(forms::StdFont::Create("Comic Sans MS", 14.25f));
}

ulvarine::aCardsFile& KingShufflerShoe::Cards() const {
  if (!cards_) cards_ = std::make_shared<ulvarine::aCardsFile>();
  return *cards_;
}

std::shared_ptr<ulvarine::aBunchOfCards> KingShufflerShoe::GiveMeYourCards() { return Cards().GiveMeYourBunchOfCards(); }

void KingShufflerShoe::HereAreSomeCards(const std::shared_ptr<ulvarine::aBunchOfCards>& SomeCards) {
  Cards().HereAreSomeCards(SomeCards);
  // The count is shown with three digits, so 7 shows as 007.
  labelCardCount_->Caption(rt::Format(NumberOfCardsInShoe(), "000"));
}

int16_t KingShufflerShoe::NumberOfCardsInShoe() const { return Cards().NumberOfCards(); }

void KingShufflerShoe::SaveYourCards() {
  // The scope makes kShoeCardsFile the shared card file for this save and closes it when the scope
  // ends.
  ulvarine::SharedCardFileScope file(kShoeCardsFile);
  Cards().SaveYourSelf();
}

}  // namespace nembrook
