/*
 * Plain value structs, each listing its fields through RT_FIELDS and comparing member by member
 * with a defaulted ==, plus the enums whose values some int32_t fields hold unchecked. Larger
 * records nest them: AFont inside CasinoIdentification, TableLimitsItem inside
 * TableLimitDescriptor. Every field defaults to zero, false or empty, so any two default-built
 * structs of one type compare equal. The byte counts in the comments add the field sizes in
 * declared order with no padding. For example, RetractableStuff is 2 + 2 + 4 + 4 + 2 = 14 bytes.
 */
#pragma once
// The nested records of a casino descriptor: the pieces of the table control, shuffle
// descriptor and table setup records, and their named values. AFont,
// VigorishSign, RetractableStuff, RewashEvery, ClumpSwitches and TableLimitsItem are also
// pieces of the casino environment's records.
#include <cstdint>
#include <string>

#include "olmarest/Vocabulary.h"
#include "ostrevin/RecordCodec.h"
#include "rt/bounded.h"

namespace ostrevin {

// --- Named values ------------------------------------------------------------------

enum class VigorishLimits : int32_t {
  // The same -1 and 1 bound the Vigorish array of the environment's TableControl, which holds
  // three signs, at -1, 0 and 1.
  VigorishLoLimit = -1,
  VigorishHiLimit = 1,
};

// Zero means no switching. HolecardSwitchActivity keeps one of these as a plain int32_t, so any
// other number can be stored too.
enum class HolecardSwitchPossibilities : int32_t {
  noHoleCardSwitching = 0,
  HoleCardSwitchRandomly = 1,
  HoleCardSwitchBasedOnSeenTens = 2,
  HoleCardSwitchBasedOnSeen456s = 3,
  HoleCardSwitchBasedOn910Prediction = 4,
};

enum class StripRequirementPossibilities : int32_t {
  noStripRequired = 0,
  AlwaysStripTheCards = 1,
  PreferentialStripTheCards = 2,
};

// Values 1 through 12 are plain deck counts. The WashAll names reuse the numbers of Wash4, Wash5,
// Wash6 and Wash8, so a stored depth cannot tell them apart. A switch over this enum also cannot
// list both names as separate cases.
enum class WashDepthPossibilities : int32_t {
  WashIndividualDecks = 1,
  Wash2DecksTogether = 2,
  Wash3DecksTogether = 3,
  Wash4DecksTogether = 4,
  Wash5DecksTogether = 5,
  Wash6DecksTogether = 6,
  Wash7DecksTogether = 7,
  Wash8DecksTogether = 8,
  Wash9DecksTogether = 9,
  Wash10DecksTogether = 10,
  Wash11DecksTogether = 11,
  Wash12DecksTogether = 12,
  WashAll4DecksTogether = 4,
  WashAll5DecksTogether = 5,
  WashAll6DecksTogether = 6,
  WashAll8DecksTogether = 8,
};

// --- Shared with the casino environment --------------------------------------------

// A font: 30 bytes of name and a point size (32 bytes on disk).
struct AFont {
  // Indexed 1 through 30; together with the 2-byte PointSize this gives the 32 bytes on disk.
  rt::BoundedArray<uint8_t, rt::Dim<1, 30>> fontName;
  int16_t PointSize = 0;
  RT_FIELDS(fontName, PointSize)
  bool operator==(const AFont&) const = default;
};

// 8 bytes on disk.
struct VigorishSign {
  int16_t LowValue = 0;
  int16_t HighValue = 0;
  // 2 + 2 + 4 = 8: two 16-bit bounds and a 4-byte float.
  float VigorishAmount = 0.0f;
  RT_FIELDS(LowValue, HighValue, VigorishAmount)
  bool operator==(const VigorishSign&) const = default;
};

// 14 bytes on disk.
struct RetractableStuff {
  // 2 + 2 + 4 + 4 + 2 = 14: the two 32-bit fields sit between the 16-bit ones, in declared order.
  int16_t Penetration = 0;
  int16_t Shuffles = 0;
  int32_t PenetrationDivisor = 0;
  int32_t PenetrationDifference = 0;
  int16_t ActualPenetration = 0;
  RT_FIELDS(Penetration, Shuffles, PenetrationDivisor, PenetrationDifference, ActualPenetration)
  bool operator==(const RetractableStuff&) const = default;
};

// 8 bytes on disk.
struct RewashEvery {
  int16_t Rounds = 0;
  int16_t Shoes = 0;
  int16_t Hours = 0;
  int16_t Count = 0;
  RT_FIELDS(Rounds, Shoes, Hours, Count)
  bool operator==(const RewashEvery&) const = default;
};

// Two 32-bit counters, 8 bytes by the same rule. The environment's TableSpecs nests it as
// ClumpSwitchesInHole.
struct ClumpSwitches {
  int32_t Happened = 0;
  int32_t Undetermined = 0;
  RT_FIELDS(Happened, Undetermined)
  bool operator==(const ClumpSwitches&) const = default;
};

// Nothing here checks that Minimum is no greater than Maximum. Both TableLimitDescriptor and the
// environment's TableLimitDescriptorBlock nest it.
struct TableLimitsItem {
  int16_t Minimum = 0;
  int16_t Maximum = 0;
  RT_FIELDS(Minimum, Maximum)
  bool operator==(const TableLimitsItem&) const = default;
};

// --- Inside the table control record ----------------------------------------------

// 96 + 2 + 25 + 2 bytes and the description with its length.
struct CasinoIdentification {
  // In the 96 + 2 + 25 + 2 count, the 96 is three 32-byte fonts, 2 is ID, 25 is CasinoName and the
  // last 2 is WasJustLoaded, so this bool takes two bytes on disk. Description alone is
  // variable-length. The environment's TableControl keeps it as a fixed 50-byte array instead.
  std::string Description;
  rt::BoundedArray<AFont, rt::Dim<1, 3>> Font;
  int16_t ID = 0;
  rt::BoundedArray<uint8_t, rt::Dim<1, 25>> CasinoName;
  bool WasJustLoaded = false;
  RT_FIELDS(Description, Font, ID, CasinoName, WasJustLoaded)
  bool operator==(const CasinoIdentification&) const = default;
};

struct ConsequtiveBreakData {
  // Eleven 32-bit entries indexed 1 through 11. BreaksMax is a separate field that nothing here
  // ties to them.
  rt::BoundedArray<int32_t, rt::Dim<1, 11>> Breaks;
  int16_t BreaksMax = 0;
  RT_FIELDS(Breaks, BreaksMax)
  bool operator==(const ConsequtiveBreakData&) const = default;
};

struct DealerParticulars {
  int16_t BreakRatio = 0;
  int16_t Flag = 0;
  int16_t Number = 0;
  int32_t Switches = 0;
  RT_FIELDS(BreakRatio, Flag, Number, Switches)
  bool operator==(const DealerParticulars&) const = default;
};

struct PlayerParticulars {
  int32_t Arrivals = 0;
  int16_t BankRotary = 0;
  int16_t BankSegments = 0;
  // One entry for each seat, 1 through 7.
  rt::BoundedArray<int16_t, rt::Dim<1, 7>> BJ;
  int16_t Count = 0;
  int32_t Departures = 0;
  // Fourteen entries, [1..7][0..1]. The environment's TableControl holds the same shape as
  // PlayerIndex, but in single bytes rather than 32-bit values.
  rt::BoundedArray<int32_t, rt::Dim<1, 7>, rt::Dim<0, 1>> Index;  // seat by column
  RT_FIELDS(Arrivals, BankRotary, BankSegments, BJ, Count, Departures, Index)
  bool operator==(const PlayerParticulars&) const = default;
};

struct RecyclingPossibilities {
  int16_t AwaitingRecyling = 0;
  int16_t ToRecycle = 0;
  RT_FIELDS(AwaitingRecyling, ToRecycle)
  bool operator==(const RecyclingPossibilities&) const = default;
};

// The front and back links of the waiting-player list.
struct CBLink {
  // Zero for both ends is the default. The environment records repeat this shape as WaitListLink.
  int16_t Front = 0;
  int16_t Back = 0;
  RT_FIELDS(Front, Back)
  bool operator==(const CBLink&) const = default;
};

// --- Inside the shuffle descriptor record -----------------------------------------

struct IncrementalShoeParticulars {
  // Operation is 32-bit while the two points are 16-bit, for 8 bytes in all by the field-size
  // rule.
  int32_t Operation = 0;
  int16_t EndPoint = 0;
  int16_t StartPoint = 0;
  RT_FIELDS(Operation, EndPoint, StartPoint)
  bool operator==(const IncrementalShoeParticulars&) const = default;
};

struct ShuffleParticulars {
  float Pick = 0.0f;
  int16_t Reps = 0;
  int16_t Reps2 = 0;
  bool SloppyIntertwine = false;
  int32_t StripRequirements = 0;  // a StripRequirementPossibilities value, unchecked
  int16_t SwapQ1 = 0;
  int16_t SwapQ2 = 0;
  int16_t Tiers = 0;
  int16_t Type = 0;
  int16_t Variability = 0;
  // Four instructions, indexed 0 through 3.
  rt::BoundedArray<olmarest::ShuffleInstructions, rt::Dim<0, 3>> Instructions;
  RT_FIELDS(Pick, Reps, Reps2, SloppyIntertwine, StripRequirements, SwapQ1, SwapQ2, Tiers, Type, Variability,
            Instructions)
  bool operator==(const ShuffleParticulars&) const = default;
};

struct HolecardSwitchActivity {
  int32_t HolecardMethod = 0;  // a HolecardSwitchPossibilities value, unchecked
  bool HolecardVisibly = false;
  RT_FIELDS(HolecardMethod, HolecardVisibly)
  bool operator==(const HolecardSwitchActivity&) const = default;
};

struct WashParticulars {
  int32_t Count = 0;
  int32_t Depth = 0;  // a WashDepthPossibilities value, unchecked
  bool hasOccured = false;
  int16_t RifflesAfter = 0;
  int16_t RifflesBefore = 0;
  // A plain int32_t with no enum named for it here.
  int32_t Type = 0;
  RT_FIELDS(Count, Depth, hasOccured, RifflesAfter, RifflesBefore, Type)
  bool operator==(const WashParticulars&) const = default;
};

// --- Inside the table setup record (TableSpecificationsRecord) ---------------------

// Limits, their description (a text with its length) and the round they hold since.
struct TableLimitDescriptor {
  // The description is text stored with its length. The environment's TableLimitDescriptorBlock
  // holds a fixed 10-byte array instead.
  TableLimitsItem Limits;
  std::string LimitsDescription;
  int16_t SinceRoundNumber = 0;
  RT_FIELDS(Limits, LimitsDescription, SinceRoundNumber)
  bool operator==(const TableLimitDescriptor&) const = default;
};

struct DoublePossibilities {
  bool Any2Cards = false;
  bool Split = false;
  bool Three3Plus = false;
  RT_FIELDS(Any2Cards, Split, Three3Plus)
  bool operator==(const DoublePossibilities&) const = default;
};

struct HardDoublePossibilities {
  bool Double9Allowed = false;
  bool Double10Allowed = false;
  bool Double11Allowed = false;
  RT_FIELDS(Double9Allowed, Double10Allowed, Double11Allowed)
  bool operator==(const HardDoublePossibilities&) const = default;
};

struct SpecialtyGamePossibilities {
  bool DoubleExposureGame = false;
  bool FlamingoBlackjackPot = false;
  bool LuckyLadiesSideBet = false;
  // The one 16-bit member among Booleans, so it can hold values other than 0 and 1.
  int16_t MultiActionBlackjack = 0;
  bool OverUnderSideBet = false;
  bool PlayersChoiceGame = false;
  bool RoyalMatchSideBet = false;
  bool Spanish21Game = false;
  bool SixToFiveBlackjack = false;
  bool SuperFun21Game = false;
  bool SuperSevensSideBet = false;
  RT_FIELDS(DoubleExposureGame, FlamingoBlackjackPot, LuckyLadiesSideBet, MultiActionBlackjack,
            OverUnderSideBet, PlayersChoiceGame, RoyalMatchSideBet, Spanish21Game, SixToFiveBlackjack,
            SuperFun21Game, SuperSevensSideBet)
  bool operator==(const SpecialtyGamePossibilities&) const = default;
};

}  // namespace ostrevin

