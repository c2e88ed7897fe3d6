/*
 * Runs the shared TwoPick typed test suite against SMIandII, with its draws taken from the
 * vantorel random slot.
 */
#include "vantorel/SMIandII.h"
#include "two_pick_tests.h"

namespace {

struct VantorelTwoPickCase {
  using Machine = vantorel::SMIandII;
  static constexpr const char* kRandomSlot = "vantorel";
};

}  // namespace

namespace machines::testing {
INSTANTIATE_TYPED_TEST_SUITE_P(Vantorel, TwoPick, VantorelTwoPickCase);
}  // namespace machines::testing
