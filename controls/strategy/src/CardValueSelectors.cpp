/*
 * Card-value selectors: a framed panel with a card label and a windowless combo of the values -10
 * to 10. The point-value and clump-value variants share it and differ only in control names, frame
 * caption and saved setting name. Setting the value moves the combo silently and then takes its
 * selection, while a user's pick takes the selection directly. Either way Selected receives the
 * value and PropertyChanged names the setting. UnitSelectionList is a separate combo of unit
 * counts that reports the row picked.
 */
#include "kelvadrin/CardValueSelectors.h"

#include <string>

#include "forms/design.h"
#include "rt/variant.h"

namespace kelvadrin {

namespace {
constexpr int32_t kLowest = -10;
constexpr int32_t kHighest = 10;
constexpr int32_t kConversion = static_cast<int32_t>(CardPointValuePossibilities::PointListConversion);
constexpr uint32_t kWhite = 0x00FFFFFFu;

// The inclusive range -10 to 10 that the combo lists.
bool IsAPointValue(int32_t v) { return v >= kLowest && v <= kHighest; }
}  // namespace

CardValueSelector::CardValueSelector(QWidget* parent, const Names& names)
    : forms::UserControl(parent), valueName_(names.value) {
  resize(forms::SizeTwips(1605, 1605));
  panel_ = forms::Make<forms::Panel3D>(this, names.panel, {0, 0, 1605, 1605});
  panel_->Font(forms::StdFont::Create("MS Sans Serif", 8.25f));

  frame_ = forms::Make<forms::Frame3D>(panel_, names.frame, {130, 120, 1365, 1380});
  frame_->Caption(names.frameCaption);
  frame_->BackColor(kWhite);

  lblCardValue_ = forms::Make<forms::Label>(frame_, "lblCardValue", {600, 195, 195, 300});
  lblCardValue_->Caption("A");
  lblCardValue_->BackColor(kWhite);
  lblCardValue_->Font(forms::StdFont::Create("MS Sans Serif", 12, true));

  combo_ = forms::Make<forms::WindowlessComboBox>(frame_, names.combo, {300, 585, 750, 465});
  combo_->Font(forms::StdFont::Create("Comic Sans MS", 12));
  // Row r holds the value kLowest + r, so the 21 rows run from -10 at row 0 to 10 at row 20.
  for (int32_t v = kLowest; v <= kHighest; ++v) combo_->AddItem(std::to_string(v));

  connect(combo_, &forms::ComboBox::Click, this, [this] {
    // While ShowValue moves the combo, its Click is ignored, so the caller decides whether the
    // selection is taken.
    if (!selecting_) TakeSelection();
  });
}

void CardValueSelector::Card(int32_t v) {
  // Only 1 to 10 are cards: 1 shows as "A", 10 as "T" and the others as their digits, e.g. 7 shows
  // "7". Other values change nothing.
  if (v < 1 || v > 10) return;
  card_ = v;
  lblCardValue_->Caption(v == 1 ? "A" : v == 10 ? "T" : std::to_string(v));
  emit PropertyChanged("CardValue");
}

void CardValueSelector::Value(int32_t v) {
  // An out-of-range value changes nothing. In range, the combo moves silently and the selection is
  // then taken exactly once.
  if (!IsAPointValue(v)) return;
  ShowValue(v);
  TakeSelection();
}

void CardValueSelector::ShowValue(int32_t v) {
  if (!IsAPointValue(v)) return;
  selecting_ = true;
  // If moving the combo throws, the guard is cleared before the error goes on, so later clicks
  // still count.
  try {
    combo_->ListIndex(static_cast<int16_t>(v + kConversion));
  } catch (...) {
    selecting_ = false;
    throw;
  }
  selecting_ = false;
}

void CardValueSelector::TakeSelection() {
  // The value is the row less kConversion, the inverse of the row ShowValue selects.
  value_ = combo_->ListIndex() - kConversion;
  Selected(value_);
  emit PropertyChanged(QString::fromLatin1(valueName_));
}

void CardValueSelector::ReadProperties(const forms::PropertyBag& PropBag) {
  // The value is shown and taken first, then the card, each with its default (0 and 1) when
  // unsaved. An out-of-range saved value leaves the combo unmoved but still takes its current row.
  ShowValue(PropBag.ReadProperty(valueName_, rt::Variant(int32_t{0})).ToLong());
  TakeSelection();
  Card(PropBag.ReadProperty("CardValue", rt::Variant(int32_t{1})).ToLong());
}

void CardValueSelector::WriteProperties(forms::PropertyBag& PropBag) {
  PropBag.WriteProperty(valueName_, rt::Variant(value_), rt::Variant(int32_t{0}));
  // Written with the same defaults that ReadProperties uses.
  PropBag.WriteProperty("CardValue", rt::Variant(card_), rt::Variant(int32_t{1}));
}

CountValueSelector::CountValueSelector(QWidget* parent)
    : CardValueSelector(parent, {"panelPointValue", "fraPointValue", "cmbPointValue", " Point-Value", "PointValue"}) {}

ClumpCardList::ClumpCardList(QWidget* parent)
    : CardValueSelector(parent, {"panelClumpValue", "fraClumpValue", "cmbClumpValue", " Clump-Value", "ClumpValue"}) {}

UnitSelectionList::UnitSelectionList(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1215, 390));
  comboBettingUnits_ = forms::Make<forms::ComboBox>(this, "comboBettingUnits", {0, 0, 1215, 390});
  comboBettingUnits_->DesignStyle(forms::ComboStyle::DropdownCombo);
  comboBettingUnits_->Font(forms::StdFont::Create("Comic Sans MS", 9.75f));
  // entry(5, true) gives " 5-Units" and entry(1, true) gives " 1-Unit"; entry(12, false) gives
  // "12-Units".
  auto entry = [](int units, bool padded) {
    // Built front to back: a blank pads a one-digit count of the first run.
    std::string text = padded && units < 10 ? " " : "";
    text += std::to_string(units);
    text += units == 1 ? "-Unit" : "-Units";
    return text;
  };
  // Rows 0 to 34 hold 1 to 35 padded; rows 35 to 62 repeat 8 to 35 without padding.
  for (int units = 1; units <= 35; ++units) comboBettingUnits_->AddItem(entry(units, true));
  for (int units = 8; units <= 35; ++units) comboBettingUnits_->AddItem(entry(units, false));
  comboBettingUnits_->Text("UNITS");

  // A typed text and a pick from the list both report the position.
  connect(comboBettingUnits_, &forms::ComboBox::Change, this, &UnitSelectionList::Report);
  connect(comboBettingUnits_, &forms::ComboBox::Click, this, &UnitSelectionList::Report);
}

void UnitSelectionList::Report() {
  // The combo's ListIndex is passed as is, cast to the unit enum, so the event carries a row
  // position rather than a unit count.
  emit UnitSizeSelected(static_cast<UnitsSelectedPosibilities>(comboBettingUnits_->ListIndex()));
}

}  // namespace kelvadrin
