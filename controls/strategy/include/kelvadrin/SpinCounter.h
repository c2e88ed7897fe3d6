#pragma once
// A small whole number in parentheses beside a spin button that steps it ("(007)"). The
// host sets and reads CounterValue and hears of every change, also to the same value,
// through CounterValueHasChanged; the refresh timer of the statistics widgets takes its
// interval in seconds from one. The number and its steps follow the rules the button
// library's spin counter follows too (controls/SpinRules.h); this one is always 1500
// twips wide, and its Font set gives the label a copy of the whole font.
#include <cstdint>
#include <memory>

#include "controls/SpinRules.h"
#include "forms/font.h"
#include "forms/label.h"
#include "forms/propertytable.h"
#include "forms/spinbutton.h"
#include "forms/usercontrol.h"

namespace kelvadrin {

using controls::SpinCounterPossibilities;

class SpinCounter : public forms::UserControl {
  Q_OBJECT

 public:
  explicit SpinCounter(QWidget* parent = nullptr);

  bool AllowNegNumbers() const { return number_.AllowNegNumbers(); }
  void AllowNegNumbers(bool v);
  SpinCounterPossibilities ControlHandedness() const { return handedness_; }
  // 1 to 4 arranges the children; any other value beeps and changes nothing.
  void ControlHandedness(SpinCounterPossibilities v);
  int16_t CounterValue() const { return number_.Value(); }
  // Taken when 0 <= v <= MaximumLimit, or below 0 while negative numbers are allowed;
  // any other value is ignored without a sound or an event.
  void CounterValue(int16_t v);
  // The label's own font object: a change made through it shows at once.
  std::shared_ptr<forms::StdFont> Font() const { return labelCardsInStack_->Font(); }
  // The label takes a copy of the whole font.
  void Font(const std::shared_ptr<forms::StdFont>& v);
  int16_t MaximumLimit() const { return number_.MaximumLimit(); }
  // 1 to 999; any other value is ignored silently. The number is not compared with it.
  void MaximumLimit(int16_t v);
  // Neither announced nor saved.
  bool NumberWrap() const { return number_.NumberWrap(); }
  void NumberWrap(bool v) { number_.NumberWrap(v); }
  void ResetSizeToDefault();
  bool UseDefaultSize() const { return false; }
  void UseDefaultSize(bool v);

  void InitProperties() override;
  // Values are taken straight (only AllowNegNumbers through its let), a value that fails
  // is skipped, the handedness is stored without arranging; then the number is shown.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  // After every accepted CounterValue, every press of either arrow and every load.
  void CounterValueHasChanged(int16_t NewCounterValue);

 protected:
  void AmbientChanged(const std::string& PropertyName) override;
  void Resize() override;

 private:
  static const forms::PropertyTable<SpinCounter>& Properties();
  void SpinDown();
  void SpinUp();
  void ShowNumber();
  void ApplyAmbientColours();

  controls::SpinRules<SpinCounter> number_;
  SpinCounterPossibilities handedness_ = static_cast<SpinCounterPossibilities>(0);
  forms::Label* labelCardsInStack_;
  forms::SpinButton* SpinButton_;
};

}  // namespace kelvadrin
