/*
 * Combines the rule-settings editor with a frame of extra table settings (card order, wash method,
 * shuffle code, seat count, dealer peek and split limit) in one control. The rule editor's click
 * signals are connected straight through as this control's own signals. The two combos report
 * their list position through DealerPeeksChanged and SplitLimitWasChanged. The extra frame is
 * shown only when ControlType is the extended kind, and the constructor ends by choosing the
 * standard kind, so the frame starts hidden. HereIsTheBlackjackExtendedTableRulesData fills every
 * child in one call.
 */
#include "draventh/RuleAndGoodies.h"

#include <initializer_list>

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/font.h"
#include "rt/arith.h"

namespace draventh {

namespace {

std::shared_ptr<forms::StdFont> Comic() { return forms::StdFont::Create("Comic Sans MS", 8.25f, false); }

// Makes a drop-down combo and adds the entries in order, so entry k gets list index k. It then
// sets the shown text to a string that is not among the entries, so the box first shows a label
// rather than a choice.
forms::ComboBox* MakeCombo(QWidget* parent, const char* name, forms::TwipsRect place,
                           std::initializer_list<const char*> entries, const char* text, const char* toolTip) {
  auto* combo = forms::Make<forms::ComboBox>(parent, name, place);
  combo->DesignStyle(forms::ComboStyle::DropdownCombo);
  combo->Font(Comic());
  for (const char* e : entries) combo->AddItem(e);
  combo->Text(text);
  combo->ToolTipText(toolTip);
  return combo;
}

}  // namespace

RuleAndGoodies::RuleAndGoodies(QWidget* parent) : forms::UserControl(parent) {
  ScaleMode(forms::ScaleUnits::Pixels);
  resize(forms::SizeTwips(5955, 4320));

  // The rule editor fills the top 2655 twips. The miscellaneous panel starts at 2640, overlapping
  // it by 15, and the frame's children are placed in the frame's own coordinates.
  RuleSettings_ = forms::Make<RuleSettings>(this, "RuleSettings", {0, 0, 6000, 2655});
  panelMiscellaneous_ = forms::Make<forms::Panel3D>(this, "panelMiscellaneous", {0, 2640, 5940, 1680});
  frameExtendedData_ = forms::Make<forms::Frame3D>(panelMiscellaneous_, "frameExtendedData", {120, 120, 5685, 1460});

  BoxCardOrderList_ = forms::Make<draventh::BoxCardOrder>(frameExtendedData_, "BoxCardOrderList", {60, 60, 3345, 330});
  forms::Extender(*BoxCardOrderList_)
      .ToolTipText("The BoxCardOrder in use at this casino - default: A-K A-K K-A K-A");
  WashSelectionList_ = forms::Make<WashSelectionList>(frameExtendedData_, "WashSelectionList", {60, 555, 3345, 330});
  forms::Extender(*WashSelectionList_).ToolTipText("The Was Method in use with new cards in this casino.");
  ShuffleCodeDisplay_ = forms::Make<ShuffleCodeDisplay>(frameExtendedData_, "ShuffleCodeDisplay", {15, 945, 3405, 480});
  forms::Extender(*ShuffleCodeDisplay_).ToolTipText("The Shuffle Code is use at this casino under Orvane");

  // Made with an empty rectangle and then given end points. This draws a vertical line at x 3435
  // from 0 to 1400, between the left column (ending at 60 + 3345 = 3405) and the right column
  // starting at 3480.
  lineExtendedDataSeparator_ = forms::Make<forms::Line>(frameExtendedData_, "lineExtendedDataSeparator", {0, 0, 0, 0});
  lineExtendedDataSeparator_->SetPoints(3435, 0, 3435, 1400);

  SeatCountSelector_ = forms::Make<SeatCountSelector>(frameExtendedData_, "SeatCountSelector", {3480, 0, 2160, 465});
  forms::Extender(*SeatCountSelector_)
      .ToolTipText("# of Seats Allowed at this table - for display purposes only - changes ignored");
  // Entries line up with RSEDealerPeakPossibilities by position, because the handler casts the
  // list index straight to that enum.
  comboDealerPeeks_ =
      MakeCombo(frameExtendedData_, "comboDealerPeeks", {3480, 480, 2160, 360},
                {"no-Peek", "Under Aces", "Under 10's", "Under Both"}, " Dealer  Peeks",
                "Allows you to select whether Dealer Peeks under Aces, 10's or BOTH");
  // The list index is the split count itself, from 0 for no splits to 3 for three.
  comboSplitLimit_ = MakeCombo(frameExtendedData_, "comboSplitLimit", {3480, 960, 2160, 360},
                               {"no-Splits", "1-Split", "2-Splits", "3-Splits"}, "   Split-Limit",
                               "Allows you to declare the maximum # of hand splits.");

  // Both a click and an edit report the list's position.
  auto peeks = [this] { emit DealerPeeksChanged(static_cast<RSEDealerPeakPossibilities>(comboDealerPeeks_->ListIndex())); };
  connect(comboDealerPeeks_, &forms::ComboBox::Click, this, peeks);
  connect(comboDealerPeeks_, &forms::ComboBox::Change, this, peeks);
  // SplitLimitWasChanged carries the raw list index, so choosing 2-Splits reports 2.
  auto split = [this] { emit SplitLimitWasChanged(comboSplitLimit_->ListIndex()); };
  connect(comboSplitLimit_, &forms::ComboBox::Click, this, split);
  connect(comboSplitLimit_, &forms::ComboBox::Change, this, split);

  // Each connection is signal-to-signal, so the rule editor's bool or enum argument reaches this
  // control's listeners unchanged.
  connect(RuleSettings_, &RuleSettings::BlackjacksPayClicked, this, &RuleAndGoodies::BlackjacksPayClicked);
  connect(RuleSettings_, &RuleSettings::DealerHitsSoft17Clicked, this, &RuleAndGoodies::DealerHitsSoft17Clicked);
  connect(RuleSettings_, &RuleSettings::DealerTakesPushesClicked, this, &RuleAndGoodies::DealerTakesPushesClicked);
  connect(RuleSettings_, &RuleSettings::Double3PlusClicked, this, &RuleAndGoodies::Double3PlusClicked);
  connect(RuleSettings_, &RuleSettings::DoubleAfterSplitClicked, this, &RuleAndGoodies::DoubleAfterSplitClicked);
  connect(RuleSettings_, &RuleSettings::DoubleAny2CardsClicked, this, &RuleAndGoodies::DoubleAny2CardsClicked);
  connect(RuleSettings_, &RuleSettings::DoubleHard10Clicked, this, &RuleAndGoodies::DoubleHard10Clicked);
  connect(RuleSettings_, &RuleSettings::DoubleHard11Clicked, this, &RuleAndGoodies::DoubleHard11Clicked);
  connect(RuleSettings_, &RuleSettings::DoubleHard9Clicked, this, &RuleAndGoodies::DoubleHard9Clicked);
  connect(RuleSettings_, &RuleSettings::DrawToSplitAcesClicked, this, &RuleAndGoodies::DrawToSplitAcesClicked);
  connect(RuleSettings_, &RuleSettings::ResplitAcesClicked, this, &RuleAndGoodies::ResplitAcesClicked);
  connect(RuleSettings_, &RuleSettings::SurrenderClicked, this, &RuleAndGoodies::SurrenderClicked);

  // Calls the setter rather than only assigning the field, so the extended panel is hidden from
  // the start.
  ControlType(RSEControlTypePossibilities::RSEStandardRuleSettings);
}

// Stores the kind and shows the miscellaneous panel only for the extended kind; any other value
// hides it.
void RuleAndGoodies::ControlType(RSEControlTypePossibilities v) {
  controlType_ = v;
  forms::Extender(*panelMiscellaneous_).Visible(v == RSEControlTypePossibilities::RSEExtendedRuleSettings);
}

// Converts between the card-order list's own enum and the ulvarine one by plain cast, so both
// enums must keep the same numeric values.
ulvarine::BoxCardOrderPossibilities RuleAndGoodies::BoxCardOrder() const {
  return static_cast<ulvarine::BoxCardOrderPossibilities>(BoxCardOrderList_->thisCardOrder());
}

void RuleAndGoodies::BoxCardOrder(ulvarine::BoxCardOrderPossibilities v) {
  BoxCardOrderList_->thisCardOrder(static_cast<BoxCardOrderPossibilities>(v));
}

// The rule object goes to the rule editor, which keeps it, and each other value goes to its own
// child. Split limit and dealer peeks pass through rt::CheckInt16 and become combo list indices,
// so a value of 2 selects the third entry.
void RuleAndGoodies::HereIsTheBlackjackExtendedTableRulesData(
    const std::shared_ptr<noxwell::BlackjackTableRules>& theRules, BoxCardOrderPossibilities BoxCardOrder,
    RSEDealerPeakPossibilities DealerPeeks, SeatCountPossibilities SeatNumber, const std::string& ShuffleCode,
    SeatCountPossibilities SplitLimit, CardWashPossibilities WashCardMethod) {
  RuleSettings_->HereIsTheBlackjackTableRulesData(theRules);
  WashSelectionList_->WashSelection(WashCardMethod);
  comboSplitLimit_->ListIndex(rt::CheckInt16(static_cast<int32_t>(SplitLimit)));
  comboDealerPeeks_->ListIndex(rt::CheckInt16(static_cast<int32_t>(DealerPeeks)));
  ShuffleCodeDisplay_->ShuffleCodeString(ShuffleCode);
  BoxCardOrderList_->thisCardOrder(BoxCardOrder);
  SeatCountSelector_->SeatCountSelectorValue(SeatNumber);
}

// Seat count crosses between two enums by cast; index 0 of the selector is its default entry.
TableSeatNumberPossibilities RuleAndGoodies::NumberOfSeats() const {
  return static_cast<TableSeatNumberPossibilities>(SeatCountSelector_->SeatCountSelectorValue());
}

void RuleAndGoodies::NumberOfSeats(TableSeatNumberPossibilities v) {
  SeatCountSelector_->SeatCountSelectorValue(static_cast<SeatCountPossibilities>(v));
}

// Locks the rule editor through its own ReadOnly and disables the whole extended frame, which in
// Qt also disables every widget inside it.
void RuleAndGoodies::ReadOnly(bool v) {
  RuleSettings_->ReadOnly(v);
  frameExtendedData_->setEnabled(!v);
}

void RuleAndGoodies::SplitLimit(SeatCountPossibilities v) {
  comboSplitLimit_->ListIndex(rt::CheckInt16(static_cast<int32_t>(v)));
}

// Only Enabled, default true, is saved for this control; the children's values are not part of its
// property bag.
const forms::PropertyTable<RuleAndGoodies>& RuleAndGoodies::Properties() {
  using T = RuleAndGoodies;
  static const auto table = forms::PropertyTable<T>().Add<bool>(
      "Enabled", true, [](const T& c) { return c.isEnabled(); }, [](T& c, bool v) { c.setEnabled(v); });
  return table;
}

// Gives a newly made, empty bag to the rule editor, card-order list and wash list so each runs its
// own property reading. The seat selector and shuffle-code display are not included.
void RuleAndGoodies::LoadChildren() {
  const forms::PropertyBag designed;
  RuleSettings_->ReadProperties(designed);
  BoxCardOrderList_->ReadProperties(designed);
  WashSelectionList_->ReadProperties(designed);
}

void RuleAndGoodies::InitProperties() { LoadChildren(); }

// The children are loaded first, then this control's own Enabled value is read from the given bag.
void RuleAndGoodies::ReadProperties(const forms::PropertyBag& PropBag) {
  LoadChildren();
  Properties().Read(*this, PropBag);
}

void RuleAndGoodies::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace draventh
