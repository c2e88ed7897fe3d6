/*
 * Scoped enumerations naming playing actions, playing strategies, player states, card values, file
 * offsets, table and cutting choices and card-prediction outcomes. Several members within one
 * enumeration share a value, as aliases or as limit markers. Because those values are equal, only
 * one name of each pair can serve as a case label in a switch. Because the enumerations are
 * scoped, comparing members of different enumerations, or a member with a plain integer, needs an
 * explicit cast.
 */
#pragma once
// The playing vocabulary of the strategies library.
#include <cstdint>

namespace pellarow {

// The six actions are numbered 1 to 6 with no member for 0.
enum class PlayerStrategyPossibilities : int16_t {
  StrategyHit = 1,
  StrategyStand = 2,
  StrategySplit = 3,
  StrategyDouble = 4,
  StrategySurrender = 5,
  StrategyInsurance = 6,
};

enum class PlayingStrategyPossibilities : int16_t {
  // Tourist1 and TimidTourist are both 1, and likewise for 2 and 3, so each pair names the same
  // strategy.
  noPlayingStrategy = -1, ManualPlayingStrategy = 0, Tourist1 = 1, TimidTourist = 1, Tourist2 = 2,
  TypicalTourist = 2, Tourist3 = 3, AgressiveTourist = 3, BasicPlayer = 4, BasicIIPlayer = 5,
  OrvaneMiniStrategy = 6, FundamentalStrategy = 7, UKBasic = 8, PatrickBS = 9, BrowneBasicStrategy = 10,
  UstonSimplePlusMinus = 11, UstonAdvancedPlusMinus = 12, UstonAPCPlayer = 13, UstonSSPlayer = 14,
  OrvaneAceFive = 15, OrvaneAPC = 16, OrvaneAPC2 = 17, OrvaneSS = 18, OrvaneClumpCount = 19,
  OrvaneClumpTrack = 20, HioptI = 21, HioptII = 22, ReverePlusMinus = 23, RevereCount = 24, RevereAPC = 25,
  PattersonPlayer = 26, AndersonPlayer = 27, ScobletePointCount = 28, UltimateCount = 29, CanfieldExpert = 30,
  CanfieldMaster = 31, RedSevenCount = 32, ZenCountPlayer = 33, WomansCount = 34, OmegaIICount = 35,
  WilsonCount = 36, OrvaneAceFive2 = 37, CoreCounter = 38, CoreTracker = 39, Blackjack2000Basic = 40,
  WongHalves = 41, WongHiLo = 42, KOBJRookie = 43, KOBJPreferred = 44, SilverFoxPlayer = 45, TenCounter = 46,
  // PerfectPlayer and KemryDovanMethod1 are both 49.
  BiasPlayer = 47, WCBTripointPlayer = 48, PerfectPlayer = 49, KemryDovanMethod1 = 49, UserBasicStrategy = 50,
  UserDefinedStrategy1 = 51, UserDefinedStrategy2 = 52, UserDefinedStrategy3 = 53, UserDefinedStrategy4 = 54,
  // These three are markers, not strategies of their own. FirstCountStrategy equals
  // UstonSimplePlusMinus (11), MaxPlayingStrategies equals UserDefinedStrategy5 (55), and
  // MaxAutoStrategies equals CoreTracker (39).
  UserDefinedStrategy5 = 55, FirstCountStrategy = 11, MaxPlayingStrategies = 55, MaxAutoStrategies = 39,
};

// The values run 0 to 10, then 20, 30 and 50.
enum class PlayerStatusPossibilities : int16_t {
  PlayerDoingNothing = 0, PlayerDoubled = 1, PlayerHasSplit = 2, PlayerHasDoubleSplit = 3, PlAce = 4,
  PlayerSurrendered = 5, SurrenderRequest = 6, PlayerQuits = 7, IgnorePlayer = 8, EvenMoneyTaken = 9,
  PlayerBreaks = 10, PlayerStands = 20, InsuranceWins = 30, PlayerBlackjack = 50,
};

enum class StrategyEntryPossibilities : int32_t {
  // noStrategyEntryPossibility and StrategyEntriesAreNothing are both 0.
  noStrategyEntryPossibility = 0, StrategyEntriesAreNothing = 0, StrategyEntriesAreRunningCount = 1,
  StrategyEntriesAreTrueCount = 2, StrategyEntriesAreClumpRelated = 3, StrategyEntriesAreRateOfChange = 4,
  StrategyEntriesAreWinLossBased = 5, StrategyEntriesAreBiasValues = 6, StrategyEntriesAreSomethingElse = 7,
};

enum class DataTableScopePossibilities : int32_t { Private = 0, Protected = 2, Public = 4 };

enum class TrueCountPossibilities : int32_t {
  areQuarterDeckTrueCounts = 25, areHalfDeckTrueCounts = 50, areFullDeckTrueCounts = 100,
};

enum class StrategyCardValues : int16_t {
  // InsuranceColumn shares the value 1 with AceCard.
  AceCard = 1, TenCard = 10, JackCard = 11, QueenCard = 12, KingCard = 13, InsuranceColumn = 1,
};

enum class STFFileOffsets : int16_t {
  // Five of these members are 1, so the value alone does not say which offset is meant.
  CountFile = 1, CountFileInsurance = 1, CountFileCardValues = 2, CountFileCardCountData = 10,
  CountFileCountData = 3, CountFileStartingCount = 1, CountFileSideBetData = 4, CountFile1stSideBet = 1,
};

enum class MiscellaneousStrategyGoodies : int16_t {
  MaximumCardCount = 99, WeAreCardCounting = 0, CardCountSlot = 10, InsuranceSlot = 11, SideBetSlot = 12,
  valAsHalfDecks = 1, valAsWholeDecks = 2,
};

enum class StrategyTableDataPossibilities : int16_t {
  // stratHoleCardValues and stratRunningCountValues are both 100. The other two members are 300
  // and 400.
  stratHoleCardValues = 100, stratRunningCountValues = 100, stratTrueCountValues = 200,
  stratRunningROCValues = 300, stratTrueROCValues = 400,
};

enum class enumCardCountPossibilityTypes : int16_t {
  IsNone = 0, IsRunningCount = 1, IsTrueCount = 2, IsReverseRunningCount = 3, IsReverseTrueCount = 4,
};

enum class CardCountPossibilities : int16_t {
  Count_AnyPlayersCount = 0, Count_PattersonCount = 1, Count_UstonCount = 2, Count_OrvaneAPCCount = 3,
  Count_CoreTrackCount = 4, Count_AndersonCount = 5, Count_RevereCount = 6, Count_HiOpt1Count = 7,
};

// This has the same value, 48, as PlayingStrategyPossibilities::WCBTripointPlayer, but it has a
// distinct type, so comparing the two needs a cast.
enum class newCardClumpStrategies : int16_t { WCBTripointPlayer = 48 };

enum class CuttingStrategyPossibilities : int16_t {
  cut10Percent = 10, cut15Percent = 15, cut20Percent = 20, cut25Percent = 25, cut30Percent = 30,
  cut33Percent = 35, cut40Percent = 40, cut45Percent = 45, cut50Percent = 50, cut55Percent = 55,
  cut60Percent = 60, cut65Percent = 65, cut70Percent = 70, cut75Percent = 75, cut80Percent = 80,
  cut85Percent = 85, cut90Percent = 90,
};

enum class PlayerPlayingCycle : int16_t {
  cycleConsiderTableSelection = 1, cycleSitDown = 2, cycleMakeChange = 3, cyclePlaceASideBet = 4,
  cyclePlaceABet = 5, cyclePlayTheHand = 6, cycleConsiderTableDeparture = 7,
};

enum class TableSelectionPossibilities : int16_t {
  // MaxSelectionStrategies is a count, 5, not a code. The five selection codes are n times 100 for
  // n from 1 to 5.
  noTableSelection = 0, ManualTableSelection = 100, AcceptAnySeatSelection = 200, TargetTableSelection = 300,
  BiasTableSelection = 400, MelvoTableSelection = 500, MaxSelectionStrategies = 5,
};

enum class ChoppyGameTrackingPossibilities : int16_t {
  TrackBufferLength = 6, TightChoppyGame = 1, LooseChoppyGame = 2, AnyChoppyGame = 3, StreakyGame = 4,
};

enum class MiscellaneousPlayerObjectPossibilities : int16_t {
  ReservedSeat = -1, EmptySeat = 0, ManualPlayer = 99, AutomaticPlayer = 999,
};

enum class BasicCardRelatedGoodies : int16_t {
  CardClubs = 1, CardHearts = 2, CardSpades = 3, CardDiamonds = 4, CardsInASuit = 13, SuitsInADeck = 4,
};

enum class QuorlBettingPossibilities : int16_t {
  // QuorlUpWin is 7, placed between 6 and 8, and HighestQuorlType is also 7. The 1st-base members
  // reuse the values 0 to 5 of the betting members.
  QuorlFlat = 1, Quorl112 = 2, Quorl123 = 3, Quorl134 = 4, Quorl146 = 5, Quorl234 = 6, Quorl157 = 8,
  QuorlUpWin = 7, NoQuorl1stBase = 0, WeakQuorl1stBase = 1, MediumQuorl1stBase = 2, StrongQuorl1stBase = 3,
  SuperQuorl1stBase = 4, EnhancedQuorl1stBase = 5, HighestQuorlType = 7,
};

enum class HoleCardPredictionPossibilities : int16_t {
  // The two "always" members, -999 and 999, lie far outside the 0 to 4 range of the predictions.
  noHolecardPredictionPossibility = 0, stratHoleCardIsPredictedAsLow = 1, stratHoleCardIsPredictedAsMid = 2,
  stratHoleCardIsPredictedAsHigh = 3, stratHoleCardIsPredictedAsATen = 4, stratHoleCardIsAlwaysLow = -999,
  stratHoleCardIsAlwaysHigh = 999,
};

}  // namespace pellarow
