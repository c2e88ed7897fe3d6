/*
 * Runs the shared box-on-indexes typed test suite against this library's SMBOX3Object, naming its
 * random slot.
 */
#include "vantorel/SMBOX3Object.h"
#include "box_on_indexes_tests.h"

namespace {

struct VantorelBoxOnIndexesCase {
  using Box = vantorel::SMBOX3Object;
  static constexpr const char* kRandomSlot = "vantorel";
};

}  // namespace

namespace machines::testing {
INSTANTIATE_TYPED_TEST_SUITE_P(Vantorel, BoxOnIndexes, VantorelBoxOnIndexesCase);
}  // namespace machines::testing
