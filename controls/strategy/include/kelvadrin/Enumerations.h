/*
 * Brings the pellarow strategy enumerations and table entries, and the INI control block, into
 * this namespace so the lists can name them unqualified. The kinds of control, the count systems
 * and the list formats are plain numbered enumerations, and the packets pair a kind with a
 * strategy number.
 */
#pragma once
// The vocabulary of the strategy pick lists: what a list is for, the count systems, the
// banner's kinds and the record types the type library declares for hosts.
#include <cstdint>

#include "pellarow/Betting.h"
#include "pellarow/BetControlRobot.h"
#include "pellarow/Enumerations.h"
#include "pellarow/PlayControlRobot.h"
#include "quillane/theStrategyINIFile.h"

namespace kelvadrin {

using pellarow::BettingStrategyPossibilities;
using pellarow::BettingStrategyTableEntry;
using pellarow::PlayingStrategyPossibilities;
using pellarow::PlayingStrategyTableEntry;
using quillane::StrategyControlInfoBlock;

// Which kind of strategy a pick list serves; 0 until a host assigns one.
enum class TypeOfStrategyControl : int32_t {
  IsNotYetAssigned = 0,
  IsABettingControl = 1,
  IsAPlayingControl = 2,
  IsAnEvaluationControl = 3,
};

// Both fields start at zero: the unassigned kind and no strategy number.
struct StrategySelectionPacket {
  TypeOfStrategyControl ControlType = TypeOfStrategyControl::IsNotYetAssigned;
  int16_t StrategyToSelect = 0;
};

// The two index members share values with UstonSPM and CoreRatioCount, so a walk from one to the
// other visits all 28 systems, the size of the count list's table; 0 marks no valid system.
enum class CountStrategyPossibilities : int32_t {
  InvalidCountStrategy = 0, UstonSPM = 11, UstonAPM = 12, UstonAPC = 13, UstonSS = 14, OrvaneAceFive = 15,
  OrvaneAPC = 16, OrvaneAPC2 = 17, OrvaneSS = 18, OrvaneClumpCount = 19, OrvaneClumpTrack = 20, HIOpt1 = 21,
  Hiopt2 = 22, ReverePlusMinus = 23, ReverePointCount = 24, RevereAPC = 25, PattersonPLusMinus = 26,
  AndersonPointCount = 27, ScobletePointCount = 28, UltimateCount = 29, CanfieldExpert = 30, CanfieldMaster = 31,
  SnyderRedSeven = 32, SnyderZenCount = 33, WomansCount = 34, OmegaII = 35, WilsonPointCount = 36,
  AguilarAceSix = 37, CoreRatioCount = 38, LowestCardCountIndex = 11, HighestCardCountIndex = 38,
};

// The banner's kinds: the three strategy kinds at the same values as TypeOfStrategyControl, plus
// table selection (4) and table departure (5).
enum class TypeOfStrategyMarquixControl : int32_t {
  IsNotYetAssigned = 0,
  IsABettingMarquix = 1,
  IsAPlayingMarquix = 2,
  IsAnEvaluationMarquix = 3,
  IsATableSelectionMarquix = 4,
  IsATableDepartureMarquix = 5,
};

// 0 lists every strategy; 1 lists only those read as present.
enum class StrategyListFormats : int32_t { ShowAllStrategies = 0, ShowPresentStrategiesOnly = 1 };

// Declared for hosts; no member of the lists takes or returns them.
enum class TypeOfBettingStrategyControl : int32_t {
  ControlIsNotYetAssigned = 0,
  ControlIsABettingControl = 1,
  ControlIsAPlayingControl = 2,
  ControlIsAnEvaluationControl = 3,
};

enum class BettingStrategyListFormats : int32_t { ShowAllBettingStrategies = 0, ShowPresentBettingStrategiesOnly = 1 };

struct BettingStrategySelectionPacket {
  TypeOfBettingStrategyControl ControlType = TypeOfBettingStrategyControl::ControlIsNotYetAssigned;
  int16_t StrategyToSelect = 0;
};

}  // namespace kelvadrin
