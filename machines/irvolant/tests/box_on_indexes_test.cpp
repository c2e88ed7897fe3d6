/*
 * Runs the shared box-on-indexes typed tests against this library's SMBOX3Object through the
 * irvolant random slot.
 */
#include "irvolant/SMBOX3Object.h"
#include "box_on_indexes_tests.h"

namespace {

struct IrvolantBoxOnIndexesCase {
  using Box = irvolant::SMBOX3Object;
  static constexpr const char* kRandomSlot = "irvolant";
};

}  // namespace

namespace machines::testing {
INSTANTIATE_TYPED_TEST_SUITE_P(Irvolant, BoxOnIndexes, IrvolantBoxOnIndexesCase);
}  // namespace machines::testing
