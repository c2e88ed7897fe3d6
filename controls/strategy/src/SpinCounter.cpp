/*
 * Implements a counter control made of a number label beside a spin button, with the value, its
 * limits and its shown text held by number_ and the layout rules taken from SpinRules. Spin button
 * presses and CounterValue both go through number_. When number_ reports a change, ShowNumber
 * updates the label and emits both the property change and CounterValueHasChanged. The property
 * table loads and saves the settings: loading writes number_ directly, and ReadProperties then
 * shows the result once.
 */
#include "kelvadrin/SpinCounter.h"

#include "SpinRules.inl"
#include "forms/design.h"
#include "rt/error.h"

// This explicit instantiation builds SpinRules' members for this control in this file, from the
// included inline definitions.
template class controls::SpinRules<kelvadrin::SpinCounter>;

namespace kelvadrin {

using Rules = controls::SpinRules<SpinCounter>;

namespace {
constexpr int16_t kFixedWidth = 1500;
constexpr int16_t kDefaultHeight = 360;
}  // namespace

SpinCounter::SpinCounter(QWidget* parent) : forms::UserControl(parent) {
  ScaleMode(forms::ScaleUnits::Pixels);
  resize(forms::SizeTwips(kFixedWidth, kDefaultHeight));

  // 65 x 24 pixels at the left, the spin button 33 x 23 pixels right of it.
  labelCardsInStack_ = forms::Make<forms::Label>(this, "labelCardsInStack", {0, 0, 975, 360});
  labelCardsInStack_->Caption("(###)");
  labelCardsInStack_->Font(forms::StdFont::Create("Comic Sans MS", 9.75f, true));
  SpinButton_ = forms::Make<forms::SpinButton>(this, "SpinButton", {1005, 0, 495, 345});

  connect(SpinButton_, &forms::SpinButton::SpinDown, this, &SpinCounter::SpinDown);
  connect(SpinButton_, &forms::SpinButton::SpinUp, this, &SpinCounter::SpinUp);
}

void SpinCounter::AllowNegNumbers(bool v) {
  number_.AllowNegNumbers(v);
  emit PropertyChanged("AllowNegNumbers");
}

void SpinCounter::ControlHandedness(SpinCounterPossibilities v) {
  // A value that SpinRules does not accept is ignored, and no property change is emitted for it.
  if (!Rules::AcceptsHandedness(v)) return;
  handedness_ = v;
  emit PropertyChanged("ControlHandedness");
  Rules::Arrange(handedness_, *labelCardsInStack_, *SpinButton_, static_cast<int>(ScaleHeight()));
}

void SpinCounter::CounterValue(int16_t v) {
  // Nothing is shown or signalled when Take reports no change.
  if (number_.Take(v)) ShowNumber();
}

void SpinCounter::Font(const std::shared_ptr<forms::StdFont>& v) {
  labelCardsInStack_->Font(rt::Need(v).Clone());
  emit PropertyChanged("Font");
}

void SpinCounter::MaximumLimit(int16_t v) {
  if (number_.MaximumLimit(v)) emit PropertyChanged("MaximumLimit");
}

void SpinCounter::ResetSizeToDefault() {
  // Restores the 360 default height and lays the parts out again through Resize.
  Height(kDefaultHeight);
  Resize();
}

void SpinCounter::UseDefaultSize(bool v) {
  if (v) ResetSizeToDefault();
}

void SpinCounter::ShowNumber() {
  labelCardsInStack_->Caption(number_.Shown());
  emit PropertyChanged("CounterValue");
  // The signal is emitted with a local copy of the value rather than with number_'s own storage.
  int16_t copy = number_.Value();
  emit CounterValueHasChanged(copy);
}

void SpinCounter::SpinDown() {
  if (number_.Down()) ShowNumber();
}

void SpinCounter::SpinUp() {
  // Unlike SpinDown, an up step is always shown and signalled, whatever Up did.
  number_.Up();
  ShowNumber();
}

void SpinCounter::ApplyAmbientColours() {
  forms::AmbientProperties a = Ambient();
  ForeColor(a.ForeColor);
  BackColor(a.BackColor);
}

void SpinCounter::AmbientChanged(const std::string&) { ApplyAmbientColours(); }

void SpinCounter::Resize() {
  // The width is forced back to 1500 on every resize; only the height can change, and the label
  // and button are fitted to it.
  Width(kFixedWidth);
  Rules::FitHeight(*labelCardsInStack_, *SpinButton_, static_cast<int>(ScaleHeight()));
}

// Read in this order; saved with the height first.
const forms::PropertyTable<SpinCounter>& SpinCounter::Properties() {
  using T = SpinCounter;
  // Built once, on the first call. The loaders for CounterValue and MaximumLimit go through
  // number_'s Load calls instead of the public setters, and handedness is stored without calling
  // Arrange.
  static const auto table =
      forms::PropertyTable<T>()
          .Add<int16_t>("CounterValue", 0, [](const T& c) { return c.number_.Value(); },
                        [](T& c, int16_t v) { c.number_.Load(v); })
          .Add<bool>("AllowNegNumbers", false, [](const T& c) { return c.number_.AllowNegNumbers(); },
                     [](T& c, bool v) { c.AllowNegNumbers(v); })
          .Add<int16_t>("MaximumLimit", 999, [](const T& c) { return c.number_.MaximumLimit(); },
                        [](T& c, int16_t v) { c.number_.LoadMaximumLimit(v); })
          .Add<int32_t>(
              "ControlHandedness", static_cast<int32_t>(SpinCounterPossibilities::RighHandSpinCounter),
              [](const T& c) { return static_cast<int32_t>(c.handedness_); },
              [](T& c, int32_t v) { c.handedness_ = static_cast<SpinCounterPossibilities>(v); })
          .Add<float>("Height", kDefaultHeight, [](const T& c) { return c.Height(); },
                      [](T& c, float v) { c.Height(v); })
          // No font saved: the host's ambient font.
          .AddWithDefaultOf<std::shared_ptr<forms::StdFont>>(
              "Font", [](const T& c) { return c.Ambient().Font; },
              [](const T& c) { return c.labelCardsInStack_->Font(); },
              [](T& c, std::shared_ptr<forms::StdFont> v) { c.labelCardsInStack_->Font(rt::Need(v).Clone()); })
          .SaveOrder({"Height", "CounterValue", "AllowNegNumbers", "MaximumLimit", "ControlHandedness", "Font"});
  return table;
}

void SpinCounter::InitProperties() {
  // Going through the setter emits the MaximumLimit change when number_ reports one.
  MaximumLimit(999);
  handedness_ = SpinCounterPossibilities::RighHandSpinCounter;
  ApplyAmbientColours();
}

void SpinCounter::ReadProperties(const forms::PropertyBag& PropBag) {
  // A setting that fails to read is passed over; ShowNumber then displays and signals the loaded
  // value once.
  Properties().ReadSkippingFailures(*this, PropBag);
  ApplyAmbientColours();
  ShowNumber();
}

void SpinCounter::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace kelvadrin
