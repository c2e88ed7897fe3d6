/*
 * Instantiates the shared machine-code typed tests for the vantorel library and checks that it
 * stays apart from irvolant. The separation tests script both libraries' random sources and
 * confirm that seeding and drawing in one leave the other's recorded calls untouched. They also
 * check that the two libraries number their machine types differently while sharing one intertwine
 * type.
 */
#include "irvolant/MathRoutineLeftovers.h"
#include "irvolant/SM_Ini.h"
#include "shared_code_tests.h"
#include "vantorel/KINGShuffler3.h"
#include "vantorel/MathRoutineLeftovers.h"
#include "vantorel/SM_Ini.h"
#include "vantorel_test_support.h"

namespace {

struct VantorelCase {
  using Ini = vantorel::SM_Ini;
  using Leftovers = vantorel::MathRoutineLeftovers;
  static constexpr const char* kRandomSlot = "vantorel";
};

using namespace vantorel::testing;

// Each library draws from its own source: seeding or drawing in one never touches the other.
TEST(SharedMachineCodeSeparation, EachLibraryDrawsFromItsOwnSource) {
  auto mine = Script({1, 0, 4});
  auto theirs = rt::testing::ScriptDraws("irvolant", {9});
  vantorel::KINGShuffler3 king;  // two start-up draws
  // Seeds mine with 12; this is the third call recorded there.
  king.GameNumber(12);
  // The next draw from mine answers 4.
  EXPECT_EQ(vantorel::MathRoutineLeftovers::RandomInRange(1, 5), 4);
  EXPECT_TRUE(theirs->Calls().empty());
  // Only now does irvolant's source see a call.
  EXPECT_EQ(irvolant::MathRoutineLeftovers::RandomInRange(1, 9), 9);
  // Two start-up draws, the seed and one draw.
  EXPECT_EQ(mine->Calls().size(), 4u);
  EXPECT_EQ(mine->Calls()[2], (Call{Call::SeedCall, 12, 0}));
  EXPECT_EQ(theirs->Calls(), (std::vector<Call>{{Call::Between, 1, 9}}));
}

// The numbering of the two libraries differs; the shared types are one and the same.
TEST(SharedMachineCodeSeparation, EachLibraryNumbersItsMachines) {
  // The King and QuickDraw numbers, 5 and 8, trade places between the libraries.
  EXPECT_EQ(static_cast<int32_t>(vantorel::ShuffleMachineTypes::AVarurozEzivadKingShuffler), 5);
  EXPECT_EQ(static_cast<int32_t>(irvolant::ShuffleMachineTypes::AVarurozEzivadKingShuffler), 8);
  EXPECT_EQ(static_cast<int32_t>(vantorel::ShuffleMachineTypes::AQuickDrawShuffler), 8);
  EXPECT_EQ(static_cast<int32_t>(irvolant::ShuffleMachineTypes::AQuickDrawShuffler), 5);
  EXPECT_EQ(static_cast<int32_t>(vantorel::VarurozEzivadUnit::AVarurozEzivadKingUnit), 5);
  EXPECT_EQ(static_cast<int32_t>(irvolant::VarurozEzivadUnit::AVarurozEzivadKingUnit), 8);
  // The intertwine type is shared, while the clump type and the ini class are distinct in each
  // library.
  static_assert(std::is_same_v<vantorel::SMBoxTypesOfIntertwine, irvolant::SMBoxTypesOfIntertwine>);
  static_assert(!std::is_same_v<vantorel::SMBoxUnshuffledClumpPossibilities,
                                irvolant::SMBoxUnshuffledClumpPossibilities>);
  static_assert(!std::is_same_v<vantorel::SM_Ini, irvolant::SM_Ini>);
}

}  // namespace

namespace machines::testing {
INSTANTIATE_TYPED_TEST_SUITE_P(Vantorel, SharedMachineCode, VantorelCase);
}  // namespace machines::testing
