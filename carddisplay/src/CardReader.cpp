/*
 * Draws a hole-card reader: a picture box edged by four border lines, red and green light labels,
 * ACE and TEN button labels, and an activation check box. Each light setter records a state and
 * repaints its label, and the Turn helpers light one light while darkening the other.
 * CheckThisHoleCardForBlackjack presses the button for the up card and pauses while letting events
 * run. It then lights red or green depending on whether the up card and hole card form a
 * ten-and-ace pair, emits the matching signal and releases the button. Showing and hiding the
 * border works by recolouring the lines between a saved colour and the picture's back colour.
 */
#include "tessivar/CardReader.h"

#include <QPalette>
#include <cmath>

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/font.h"
#include "forms/units.h"
#include "rt/error.h"
#include "rt/pump.h"

namespace tessivar {

namespace {

constexpr uint32_t kButtonFore = 0x00404040u;
constexpr uint32_t kDesignBorderColor = 0x00C0C0C0u;
// The picture box's own back colour (the button face).
constexpr uint32_t kPictureBack = 0x8000000Fu;

void Paint(forms::Label& light, uint32_t colour) { light.BackColor(colour); }

}  // namespace

// pictureBackColor_ is set in the initializer list because the palette below and the Border getter
// compare against it.
CardReader::CardReader(QWidget* parent) : forms::UserControl(parent), pictureBackColor_(kPictureBack) {
  resize(forms::SizeTwips(kWidthTwips, kHeightTwips));

  picCardReader_ = forms::Make<forms::PictureBox>(this, "picCardReader", {0, 0, kWidthTwips, kHeightTwips});
  picCardReader_->setToolTip("Holecard Reader");
  QPalette p = picCardReader_->palette();
  p.setColor(QPalette::Window, forms::FromOleColor(pictureBackColor_));
  picCardReader_->setPalette(p);
  // The border lies on the picture's edges, in its pixels.
  for (int16_t i = 1; i <= 4; ++i) {
    // The lines are created without end points; the Resize call at the end of the constructor
    // places them.
    auto* line = CardReaderBorder.Add(i, new forms::Line(picCardReader_));
    line->BorderColor(kDesignBorderColor);
  }

  lblCardReaderRedLight_ = forms::Make<forms::Label>(this, "lblCardReaderRedLight", {75, 45, 180, 180});
  // Both lights start lit; ReadProperties later sets them according to the mode.
  lblCardReaderRedLight_->BackColor(kRedLit);
  lblCardReaderRedLight_->ToolTipText("Red-L.E.D.");
  lblCardReaderGreenLight_ = forms::Make<forms::Label>(this, "lblCardReaderGreenLight", {330, 45, 180, 180});
  lblCardReaderGreenLight_->BackColor(kGreenLit);
  lblCardReaderGreenLight_->ToolTipText("Green L.E.D.");

  // All button labels share size, colours and font; only the name, left edge, caption and tip
  // differ.
  auto button = [this](const char* name, int left, const char* caption, const char* tip) {
    auto* b = forms::Make<forms::Label>(this, name, {left, 255, 210, 210});
    b->Caption(caption);
    b->BackColor(kButtonWhite);
    b->ForeColor(kButtonFore);
    b->Font(forms::StdFont::Create("Lucida Console", 8.25f));
    b->Alignment(forms::LabelAlignment::Center);
    b->ToolTipText(tip);
    return b;
  };
  labelACEButton_ = button("labelACEButton", 45, "A", "Pressed when dealer has an ACE Up");
  labelTENButton_ = button("labelTENButton", 330, "T", "Pressed when dealer has a TEN Up");

  checkActivate_ = forms::Make<forms::CheckBox>(this, "checkActivate", {195, 0, 195, 150});
  checkActivate_->Font(forms::StdFont::Create("MS Sans Serif", 8.25f));
  checkActivate_->ToolTipText("Holecard Reader Activate Button");

  savedBorderColor_ = kDesignBorderColor;
  Resize();
}

// ---------------------------------------------------------------- layout

void CardReader::Resize() {
  forms::detail::SetGeometryNow(picCardReader_, QRect(0, 0, width(), height()));
  // Whole pixels of the picture.
  const float w = static_cast<float>(std::lround(forms::Extender(*picCardReader_).Width() / forms::kTwipsPerPixel));
  const float h = static_cast<float>(std::lround(forms::Extender(*picCardReader_).Height() / forms::kTwipsPerPixel));
  CardReaderBorder(1).SetPoints(0, 0, w, 0);
  CardReaderBorder(2).SetPoints(0, h - 1, w, h - 1);
  CardReaderBorder(3).SetPoints(0, 0, 0, h);
  CardReaderBorder(4).SetPoints(w - 1, 0, w - 1, h - 1);
}

// ---------------------------------------------------------------- activate button

CardReaderActivateButtonPossibilities CardReader::ActivateButtonIs() const {
  // The button state is kept in the check box's Top: the setter moves the box to the enum's
  // numeric value, and this getter reads it back rounded.
  return static_cast<CardReaderActivateButtonPossibilities>(std::lround(forms::Extender(*checkActivate_).Top()));
}

void CardReader::ActivateButtonIs(CardReaderActivateButtonPossibilities v) {
  forms::Extender(*checkActivate_).Top(static_cast<float>(v));
}

bool CardReader::ActivateButtonEnabled() const { return forms::Extender(*checkActivate_).Enabled(); }

void CardReader::ActivateButtonEnabled(bool v) {
  forms::Extender(*checkActivate_).Enabled(v);
  // Enabling also ticks the check box, and disabling clears it.
  checkActivate_->Value(v ? 1 : 0);
}

bool CardReader::ActivateButtonVisibility() const { return forms::Extender(*checkActivate_).Visible(); }
void CardReader::ActivateButtonVisibility(bool v) { forms::Extender(*checkActivate_).Visible(v); }

// ---------------------------------------------------------------- border

bool CardReader::Border() const { return CardReaderBorder(1).BorderColor() != pictureBackColor_; }

void CardReader::Border(bool v) {
  if (!v) savedBorderColor_ = CardReaderBorder(1).BorderColor();
  uint32_t colour = v ? savedBorderColor_ : pictureBackColor_;
  for (auto& [i, line] : CardReaderBorder) line->BorderColor(colour);
}

uint32_t CardReader::BorderColor() const { return CardReaderBorder(1).BorderColor(); }

void CardReader::BorderColor(uint32_t v) {
  // savedBorderColor_ is not touched here. Setting any colour other than the back colour makes
  // Border() report true.
  for (auto& [i, line] : CardReaderBorder) line->BorderColor(v);
}

// ---------------------------------------------------------------- lights

void CardReader::GreenLightIs(CardReaderLightPossibilities v) {
  green_ = v;
  // Only the numeric value 1 paints the lit colour; any other value paints kLightOff, though the
  // value is still stored.
  Paint(*lblCardReaderGreenLight_, static_cast<int32_t>(v) == 1 ? kGreenLit : kLightOff);
}

void CardReader::RedLightIs(CardReaderLightPossibilities v) {
  red_ = v;
  Paint(*lblCardReaderRedLight_, static_cast<int32_t>(v) == 1 ? kRedLit : kLightOff);
}

void CardReader::TurnGreenLightOn() {
  // Lighting green darkens red, so after either Turn helper exactly one light is lit.
  GreenLightIs(CardReaderLightPossibilities::CardReaderGreenLightIsOn);
  RedLightIs(CardReaderLightPossibilities::CardReaderRedLightIsOff);
}

void CardReader::TurnRedLightOn() {
  RedLightIs(CardReaderLightPossibilities::CardReaderRedLightIsOn);
  GreenLightIs(CardReaderLightPossibilities::CardReaderGreenLightIsOff);
}

void CardReader::ToggleGreenLight() {
  // Toggling on goes through TurnGreenLightOn, so red also goes out; toggling off leaves red as it
  // is.
  if (green_ == CardReaderLightPossibilities::CardReaderGreenLightIsOn)
    GreenLightIs(CardReaderLightPossibilities::CardReaderGreenLightIsOff);
  else TurnGreenLightOn();
}

void CardReader::ToggleRedLight() {
  if (red_ == CardReaderLightPossibilities::CardReaderRedLightIsOn)
    RedLightIs(CardReaderLightPossibilities::CardReaderRedLightIsOff);
  else TurnRedLightOn();
}

void CardReader::CardReaderReset() {
  GreenLightIs(CardReaderLightPossibilities::CardReaderGreenLightIsOff);
  RedLightIs(CardReaderLightPossibilities::CardReaderRedLightIsOff);
  labelACEButton_->BackColor(kButtonWhite);
  labelTENButton_->BackColor(kButtonWhite);
}

void CardReader::DealerHasBlackjack() {
  TurnRedLightOn();
  emit theDealerHasBlackjack();
}

void CardReader::DealerHasNoBlackjack() {
  TurnGreenLightOn();
  emit theDealerDoesNotHaveBlackjack();
}

// ---------------------------------------------------------------- reading

void CardReader::CheckThisHoleCardForBlackjack(const std::shared_ptr<ulvarine::playCard>& theHoleCard,
                                               const BlackjackCheckPossibilities& theUpCardIs) {
  const int32_t up = static_cast<int32_t>(theUpCardIs);
  // Only up values 1 and 10 have a button; any other value raises before anything is pressed or
  // lit.
  forms::Label* button = up == 1 ? labelACEButton_ : up == 10 ? labelTENButton_ : nullptr;
  if (!button) rt::Raise(rt::err::ObjectNotSet);
  button->BackColor(kButtonPressed);
  // PauseAndYield lets other events run for a second while the button shows pressed.
  rt::PauseTimer().PauseAndYield(1.0);
  // The hole card is checked only after the pause.
  rt::Need(theHoleCard);
  const int16_t hole = theHoleCard->ActualValue();
  // Blackjack needs one card worth 10 and the other worth 1, e.g. up 10 with hole 1; up 1 with
  // hole 1 lights green.
  if ((up == 10 && hole == 1) || (up == 1 && hole == 10)) DealerHasBlackjack();
  else DealerHasNoBlackjack();
  rt::PauseTimer().PauseAndYield(0.5);
  button->BackColor(kButtonWhite);
}

// ---------------------------------------------------------------- life cycle

void CardReader::ReadProperties(const forms::PropertyBag& PropBag) {
  (void)PropBag;
  // The bag is ignored and the mode alone decides: at run time both lights go on and the reader is
  // shown, and at design time both go off and the reader is hidden.
  if (Ambient().UserMode) {
    RedLightIs(CardReaderLightPossibilities::CardReaderRedLightIsOn);
    GreenLightIs(CardReaderLightPossibilities::CardReaderGreenLightIsOn);
    Extender().Visible(true);
  } else {
    RedLightIs(CardReaderLightPossibilities::CardReaderRedLightIsOff);
    GreenLightIs(CardReaderLightPossibilities::CardReaderGreenLightIsOff);
    Extender().Visible(false);
  }
}

}  // namespace tessivar
