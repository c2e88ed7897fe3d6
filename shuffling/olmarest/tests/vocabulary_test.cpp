// The shuffle-code vocabulary: every named number, shared values included.
#include <gtest/gtest.h>

#include "olmarest/Vocabulary.h"

namespace olmarest {
namespace {

// Turns a scoped enum value into an int32_t, since these enums do not convert implicitly. This
// lets enumerators of different types sit in one table.
template <class E>
constexpr int32_t N(E e) {
  return static_cast<int32_t>(e);
}

// Several names share a value, so a lookup by value cannot tell them apart. For example,
// ShuffleUsingStraightThru and ShuffleUsingAV2Shuffle are both 2, FullDeckPicks and WholeDeckPicks
// are both 100, and SwapNone and NoSwapQ are both 0.
TEST(Vocabulary, NamedNumbers) {
  using C = ShuffleDescriptorCodes;
  using S = AShuffleStepCode;
  using K = CannedShufflePossibilities;
  using P = PreStripPossibilities;
  using Q = SwapQConstants;
  using W = WashTimePossibilities;
  using A = AvailablePickSizes;
  using R = PickBufferRotation;
  using O = oldRandomShufflePossibilities;
  // The letter shuffle codes follow letter position times ten plus the digit. A is the first
  // letter, so A1 is 11; J is the tenth, so J1 is 101; Q is the seventeenth, so Q9 is 179.
  const std::pair<int32_t, int32_t> table[] = {
      {N(C::noShuffleCode), 0},    {N(C::A1Shuffle), 11},  {N(C::A2Shuffle), 12},  {N(C::A3Shuffle), 13},
      {N(C::A4Shuffle), 14},       {N(C::A5Shuffle), 15},  {N(C::A6Shuffle), 16},  {N(C::A7Shuffle), 17},
      {N(C::A8Shuffle), 18},       {N(C::A9Shuffle), 19},  {N(C::B1Shuffle), 21},  {N(C::B9Shuffle), 29},
      {N(C::C1Shuffle), 31},       {N(C::C9Shuffle), 39},  {N(C::D1Shuffle), 41},  {N(C::D9Shuffle), 49},
      {N(C::E1Shuffle), 51},       {N(C::E9Shuffle), 59},  {N(C::F1Shuffle), 61},  {N(C::F9Shuffle), 69},
      {N(C::G1Shuffle), 71},       {N(C::G9Shuffle), 79},  {N(C::H1Shuffle), 81},  {N(C::H9Shuffle), 89},
      {N(C::I1Shuffle), 91},       {N(C::I9Shuffle), 99},  {N(C::J1Shuffle), 101}, {N(C::J9Shuffle), 109},
      {N(C::K1Shuffle), 111},      {N(C::K9Shuffle), 119}, {N(C::L1Shuffle), 121}, {N(C::L9Shuffle), 129},
      {N(C::M1Shuffle), 131},      {N(C::M9Shuffle), 139}, {N(C::N1Shuffle), 141}, {N(C::N9Shuffle), 149},
      {N(C::O1Shuffle), 151},      {N(C::O9Shuffle), 159}, {N(C::P1Shuffle), 161}, {N(C::P9Shuffle), 169},
      {N(C::Q1Shuffle), 171},      {N(C::Q9Shuffle), 179},
      {N(SubShuffleCodes::SubShuffle1), 1}, {N(SubShuffleCodes::SubShuffle5), 5}, {N(SubShuffleCodes::SubShuffle9), 9},
      {N(S::ShuffleStep), 1000},   {N(S::ShuffleUsingStutterShuffle), 1}, {N(S::ShuffleUsingStraightThru), 2},
      {N(S::ShuffleUsingAV2Shuffle), 2}, {N(S::ShuffleUsingAV3Shuffle), 3}, {N(S::ShuffleUsingAV4Shuffle), 4},
      {N(S::ShuffleUsingAV6Shuffle), 6}, {N(S::ShuffleUsingAV8Shuffle), 8}, {N(S::ShuffleUsingRiffleSplit), 9},
      {N(S::ShuffleUsingAZoneShuffle), 10}, {N(S::ShuffleUsingAVeeShuffle), 11},
      {N(K::ExtendedShuffleCodeDivisor), 100}, {N(K::ExtendedShuffleCodeLetter), 10}, {N(K::ExtendedShuffleCodes), 1000},
      {N(K::FluidStutter7Sthru4), 1011}, {N(K::FluidStutter9Sthru4), 1012}, {N(K::FluidStutter9Sthru6), 1013},
      {N(K::FluidStutter11Sthru6), 1014}, {N(K::FluidStutter11Sthru4), 1015}, {N(K::FluidSThruShuffleNTimes), 1016},
      {N(K::FluidStutter3PlusShuffle), 1018}, {N(K::Zone2FDPandSThru), 1022},
      {N(P::CardStripFine), 1},    {N(P::CardStripMedium), 2}, {N(P::CardStripAverage), 3}, {N(P::CardStripCoarse), 4},
      {N(P::CardStripTopHalf), 1}, {N(P::CardStripBottomHalf), 2},
      {N(Q::SwapRandom), -1},      {N(Q::SwapNone), 0},    {N(Q::NoSwapQ), 0},     {N(Q::SwapTier1), 1},
      {N(Q::SwapTier8), 8},        {N(Q::SwapQLeft), 1},   {N(Q::SwapQRight), 2},
      {N(W::noWashTimeSpent), 0},  {N(W::WashTimeIsShort), 1}, {N(W::WashTimeIsMedium), 2},
      {N(W::WashTimeIsLong), 3},   {N(W::WashTimeIsDoubleLong), 4},
      {N(A::NoPickSizeSpecified), 0}, {N(A::QuarterDeckPicks), 25}, {N(A::ThirdDeckPicks), 33},
      {N(A::HalfDeckPicks), 50},   {N(A::ThreeQuarterDeckPicks), 75}, {N(A::FullDeckPicks), 100},
      {N(A::WholeDeckPicks), 100},
      {N(R::RotatePickBufferLeft), -1}, {N(R::DoNotRotatePickBuffer), 0}, {N(R::RotatePickBufferRight), 1},
      {N(R::RotationConversion), 2},
      {N(WhichPickToChoose::FromTheLeft), -1}, {N(WhichPickToChoose::FromTheRight), 1},
      {N(VRiffleDirection::FromTheOutsideIn), -1}, {N(VRiffleDirection::FromTheInsideOut), 1},
      {N(O::oldRandomShuffle0), -1}, {N(O::oldRandomShuffleNo1), 1}, {N(O::oldRandomShuffleNo5), 5},
      {N(O::oldRandomShuffleNo9), 9},
  };
  int row = 0;
  // value is the enumerator's number as N gives it, and expected is the literal it must equal.
  for (const auto& [value, expected] : table) EXPECT_EQ(value, expected) << "row " << row++;
}

// Checks that the record types are plain aggregates: braces fill members in declaration order, and
// copies are taken by value.
TEST(Vocabulary, RecordsAreValuesInTheirOrder) {
  // Members are filled by position: the fourth, SwapQZone, gets -1 and the fifth, Text, gets
  // "strip".
  SSDE_Data step{2, 0.5f, 1, -1, "strip"};
  SSDE_Data copy = step;
  // Changing only the copy's Text shows whether the copy owns its own string.
  copy.Text += "!";
  EXPECT_EQ(step.Text, "strip");  // copied whole, the text too
  EXPECT_EQ(step.SwapQZone, -1);
  // PickBufferEntry needs an == for this to compile. The extra parentheses keep the comma inside
  // the braces from splitting the macro's arguments.
  EXPECT_EQ((PickBufferEntry{3, 2}), (PickBufferEntry{3, 2}));
  ShuffleInstructionSet set;
  // A braced pair fills InstructionStep2's members in order, so Riffles, its first member, becomes
  // 4.
  set.InstructionStep2 = {4, -1};
  EXPECT_EQ(set.InstructionStep2.Riffles, 4);
  // RifflesAfter is the third member of FullShuffleInstructions.
  EXPECT_EQ((FullShuffleInstructions{1, 0, 2}.RifflesAfter), 2);
  // Strips is the second member of ShuffleStepDescriptor.
  EXPECT_EQ((ShuffleStepDescriptor{1, 2, 3}.Strips), 2);
  // theShuffleDescription is the second member, after the code number.
  EXPECT_EQ((ShuffleCodeDescriptor{11, "A1"}.theShuffleDescription), "A1");
}

}  // namespace
}  // namespace olmarest
