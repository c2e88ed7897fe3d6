#pragma once
// The box shuffling machine drawn at work: a box-shuffler model whose events move the
// cards card by card over three drawn elevators, the shuffle parameters of each
// repetition, a green start button and a red pause button. Each drawn elevator keeps its
// own elevator model and a second bunch of the same card objects, so the drawing and the
// models never share a collection.
#include <QPixmap>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/controlarray.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/usercontrol.h"
#include "nembrook/Shelves.h"
#include "rt/event.h"
#include "vantorel/SMBOXObject.h"
#include "vantorel/SMBoxElevator.h"

namespace nembrook {

enum class SMBoxElevators : int32_t { SmBoxLeftElevator = 0, SmBoxCenterElevator = 1, SmBoxRightElevator = 2 };

enum class SMBoxButtonColors : int32_t {
  noBoxButtonColor = 0,
  BoxButtonDisabled = 12632256,
  BoxButtonGreen = 49152,
  BoxButtonLightGreen = 8454016,
  BoxButtonLightRed = 8421631,
  BoxButtonRed = 255,
  BoxButtonYellow = 65535,
};

// The moving platform of an elevator, over the elevator model it is given.
class ElevatorShelf : public forms::UserControl {
  Q_OBJECT

 public:
  explicit ElevatorShelf(QWidget* parent = nullptr);

  void HereIsACard(const std::shared_ptr<ulvarine::playCard>& aPlayingCard);
  int16_t NumberOfCards() const;
  void StackTheseCards(const std::shared_ptr<ulvarine::aBunchOfCards>& theseCards);
  // Takes the model's top card off and drops it.
  void TakeDownACard();
  // Works on this model from now on and shows the platform line.
  void UseThisElevatorObject(const std::shared_ptr<vantorel::SMBoxElevator>& ThisElevator);

 private:
  // Only the lines take part in drawing: moving the platform repaints what they cover.
  void MaskToTheLines();

  std::shared_ptr<vantorel::SMBoxElevator> elevator_;
  forms::Line* lineShaft_;
  forms::Line* lineElevatorShelf_;
};

// One drawn elevator: its model, the stack drawing and the platform under it.
class CardElevator : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CardElevator(QWidget* parent = nullptr);

  // All the model's cards in a new bunch (the model left empty), or nullptr when it has
  // none; the drawing is not changed.
  std::shared_ptr<ulvarine::aBunchOfCards> GiveMeYourCards();
  // Stacks a second bunch of the same cards below the model's and draws the bunch anew.
  void HereAreSomeCards(const std::shared_ptr<ulvarine::aBunchOfCards>& SomeCards);
  void HereIsACard(const std::shared_ptr<ulvarine::playCard>& aPlayingCard);
  // A new empty model, shown on the platform; the stack drawing is cleared.
  void InitializeYourself();
  // Takes the top card off the model (the argument is not used).
  void RemoveThisCard(const std::shared_ptr<ulvarine::playCard>& aPlayingCard);
  // True while the stack drawing shows a card.
  bool ThereAreCardsLeft() const;

  // The number of cards the platform is placed for.
  int16_t CardsDrawn() const { return cardsDrawn_; }

 signals:
  // Declared for hosts; never raised.
  void SomeCardsWereReceived(std::shared_ptr<ulvarine::aBunchOfCards> SomeCards);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  friend class SMBox_Shuffler;
  // Drops the model's cards and the drawn stack: the box took them back.
  void EmptyYourself();
  void PlaceThePlatform();

  std::shared_ptr<vantorel::SMBoxElevator> elevator_;
  QPixmap background_;  // the background picture at the control's size, drawn once
  int16_t cardsDrawn_ = 0;
  std::shared_ptr<ulvarine::playCard> lastCard_;
  CardsOnShelf* CardsOnTheShelf_;
  ElevatorShelf* ElevatorShelf_;
};

class SMBox_Shuffler : public forms::UserControl {
  Q_OBJECT

 public:
  explicit SMBox_Shuffler(QWidget* parent = nullptr);
  ~SMBox_Shuffler() override;

  // A new empty model on drawn elevators 0, 2 and 1, in that order.
  void InitializeShuffleMachine();
  bool OKToRaiseEvents() const;
  void OKToRaiseEvents(bool v);
  // The drawn left elevator's cards, or nullptr when it shows none.
  std::shared_ptr<ulvarine::aBunchOfCards> PleaseGiveMeTheShuffledCards();
  // Keeps the bunch and makes the start button green.
  void ShuffleTheseCards(const std::shared_ptr<ulvarine::aBunchOfCards>& theseCards);
  // What a click on the start button does, enabled or not; the model's errors reach the caller.
  void PressYourGreenButton();
  bool UseTimeDelays() const { return useTimeDelays_; }
  void UseTimeDelays(bool v) { useTimeDelays_ = v; }

  // Drawn elevator 0, 1 or 2, and the model the drawing follows.
  CardElevator& Elevator(int16_t index) const { return SMBox_CardElevator(index); }
  vantorel::SMBOXObject& Model() const { return *VarurozEzivadBOX; }

 private:
  void ColourButton(int16_t index, SMBoxButtonColors colour);
  void PauseWait();
  CardElevator& Drawn(vantorel::ElevatorParameters w) const;

  std::unique_ptr<vantorel::SMBOXObject> VarurozEzivadBOX;
  std::vector<rt::Connection> connections_;
  std::shared_ptr<ulvarine::aBunchOfCards> cards_;
  bool paused_ = false;
  bool useTimeDelays_ = false;
  forms::ControlArray<CardElevator> SMBox_CardElevator{"SMBox_CardElevator"};
  forms::ControlArray<forms::Label> labelShuffleData{"labelShuffleData"};
  std::array<std::string, 3> tags_{"I:", "R:", "C:"};
  forms::Line* lineTop_;
  forms::ControlArray<forms::Label> BOXButton{"BOXButton"};
};

}  // namespace nembrook
