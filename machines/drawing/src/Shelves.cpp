/*
 * Draws and holds the card shelves. CardShelfObject keeps one shelf's cards in a sequence and puts
 * each new card at its front or back at random. CardsOnShelf and DiagCardsOnShelf draw a stack as
 * lines numbered from 1, each copying the hidden template line at index 0. CardShelf joins a
 * CardShelfObject to a CardsOnShelf drawing. CardShelfMechanism holds kShelves of them: it places
 * each incoming card on a random shelf with room, and unloads random shelves until its running
 * total reaches zero, emitting each chosen shelf.
 */
#include "nembrook/Shelves.h"

#include <QPaintEvent>
#include <QPainter>

#include "forms/design.h"
#include "forms/paint.h"
#include "library.h"
#include "nembrook/paint/MachinePictures.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/msgbox.h"
#include "rt/pump.h"

namespace nembrook {

namespace {
constexpr float kCardSize = static_cast<float>(CardShelfParameters::CardShelfCardSize);
constexpr uint32_t kCardLineColour = 0x000000FFu;

forms::Line* MakeLine(QWidget* parent, float x1, float y1, float x2, float y2, int16_t width, uint32_t colour) {
  auto* l = new forms::Line(parent);
  l->BorderWidth(width);
  l->BorderColor(colour);
  l->SetPoints(x1, y1, x2, y2);
  return l;
}
}  // namespace

// ---------------------------------------------------------------- CardShelfObject

std::shared_ptr<aBunchOfCards> CardShelfObject::GiveMeYourCards() {
  // Hands over every card in front-to-back order, then empties the shelf.
  auto bunch = ulvarine::NewBunchOfCards();
  for (const auto& c : cards_) bunch->HereIsACard(c);
  cards_.clear();
  return bunch;
}

void CardShelfObject::HereIsACard(const std::shared_ptr<playCard>& aCard) {
  // The first card goes in without a draw.
  if (cards_.empty()) {
    cards_.push_back(aCard);
    return;
  }
  // A draw of 1 or 2 that equals CardInsertsOnTop puts the card at the front; any other draw puts
  // it at the back.
  if (detail::Random().RandomBetween(1, 2) == static_cast<int16_t>(CardShelfParameters::CardInsertsOnTop))
    cards_.push_front(aCard);
  else
    cards_.push_back(aCard);
}

// ---------------------------------------------------------------- CardsOnShelf

CardsOnShelf::CardsOnShelf(QWidget* parent) : forms::UserControl(parent) {
  // The stack grows a line at a time: a resize repaints only the strip it adds.
  setAttribute(Qt::WA_StaticContents);
  resize(forms::SizeTwips(1200, 345));
  BackColor(0x00808080u);
  // The template sits at y 360, below the 345-twip height, and is hidden. New lines copy its x
  // ends, width and colour.
  auto* t = StackedCard.Add(0, MakeLine(this, 100, 360, 1100, 360, 1, kCardLineColour));
  t->hide();
}

// The twips height is kept for DrawnHeight as well as applied.
void CardsOnShelf::SetHeight(float twips) {
  heightTwips_ = twips;
  Height(twips);
}

void CardsOnShelf::AddCardToShelf() {
  ++count_;
  const forms::Line& t = StackedCard(0);
  // Line n is drawn at y = n × kCardSize, and the control grows to one card more than that, so the
  // newest line stays inside it.
  float y = kCardSize * count_;
  auto* line = StackedCard.Add(count_, MakeLine(this, t.X1(), y, t.X2(), y, t.BorderWidth(), t.BorderColor()));
  line->show();
  // Events are run so the new line paints before the count is reported.
  rt::DoEvents();
  emit CardAddedToShelf(count_);
  SetHeight(kCardSize * (count_ + 1));
}

void CardsOnShelf::RemoveADisplayCard() {
  if (count_ < 1) return;  // an empty drawing has no line to take away
  StackedCard.Remove(count_);
  // The count reported is the one from before the removal.
  emit CardAddedToShelf(count_);
  --count_;
}

void CardsOnShelf::StackTheseCards(const std::shared_ptr<aBunchOfCards>& theseCards) {
  UnloadYourCards();
  int16_t n = rt::Need(theseCards).NumberOfCards();
  // Each AddCardToShelf below resets this height, ending at (n + 1) × kCardSize.
  SetHeight(kCardSize * n);
  for (int16_t i = 1; i <= n; ++i) AddCardToShelf();
}

void CardsOnShelf::UnloadYourCards() {
  // Lines are removed from the top down, skipping any index already gone. The template at 0 stays.
  for (int16_t i = count_; i >= 1; --i)
    if (StackedCard.Exists(i)) StackedCard.Remove(i);
  count_ = 0;
}

void CardsOnShelf::MouseMove(int16_t Button, int16_t Shift, float X, float Y) {
  emit MouseMoveoccured(Button, Shift, X, Y);
}

// ---------------------------------------------------------------- DiagCardsOnShelf

DiagCardsOnShelf::DiagCardsOnShelf(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1830, 1095));
  BackColor(0x00808080u);
  DiagonalCard.Add(0, MakeLine(this, 0, 1100, 900, 0, 1, kCardLineColour))->hide();
}

void DiagCardsOnShelf::AddCardToShelf() {
  ++count_;
  const forms::Line& t = DiagonalCard(0);
  float x = 40.0f * count_;
  auto* line = DiagonalCard.Add(count_, MakeLine(this, x - 40, t.Y1(), x + 860, t.Y2(), t.BorderWidth(), t.BorderColor()));
  line->show();
}

void DiagCardsOnShelf::AddNCardsToShelf(int16_t CardsToAdd) {
  for (int16_t i = 1; i <= CardsToAdd; ++i) AddCardToShelf();
}

void DiagCardsOnShelf::UnloadYourCards() {
  for (int16_t i = count_; i >= 1; --i)
    if (DiagonalCard.Exists(i)) DiagonalCard.Remove(i);
  count_ = 0;
}

void DiagCardsOnShelf::RemoveCardFromStack() {
  if (count_ < 1) return;  // an empty stack has no line to take away
  DiagonalCard.Remove(count_);
  --count_;
}

// ---------------------------------------------------------------- CardShelf

CardShelf::CardShelf(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1395, 465));
  BackColor(0x00808080u);
  drawing_ = forms::Make<CardsOnShelf>(this, "CardsOnShelf", {0, 60, 1215, 390});
  boards_.Add(1, MakeLine(this, 0, 40, 1000, 40, 3, 0x80000008u));
  boards_.Add(2, MakeLine(this, 0, 400, 1000, 400, 3, 0x80000008u));
  boards_.Add(3, MakeLine(this, 980, 80, 1400, 0, 2, 0x00404040u));
  boards_.Add(4, MakeLine(this, 980, 380, 1400, 420, 2, 0x00404040u));
  // Tips appear on mouse moves over the drawing, and only while tips_ is set.
  connect(drawing_, &CardsOnShelf::MouseMoveoccured, this, [this] {
    if (tips_) ShowTip();
  });
}

CardShelfObject& CardShelf::Cards() {
  if (!cards_) cards_ = std::make_unique<CardShelfObject>();
  return *cards_;
}

// Returns zero before the first card, without creating the shelf object.
int16_t CardShelf::CardsOnTheShelf() const { return cards_ ? cards_->NumberOfCardsOnSelf() : 0; }

std::shared_ptr<aBunchOfCards> CardShelf::GiveMeYourCards() {
  auto bunch = Cards().GiveMeYourCards();
  drawing_->UnloadYourCards();
  return bunch;
}

void CardShelf::HereIsACard(const std::shared_ptr<playCard>& aCard) {
  Cards().HereIsACard(aCard);
  drawing_->AddCardToShelf();
  // The newest line lands 345 twips below the shelf's top; the stack grows upward.
  forms::Extender(*drawing_).Top(465.0f - drawing_->DrawnHeight() - 100.0f);
}

void CardShelf::ShowTip() {
  // A shelf outside a control array tips as shelf 0.
  int16_t index = property(forms::detail::kIndexProperty).isValid() ? Extender().Index() : 0;
  rt::MsgBox(rt::Str(CardsOnTheShelf()) + " Cards on Shelf - " + rt::Str(index), rt::MsgButtons::OKOnly,
             rt::MsgIcon::None, "");
}

// ---------------------------------------------------------------- CardShelfMechanism

CardShelfMechanism::CardShelfMechanism(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1440, 8760));
  // Shelf k's top is −40 + 465(k − 1), so shelf 1 is at −40 and shelf 2 at 425. Shelf 9 is 15
  // twips wider than the rest.
  for (int16_t k = 1; k <= kShelves; ++k)
    forms::Make(CardShelf_, k, this, {0, -40 + 465 * (k - 1), k == 9 ? 1455 : 1440, 465});
}

void CardShelfMechanism::ShelfTipMessages(bool v) {
  tips_ = v;
  for (int16_t k = 1; k <= kShelves; ++k) CardShelf_(k).ShelfTipMessages(v);
}

bool CardShelfMechanism::ThereIsRoomOnAShelf() const {
  for (int16_t k = 1; k <= kShelves; ++k)
    if (CardShelf_(k).ThereIsRoomForOneMoreCard()) return true;
  return false;
}

void CardShelfMechanism::HereIsACard(const std::shared_ptr<playCard>& aPlayingCard) {
  // Every shelf full: drawing on would never end, so the card is refused before a draw.
  auto refuseWhenFull = [this] {
    if (ThereIsRoomOnAShelf()) return;
    // card_ is cleared before the raise, so a refused card is not left held.
    card_.reset();
    rt::Raise(rt::kObjectErrorBase + 1015, "Nembrook:CardShelfMechanism",
              "All Shelves Are Full - The Card Was Not Placed");
  };
  refuseWhenFull();
  card_ = aPlayingCard;
  bool placed = false;
  do {
    // Shelves are drawn at random until one has room; a full shelf is simply drawn again.
    shelfTried_ = detail::Random().RandomBetween(1, kShelves);
    // Looked up afresh: a handler may have called back while events ran.
    if (CardShelf_(shelfTried_).ThereIsRoomForOneMoreCard()) {
      emit aShelfWasSelected(static_cast<float>(shelfTried_));
      CardShelf_(shelfTried_).HereIsACard(card_);
      card_.reset();
      // CheckInt16 guards the running total against leaving the int16 range.
      cardsOnShelves_ = rt::CheckInt16(cardsOnShelves_ + 1);
      placed = true;
    }
    rt::DoEvents();
    // The events may have filled the last places (a second load started meanwhile).
    if (!placed) refuseWhenFull();
  } while (!placed);
}

// Loops until the running total is zero, picking shelves at random and skipping empty ones.
void CardShelfMechanism::UnloadYourShelves() {
  do {
    int16_t s = detail::Random().RandomBetween(1, kShelves);
    CardShelf& shelf = CardShelf_(s);
    if (shelf.ThereAreCardsToUnload()) {
      emit aShelfWasSelected(static_cast<float>(s));
      // The total is reduced before GiveMeYourCards, while the shelf still reports its count.
      cardsOnShelves_ = static_cast<int16_t>(cardsOnShelves_ - shelf.CardsOnTheShelf());
      auto cards = shelf.GiveMeYourCards();
      // Each unloaded bunch goes out through HereAreSomeCards, followed by a half-second pause.
      emit HereAreSomeCards(cards);
      detail::PauseAndYield(0.5);
    }
    rt::DoEvents();
  } while (cardsOnShelves_ > 0);
}

void CardShelfMechanism::paintEvent(QPaintEvent* e) {
  // The background pixmap is rebuilt only on a size change, and only the exposed rectangle is
  // copied.
  if (background_.size() != size()) background_ = forms::PaintedPixmap(paint::MechanismBackground{}, size());
  QPainter p(this);
  p.drawPixmap(e->rect(), background_, e->rect());
}

}  // namespace nembrook
