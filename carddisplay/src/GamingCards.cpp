/*
 * Lays out a dealing shoe above a row holding a discard tray, the table cards and a place
 * selector, and moves cards between them as the selector is clicked. SwitchTo remembers the
 * previous place, so only a switch from tray to table, or from table to tray, moves the whole
 * bunch across. Table cards can be dealt from the shoe one at a time, or swept, shuffled, into the
 * tray. BlackjackCards wraps one of these controls with a button that clears the table and deals
 * up to thirteen cards.
 */
#include "tessivar/GamingCards.h"

#include "forms/design.h"
#include "forms/font.h"
#include "harrowel/IntegerData.h"
#include "rt/error.h"

namespace tessivar {

namespace {

// Places a child at a position in twips at its own size.
template <class T>
T* PlaceAtOwnSize(QWidget* parent, const char* name, int leftTwips, int topTwips) {
  // The child keeps the size it gave itself; only its position is set, converted from twips.
  T* c = new T(parent);
  c->setObjectName(QString::fromLatin1(name));
  forms::MoveTwips(*c, leftTwips, topTwips, c->width() * forms::kTwipsPerPixel, c->height() * forms::kTwipsPerPixel);
  return c;
}

constexpr int kRowTop = 1920;

}  // namespace

GamingCards::GamingCards(QWidget* parent) : forms::UserControl(parent) {
  theDealingShoe_ = PlaceAtOwnSize<tessivar::DealingShoe>(this, "theDealingShoe", 0, 0);
  theDealingShoe_->ReadProperties(forms::PropertyBag());
  theDiscardTray_ = PlaceAtOwnSize<DiscardTray>(this, "theDiscardTray", 0, kRowTop);
  theDiscardTray_->ReadProperties(forms::PropertyBag());
  CardsOnTheTable_ = PlaceAtOwnSize<TableCards>(this, "CardsOnTheTable", DiscardTray::kWidthTwips + 120, kRowTop);
  CardsOnTheTable_->ReadProperties(forms::PropertyBag());
  const int selectionLeft = DiscardTray::kWidthTwips + 120 + TableCards::kWidthTwips + 120;
  GamingCardSelection_ = PlaceAtOwnSize<fenmorrow::GamingCardSelection>(this, "GamingCardSelection1", selectionLeft, kRowTop);

  // The width covers both the shoe and the selector at the right end of the row; the height ends
  // at the bottom of the table cards.
  const int width = std::max(theDealingShoe_->x() + theDealingShoe_->width(),
                             GamingCardSelection_->x() + GamingCardSelection_->width());
  resize(width, CardsOnTheTable_->y() + CardsOnTheTable_->height());

  // Places: 1 is the shoe, 2 the discard tray and 3 the table.
  connect(GamingCardSelection_, &fenmorrow::GamingCardSelection::CardsToShoeClicked, this, [this] { SwitchTo(1); });
  connect(GamingCardSelection_, &fenmorrow::GamingCardSelection::CardsToDiscardTrayClicked, this, [this] { SwitchTo(2); });
  connect(GamingCardSelection_, &fenmorrow::GamingCardSelection::CardsToTableClicked, this, [this] { SwitchTo(3); });
}

GamingCards::~GamingCards() = default;

void GamingCards::SwitchTo(int16_t place) {
  currentPlace_ = place;
  // For example, going to 2 and then to 3 moves the tray's cards onto the table, while going from
  // 1 to 3 moves nothing.
  if (previousPlace_ == 2 && currentPlace_ == 3) {
    movingBunch_ = theDiscardTray_->GiveMeYourBunchOfCards();
    CardsOnTheTable_->HereIsABunchOfCards(movingBunch_);
  } else if (previousPlace_ == 3 && currentPlace_ == 2) {
    movingBunch_ = CardsOnTheTable_->GiveMeYourBunchOfCards();
    theDiscardTray_->HereIsABunchOfCards(movingBunch_);
  }
  // The bunch is held only for the length of the move.
  movingBunch_.reset();
  previousPlace_ = currentPlace_;
}

void GamingCards::DealACardOntoTheTable() { CardsOnTheTable_->HereIsACard(DealACard()); }

void GamingCards::DiscardYourTableCards() {
  // An empty table does nothing; otherwise its cards are gathered into a new bunch, put in random
  // order and added to the tray.
  if (!CardsOnTheTable_->ThereAreCardsOnTheTable()) return;
  auto bunch = ulvarine::NewBunchOfCards();
  bunch->HereAreSomeCards(CardsOnTheTable_->GiveMeYourBunchOfCards());
  bunch->RandomlyOrderYourCards();
  theDiscardTray_->HereAreSomeCards(bunch);
}

void GamingCards::HereIsABunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards) {
  CardsOnTheTable_->HereIsABunchOfCards(TheBunchOfCards);
  CardsOnTheTable_->ShowYourCards();
  // After the cards are shown, the selector is set to its shoe button.
  GamingCardSelection_->SelectThisButton(fenmorrow::GameCardButtonPossibilities::theCardsToShoeWasSelected);
}

void GamingCards::ReadProperties(const forms::PropertyBag& PropBag) {
  (void)PropBag;
  theDealingShoe_->raise();
  CardsOnTheTable_->DisplayCardDirection(GamingCardDisplayPossibilities::DisplayCardsHorizontal);
  CardsOnTheTable_->DisplayCardSpacing(GamingCardDisplaySpacing::UseNormalSpacing);
}

void GamingCards::Terminate() { movingBunch_.reset(); }

// ---------------------------------------------------------------- BlackjackCards

BlackjackCards::BlackjackCards(QWidget* parent) : forms::UserControl(parent) {
  GamingCards_ = PlaceAtOwnSize<GamingCards>(this, "GamingCards1", 0, 0);
  GamingCards_->ReadProperties(forms::PropertyBag());
  // The button sits 120 twips below the cards control.
  const int buttonTop = GamingCards_->height() * forms::kTwipsPerPixel + 120;
  cmdDeal13Cards_ = forms::Make<forms::CommandButton>(this, "cmdDeal13Cards", {120, buttonTop, 1815, 435});
  cmdDeal13Cards_->Caption("Deal &13 Cards");
  cmdDeal13Cards_->Font(forms::StdFont::Create("MS Sans Serif", 8.25f, true));
  resize(GamingCards_->width(), cmdDeal13Cards_->y() + cmdDeal13Cards_->height() + 8);
  connect(cmdDeal13Cards_, &forms::CommandButton::Click, this, &BlackjackCards::Deal13CardsOntoTheTable);
}

void BlackjackCards::Deal13CardsOntoTheTable() {
  GamingCards_->DiscardYourTableCards();
  harrowel::IntegerData countdown;
  countdown.Value(13);
  // Thirteen passes are always made, and a pass with no card left deals nothing, so fewer than
  // thirteen cards may land.
  while (countdown.Value() > 0) {
    if (GamingCards_->ThereAreCardsLeftToDeal()) GamingCards_->DealACardOntoTheTable();
    countdown.Decrement();
  }
}

}  // namespace tessivar
