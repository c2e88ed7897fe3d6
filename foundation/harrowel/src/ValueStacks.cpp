/*
 * Hands every caller the library's StackManipulation object, made in the process-wide LibraryState
 * on the first call.
 */
#include "harrowel/ValueStacks.h"

#include "library.h"
#include "rt/state.h"

namespace harrowel::detail {

ebbrith::StackManipulation& Stacks() {
  auto& stacks = rt::ProcessState<LibraryState>().stacks;
  if (!stacks) [[unlikely]]
    stacks = std::make_unique<ebbrith::StackManipulation>();
  return *stacks;
}

}  // namespace harrowel::detail
