/*
 * Keeps the maker of shoe displays in the process-wide library state and builds displays from it.
 * The viewer's maker wraps the card-shoe viewer's own display in this program's interface and
 * makes a fresh one on every call, so each show gets a display of its own.
 */
#include "gastrove/DisplayShoe.h"

#include "library.h"
#include "palvuren/DisplayShoe.h"

namespace gastrove {

namespace detail {
LibraryState& State() { return rt::ProcessState<LibraryState>(); }
}  // namespace detail

void SetDefaultDisplayShoeMaker(DisplayShoeMaker maker) { detail::State().displayShoes.SetDefault(std::move(maker)); }
void SetDisplayShoeMaker(DisplayShoeMaker maker) { detail::State().displayShoes.Install(std::move(maker)); }

std::shared_ptr<DisplayShoe> NewDisplayShoe() {
  // Active gives the installed maker when there is one, else the default. An empty maker yields
  // nullptr, which the window takes as nothing to show.
  DisplayShoeMaker maker = detail::State().displayShoes.Active();
  return maker ? maker() : nullptr;
}

namespace {

class ViewerDisplay : public DisplayShoe {
 public:
  void ShowThisShoeOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards,
                           const std::string& OrvaneFolder) override {
    display_.ShowThisShoeOfCards(TheBunchOfCards, OrvaneFolder);
  }

 private:
  palvuren::DisplayShoe display_;
};

}  // namespace

DisplayShoeMaker ViewerDisplayShoes() {
  return [] { return std::make_shared<ViewerDisplay>(); };
}

}  // namespace gastrove
