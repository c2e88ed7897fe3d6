#pragma once
// A small numeric counter: a label that shows the number in parentheses with at least
// three digits ("(007)"), beside a spin button that steps it. The number is an
// IntegerData, so the steps behave at the limits as that class's members do; the rules
// are the ones the strategy library's spin counter follows too (controls/SpinRules.h).
#include <cstdint>
#include <memory>

#include "controls/SpinRules.h"
#include "forms/font.h"
#include "forms/label.h"
#include "forms/spinbutton.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"

namespace fenmorrow {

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
  // Taken when 0 <= value <= MaximumLimit, or below 0 while negative numbers are
  // allowed; any other value is ignored without a sound or an event.
  void CounterValue(int16_t v);
  // The label's own font object.
  std::shared_ptr<forms::StdFont> Font() const { return labelCardsInStack_->Font(); }
  void Font(std::shared_ptr<forms::StdFont> v);
  int16_t MaximumLimit() const { return number_.MaximumLimit(); }
  // 1 to 999; any other value is ignored. The value is not compared with the new limit.
  void MaximumLimit(int16_t v);
  // Not saved.
  bool NumberWrap() const { return number_.NumberWrap(); }
  void NumberWrap(bool v) { number_.NumberWrap(v); }
  void ResetSizeToDefault();
  bool UseDefaultSize() const { return false; }
  void UseDefaultSize(bool v);

  void InitProperties() override;
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  // After every change of the value, also to the same value.
  void CounterValueHasChanged(int16_t NewCounterValue);

 protected:
  void AmbientChanged(const std::string& PropertyName) override;
  void Resize() override;

 private:
  // The saved properties: names, defaults, and how each is read and set.
  static const forms::PropertyTable<SpinCounter>& Properties();
  void SpinDown();
  void SpinUp();
  void ShowValue();
  void Publish();
  void ApplyAmbientColours();
  void Arrange();

  controls::SpinRules<SpinCounter> number_;
  SpinCounterPossibilities handedness_ = static_cast<SpinCounterPossibilities>(0);
  int16_t forcedWidth_ = 0;
  forms::Label* labelCardsInStack_;
  forms::SpinButton* SpinButton_;
};

}  // namespace fenmorrow
