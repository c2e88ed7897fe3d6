/*
 * Plain counter and money records, each a handful of int16, int32, float or bounded-array members,
 * with RT_FIELDS listing them in declaration order and a defaulted member-by-member operator==.
 * Some nest others: QuorlWinLoseBreak holds a PlayWinsPushes, LastCardDrawnData holds
 * LastCardDataBlock entries, and InsuranceStatistics holds a TenPositionStatistics. None has
 * behaviour beyond comparison.
 */
#pragma once
// The nested records of the table statistics. QuorlWinLoseBreak, PlayWinsPushes, WLPBS,
// FollowsData, LastCardDrawnData, LastCardDataBlock, NonBreakInfo, SeenEffectiveStats,
// Pats and TrackStiffs are also parts of the player and casino environment records.
#include <cstdint>

#include "ostrevin/RecordCodec.h"
#include "rt/bounded.h"

namespace ostrevin {

// Three int32 counters, 12 bytes, carried inside QuorlWinLoseBreak as StandShortsThat.
struct PlayWinsPushes {
  int32_t Played = 0;
  int32_t Pushed = 0;
  int32_t Won = 0;
  RT_FIELDS(Played, Pushed, Won)
  bool operator==(const PlayWinsPushes&) const = default;
};

// 52 bytes on disk.
struct QuorlWinLoseBreak {
  int32_t Win = 0;
  int32_t Lose = 0;
  int32_t Push = 0;
  int32_t Break = 0;
  int32_t BreakAheads = 0;
  int32_t StandShorts = 0;
  PlayWinsPushes StandShortsThat;
  int32_t Blackjack = 0;
  int32_t DoubleWin = 0;
  int32_t SplitWin = 0;
  // The 52 bytes on disk add up as six int32 counters (24), the nested PlayWinsPushes (12), three
  // more int32 counters (12) and this float (4).
  float MoneyResult = 0.0f;
  RT_FIELDS(Win, Lose, Push, Break, BreakAheads, StandShorts, StandShortsThat, Blackjack, DoubleWin, SplitWin,
            MoneyResult)
  bool operator==(const QuorlWinLoseBreak&) const = default;
};

struct WLPBS {
  int32_t Breaks = 0;
  int32_t Count = 0;
  int32_t Hands = 0;
  int32_t Losses = 0;
  int32_t Pushes = 0;
  int32_t Stiffs = 0;
  int32_t Wins = 0;
  RT_FIELDS(Breaks, Count, Hands, Losses, Pushes, Stiffs, Wins)
  bool operator==(const WLPBS&) const = default;
};

// 98 bytes on disk.
struct FollowsData {
  // Count and Highest are single unsigned bytes, so they hold 0..255 and an increment past 255
  // stores back as 0.
  uint8_t Count = 0;
  uint8_t Highest = 0;
  int32_t CardCount = 0;
  int32_t CardFollows = 0;
  // Slot runs 1..22 inclusive, which is 22 int32 values or 88 bytes; with the 1+1+4+4 bytes of the
  // fields before it, that makes the 98.
  rt::BoundedArray<int32_t, rt::Dim<1, 22>> Slot;
  RT_FIELDS(Count, Highest, CardCount, CardFollows, Slot)
  bool operator==(const FollowsData&) const = default;
};

struct LastCardDataBlock {
  int32_t Occured = 0;
  // Indexed 1..10, ten int32 counters, the same range that LastCardDrawnByValuePossibilities
  // names.
  rt::BoundedArray<int32_t, rt::Dim<1, 10>> wasValue;
  RT_FIELDS(Occured, wasValue)
  bool operator==(const LastCardDataBlock&) const = default;
};

struct LastCardDrawnData {
  // Indexed 0..8, nine blocks, kept apart from the single dealer block that follows.
  rt::BoundedArray<LastCardDataBlock, rt::Dim<0, 8>> wasByPlayer;
  LastCardDataBlock wasByDealer;
  RT_FIELDS(wasByPlayer, wasByDealer)
  bool operator==(const LastCardDrawnData&) const = default;
};

struct NonBreakInfo {
  int16_t Hands = 0;
  int16_t Maximum = 0;
  // Spans 0..100, which is 101 int16 entries; nothing here keeps Hands or Maximum within those
  // bounds.
  rt::BoundedArray<int16_t, rt::Dim<0, 100>> HandResult;
  RT_FIELDS(Hands, Maximum, HandResult)
  bool operator==(const NonBreakInfo&) const = default;
};

struct SeenEffectiveStats {
  int32_t areSeen = 0;
  int32_t areLoneTens = 0;
  int32_t areEffective = 0;
  RT_FIELDS(areSeen, areLoneTens, areEffective)
  bool operator==(const SeenEffectiveStats&) const = default;
};

struct Pats {
  int32_t HandCount = 0;
  int32_t Wins = 0;
  int32_t Losses = 0;
  int32_t Pushes = 0;
  RT_FIELDS(HandCount, Wins, Losses, Pushes)
  bool operator==(const Pats&) const = default;
};

struct Stiffs {
  int32_t HandCount = 0;
  int32_t Breaks = 0;
  RT_FIELDS(HandCount, Breaks)
  bool operator==(const Stiffs&) const = default;
};

struct TrackStiffs {
  int32_t Count = 0;
  // Inside TrackStiffs this member named Stiffs hides the struct Stiffs, so within the struct the
  // name means the int32, and code there that needs the type must write ostrevin::Stiffs or struct
  // Stiffs.
  int32_t Stiffs = 0;
  RT_FIELDS(Count, Stiffs)
  bool operator==(const TrackStiffs&) const = default;
};

struct ActionStats {
  float PaidThisRound = 0.0f;
  float PaidThisShoe = 0.0f;
  float ThisRound = 0.0f;
  float ThisShoe = 0.0f;
  RT_FIELDS(PaidThisRound, PaidThisShoe, ThisRound, ThisShoe)
  bool operator==(const ActionStats&) const = default;
};

struct BreakHandCloseUP {
  int32_t NumberOfCloseupHands = 0;
  int32_t NumberOfBreakWagers = 0;
  int32_t NumberOfBreakWagersLeftStanding = 0;
  float BreakWagerAction = 0.0f;
  float BreakWagerMoneyPaid = 0.0f;
  RT_FIELDS(NumberOfCloseupHands, NumberOfBreakWagers, NumberOfBreakWagersLeftStanding, BreakWagerAction,
            BreakWagerMoneyPaid)
  bool operator==(const BreakHandCloseUP&) const = default;
};

struct CardStatistics {
  int32_t Dealt = 0;
  int32_t perRound = 0;
  int32_t Played = 0;
  RT_FIELDS(Dealt, perRound, Played)
  bool operator==(const CardStatistics&) const = default;
};

struct TenPositionStatistics {
  int32_t ActualBlackjacks = 0;
  int32_t aTenAfterTheHoleCard = 0;
  int32_t aTenB4AndAfterTheHoleCard = 0;
  int32_t aTenB4TheHoleCard = 0;
  RT_FIELDS(ActualBlackjacks, aTenAfterTheHoleCard, aTenB4AndAfterTheHoleCard, aTenB4TheHoleCard)
  bool operator==(const TenPositionStatistics&) const = default;
};

struct InsuranceStatistics {
  int32_t Calls = 0;
  float MoneyBet = 0.0f;
  int32_t Offers = 0;
  float Paid = 0.0f;
  float PaidNet = 0.0f;
  int32_t Takers = 0;
  TenPositionStatistics TensPositioned;
  RT_FIELDS(Calls, MoneyBet, Offers, Paid, PaidNet, Takers, TensPositioned)
  bool operator==(const InsuranceStatistics&) const = default;
};

struct OverUnderStatistics {
  // Both counters are int16, half the width of most counters here, so they top out at 32767.
  int16_t Bets = 0;
  int16_t Wins = 0;
  RT_FIELDS(Bets, Wins)
  bool operator==(const OverUnderStatistics&) const = default;
};

struct RoundStatistics {
  int32_t Played = 0;
  // An int16 between two int32 counters, the same widths the older table statistics gives Rounds,
  // RoundsShuffle and RoundsThisWash.
  int16_t thisShuffle = 0;
  int32_t thisWash = 0;
  RT_FIELDS(Played, thisShuffle, thisWash)
  bool operator==(const RoundStatistics&) const = default;
};

struct Soft17Statistics {
  int32_t Breaks = 0;
  int32_t Hands = 0;
  int32_t PatHands = 0;
  RT_FIELDS(Breaks, Hands, PatHands)
  bool operator==(const Soft17Statistics&) const = default;
};

struct SpecialBetStatistics {
  int32_t BetsMade = 0;
  int32_t Calls = 0;
  float SideBetAction = 0.0f;
  float SideBetMoneyPaidOut = 0.0f;
  int32_t Takers = 0;
  int32_t Wins = 0;
  RT_FIELDS(BetsMade, Calls, SideBetAction, SideBetMoneyPaidOut, Takers, Wins)
  bool operator==(const SpecialBetStatistics&) const = default;
};

struct SuccessiveData {
  // Breaks is int16 while nonBreaks and nonHighUpcards are int32; each of the four arrays is
  // indexed 0..10 and holds eleven int32 values.
  int16_t Breaks = 0;
  rt::BoundedArray<int32_t, rt::Dim<0, 10>> BreakTotal;
  rt::BoundedArray<int32_t, rt::Dim<0, 10>> HighUpcards;
  int32_t nonBreaks = 0;
  rt::BoundedArray<int32_t, rt::Dim<0, 10>> nonBreakTotal;
  int32_t nonHighUpcards = 0;
  rt::BoundedArray<int32_t, rt::Dim<0, 10>> nonHighUpcardTotal;
  RT_FIELDS(Breaks, BreakTotal, HighUpcards, nonBreaks, nonBreakTotal, nonHighUpcards, nonHighUpcardTotal)
  bool operator==(const SuccessiveData&) const = default;
};

struct TableMoneyStatistics {
  float Action = 0.0f;
  float Drop = 0.0f;
  int32_t Hands = 0;
  int32_t Lose = 0;
  float LoseMoney = 0.0f;
  int32_t Pushes = 0;
  int32_t Win = 0;
  float WinMoney = 0.0f;
  RT_FIELDS(Action, Drop, Hands, Lose, LoseMoney, Pushes, Win, WinMoney)
  bool operator==(const TableMoneyStatistics&) const = default;
};

}  // namespace ostrevin
