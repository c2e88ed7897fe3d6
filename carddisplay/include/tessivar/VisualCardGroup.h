#pragma once
// A row of one to six scrollable cards side by side. The host sets and reads each card's
// value and suit; whenever a card reports a new value, a group of one or two cards raises
// CardTotalIS with the blackjack total (aces 1, picture cards 10) and the two values.
#include <array>
#include <cstdint>
#include <memory>

#include "forms/controlarray.h"
#include "forms/usercontrol.h"
#include "harrowel/IntegerData.h"
#include "tessivar/VisualCardObject2.h"

namespace tessivar {

enum class forWhichCardPossibilities : int32_t {
  noWhichCard = 0,
  forCard1 = 1,
  forCard2 = 2,
  forCard3 = 3,
  forCard4 = 4,
  forCard5 = 5,
  forCard6 = 6,
};

enum class GroupBorderStylePossibilities : int32_t { GroupHasNoBorder = 0, GroupHasABorder = 1 };

class VisualCardGroup : public forms::UserControl {
  Q_OBJECT

 public:
  explicit VisualCardGroup(QWidget* parent = nullptr);

  // Each card's place: 1600 twips wide, 1700 high, side by side.
  static constexpr int kCardWidthTwips = 1600;
  static constexpr int kCardHeightTwips = 1700;

  void Card1Value(int16_t v);
  void Card2Value(int16_t v);
  // Of a present card; another number raises 340.
  int16_t CardSuitFor(const forWhichCardPossibilities& WhichCard) const;
  void CardSuitFor(const forWhichCardPossibilities& WhichCard, int16_t v);
  int16_t CardValueFor(const forWhichCardPossibilities& WhichCard) const;
  void CardValueFor(const forWhichCardPossibilities& WhichCard, int16_t v);
  GroupBorderStylePossibilities GroupBorderStyle() const { return static_cast<GroupBorderStylePossibilities>(borderStyle_); }
  void GroupBorderStyle(GroupBorderStylePossibilities v);
  int16_t NumberOfCards() const { return cardCount_ ? cardCount_->Value() : 1; }
  // Adds or removes cards (card 1 always stays) and makes the control N cards wide.
  void NumberOfCards(int16_t v);
  bool ScrollBarsVisible() const;
  // For every present card and for the cards added later.
  void ScrollBarsVisible(bool v);

 signals:
  void CardTotalIS(int16_t CardTotal, int16_t Card1Value, int16_t Card2Value);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  harrowel::IntegerData& Count();
  VisualCardObject2* MakeCard(int16_t index, int leftTwips);
  void CardReported(int16_t index, int16_t value);
  VisualCardObject2& Card(int32_t which) const { return GroupCardObject(which); }

  forms::ControlArray<VisualCardObject2> GroupCardObject{"GroupCardObject"};
  std::unique_ptr<harrowel::IntegerData> cardCount_;
  std::array<int16_t, 7> cardValues_{};
  bool scrollBarsForNewCards_ = false;
  int32_t borderStyle_ = 0;
};

}  // namespace tessivar
