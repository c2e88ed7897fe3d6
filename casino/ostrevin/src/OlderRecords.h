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

struct OlderControlRecord {
  int32_t ActuallyCreated = 0;
  int16_t BlackJacksLeft = 0;
  int16_t CallInCounterRequired = 0;
  int16_t CardSeries = 0;
  bool CardsHaveBeenDealt = false;
  int16_t CasinoID = 0;
  rt::BoundedArray<uint8_t, rt::Dim<1, 50>> CasinoDescription;
  rt::BoundedArray<AFont, rt::Dim<1, 3>> CasinoFont;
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
  rt::BoundedArray<int16_t, rt::Dim<1, 2>> Dropped283;
  int16_t LastHandBreaks = 0;
  bool NoShuffle = false;
  float OldBlackjackPays = 0.0f;
  int16_t PhysicalTableNumber = 0;
  int32_t PlayerArrivals = 0;
  rt::BoundedArray<int16_t, rt::Dim<1, 7>> PlayerBJ;
  int16_t PlayerCount = 0;
  int32_t PlayerDepartures = 0;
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
  rt::BoundedArray<VigorishSign, rt::Dim<-1, 1>> Vigorish;
  CBLink WaitingPlayers;
  int16_t RoundsAwaitingRecyling = 0;
  int16_t RoundsToRecycle = 0;
  int16_t PlayerBankRotary = 0;
  int16_t PlayerBankSegments = 0;
  int32_t PreviousGameType = 0;
  rt::BoundedArray<int32_t, rt::Dim<1, 2>> Dropped415;

  template <class S, class V>
  static void Fields(S& s, V&& v) {
    v(s.ActuallyCreated, s.BlackJacksLeft, s.CallInCounterRequired, s.CardSeries, s.CardsHaveBeenDealt, s.CasinoID,
      s.CasinoDescription, s.CasinoFont, s.CasinoName, s.CasinoWasJustLoaded, s.CheckFills, s.ConsequtiveBreaksMax,
      s.ConsequtiveBreaks, s.CorruptedShuffles, s.CutCard, s.CutPlayer, s.DealerFlag, s.BreakRatio, s.DealerNumber,
      s.DealerSwitches, s.Dealt, s.DeckColor, s.DeckSets, s.Discards, s.EarlyBlackjackPickup, s.FirstBase,
      s.FirstToPlay, s.ForcedShuffle, s.HandCount, s.HighLowPickup, s.HitCardsDrawn, s.HoleCard, s.Initial2Cards,
      s.Initialized, s.InsuranceBets, s.LastCard, s.Dropped283, s.LastHandBreaks, s.NoShuffle, s.OldBlackjackPays,
      s.PhysicalTableNumber, s.PlayerArrivals, s.PlayerBJ, s.PlayerCount, s.PlayerDepartures, s.PlayerIndex,
      s.PlayersLeft, s.PreferentialShuffle, s.PreGameType, s.ShiftRounds, s.ShoeSize, s.ShuffleCount, s.Shuffled,
      s.SpecialBets, s.Dropped353, s.TableBets, s.TableNumber, s.TableSeats, s.TableWipeOuts, s.TenCount, s.TensPush,
      s.ThirdBase, s.UPcard, s.UseDualShoes, s.Vigorish, s.WaitingPlayers, s.RoundsAwaitingRecyling,
      s.RoundsToRecycle, s.PlayerBankRotary, s.PlayerBankSegments, s.PreviousGameType, s.Dropped415);
  }
};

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
  TableLimitDescriptor Betting;
  TableLimitDescriptor PreviousBetting;
  int16_t ActualDeckCount = 0;
  rt::BoundedArray<uint8_t, rt::Dim<1, 18>> Dropped;

  template <class S, class V>
  static void Fields(S& s, V&& v) {
    v(s.AllowInsurance, s.AutoWin, s.BlackjackPays, s.BurnAfter, s.BurnCards, s.BurnCardNewDealer, s.BustBox,
      s.CheckHoleCard, s.ClumpSwitchesInHole, s.DealerHitsSoft17, s.DealerTakesPushes, s.DeckCount, s.DisallowSplits,
      s.Double3Plus, s.DoubleAny2Cards, s.DoubleExposure, s.DoubleSplit, s.DrawSplitAces, s.EarlyBJPickup,
      s.EarlySurrender, s.FaceDown, s.Hard9Double, s.Hard10Double, s.Hard11Double, s.HousePercentage,
      s.LateSurrender, s.MidShoeEntryCeiling, s.MultiAction, s.NoHoleCard, s.NoMidShoeEntry, s.OverUnderRule,
      s.Penetration, s.PlayersChoice, s.ResplitAces, s.RoyalMatch, s.SplitDifferentTens, s.SplitLimit, s.Spanish21,
      s.SuperSevens, s.TenSplits, s.Betting, s.PreviousBetting, s.ActualDeckCount, s.Dropped);
  }
};

inline constexpr size_t kOlderControlBytes = 423;
inline constexpr size_t kOlderShuffleBytes = 116;

// Each conversion starts from the record it updates (fields no older field feeds keep
// their values), sets the version to 440 and copies.
void ConvertOlder(const OlderControlRecord& older, TableControlRecord& rec);
void ConvertOlder(const ShuffleDescriptorRecord44x& older, ShuffleDescriptorRecord& rec);
void ConvertOlder(const OlderTableSetupRecord& older, TableSpecificationsRecord& rec);
void ConvertOlder(const TableStats44x& older, TableStatisticsRecord& rec);

}  // namespace ostrevin::detail
