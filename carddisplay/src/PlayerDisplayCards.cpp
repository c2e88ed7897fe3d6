/*
 * Shows a player's hand as numbered, overlapping card slots over a painted felt background, while
 * the cards themselves live in a lazily made bunch. Slots are made hidden at fixed places, and
 * their positions are recorded as homes right after. A displayed card goes to the slot whose
 * number equals the hand's count. Erasing a slot straightens it, may slide it home with a short
 * pause, hides it and removes one card from the hand.
 */
#include "tessivar/PlayerDisplayCards.h"

#include <QPainter>

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/picture.h"
#include "handcommon.h"
#include "paint/FeltPainter.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/pump.h"
#include "tessivar/CardDisplayConstants.h"

namespace tessivar {

namespace {

// Top-left corner of a slot in twips. Entry 0 of the table below is unused, so slot numbers index
// it directly.
struct SlotPlace {
  int left;
  int top;
};
// Twips; each slot about 194 right of and 240 above the one before, overlapping it.
constexpr SlotPlace kSlotPlaces[PlayerDisplayCards::kSlots + 1] = {
    {0, 0}, {113, 2400}, {306, 2160}, {500, 1920}, {709, 1680}, {903, 1440}, {1096, 1200}, {1289, 960}, {1483, 720}};

// Rounds a scale-unit coordinate to a 16-bit integer through rt::CInt.
int16_t Round16(float v) { return rt::CInt(static_cast<double>(v)); }

}  // namespace

PlayerDisplayCards::PlayerDisplayCards(QWidget* parent)
    : forms::UserControl(parent),
      clpDisplayCards_(std::make_shared<forms::PictureClip>()),
      felt_(paint::FeltPainter().Picture()) {
  resize(forms::SizeTwips(kWidthTwips, kHeightTwips));
  ScaleWidth(kScaleWidth);
  ScaleHeight(kScaleHeight);
  for (int16_t i = 1; i <= kSlots; ++i) MakeSlot(i);
  for (int16_t i = 1; i <= kSlots; ++i) {
    if (!PlayerCard.Exists(i)) continue;
    forms::Extender e(PlayerCard(i));
    // Homes are read back after creation, so EraseSlot returns a slot to where it was made.
    homeLeft_[i] = Round16(e.Left());
    homeTop_[i] = Round16(e.Top());
  }
}

PlayerDisplayCards::~PlayerDisplayCards() = default;

aPlayingCard* PlayerDisplayCards::MakeSlot(int16_t i) {
  auto* slot = forms::Make(PlayerCard, i, this,
                           {kSlotPlaces[i].left, kSlotPlaces[i].top, detail::kSlotWidthTwips, detail::kSlotHeightTwips});
  slot->ReadProperties(forms::PropertyBag());
  // Slots stay hidden until DisplayThisCard shows a card in them.
  slot->hide();
  return slot;
}

ulvarine::aBunchOfCards& PlayerDisplayCards::Hand() {
  if (!hand_) hand_ = std::make_shared<ulvarine::BunchOfCards>();
  return *hand_;
}

void PlayerDisplayCards::paintEvent(QPaintEvent* e) {
  (void)e;
  QPainter p(this);
  p.drawImage(0, 0, felt_);
}

// ---------------------------------------------------------------- the hand

int16_t PlayerDisplayCards::NumberOfPlayerCards() { return Hand().NumberOfCards(); }

void PlayerDisplayCards::HereIsABunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& CardBunch) {
  Hand().HereAreSomeCards(CardBunch);
}

void PlayerDisplayCards::HereIsAPlayerCard(const std::shared_ptr<ulvarine::playCard>& thePlayersCard) {
  Hand().HereIsACard(thePlayersCard);
  DisplayPlayerCard(thePlayersCard);
}

std::shared_ptr<ulvarine::playCard> PlayerDisplayCards::IndividualCard(const int16_t& CardNumber) {
  return Hand().Item(CardNumber);
}

void PlayerDisplayCards::HereIsCard(const int16_t& CardNumber, const std::shared_ptr<ulvarine::playCard>& thePlayersCard) {
  // The hand's card is replaced and the slot straightened before the slot shows the new card.
  detail::ReplaceCard(Hand(), CardNumber, thePlayersCard);
  aPlayingCard& slot = PlayerCard(CardNumber);
  slot.StraightenYourCard();
  slot.HereIsACard(thePlayersCard);
}

// ---------------------------------------------------------------- drawing

void PlayerDisplayCards::DisplayThisCard(const std::shared_ptr<ulvarine::playCard>& thisPlayerCard) {
  rt::Need(thisPlayerCard);
  // The slot number is the hand's count, so the card must already be in the hand: the third card
  // goes to slot 3.
  const int16_t n = Hand().NumberOfCards();
  aPlayingCard& slot = PlayerCard(n);
  slot.HereIsACard(thisPlayerCard);
  // A double-down card is shown upright first and turned sideways after a half-second delay.
  if (thisPlayerCard->CardType() == static_cast<int16_t>(PlayingCardDisplayPossibilities::DoubleDownDisplayCard)) {
    float half = 0.5f;
    rt::LibraryDelayTimer("tessivar").Delay(half);
    slot.TurnTheCardSideWays();
  }
  if (n >= 1) forms::Extender(slot).Visible(true);
}

void PlayerDisplayCards::EraseSlot(int16_t i, bool removeLast) {
  try {
    aPlayingCard& slot = PlayerCard(i);
    slot.StraightenYourCard();
    // Fast pickup skips the slide home and its third-of-a-second pause.
    if (!fastCardPickup_) {
      forms::Extender e(slot);
      e.Move(homeLeft_[i], homeTop_[i], e.Width(), e.Height());
      rt::PauseTimer().Pause(0.333);
    }
    forms::Extender(slot).Visible(false);
    const int16_t held = Hand().NumberOfCards();
    // Removes the hand's last card when removeLast is set and its first card otherwise. An empty
    // hand is left alone.
    if (held > 0) Hand().Remove(removeLast ? held : 1);
  } catch (const rt::RuntimeError& e) {
    // A slot that does not exist ends its erase quietly.
    if (e.Number() == forms::kControlArrayElementMissing) return;
    // Other errors keep their number and source but carry the erasure message.
    throw rt::RuntimeError(e.Number(), e.Source(), detail::kErasureError);
  }
}

void PlayerDisplayCards::EraseTopCard() { EraseSlot(Hand().NumberOfCards(), true); }

void PlayerDisplayCards::EraseYourCards() {
  // The loop bound is read once, so every slot from the top down is erased while each pass removes
  // the hand's first card.
  for (int16_t i = Hand().NumberOfCards(); i >= 1; --i) EraseSlot(i, false);
}

// ---------------------------------------------------------------- slots

void PlayerDisplayCards::SetupCardObjects() {
  try {
    for (int16_t i = 1; i <= kSlots; ++i) {
      // Missing slots are made again, and every slot is given the same picture clip.
      if (!PlayerCard.Exists(i)) MakeSlot(i);
      PlayerCard(i).HereIsAPictureClip(clpDisplayCards_);
    }
  } catch (const rt::RuntimeError&) {
    // Any other failure ends the set-up quietly.
  }
}

// ---------------------------------------------------------------- life cycle

void PlayerDisplayCards::Terminate() {
  // The hand is dropped first. Each existing slot then loses its clip, is terminated and is
  // removed from the array.
  hand_.reset();
  try {
    for (int16_t i = 1; i <= kSlots; ++i) {
      if (!PlayerCard.Exists(i)) continue;
      PlayerCard(i).HereIsAPictureClip(nullptr);
      PlayerCard(i).Terminate();
      PlayerCard.Remove(i);
    }
  } catch (const rt::RuntimeError&) {
    // Any other failure ends the loop quietly.
  }
}

}  // namespace tessivar
