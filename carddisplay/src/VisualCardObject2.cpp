/*
 * Builds a card widget from an inner VisualCardObject, with a horizontal suit bar (1 to 4) below
 * it and a vertical value bar (1 to 13) to its right. Moving either bar stores its position in
 * suit_ or value_, redraws the inner card through MakeThisCardA and emits CardValueIs. CardSuit
 * and CardValue work the other way: they set the inner card first, then move the matching bar.
 * Saved properties go through a static PropertyTable whose getters and setters act directly on the
 * inner card.
 */
#include "tessivar/VisualCardObject2.h"

#include "forms/design.h"
#include "rt/arith.h"
#include "rt/error.h"

namespace tessivar {

namespace {

// CardSuit divides these four suit codes by ten to get bar positions 1 to 4.
bool IsADisplaySuit(int32_t v) { return v == 10 || v == 20 || v == 30 || v == 40; }

}  // namespace

VisualCardObject2::VisualCardObject2(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kWidthTwips, kHeightTwips));
  // The inner card takes the top-left 1200 by 1440 twips; the bars are laid along its bottom and
  // right edges.
  VisualCard_ = forms::Make<VisualCardObject>(this, "VisualCard", {0, 0, 1200, 1440});
  VisualCard_->ReadProperties(forms::PropertyBag());

  scrollCardSuitChange_ = forms::Make<forms::ScrollBar>(this, "scrollCardSuitChange", {0, 1440, 1215, 255});
  scrollCardSuitChange_->Orientation(Qt::Horizontal);
  scrollCardSuitChange_->Min(1);
  scrollCardSuitChange_->Max(4);
  scrollCardSuitChange_->Value(1);

  scrollCardValueChange_ = forms::Make<forms::ScrollBar>(this, "scrollCardValueChange", {1200, 0, 255, 1455});
  scrollCardValueChange_->Orientation(Qt::Vertical);
  scrollCardValueChange_->Min(1);
  scrollCardValueChange_->Max(13);
  scrollCardValueChange_->Value(1);
  // A click in the trough moves the value by 3.
  scrollCardValueChange_->LargeChange(3);

  // Change and Scroll go to the same slot, so dragging a thumb redraws the card while it moves,
  // not only on release.
  connect(scrollCardSuitChange_, &forms::ScrollBar::Change, this, &VisualCardObject2::SuitBarMoved);
  connect(scrollCardSuitChange_, &forms::ScrollBar::Scroll, this, &VisualCardObject2::SuitBarMoved);
  connect(scrollCardValueChange_, &forms::ScrollBar::Change, this, &VisualCardObject2::ValueBarMoved);
  connect(scrollCardValueChange_, &forms::ScrollBar::Scroll, this, &VisualCardObject2::ValueBarMoved);
}

// ---------------------------------------------------------------- the bars

void VisualCardObject2::SuitBarMoved() {
  suit_ = scrollCardSuitChange_->Value();
  Redraw();
}

void VisualCardObject2::ValueBarMoved() {
  value_ = scrollCardValueChange_->Value();
  Redraw();
}

void VisualCardObject2::Redraw() {
  // Draws from the stored value_ and suit_, not from the bars, so the card shows whatever both
  // fields last held.
  VisualCard_->MakeThisCardA(value_, suit_);
  int16_t value = value_;
  emit CardValueIs(value);
}

// ---------------------------------------------------------------- properties

void VisualCardObject2::CardBack(CardBackPossibilities v) {
  VisualCard_->CardBack(v);
  Announce("CardBack");
}

void VisualCardObject2::CardSuit(DisplaySuitValues v) {
  const int32_t suit = static_cast<int32_t>(v);
  // The bar takes the card suit; a number it would refuse changes nothing at all.
  const int32_t barSuit = IsADisplaySuit(suit) ? suit / 10 : suit;
  if (barSuit < scrollCardSuitChange_->Min() || barSuit > scrollCardSuitChange_->Max())
    rt::Raise(rt::err::InvalidPropertyValue);
  Announce("Suit");
  VisualCard_->Suit(v);
  scrollCardSuitChange_->Value(static_cast<int16_t>(barSuit));
}

void VisualCardObject2::CardValue(DisplayCardValues v) {
  Announce("Value");
  VisualCard_->CardValue(v);
  // The bar is moved only after the inner card has the new value; the value must fit in 16 bits.
  scrollCardValueChange_->Value(rt::CheckInt16(static_cast<int32_t>(v)));
}

void VisualCardObject2::ScrollBarVisibility(int16_t v) {
  // Any nonzero value, including the -1 that VisualCardGroup passes, shows both bars.
  scrollBarVisibility_ = v != 0;
  scrollCardSuitChange_->setVisible(scrollBarVisibility_);
  scrollCardValueChange_->setVisible(scrollBarVisibility_);
}

void VisualCardObject2::Suit(DisplaySuitValues v) {
  // Unlike CardSuit, this leaves the suit bar where it is and checks no range.
  VisualCard_->Suit(v);
  Announce("Suit");
}

void VisualCardObject2::ToolTipText(const std::string& v) {
  VisualCard_->ToolTipText(v);
  Announce("ToolTipText");
}

void VisualCardObject2::Value(DisplayCardValues v) {
  VisualCard_->Value(v);
  Announce("Value");
}

void VisualCardObject2::VisualCardStyle(TypeOfVisualCard v) {
  VisualCard_->VisualCardStyle(v);
  Announce("VisualCardStyle");
}

// ---------------------------------------------------------------- saved properties

const forms::PropertyTable<VisualCardObject2>& VisualCardObject2::Properties() {
  using T = VisualCardObject2;
  // A bag without the back leaves the inner card's current one.
  static const auto table =
      forms::PropertyTable<T>()
          .Add<std::string>("ToolTipText", "", [](const T& c) { return c.VisualCard_->ToolTipText(); },
                            [](T& c, std::string v) { c.VisualCard_->ToolTipText(v); })
          .AddKeepingCurrent<int16_t>(
              "CardBack", 0, [](const T& c) { return static_cast<int16_t>(c.VisualCard_->CardBack()); },
              [](T& c, int16_t v) { c.VisualCard_->CardBack(static_cast<CardBackPossibilities>(v)); })
          .Add<int16_t>("Value", 1, [](const T& c) { return static_cast<int16_t>(c.VisualCard_->Value()); },
                        [](T& c, int16_t v) { c.VisualCard_->Value(static_cast<DisplayCardValues>(v)); })
          .Add<int16_t>("Suit", 10, [](const T& c) { return static_cast<int16_t>(c.VisualCard_->Suit()); },
                        [](T& c, int16_t v) { c.VisualCard_->Suit(static_cast<DisplaySuitValues>(v)); });
  // The table is built once, on the first call, and shared by every instance. Entries absent from
  // a bag take their defaults: an empty tooltip, Value 1 and Suit 10.
  return table;
}

void VisualCardObject2::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }

void VisualCardObject2::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace tessivar
