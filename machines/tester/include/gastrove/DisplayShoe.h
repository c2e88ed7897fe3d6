#pragma once
// The program's way to the card-shoe viewer: a maker of shoe displays, one per show. The
// program sets the viewer's maker as the default; without one a show does nothing and the
// program runs on.
#include <functional>
#include <memory>
#include <string>

#include "ulvarine/aBunchOfCards.h"

namespace gastrove {

// What the program uses of the viewer's shoe display.
class DisplayShoe {
 public:
  virtual ~DisplayShoe() = default;
  // Shows the cards in the viewer's shoe window, titled "Shoe Cards"; OrvaneFolder is the
  // caller's start folder. The bunch keeps its cards.
  virtual void ShowThisShoeOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards,
                                   const std::string& OrvaneFolder) = 0;
};

using DisplayShoeMaker = std::function<std::shared_ptr<DisplayShoe>()>;

// The viewer's maker, which outlives the process reset; nullptr takes it away.
void SetDefaultDisplayShoeMaker(DisplayShoeMaker maker);
// Installs a maker over the default until the process reset; nullptr puts the default back.
void SetDisplayShoeMaker(DisplayShoeMaker maker);
// A new display from the maker in force; nullptr when there is none.
std::shared_ptr<DisplayShoe> NewDisplayShoe();

// The card-shoe viewer's maker: one viewer shoe display per show, in this process's
// viewer window.
DisplayShoeMaker ViewerDisplayShoes();

}  // namespace gastrove
