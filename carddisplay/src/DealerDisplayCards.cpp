/*
 * Shows the dealer's hand as a row of aPlayingCard slots next to a CardReader. Each dealt card is
 * first added to a hand created on first use, then drawn in the slot whose number is the new hand
 * count. Reaching 6 or 9 cards slides the row right before the card is drawn. CheckYourHoleCard
 * moves slot 2 into the reader and lets the reader judge it; the reader's signals set
 * dealerHasBlackjack_, which then decides whether the hole card is turned up and which signal this
 * control emits. EraseYourCards walks the hand backwards, returning the slots home and emptying
 * the hand.
 */
#include "tessivar/DealerDisplayCards.h"

#include <cmath>

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/picture.h"
#include "handcommon.h"
#include "tessivar/CardDisplayConstants.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/msgbox.h"
#include "rt/pump.h"

namespace tessivar {

namespace {

constexpr int kSlotTop = 570;
// Entry 0 is unused; slot 1 is the rightmost and later slots step left.
constexpr int kSlotLefts[DealerDisplayCards::kDesignedSlots + 1] = {0, 7470, 6315, 5235, 4155, 3075, 1920, 1920, 765};
constexpr int kReaderLeftTwips = 5625;
constexpr int kReaderTopTwips = 0;
// The designed reader position in the control's pixels.
constexpr int16_t kReaderLeft = kReaderLeftTwips / 15;
constexpr int16_t kReaderTop = kReaderTopTwips / 15;
// This is how many pixels each slot moves per slide.
constexpr int16_t kSlideStep = 72;

int16_t Round16(float v) { return rt::CInt(static_cast<double>(v)); }

}  // namespace

DealerDisplayCards::DealerDisplayCards(QWidget* parent)
    : forms::UserControl(parent), clpDisplayCards_(std::make_shared<forms::PictureClip>()) {
  // The pixel scale is set first, so the slot positions read and written below and the kSlideStep
  // moves are all in pixels.
  ScaleMode(forms::ScaleUnits::Pixels);
  resize(forms::SizeTwips(kWidthTwips, kHeightTwips));
  for (int16_t i = 1; i <= kDesignedSlots; ++i) {
    auto* slot = forms::Make(DealerCard, i, this, {kSlotLefts[i], kSlotTop, detail::kSlotWidthTwips, detail::kSlotHeightTwips});
    // An empty bag gives each slot its default settings.
    slot->ReadProperties(forms::PropertyBag());
    slot->hide();
  }
  CardReader_ = forms::Make<CardReader>(this, "CardReader", {kReaderLeftTwips, kReaderTopTwips, CardReader::kWidthTwips,
                                                             CardReader::kHeightTwips});
  // The result is only recorded here; CheckYourHoleCard reads it after the reader returns.
  connect(CardReader_, &CardReader::theDealerHasBlackjack, this, [this] { dealerHasBlackjack_ = true; });
  connect(CardReader_, &CardReader::theDealerDoesNotHaveBlackjack, this, [this] { dealerHasBlackjack_ = false; });
  // Home positions of the slots that exist now; the others stay at 0, 0.
  for (int16_t i = 1; i <= kSlots; ++i) {
    if (!DealerCard.Exists(i)) continue;
    homeLeft_[i] = Round16(Slot(i).Left());
    homeTop_[i] = Round16(Slot(i).Top());
  }
}

DealerDisplayCards::~DealerDisplayCards() = default;

ulvarine::aBunchOfCards& DealerDisplayCards::Hand() {
  // The hand is created on first use and dropped by Terminate.
  if (!hand_) hand_ = std::make_shared<ulvarine::BunchOfCards>();
  return *hand_;
}

void DealerDisplayCards::MoveSlot(int32_t i, int left, int top) {
  forms::Extender e = Slot(i);
  // The slot keeps its size.
  e.Move(static_cast<float>(left), static_cast<float>(top), e.Width(), e.Height());
}

void DealerDisplayCards::Wait(double seconds) { rt::PauseTimer().PauseAndYield(seconds); }

// ---------------------------------------------------------------- the reader

int16_t DealerDisplayCards::CardReaderLeft() const { return Round16(forms::Extender(*CardReader_).Left()); }

void DealerDisplayCards::CardReaderLeft(const int16_t& v) {
  forms::Extender(*CardReader_).Left(v);
  // The property table's setters do not emit this signal.
  emit PropertyChanged("CardReaderLeft");
}

int16_t DealerDisplayCards::CardReaderTop() const { return Round16(forms::Extender(*CardReader_).Top()); }

void DealerDisplayCards::CardReaderTop(const int16_t& v) {
  forms::Extender(*CardReader_).Top(v);
  emit PropertyChanged("CardReaderTop");
}

void DealerDisplayCards::CardReaderStatus(CardReaderStatusPossibilities v) {
  CardReader_->CardReaderStatus(v);
  // Any status other than CardReaderInvisible shows the reader.
  forms::Extender(*CardReader_).Visible(v != CardReaderStatusPossibilities::CardReaderInvisible);
}

bool DealerDisplayCards::CardReaderVisibility() const { return forms::Extender(*CardReader_).Visible(); }
void DealerDisplayCards::CardReaderVisibility(bool v) { forms::Extender(*CardReader_).Visible(v); }

// ---------------------------------------------------------------- the hand

int16_t DealerDisplayCards::NumberOfDealerCards() { return Hand().NumberOfCards(); }

void DealerDisplayCards::HereIsABunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& CardBunch) {
  Hand().HereAreSomeCards(CardBunch);
}

void DealerDisplayCards::HereIsADealerCard(const std::shared_ptr<ulvarine::playCard>& theDealersCard) {
  // The card joins the hand before it is drawn, so the hand count already includes it.
  Hand().HereIsACard(theDealersCard);
  DisplayDealerCard(theDealersCard);
}

std::shared_ptr<ulvarine::playCard> DealerDisplayCards::IndividualCard(const int16_t& CardNumber) {
  return Hand().Item(CardNumber);
}

void DealerDisplayCards::HereIsCard(const int16_t& CardNumber, const std::shared_ptr<ulvarine::playCard>& theDealersCard) {
  // Only the hand and the slot change, and the slot's visibility stays as it was. CardType 2 shows
  // face down, 1 shows face up, and any other type leaves the face alone.
  detail::ReplaceCard(Hand(), CardNumber, theDealersCard);
  aPlayingCard& slot = DealerCard(CardNumber);
  slot.HereIsACard(theDealersCard);
  switch (theDealersCard->CardType()) {
    case 2: slot.DisplayFaceDown(); break;
    case 1: slot.DisplayFaceUp(); break;
    default: break;
  }
}

// ---------------------------------------------------------------- drawing

void DealerDisplayCards::DisplayThisCard(const std::shared_ptr<ulvarine::playCard>& DisplayCard) {
  rt::Need(DisplayCard);
  // n is the new card's number, e.g. the third card goes to slot 3.
  const int16_t n = Hand().NumberOfCards();
  aPlayingCard& slot = DealerCard(n);
  slot.HereIsACard(DisplayCard);
  switch (DisplayCard->CardType()) {
    case static_cast<int16_t>(PlayingCardDisplayPossibilities::FaceDownDisplayCard): slot.DisplayFaceDown(); break;
    case static_cast<int16_t>(PlayingCardDisplayPossibilities::NormalDisplayCard): slot.DisplayFaceUp(); break;
    default: break;
  }
  // Slots start hidden; a slot is shown only after its card and face are set.
  if (n >= 1) Slot(n).Visible(true);
}

void DealerDisplayCards::DisplayDealerCard(const std::shared_ptr<ulvarine::playCard>& DisplayCard) {
  const int16_t n = Hand().NumberOfCards();
  // For example, the sixth card first slides all six slots 72 pixels right, including the
  // still-hidden new one, and is then shown in slot 6.
  if (n == 6 || n == 9) {
    int16_t right = 1;
    SlideDealerCards(right);
  }
  DisplayThisCard(DisplayCard);
}

void DealerDisplayCards::SlideDealerCards(int16_t& CardDirection) {
  if (!fastCardPickup_) rt::PauseTimer().Pause(1);
  // Mul16 keeps the step within 16 bits, e.g. direction 1 gives +72 and -1 gives -72.
  const int16_t step = rt::Mul16(CardDirection, kSlideStep);
  const int16_t n = Hand().NumberOfCards();
  for (int16_t i = 1; i <= n; ++i) {
    forms::Extender e = Slot(i);
    // While slideOrigin_ is 0 it takes slot 1's left from before the first slide; EraseYourCards
    // puts slot 1 back there and clears it.
    if (slideOrigin_ == 0) slideOrigin_ = Round16(e.Left());
    e.Left(e.Left() + step);
  }
  if (!fastCardPickup_) rt::PauseTimer().Pause(1);
}

void DealerDisplayCards::DisplayTheUpCard() { DealerCard(1).DisplayFaceUp(); }

void DealerDisplayCards::TurnUpYourCards() {
  // Every slot up to kSlots is turned up, whether or not it holds a card of this hand.
  for (int16_t i = 1; i <= kSlots; ++i) DealerCard(i).DisplayFaceUp();
}

void DealerDisplayCards::EraseYourCards() {
  // The starting count is read once and each pass removes the first card, so n passes empty a hand
  // of n cards.
  for (int16_t i = Hand().NumberOfCards(); i >= 1; --i) {
    // A missing slot skips only the step that needs it.
    // The slot first: a hand may hold more cards than there are slots (and home places).
    detail::EraseStep([&] {
      forms::Extender e = Slot(i);
      e.Move(homeLeft_[i], homeTop_[i], e.Width(), e.Height());
    });
    detail::EraseStep([&] {
      if (!fastCardPickup_) rt::PauseTimer().Pause(0.333);
    });
    detail::EraseStep([&] {
      // Slot 1 has already been moved home; if the row was slid, it is now put back at its left
      // from before the first slide.
      if (i == 1 && slideOrigin_ >= 1) {
        Slot(1).Left(slideOrigin_);
        slideOrigin_ = 0;
      }
    });
    detail::EraseStep([&] { Slot(i).Visible(false); });
    detail::EraseStep([&] {
      if (Hand().NumberOfCards() > 0) Hand().Remove(1);
    });
  }
}

// ---------------------------------------------------------------- the hole card

void DealerDisplayCards::CheckYourHoleCard() {
  forms::Extender reader(*CardReader_);
  // All reader values are in pixels, and the 16-bit helpers raise on overflow.
  const int16_t h = Round16(reader.Height()), w = Round16(reader.Width());
  const int16_t right = rt::Add16(Round16(reader.Left()), w);
  const int16_t bottom = rt::Add16(Round16(reader.Top()), h);
  // Example: a reader at left 375 and top 0, 40 wide and 30 high, gives right 415 and bottom 30.
  // That puts slot 2's top-left corner first at the entry point 412, 27 and then at the centre
  // 395, 15.
  const int16_t entryLeft = rt::Sub16(right, 3), entryTop = rt::Sub16(bottom, 3);
  const int16_t centreLeft = rt::Sub16(right, rt::IntDiv16(w, 2));
  const int16_t centreTop = rt::Sub16(bottom, rt::IntDiv16(h, 2));

  // Slot 2's place is saved so the card can return there after the check.
  const int16_t homeLeft = Round16(Slot(2).Left()), homeTop = Round16(Slot(2).Top());
  MoveSlot(2, entryLeft, entryTop);
  // Raising the reader draws it over the hole card as the card slides in.
  CardReader_->raise();
  Wait(1);
  MoveSlot(2, centreLeft, centreTop);
  Wait(0.5);

  auto upCard = Hand().Item(1);
  rt::Need(upCard);
  const int16_t up = upCard->ActualValue();
  BlackjackCheckPossibilities mode;
  if (up == 1) mode = BlackjackCheckPossibilities::CheckForAceUpBlackjack;
  else if (up == 10) mode = BlackjackCheckPossibilities::CheckForTenUpBlackjack;
  else {
    // The message box shows before the error is raised.
    rt::MsgBox("Holecard Check Upcard Error", rt::MsgButtons::OKOnly, rt::MsgIcon::None, "");
    rt::Raise(kUpcardError, "", "when Checking the Holecard, Upcard was found to be: " + detail::StrOf(up));
  }
  Wait(0.5);
  // Through the connections made in the constructor, the reader's signals update
  // dealerHasBlackjack_ before this call returns.
  CardReader_->CheckThisHoleCardForBlackjack(Hand().Item(2), mode);
  Wait(1.5);
  CardReader_->CardReaderReset();
  MoveSlot(2, homeLeft, homeTop);
  if (dealerHasBlackjack_) {
    Wait(1);
    // The hole card turns up only on blackjack; otherwise its face stays as it was.
    DealerCard(2).DisplayFaceUp();
    emit theDealerHasBlackjack();
  } else {
    emit theDealerDoesNotHaveBlackjack();
  }
}

// ---------------------------------------------------------------- slots

void DealerDisplayCards::SetupCardObjects() {
  try {
    for (int16_t i = 1; i <= kSlots; ++i) {
      if (!DealerCard.Exists(i)) {
        // A new slot stands 72 pixels left of the slot before, at its top.
        forms::Extender before = Slot(i - 1);
        auto* slot = DealerCard.Add(i, new aPlayingCard(this));
        slot->ReadProperties(forms::PropertyBag());
        slot->hide();
        forms::Extender(*slot).Move(before.Left() - kSlideStep, before.Top(), before.Width(), before.Height());
        // Raising the reader again keeps it above each newly added slot.
        CardReader_->raise();
      }
      // Every slot, old or new, gets the same shared picture clip.
      DealerCard(i).HereIsAPictureClip(clpDisplayCards_);
    }
  } catch (const rt::RuntimeError&) {
    // Any other failure ends the set-up quietly.
  }
}

// ---------------------------------------------------------------- life cycle

void DealerDisplayCards::InitProperties() { CardReader_->ReadProperties(forms::PropertyBag()); }

const forms::PropertyTable<DealerDisplayCards>& DealerDisplayCards::Properties() {
  using T = DealerDisplayCards;
  // The defaults are the design position in pixels; these setters move the reader directly,
  // without PropertyChanged.
  static const auto table =
      forms::PropertyTable<T>()
          .Add<int16_t>("CardReaderLeft", kReaderLeft, [](const T& c) { return c.CardReaderLeft(); },
                        [](T& c, int16_t v) { forms::Extender(*c.CardReader_).Left(v); })
          .Add<int16_t>("CardReaderTop", kReaderTop, [](const T& c) { return c.CardReaderTop(); },
                        [](T& c, int16_t v) { forms::Extender(*c.CardReader_).Top(v); });
  return table;
}

void DealerDisplayCards::ReadProperties(const forms::PropertyBag& PropBag) {
  // The reader first gets an empty bag, which sets its lights and visibility by mode, and then the
  // saved position is applied.
  CardReader_->ReadProperties(forms::PropertyBag());
  Properties().Read(*this, PropBag);
}

void DealerDisplayCards::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

// Dropping the hand lets a later Hand() call create a new one.
void DealerDisplayCards::Terminate() { hand_.reset(); }

}  // namespace tessivar
