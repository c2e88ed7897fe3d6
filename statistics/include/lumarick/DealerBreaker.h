#pragma once
// The dealer-break analyser: takes a histogram of dealer breaks (element -1 the number of
// observations, bins 0 to 100 the counts) with the break and round counts of the last and
// the current shoe, and raises eight statistics, in a fixed order, before the call
// returns: lowest and highest occupied bin, the two shoe ratios, mean, median, mode and
// the weighted mode over a window of bins.
#include <cstdint>

#include "lumarick/Records.h"
#include "rt/array.h"
#include "rt/event.h"

namespace lumarick {

class DealerBreaker {
 public:
  void AnalyzerOptions(int16_t AdvancedMode, int16_t WeightedModeWindow, int16_t LastShoeBreaks,
                       int16_t LastShoeRounds, int16_t ShoeBreaks, int16_t ShoeRounds);
  // Copies the histogram in and runs the analysis.
  void AnalyzeThisBreakData(const DealerBreakData& thisBreakData);
  // Sets histogram element i to the array's element i for every index of the array (the
  // other elements keep their values), then runs the analysis. Every index must lie in
  // -1 to 100: the bounds are checked before anything is stored (9).
  void AnalyzeThisBreakDataArray(const rt::Array<int32_t>& thisBreakData);

  rt::Event<int32_t> theComputedMeanIs;                   // (ComputedMeanValue)
  rt::Event<int32_t> theComputedLowestIs;                 // (ComputedLowestValue)
  rt::Event<int32_t> theComputedHighestIs;                // (ComputedHighestValue)
  rt::Event<float> theComputedLastShoeIs;                 // (ComputedLastShoeValue)
  rt::Event<float> theComputedThisShoeIs;                 // (ComputedThisShoeValue)
  rt::Event<float> theComputedMedianIs;                   // (ComputedMedianValue)
  rt::Event<int32_t> theComputedModeIs;                   // (ComputedModeValue)
  rt::Event<int32_t, int32_t> theComputedWeightedModeIs;  // (ComputedWeightedModeValue, ComputedWeightedModeWindowValue)

 private:
  void Analyze();

  int16_t advancedMode_ = 0;
  int16_t weightedModeWindow_ = 0;
  int16_t lastShoeBreaks_ = 0;
  int16_t lastShoeRounds_ = 0;
  int16_t shoeBreaks_ = 0;
  int16_t shoeRounds_ = 0;
  DealerBreakData histogram_;
};

}  // namespace lumarick
