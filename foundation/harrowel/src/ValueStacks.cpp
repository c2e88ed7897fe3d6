#include "harrowel/ValueStacks.h"

#include <memory>

#include "rt/state.h"

namespace harrowel::detail {

ebbrith::StackManipulation& Stacks() {
  static std::unique_ptr<ebbrith::StackManipulation>* holder = [] {
    auto* h = new std::unique_ptr<ebbrith::StackManipulation>();
    rt::RegisterProcessReset([h] { h->reset(); });
    return h;
  }();
  if (!*holder) *holder = std::make_unique<ebbrith::StackManipulation>();
  return **holder;
}

}  // namespace harrowel::detail
