#include "lumarick/DealerBreaker.h"

#include <algorithm>

#include "rt/arith.h"
#include "rt/error.h"

namespace lumarick {

namespace {
// A shoe without rounds has a ratio of 0; the analysis goes on.
float Ratio(int16_t breaks, int16_t rounds) { return rounds != 0 ? rt::CSng(static_cast<double>(breaks) / rounds) : 0.0f; }
}  // namespace

void DealerBreaker::AnalyzerOptions(int16_t AdvancedMode, int16_t WeightedModeWindow, int16_t LastShoeBreaks,
                                    int16_t LastShoeRounds, int16_t ShoeBreaks, int16_t ShoeRounds) {
  advancedMode_ = AdvancedMode;
  weightedModeWindow_ = WeightedModeWindow;
  lastShoeBreaks_ = LastShoeBreaks;
  lastShoeRounds_ = LastShoeRounds;
  shoeBreaks_ = ShoeBreaks;
  shoeRounds_ = ShoeRounds;
}

void DealerBreaker::AnalyzeThisBreakData(const DealerBreakData& thisBreakData) {
  histogram_ = thisBreakData;
  Analyze();
}

void DealerBreaker::AnalyzeThisBreakDataArray(const rt::Array<int32_t>& thisBreakData) {
  const auto& occ = histogram_.Occurances;
  if (thisBreakData.Dimensions() != 1) rt::Raise(rt::err::SubscriptOutOfRange);
  const int32_t lower = thisBreakData.LBound();
  const int32_t upper = thisBreakData.UBound();
  if (upper >= lower && (lower < occ.LBound() || upper > occ.UBound())) rt::Raise(rt::err::SubscriptOutOfRange);
  for (int32_t i = lower; i <= upper; ++i) histogram_.Occurances(i) = thisBreakData(i);
  Analyze();
}

void DealerBreaker::Analyze() {
  const auto& occ = histogram_.Occurances;

  int32_t lowest = 100;
  for (int32_t i = 1; i <= 100; ++i)
    if (occ(i) > 0) {
      lowest = i;
      break;
    }
  theComputedLowestIs.Raise(lowest);

  int32_t highest = 0;
  for (int32_t i = 100; i >= 1; --i)
    if (occ(i) > 0) {
      highest = i;
      break;
    }
  theComputedHighestIs.Raise(highest);

  theComputedLastShoeIs.Raise(Ratio(lastShoeBreaks_, lastShoeRounds_));
  theComputedThisShoeIs.Raise(Ratio(shoeBreaks_, shoeRounds_));

  // Mean: bin i counts as i + 1.
  int32_t observations = 0;
  int32_t weighted = 0;
  for (int32_t i = 0; i <= 100; ++i) {
    const int32_t n = occ(i);
    if (n <= 0) continue;
    observations = rt::Add32(observations, n);
    weighted = rt::Add32(weighted, rt::Mul32(i + 1, n));
  }
  if (observations > 0) theComputedMeanIs.Raise(rt::CLng(static_cast<double>(weighted) / observations));

  // Median: the first bin where the running count passes half the observations; raised
  // only for an even number of observations.
  const int32_t half = rt::CLng(occ(-1) / 2.0);
  int32_t running = 0;
  int32_t median = 0;
  for (; median <= 100; ++median) {
    running = rt::Add32(running, occ(median));
    if (running > half) break;
  }
  if (occ(-1) % 2 == 0) theComputedMedianIs.Raise(rt::CSng((2.0 * median + 1) / 2));

  // Mode: the first of equal counts wins.
  int32_t most = 0;
  int32_t mode = 0;
  for (int32_t i = 0; i <= 100; ++i)
    if (occ(i) > most) {
      most = occ(i);
      mode = i;
    }
  theComputedModeIs.Raise(mode);

  // Weighted mode: windows of WeightedModeWindow bins, stepping by the window in advanced
  // mode 1 and by one bin otherwise; it continues from the mode, so a window must beat the
  // mode's count to replace it.
  const int32_t window = weightedModeWindow_;
  const int32_t step = advancedMode_ == 1 && window >= 1 ? window : 1;
  int32_t weightedMode = mode;
  for (int32_t d = 0; d <= 100; d += step) {
    const int32_t e = std::min(d + window - 1, 100);
    int32_t sum = 0;
    for (int32_t i = d; i <= e; ++i) sum = rt::Add32(sum, occ(i));
    if (sum > most) {
      most = sum;
      weightedMode = d;
    }
  }
  theComputedWeightedModeIs.Raise(weightedMode, window);
}

}  // namespace lumarick
