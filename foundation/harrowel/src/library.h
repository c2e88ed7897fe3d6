#pragma once
// What the value-object library keeps process-wide: the one StackManipulation object every
// value object uses, made at the first push, pop, push-and-set or drop of any of them; the
// process reset drops it.
#include <memory>

#include "ebbrith/StackManipulation.h"

namespace harrowel::detail {

struct LibraryState {
  std::unique_ptr<ebbrith::StackManipulation> stacks;
};

}  // namespace harrowel::detail
