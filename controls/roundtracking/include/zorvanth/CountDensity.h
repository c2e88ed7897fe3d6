#pragma once
// A frequency table of running-count values from MINCount to MAXCount (-100 to 100 when
// made): how often each value occurred, its most frequent value and its mean.
#include <cstdint>
#include <vector>

namespace zorvanth {

class CountDensity {
 public:
  CountDensity() { MinCountMaxCount(-100, 100); }

  // A copy of the table, first entry for the table's lowest value.
  std::vector<int32_t> CountDensityData() const { return table_; }
  // The property CountDensity (C++ keeps that name for the class): the occurrences of a
  // value; outside the table 9.
  int32_t CountDensityOf(int16_t forThisCount) const;
  // The mean value, the fraction dropped; 11 with no occurrences, 6 beyond 32767
  // occurrences or a sum beyond 32 bits.
  int32_t DensityMean() const;
  // The lowest of the most frequent values; 0 with no occurrences.
  int32_t DensityMode() const;
  // The lets only store the limit: the table keeps its size.
  int32_t MAXCount() const { return maxCount_; }
  void MAXCount(int32_t v) { maxCount_ = v; }
  int32_t MINCount() const { return minCount_; }
  void MINCount(int32_t v) { minCount_ = v; }
  // Both limits and a new all-zero table for them.
  void MinCountMaxCount(int32_t newMINCount, int32_t newMAXCount);
  // One occurrence of the value, clamped to the limits.
  void ThisCountOccured(int16_t ThisCountIndex);

 private:
  int32_t& Entry(int32_t v);
  int32_t Entry(int32_t v) const;

  int32_t minCount_ = 0;
  int32_t maxCount_ = 0;
  int32_t tableLow_ = 0;
  std::vector<int32_t> table_;
};

}  // namespace zorvanth
