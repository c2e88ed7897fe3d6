/*
 * Runs the shared ChunkShufflers typed test suite against both the quick-draw machine and the
 * ejection shuffler, each case naming the random source slot its draws come from.
 */
#include "vantorel/EjectionShuffler.h"
#include "vantorel/QuickDrawMachine.h"
#include "chunk_shuffler_tests.h"

namespace {

template <class M>
struct VantorelChunkCase {
  using Machine = M;
  static constexpr const char* kRandomSlot = "vantorel";
};

using VantorelChunkCases = ::testing::Types<VantorelChunkCase<vantorel::QuickDrawMachine>, VantorelChunkCase<vantorel::EjectionShuffler>>;

}  // namespace

namespace machines::testing {
INSTANTIATE_TYPED_TEST_SUITE_P(Vantorel, ChunkShufflers, VantorelChunkCases);
}  // namespace machines::testing
