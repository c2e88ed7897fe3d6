/*
 * Combines a caption banner, a selection option button and a LITE strategy list into one control.
 * Most calls are forwarded to the list, and the list's selection signal is emitted again as this
 * control's own. ControlType decides whether the option button shows, and the caption and control
 * type are the only saved settings.
 */
#include "kelvadrin/StrategyMarquix.h"

#include "forms/design.h"

namespace kelvadrin {

namespace {
constexpr const char* kDesignCaption = "Strategy Un-defined";
constexpr uint32_t kLightGrey = 0x00C0C0C0u;
}  // namespace

StrategyMarquix::StrategyMarquix(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(2955, 585));
  labelStrategyBanner_ = forms::Make<forms::Label>(this, "labelStrategyBanner", {270, 0, 2655, 255});
  labelStrategyBanner_->Caption(kDesignCaption);
  labelStrategyBanner_->BackColor(kLightGrey);
  optStrategySelected_ = forms::Make<forms::OptionButton>(this, "optStrategySelected", {60, 315, 225, 225});
  StrategyListBox_ = forms::Make<StrategyListLITE>(this, "StrategyListBox", {270, 255, 2655, 375});
  StrategyListBox_->Text("Select a Strategy");
  connect(StrategyListBox_, &StrategyList::StrategySelectionChanged, this,
          [this](PlayingStrategyPossibilities n) { emit StrategySelectionChanged(n); });
}

void StrategyMarquix::AddItem(const std::string& thisItem) { StrategyListBox_->AddItem(thisItem); }

// ListIndex here is the list's strategy number, or -2 when no row is selected, so only numbers
// from 1 up count as an existing strategy.
bool StrategyMarquix::aStrategyExists() const { return StrategyListBox_->ListIndex() >= 1; }

std::string StrategyMarquix::Caption() const { return labelStrategyBanner_->Caption(); }
void StrategyMarquix::Caption(const std::string& v) { labelStrategyBanner_->Caption(v); }

void StrategyMarquix::ControlType(TypeOfStrategyControl v) {
  controlType_ = v;
  // The stored TypeOfStrategyControl is read as a marquix kind by its numeric value. Only a
  // playing marquix shows the option button, and a value that matches no case leaves the button as
  // it was.
  const auto kind = static_cast<TypeOfStrategyMarquixControl>(v);
  switch (kind) {
    case TypeOfStrategyMarquixControl::IsAPlayingMarquix:
      optStrategySelected_->setVisible(true);
      break;
    case TypeOfStrategyMarquixControl::IsNotYetAssigned:
    case TypeOfStrategyMarquixControl::IsABettingMarquix:
    case TypeOfStrategyMarquixControl::IsAnEvaluationMarquix:
    case TypeOfStrategyMarquixControl::IsATableSelectionMarquix:
    case TypeOfStrategyMarquixControl::IsATableDepartureMarquix:
      optStrategySelected_->setVisible(false);
      break;
  }
}

bool StrategyMarquix::Enabled() const { return StrategyListBox_->Enabled(); }
void StrategyMarquix::Enabled(bool v) { StrategyListBox_->Enabled(v); }

void StrategyMarquix::InputPlayingStrategyDescriptions() { StrategyListBox_->InputPlayingStrategyDescriptions(); }

int16_t StrategyMarquix::ListIndex() const { return StrategyListBox_->ListIndex(); }
void StrategyMarquix::ListIndex(int16_t v) { StrategyListBox_->ListIndex(v); }

void StrategyMarquix::LoadStrategiesFromIniFile() { StrategyListBox_->LoadStrategiesFromIniFile(); }

void StrategyMarquix::SelectThisStrategy(bool Selection) { optStrategySelected_->Value(Selection); }

void StrategyMarquix::SetFocus() { StrategyListBox_->setFocus(); }

void StrategyMarquix::UseThisStrategyList(const std::shared_ptr<rt::Collection<rt::Variant>>& thisStrategyList) {
  StrategyListBox_->UseThisStrategyList(thisStrategyList);
}

void StrategyMarquix::ReadProperties(const forms::PropertyBag& PropBag) {
  // Each read falls back to the current value, so a bag without the setting keeps the constructed
  // caption or type.
  Caption(PropBag.ReadProperty("Caption", Caption()).ToText());
  ControlType(static_cast<TypeOfStrategyControl>(
      PropBag.ReadProperty("Control Type", static_cast<int32_t>(controlType_)).ToLong()));
}

// The kind is saved as well, so that a banner keeps it on reload.
void StrategyMarquix::WriteProperties(forms::PropertyBag& PropBag) {
  PropBag.WriteProperty("Caption", Caption(), std::string(kDesignCaption));
  // The control type is written as its 32-bit number, against a default of 0.
  PropBag.WriteProperty("Control Type", static_cast<int32_t>(controlType_), int32_t{0});
}

}  // namespace kelvadrin
