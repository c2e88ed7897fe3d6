/*
 * Tallies how often each running count occurs, in a table that starts at the lower limit
 * tableLow_. MinCountMaxCount sizes the table and must run before any tally. ThisCountOccured
 * clamps a count into the limits and bumps its entry. DensityMode and DensityMean then read the
 * table.
 */
#include "zorvanth/CountDensity.h"

#include <cstdlib>

#include "rt/arith.h"
#include "rt/error.h"

namespace zorvanth {

int32_t& CountDensity::Entry(int32_t v) {
  // A count maps to its offset from the low limit: with limits -10..10, count -3 lands at index 7.
  const int64_t at = int64_t{v} - tableLow_;
  if (at < 0 || at >= static_cast<int64_t>(table_.size())) rt::Raise(rt::err::SubscriptOutOfRange);
  return table_[static_cast<size_t>(at)];
}

// The const read goes through the checked non-const lookup and returns the entry's value.
int32_t CountDensity::Entry(int32_t v) const { return const_cast<CountDensity*>(this)->Entry(v); }

int32_t CountDensity::CountDensityOf(int16_t forThisCount) const { return Entry(forThisCount); }

void CountDensity::MinCountMaxCount(int32_t newMINCount, int32_t newMAXCount) {
  minCount_ = newMINCount;
  maxCount_ = newMAXCount;
  tableLow_ = newMINCount;
  const int64_t size = int64_t{newMAXCount} - newMINCount + 1;
  // An upper limit below the lower one makes an empty table.
  if (size > 65536) rt::Raise(rt::err::OutOfMemory);
  table_.assign(size > 0 ? static_cast<size_t>(size) : 0, 0);
}

void CountDensity::ThisCountOccured(int16_t ThisCountIndex) {
  int32_t v = ThisCountIndex;
  // Counts beyond the limits are tallied on the end entries, so with limits -10..10 a count of 14
  // bumps the entry for 10.
  if (v > maxCount_) v = maxCount_;
  if (v < minCount_) v = minCount_;
  int32_t& d = Entry(v);
  d = rt::CheckInt32(int64_t{d} + 1);
}

int32_t CountDensity::DensityMode() const {
  int32_t best = 0;
  int32_t mode = 0;
  // The walk's index is a 16-bit number, as the limits are meant to be.
  for (int32_t v = minCount_; v <= maxCount_; v = rt::CheckInt16(int64_t{v} + 1)) {
    const int32_t d = Entry(rt::CheckInt16(v));
    // A strict greater-than keeps the lowest count among ties. An all-zero table returns 0.
    if (d > best) {
      best = d;
      mode = v;
    }
    // Leaving here stops the index from being stepped past maxCount_, a step that would fail the
    // 16-bit check when maxCount_ is 32767.
    if (v == maxCount_) break;
  }
  return mode;
}

int32_t CountDensity::DensityMean() const {
  int32_t sum = 0;
  int16_t total = 0;
  for (int64_t v = minCount_; v <= maxCount_; ++v) {
    const int32_t d = Entry(static_cast<int32_t>(v));
    if (d == 0) continue;
    sum = rt::CheckInt32(int64_t{sum} + v * d);
    total = rt::CheckInt16(int64_t{total} + d);
  }
  // A table with no tallies has nothing to average and raises DivisionByZero.
  if (total == 0) rt::Raise(rt::err::DivisionByZero);
  // Integer division truncates toward zero: one tally at -3 and one at 0 give -3 / 2 = -1.
  return sum / total;
}

}  // namespace zorvanth
