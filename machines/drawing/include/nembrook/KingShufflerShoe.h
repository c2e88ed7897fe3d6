#pragma once
// The dealing-shoe attachment of the shelf shuffler: collects the stacks the shelves give
// up, shows how many cards it holds, saves them to "KingShuffler.Cards" and hands them
// out as the shuffled result.
#include <cstdint>
#include <memory>

#include "forms/image.h"
#include "forms/label.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"
#include "ulvarine/aCardsFile.h"

namespace nembrook {

// The file the shoe saves its cards to, in the current folder.
inline constexpr char kShoeCardsFile[] = "KingShuffler.Cards";

class KingShufflerShoe : public forms::UserControl {
  Q_OBJECT

 public:
  explicit KingShufflerShoe(QWidget* parent = nullptr);

  // All cards, in order, in a new bunch; the shoe is left empty and the count is not redrawn.
  std::shared_ptr<ulvarine::aBunchOfCards> GiveMeYourCards();
  // Appends the bunch's cards below the shoe's (the bunch ends empty) and shows the count.
  void HereAreSomeCards(const std::shared_ptr<ulvarine::aBunchOfCards>& SomeCards);
  int16_t NumberOfCardsInShoe() const;
  // Writes the shoe's cards to kShoeCardsFile in the current folder; they stay here.
  void SaveYourCards();

 private:
  ulvarine::aCardsFile& Cards() const;

  mutable std::shared_ptr<ulvarine::aCardsFile> cards_;
  forms::Panel3D* KingBOXOutline_;
  forms::Image* Image1_;
  forms::Label* labelCardCount_;
};

}  // namespace nembrook
