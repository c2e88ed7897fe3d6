#include "gastrove/DisplayShoe.h"

#include "rt/state.h"

namespace gastrove {

namespace {
DisplayShoeMaker& Maker() {
  static DisplayShoeMaker* maker = [] {
    auto* m = new DisplayShoeMaker();
    rt::RegisterProcessReset([m] { *m = nullptr; });
    return m;
  }();
  return *maker;
}
}  // namespace

void SetDisplayShoeMaker(DisplayShoeMaker maker) { Maker() = std::move(maker); }

std::shared_ptr<DisplayShoe> NewDisplayShoe() { return Maker() ? Maker()() : nullptr; }

}  // namespace gastrove
