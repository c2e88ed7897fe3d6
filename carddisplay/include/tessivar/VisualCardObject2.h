#pragma once
// A card picked by scrolling: the library's visual card with a horizontal scroll bar for
// the suit below it and a vertical one for the value to its right. Moving either bar shows
// the chosen card at once and reports the value by CardValueIs; every other member passes
// to the inner card.
#include <cstdint>
#include <string>

#include <QPixmap>

#include "forms/propertytable.h"
#include "forms/scrollbar.h"
#include "forms/usercontrol.h"
#include "tessivar/VisualCardObject.h"

namespace tessivar {

class VisualCardObject2 : public forms::UserControl {
  Q_OBJECT

 public:
  explicit VisualCardObject2(QWidget* parent = nullptr);

  static constexpr int kWidthTwips = 1455;
  static constexpr int kHeightTwips = 1695;

  QPixmap ActualPicture() const { return VisualCard_->ActualPicture(); }
  void ActualPicture(const QPixmap& v) { VisualCard_->ActualPicture(v); }
  DisplaySuitValues OrvaneCardSuit() const { return VisualCard_->Suit(); }
  void OrvaneCardSuit(DisplaySuitValues v) { VisualCard_->Suit(v); }
  CardBackPossibilities CardBack() const { return VisualCard_->CardBack(); }
  void CardBack(CardBackPossibilities v);
  DisplaySuitValues CardSuit() const { return VisualCard_->Suit(); }
  // A display suit (10 to 40) goes to the inner card and its tenth to the suit bar; a
  // card suit 1 to 4 goes to both as it is; anything else the bar refuses (380) before
  // anything changes.
  void CardSuit(DisplaySuitValues v);
  // The value bar's position.
  DisplayCardValues CardValue() const { return static_cast<DisplayCardValues>(scrollCardValueChange_->Value()); }
  // The inner card's CardValue, then the value bar (1 to 13; else 380, the inner card
  // keeping the number).
  void CardValue(DisplayCardValues v);
  bool Enabled() const { return VisualCard_->Enabled(); }
  void Enabled(bool v) { VisualCard_->Enabled(v); }
  void MakeThisCardA(const int32_t& thisCardValue, const int32_t& thisCardSuit) {
    VisualCard_->MakeThisCardA(thisCardValue, thisCardSuit);
  }
  int16_t RawDisplayCard() const { return VisualCard_->RawDisplayCard(); }
  void RawDisplayCard(int16_t v) { VisualCard_->RawDisplayCard(v); }
  void ResetThisCard() { VisualCard_->ResetThisCard(); }
  // True (-1) or False (0).
  int16_t ScrollBarVisibility() const { return scrollBarVisibility_ ? -1 : 0; }
  // Any value but 0 shows both bars; 0 hides them.
  void ScrollBarVisibility(int16_t v);
  DisplaySuitValues Suit() const { return VisualCard_->Suit(); }
  void Suit(DisplaySuitValues v);
  void TheCardBacksShouldBe(const CardBackPossibilities& v) { VisualCard_->TheCardBacksShouldBe(v); }
  std::string ToolTipText() const { return VisualCard_->ToolTipText(); }
  void ToolTipText(const std::string& v);
  void TurnTheCardSideWays() { VisualCard_->TurnTheCardSideWays(); }
  DisplayCardValues Value() const { return VisualCard_->Value(); }
  void Value(DisplayCardValues v);
  TypeOfVisualCard VisualCardStyle() const { return VisualCard_->VisualCardStyle(); }
  void VisualCardStyle(TypeOfVisualCard v);
  void ZOrder(int16_t ZOrderNewValue) { VisualCard_->ZOrder(ZOrderNewValue); }

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  void CardValueIs(int16_t CardValue);

 private:
  // The saved properties: names, defaults, and how each is read and set.
  static const forms::PropertyTable<VisualCardObject2>& Properties();
  void SuitBarMoved();
  void ValueBarMoved();
  void Redraw();
  void Announce(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }

  VisualCardObject* VisualCard_;
  forms::ScrollBar* scrollCardSuitChange_;
  forms::ScrollBar* scrollCardValueChange_;
  int16_t suit_ = 1;
  int16_t value_ = 1;
  bool scrollBarVisibility_ = true;
};

}  // namespace tessivar
