#pragma once
// Arrays with a lower and an upper bound per dimension, as the run time dimensions
// them; an index outside the bounds, or any use before dimensioning, raises 9.
#include <cstdint>
#include <deque>
#include <type_traits>
#include <initializer_list>
#include <utility>
#include <vector>

#include "rt/error.h"

namespace rt {

struct Bounds {
  int32_t lower;
  int32_t upper;
};

template <class T>
class Array {
 public:
  // Booleans live in a deque: vector<bool> cannot hand out references to its elements.
  using Storage = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

  Array() = default;
  // One dimension, lower..upper.
  Array(int32_t lower, int32_t upper) { ReDim({{lower, upper}}); }
  explicit Array(std::initializer_list<Bounds> dims) { ReDim(dims); }

  void ReDim(std::initializer_list<Bounds> dims) { ReDim(std::vector<Bounds>(dims)); }
  void ReDim(std::vector<Bounds> dims) {
    size_t n = 1;
    for (auto& d : dims) {
      if (d.upper < d.lower - 1) Raise(err::SubscriptOutOfRange);
      n *= static_cast<size_t>(d.upper - d.lower + 1);
    }
    dims_ = std::move(dims);
    data_.assign(n, T{});
  }
  // Keeps the values of a one-dimensional array that stay within the new bounds.
  void ReDimPreserve(int32_t lower, int32_t upper) {
    if (upper < lower - 1) Raise(err::SubscriptOutOfRange);  // before anything moves
    Storage old = std::move(data_);
    int32_t oldLower = dims_.empty() ? lower : dims_[0].lower;
    ReDim({{lower, upper}});
    for (size_t i = 0; i < old.size(); ++i) {
      int64_t idx = oldLower + static_cast<int64_t>(i);
      if (idx >= lower && idx <= upper) data_[static_cast<size_t>(idx - lower)] = std::move(old[i]);
    }
  }
  void Erase() {
    dims_.clear();
    data_.clear();
  }
  bool Dimensioned() const { return !dims_.empty(); }
  int32_t Dimensions() const { return static_cast<int32_t>(dims_.size()); }
  int32_t LBound(int32_t dim = 1) const { return Dim(dim).lower; }
  int32_t UBound(int32_t dim = 1) const { return Dim(dim).upper; }

  template <class... I>
  T& operator()(I... idx) {
    return data_[Offset({static_cast<int32_t>(idx)...})];
  }
  template <class... I>
  const T& operator()(I... idx) const {
    return data_[Offset({static_cast<int32_t>(idx)...})];
  }
  Storage& Data() { return data_; }
  const Storage& Data() const { return data_; }

 private:
  const Bounds& Dim(int32_t dim) const {
    if (dim < 1 || dim > Dimensions()) Raise(err::SubscriptOutOfRange);
    return dims_[static_cast<size_t>(dim - 1)];
  }
  size_t Offset(std::initializer_list<int32_t> idx) const {
    if (idx.size() != dims_.size()) Raise(err::SubscriptOutOfRange);
    size_t off = 0;
    size_t k = 0;
    for (int32_t i : idx) {
      const Bounds& d = dims_[k++];
      if (i < d.lower || i > d.upper) Raise(err::SubscriptOutOfRange);
      off = off * static_cast<size_t>(d.upper - d.lower + 1) + static_cast<size_t>(i - d.lower);
    }
    return off;
  }

  std::vector<Bounds> dims_;
  Storage data_;
};

}  // namespace rt
