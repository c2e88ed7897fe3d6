/*
 * Value records for a table's audio-visual choices: sign, fixture and card-display switches plus a
 * count-graphing choice, gathered whole in CasinoAVObjectData. Every switch starts false and
 * graphing starts at noCountGraphing, so a default record means everything off; each defaulted ==
 * compares field by field.
 */
#pragma once
// The audio-visual choices of a casino table, and three place-holder records.
#include <cstdint>

#include "rt/variant.h"

namespace rhunmere {

// Any int32_t can be stored in this type; the tests keep 7 unchanged.
enum class CountGraphPossibilities : int32_t {
  noCountGraphing = 0,
  CardCountGraphingEnabled = 1,
  CountPerformanceGraphingEnabled = 2,
};

struct SignsAndGraphics {
  bool BettingLimitsPanel = false;
  bool BJTableID = false;
  bool CasinoClock = false;
  bool CasinoEmblem = false;
  bool operator==(const SignsAndGraphics&) const = default;
};

struct TableFixtures {
  bool ChipTray = false;
  bool DiscardTray = false;
  bool DropSlot = false;
  bool RoundCounter = false;
  bool withProgressionBar = false;
  bool operator==(const TableFixtures&) const = default;
};

struct CardDisplayOptions {
  bool FlipUpcard = false;
  bool DisplayHolecard = false;
  bool TurnupHolecard = false;
  bool ShowBurncards = false;
  bool SlideCards = false;
  bool EraseBreakCards = false;
  bool operator==(const CardDisplayOptions&) const = default;
};

// CasinoAVData holds exactly one of these and copies it in and out whole.
struct CasinoAVObjectData {
  SignsAndGraphics VisualAids;
  TableFixtures TableFixture;
  CardDisplayOptions CardDisplay;
  CountGraphPossibilities CardCountGraphing = CountGraphPossibilities::noCountGraphing;
  bool operator==(const CasinoAVObjectData&) const = default;
};

// Declared records that no member uses, each holding one variant.
struct BJTableAVData {
  rt::Variant Value;
};
struct OrvaneAVData {
  rt::Variant Value;
};
struct OpSettingsAVData {
  rt::Variant Value;
};

}  // namespace rhunmere
