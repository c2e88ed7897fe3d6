/*
 * Plain data records behind a simulated player: control and money settings, strategy state with
 * its card-count arrays, and a large statistics record. The statistics hold counters, money totals
 * and tables indexed by hand total or count. BlackjackPlayerData nests one record of each kind,
 * with three money records. Scalar fields start at zero or false, and each struct's defaulted ==
 * matches only when every nested field and array entry matches. Array ranges are inclusive lower
 * and upper indexes given by rt::Dim, not sizes.
 */
#pragma once
// The four groups of a simulated player's data (control, money, strategy, statistics)
// as records, with their nested parts. The player file's layout is the host's, so these
// records have no codec of their own.
#include <cstdint>

#include "ostrevin/StatisticsFields.h"
#include "rt/bounded.h"
#include "ulvarine/DealingCard.h"

namespace ostrevin {

// ---------------------------------------------------------------- control and money

struct PlayerControlData {
  int16_t ActiveBets = 0;
  bool AutoPlayerDialogue = false;
  // Four entries, 0 to 3, the range the BetType view accepts.
  rt::BoundedArray<int16_t, rt::Dim<0, 3>> BetType;
  int16_t ConcurrentHands = 0;
  int16_t CurrentBet = 0;
  int16_t HistoryStatus = 0;
  int16_t InfoColor = 0;
  int16_t LastHandPush = 0;
  int16_t LastRoundStatus = 0;
  int16_t LastTableNo = 0;
  int16_t LastTableRound = 0;
  bool LockPlayerToTable = false;
  int16_t Mutha = 0;
  bool NewPlayer = false;
  int16_t PlayerDataAutoSave = 0;
  bool PlayerDataMultiSave = false;
  int16_t PlayerHistory = 0;
  int16_t PlayerID = 0;
  rt::BoundedArray<uint8_t, rt::Dim<0, 9>> PlayerName;  // the name's bytes, zero after it
  bool PlayerObjectTaken = false;
  int16_t PlayerSitsOut = 0;
  int16_t PlayingStep = 0;
  bool ResetProgsOnShuffle = false;
  int16_t RoundsPlayed = 0;
  int16_t RoundsToPlay = 0;
  int16_t SitoutEvery = 0;
  int16_t SitoutFor = 0;
  // StopLoss and StopWin each hold four amounts, at indexes 0 to 3.
  rt::BoundedArray<float, rt::Dim<0, 3>> StopLoss;
  rt::BoundedArray<float, rt::Dim<0, 3>> StopWin;
  int16_t TableEntryCount = 0;
  // TableEntryRoundNumber and DecisionRecordNumber are 32-bit while the other counts here are
  // 16-bit, so only these two can go past 32767.
  int32_t TableEntryRoundNumber = 0;
  int16_t TableNumber = 0;
  int16_t TableSwitches = 0;
  int16_t TrackStrategyTableResults = 0;
  int32_t DecisionRecordNumber = 0;
  rt::BoundedArray<int32_t, rt::Dim<0, 2>> UnusedLongs;
  // Also compares the name's trailing bytes, so two records whose names read back alike still
  // differ if any bytes after the first zero differ.
  bool operator==(const PlayerControlData&) const = default;
};

// Amounts are single-precision floats, and the counts are 16-bit integers, each capped at 32767.
struct PlayerMoneyData {
  float Bankroll = 0;
  int16_t BuyinCount = 0;
  int16_t BankRollCount = 0;
  float DefaultBuyin = 0;
  float InitialBank = 0;
  float InsuranceBet = 0;
  float LastBuyin = 0;
  float LockedUp = 0;
  int16_t LockupCount = 0;
  int16_t LockupsViolated = 0;
  int16_t MoneyLimit = 0;
  float OverallAction = 0;
  int16_t PreviousUnits = 0;
  float PreviousWager = 0;
  float PushMoney = 0;
  float RiskMoney = 0;
  float SpecialBet = 0;
  float SpecialMoney = 0;
  float TableBuyin = 0;
  float TableMoney = 0;
  float TableMoneyNet = 0;
  float TargetBuyin = 0;
  float TotalMoneyLost = 0;
  float TotalMoneyWon = 0;
  float UnitsBet = 0;
  float UnitSize = 0;
  rt::BoundedArray<float, rt::Dim<0, 3>> Unused;
  bool operator==(const PlayerMoneyData&) const = default;
};

// ---------------------------------------------------------------- strategy

struct CardPredictionData {
  int16_t ALowCard = 0;
  int16_t AMidCard = 0;
  int16_t AHighCard = 0;
  bool operator==(const CardPredictionData&) const = default;
};

struct PCountStuff {
  // Each of the six arrays has three entries, at indexes 1 to 3, so index 0 is out of range.
  rt::BoundedArray<int16_t, rt::Dim<1, 3>> RunningCount;
  rt::BoundedArray<int16_t, rt::Dim<1, 3>> HighestRunningCount;
  rt::BoundedArray<int16_t, rt::Dim<1, 3>> LowestRunningCount;
  rt::BoundedArray<int16_t, rt::Dim<1, 3>> TrueCount;
  rt::BoundedArray<int16_t, rt::Dim<1, 3>> HighestTrueCount;
  rt::BoundedArray<int16_t, rt::Dim<1, 3>> LowestTrueCount;
  bool operator==(const PCountStuff&) const = default;
};

struct CardQuantityValues {
  // 14 entries, at indexes 0 to 13.
  rt::BoundedArray<int16_t, rt::Dim<0, 13>> QuantityPlayed;
  // Two dimensions: the first index runs 0 to 13 and the second 1 to 4, so 14 × 4 = 56 entries.
  rt::BoundedArray<int16_t, rt::Dim<0, 13>, rt::Dim<1, 4>> CountValue;
  // The first index starts at 1 here, not 0 as in the two arrays above, giving 13 × 4 = 52
  // entries; an index pair whose first index is 0 is out of range.
  rt::BoundedArray<int32_t, rt::Dim<1, 13>, rt::Dim<1, 4>> ActuallyDealtToMe;
  bool operator==(const CardQuantityValues&) const = default;
};

struct TableSelectionSTRATEGY {
  int16_t EvaluationCounter = 0;
  int16_t EvaluationLink = 0;
  int16_t EvaluationRounds = 0;
  int16_t STRATEGY = 0;
  int32_t TableAppearances = 0;
  bool operator==(const TableSelectionSTRATEGY&) const = default;
};

struct TableDepartureStrategy {
  int16_t STRATEGY = 0;
  int32_t TableDepartures = 0;
  bool operator==(const TableDepartureStrategy&) const = default;
};

struct PlayerStrategyData {
  int16_t BettingAgression = 0;
  int16_t BettingLevel = 0;
  int16_t BettingPhase = 0;
  int16_t BettingSpread = 0;
  // 41 entries from -20 to 20, so negative indexes are valid and index 0 is the middle entry.
  rt::BoundedArray<int16_t, rt::Dim<-20, 20>> BetProgression;
  int16_t BettingStrategy = 0;
  // Kept as a bool; the strategy views answer it as -1 or 0.
  bool BettingStyle = false;
  int16_t BigPlayer = 0;
  CardPredictionData CardPredictionIs;
  int16_t CardsToBeSeen = 0;
  int16_t CountMarkPoint = 0;
  int16_t CountingStrategy = 0;
  bool DisplayCounts = false;
  int16_t EvaluationStrategy = 0;
  int16_t FirstCardIs = 0;
  // Two DealingCard entries, at indexes 1 and 2.
  rt::BoundedArray<ulvarine::DealingCard, rt::Dim<1, 2>> InitialCardValue;
  PCountStuff My;
  int16_t PlayerBankWeLiveIn = 0;
  int16_t PlayingSTrategy = 0;
  int16_t PlayingStrategySelected = 0;
  // Four entries, 0 to 3, read by the PlayingStrategyVariations views.
  rt::BoundedArray<int16_t, rt::Dim<0, 3>> PlayingStrategyVariation;
  int16_t ProgressionLevel = 0;
  int16_t ProgressionLimit = 0;
  int16_t ProgressionMoneyNet = 0;
  int16_t SavedBettingStrategy = 0;
  int16_t SavedPlayingStrategy = 0;
  CardQuantityValues SeenCard;
  int16_t StartingCount = 0;
  int16_t StrategyEntriesAre = 0;
  TableSelectionSTRATEGY TableSelection;
  TableDepartureStrategy TableDeparture;
  int16_t TeamCounter = 0;
  int16_t UnitsWonB4Increase = 0;
  int16_t UnitsWonThisBettingLevel = 0;
  // Seven entries, at indexes 0 to 6.
  rt::BoundedArray<int16_t, rt::Dim<0, 6>> WinLoseTrack;
  int16_t CountStrategy2 = 0;
  rt::BoundedArray<int32_t, rt::Dim<0, 6>> UnusedLongs;
  bool operator==(const PlayerStrategyData&) const = default;
};

// ---------------------------------------------------------------- statistics

struct DealtAndSeen {
  int32_t Dealt = 0;
  int32_t Seen = 0;
  bool operator==(const DealtAndSeen&) const = default;
};

struct AfterPushData {
  int32_t Breaks = 0;
  int32_t Losses = 0;
  int32_t Pushes = 0;
  int32_t PushEvents = 0;
  int32_t RatioIsLow = 0;
  int32_t RatioIsMid = 0;
  int32_t RatioIsHigh = 0;
  int32_t Stiffs = 0;
  int32_t StrongHands = 0;
  int32_t Wins = 0;
  bool operator==(const AfterPushData&) const = default;
};

struct GoodBad {
  int32_t Bad = 0;
  int32_t Good = 0;
  bool operator==(const GoodBad&) const = default;
};

struct CardCountStuff {
  int16_t ROC = 0;
  int16_t Running = 0;
  int16_t True = 0;
  bool operator==(const CardCountStuff&) const = default;
};

struct aHandsAndBreaks {
  int32_t Hands = 0;
  int32_t Breaks = 0;
  bool operator==(const aHandsAndBreaks&) const = default;
};

struct AllHandsAndBreaks {
  aHandsAndBreaks Shoe;
  aHandsAndBreaks Table;
  aHandsAndBreaks Overall;
  bool operator==(const AllHandsAndBreaks&) const = default;
};

struct WinsLossesPushesMoney {
  int32_t Count = 0;
  int32_t Losses = 0;
  int32_t Pushes = 0;
  int32_t Wins = 0;
  int32_t Shoulda = 0;
  float LossMoney = 0;
  float PushMoney = 0;
  float WinMoney = 0;
  bool operator==(const WinsLossesPushesMoney&) const = default;
};

struct HandEvaluation {
  int32_t ClassAHands = 0;
  int32_t ClassFHands = 0;
  int32_t ClassCHands = 0;
  bool operator==(const HandEvaluation&) const = default;
};

struct CountWinsPushes {
  int32_t Count = 0;
  int32_t Pushes = 0;
  int32_t Wins = 0;
  bool operator==(const CountWinsPushes&) const = default;
};

struct MaxCount {
  int16_t Count = 0;
  int16_t Max = 0;
  bool operator==(const MaxCount&) const = default;
};

struct LPlusMinusCount {
  int32_t PlusCount = 0;
  int32_t MinusCount = 0;
  bool operator==(const LPlusMinusCount&) const = default;
};

struct PlusMinusMoney {
  float PlusCount = 0;
  float MinusCount = 0;
  bool operator==(const PlusMinusMoney&) const = default;
};

struct HandCountsShit {
  int16_t Predictions = 0;
  int16_t Actual = 0;
  bool operator==(const HandCountsShit&) const = default;
};

struct QuorlPredictionShit {
  int16_t Predictions = 0;
  int16_t Actual = 0;
  rt::BoundedArray<int32_t, rt::Dim<0, 4>> ActuallyWasType;
  rt::BoundedArray<int32_t, rt::Dim<1, 10>> ActuallyWasValue;
  HandCountsShit HandsThatCount;
  bool operator==(const QuorlPredictionShit&) const = default;
};

struct CountStiffsAndPats {
  int32_t Count = 0;
  int32_t Stiffs = 0;
  int32_t Pats = 0;
  bool operator==(const CountStiffsAndPats&) const = default;
};

struct ShoeTableOverall {
  CountStiffsAndPats Shoe;
  CountStiffsAndPats Table;
  CountStiffsAndPats Overall;
  bool operator==(const ShoeTableOverall&) const = default;
};

struct QuorlWLB {
  QuorlWinLoseBreak LoRatio;
  QuorlWinLoseBreak HiRatio;
  bool operator==(const QuorlWLB&) const = default;
};

// Most counters are 32-bit, but a few, such as BustBoxA and the Quorl card tallies, are 16-bit and
// hold at most 32767.
struct PlayerStatisticsData {
  float ActionPushMoney = 0;
  DealtAndSeen ActualCards;
  AfterPushData AfterPush;
  // 20 entries, one for each index from 2 to 21.
  rt::BoundedArray<int32_t, rt::Dim<2, 21>> Average2Cards;
  int32_t Avg2CardTotal = 0;
  int32_t AvgEndingTotal = 0;
  int32_t BjCount = 0;
  int32_t BJPushes = 0;
  rt::BoundedArray<float, rt::Dim<0, 3>> BjMoney;
  int32_t BreakAheads = 0;
  GoodBad Breaks;
  int32_t BreakWins = 0;
  int16_t BustBoxA = 0;
  int16_t BustBoxW = 0;
  CardCountStuff CardCount;
  int32_t CorrectStandShorts = 0;
  AllHandsAndBreaks DealerBreak;
  int32_t DealerClumpLosses = 0;
  int32_t DealerClumpWins = 0;
  int32_t DealerTokes = 0;
  int32_t DealerTokesWon = 0;
  WinsLossesPushesMoney DoubleDown;
  WinsLossesPushesMoney DoubleSplit;
  // 25 entries, at indexes 2 to 26.
  rt::BoundedArray<int32_t, rt::Dim<2, 26>> EndingTotal;
  ostrevin::HandEvaluation Evaluation;  // qualified: a field below has the type's name
  rt::BoundedArray<CountWinsPushes, rt::Dim<1, 10>> FirstCard;
  // HandCards and HandResult share the range 2 to 8, with seven entries each.
  rt::BoundedArray<int32_t, rt::Dim<2, 8>> HandCards;
  rt::BoundedArray<QuorlWinLoseBreak, rt::Dim<0, 10>> HandEvaluation;
  rt::BoundedArray<QuorlWinLoseBreak, rt::Dim<2, 8>> HandResult;
  int32_t HandsPlayed = 0;
  CountWinsPushes HighBets;
  int32_t InitialStiffs = 0;
  int32_t InsuranceBetsTotal = 0;
  int32_t InsuranceBetWins = 0;
  rt::BoundedArray<float, rt::Dim<0, 3>> InsuranceMoneyNet;
  int32_t InsuranceOffering = 0;
  int32_t InsuranceShouldve = 0;
  rt::BoundedArray<int32_t, rt::Dim<0, 10>> LastCardTrack;
  MaxCount LoseStreak;
  int32_t LosingHands = 0;
  int32_t LosingStiffs = 0;
  LPlusMinusCount LossTotal;
  rt::BoundedArray<float, rt::Dim<0, 3>> LStreakMoney;
  rt::BoundedArray<float, rt::Dim<0, 3>> LStreakMoneyCount;
  rt::BoundedArray<float, rt::Dim<0, 3>> MaxPlayerMoney;
  rt::BoundedArray<float, rt::Dim<0, 3>> MinPlayerMoney;
  PlusMinusMoney MoneyLost;
  PlusMinusMoney MoneyWon;
  QuorlWinLoseBreak QuorlHi10;
  QuorlPredictionShit QuorlHiHit;
  QuorlPredictionShit QuorlHiHole;
  int16_t QuorlHitCards = 0;
  int16_t QuorlHitCardUnknown = 0;
  int16_t QuorlHoleCards = 0;
  int16_t QuorlHoleCardUnknown = 0;
  QuorlPredictionShit Quorl10;
  QuorlWinLoseBreak QuorlLo10;
  QuorlPredictionShit QuorlLoHit;
  QuorlPredictionShit QuorlLoHole;
  QuorlPredictionShit QuorlMidHit;
  QuorlPredictionShit QuorlMidHole;
  int32_t OffTopBets = 0;
  int32_t OffTopLosses = 0;
  int32_t OffTopWins = 0;
  int32_t PatHand2Cards = 0;
  int32_t PlayerBreaksByDrawingA9 = 0;
  int32_t PlayerBreaksByDrawingA10 = 0;
  int32_t PlayerClumpLosses = 0;
  int32_t PlayerClumpWins = 0;
  int32_t PushHands = 0;
  bool ResetStreaksOnShuffle = false;
  int32_t RoundsPlayed = 0;
  // 101 entries from -50 to 50; TrueCount below has the same range.
  rt::BoundedArray<QuorlWinLoseBreak, rt::Dim<-50, 50>> RunningCount;
  rt::BoundedArray<float, rt::Dim<0, 3>> ShoeAction;
  rt::BoundedArray<float, rt::Dim<0, 3>> ShoeHold;
  MaxCount ShoeLoseStreak;
  MaxCount ShoeWinStreak;
  int32_t ShufflesSeen = 0;
  int32_t SpecialBetLosses = 0;
  int32_t SpecialBetOffering = 0;
  int32_t SpecialBetShouldve = 0;
  int32_t SpecialBetWins = 0;
  int32_t SpecialBetsTotal = 0;
  // The first index runs 12 to 23 and the second 1 to 10, giving 12 × 10 = 120 entries.
  rt::BoundedArray<int32_t, rt::Dim<12, 23>, rt::Dim<1, 10>> SplitHandResult;
  WinsLossesPushesMoney SplitHand;
  GoodBad Stands;
  int32_t StandShorts = 0;
  int32_t StiffStands = 0;
  QuorlPredictionShit StiffHandPrediction;
  // This array and StreakBetLoseCount have four entries each, at indexes 2 to 5.
  rt::BoundedArray<int32_t, rt::Dim<2, 5>> StreakBetWinCount;
  rt::BoundedArray<int32_t, rt::Dim<2, 5>> StreakBetLoseCount;
  QuorlPredictionShit StrongHandPrediction;
  int16_t StrategyErrors = 0;
  GoodBad Surrenders;
  int32_t SurrenderShouldve = 0;
  int32_t TableBreaks = 0;
  int32_t TableHands = 0;
  ShoeTableOverall TenUps;
  int16_t ThisDealerTokes = 0;
  // Ten entries, at indexes 12 to 21.
  rt::BoundedArray<QuorlWLB, rt::Dim<12, 21>> TotalTrack;
  rt::BoundedArray<QuorlWinLoseBreak, rt::Dim<-50, 50>> TrueCount;
  // 50 entries starting at index 1, so index 0 is out of range.
  rt::BoundedArray<QuorlWinLoseBreak, rt::Dim<1, 50>> UnitStats;
  // 11 entries, at indexes 1 to 11.
  rt::BoundedArray<WLPBS, rt::Dim<1, 11>> WagerEvaluation;
  int32_t WinHand2Cards = 0;
  int16_t WinLoseNet = 0;
  int32_t WinningHands = 0;
  LPlusMinusCount WinTotal;
  MaxCount WinStreak;
  rt::BoundedArray<float, rt::Dim<0, 3>> WStreakMoney;
  rt::BoundedArray<float, rt::Dim<0, 3>> WStreakMoneyCount;
  int32_t StiffHandLosses = 0;
  int32_t StiffHandWins = 0;
  rt::BoundedArray<int32_t, rt::Dim<0, 4>> UnusedLongs;
  bool operator==(const PlayerStatisticsData&) const = default;
};

// ---------------------------------------------------------------- the whole player

struct BasicStrategyViolations {
  bool Happened = false;
  PlayWinsPushes Hands;
  PlayWinsPushes Blackjacks;
  PlayWinsPushes DoubleDowns;
  PlayWinsPushes InsuranceBets;
  int32_t SurrendersMade = 0;
  GoodBad Surrenders;
  bool operator==(const BasicStrategyViolations&) const = default;
};

// Money holds three records at indexes 1 to 3, while BJPlayerData answers money questions from a
// single part.
struct BlackjackPlayerData {
  BasicStrategyViolations BSViolations;
  PlayerControlData Control;
  rt::BoundedArray<PlayerMoneyData, rt::Dim<1, 3>> Money;
  PlayerStrategyData STRATEGY;
  PlayerStatisticsData Stats;
  // Compares the whole nested tree, statistics tables included, so it reads every field and array
  // entry.
  bool operator==(const BlackjackPlayerData&) const = default;
};

// ---------------------------------------------------------------- declared, used by nothing

struct AfterBreakData {
  int32_t Breaks = 0;
  int32_t Losses = 0;
  int32_t Pushes = 0;
  int32_t BreakEvents = 0;
  int32_t RatioIsLow = 0;
  int32_t RatioIsMid = 0;
  int32_t RatioIsHigh = 0;
  int32_t Stiffs = 0;
  int32_t StrongHands = 0;
  int32_t Wins = 0;
  bool operator==(const AfterBreakData&) const = default;
};

struct QuorlPlayWinsPushes {
  int32_t Played = 0;
  int32_t Pushed = 0;
  int32_t Won = 0;
  bool operator==(const QuorlPlayWinsPushes&) const = default;
};

struct StreakShit {
  int16_t Streak = 0;
  int16_t StreakMax = 0;
  int16_t StreakMode = 0;
  bool operator==(const StreakShit&) const = default;
};

}  // namespace ostrevin
