#pragma once
// The shelf shuffling machine at work: the input hopper, the mechanism of 19 shelves and
// the dealing-shoe attachment, with the cards passed from one to the next through their
// events. Holds no card logic of its own.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/shape.h"
#include "forms/usercontrol.h"
#include "nembrook/CardInputHopper.h"
#include "nembrook/KingShufflerShoe.h"
#include "nembrook/Shelves.h"

namespace nembrook {

class ShuffleFramework : public forms::UserControl {
  Q_OBJECT

 public:
  explicit ShuffleFramework(QWidget* parent = nullptr);

  bool DealingShoeMechanismVisibility() const;
  void DealingShoeMechanismVisibility(bool v);
  void InputACardsFile(int16_t NumberofDecks);
  bool InputHopperVisibility() const;
  void InputHopperVisibility(bool v);
  // Deals every card of the hopper onto the shelves, 26 at a time. Fails (91) before a
  // file was taken in; a card the shelves refuse stops the load with its error.
  void LoadTheShelves();
  bool OKToMoveShelves() const { return okToMoveShelves_; }
  void OKToMoveShelves(bool v) { okToMoveShelves_ = v; }
  // The shoe's cards in a new bunch (the shoe is left empty); nullptr when it is empty.
  std::shared_ptr<ulvarine::aBunchOfCards> PleaseGiveMeTheShuffledCards();
  bool ShelfMechanismVisibility() const;
  void ShelfMechanismVisibility(bool v);
  bool ShelfTipMessages() const;
  void ShelfTipMessages(bool v);
  // Empties the shelves into the shoe and saves the shoe.
  void UnloadYourShelves();
  bool WeShouldUseTimeDelays() const;
  void WeShouldUseTimeDelays(bool v);

  // The cards the hopper holds; 0 before a file was taken in. A host enables its shelving
  // by it, so nothing is shelved from an empty hopper.
  int16_t CardsInHopper() const;

  // The mechanism's top within the framework (twips) for shelf s, as the alignment sets it.
  static float MechanismTopFor(float ShelfNumber);

 signals:
  void CardsFileNameIs(std::string CardsFileName);

 private:
  void AlignShelf(float ShelfNumber);

  CardShelfMechanism* CardShelfMechanism_;
  CardInputHopper* CardInputHopper_;
  KingShufflerShoe* KingShufflerShoe_;
  forms::Shape* Shape1_;
  bool okToMoveShelves_ = false;
};

}  // namespace nembrook
