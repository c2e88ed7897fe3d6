/*
 * One flat record of the table's running state and settings. It is encoded through RT_FIELDS with
 * its members listed in declaration order and compared member by member by the defaulted
 * operator==. The nested records come from DescriptorFields. The version value sits third, after
 * ActuallyCreated and BlackJacksLeft, and ten int32 LastMinute fields end the record.
 */
#pragma once
// How a casino's table is run: the first record of a casino descriptor (499 bytes on disk
// and the casino description).
#include <cstdint>

#include "ostrevin/DescriptorFields.h"
#include "ostrevin/RecordCodec.h"
#include "rt/bounded.h"

namespace ostrevin {

struct TableControlRecord {
  int32_t ActuallyCreated = 0;
  int16_t BlackJacksLeft = 0;
  int32_t OrvaneVersionID = 0;  // a VersionIDPossibilities value
  int16_t BreakRatio = 0;
  int16_t CallInCounterRequired = 0;
  bool CardsHaveBeenDealt = false;
  int16_t CardSeries = 0;
  CasinoIdentification Casino;
  int16_t CheckFills = 0;
  ConsequtiveBreakData Consequtive;
  int16_t CorruptedShuffles = 0;
  int16_t CutCard = 0;
  int16_t CutPlayer = 0;
  DealerParticulars Dealer;
  int16_t Dealt = 0;
  int16_t DeckColor = 0;
  int16_t DeckSets = 0;
  int16_t Discards = 0;
  int16_t EarlyBlackjackPickup = 0;
  int16_t FirstBase = 0;
  int16_t FirstToPlay = 0;
  bool ForcedShuffle = false;
  int16_t HandCount = 0;
  int16_t HighLowPickup = 0;
  int16_t HitCardsDrawn = 0;
  int16_t HoleCard = 0;
  int16_t Initial2Cards = 0;
  bool Initialized = false;
  int16_t InsuranceBets = 0;
  int16_t LastCard = 0;
  int16_t LastHandBreaks = 0;
  bool NoShuffle = false;
  float OldBlackjackPays = 0.0f;
  int16_t PhysicalTableNumber = 0;
  PlayerParticulars Player;
  int16_t PlayerBankRotary = 0;
  int16_t PlayerBankSegments = 0;
  int16_t PlayersLeft = 0;
  bool PreferentialShuffle = false;
  int16_t PreGameType = 0;
  // Indexed 1..11, eleven int32 entries, 44 of the 499 bytes.
  rt::BoundedArray<int32_t, rt::Dim<1, 11>> PreviousGameType;
  RecyclingPossibilities Rounds;
  int16_t RoundsAwaitingRecyling = 0;
  int16_t RoundsToRecycle = 0;
  int16_t ShiftRounds = 0;
  int16_t ShoeSize = 0;
  // Four bytes wide, where most counts around it are int16.
  int32_t ShuffleCount = 0;
  bool Shuffled = false;
  int16_t SpecialBets = 0;
  int16_t SurrenderRequests = 0;
  int16_t TableBets = 0;
  int16_t TableNumber = 0;
  int16_t TableSeats = 0;
  int32_t TableWipeOuts = 0;
  int16_t TenCount = 0;
  int16_t TensPush = 0;
  int16_t ThirdBase = 0;
  int16_t UPcard = 0;
  bool UseDualShoes = false;
  // Bounds -1..1 give three entries, so index 0 is the middle one, not the first.
  rt::BoundedArray<VigorishSign, rt::Dim<-1, 1>> Vigorish;  // indexed by VigorishLimits
  CBLink WaitingPlayers;
  int32_t LastMinute1 = 0;
  int32_t LastMinute2 = 0;
  int32_t LastMinute3 = 0;
  int32_t LastMinute4 = 0;
  int32_t LastMinute5 = 0;
  int32_t LastMinute6 = 0;
  int32_t LastMinute7 = 0;
  int32_t LastMinute8 = 0;
  int32_t LastMinute9 = 0;
  int32_t LastMinute10 = 0;

  // The list repeats every member in declaration order; a member added above but not here is left
  // out of whatever RT_FIELDS generates.
  RT_FIELDS(ActuallyCreated, BlackJacksLeft, OrvaneVersionID, BreakRatio, CallInCounterRequired,
            CardsHaveBeenDealt, CardSeries, Casino, CheckFills, Consequtive, CorruptedShuffles, CutCard,
            CutPlayer, Dealer, Dealt, DeckColor, DeckSets, Discards, EarlyBlackjackPickup, FirstBase,
            FirstToPlay, ForcedShuffle, HandCount, HighLowPickup, HitCardsDrawn, HoleCard, Initial2Cards,
            Initialized, InsuranceBets, LastCard, LastHandBreaks, NoShuffle, OldBlackjackPays,
            PhysicalTableNumber, Player, PlayerBankRotary, PlayerBankSegments, PlayersLeft,
            PreferentialShuffle, PreGameType, PreviousGameType, Rounds, RoundsAwaitingRecyling,
            RoundsToRecycle, ShiftRounds, ShoeSize, ShuffleCount, Shuffled, SpecialBets, SurrenderRequests,
            TableBets, TableNumber, TableSeats, TableWipeOuts, TenCount, TensPush, ThirdBase, UPcard,
            UseDualShoes, Vigorish, WaitingPlayers, LastMinute1, LastMinute2, LastMinute3, LastMinute4,
            LastMinute5, LastMinute6, LastMinute7, LastMinute8, LastMinute9, LastMinute10)
  bool operator==(const TableControlRecord&) const = default;
};

}  // namespace ostrevin
