/*
 * Runs the shared batch-machine typed tests against this library's KING and ACE shufflers, through
 * the random slot named irvolant, expecting KING type 8.
 */
#include "irvolant/ACEShuffler.h"
#include "irvolant/KINGShuffler.h"
#include "batch_machine_tests.h"

namespace {

struct IrvolantBatchCase {
  using King = irvolant::KINGShuffler;
  using Ace = irvolant::ACEShuffler;
  static constexpr const char* kRandomSlot = "irvolant";
  static constexpr int32_t kKingType = 8;
};

}  // namespace

namespace machines::testing {
INSTANTIATE_TYPED_TEST_SUITE_P(Irvolant, BatchMachines, IrvolantBatchCase);
}  // namespace machines::testing
