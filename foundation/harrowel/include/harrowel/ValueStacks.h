#pragma once
// The one StackManipulation object that every value object of this library uses,
// created at the first push, pop, push-and-set or drop of any of them.
#include "ebbrith/StackManipulation.h"

namespace harrowel::detail {

ebbrith::StackManipulation& Stacks();

}  // namespace harrowel::detail
