/*
 * Runs the shared typed batch-machine test suite against this library's KING and ACE shufflers,
 * with its random slot name and King type 5.
 */
#include "vantorel/ACEShuffler.h"
#include "vantorel/KINGShuffler.h"
#include "batch_machine_tests.h"

namespace {

struct VantorelBatchCase {
  using King = vantorel::KINGShuffler;
  using Ace = vantorel::ACEShuffler;
  static constexpr const char* kRandomSlot = "vantorel";
  static constexpr int32_t kKingType = 5;
};

}  // namespace

namespace machines::testing {
INSTANTIATE_TYPED_TEST_SUITE_P(Vantorel, BatchMachines, VantorelBatchCase);
}  // namespace machines::testing
