/*
 * Shows a row of VisualCardObject2 cards, kept in the GroupCardObject control array from index 1
 * and placed edge to edge, each kCardWidthTwips wide. NumberOfCards grows or shrinks the array and
 * sets the control's width to match. MakeCard connects each card's CardValueIs signal to
 * CardReported, tagged with that card's index. CardReported stores the value and, when the group
 * holds one or two cards, emits CardTotalIS. Count is made on first use and starts at 1, matching
 * the card the constructor builds.
 */
#include "tessivar/VisualCardGroup.h"

#include <QPainter>

#include "forms/design.h"
#include "forms/extender.h"
#include "rt/arith.h"
#include "rt/error.h"

namespace tessivar {

VisualCardGroup::VisualCardGroup(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kCardWidthTwips, kCardHeightTwips));
  MakeCard(1, 0);
}

// Starts at 1 because the constructor has already made card 1; whatever creates Count first sees
// that value.
harrowel::IntegerData& VisualCardGroup::Count() {
  if (!cardCount_) {
    cardCount_ = std::make_unique<harrowel::IntegerData>();
    cardCount_->Value(1);
  }
  return *cardCount_;
}

VisualCardObject2* VisualCardGroup::MakeCard(int16_t index, int leftTwips) {
  auto* card = forms::Make(GroupCardObject, index, this, {leftTwips, 0, kCardWidthTwips, kCardHeightTwips});
  card->ReadProperties(forms::PropertyBag());
  // The index is captured by value, so each card's reports carry its own slot number into
  // CardReported.
  connect(card, &VisualCardObject2::CardValueIs, this, [this, index](int16_t value) { CardReported(index, value); });
  return card;
}

// ---------------------------------------------------------------- cards

void VisualCardGroup::Card1Value(int16_t v) { Card(1).CardValue(static_cast<DisplayCardValues>(v)); }
void VisualCardGroup::Card2Value(int16_t v) { Card(2).CardValue(static_cast<DisplayCardValues>(v)); }

int16_t VisualCardGroup::CardSuitFor(const forWhichCardPossibilities& WhichCard) const {
  return static_cast<int16_t>(Card(static_cast<int32_t>(WhichCard)).CardSuit());
}

void VisualCardGroup::CardSuitFor(const forWhichCardPossibilities& WhichCard, int16_t v) {
  Card(static_cast<int32_t>(WhichCard)).CardSuit(static_cast<DisplaySuitValues>(v));
}

int16_t VisualCardGroup::CardValueFor(const forWhichCardPossibilities& WhichCard) const {
  return static_cast<int16_t>(Card(static_cast<int32_t>(WhichCard)).CardValue());
}

void VisualCardGroup::CardValueFor(const forWhichCardPossibilities& WhichCard, int16_t v) {
  Card(static_cast<int32_t>(WhichCard)).CardValue(static_cast<DisplayCardValues>(v));
}

// Shrinking removes cards from the highest index down to max(v+1, 2), so card 1 always stays: c=4,
// v=1 removes 4, 3, 2, and v=0 removes the same three. Growing must run upward, because each new
// card is placed at the Left of card i-1 plus one card width.
void VisualCardGroup::NumberOfCards(int16_t v) {
  const int16_t c = Count().Value();
  if (v < c) {
    for (int32_t i = c; i >= std::max<int32_t>(v + 1, 2); --i) {
      GroupCardObject.Remove(i);
      // A card that is gone no longer counts in the total.
      if (i <= 6) cardValues_[static_cast<size_t>(i)] = 0;
    }
  } else if (v > c) {
    for (int32_t i = c + 1; i <= v; ++i) {
      // Card 1 is never removed, so a group counted down to 0 still has it.
      if (GroupCardObject.Exists(i)) continue;
      const int left = static_cast<int>(forms::Extender(Card(i - 1)).Left()) + kCardWidthTwips;
      VisualCardObject2* card = MakeCard(static_cast<int16_t>(i), left);
      // A new card takes the bar setting last given to ScrollBarsVisible; -1 shows the bars and 0
      // hides them.
      card->ScrollBarVisibility(scrollBarsForNewCards_ ? -1 : 0);
      card->setVisible(true);
    }
  }
  Count().Value(v);
  // The width is v card widths, checked to fit in 16 bits. For v=0 the width is 0 even though card
  // 1 still exists.
  const int16_t width = rt::CheckInt16(int32_t{v} * kCardWidthTwips);
  Width(width);
}

void VisualCardGroup::CardReported(int16_t index, int16_t value) {
  // Only slots 1 to 6 are used; any other index raises before anything is stored.
  if (index < 1 || index > 6) rt::Raise(rt::err::SubscriptOutOfRange);
  cardValues_[static_cast<size_t>(index)] = value;
  const int16_t count = Count().Value();
  if (count != 1 && count != 2) return;
  int16_t total = 0;
  // Each slot is capped at 10 before the checked 16-bit sum. For example, values 12 and 7 give 10
  // + 7 = 17.
  for (size_t slot = 1; slot <= 6; ++slot) total = rt::Add16(total, std::min<int16_t>(cardValues_[slot], 10));
  int16_t card1 = static_cast<int16_t>(Card(1).CardValue());
  // With a single card, the second face is reported as 0.
  int16_t card2 = count == 2 ? static_cast<int16_t>(Card(2).CardValue()) : int16_t{0};
  emit CardTotalIS(total, card1, card2);
}

// ---------------------------------------------------------------- look

bool VisualCardGroup::ScrollBarsVisible() const { return Card(1).ScrollBarVisibility() != 0; }

void VisualCardGroup::ScrollBarsVisible(bool v) {
  // Applies the setting to every existing card, and stores it for cards that NumberOfCards adds
  // later.
  for (auto& [index, card] : GroupCardObject) card->ScrollBarVisibility(v ? -1 : 0);
  scrollBarsForNewCards_ = v;
}

void VisualCardGroup::GroupBorderStyle(GroupBorderStylePossibilities v) {
  borderStyle_ = static_cast<int32_t>(v);
  update();
}

void VisualCardGroup::paintEvent(QPaintEvent* e) {
  forms::UserControl::paintEvent(e);
  // The border is drawn over the base paint only for GroupHasABorder. Shrinking the rect by one
  // pixel keeps its right and bottom edges inside the widget.
  if (borderStyle_ != static_cast<int32_t>(GroupBorderStylePossibilities::GroupHasABorder)) return;
  QPainter p(this);
  p.setPen(Qt::black);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tessivar
