#pragma once
// The card-association window: the last WindowSize card values pushed, oldest first,
// read by slot around the middle card (slot 0; negative slots are older cards). Private
// to the library.
#include <algorithm>
#include <array>
#include <cstdint>

#include "harrowel/IntegerData.h"

namespace lumarick {

class CardAssocWindow {
 public:
  static constexpr int16_t kSmallest = 2;
  static constexpr int16_t kLargest = 13;

  CardAssocWindow() { size_.Value(kSmallest); }

  int16_t MinusEnd() const { return minusEnd_; }
  int16_t PlusEnd() const { return plusEnd_; }
  // Drops the oldest card when the window holds WindowSize cards or more, then appends.
  void PutThisInTheWindow(int16_t v) {
    if (count_ >= size_.Value()) {
      std::copy(cards_.begin() + 1, cards_.begin() + count_, cards_.begin());
      --count_;
    }
    cards_[static_cast<size_t>(count_)] = v;
    ++count_;
  }
  void ResetTheWindow() { count_ = 0; }
  int16_t WindowSize() const { return size_.Value(); }
  // Clamps to 2 to 13; the slots run from -(size / 2) to size / 2.
  void WindowSize(int16_t v) {
    if (v < kSmallest) v = kSmallest;
    if (v > kLargest) v = kLargest;
    size_.Value(v);
    plusEnd_ = static_cast<int16_t>(v / 2);
    minusEnd_ = static_cast<int16_t>(-plusEnd_);
  }
  int16_t WindowSlot() const { return slot_; }
  // The card at list position k + WindowSize - PlusEnd (1 = oldest); outside the list, 5.
  int16_t WindowSlotContents(int16_t k) const;

 private:
  std::array<int16_t, kLargest> cards_{};  // oldest first
  int32_t count_ = 0;
  harrowel::IntegerData size_;
  int16_t plusEnd_ = 0;
  int16_t minusEnd_ = 0;
  int16_t slot_ = 0;  // never changed
};

}  // namespace lumarick
