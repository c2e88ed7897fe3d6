#pragma once
// The shelves of the shelf shuffler and the card stacks drawn in all the machines: a
// shelf's cards (CardShelfObject), the drawing of a stack as horizontal card lines
// (CardsOnShelf) and as the slanted stack of the hopper (DiagCardsOnShelf), one shelf
// (CardShelf) and the column of 19 shelves (CardShelfMechanism), which places each card
// on a random shelf that has room and empties the shelves in random order.
#include <cstdint>
#include <deque>
#include <memory>

#include "forms/controlarray.h"
#include "forms/line.h"
#include "forms/usercontrol.h"
#include <QPixmap>
#include "ulvarine/aBunchOfCards.h"
#include "ulvarine/playCard.h"

namespace nembrook {

using ulvarine::aBunchOfCards;
using ulvarine::playCard;

enum class CardShelfParameters : int32_t {
  CardInsertsOnTop = 1,
  CardInsertsOnBottom = 2,
  CardShelfCardSize = 20,  // the spacing of drawn card lines, in twips
};

// The cards of one shelf, position 1 the top. Each new card goes on the top or the
// bottom at random; the first card takes no draw.
class CardShelfObject {
 public:
  // All cards in a new bunch, position 1 first; the object starts again empty.
  std::shared_ptr<aBunchOfCards> GiveMeYourCards();
  void HereIsACard(const std::shared_ptr<playCard>& aCard);
  int16_t NumberOfCardsOnSelf() const { return static_cast<int16_t>(cards_.size()); }

 private:
  std::deque<std::shared_ptr<playCard>> cards_;
};

// A stack drawn as card lines 20 twips apart, one line per card, growing downward.
class CardsOnShelf : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CardsOnShelf(QWidget* parent = nullptr);

  // One more line; lets pending events run, reports the new count, and grows the control
  // to (count + 1) x 20 twips.
  void AddCardToShelf();
  int16_t NumberOfCards() const { return count_; }
  // Takes the last line away and reports the count from before; nothing on an empty stack.
  void RemoveADisplayCard();
  // Draws the bunch anew: one line per card (the cards are not looked at).
  void StackTheseCards(const std::shared_ptr<aBunchOfCards>& theseCards);
  void UnloadYourCards();

  // The height last set, in twips: the pixel size rounds it.
  float DrawnHeight() const { return heightTwips_; }

 signals:
  void CardAddedToShelf(int16_t NumberOfCardsOnShelf);
  void MouseMoveoccured(int16_t Button, int16_t Shift, float X, float Y);

 protected:
  void MouseMove(int16_t Button, int16_t Shift, float X, float Y) override;

 private:
  void SetHeight(float twips);

  forms::ControlArray<forms::Line> StackedCard{"StackedCard"};
  int16_t count_ = 0;
  float heightTwips_ = 345;
};

// The slanted stack in the input hopper: each card a line 40 twips right of the one before.
class DiagCardsOnShelf : public forms::UserControl {
  Q_OBJECT

 public:
  explicit DiagCardsOnShelf(QWidget* parent = nullptr);

  void AddCardToShelf();
  void AddNCardsToShelf(int16_t CardsToAdd);
  void UnloadYourCards();
  // Takes the last line away; nothing on an empty stack.
  void RemoveCardFromStack();

  // The number of lines drawn.
  int16_t LinesDrawn() const { return count_; }

 private:
  forms::ControlArray<forms::Line> DiagonalCard{"DiagonalCard"};
  int16_t count_ = 0;
};

// One shelf: its cards and their drawing. With tips on, every mouse move over the drawn
// stack shows the shelf's count in a box.
class CardShelf : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CardShelf(QWidget* parent = nullptr);

  int16_t CardsOnTheShelf() const;
  std::shared_ptr<aBunchOfCards> GiveMeYourCards();
  void HereIsACard(const std::shared_ptr<playCard>& aCard);
  bool ShelfTipMessages() const { return tips_; }
  void ShelfTipMessages(bool v) { tips_ = v; }
  bool ThereAreCardsToUnload() const { return CardsOnTheShelf() > 0; }
  bool ThereIsRoomForOneMoreCard() const { return CardsOnTheShelf() < kShelfCapacity; }

  static constexpr int16_t kShelfCapacity = 14;

 private:
  void ShowTip();
  CardShelfObject& Cards();

  std::unique_ptr<CardShelfObject> cards_;
  bool tips_ = false;
  CardsOnShelf* drawing_;
  forms::ControlArray<forms::Line> boards_{"lineShelf"};
};

// The column of 19 shelves.
class CardShelfMechanism : public forms::UserControl {
  Q_OBJECT

 public:
  static constexpr int16_t kShelves = 19;

  explicit CardShelfMechanism(QWidget* parent = nullptr);

  // Draws shelves until one has room, announces it, then puts the card there. When every
  // place is taken the card is refused (kObjectErrorBase + 1015) without a draw, also when
  // the events let run between draws took the last places.
  void HereIsACard(const std::shared_ptr<playCard>& aPlayingCard);
  bool ShelfTipMessages() const { return tips_; }
  void ShelfTipMessages(bool v);
  // Empties the shelves one at a time in random order, half a second each.
  void UnloadYourShelves();

  // Shelf k (1 to 19).
  CardShelf& Shelf(int16_t k) const { return CardShelf_(k); }
  // The cards on all shelves.
  int16_t CardsOnShelves() const { return cardsOnShelves_; }

 signals:
  void aShelfWasSelected(float ShelfNumber);
  void HereAreSomeCards(std::shared_ptr<ulvarine::aBunchOfCards> SomeCards);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  bool ThereIsRoomOnAShelf() const;

  forms::ControlArray<CardShelf> CardShelf_{"CardShelf"};
  QPixmap background_;  // the background picture at the control's size, drawn once
  int16_t shelfTried_ = 0;
  std::shared_ptr<playCard> card_;
  bool tips_ = false;
  int16_t cardsOnShelves_ = 0;
};

}  // namespace nembrook
