#pragma once
// A fixed-size array stored inline in a record, with the bounds its record declares per
// index (-1 to 1, 1 to 7 by 0 to 1, ...). An index outside its bounds raises the run-time
// subscript error (9). Records stay plain values: copying one copies its arrays.
//
// The index order in memory is a parameter: by default the last index varies fastest,
// which is the order most records are written in, so Data() walks the elements in file
// order. A file written first index fastest says so with FirstIndexFastest before its
// bounds: BoundedArray<T, FirstIndexFastest, Dim<1, 10>, Dim<2, 22>>.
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

// The index orders.
struct LastIndexFastest {};
struct FirstIndexFastest {};

namespace detail {
// The bounds of an array, after the order that may lead them.
template <class... Dims>
struct BoundsOf {
  static constexpr bool kFirstFastest = false;
  static constexpr size_t kRank = sizeof...(Dims);
  static constexpr std::array<int32_t, kRank> kLower{Dims::lower...};
  static constexpr std::array<int32_t, kRank> kUpper{Dims::upper...};
  static constexpr std::array<size_t, kRank> kExtent{Dims::size...};
};
template <class... Dims>
struct BoundsOf<LastIndexFastest, Dims...> : BoundsOf<Dims...> {};
template <class... Dims>
struct BoundsOf<FirstIndexFastest, Dims...> : BoundsOf<Dims...> {
  static constexpr bool kFirstFastest = true;
};
}  // namespace detail

template <class T, class... OrderAndDims>
class BoundedArray {
  using Bounds = detail::BoundsOf<OrderAndDims...>;

 public:
  using value_type = T;
  static constexpr size_t kRank = Bounds::kRank;
  static_assert(kRank >= 1);
  static constexpr size_t kSize = [] {
    size_t n = 1;
    for (size_t e : Bounds::kExtent) n *= e;
    return n;
  }();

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
  static constexpr int32_t LBound(size_t dim = 1) { return Bounds::kLower[dim - 1]; }
  static constexpr int32_t UBound(size_t dim = 1) { return Bounds::kUpper[dim - 1]; }

  // The elements in memory order.
  std::array<T, kSize>& Data() { return data_; }
  const std::array<T, kSize>& Data() const { return data_; }
  bool operator==(const BoundedArray&) const = default;

 private:
  static void Step(size_t& off, int32_t i, size_t k) {
    if (i < Bounds::kLower[k] || i > Bounds::kUpper[k]) [[unlikely]]
      Raise(err::SubscriptOutOfRange);
    off = off * Bounds::kExtent[k] + static_cast<size_t>(i - Bounds::kLower[k]);
  }
  static size_t Offset(const std::array<int32_t, kRank>& idx) {
    size_t off = 0;
    if constexpr (Bounds::kFirstFastest) {
      for (size_t k = kRank; k-- > 0;) Step(off, idx[k], k);
    } else {
      for (size_t k = 0; k < kRank; ++k) Step(off, idx[k], k);
    }
    return off;
  }

  std::array<T, kSize> data_{};
};

}  // namespace rt
