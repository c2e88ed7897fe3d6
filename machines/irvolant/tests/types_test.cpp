/*
 * Pins this library's enumeration values as plain integers: the eight machine types numbered 1 to
 * 8, three of the unit numbers, one clump limit, an old clump limit and an old elevator value. It
 * also checks what a default SMBoxEntry holds and that the support data keeps the pick written to
 * it.
 */
#include <gtest/gtest.h>

#include "irvolant/Types.h"

using namespace irvolant;

namespace {

TEST(IrvolantTypes, MachinesAndUnitsInThisLibrarysNumbering) {
  struct Case {
    ShuffleMachineTypes type;
    int32_t value;
  };
  const Case types[] = {{ShuffleMachineTypes::AVarurozEzivadIDevice, 1},
                        {ShuffleMachineTypes::AVarurozEzivadIIDevice, 2},
                        {ShuffleMachineTypes::AVarurozEzivadBoxShuffler, 3},
                        {ShuffleMachineTypes::ARandomEjectionShuffler, 4},
                        {ShuffleMachineTypes::AQuickDrawShuffler, 5},
                        {ShuffleMachineTypes::APROShuffler, 6},
                        {ShuffleMachineTypes::AVarurozEzivadAceShuffler, 7},
                        {ShuffleMachineTypes::AVarurozEzivadKingShuffler, 8}};
  for (const auto& c : types) EXPECT_EQ(static_cast<int32_t>(c.type), c.value);
  EXPECT_EQ(static_cast<int32_t>(VarurozEzivadUnit::AVarurozEzivadBoxUnit), 3);
  EXPECT_EQ(static_cast<int32_t>(VarurozEzivadUnit::AVarurozEzivadAceUnit), 7);
  EXPECT_EQ(static_cast<int32_t>(VarurozEzivadUnit::AVarurozEzivadKingUnit), 8);
  EXPECT_EQ(static_cast<int32_t>(SMBoxUnshuffledClumpPossibilities::MaximumUnshuffledClump2Deck), 20);
  EXPECT_EQ(static_cast<int32_t>(Old_SMBoxUnshuffledClumpPossibilities::Old_MaximumUnshuffledClump), 60);
  EXPECT_EQ(static_cast<int32_t>(Old_ElevatorParameters::Old_LeftElevator), -1);
  // A value-initialised entry must compare equal to normal intertwine, no forced repetition and no
  // clump, so the zero entries SMBOX2Object reports read as those named values.
  EXPECT_EQ(SMBoxEntry{}, (SMBoxEntry{SMBoxTypesOfIntertwine::ShouldBeNormal,
                                      SMBoxShuffleRepetitions::noForcedRepetition,
                                      SMBoxUnshuffledClumpPossibilities::noUnshuffledClump}));
  // PickShouldBe is a plain field, so this only shows that it holds what is written.
  SMSupportData support;
  support.PickShouldBe = WhichPickToChoose::FromTheLeft;
  EXPECT_EQ(support.PickShouldBe, WhichPickToChoose::FromTheLeft);
}

}  // namespace
