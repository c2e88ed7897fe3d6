/*
 * One flat record of the table's rules and limits, made encodable by RT_FIELDS listing all members
 * in declaration order and compared by a defaulted member-by-member operator==. The two limit
 * descriptions are Betting and PreviousBetting, both TableLimitDescriptor, and the version value
 * sits sixth rather than first.
 */
#pragma once
// Which rules and limits a casino's table keeps: the third record of a casino descriptor
// (179 bytes on disk and the two limit descriptions).
#include <cstdint>

#include "ostrevin/DescriptorFields.h"
#include "ostrevin/RecordCodec.h"
#include "rt/bounded.h"

namespace ostrevin {

struct TableSpecificationsRecord {
  int16_t ActualDeckCount = 0;
  int16_t AllowInsurance = 0;
  // A single unsigned byte, unlike the int16 and bool flags around it.
  uint8_t AutoWin = 0;
  TableLimitDescriptor Betting;
  float BlackjackPays = 0.0f;
  int32_t OrvaneVersionID = 0;  // a VersionIDPossibilities value
  bool BurnAfter = false;
  bool BurnCardNewDealer = false;
  int16_t BurnCards = 0;
  bool BustBox = false;
  int16_t CheckHoleCard = 0;
  ClumpSwitches ClumpSwitchesInHole;
  bool DealerHitsSoft17 = false;
  bool DealerTakesPushes = false;
  // DeckCount and ActualDeckCount are separate int16 fields, and nothing here keeps them equal.
  int16_t DeckCount = 0;
  // Ten bools indexed 1..10, so index 0 is out of range.
  rt::BoundedArray<bool, rt::Dim<1, 10>> DisallowSplits;  // by split number
  DoublePossibilities Double;
  bool DrawSplitAces = false;
  bool EarlyBJPickup = false;
  bool EarlySurrender = false;
  int16_t FaceDown = 0;
  HardDoublePossibilities Hard;
  float HousePercentage = 0.0f;
  bool LateSurrender = false;
  float MidShoeEntryCeiling = 0.0f;
  bool NoHoleCard = false;
  int16_t NoMidShoeEntry = 0;
  int16_t Penetration = 0;
  TableLimitDescriptor PreviousBetting;
  bool ResplitAces = false;
  SpecialtyGamePossibilities SpecialtyGames;
  bool SplitDifferentTens = false;
  int16_t SplitLimit = 0;
  int16_t TenSplits = 0;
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

  RT_FIELDS(ActualDeckCount, AllowInsurance, AutoWin, Betting, BlackjackPays, OrvaneVersionID, BurnAfter,
            BurnCardNewDealer, BurnCards, BustBox, CheckHoleCard, ClumpSwitchesInHole, DealerHitsSoft17,
            DealerTakesPushes, DeckCount, DisallowSplits, Double, DrawSplitAces, EarlyBJPickup,
            EarlySurrender, FaceDown, Hard, HousePercentage, LateSurrender, MidShoeEntryCeiling, NoHoleCard,
            NoMidShoeEntry, Penetration, PreviousBetting, ResplitAces, SpecialtyGames, SplitDifferentTens,
            SplitLimit, TenSplits, LastMinute1, LastMinute2, LastMinute3, LastMinute4, LastMinute5,
            LastMinute6, LastMinute7, LastMinute8, LastMinute9, LastMinute10)
  bool operator==(const TableSpecificationsRecord&) const = default;
};

}  // namespace ostrevin
