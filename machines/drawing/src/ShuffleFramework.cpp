/*
 * Lays out the whole shuffle machine and wires its parts together. Hopper cards go to the shelf
 * mechanism, each selected shelf moves the mechanism vertically by shelf number, and unloaded
 * shelves go to the shoe. LoadTheShelves and UnloadYourShelves drive the two halves of a shuffle,
 * and PleaseGiveMeTheShuffledCards hands back what the shoe holds. The remaining properties only
 * show or hide parts or pass settings through to them.
 */
#include "nembrook/ShuffleFramework.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "rt/error.h"

namespace nembrook {

ShuffleFramework::ShuffleFramework(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(8400, 8850));
  BackColor(0x00004000u);
  Shape1_ = forms::Make<forms::Shape>(this, "Shape1", {3075, 4695, 5295, 4140});
  Shape1_->BackOpaque(true);
  Shape1_->BackColor(0x00404040u);
  Shape1_->FillStyle(forms::Shape::kFillDiagonalCross);
  CardShelfMechanism_ = forms::Make<CardShelfMechanism>(this, "CardShelfMechanism", {1575, 20, 1480, 8800});
  CardInputHopper_ = forms::Make<CardInputHopper>(this, "CardInputHopper", {3080, 2740, 5295, 1935});
  KingShufflerShoe_ = forms::Make<KingShufflerShoe>(this, "KingShufflerShoe", {0, 4830, 1575, 2055});
  // The parts read their (empty) saved properties as they are sited, so the hopper's
  // moving card rests hidden until the first card slides out.
  const forms::PropertyBag none;
  CardShelfMechanism_->ReadProperties(none);
  CardInputHopper_->ReadProperties(none);
  KingShufflerShoe_->ReadProperties(none);

  connect(CardInputHopper_, &CardInputHopper::CardsFileNameIs, this,
          [this](const std::string& name) { emit CardsFileNameIs(name); });
  connect(CardInputHopper_, &CardInputHopper::HereIsACard, this,
          [this](const std::shared_ptr<ulvarine::playCard>& card) { CardShelfMechanism_->HereIsACard(card); });
  connect(CardShelfMechanism_, &CardShelfMechanism::aShelfWasSelected, this,
          [this](float shelf) { AlignShelf(shelf); });
  connect(CardShelfMechanism_, &CardShelfMechanism::HereAreSomeCards, this,
          [this](const std::shared_ptr<ulvarine::aBunchOfCards>& cards) { KingShufflerShoe_->HereAreSomeCards(cards); });
}

bool ShuffleFramework::DealingShoeMechanismVisibility() const { return forms::Extender(*KingShufflerShoe_).Visible(); }
void ShuffleFramework::DealingShoeMechanismVisibility(bool v) { forms::Extender(*KingShufflerShoe_).Visible(v); }
bool ShuffleFramework::InputHopperVisibility() const { return forms::Extender(*CardInputHopper_).Visible(); }
void ShuffleFramework::InputHopperVisibility(bool v) { forms::Extender(*CardInputHopper_).Visible(v); }
bool ShuffleFramework::ShelfMechanismVisibility() const { return forms::Extender(*CardShelfMechanism_).Visible(); }
void ShuffleFramework::ShelfMechanismVisibility(bool v) { forms::Extender(*CardShelfMechanism_).Visible(v); }
bool ShuffleFramework::ShelfTipMessages() const { return CardShelfMechanism_->ShelfTipMessages(); }
void ShuffleFramework::ShelfTipMessages(bool v) { CardShelfMechanism_->ShelfTipMessages(v); }
bool ShuffleFramework::WeShouldUseTimeDelays() const { return CardInputHopper_->WeShouldUseTimeDelays(); }
void ShuffleFramework::WeShouldUseTimeDelays(bool v) { CardInputHopper_->WeShouldUseTimeDelays(v); }

void ShuffleFramework::InputACardsFile(int16_t NumberofDecks) { CardInputHopper_->InputACardsFile(NumberofDecks); }

int16_t ShuffleFramework::CardsInHopper() const {
  try {
    return CardInputHopper_->NumberOfCardsInHopper();
  } catch (const rt::RuntimeError&) {
    return 0;  // no file taken in yet
  }
}

float ShuffleFramework::MechanismTopFor(float ShelfNumber) {
  // Shelf 1 gives a top of 3952, and the resting position 9.4 gives 46.
  return 4650.0f - 465.0f * ShelfNumber - 233.0f;
}

void ShuffleFramework::AlignShelf(float ShelfNumber) {
  if (!okToMoveShelves_) return;
  forms::Extender(*CardShelfMechanism_).Top(MechanismTopFor(ShelfNumber));
}

void ShuffleFramework::LoadTheShelves() {
  int16_t n = CardInputHopper_->NumberOfCardsInHopper();
  // Gives one batch of 26 for each 26 cards or part of 26: 208 cards give 8 batches and 209 give
  // 9. A batch stops early when the hopper runs dry.
  for (int32_t i = 1; i <= n; i += 26) CardInputHopper_->GiveNCardsToShelfMechanism(26);
  AlignShelf(9.4f);
}

void ShuffleFramework::UnloadYourShelves() {
  CardShelfMechanism_->UnloadYourShelves();
  // The shoe's cards are saved only after every shelf has been unloaded.
  KingShufflerShoe_->SaveYourCards();
  AlignShelf(9.4f);
}

std::shared_ptr<ulvarine::aBunchOfCards> ShuffleFramework::PleaseGiveMeTheShuffledCards() {
  // Returns null when the shoe is empty.
  if (KingShufflerShoe_->NumberOfCardsInShoe() <= 0) return nullptr;
  return KingShufflerShoe_->GiveMeYourCards();
}

}  // namespace nembrook
