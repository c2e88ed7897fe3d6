#include "lumarick/CardAssocObject.h"

#include "CardAssocWindow.h"
#include "MiniMathRoutines.h"
#include "rt/error.h"
#include "ulvarine/aShoeOfCards.h"

namespace lumarick {

int16_t CardAssocWindow::WindowSlotContents(int16_t k) const {
  const int32_t position = k + size_.Value() - plusEnd_;
  if (position < 1 || position > count_) rt::Raise(rt::err::InvalidCall);
  return cards_[static_cast<size_t>(position - 1)];
}

namespace {

constexpr int16_t kNoType = static_cast<int16_t>(CardAssociationType::CardAssociationTypeIsIgnored);
constexpr int16_t kLow = static_cast<int16_t>(CardAssociationType::CardAssociationIsLow);
constexpr int16_t kHigh = static_cast<int16_t>(CardAssociationType::CardAssociationIsHigh);
constexpr int16_t kNeutral = static_cast<int16_t>(CardAssociationType::CardAssociationIsNeutral);

// The card type of each value 1 to 10; another value raises 9.
int16_t TypeOf(int16_t value) {
  static constexpr std::array<int16_t, 10> kTypes{kNoType, kLow,     kLow,     kLow,  kLow,
                                                  kNeutral, kNeutral, kNeutral, kHigh, kHigh};
  if (value < 1 || value > 10) rt::Raise(rt::err::SubscriptOutOfRange);
  return kTypes[static_cast<size_t>(value - 1)];
}

// The type a neighbour's value adds its extra hit under; 0 for an ace.
int16_t NeighbourColumn(int16_t s) {
  if (s >= 2 && s <= 5) return kLow;
  if (s >= 6 && s <= 8) return kNeutral;
  if (s == 9 || s == 10) return kHigh;
  return kNoType;
}

void Bump(int16_t& counter) { MiniMathRoutines::IncrementInteger(counter); }

}  // namespace

CardAssocObject::CardAssocObject() : window_(std::make_unique<CardAssocWindow>()) { window_->WindowSize(3); }

CardAssocObject::~CardAssocObject() = default;

void CardAssocObject::CardAssociationResolution(int32_t v) {
  if (v < CardAssocWindow::kSmallest || v > CardAssocWindow::kLargest) return;
  if (v % 2 == 0) ++v;
  window_->WindowSize(static_cast<int16_t>(v));
}

CardAssociation CardAssocObject::ComputeAssociationData() {
  const ulvarine::aShoeOfCards& shoe = rt::Need(shoe_);
  record_ = CardAssociation{};
  CardAssocWindow& window = *window_;
  // A pass starts from an empty window, so cards of an earlier pass (or of a wider
  // window before a change of resolution) never stand in its slots.
  window.ResetTheWindow();
  const int16_t p = window.PlusEnd();
  const int16_t cards = shoe.NumberOfCards();
  // The first middle card is examined once the window is full.
  for (int16_t i = 1; i <= 2 * p && i <= cards; ++i) window.PutThisInTheWindow(shoe.StaticCardValue(i));
  for (int32_t i = 2 * p + 1; i <= cards; ++i) {
    window.PutThisInTheWindow(shoe.StaticCardValue(static_cast<int16_t>(i)));
    const int16_t c = window.WindowSlotContents(0);  // card i - p
    const int16_t b = window.WindowSlotContents(-1);
    int16_t t = -1;  // the middle card's type, looked up once a slot counts
    for (int16_t j = window.MinusEnd(); j <= window.PlusEnd(); ++j) {
      if (j == 0) continue;
      const int16_t s = window.WindowSlotContents(j);
      if (s <= 0) continue;
      if (c != 0) Bump(record_.CardValueCount(c));
      if ((c == b || c == 1) && b != 0) Bump(record_.CardValue(c, b).FollowsHits);
      if (t < 0) t = TypeOf(c);
      if (c >= 2 && c <= 10) Bump(record_.CardTypeCount(t));
      Bump(record_.CardValue(c, s).Hits);
      if (t != kNoType) Bump(record_.CardValue(t, s).Hits);
      const int16_t column = NeighbourColumn(s);
      if (column != kNoType) {
        Bump(record_.CardValue(c, column).Hits);
        if (t != kNoType) Bump(record_.CardValue(t, column).Hits);
      }
    }
  }
  return record_;
}

}  // namespace lumarick
