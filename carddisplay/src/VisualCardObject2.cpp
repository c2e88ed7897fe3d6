#include "tessivar/VisualCardObject2.h"

#include "forms/design.h"
#include "rt/arith.h"
#include "rt/error.h"

namespace tessivar {

namespace {

bool IsADisplaySuit(int32_t v) { return v == 10 || v == 20 || v == 30 || v == 40; }

}  // namespace

VisualCardObject2::VisualCardObject2(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kWidthTwips, kHeightTwips));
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
  scrollCardValueChange_->LargeChange(3);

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
  scrollCardValueChange_->Value(rt::CheckInt16(static_cast<int32_t>(v)));
}

void VisualCardObject2::ScrollBarVisibility(int16_t v) {
  scrollBarVisibility_ = v != 0;
  scrollCardSuitChange_->setVisible(scrollBarVisibility_);
  scrollCardValueChange_->setVisible(scrollBarVisibility_);
}

void VisualCardObject2::Suit(DisplaySuitValues v) {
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

void VisualCardObject2::ReadProperties(const forms::PropertyBag& PropBag) {
  VisualCard_->ToolTipText(PropBag.ReadProperty("ToolTipText", rt::Variant(std::string())).ToText());
  VisualCard_->CardBack(static_cast<CardBackPossibilities>(
      PropBag.ReadProperty("CardBack", rt::Variant(static_cast<int16_t>(VisualCard_->CardBack()))).ToInteger()));
  VisualCard_->Value(static_cast<DisplayCardValues>(PropBag.ReadProperty("Value", rt::Variant(int16_t{1})).ToInteger()));
  VisualCard_->Suit(static_cast<DisplaySuitValues>(PropBag.ReadProperty("Suit", rt::Variant(int16_t{10})).ToInteger()));
}

void VisualCardObject2::WriteProperties(forms::PropertyBag& PropBag) {
  PropBag.WriteProperty("ToolTipText", rt::Variant(VisualCard_->ToolTipText()), rt::Variant(std::string()));
  PropBag.WriteProperty("CardBack", rt::Variant(static_cast<int16_t>(VisualCard_->CardBack())), rt::Variant(int16_t{0}));
  PropBag.WriteProperty("Value", rt::Variant(static_cast<int16_t>(VisualCard_->Value())), rt::Variant(int16_t{1}));
  PropBag.WriteProperty("Suit", rt::Variant(static_cast<int16_t>(VisualCard_->Suit())), rt::Variant(int16_t{10}));
}

}  // namespace tessivar
