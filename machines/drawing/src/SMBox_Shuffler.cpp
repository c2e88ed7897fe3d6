/*
 * Draws the box shuffler: three CardElevator columns below a row of shuffle-data labels and two
 * buttons, all driven by a vantorel::SMBOXObject. ShuffleTheseCards stores a bunch and enables the
 * green start button. Pressing start enables pause and hands the bunch to the box, whose signals
 * then move cards between the drawn elevators, each move wrapped in PauseWait so the pause button
 * can hold the animation. Each CardElevator pairs a CardsOnShelf stack with an ElevatorShelf that
 * wraps an SMBoxElevator object and draws the shaft and platform. The box connections are kept so
 * the destructor can cut them.
 */
#include "nembrook/SMBox_Shuffler.h"

#include <QPaintEvent>
#include <QPainter>

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/paint.h"
#include "library.h"
#include "nembrook/paint/MachinePictures.h"
#include "rt/error.h"
#include "rt/format.h"

namespace nembrook {

namespace {
forms::Line* MakeLine(QWidget* parent, const char* name, float x1, float y1, float x2, float y2, int16_t width,
                      uint32_t colour) {
  auto* l = new forms::Line(parent);
  l->setObjectName(name);
  l->BorderWidth(width);
  l->BorderColor(colour);
  l->SetPoints(x1, y1, x2, y2);
  return l;
}

// The one bunch-copying helper of the library.
const vantorel::SMSupportData& SupportData() {
  // Built on the first call and kept afterwards; a function-local static is initialised only once.
  static const vantorel::SMSupportData data;
  return data;
}
}  // namespace

// ---------------------------------------------------------------- ElevatorShelf

ElevatorShelf::ElevatorShelf(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1515, 8505));
  // The widget is translucent and does not fill its background, so the elevator background shows
  // through. MaskToTheLines further limits it to its visible lines.
  setAttribute(Qt::WA_TranslucentBackground);
  setAutoFillBackground(false);
  lineShaft_ = MakeLine(this, "lineShaft", 720, 240, 720, 8500, 5, 0x80000008u);
  lineElevatorShelf_ = MakeLine(this, "lineElevatorShelf", 60, 120, 1430, 120, 7, 0x00C0C0C0u);
  lineElevatorShelf_->hide();
  MaskToTheLines();
}

// The mask is built from the geometry of each visible line. An empty region would clear the mask
// in Qt, so a 1×1 region is used when no line is shown.
void ElevatorShelf::MaskToTheLines() {
  QRegion region;
  for (forms::Line* l : {lineShaft_, lineElevatorShelf_})
    if (!l->isHidden()) region += l->geometry();
  setMask(region.isEmpty() ? QRegion(0, 0, 1, 1) : region);
}

void ElevatorShelf::HereIsACard(const std::shared_ptr<ulvarine::playCard>& aPlayingCard) {
  // rt::Need requires UseThisElevatorObject to have run first. The same holds for each elevator
  // call below.
  rt::Need(elevator_).HereIsACard(aPlayingCard);
}

int16_t ElevatorShelf::NumberOfCards() const { return rt::Need(elevator_).NumberOfCards(); }

void ElevatorShelf::StackTheseCards(const std::shared_ptr<ulvarine::aBunchOfCards>& theseCards) {
  rt::Need(elevator_).HereAreSomeCards(theseCards);
}

void ElevatorShelf::TakeDownACard() { rt::Need(elevator_).CardOnTopOfStack(); }

// Showing the platform line and remasking makes the platform visible.
void ElevatorShelf::UseThisElevatorObject(const std::shared_ptr<vantorel::SMBoxElevator>& ThisElevator) {
  elevator_ = ThisElevator;
  lineElevatorShelf_->show();
  MaskToTheLines();
}

// ---------------------------------------------------------------- CardElevator

CardElevator::CardElevator(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1500, 8505));
  CardsOnTheShelf_ = forms::Make<CardsOnShelf>(this, "CardsOnTheShelf", {120, 0, 1215, 255});
  ElevatorShelf_ = forms::Make<ElevatorShelf>(this, "ElevatorShelf", {0, 120, 1575, 8500});
  // Each line added to the stack reports the new count, and PlaceThePlatform uses it.
  // RemoveADisplayCard reports the count from before its removal.
  connect(CardsOnTheShelf_, &CardsOnShelf::CardAddedToShelf, this, [this](int16_t n) { cardsDrawn_ = n; });
}

// Top is 20 twips per drawn card less 40: 0 cards give −40, and 10 cards give 160.
void CardElevator::PlaceThePlatform() { forms::Extender(*ElevatorShelf_).Top(20.0f * cardsDrawn_ - 40.0f); }

// A fresh elevator object replaces any earlier one; the shelf shares it, and the drawn stack is
// cleared.
void CardElevator::InitializeYourself() {
  elevator_ = std::make_shared<vantorel::SMBoxElevator>();
  ElevatorShelf_->UseThisElevatorObject(elevator_);
  CardsOnTheShelf_->UnloadYourCards();
}

void CardElevator::HereIsACard(const std::shared_ptr<ulvarine::playCard>& aPlayingCard) {
  lastCard_ = aPlayingCard;
  ElevatorShelf_->HereIsACard(aPlayingCard);
  CardsOnTheShelf_->AddCardToShelf();
  PlaceThePlatform();
}

// The drawing removes its top line whichever card is named.
void CardElevator::RemoveThisCard(const std::shared_ptr<ulvarine::playCard>& aPlayingCard) {
  (void)aPlayingCard;
  ElevatorShelf_->TakeDownACard();
  CardsOnTheShelf_->RemoveADisplayCard();
  PlaceThePlatform();
}

void CardElevator::HereAreSomeCards(const std::shared_ptr<ulvarine::aBunchOfCards>& SomeCards) {
  // The elevator object stacks what CloneThisABoc returns, not SomeCards itself. The drawing reads
  // SomeCards only for its count.
  ElevatorShelf_->StackTheseCards(SupportData().CloneThisABoc(SomeCards));
  cardsDrawn_ = rt::Need(SomeCards).NumberOfCards();
  // An empty bunch leaves the drawing and platform as they were, although cardsDrawn_ is already
  // zero.
  if (cardsDrawn_ == 0) return;
  PlaceThePlatform();
  CardsOnTheShelf_->UnloadYourCards();
  CardsOnTheShelf_->StackTheseCards(SomeCards);
}

std::shared_ptr<ulvarine::aBunchOfCards> CardElevator::GiveMeYourCards() {
  // Returns null when there is no elevator object yet or it has no cards left.
  if (elevator_ && elevator_->ThereAreCardsLeft()) return elevator_->GiveMeYourCards();
  return nullptr;
}

// Judged by the drawing's count, not by the elevator object's.
bool CardElevator::ThereAreCardsLeft() const { return CardsOnTheShelf_->NumberOfCards() > 0; }

void CardElevator::EmptyYourself() {
  // The bunch that comes back is dropped.
  if (elevator_) elevator_->GiveMeYourCards();
  CardsOnTheShelf_->UnloadYourCards();
  cardsDrawn_ = 0;
  PlaceThePlatform();
}

void CardElevator::paintEvent(QPaintEvent* e) {
  // The background pixmap is repainted only when the widget's size changes. Each paint copies just
  // the exposed rectangle.
  if (background_.size() != size()) background_ = forms::PaintedPixmap(paint::ElevatorBackground{}, size());
  QPainter p(this);
  p.drawPixmap(e->rect(), background_, e->rect());
}

// ---------------------------------------------------------------- SMBox_Shuffler

SMBox_Shuffler::SMBox_Shuffler(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(5955, 9300));
  BackColor(0x00000000u);
  const int lefts[3] = {360, 2200, 4080};
  for (int16_t i = 0; i <= 2; ++i) forms::Make(SMBox_CardElevator, i, this, {lefts[i], 555, 1455, 8700});
  const int labelLefts[3] = {600, 1920, 3240};
  for (int16_t i = 1; i <= 3; ++i) {
    // Label 3 is 340 twips high; labels 1 and 2 are 345.
    auto* l = forms::Make(labelShuffleData, i, this, {labelLefts[i - 1], 40, 975, i == 3 ? 340 : 345});
    l->Caption(tags_[i - 1]);
    l->Font(forms::StdFont::Create("Comic Sans MS", 9.75f, true));
  }
  lineTop_ = MakeLine(this, "lineSeparator", 0, 460, 5880, 460, 5, 0x00C0C0C0u);
  auto* start = forms::Make(BOXButton, 1, this, {4560, 40, 615, 375});
  auto* pause = forms::Make(BOXButton, 2, this, {5280, 40, 615, 375});
  for (auto* b : {start, pause}) {
    b->BorderStyle(1);
    b->setEnabled(false);
  }
  start->BackColor(static_cast<uint32_t>(SMBoxButtonColors::BoxButtonLightGreen));
  pause->BackColor(static_cast<uint32_t>(SMBoxButtonColors::BoxButtonLightRed));
  // Nothing in the control handles the shuffle's errors: the run time reports them.
  connect(start, &forms::Label::Click, this, &SMBox_Shuffler::PressYourGreenButton);
  // Pause only toggles paused_, and PauseWait holds while it is set.
  connect(pause, &forms::Label::Click, this, [this] { paused_ = !paused_; });

  VarurozEzivadBOX = std::make_unique<vantorel::SMBOXObject>();
  auto& box = *VarurozEzivadBOX;
  using W = vantorel::ElevatorParameters;
  // Each card move waits before and after, so a pause takes effect between moves.
  connections_.push_back(box.aCardWasGivenUP.Connect([this](W w, const std::shared_ptr<ulvarine::playCard>& card) {
    PauseWait();
    Drawn(w).RemoveThisCard(card);
    PauseWait();
  }));
  connections_.push_back(box.aCardWasReceived.Connect([this](W w, const std::shared_ptr<ulvarine::playCard>& card) {
    PauseWait();
    Drawn(w).HereIsACard(card);
    PauseWait();
  }));
  connections_.push_back(box.FinishingTheShuffleProcedure.Connect([this] {
    BOXButton(2).setEnabled(false);
    ColourButton(2, SMBoxButtonColors::BoxButtonDisabled);
  }));
  // The box takes back the cards of its previous shuffle: the drawn left elevator lets
  // them go too, so a second shuffle starts from empty elevators.
  connections_.push_back(box.SomeCardsWereGivenUP.Connect(
      [this](W w, const std::shared_ptr<ulvarine::aBunchOfCards>&) { Drawn(w).EmptyYourself(); }));
  connections_.push_back(
      box.SomeCardsWereReceived.Connect([this](W w, const std::shared_ptr<ulvarine::aBunchOfCards>& cards) {
        PauseWait();
        Drawn(w).HereAreSomeCards(cards);
        PauseWait();
      }));
  // Each label shows its tag followed by its value formatted with "###".
  connections_.push_back(box.theShuffleParametersAre.Connect([this](int16_t a, int16_t b, int16_t c) {
    const int16_t values[3] = {a, b, c};
    for (int16_t i = 1; i <= 3; ++i) labelShuffleData(i).Caption(tags_[i - 1] + rt::Format(values[i - 1], "###"));
  }));
}

SMBox_Shuffler::~SMBox_Shuffler() {
  // The connections are cut before the members are destroyed, so no box signal reaches these
  // lambdas afterwards.
  for (auto& c : connections_) c.Disconnect();
}

CardElevator& SMBox_Shuffler::Drawn(vantorel::ElevatorParameters w) const {
  // The box's elevator number plus one selects the drawn elevator, so number 0 picks elevator 1.
  return SMBox_CardElevator(static_cast<int32_t>(w) + 1);
}

void SMBox_Shuffler::ColourButton(int16_t index, SMBoxButtonColors colour) {
  BOXButton(index).BackColor(static_cast<uint32_t>(colour));
}

void SMBox_Shuffler::PauseWait() {
  // The pause button shows yellow while held and red once released. Each check waits 1.5 seconds
  // while events run, so a click can clear paused_.
  ColourButton(2, SMBoxButtonColors::BoxButtonYellow);
  while (paused_) detail::PauseAndYield(1.5);
  ColourButton(2, SMBoxButtonColors::BoxButtonRed);
}

void SMBox_Shuffler::InitializeShuffleMachine() {
  for (int16_t i : {0, 2, 1}) SMBox_CardElevator(i).InitializeYourself();
}

bool SMBox_Shuffler::OKToRaiseEvents() const { return VarurozEzivadBOX->OKToRaiseEvents(); }
void SMBox_Shuffler::OKToRaiseEvents(bool v) { VarurozEzivadBOX->OKToRaiseEvents(v); }

std::shared_ptr<ulvarine::aBunchOfCards> SMBox_Shuffler::PleaseGiveMeTheShuffledCards() {
  CardElevator& left = SMBox_CardElevator(0);
  // Returns null unless elevator 0's drawing still shows cards.
  return left.ThereAreCardsLeft() ? left.GiveMeYourCards() : nullptr;
}

void SMBox_Shuffler::ShuffleTheseCards(const std::shared_ptr<ulvarine::aBunchOfCards>& theseCards) {
  // This only stores the bunch; nothing is shuffled until the green button is pressed.
  cards_ = theseCards;
  BOXButton(1).setEnabled(true);
  ColourButton(1, SMBoxButtonColors::BoxButtonGreen);
}

void SMBox_Shuffler::PressYourGreenButton() {
  BOXButton(2).setEnabled(true);
  ColourButton(2, SMBoxButtonColors::BoxButtonRed);
  // Start is disabled after one press, so each stored bunch is shuffled once unless
  // ShuffleTheseCards enables start again.
  BOXButton(1).setEnabled(false);
  ColourButton(1, SMBoxButtonColors::BoxButtonDisabled);
  VarurozEzivadBOX->ShuffleThisBunchOfCards(cards_);
}

}  // namespace nembrook
