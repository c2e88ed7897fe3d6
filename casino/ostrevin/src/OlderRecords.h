/*
 * Lays out, field by field, the older control and table setup records, which sit with the shuffle
 * record in an older casino descriptor file. Also declares the four conversions into the current
 * records. Each struct's RT_FIELDS list gives the order in which rt::ReadFields reads the fields,
 * with no gaps between them. The tests' whole older file is 423 + 116 + 148 + 2 trailer bytes, 689
 * in all.
 */
#pragma once
// The older control and table setup records of a casino descriptor file without an id
// block (423 and 145 + p + q bytes), as the conversion reads them, and the conversions of
// all four older records into the current ones.
#include <cstdint>

#include "ostrevin/DescriptorFields.h"
#include "ostrevin/RecordCodec.h"
#include "ostrevin/ShuffleDescriptorRecord.h"
#include "ostrevin/TableControlRecord.h"
#include "ostrevin/TableSetupRecord.h"
#include "ostrevin/TableStatisticsRecord.h"
#include "rt/bounded.h"

namespace ostrevin::detail {

// Read as 423 bytes. Each bool takes two bytes, as CardsHaveBeenDealt does at offsets 10 and 11,
// and CasinoID follows at 12.
struct OlderControlRecord {
  int32_t ActuallyCreated = 0;
  int16_t BlackJacksLeft = 0;
  int16_t CallInCounterRequired = 0;
  int16_t CardSeries = 0;
  bool CardsHaveBeenDealt = false;
  int16_t CasinoID = 0;
  // Fifty bytes at offset 14, held as raw bytes rather than text.
  rt::BoundedArray<uint8_t, rt::Dim<1, 50>> CasinoDescription;
  // Three 32-byte fonts from offset 64 to 159; the tests put the first font's point size at 94.
  rt::BoundedArray<AFont, rt::Dim<1, 3>> CasinoFont;
  // At offset 160. The conversion does not carry it, so the current record keeps its own casino
  // name.
  rt::BoundedArray<uint8_t, rt::Dim<1, 25>> CasinoName;
  bool CasinoWasJustLoaded = false;
  int16_t CheckFills = 0;
  int16_t ConsequtiveBreaksMax = 0;
  rt::BoundedArray<int32_t, rt::Dim<1, 11>> ConsequtiveBreaks;
  int16_t CorruptedShuffles = 0;
  int16_t CutCard = 0;
  int16_t CutPlayer = 0;
  int16_t DealerFlag = 0;
  int16_t BreakRatio = 0;
  int16_t DealerNumber = 0;
  int32_t DealerSwitches = 0;
  int16_t Dealt = 0;
  int16_t DeckColor = 0;
  int16_t DeckSets = 0;
  int16_t Discards = 0;
  int16_t EarlyBlackjackPickup = 0;
  int16_t FirstBase = 0;
  int16_t FirstToPlay = 0;
  int16_t ForcedShuffle = 0;
  int16_t HandCount = 0;
  int16_t HighLowPickup = 0;
  int16_t HitCardsDrawn = 0;
  int16_t HoleCard = 0;
  int16_t Initial2Cards = 0;
  int16_t Initialized = 0;
  int16_t InsuranceBets = 0;
  int16_t LastCard = 0;
  // Dropped283, Dropped353 and Dropped415 sit at the byte offsets their names give, and they hold
  // later fields in place. The conversion copies none of them.
  rt::BoundedArray<int16_t, rt::Dim<1, 2>> Dropped283;
  int16_t LastHandBreaks = 0;
  bool NoShuffle = false;
  float OldBlackjackPays = 0.0f;
  int16_t PhysicalTableNumber = 0;
  int32_t PlayerArrivals = 0;
  rt::BoundedArray<int16_t, rt::Dim<1, 7>> PlayerBJ;
  int16_t PlayerCount = 0;
  int32_t PlayerDepartures = 0;
  // Fourteen bytes at offset 321, with the second index varying fastest: byte 321 + k goes to (k /
  // 2 + 1, k % 2), so byte 334 is (7, 1).
  rt::BoundedArray<uint8_t, rt::Dim<1, 7>, rt::Dim<0, 1>> PlayerIndex;
  int16_t PlayersLeft = 0;
  bool PreferentialShuffle = false;
  int16_t PreGameType = 0;
  int16_t ShiftRounds = 0;
  int16_t ShoeSize = 0;
  int32_t ShuffleCount = 0;
  bool Shuffled = false;
  int16_t SpecialBets = 0;
  int16_t Dropped353 = 0;
  int16_t TableBets = 0;
  int16_t TableNumber = 0;
  int16_t TableSeats = 0;
  int32_t TableWipeOuts = 0;
  int16_t TenCount = 0;
  int16_t TensPush = 0;
  int16_t ThirdBase = 0;
  int16_t UPcard = 0;
  bool UseDualShoes = false;
  // Three entries, for -1, 0 and 1, eight bytes each from offset 375.
  rt::BoundedArray<VigorishSign, rt::Dim<-1, 1>> Vigorish;
  CBLink WaitingPlayers;
  int16_t RoundsAwaitingRecyling = 0;
  int16_t RoundsToRecycle = 0;
  int16_t PlayerBankRotary = 0;
  int16_t PlayerBankSegments = 0;
  int32_t PreviousGameType = 0;
  rt::BoundedArray<int32_t, rt::Dim<1, 2>> Dropped415;

  RT_FIELDS(ActuallyCreated, BlackJacksLeft, CallInCounterRequired, CardSeries, CardsHaveBeenDealt, CasinoID,
            CasinoDescription, CasinoFont, CasinoName, CasinoWasJustLoaded, CheckFills, ConsequtiveBreaksMax,
            ConsequtiveBreaks, CorruptedShuffles, CutCard, CutPlayer, DealerFlag, BreakRatio, DealerNumber,
            DealerSwitches, Dealt, DeckColor, DeckSets, Discards, EarlyBlackjackPickup, FirstBase,
            FirstToPlay, ForcedShuffle, HandCount, HighLowPickup, HitCardsDrawn, HoleCard, Initial2Cards,
            Initialized, InsuranceBets, LastCard, Dropped283, LastHandBreaks, NoShuffle, OldBlackjackPays,
            PhysicalTableNumber, PlayerArrivals, PlayerBJ, PlayerCount, PlayerDepartures, PlayerIndex,
            PlayersLeft, PreferentialShuffle, PreGameType, ShiftRounds, ShoeSize, ShuffleCount, Shuffled,
            SpecialBets, Dropped353, TableBets, TableNumber, TableSeats, TableWipeOuts, TenCount, TensPush,
            ThirdBase, UPcard, UseDualShoes, Vigorish, WaitingPlayers, RoundsAwaitingRecyling,
            RoundsToRecycle, PlayerBankRotary, PlayerBankSegments, PreviousGameType, Dropped415)
};

// Read as 145 bytes plus the lengths of its two limit texts; with texts of 1 and 2 characters it
// is 148 bytes. AutoWin is one byte at offset 2, so BlackjackPays starts at the odd offset 3.
struct OlderTableSetupRecord {
  int16_t AllowInsurance = 0;
  uint8_t AutoWin = 0;
  float BlackjackPays = 0.0f;
  bool BurnAfter = false;
  int16_t BurnCards = 0;
  bool BurnCardNewDealer = false;
  bool BustBox = false;
  int16_t CheckHoleCard = 0;
  ClumpSwitches ClumpSwitchesInHole;
  bool DealerHitsSoft17 = false;
  bool DealerTakesPushes = false;
  int16_t DeckCount = 0;
  // Ten two-byte flags at offsets 31 to 50.
  rt::BoundedArray<bool, rt::Dim<1, 10>> DisallowSplits;
  bool Double3Plus = false;
  bool DoubleAny2Cards = false;
  bool DoubleExposure = false;
  bool DoubleSplit = false;
  bool DrawSplitAces = false;
  bool EarlyBJPickup = false;
  bool EarlySurrender = false;
  int16_t FaceDown = 0;
  bool Hard9Double = false;
  bool Hard10Double = false;
  bool Hard11Double = false;
  float HousePercentage = 0.0f;
  bool LateSurrender = false;
  float MidShoeEntryCeiling = 0.0f;
  int16_t MultiAction = 0;
  bool NoHoleCard = false;
  int16_t NoMidShoeEntry = 0;
  bool OverUnderRule = false;
  int16_t Penetration = 0;
  bool PlayersChoice = false;
  bool ResplitAces = false;
  bool RoyalMatch = false;
  bool SplitDifferentTens = false;
  int16_t SplitLimit = 0;
  bool Spanish21 = false;
  bool SuperSevens = false;
  int16_t TenSplits = 0;
  // Each limit descriptor is a minimum and a maximum, a two-byte text length, that many text bytes
  // and a two-byte round number. Betting starts at offset 109.
  TableLimitDescriptor Betting;
  TableLimitDescriptor PreviousBetting;
  int16_t ActualDeckCount = 0;
  // Eighteen bytes from offset 130 that close the record.
  rt::BoundedArray<uint8_t, rt::Dim<1, 18>> Dropped;

  RT_FIELDS(AllowInsurance, AutoWin, BlackjackPays, BurnAfter, BurnCards, BurnCardNewDealer, BustBox,
            CheckHoleCard, ClumpSwitchesInHole, DealerHitsSoft17, DealerTakesPushes, DeckCount,
            DisallowSplits, Double3Plus, DoubleAny2Cards, DoubleExposure, DoubleSplit, DrawSplitAces,
            EarlyBJPickup, EarlySurrender, FaceDown, Hard9Double, Hard10Double, Hard11Double, HousePercentage,
            LateSurrender, MidShoeEntryCeiling, MultiAction, NoHoleCard, NoMidShoeEntry, OverUnderRule,
            Penetration, PlayersChoice, ResplitAces, RoyalMatch, SplitDifferentTens, SplitLimit, Spanish21,
            SuperSevens, TenSplits, Betting, PreviousBetting, ActualDeckCount, Dropped)
};

// The older shuffle record follows the control record, so the setup record starts at 423 + 116 =
// 539.
inline constexpr size_t kOlderControlBytes = 423;
inline constexpr size_t kOlderShuffleBytes = 116;

// Each conversion starts from the record it updates (fields no older field feeds keep
// their values), sets the version to 440 and copies.
void ConvertOlder(const OlderControlRecord& older, TableControlRecord& rec);
// The tests show that LastMinute4, at byte 108 of the older shuffle record, is not carried into
// the current record.
void ConvertOlder(const ShuffleDescriptorRecord44x& older, ShuffleDescriptorRecord& rec);
void ConvertOlder(const OlderTableSetupRecord& older, TableSpecificationsRecord& rec);
void ConvertOlder(const TableStats44x& older, TableStatisticsRecord& rec);

}  // namespace ostrevin::detail
