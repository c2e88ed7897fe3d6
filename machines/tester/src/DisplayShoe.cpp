#include "gastrove/DisplayShoe.h"

#include "library.h"

namespace gastrove {

namespace detail {
LibraryState& State() { return rt::ProcessState<LibraryState>(); }
}  // namespace detail

void SetDefaultDisplayShoeMaker(DisplayShoeMaker maker) { detail::State().displayShoes.SetDefault(std::move(maker)); }
void SetDisplayShoeMaker(DisplayShoeMaker maker) { detail::State().displayShoes.Install(std::move(maker)); }

std::shared_ptr<DisplayShoe> NewDisplayShoe() {
  DisplayShoeMaker maker = detail::State().displayShoes.Active();
  return maker ? maker() : nullptr;
}

}  // namespace gastrove
