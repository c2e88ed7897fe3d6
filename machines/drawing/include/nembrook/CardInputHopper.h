#pragma once
// The input hopper of the shelf shuffler: takes in a .Cards file of four or five decks,
// shows how many cards it holds, and hands them out one at a time (HereIsACard), each
// drawn as a line sliding out of the hopper; and its weight block.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/controlarray.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/optionbutton.h"
#include "forms/shape.h"
#include "forms/usercontrol.h"
#include "nembrook/Shelves.h"
#include "ulvarine/aCardsFile.h"

namespace nembrook {

// The weight block resting on the cards in the hopper.
class HopperBlock : public forms::UserControl {
  Q_OBJECT

 public:
  explicit HopperBlock(QWidget* parent = nullptr);

  // The block's colour; the let colours the frame lines too.
  uint32_t HopperBlockColor() const;
  void HopperBlockColor(uint32_t v);

 private:
  forms::Label* labelWeightBlock_;
  forms::ControlArray<forms::Line> lineWeightBlockFrame{"lineWeightBlockFrame"};
};

class CardInputHopper : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CardInputHopper(QWidget* parent = nullptr);

  // The delay flag; WeShouldUseTimeDelays reads and writes the same field.
  bool WeShouldTimeDelay = false;

  // Hands that many cards over, one by one. A batch ends quietly when the hopper runs dry;
  // when a HereIsACard handler fails, the card goes back on top of the hopper and the
  // error reaches the caller.
  void GiveNCardsToShelfMechanism(int16_t NumberOfCardsToGive);
  // 4 reads "King4DeckOrder1.Cards", 5 "King5DeckOrder1.Cards" from the current folder;
  // any other number takes the name chosen before.
  void InputACardsFile(int16_t NumberofDecks);
  // Fails (91) before the first file was taken in.
  int16_t NumberOfCardsInHopper() const;
  bool WeShouldUseTimeDelays() const { return WeShouldTimeDelay; }
  void WeShouldUseTimeDelays(bool v) { WeShouldTimeDelay = v; }

  void ReadProperties(const forms::PropertyBag& PropBag) override;

 signals:
  void CardsFileNameIs(std::string CardsFileName);
  void HereIsACard(std::shared_ptr<ulvarine::playCard> aPlayingCard);

 private:
  void Wait(double seconds);
  void ShowCount();
  void Slide(float x1, float x2);

  std::string fileName_;
  std::shared_ptr<ulvarine::aCardsFile> cards_;

  HopperBlock* HopperWeightBlock_;
  DiagCardsOnShelf* DiagonalCardsOnShelf_;
  forms::OptionButton* optionCardFeederWheel_;
  forms::Shape* shapeHopperWheel_;
  forms::Label* labelCardCount_;
  forms::Line* MovingCard_;
  forms::ControlArray<forms::Label> SidePanel{"SidePanel"};
  forms::ControlArray<forms::Line> HopperOutline{"HopperOutline"};
  forms::Shape* HopperPushBlock_;
};

}  // namespace nembrook
