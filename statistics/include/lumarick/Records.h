/*
 * Declares the plain records and enumerations that the host, the panels and the calculators
 * exchange. Many enumeration values are cast to int32_t and used as array indices, so their
 * numbers must stay in line with the BoundedArray bounds of the records below. Every member starts
 * at zero, and every record defaults operator==, which compares members in declaration order, so a
 * NaN in any float member makes two copies unequal. Calculators keep a whole copy of each block
 * they are handed and fill whole results records, so a new member is copied and compared with no
 * further code.
 */
#pragma once
// The record types and enumerations through which the host, the statistics panels and
// the calculators hand statistics in and get results back. Plain values: copied whole,
// no object references, no behaviour. Arrays carry the bounds their record declares.
#include <cstdint>
#include <string>

#include "lumarick/BoundedArray.h"
#include "rt/fields.h"

namespace lumarick {

// ---- enumerations ------------------------------------------------------------------

enum class HandOutcomePossibilities : int32_t {
  // The eight outcomes match the eight outcome counters of WinLoseBreakPushStatistics.
  // NumberOfHands has no outcome value, and no outcome is 0.
  theHandWon = 1,
  theHandLost = 2,
  theHandPushed = 3,
  TheHandBroke = 4,
  theHandBrokeAhead = 5,
  theHandStoodShort = 6,
  theHandSurrenderedCorrectly = 7,
  theHandSurrenderedInCorrectly = 8,
};

// Values 3 to 8 are card counts. The top one equals theDisplayCardLimit and the last index of
// aBJHandSummary::CardValue.
enum class EvaluationArrayPossibilities : int32_t {
  ThreeCardEvaluation = 3,
  FourCardEvaluation = 4,
  FiveCardEvaluation = 5,
  SixCardEvaluation = 6,
  SevenCardEvaluation = 7,
  EightCardEvaluation = 8,
};

// Several names share a value: every No...Card is 0, and both Aces and both Jokers are 1.
// Comparing against one of them cannot tell it from the others, and a switch may carry only one
// case label per value. TotalOf2 and TotalOf22 are the total bounds of the Dim<2, 22> arrays
// below.
enum class CardExtents : int32_t {
  DealersTotal = 0,
  DealersAce = 1,
  DealersTen = 10,
  DealersJoker = 1,
  PlayersTotal = 0,
  PlayersAce = 1,
  PlayersTen = 10,
  PlayersJoker = 1,
  TotalOf2 = 2,
  TotalOf21 = 21,
  TotalOf22 = 22,
  NoThirdCard = 0,
  NoFourthCard = 0,
  NoFifthCard = 0,
  NoSixthCard = 0,
  NoSeventhCard = 0,
  NoEighthCard = 0,
  HundredRows = 100,
  theDisplayCardLimit = 8,
};

// noStrategyTracking and StrategyTrackingDisabled are both 0, and 4 has no name.
enum class PlayerStrategyTrackingPossibilities : int32_t {
  noStrategyTracking = 0,
  StrategyTrackingDisabled = 0,
  Initial2CardStrategyTracking = 1,
  RFBMStrategyTrackingMethod1 = 2,
  RFBMStrategyTrackingMethod2 = 3,
  FutureStrategyTrackingMethod = 5,
};

// 0 is the dealer and 1 to 8 are the players. This is the same numbering as
// SeatIdentifierPossibilities and the seat rows of the performance calculators' figure tables.
enum class LastCardDrawnPossibilities : int32_t {
  DrawnByTheDealer = 0,
  DrawnByPlayer1 = 1,
  DrawnByPlayer2 = 2,
  DrawnByPlayer3 = 3,
  DrawnByPlayer4 = 4,
  DrawnByPlayer5 = 5,
  DrawnByPlayer6 = 6,
  DrawnByPlayer7 = 7,
  DrawnByPlayer8 = 8,
};

// WasATen and WasAFaceCard are both 10, so this value cannot tell a face card from a ten. The
// values 1 to 10 fit LastCardData::wasValue.
enum class LastCardDrawnValuePossibilities : int32_t {
  WasAnAce = 1,
  WasATwo = 2,
  WasAThree = 3,
  WasAFour = 4,
  WasAFive = 5,
  WasASix = 6,
  WasASeven = 7,
  WasAnEight = 8,
  WasANine = 9,
  WasATen = 10,
  WasAFaceCard = 10,
};

// 11 to 14 are the indices of CardAssociation::CardTypeCount, in the order low, high, neutral,
// random. AceCard (1) and CardAssociationTypeIsIgnored (0) fall outside that range.
enum class CardAssociationType : int32_t {
  AceCard = 1,
  CardAssociationIsLow = 11,
  CardAssociationIsHigh = 12,
  CardAssociationIsNeutral = 13,
  CardAssociationIsRandom = 14,
  CardAssociationTypeIsIgnored = 0,
};

// Nine seat numbers, 0 to 8; the performance calculators' FigureTable has exactly these nine seat
// rows.
enum class SeatIdentifierPossibilities : int32_t {
  DealerPositionIdentifier = 0,
  Seat1Identifier = 1,
  Seat2Identifier = 2,
  Seat3Identifier = 3,
  Seat4Identifier = 4,
  Seat5Identifier = 5,
  Seat6Identifier = 6,
  Seat7Identifier = 7,
  Seat8Identifier = 8,
};

// ShuffleLimit returns this 10,000, and the figure tables hold shuffles 0 to this limit, 10,001
// per seat. Seat() casts the position straight to a row, so only 0 and 8 are named; seats 1 to 7
// can only be reached by casting an integer to the enum class.
enum class OrvanePerformanceEvaluationGoodies : int32_t { OrvanePerformanceEvaluationShuffleLimit = 10000 };
enum class OrvanePerformanceEvaluationPositions : int32_t {
  OrvanePerformanceEvaluationDealer = 0,
  OrvanePerformanceEvaluationPlayers = 8,
};
enum class OrvanePerformanceStatisticPossibilities : int32_t {
  OrvaneAPPStatistics = 1,
  OrvaneBPPStatistics = 2,
  OrvanePPPStatistics = 3,
};
// Same values as the Orvane set, but a separate enum class, so neither set converts to the other
// without a cast.
enum class PerformanceEvaluationGoodies : int32_t { PerformanceEvaluationShuffleLimit = 10000 };
enum class PerformanceEvaluationPositions : int32_t {
  PerformanceEvaluationDealer = 0,
  PerformanceEvaluationPlayers = 8,
};
enum class PerformanceStatisticPossibilities : int32_t {
  QuorlAPPStatistics = 1,
  QuorlBPPStatistics = 2,
  QuorlPPPStatistics = 3,
};

// Values 1 to 10 span the cells of InsuranceDowncardData::Downcard.
enum class InsuranceDowncardPossibilities : int32_t {
  insDowncardAce = 1,
  insDowncardTwo = 2,
  insDowncardThree = 3,
  insDowncardFour = 4,
  insDowncardFive = 5,
  insDowncardSix = 6,
  insDowncardSeven = 7,
  insDowncardEight = 8,
  insDowncardNine = 9,
  insDowncardTen = 10,
};

// Values 1 to 10 span both dimensions of BlackjackDealerCardData::DealerHand.
enum class BlackjackDealerCardPossibilities : int32_t {
  BJDealerCardAce = 1,
  BJDealerCardTwo = 2,
  BJDealerCardThree = 3,
  BJDealerCardFour = 4,
  BJDealerCardFive = 5,
  BJDealerCardSix = 6,
  BJDealerCardSeven = 7,
  BJDealerCardEight = 8,
  BJDealerCardNine = 9,
  BJDealerCardTen = 10,
};

// Cast to int32_t, each value is an index of FinalTotalDataResults::Result (17 to 32, sixteen
// cells), which FinalHandPayoffStats reads and writes through PayoffStatEntry. BJ is 31 and 23PLus
// is 32, so both sort after 30.
enum class FinalTotalPossibilities : int32_t {
  FinalTotalIs17 = 17,
  FinalTotalIs18 = 18,
  FinalTotalIs19 = 19,
  FinalTotalIs20 = 20,
  FinalTotalIs21 = 21,
  FinalTotalIs22 = 22,
  FinalTotalIs23 = 23,
  FinalTotalIs24 = 24,
  FinalTotalIs25 = 25,
  FinalTotasIs26 = 26,
  FinalTotasIs27 = 27,
  FinalTotasIs28 = 28,
  FinalTotalIs29 = 29,
  FinalTotalIs30 = 30,
  FinalTotalIsBJ = 31,
  FinalTotalIs23PLus = 32,
};

// FinalHandPayoffStats only stores this value and computes nothing from it.
enum class FinalTotalDisplayPossibilities : int32_t {
  DisplayFinalIndividualTotals = 1,
  DisplayFinalAccumulativeTotals = 3,
  DisplayFinalRawData = 5,
};

// 17 to 22 are the cells of EndingTotalData::Total and EndingTotalDataResults::TotalResult, with
// 22 standing for blackjack.
enum class EndingTotalPossibilities : int32_t {
  EndingTotalOf17 = 17,
  EndingTotalOf18 = 18,
  EndingTotalOf19 = 19,
  EndingTotalOf20 = 20,
  EndingTotalOf21 = 21,
  EndingTotalOfBJ = 22,
};

// EndingTotalStatistics computes only for 1, 3 and 5. Any other value cast in is stored but yields
// no results.
enum class EndingTotalDisplayPossibilities : int32_t {
  DisplayEndingIndividualTotals = 1,
  DisplayEndingAccumulativeTotals = 3,
  DisplayEndingRawData = 5,
};

// ---- hand-outcome records ------------------------------------------------------------

struct aBJHandSummary {
  BoundedArray<int16_t, Dim<1, 8>> CardValue;  // first card first, 0 = no card
  bool operator==(const aBJHandSummary&) const = default;
};

// 16-bit counters, so a count above 32,767 does not fit. ExtendedWinLoseBreakPushStatistics has
// the same members widened to 32 bits.
struct WinLoseBreakPushStatistics {
  int16_t Won = 0;
  int16_t Lost = 0;
  int16_t Broke = 0;
  int16_t Pushed = 0;
  int16_t StandShorts = 0;
  int16_t BreakAheads = 0;
  int16_t NumberOfHands = 0;
  int16_t SurrenderedCorrectly = 0;
  int16_t SurrenderedInCorrectly = 0;
  RT_FIELDS(Won, Lost, Broke, Pushed, StandShorts, BreakAheads, NumberOfHands, SurrenderedCorrectly,
            SurrenderedInCorrectly)
  bool operator==(const WinLoseBreakPushStatistics&) const = default;
};

struct ExtendedWinLoseBreakPushStatistics {
  int32_t Won = 0;
  int32_t Lost = 0;
  int32_t Broke = 0;
  int32_t Pushed = 0;
  int32_t StandShorts = 0;
  int32_t BreakAheads = 0;
  int32_t NumberOfHands = 0;
  int32_t SurrenderedCorrectly = 0;
  int32_t SurrenderedInCorrectly = 0;
  bool operator==(const ExtendedWinLoseBreakPushStatistics&) const = default;
};

struct PlayerHandEvaulation {
  // Indices 0 to 11 give twelve cells.
  BoundedArray<ExtendedWinLoseBreakPushStatistics, Dim<0, 11>> UPcard;  // one cell per dealer upcard
  bool operator==(const PlayerHandEvaulation&) const = default;
};

struct EvaluationStatisticsData {
  // Ten cards by 21 totals gives 210 cells.
  BoundedArray<WinLoseBreakPushStatistics, Dim<1, 10>, Dim<2, 22>> Data;  // (card, player total)
  bool operator==(const EvaluationStatisticsData&) const = default;
};

struct PlayerHandStatisticData {
  // The card index starts at 0 here, giving 11 by 21 = 231 cells.
  BoundedArray<WinLoseBreakPushStatistics, Dim<0, 10>, Dim<2, 22>> Data;
  bool operator==(const PlayerHandStatisticData&) const = default;
};

// 12 x 12 x 12 = 1,728 cells of nine int32_t counters, at least 62,208 bytes, all copied whenever
// the record is copied.
struct CardEvaluationData {
  // (player card 1, player card 2, player card 3; 0 = no third card)
  BoundedArray<ExtendedWinLoseBreakPushStatistics, Dim<0, 11>, Dim<0, 11>, Dim<0, 11>> CardData;
  bool operator==(const CardEvaluationData&) const = default;
};

struct FalseCardEntries {
  int32_t DealerCards = 0;  // hands handed in without a dealer card
  int32_t PlayerCards = 0;  // hands handed in with fewer than two player cards
  bool operator==(const FalseCardEntries&) const = default;
};

// ---- last-card records (carried by LastCardEvaluation; nothing reads or writes them) --

struct LastCardData {
  int32_t Occured = 0;
  BoundedArray<int32_t, Dim<1, 10>> wasValue;
  bool operator==(const LastCardData&) const = default;
};

// Nine player slots, 0 to 8, plus a separate dealer slot.
struct LastCardDrawnData {
  BoundedArray<LastCardData, Dim<0, 8>> wasByPlayer;
  LastCardData wasByDealer;
  bool operator==(const LastCardDrawnData&) const = default;
};

struct LastCardDrawnEvent {
  LastCardDrawnValuePossibilities ThatWasDrawn{};
  LastCardDrawnPossibilities WasDrawnBy{};
  bool operator==(const LastCardDrawnEvent&) const = default;
};

// ---- performance records -------------------------------------------------------------

struct PerformanceWinLossData {
  int32_t Played = 0;
  int32_t Won = 0;
  int32_t Lost = 0;
  int32_t Pushed = 0;
  int32_t Break = 0;
  int32_t BreakWin = 0;
  int32_t BreakAhead = 0;
  bool operator==(const PerformanceWinLossData&) const = default;
};

struct PerformanceAfterPushData {
  int32_t Wins = 0;
  int32_t Losses = 0;
  int32_t Pushes = 0;
  bool operator==(const PerformanceAfterPushData&) const = default;
};

struct PerformanceBlackjackData {
  int32_t Occurances = 0;  // blackjacks dealt to the player
  int32_t Pushes = 0;      // of those, pushed
  bool operator==(const PerformanceBlackjackData&) const = default;
};

struct PerformanceDoubleDownData {
  int32_t Made = 0;
  int32_t Won = 0;
  int32_t Lost = 0;
  int32_t Pushed = 0;
  bool operator==(const PerformanceDoubleDownData&) const = default;
};

struct PerformanceInsuranceBetData {
  int32_t InsuranceOffers = 0;
  int32_t InsuranceShoulda = 0;
  int32_t InsuranceTaken = 0;
  int32_t InsuranceWins = 0;
  bool operator==(const PerformanceInsuranceBetData&) const = default;
};

struct PerformanceInsuranceData {
  int32_t Bets = 0;
  int32_t BetWins = 0;
  bool operator==(const PerformanceInsuranceData&) const = default;
};

struct PerformanceSplitData {
  int32_t Hands = 0;
  int32_t Won = 0;
  int32_t Lost = 0;
  int32_t Pushed = 0;
  bool operator==(const PerformanceSplitData&) const = default;
};

struct PerformanceSurrenderData {
  int32_t Good = 0;
  int32_t Bad = 0;
  bool operator==(const PerformanceSurrenderData&) const = default;
};

// The playing half of FULLPerformanceEvaluationDataBlock. It has no split counters; those travel
// only in PerformancePowerPlays.
struct PerformanceEvaluationDataBlock {
  int32_t RoundsPlayed = 0;
  PerformanceWinLossData Hands;
  PerformanceBlackjackData Blackjack;
  PerformanceInsuranceData Insurance;
  PerformanceDoubleDownData Doubles;
  PerformanceSurrenderData Surrenders;
  bool operator==(const PerformanceEvaluationDataBlock&) const = default;
};

// Source of the last two figures MoneyEvaluationObject raises: high bets as an int32_t count, then
// high bets won as a float.
struct HighBetsData {
  int32_t Count = 0;
  int32_t Pushes = 0;
  int32_t Wins = 0;
  bool operator==(const HighBetsData&) const = default;
};

// MoneyEvaluationObject copies this whole and computes its ratios from these members. A ratio
// whose divisor is too small is raised as 0 rather than divided.
struct MoneyPerformanceDataBlock {
  HighBetsData HighBets;
  float InitialBankroll = 0;
  float NetAction = 0;
  float OverallAction = 0;
  float ProfitMoney = 0;
  float ShoeAction = 0;
  float ShoeHold = 0;
  float TotalMoney = 0;
  float TotalMoneyWon = 0;
  float TotalMoneyLost = 0;
  bool operator==(const MoneyPerformanceDataBlock&) const = default;
};

// Handed whole to both performance calculators, which draw on the money half and the playing half.
struct FULLPerformanceEvaluationDataBlock {
  MoneyPerformanceDataBlock MoneyEvaluation;
  PerformanceEvaluationDataBlock PerformanceEvaluation;
  bool operator==(const FULLPerformanceEvaluationDataBlock&) const = default;
};

// Each performance calculator keeps one three-float cell per seat and shuffle: 9 x 10,001 = 90,009
// cells, at least 1,080,108 bytes per object.
struct OrvanePerformanceEvaluationData {
  float APP = 0;
  float BPP = 0;
  float PPP = 0;
  bool operator==(const OrvanePerformanceEvaluationData&) const = default;
};

struct PerformanceEvaluationData {
  float APP = 0;
  float BPP = 0;
  float PPP = 0;
  bool operator==(const PerformanceEvaluationData&) const = default;
};

// Input of PowerPlayStatsData. Its double-down, blackjack and split sub-records feed the
// DoubleDown..., Blackjack... and Split... events.
struct PerformancePowerPlays {
  int32_t RoundsPlayed = 0;
  PerformanceDoubleDownData DoubleDowns;
  PerformanceBlackjackData Blackjacks;
  PerformanceSplitData Splits;
  bool operator==(const PerformancePowerPlays&) const = default;
};

// Filled by PowerPlayStatsData. Counts stay int32_t and shares are float, matching the types of
// the events that raise them one by one.
struct PerformancePowerPlayResults {
  int32_t BlackjackCount = 0;
  float BlackjacksPercent = 0;
  float BlackjackPushPercent = 0;
  int32_t DoubleHands = 0;
  float DoubleWinPercent = 0;
  float DoublePushPercent = 0;
  int32_t RoundsPlayed = 0;
  int32_t SplitHands = 0;
  float SplitWinPercent = 0;
  float SplitHandPushes = 0;
  bool operator==(const PerformancePowerPlayResults&) const = default;
};

// 17 to 21 gives five cells, with no blackjack cell, unlike EndingTotalData.
struct FinalTotalData {
  BoundedArray<int32_t, Dim<17, 21>> Total;  // hands that ended on each total
  bool operator==(const FinalTotalData&) const = default;
};

// Average2CardTotal and AverageEndingTotal hold sums of totals; the calculator divides.
struct CCADataBlock {
  int32_t AdjustedHandsPlayed = 0;
  int32_t Average2CardTotal = 0;
  int32_t AverageEndingTotal = 0;
  int32_t BreakAheads = 0;
  int32_t BreakHands = 0;
  int32_t BreakHandsGood = 0;
  FinalTotalData Ending;
  int32_t HandsPlayed = 0;
  int32_t RoundsPlayed = 0;
  int32_t StandHands = 0;
  int32_t StandHandsGood = 0;
  int32_t StandShorts = 0;
  int32_t StandShortsCorrect = 0;
  int32_t SurrenderHands = 0;
  int32_t SurrenderHandsGood = 0;
  bool operator==(const CCADataBlock&) const = default;
};

// Filled by CCAStatsData. A result whose condition is not met can keep its value from an earlier
// block, so a reused calculator may return stale figures.
struct CCADataResults {
  float BreakAheadsPercent = 0;
  float StandShortsPercent = 0;
  float SuccessfulStandShortsPercent = 0;
  float CorrectBreaksPercent = 0;
  float CorrectStandsPercent = 0;
  float CorrectSurrendersPercent = 0;
  int32_t HandsPlayed = 0;
  int32_t RoundsPlayed = 0;
  float HardTotalAverage = 0;
  float PatTotalAverage = 0;
  float TwoCardAverage = 0;
  bool operator==(const CCADataResults&) const = default;
};

struct BreakAheadToBreakWin {
  int32_t BreakAhead = 0;
  int32_t Break = 0;
  int32_t Lose = 0;
  int32_t Push = 0;
  int32_t Win = 0;
  int32_t BreakWin = 0;
  bool operator==(const BreakAheadToBreakWin&) const = default;
};

// ---- money records --------------------------------------------------------------------

struct BetAverageDataBlock {
  // Read by MoneyAverageStatistics. An average whose divisor here is 0 keeps the value it had from
  // the previous block.
  int32_t HandsPlayed = 0;
  int32_t DoublesMade = 0;
  int32_t InsuranceBets = 0;
  float OverallAction = 0;
  int32_t HandsWonCount = 0;
  int32_t HandsLostCount = 0;
  float TotalMoneyWon = 0;
  float TotalMoneyLost = 0;
  bool operator==(const BetAverageDataBlock&) const = default;
};

struct BettingAverageResultBlock {
  float Bet = 0;   // average wager
  float Win = 0;   // average win
  float Lose = 0;  // average loss
  bool operator==(const BettingAverageResultBlock&) const = default;
};

struct MoneyEvaluationData {
  float Bankroll = 0;
  int32_t BuyinCount = 0;
  float PushMoney = 0;
  float BuyinMoney = 0;
  int32_t HandsPlayed = 0;
  int32_t DoublesMade = 0;
  int32_t InsuranceCalls = 0;
  int16_t BettingLevel = 0;
  int16_t BettingPhase = 0;
  float OverallAction = 0;
  float InitialBankroll = 0;
  int32_t HandsWonCount = 0;
  int32_t HandsLostCount = 0;
  int32_t WinStreakMax = 0;
  int32_t LoseStreakMax = 0;
  float TotalMoneyWon = 0;
  float TotalMoneyLost = 0;
  float LockedUpMoney = 0;
  float NetProfitMoney = 0;
  float WinStreakMoney = 0;
  float LoseStreakMoney = 0;
  float TablePlayerMoney = 0;
  float MinimumPlayerMoney = 0;
  float MaximumPlayerMoney = 0;
  bool operator==(const MoneyEvaluationData&) const = default;
};

struct WinLoseStreakDataBlock {
  int32_t WinStreakMax = 0;
  float WinStreakMoney = 0;
  int32_t LoseStreakMax = 0;
  float LoseStreakMoney = 0;
  bool operator==(const WinLoseStreakDataBlock&) const = default;
};

// ---- header records ---------------------------------------------------------------------

struct MiniStatHeaderData {
  // The std::string members make this record and StatHeaderData the only ones here whose copies
  // allocate.
  std::string PlayerName;
  std::string BettingStrategy;
  std::string PlayingStrategy;
  bool operator==(const MiniStatHeaderData&) const = default;
};

struct StatHeaderData {
  int32_t TableID = 0;
  // Value-initialised to 0, the dealer position.
  SeatIdentifierPossibilities SeatID{};
  std::string PlayerName;
  std::string BettingStrategy;
  std::string PlayingStrategy;
  int32_t HandsPlayed = 0;
  int32_t RoundsPlayed = 0;
  bool operator==(const StatHeaderData&) const = default;
};

// ---- dealer-card, final-total and break records ---------------------------------------

struct InsuranceDowncardData {
  BoundedArray<int32_t, Dim<1, 10>> Downcard;
  bool operator==(const InsuranceDowncardData&) const = default;
};

struct BlackjackDealerCardData {
  BoundedArray<int32_t, Dim<1, 10>, Dim<1, 10>> DealerHand;  // (first card, second card)
  bool operator==(const BlackjackDealerCardData&) const = default;
};

// HereIsAFinalHandResult adds one of these to the money of the entry for the hand's total.
struct FinalResultData {
  float MoneyWagered = 0;
  float MoneyNet = 0;
  bool operator==(const FinalResultData&) const = default;
};

struct FinalResultStats {
  // The number of hands whose results were added into Result for this total.
  int32_t Hands = 0;
  FinalResultData Result;
  bool operator==(const FinalResultStats&) const = default;
};

struct FinalTotalDataResults {
  BoundedArray<FinalResultStats, Dim<17, 32>> Result;
  bool operator==(const FinalTotalDataResults&) const = default;
};

struct EndingTotalData {
  int32_t HandsPlayed = 0;
  int32_t RoundsPlayed = 0;
  // EndingTotalStatistics accumulates these counts so that Acc(t) counts hands ending on t or
  // more. For example, with 4 hands on 19, 5 on 20 and 2 on 21, Acc(19) = 11 and Acc(21) = 2,
  // while 22 holds only the blackjacks.
  BoundedArray<int32_t, Dim<17, 22>> Total;  // 17 to 21, and 22 = blackjack
  bool operator==(const EndingTotalData&) const = default;
};

struct EndingTotalDataResults {
  // One float per total 17 to 22, the same values EndingTotalData raises in that order.
  BoundedArray<float, Dim<17, 22>> TotalResult;
  bool operator==(const EndingTotalDataResults&) const = default;
};

// Indices -1 to 100 give 102 cells.
struct DealerBreakData {
  // Element -1 is the number of observations, 0 to 100 the histogram bins.
  BoundedArray<int32_t, Dim<-1, 100>> Occurances;
  bool operator==(const DealerBreakData&) const = default;
};

// ---- card association and clump rows ---------------------------------------------------

struct CardDescriptor {
  int16_t Hits = 0;
  int16_t FollowsCount = 0;
  int16_t FollowsHits = 0;
  bool operator==(const CardDescriptor&) const = default;
};

struct CardAssociation {
  // 14 by 14 gives 196 descriptors.
  BoundedArray<CardDescriptor, Dim<1, 14>, Dim<1, 14>> CardValue;
  BoundedArray<int16_t, Dim<11, 14>> CardTypeCount;  // low, high, neutral, random
  // Cells 1 to 10, a range separate from the 11 to 14 type cells.
  BoundedArray<int16_t, Dim<1, 10>> CardValueCount;
  bool operator==(const CardAssociation&) const = default;
};

struct ClumpStatRow {
  // Thirteen cells, 1 to 13.
  BoundedArray<int32_t, Dim<1, 13>> ActualCard;
  bool operator==(const ClumpStatRow&) const = default;
};

// ---- classes without members: clients create them by name; they do nothing -------------

class LastCardEvaluation {};
class PerformanceDataBlocks {};
class PlayerStatsDataBlocks {};
class MoneyEvalDataBlocks {};
class HandResultObject {};

}  // namespace lumarick
