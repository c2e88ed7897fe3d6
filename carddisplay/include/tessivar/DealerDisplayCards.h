#pragma once
// The dealer's hand on the table: a row of card slots that fills from right to left, an
// embedded hole-card reader, and the sequence in which the hole card slides under the
// reader when an ace or a ten is up. The control keeps the dealer's cards in its own
// collection, draws each in the slot of its position, slides the row at the sixth and
// ninth card, and takes the cards away with a short pause each. Its inner scale is pixels.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/controlarray.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "rt/picture.h"
#include "tessivar/CardReader.h"
#include "tessivar/aPlayingCard.h"
#include "ulvarine/aBunchOfCards.h"
#include "ulvarine/playCard.h"

namespace tessivar {

class DealerDisplayCards : public forms::UserControl {
  Q_OBJECT

 public:
  explicit DealerDisplayCards(QWidget* parent = nullptr);
  ~DealerDisplayCards() override;

  static constexpr int kWidthTwips = 10005;
  static constexpr int kHeightTwips = 2160;
  static constexpr int16_t kDesignedSlots = 8;
  static constexpr int16_t kSlots = 12;
  // The number of the upcard error.
  static constexpr int32_t kUpcardError = 100102;

  // ---- the reader, passed through
  bool CardReaderActivateButtonEnabled() const { return CardReader_->ActivateButtonEnabled(); }
  void CardReaderActivateButtonEnabled(bool v) { CardReader_->ActivateButtonEnabled(v); }
  bool CardReaderActivateButtonVisibility() const { return CardReader_->ActivateButtonVisibility(); }
  void CardReaderActivateButtonVisibility(bool v) { CardReader_->ActivateButtonVisibility(v); }
  CardReaderActivateButtonPossibilities CardReaderActivation() const { return CardReader_->ActivateButtonIs(); }
  void CardReaderActivation(const CardReaderActivateButtonPossibilities& v) { CardReader_->ActivateButtonIs(v); }
  bool CardReaderBorder() const { return CardReader_->Border(); }
  void CardReaderBorder(const bool& v) { CardReader_->Border(v); }
  uint32_t CardReaderBorderColor() const { return CardReader_->BorderColor(); }
  void CardReaderBorderColor(const uint32_t& v) { CardReader_->BorderColor(v); }
  // The reader's left edge in pixels (rounded); the let marks "CardReaderLeft" changed.
  int16_t CardReaderLeft() const;
  void CardReaderLeft(const int16_t& v);
  void CardReaderReset() { CardReader_->CardReaderReset(); }
  CardReaderStatusPossibilities CardReaderStatus() const { return CardReader_->CardReaderStatus(); }
  // Sets the reader's status; -1 hides the reader, any other value shows it.
  void CardReaderStatus(CardReaderStatusPossibilities v);
  int16_t CardReaderTop() const;
  void CardReaderTop(const int16_t& v);
  bool CardReaderVisibility() const;
  void CardReaderVisibility(bool v);
  // The reader reads the hole card; its verdict sets the blackjack flag.
  void CheckThisHoleCardForBlackjack(const std::shared_ptr<ulvarine::playCard>& theHoleCard,
                                     const BlackjackCheckPossibilities& theUpCardIs) {
    CardReader_->CheckThisHoleCardForBlackjack(theHoleCard, theUpCardIs);
  }
  // Slides the hole card under the reader, reads it with the check the up card asks for,
  // brings it back and raises the verdict (a blackjack turned face up first). An up card
  // other than an ace or a ten: a message box, then error 100102; the hole card stays
  // under the reader.
  void CheckYourHoleCard();
  void DealerHasBlackjack() { CardReader_->DealerHasBlackjack(); }
  void DealerHasNoBlackjack() { CardReader_->DealerHasNoBlackjack(); }
  // Slides the row at the sixth and ninth card, then DisplayThisCard.
  void DisplayDealerCard(const std::shared_ptr<ulvarine::playCard>& DisplayCard);
  // Slot 1 shows its card face up.
  void DisplayTheUpCard();
  // Draws the card in the slot of the hand's last position, face down or up by its type,
  // and shows the slot (340 beyond the slots there are).
  void DisplayThisCard(const std::shared_ptr<ulvarine::playCard>& DisplayCard);
  // Every slot home and hidden, last first, the hand emptied from the top.
  void EraseYourCards();
  // Kept for the host.
  bool FastCardDeal() const { return fastCardDeal_; }
  void FastCardDeal(bool v) { fastCardDeal_ = v; }
  // True: erasing and sliding without their pauses (not the hole-card check's).
  bool FastCardPickup() const { return fastCardPickup_; }
  void FastCardPickup(bool v) { fastCardPickup_ = v; }
  CardReaderLightPossibilities GreenLightIs() const { return CardReader_->GreenLightIs(); }
  void GreenLightIs(CardReaderLightPossibilities v) { CardReader_->GreenLightIs(v); }
  CardReaderLightPossibilities RedLightIs() const { return CardReader_->RedLightIs(); }
  void RedLightIs(CardReaderLightPossibilities v) { CardReader_->RedLightIs(v); }
  // Moves every card of the bunch to the bottom of the hand; nothing is drawn.
  void HereIsABunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& CardBunch);
  void HereIsABunchOfDealerCards(const std::shared_ptr<ulvarine::aBunchOfCards>& CardBunch) {
    HereIsABunchOfCards(CardBunch);
  }
  // Adds the card to the bottom of the hand, then DisplayDealerCard.
  void HereIsADealerCard(const std::shared_ptr<ulvarine::playCard>& theDealersCard);
  // Replaces the hand's card at that position (1 = first) and redraws its slot; a
  // position outside the hand raises 9.
  void HereIsCard(const int16_t& CardNumber, const std::shared_ptr<ulvarine::playCard>& theDealersCard);
  std::shared_ptr<ulvarine::playCard> IndividualCard(const int16_t& CardNumber);
  void IndividualCard(const int16_t& CardNumber, const std::shared_ptr<ulvarine::playCard>& v) {
    HereIsCard(CardNumber, v);
  }
  // No card; the let changes nothing.
  std::shared_ptr<ulvarine::playCard> IndividualCardKey(const std::string& CardNumber) const {
    (void)CardNumber;
    return nullptr;
  }
  void IndividualCardKey(const std::string& CardNumber, const std::shared_ptr<ulvarine::playCard>& v) {
    (void)CardNumber, (void)v;
  }
  int16_t NumberOfDealerCards();
  void ReadTheHoleCard() {}
  // Makes the missing slots of 1 to 12 (each new one 72 pixels left of the slot before)
  // and hands every slot the control's picture clip.
  void SetupCardObjects();
  // Every card of the hand moves CardDirection x 72 pixels sideways, with a second's
  // pause before and after unless FastCardPickup.
  void SlideDealerCards(int16_t& CardDirection);
  void ToggleGreenLight() { CardReader_->ToggleGreenLight(); }
  void ToggleRedLight() { CardReader_->ToggleRedLight(); }
  void TurnGreenLightOn() { CardReader_->TurnGreenLightOn(); }
  void TurnRedLightOn() { CardReader_->TurnRedLightOn(); }
  // Slots 1 to 12 show their cards face up (340 at the first missing slot).
  void TurnUpYourCards();

  // The embedded reader and the blackjack flag its verdicts set.
  CardReader& Reader() const { return *CardReader_; }
  bool BlackjackFlag() const { return dealerHasBlackjack_; }

  void InitProperties() override;
  // "CardReaderLeft" and "CardReaderTop", the designed position by default.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;
  void Terminate() override;

 signals:
  void theDealerHasBlackjack();
  void theDealerDoesNotHaveBlackjack();

 private:
  // The saved properties: names, defaults, and how each is read and set.
  static const forms::PropertyTable<DealerDisplayCards>& Properties();
  ulvarine::aBunchOfCards& Hand();
  forms::Extender Slot(int32_t i) { return forms::Extender(*DealerCard.Item(i)); }
  void MoveSlot(int32_t i, int left, int top);
  void Wait(double seconds);

  forms::ControlArray<aPlayingCard> DealerCard{"DealerCard"};
  CardReader* CardReader_;
  std::shared_ptr<rt::PictureClip> clpDisplayCards_;
  std::shared_ptr<ulvarine::aBunchOfCards> hand_;
  bool fastCardDeal_ = false;
  bool fastCardPickup_ = false;
  int16_t homeLeft_[kSlots + 1] = {};
  int16_t homeTop_[kSlots + 1] = {};
  bool dealerHasBlackjack_ = false;
  int16_t slideOrigin_ = 0;
};

}  // namespace tessivar
