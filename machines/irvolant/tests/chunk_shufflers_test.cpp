/*
 * Runs the shared chunk-shuffler typed tests once for each of this library's QuickDrawShuffler and
 * EjectionShuffler, both drawing through the irvolant random slot.
 */
#include "irvolant/EjectionShuffler.h"
#include "irvolant/QuickDrawShuffler.h"
#include "chunk_shuffler_tests.h"

namespace {

template <class M>
struct IrvolantChunkCase {
  using Machine = M;
  static constexpr const char* kRandomSlot = "irvolant";
};

using IrvolantChunkCases = ::testing::Types<IrvolantChunkCase<irvolant::QuickDrawShuffler>, IrvolantChunkCase<irvolant::EjectionShuffler>>;

}  // namespace

namespace machines::testing {
INSTANTIATE_TYPED_TEST_SUITE_P(Irvolant, ChunkShufflers, IrvolantChunkCases);
}  // namespace machines::testing
