/*
 * Runs the shared two-pick typed tests against this library's SMIandII through the irvolant random
 * slot.
 */
#include "irvolant/SMIandII.h"
#include "two_pick_tests.h"

namespace {

struct IrvolantTwoPickCase {
  using Machine = irvolant::SMIandII;
  static constexpr const char* kRandomSlot = "irvolant";
};

}  // namespace

namespace machines::testing {
INSTANTIATE_TYPED_TEST_SUITE_P(Irvolant, TwoPick, IrvolantTwoPickCase);
}  // namespace machines::testing
