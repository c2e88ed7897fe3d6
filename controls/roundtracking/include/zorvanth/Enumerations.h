#pragma once
// The vocabulary of the count-graph controls: the count strategies, the record each
// strategy entry is read into, and the record types the type library declares for hosts.
#include <array>
#include <cstdint>
#include <string>

namespace zorvanth {

enum class CountStrategyPossibilities : int32_t {
  InvalidCountStrategy = 0, UstonSPM = 11, UstonAPM = 12, UstonAPC = 13, UstonSS = 14, OrvaneAceFive = 15,
  OrvaneAPC = 16, OrvaneAPC2 = 17, OrvaneSS = 18, OrvaneClumpCount = 19, OrvaneClumpTrack = 20, HIOpt1 = 21,
  Hiopt2 = 22, ReverePlusMinus = 23, ReverePointCount = 24, RevereAPC = 25, PattersonPLusMinus = 26,
  AndersonPointCount = 27, ScobletePointCount = 28, UltimateCount = 29, CanfieldExpert = 30, CanfieldMaster = 31,
  SnyderRedSeven = 32, SnyderZenCount = 33, WomansCount = 34, OmegaII = 35, WilsonPointCount = 36,
  CoreRatioCount = 37,
};
inline constexpr int16_t LowestCardCountIndex = 11;
inline constexpr int16_t HighestCardCountIndex = 37;

// One strategy entry as the count-strategy list reads it. CardValue is 4 levels (1..4) by
// card value (0..13), level-major within a card value: CardValue[card * 4 + level - 1].
struct CountStrategyEntry {
  std::string Description;
  std::string FileName;
  bool TextConverted = false;
  int16_t LowCardIndicator = 0;
  int16_t HighCardIndicator = 0;
  bool StrategyIsPresent = false;
  int16_t theInitialCountValue = 0;
  int16_t theTrueCountIsComputed = 0;
  std::array<int16_t, 14 * 4> CardValue{};

  int16_t& Level1(int16_t card) { return CardValue[static_cast<size_t>(card) * 4]; }
  int16_t Level1(int16_t card) const { return CardValue[static_cast<size_t>(card) * 4]; }
};

// Declared for hosts; no member of the controls takes or returns it.
struct CountControlInfoBlock {
  int16_t MaxBettingStrategies = 0;
  int16_t MaxPlayingStrategies = 0;
  int16_t ResidentStrategies = 0;
  int16_t PositionListAt = 0;
  bool UseSTFFiles = false;
};

struct CardCountValueData {
  int32_t AceCard = 0;
  int32_t TwoCard = 0;
  int32_t ThreeCard = 0;
  int32_t FourCard = 0;
  int32_t FiveCard = 0;
  int32_t SixCard = 0;
  int32_t SevenCard = 0;
  int32_t EightCard = 0;
  int32_t NineCard = 0;
  int32_t TenCard = 0;
  int32_t JackCard = 0;
  int32_t QueenCard = 0;
  int32_t KingCard = 0;
};

enum class CountDefinitionGoodies : int32_t { noCountValue = 0, MaximumCountValue = 100, MinimumCountValue = -100 };
enum class CountDensityGoodies : int32_t { noCardCount = 0, MaximumCardCount = 100, MinimumCardCount = -100 };

}  // namespace zorvanth
