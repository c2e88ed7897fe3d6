#pragma once
// The running values a counting player watches: StrategyDataData holds them as numbers,
// StrategyDataBlock as display texts formatted from a StrategyDataData. Also the records
// of the same values offered to hosts, and an occurrence list whose members answer empty.
#include <cstdint>
#include <memory>
#include <string>

#include "rt/variant.h"

namespace pellarow {

enum class BiasRatingPossibilities : int32_t { noBiasRating = 0 };
enum class TargetRatingPossibilities : int32_t { noTargetRating = 0 };
enum class ClumpTypePossibilities : int32_t {
  ClumpTypeIsPlayerPlus = 20, ClumpTypeIsPlayerMinus = 10, ClumpTypeIsNeutral = 0,
  ClumpTypeIsDealerMinus = -10, ClumpTypeIsDealerPlus = -20,
};
enum class ODELimits : int16_t { BottomODEEntry = -100, TopODEEntry = 100 };

struct OccuranceDescriptorEntry {
  int16_t OccuranceIndex = 0;
  int32_t Occurances = 0;
};

// Allows passing of Strategy Tracking-Data to a Strategy Data Marquis.
struct StrategyDataBlockStringData {
  std::string AceCount, ActionHold, AdjustedCount, BiasRating, ClumpType, CoreCardCount, DealerBreaks,
      DealerHandStiff, DealerHandStrong, DropHold, EndingTotal, FiveCount, RunningCount, TargetRating, TenCount,
      TrueCount;
};

struct StrategyDataBlockDataBlock {
  int16_t AceCount = 0;
  float ActionHold = 0;
  int16_t AdjustedCount = 0;
  BiasRatingPossibilities BiasRating = BiasRatingPossibilities::noBiasRating;
  int32_t ClumpType = 0;
  int16_t CoreCardCount = 0;
  float DealerBreaks = 0;
  float DealerHandStiff = 0;
  float DealerHandStrong = 0;
  float DealerEndingTotal = 0;
  float DropHold = 0;
  int16_t FiveCount = 0;
  int16_t RunningCount = 0;
  TargetRatingPossibilities TargetRating = TargetRatingPossibilities::noTargetRating;
  int16_t TenCount = 0;
  int16_t TrueCount = 0;
};

class StrategyDataData {
 public:
#define PELLAROW_SDD_PROPERTY(Type, Name) \
  Type Name() const { return Name##_; }   \
  void Name(Type v) { Name##_ = v; }
  PELLAROW_SDD_PROPERTY(int16_t, AceCount)
  PELLAROW_SDD_PROPERTY(int16_t, AdjustedCount)
  PELLAROW_SDD_PROPERTY(BiasRatingPossibilities, BiasRating)
  PELLAROW_SDD_PROPERTY(ClumpTypePossibilities, ClumpType)
  PELLAROW_SDD_PROPERTY(int16_t, CoreCardCount)
  PELLAROW_SDD_PROPERTY(float, DealerBreaks)
  PELLAROW_SDD_PROPERTY(float, DealerHandStiff)
  PELLAROW_SDD_PROPERTY(float, DealerHandStrong)
  PELLAROW_SDD_PROPERTY(float, DealerEndingTotal)
  PELLAROW_SDD_PROPERTY(int16_t, FiveCount)
  PELLAROW_SDD_PROPERTY(int16_t, RunningCount)
  PELLAROW_SDD_PROPERTY(TargetRatingPossibilities, TargetRating)
  PELLAROW_SDD_PROPERTY(int16_t, TenCount)
  PELLAROW_SDD_PROPERTY(int16_t, TrueCount)
#undef PELLAROW_SDD_PROPERTY

 private:
  int16_t AceCount_ = 0;
  int16_t AdjustedCount_ = 0;
  BiasRatingPossibilities BiasRating_ = BiasRatingPossibilities::noBiasRating;
  ClumpTypePossibilities ClumpType_ = ClumpTypePossibilities::ClumpTypeIsNeutral;
  int16_t CoreCardCount_ = 0;
  float DealerBreaks_ = 0;
  float DealerHandStiff_ = 0;
  float DealerHandStrong_ = 0;
  float DealerEndingTotal_ = 0;
  int16_t FiveCount_ = 0;
  int16_t RunningCount_ = 0;
  TargetRatingPossibilities TargetRating_ = TargetRatingPossibilities::noTargetRating;
  int16_t TenCount_ = 0;
  int16_t TrueCount_ = 0;
};

class StrategyDataBlock {
 public:
  // Keeps the data (an empty reference gets a new, zeroed one) and formats the counts,
  // ratings, clump type and dealer breaks into the texts; ActionHold, DealerHandStiff,
  // DealerHandStrong, DropHold and EndingTotal are left as they are.
  void HereIsSomeStrategyDataBlockData(const std::shared_ptr<StrategyDataData>& aStrategyDataBlock);
  const std::shared_ptr<StrategyDataData>& Data() const { return data_; }

#define PELLAROW_SDB_TEXT(Name)                               \
  const std::string& Name() const { return text_.Name; }      \
  void Name(const std::string& v) { text_.Name = v; }
  PELLAROW_SDB_TEXT(AceCount)
  PELLAROW_SDB_TEXT(ActionHold)
  PELLAROW_SDB_TEXT(AdjustedCount)
  PELLAROW_SDB_TEXT(BiasRating)
  PELLAROW_SDB_TEXT(ClumpType)
  PELLAROW_SDB_TEXT(CoreCardCount)
  PELLAROW_SDB_TEXT(DealerBreaks)
  PELLAROW_SDB_TEXT(DealerHandStiff)
  PELLAROW_SDB_TEXT(DealerHandStrong)
  PELLAROW_SDB_TEXT(DropHold)
  PELLAROW_SDB_TEXT(EndingTotal)
  PELLAROW_SDB_TEXT(FiveCount)
  PELLAROW_SDB_TEXT(RunningCount)
  PELLAROW_SDB_TEXT(TargetRating)
  PELLAROW_SDB_TEXT(TenCount)
  PELLAROW_SDB_TEXT(TrueCount)
#undef PELLAROW_SDB_TEXT

 private:
  StrategyDataBlockStringData text_;
  std::shared_ptr<StrategyDataData> data_;
};

// An occurrence list with nothing in it.
class aGenericODEList {
 public:
  ODELimits BottomEntry() const { return ODELimits{0}; }
  ODELimits BottomEntryIndex() const { return ODELimits{0}; }
  rt::Variant PreviousValue(int16_t WhichPrevious, int16_t forWhichCount) const {
    (void)WhichPrevious;
    (void)forWhichCount;
    return {};
  }
  void Reset() {}
  ODELimits TopEntry() const { return ODELimits{0}; }
  ODELimits TopEntryIndex() const { return ODELimits{0}; }
};

}  // namespace pellarow
