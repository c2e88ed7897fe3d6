#pragma once
// The run time's ordered collection: items 1..Count, optional keys matched regardless
// of case, add at the end or before or after a position. Vector-backed so that card
// containers move their items in bulk.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/error.h"
#include "rt/format.h"

namespace rt {

template <class T>
class Collection {
 public:
  using value_type = T;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  int32_t Count() const { return static_cast<int32_t>(items_.size() - head_); }
  bool Empty() const { return items_.size() == head_; }

  // Adds at the end, or before or after an existing position (1-based).
  // A position the collection does not hold raises 9; a duplicate key raises 457.
  void Add(T item, std::string_view key = {}, std::optional<int32_t> before = std::nullopt,
           std::optional<int32_t> after = std::nullopt) {
    if (before && after) Raise(err::InvalidCall);
    size_t at = items_.size();
    if (before) at = CheckedIndex(*before);
    if (after) at = CheckedIndex(*after) + 1;
    if (!key.empty()) {
      if (FindKey(key) >= 0) Raise(err::DuplicateKey);
      if (keys_.size() < items_.size()) keys_.resize(items_.size());
      keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(at), LCase(key));
    } else if (!keys_.empty()) {
      keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(std::min(at, keys_.size())), std::string());
    }
    if (at == items_.size())
      items_.push_back(std::move(item));
    else
      items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  }
  void AddBefore(T item, int32_t before) { Add(std::move(item), {}, before); }
  void AddAfter(T item, int32_t after) { Add(std::move(item), {}, std::nullopt, after); }

  T& Item(int32_t index) { return items_[CheckedIndex(index)]; }
  const T& Item(int32_t index) const { return items_[CheckedIndex(index)]; }
  // A key the collection does not hold raises 5.
  T& Item(std::string_view key) { return items_[KeyIndex(key)]; }
  const T& Item(std::string_view key) const { return items_[KeyIndex(key)]; }
  bool HasKey(std::string_view key) const { return FindKey(key) >= 0; }

  void Remove(int32_t index) {
    size_t i = CheckedIndex(index);
    if (i == head_) {
      DropFront(1);
      return;
    }
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < keys_.size()) keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  void Remove(std::string_view key) { Remove(static_cast<int32_t>(KeyIndex(key) - head_) + 1); }
  // Removes item 1 and hands it back (9 when empty).
  T TakeFirst() {
    size_t i = CheckedIndex(1);
    T item = std::move(items_[i]);
    DropFront(1);
    return item;
  }
  void Clear() {
    items_.clear();
    keys_.clear();
    head_ = 0;
  }

  // Bulk moves (keys are not carried): take `count` items starting at `index` out, and
  // insert a run of items before `index` (Count()+1 appends).
  std::vector<T> TakeRange(int32_t index, int32_t count) {
    if (count < 0 || index < 1 || index - 1 + count > Count()) Raise(err::SubscriptOutOfRange);
    const size_t at = head_ + static_cast<size_t>(index - 1);
    auto first = items_.begin() + static_cast<std::ptrdiff_t>(at);
    std::vector<T> out(std::make_move_iterator(first), std::make_move_iterator(first + count));
    if (index == 1) {
      DropFront(static_cast<size_t>(count));
      return out;
    }
    items_.erase(first, first + count);
    if (!keys_.empty()) {
      auto kf = keys_.begin() + static_cast<std::ptrdiff_t>(std::min(at, keys_.size()));
      auto kl = keys_.begin() + static_cast<std::ptrdiff_t>(std::min(at + static_cast<size_t>(count), keys_.size()));
      keys_.erase(kf, kl);
    }
    return out;
  }
  std::vector<T> TakeAll() {
    Compact();
    keys_.clear();
    std::vector<T> out;
    out.swap(items_);
    return out;
  }
  void InsertRange(int32_t before, std::vector<T> run) {
    if (before < 1 || before > Count() + 1) Raise(err::SubscriptOutOfRange);
    const size_t at = head_ + static_cast<size_t>(before - 1);
    if (!keys_.empty()) {
      if (keys_.size() < items_.size()) keys_.resize(items_.size());
      keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(at), run.size(), std::string());
    }
    if (items_.empty()) {
      items_ = std::move(run);
      return;
    }
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(run.begin()),
                  std::make_move_iterator(run.end()));
  }
  void AppendRange(std::vector<T> run) { InsertRange(Count() + 1, std::move(run)); }
  // Moves every item of `from` to the end, as AppendRange(from.TakeRange(1, from.Count()))
  // does, without a list in between; `from` is left empty. Keys are not carried (the
  // collection's own keys stay, `from`'s go).
  void AppendAll(Collection& from) {
    if (&from == this) {
      Compact();
      keys_.clear();
      return;
    }
    if (from.Empty()) return;
    if (Empty() && keys_.empty()) {
      // Nothing here: the other list's storage is taken whole.
      from.Compact();
      items_.swap(from.items_);
      from.items_.clear();
      from.keys_.clear();
      return;
    }
    items_.insert(items_.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    if (!keys_.empty()) keys_.resize(items_.size());
    from.items_.clear();
    from.keys_.clear();
    from.head_ = 0;
  }

  iterator begin() { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
  const_iterator end() const { return items_.end(); }
  // The items in order, for algorithms that work on the whole list at once.
  std::vector<T>& Items() {
    Compact();
    keys_.clear();
    return items_;
  }
  const std::vector<T>& Items() const {
    Compact();
    return items_;
  }

 private:
  // Items [0, head_) of the vector are gone: taking from the front only advances head_,
  // so dealing a whole list costs no shifting. The gone prefix is dropped once it is
  // more than half of the vector (or when nothing is left), and whenever the whole
  // vector is handed out; every holder of the collection sees the same items throughout.
  void DropFront(size_t count) {
    for (size_t i = head_; i < head_ + count; ++i) items_[i] = T();
    head_ += count;
    if (head_ == items_.size()) {
      items_.clear();
      keys_.clear();
      head_ = 0;
    } else if (head_ * 2 > items_.size()) {
      Compact();
    }
  }
  void Compact() const {
    if (head_ == 0) return;
    items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
    if (!keys_.empty())
      keys_.erase(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(std::min(head_, keys_.size())));
    head_ = 0;
  }
  size_t CheckedIndex(int32_t index) const {
    if (index < 1 || index > Count()) Raise(err::SubscriptOutOfRange);
    return head_ + static_cast<size_t>(index - 1);
  }
  int32_t FindKey(std::string_view key) const {
    for (size_t i = head_; i < keys_.size(); ++i)
      if (!keys_[i].empty() && EqualsNoCase(keys_[i], key)) return static_cast<int32_t>(i);
    return -1;
  }
  size_t KeyIndex(std::string_view key) const {
    int32_t i = FindKey(key);
    if (i < 0) Raise(err::InvalidCall);
    return static_cast<size_t>(i);
  }

  // Mutable so that a read of the whole list can drop the gone prefix first.
  mutable std::vector<T> items_;
  mutable std::vector<std::string> keys_;  // empty while no item has a key; aligned with items_
  mutable size_t head_ = 0;
};

}  // namespace rt
