#pragma once
// One player's hand on a piece of green felt: up to eight card slots stepped diagonally
// up and to the right, each showing the hand's card at its position, a double-down card
// turned sideways, and the cards taken away one by one. The control keeps the player's
// cards in its own collection. Its inner scale is 16.116304 units across and 15 down.
#include <QImage>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/controlarray.h"
#include "forms/usercontrol.h"
#include "rt/error.h"
#include "rt/picture.h"
#include "tessivar/aPlayingCard.h"
#include "ulvarine/aBunchOfCards.h"
#include "ulvarine/playCard.h"

namespace tessivar {

class PlayerDisplayCards : public forms::UserControl {
  Q_OBJECT

 public:
  explicit PlayerDisplayCards(QWidget* parent = nullptr);
  ~PlayerDisplayCards() override;

  static constexpr int kWidthTwips = 2655;
  static constexpr int kHeightTwips = 3945;
  static constexpr float kScaleWidth = 16.116304f;
  static constexpr float kScaleHeight = 15.0f;
  static constexpr int16_t kSlots = 8;

  void DisplayPlayerCard(const std::shared_ptr<ulvarine::playCard>& thePlayerCard) { DisplayThisCard(thePlayerCard); }
  // Draws the card in the slot of the hand's last position and shows the slot; a
  // double-down card is turned sideways after half a second. 340 beyond eight cards.
  void DisplayThisCard(const std::shared_ptr<ulvarine::playCard>& thisPlayerCard);
  // Erases the slot of the hand's last card and takes that card out of the hand.
  void EraseTopCard();
  // Erases every slot, last first, taking the hand's first card each time.
  void EraseYourCards();
  // Kept for the host.
  bool FastCardDeal() const { return fastCardDeal_; }
  void FastCardDeal(bool v) { fastCardDeal_ = v; }
  // True: an erased card vanishes where it stands, without going home or the pause.
  bool FastCardPickup() const { return fastCardPickup_; }
  void FastCardPickup(bool v) { fastCardPickup_ = v; }
  // Moves every card of the bunch to the bottom of the hand; nothing is drawn.
  void HereIsABunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& CardBunch);
  void HereIsABunchOfPlayerCards(const std::shared_ptr<ulvarine::aBunchOfCards>& CardBunch) {
    HereIsABunchOfCards(CardBunch);
  }
  // Adds the card to the bottom of the hand, then DisplayPlayerCard.
  void HereIsAPlayerCard(const std::shared_ptr<ulvarine::playCard>& thePlayersCard);
  // Replaces the hand's card at that position (1 = first) and redraws its slot; a
  // position outside the hand raises 9.
  void HereIsCard(const int16_t& CardNumber, const std::shared_ptr<ulvarine::playCard>& thePlayersCard);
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
  int16_t NumberOfPlayerCards();
  // Makes missing slots of 1 to 8 at their designed places and hands every slot the
  // control's picture clip.
  void SetupCardObjects();

  // The home position of slot i (1 to 8) in whole units of the control's scale; 9 for
  // another slot.
  int16_t HomeLeft(int16_t i) const { return homeLeft_[SlotIndex(i)]; }
  int16_t HomeTop(int16_t i) const { return homeTop_[SlotIndex(i)]; }

  // The control stores nothing.
  void Terminate() override;

 signals:
  // Offered for hosts; the control never raises them.
  void thePlayerHasBlackjack();
  void thePlayerDoesNotHaveBlackjack();

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  ulvarine::aBunchOfCards& Hand();
  static int16_t SlotIndex(int16_t i) {
    if (i < 1 || i > kSlots) rt::Raise(rt::err::SubscriptOutOfRange);
    return i;
  }
  aPlayingCard* MakeSlot(int16_t i);
  // Erases slot i; then the hand loses its card at removeAt (when it holds any).
  void EraseSlot(int16_t i, bool removeLast);

  forms::ControlArray<aPlayingCard> PlayerCard{"PlayerCard"};
  std::shared_ptr<rt::PictureClip> clpDisplayCards_;
  std::shared_ptr<ulvarine::aBunchOfCards> hand_;
  QImage felt_;
  bool fastCardDeal_ = false;
  bool fastCardPickup_ = false;
  int16_t homeLeft_[kSlots + 1] = {};
  int16_t homeTop_[kSlots + 1] = {};
};

}  // namespace tessivar
