/*
 * Lays out three captioned panels side by side: dealer-peek option buttons, automatic-win option
 * buttons, and a panel of game-variation check boxes with insurance kinds and a mid-sequence limit
 * field. Option buttons live in control arrays keyed by the index in their Choice row, and each
 * click emits that index cast to its enum. The value setters store a field and update the matching
 * controls without emitting anything. AllowDealerPeeking, AllowGameVariationChanges and
 * AutomaticWinning instead enable or disable a whole panel through Lock, and read back as 1 or -1.
 */
#include "draventh/GameVariations.h"

#include <string>

#include "forms/design.h"

namespace draventh {

namespace {

// index is both the button's key in its control array and the enum value its click emits.
struct Choice {
  int16_t index;
  const char* caption;
  const char* toolTip;
};

// Top to bottom.
constexpr Choice kPeeks[] = {
    {1, "&Aces only", "Dealer peeks under Aces only"},
    {3, "&Under Ace && 10", "Dealer peeks under both Aces & 10's"},
    {0, "Does not &Peek", "Dealer does not peek at the holecard"},
};
// Keys 7, 6, 5 and 0, emitted as AutomaticWinPossibilities; AutomaticWinValue selects by the same
// keys.
constexpr Choice kAutoWins[] = {
    {7, "on &7+ Cards", "Player Automatically wins with a 7-or-more-card hand."},
    {6, "on &6+ Cards", "Player Automatically wins with a 6-or-more-card hand."},
    {5, "on &5+ Cards", "Player Automatically wins with a 5-or-more-card hand."},
    {0, "No&t Allowed", "Automatic player wins not allowed"},
};

// A group panel's lock: 1 enables, -1 disables, anything else leaves it.
void Lock(QWidget& panel, int32_t v) {
  if (v == 1) panel.setEnabled(true);
  else if (v == -1) panel.setEnabled(false);
}
// Reads back only 1 or -1, so after Lock with any other value the getter reports whatever state
// the panel already had.
int32_t LockOf(const QWidget& panel) { return panel.isEnabled() ? 1 : -1; }

// Makes a captioned check box with a tooltip on the given parent.
forms::CheckBox* Box(QWidget* on, const char* name, forms::TwipsRect r, const char* caption, const char* toolTip) {
  auto* box = forms::Make<forms::CheckBox>(on, name, r);
  box->Caption(caption);
  box->ToolTipText(toolTip);
  return box;
}

}  // namespace

GameVariations::GameVariations(QWidget* parent) : forms::UserControl(parent) {
  ScaleMode(forms::ScaleUnits::Pixels);
  resize(forms::SizeTwips(8220, 1815));

  panelDealerPeeks_ = forms::Make<forms::Panel3D>(this, "panelDealerPeeks", {0, 0, 1995, 1810});
  panelAutoWin_ = forms::Make<forms::Panel3D>(this, "panelAutoWin", {2000, 0, 2050, 1810});
  panelGameVariations_ = forms::Make<forms::Panel3D>(this, "panelGameVariations", {4040, 0, 4200, 1810});
  panelDealerPeeks_->Caption("Dealer Peeks");
  panelAutoWin_->Caption("Automatic Win");
  panelGameVariations_->Caption("Game Variations");
  for (forms::Panel3D* p : {panelDealerPeeks_, panelAutoWin_, panelGameVariations_})
    p->CaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);

  // Peek buttons start at 330 twips and step 360 (330, 690, 1050); auto-win buttons start at 300
  // (300, 660, 1020, 1380).
  int top = 330;
  for (const Choice& c : kPeeks) {
    // Keys 1, 3 and 0 come from kPeeks, so the array is indexed by key, not by position.
    auto* b = forms::Make(optGamePeek, c.index, panelDealerPeeks_, {120, top, 1800, 300});
    b->Caption(c.caption);
    b->ToolTipText(c.toolTip);
    const auto value = static_cast<DealerPeekPossibilities>(c.index);
    connect(b, &forms::OptionButton::Click, this, [this, value] { emit DealerPeekChanged(value); });
    top += 360;
  }
  top = 300;
  for (const Choice& c : kAutoWins) {
    auto* b = forms::Make(optAutoWin, c.index, panelAutoWin_, {120, top, 1800, 300});
    b->Caption(c.caption);
    b->ToolTipText(c.toolTip);
    const auto value = static_cast<AutomaticWinPossibilities>(c.index);
    connect(b, &forms::OptionButton::Click, this, [this, value] { emit AutomaticWinChanged(value); });
    top += 360;
  }

  // Left column: the table's own variations; right column: insurance and the limit.
  chkNoHoleCard_ = Box(panelGameVariations_, "chkNoHoleCard", {120, 300, 1950, 300}, "No &HoleCard",
                       "Dealer takes holcard AFTER players have played");
  chkEarlyBJPickup_ = Box(panelGameVariations_, "chkEarlyBJPickup", {120, 660, 1950, 300}, "Early B&J Pickup",
                          "Pay and pickup player BJ's before playing other hands");
  chkDoubleExposure_ = Box(panelGameVariations_, "chkDoubleExposure", {120, 1020, 1950, 300}, "Double E&xposure",
                           "Invoke Double the Exposure game variation");
  chkMidSequenceEntry_ = Box(panelGameVariations_, "chkMidSequenceEntry", {120, 1380, 1950, 300},
                             "No Mid-Se&q. Entry", "Do not allow entering players to play until the next shuffle");
  chkOfferInsurance_ =
      Box(panelGameVariations_, "chkOfferInsurance", {2160, 300, 1920, 300}, "Offer &Insurance", "Offer Insurance");
  // Kinds keyed 1 and 2 to match InsuranceTypePossibilities; they sit at left 2400 and 3240.
  const Choice kinds[] = {{1, "Std.", "Offer Insurance on any 2-cards"},
                          {2, "U.K.", "Only offer insurance on a Blackjack"}};
  int left = 2400;
  for (const Choice& c : kinds) {
    auto* b = forms::Make(optInsuranceType, c.index, panelGameVariations_, {left, 660, 780, 300});
    b->Caption(c.caption);
    b->ToolTipText(c.toolTip);
    // The kinds take input only while insurance is offered, which it is not at first.
    b->setEnabled(false);
    const int16_t index = c.index;
    connect(b, &forms::OptionButton::Click, this, [this, index] {
      // Records the last kind clicked; OfferInsurance does not change this field.
      insuranceKindClicked_ = index;
      emit InsuranceTypeChanged(static_cast<InsuranceTypePossibilities>(index));
    });
    left += 840;
  }
  lblMidSequenceLimit_ = forms::Make<forms::Label>(panelGameVariations_, "lblMidSequenceLimit", {2160, 1080, 1920, 255});
  lblMidSequenceLimit_->Caption("Mid-Seq. Limit");
  lblMidSequenceLimit_->Opaque(false);
  mskedMidSequenceLimit_ =
      forms::Make<forms::MaskedEdit>(panelGameVariations_, "mskedMidSequenceLimit", {2160, 1350, 1200, 330});
  mskedMidSequenceLimit_->ToolTipText("Table Minimum for which to enforce No Mid-Seq. Entry.");

  // This box goes through the DoubleExposure setter, so doubleExposure_ follows the box; the next
  // three boxes emit their state without storing it in their fields.
  connect(chkDoubleExposure_, &forms::CheckBox::Click, this, [this] {
    DoubleExposure(chkDoubleExposure_->Value() != 0);
    emit DoubleExposureChanged(doubleExposure_);
  });
  connect(chkNoHoleCard_, &forms::CheckBox::Click, this,
          [this] { emit NoHoleCardChanged(chkNoHoleCard_->Value() != 0); });
  connect(chkEarlyBJPickup_, &forms::CheckBox::Click, this,
          [this] { emit EarlyBJPickupChanged(chkEarlyBJPickup_->Value() != 0); });
  connect(chkMidSequenceEntry_, &forms::CheckBox::Click, this,
          [this] { emit MidSequenceEntryChanged(chkMidSequenceEntry_->Value() != 0); });
  // Only enables or disables the two kinds; it emits nothing and leaves insurance_ as it was.
  connect(chkOfferInsurance_, &forms::CheckBox::Click, this, [this] {
    const bool offered = chkOfferInsurance_->Value() != 0;
    for (int16_t i : {1, 2}) optInsuranceType(i).setEnabled(offered);
  });
}

PeekBOXPossibilities GameVariations::AllowDealerPeeking() const {
  // The panel's 1 or -1 is cast straight to the enum.
  return static_cast<PeekBOXPossibilities>(LockOf(*panelDealerPeeks_));
}
void GameVariations::AllowDealerPeeking(PeekBOXPossibilities v) { Lock(*panelDealerPeeks_, static_cast<int32_t>(v)); }

GameVariationPossibilities GameVariations::AllowGameVariationChanges() const {
  return static_cast<GameVariationPossibilities>(LockOf(*panelGameVariations_));
}
void GameVariations::AllowGameVariationChanges(GameVariationPossibilities v) {
  Lock(*panelGameVariations_, static_cast<int32_t>(v));
}

AutomaticWinPossibilities GameVariations::AutomaticWinning() const {
  return static_cast<AutomaticWinPossibilities>(LockOf(*panelAutoWin_));
}
void GameVariations::AutomaticWinning(AutomaticWinPossibilities v) { Lock(*panelAutoWin_, static_cast<int32_t>(v)); }

// A value with a button, e.g. 6, selects it; any other, e.g. 4, is still stored in autoWin_ but
// clears every button.
void GameVariations::AutomaticWinValue(int16_t v) {
  autoWin_ = v;
  if (optAutoWin.Exists(v)) {
    optAutoWin(v).Value(true);
    return;
  }
  for (auto& [i, b] : optAutoWin) b->Value(false);
}

// All three keys are cleared first, so a value with no button leaves no peek option selected.
void GameVariations::DealerPeeking(DealerPeekPossibilities v) {
  dealerPeek_ = v;
  for (int16_t i : {0, 1, 3}) optGamePeek(i).Value(false);
  const int32_t n = static_cast<int32_t>(v);
  if (optGamePeek.Exists(n)) optGamePeek(n).Value(true);
}

void GameVariations::DoubleExposure(bool v) {
  doubleExposure_ = v;
  chkDoubleExposure_->Value(BooleanValue(v));
}

void GameVariations::EarlyBJPickup(bool v) {
  earlyBJPickup_ = v;
  chkEarlyBJPickup_->Value(BooleanValue(v));
}

void GameVariations::MidSequenceEntry(bool v) {
  midSequenceEntry_ = v;
  chkMidSequenceEntry_->Value(BooleanValue(v));
}

// Writes the number in plain decimal, e.g. 25 as "25"; text edited in the field is not read back
// into midSequenceLimit_.
void GameVariations::MidSequenceEntryLimit(int16_t v) {
  midSequenceLimit_ = v;
  mskedMidSequenceLimit_->Text(std::to_string(v));
}

void GameVariations::NoHoleCard(bool v) {
  noHoleCard_ = v;
  chkNoHoleCard_->Value(BooleanValue(v));
}

// 0 unticks the box and clears both kinds, and 1 or 2 ticks it and selects that kind. Any other
// nonzero value, e.g. 5, ticks the box but leaves the kinds as they were. Whether the kinds take
// input is changed only by a click on the box, not here.
void GameVariations::OfferInsurance(InsuranceTypePossibilities v) {
  const int32_t n = static_cast<int32_t>(v);
  chkOfferInsurance_->Value(n != 0 ? 1 : 0);
  insurance_ = v;
  switch (n) {
    case 0:
      optInsuranceType(1).Value(false);
      optInsuranceType(2).Value(false);
      break;
    case 1:
      optInsuranceType(1).Value(true);
      optInsuranceType(2).Value(false);
      break;
    case 2:
      optInsuranceType(2).Value(true);
      optInsuranceType(1).Value(false);
      break;
    default:
      break;
  }
}

void GameVariations::Resize() {
  // Skipped until the panels exist.
  if (!panelGameVariations_) return;
  // The panels take the inner height; their widths stay.
  for (forms::Panel3D* p : {panelDealerPeeks_, panelAutoWin_, panelGameVariations_})
    forms::detail::SetGeometryNow(p, QRect(p->pos(), QSize(p->width(), height())));
}

}  // namespace draventh
