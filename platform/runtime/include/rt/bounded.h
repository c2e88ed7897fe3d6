#pragma once
// A fixed-size array stored inline in a record, with the bounds its record declares per
// index (-1 to 1, 1 to 7 by 0 to 1, ...). The last index varies fastest in memory, which
// is the order a record is written in, so Data() walks the elements in file order. An
// index outside its bounds raises the run-time subscript error (9). Records stay plain
// values: copying one copies its arrays.
#include <array>
#include <cstddef>
#include <cstdint>

#include "rt/error.h"

namespace rt {

template <int32_t Lower, int32_t Upper>
struct Dim {
  static_assert(Upper >= Lower);
  static constexpr int32_t lower = Lower;
  static constexpr int32_t upper = Upper;
  static constexpr size_t size = static_cast<size_t>(Upper - Lower + 1);
};

template <class T, class... Dims>
class BoundedArray {
 public:
  static_assert(sizeof...(Dims) >= 1);
  using value_type = T;
  static constexpr size_t kRank = sizeof...(Dims);
  static constexpr size_t kSize = (Dims::size * ...);

  template <class... I>
    requires(sizeof...(I) == kRank)
  T& operator()(I... idx) {
    return data_[Offset({static_cast<int32_t>(idx)...})];
  }
  template <class... I>
    requires(sizeof...(I) == kRank)
  const T& operator()(I... idx) const {
    return data_[Offset({static_cast<int32_t>(idx)...})];
  }
  // Bounds of index `dim` (1-based), as LBound and UBound give them.
  static constexpr int32_t LBound(size_t dim = 1) { return kLower[dim - 1]; }
  static constexpr int32_t UBound(size_t dim = 1) { return kUpper[dim - 1]; }

  std::array<T, kSize>& Data() { return data_; }
  const std::array<T, kSize>& Data() const { return data_; }
  bool operator==(const BoundedArray&) const = default;

 private:
  static constexpr std::array<int32_t, kRank> kLower{Dims::lower...};
  static constexpr std::array<int32_t, kRank> kUpper{Dims::upper...};
  static constexpr std::array<size_t, kRank> kExtent{Dims::size...};

  static size_t Offset(const std::array<int32_t, kRank>& idx) {
    size_t off = 0;
    for (size_t k = 0; k < kRank; ++k) {
      if (idx[k] < kLower[k] || idx[k] > kUpper[k]) [[unlikely]]
        Raise(err::SubscriptOutOfRange);
      off = off * kExtent[k] + static_cast<size_t>(idx[k] - kLower[k]);
    }
    return off;
  }

  std::array<T, kSize> data_{};
};

}  // namespace rt
