/*
 * Named value sets for the statistics' indices come first, then two flat statistics records made
 * encodable by RT_FIELDS in declaration order and compared by a defaulted operator==.
 * TableStatisticsRecord groups the card, insurance, round, soft-17, special-bet and table-money
 * counters into nested records from StatisticsFields. TableStats44x keeps most of those as loose
 * scalars and has no version value, action stats, break-hand details, dealer-breaks-by-drawing
 * counters, dealer hand make-up or int16 array. Several bounds match the enums: RunningCount and
 * TrueCount span -50..50 like the break limits, and Follows spans -1..3 like the follows values.
 */
#pragma once
// The running statistics of one blackjack table, the older arrangement they are converted
// from, and the named values of their bounds.
#include <cstdint>

#include "ostrevin/RecordCodec.h"
#include "ostrevin/StatisticsFields.h"
#include "rt/bounded.h"
#include "rt/variant.h"

namespace ostrevin {

// WasATen and WasAFaceCard share 10, so a stored 10 cannot tell them apart, and a switch cannot
// list both as cases.
enum class LastCardDrawnByValuePossibilities : int32_t {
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

// The values run 0 for the dealer and 1..8 for players; LastCardDrawnData's wasByPlayer is indexed
// 0..8 and keeps the dealer in its own wasByDealer.
enum class LastCardDrawnByPossibilities : int32_t {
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

// The values skip 0, yet Follows' bounds -1..3 include it, so each dimension has a row or column 0
// that no named value selects.
enum class CardFollowsDataPossibilities : int32_t {
  AnAce = -1,
  ALowCard = 1,
  ANeutralCard = 2,
  AHighCard = 3,
};

enum class DealerHandOutcomePossibilities : int32_t {
  DealerHandBreaks = 10,
  DealerHandStands = 20,
  DealerHandBJ = 50,
};

// QPDiamonds and QPSuitsInDeck share 4, so the last suit's value doubles as the suit count.
enum class QuantityPlayedGoodies : int32_t {
  QPClubs = 1,
  QPHearts = 2,
  QPSpades = 3,
  QPDiamonds = 4,
  QPSuitsInDeck = 4,
  QPCardsInSuit = 13,
};

// LowerBreakLimit and UpperBreakLimit equal the -50..50 bounds of RunningCount and TrueCount, 101
// entries each.
enum class PlayerStatisticsUsefulGoodies : int32_t {
  LowerBreakLimit = -50,
  UpperBreakLimit = 50,
  HandResultCount = 23,
  StreakBetMin = 2,
  StreakBetMax = 5,
};

// ClumpcardAce shares 1 with LowClumpType, so testing a value against one also matches the other.
enum class ClumpTrackClumpTypePossibilities : int32_t {
  UnknownClumpType = 0,
  LowClumpType = 1,
  MidClumpType = 2,
  HighClumpType = 3,
  RandomClumpType = 4,
  ClumpcardAce = 1,
  ClumpcardTen = 10,
};

struct TableStatisticsRecord {
  int32_t AceBreaks = 0;
  int32_t AceHands = 0;
  ActionStats Action;
  // Indexed 2..21, twenty int32 entries.
  rt::BoundedArray<int32_t, rt::Dim<2, 21>> Average2Cards;
  int32_t AvgHardTotal = 0;
  int32_t AvgPlayers = 0;
  int32_t BlackJackCount = 0;
  int32_t OrvaneVersionID = 0;  // a VersionIDPossibilities value
  // Two dimensions, 6..10 by 12..16, hold 25 BreakHandCloseUP entries; the second dimension has
  // the same bounds as TrackStiff.
  rt::BoundedArray<BreakHandCloseUP, rt::Dim<6, 10>, rt::Dim<12, 16>> BreakHandDetails;
  int32_t BreakDraws = 0;
  CardStatistics Cards;
  float CurrentTableMoney = 0.0f;
  int32_t DealerBreaks = 0;
  int32_t DealerBreaksByDrawingA9 = 0;
  int32_t DealerBreaksByDrawingA10 = 0;
  int32_t DealerCards = 0;
  rt::BoundedArray<int32_t, rt::Dim<0, 14>, rt::Dim<0, 13>> DealerHandMakeUP;
  float DealerTokes = 0.0f;
  float EffectiveCardCount = 0.0f;
  rt::BoundedArray<rt::Variant, rt::Dim<17, 26>> EndingHandTotal;
  int32_t EndingTotal = 0;
  int16_t FaceUpRounds = 0;
  int32_t FirstBaseOpportunities = 0;
  int32_t FirstBaseActual = 0;
  // Five by five, indices -1..3 in each dimension, so 25 FollowsData of 98 bytes each, 2450 bytes.
  rt::BoundedArray<FollowsData, rt::Dim<-1, 3>, rt::Dim<-1, 3>> Follows;
  rt::BoundedArray<QuorlWinLoseBreak, rt::Dim<0, 10>> HandEvaluation;
  rt::BoundedArray<QuorlWinLoseBreak, rt::Dim<2, 8>> HandResult;
  rt::BoundedArray<int32_t, rt::Dim<2, 8>> HandCards;
  rt::BoundedArray<int32_t, rt::Dim<17, 21>> HandsOf;
  float InitialTableMoney = 0.0f;
  InsuranceStatistics Insurance;
  rt::BoundedArray<int32_t, rt::Dim<0, 10>> LastCardTrack;
  LastCardDrawnData LastCardDrawn;
  int16_t LastShoeBreaks = 0;
  int16_t LastShoeRounds = 0;
  NonBreakInfo NonBreak;
  float OverallTokes = 0.0f;
  OverUnderStatistics OverUnder;
  int32_t PairCount = 0;
  int32_t PlayerBreaks = 0;
  int32_t PlayerBreakAheads = 0;
  int16_t PushRounds = 0;
  RoundStatistics Rounds;
  // Indices -50..50 give 101 QuorlWinLoseBreak entries of 52 bytes, 5252 bytes; TrueCount below
  // has the same shape.
  rt::BoundedArray<QuorlWinLoseBreak, rt::Dim<-50, 50>> RunningCount;
  int32_t SafeDraws = 0;
  int16_t ShoeBreaks = 0;
  int16_t ShoePlayers = 0;
  Soft17Statistics Soft17;
  SpecialBetStatistics SpecialBet;
  int32_t StandShorts = 0;
  int32_t StiffHands = 0;
  int32_t StiffHandsActual = 0;
  int32_t StrongHands = 0;
  int32_t StrongHandsActual = 0;
  int32_t SuccessfulStandshorts = 0;
  SuccessiveData Succesive;
  TableMoneyStatistics Table;
  SeenEffectiveStats TensThat;
  int16_t TokeCount = 0;
  int16_t TokeWins = 0;
  rt::BoundedArray<Pats, rt::Dim<17, 21>> TrackPat;
  rt::BoundedArray<Stiffs, rt::Dim<12, 16>> TrackStiff;
  rt::BoundedArray<QuorlWinLoseBreak, rt::Dim<-50, 50>> TrueCount;
  int32_t UnResolvedHands = 0;
  TrackStiffs UpCard910s;
  TrackStiffs UpCardIsLow;
  rt::BoundedArray<WLPBS, rt::Dim<1, 10>> UpCardStats;
  int16_t WinLose = 0;
  // No counterpart in the older record, which keeps only X_UnusedLongs.
  rt::BoundedArray<int16_t, rt::Dim<0, 6>> UnusedIntegers;
  rt::BoundedArray<int32_t, rt::Dim<0, 6>> UnusedLongs;

  RT_FIELDS(AceBreaks, AceHands, Action, Average2Cards, AvgHardTotal, AvgPlayers, BlackJackCount,
            OrvaneVersionID, BreakHandDetails, BreakDraws, Cards, CurrentTableMoney, DealerBreaks,
            DealerBreaksByDrawingA9, DealerBreaksByDrawingA10, DealerCards, DealerHandMakeUP, DealerTokes,
            EffectiveCardCount, EndingHandTotal, EndingTotal, FaceUpRounds, FirstBaseOpportunities,
            FirstBaseActual, Follows, HandEvaluation, HandResult, HandCards, HandsOf, InitialTableMoney,
            Insurance, LastCardTrack, LastCardDrawn, LastShoeBreaks, LastShoeRounds, NonBreak, OverallTokes,
            OverUnder, PairCount, PlayerBreaks, PlayerBreakAheads, PushRounds, Rounds, RunningCount,
            SafeDraws, ShoeBreaks, ShoePlayers, Soft17, SpecialBet, StandShorts, StiffHands, StiffHandsActual,
            StrongHands, StrongHandsActual, SuccessfulStandshorts, Succesive, Table, TensThat, TokeCount,
            TokeWins, TrackPat, TrackStiff, TrueCount, UnResolvedHands, UpCard910s, UpCardIsLow, UpCardStats,
            WinLose, UnusedIntegers, UnusedLongs)
  bool operator==(const TableStatisticsRecord&) const = default;
};

// The older arrangement of the table statistics, read by the conversion.
struct TableStats44x {
  int32_t AceBreaks = 0;
  int32_t AceHands = 0;
  rt::BoundedArray<int32_t, rt::Dim<2, 21>> Average2Cards;
  int32_t AvgHardTotal = 0;
  int32_t AvgPlayers = 0;
  int32_t BlackJackCount = 0;
  int32_t BreakDraws = 0;
  // CardsDealt, CardsPlayed and CardsRound come in a different order from CardStatistics' Dealt,
  // perRound, Played.
  int32_t CardsDealt = 0;
  int32_t CardsPlayed = 0;
  int32_t CardsRound = 0;
  float CurrentTableMoney = 0.0f;
  int32_t DealerBreaks = 0;
  int32_t DealerCards = 0;
  float DealerTokes = 0.0f;
  float EffectiveCardCount = 0.0f;
  rt::BoundedArray<rt::Variant, rt::Dim<17, 26>> EndingHandTotal;
  int32_t EndingTotal = 0;
  int16_t FaceUpRounds = 0;
  int32_t FirstBaseOps = 0;
  int32_t FirstBaseActual = 0;
  rt::BoundedArray<FollowsData, rt::Dim<-1, 3>, rt::Dim<-1, 3>> Follows;
  rt::BoundedArray<QuorlWinLoseBreak, rt::Dim<0, 10>> HandEvaluation;
  rt::BoundedArray<QuorlWinLoseBreak, rt::Dim<2, 8>> HandResult;
  rt::BoundedArray<int32_t, rt::Dim<2, 8>> HandCards;
  rt::BoundedArray<int32_t, rt::Dim<17, 21>> HandsOf;
  float InitialTableMoney = 0.0f;
  // The six insurance values are ordered Bet, Calls, Paid, PaidNet, Offers, Takers here, but
  // Calls, MoneyBet, Offers, Paid, PaidNet, Takers in InsuranceStatistics, which also adds
  // TensPositioned.
  float InsuranceBet = 0.0f;
  int32_t InsuranceCalls = 0;
  float InsurancePaid = 0.0f;
  float InsurancePaidNet = 0.0f;
  int32_t InsuranceOffers = 0;
  int32_t InsuranceTakers = 0;
  rt::BoundedArray<int32_t, rt::Dim<0, 10>> LastCardTrack;
  LastCardDrawnData LastCardDrawn;
  int16_t LastShoeBreaks = 0;
  int16_t LastShoeRounds = 0;
  NonBreakInfo NonBreak;
  float OverallTokes = 0.0f;
  int16_t OverUnderBets = 0;
  int16_t OverUnderWins = 0;
  int32_t PairCount = 0;
  int32_t PlayerBreaks = 0;
  int32_t PlayerBreakAheads = 0;
  int16_t PushRounds = 0;
  // Rounds, RoundsShuffle and RoundsThisWash have the int32, int16, int32 widths of
  // RoundStatistics' Played, thisShuffle and thisWash.
  int32_t Rounds = 0;
  int16_t RoundsShuffle = 0;
  int32_t RoundsThisWash = 0;
  rt::BoundedArray<QuorlWinLoseBreak, rt::Dim<-50, 50>> RunningCount;
  int32_t SafeDraws = 0;
  int16_t ShoeBreaks = 0;
  int16_t ShoePlayers = 0;
  int32_t Soft17Breaks = 0;
  int32_t Soft17Hands = 0;
  int32_t Soft17PatHands = 0;
  // The four special-bet counters are all int32; SpecialBetStatistics adds the SideBetAction and
  // SideBetMoneyPaidOut floats.
  int32_t SpecialBetCalls = 0;
  int32_t SpecialBetTakers = 0;
  int32_t SpecialBets = 0;
  int32_t SpecialWins = 0;
  int32_t StandShorts = 0;
  int32_t StiffHands = 0;
  int32_t StiffHandsActual = 0;
  int32_t StrongHands = 0;
  int32_t StrongHandsActual = 0;
  int32_t SuccessfulStandshorts = 0;
  SuccessiveData Succesive;
  // TableAction through TableWinMoney keep the order and types of TableMoneyStatistics' members.
  float TableAction = 0.0f;
  float TableDrop = 0.0f;
  int32_t TableHands = 0;
  int32_t TableLose = 0;
  float TableLoseMoney = 0.0f;
  int32_t TablePushes = 0;
  int32_t TableWin = 0;
  float TableWinMoney = 0.0f;
  SeenEffectiveStats TensThat;
  int16_t TokeCount = 0;
  int16_t TokeWins = 0;
  rt::BoundedArray<Pats, rt::Dim<17, 21>> TrackPat;
  rt::BoundedArray<Stiffs, rt::Dim<12, 16>> TrackStiff;
  rt::BoundedArray<QuorlWinLoseBreak, rt::Dim<-50, 50>> TrueCount;
  int32_t UnResolvedHands = 0;
  TrackStiffs UpCard910s;
  TrackStiffs UpCardIsLow;
  rt::BoundedArray<WLPBS, rt::Dim<1, 10>> UpCardStats;
  int16_t WinLose = 0;
  rt::BoundedArray<int32_t, rt::Dim<0, 6>> X_UnusedLongs;

  RT_FIELDS(AceBreaks, AceHands, Average2Cards, AvgHardTotal, AvgPlayers, BlackJackCount, BreakDraws,
            CardsDealt, CardsPlayed, CardsRound, CurrentTableMoney, DealerBreaks, DealerCards, DealerTokes,
            EffectiveCardCount, EndingHandTotal, EndingTotal, FaceUpRounds, FirstBaseOps, FirstBaseActual,
            Follows, HandEvaluation, HandResult, HandCards, HandsOf, InitialTableMoney, InsuranceBet,
            InsuranceCalls, InsurancePaid, InsurancePaidNet, InsuranceOffers, InsuranceTakers, LastCardTrack,
            LastCardDrawn, LastShoeBreaks, LastShoeRounds, NonBreak, OverallTokes, OverUnderBets,
            OverUnderWins, PairCount, PlayerBreaks, PlayerBreakAheads, PushRounds, Rounds, RoundsShuffle,
            RoundsThisWash, RunningCount, SafeDraws, ShoeBreaks, ShoePlayers, Soft17Breaks, Soft17Hands,
            Soft17PatHands, SpecialBetCalls, SpecialBetTakers, SpecialBets, SpecialWins, StandShorts,
            StiffHands, StiffHandsActual, StrongHands, StrongHandsActual, SuccessfulStandshorts, Succesive,
            TableAction, TableDrop, TableHands, TableLose, TableLoseMoney, TablePushes, TableWin,
            TableWinMoney, TensThat, TokeCount, TokeWins, TrackPat, TrackStiff, TrueCount, UnResolvedHands,
            UpCard910s, UpCardIsLow, UpCardStats, WinLose, X_UnusedLongs)
  bool operator==(const TableStats44x&) const = default;
};

}  // namespace ostrevin
