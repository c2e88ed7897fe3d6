/*
 * A counter made of a label showing a number with a spin button beside it. Spin clicks and the
 * CounterValue let go through number_. Whenever number_ reports a change, Publish refreshes the
 * label and emits PropertyChanged, then CounterValueHasChanged with the new value. Layout comes
 * from the SpinRules template instantiated here, which checks handedness and places and sizes the
 * label and spin button. Properties save and load through a static table, and loading writes into
 * number_ and handedness_ directly.
 */
#include "fenmorrow/SpinCounter.h"

#include "SpinRules.inl"
#include "forms/design.h"

// Explicit instantiation, so the rules' code from the .inl is compiled in this file for
// SpinCounter.
template class controls::SpinRules<fenmorrow::SpinCounter>;

namespace fenmorrow {

using Rules = controls::SpinRules<SpinCounter>;

namespace {
// Width used while no forced width is set; it is also stored as the forced width after loading.
constexpr int16_t kDesignWidth = 1500;
constexpr int16_t kDefaultHeight = 360;
constexpr uint32_t kWhite = 0x00FFFFFFu;
}  // namespace

SpinCounter::SpinCounter(QWidget* parent) : forms::UserControl(parent) {
  ScaleMode(forms::ScaleUnits::Pixels);
  resize(forms::SizeTwips(1500, 720));

  labelCardsInStack_ = forms::Make<forms::Label>(this, "labelCardsInStack", {0, 0, 975, 360});
  labelCardsInStack_->Caption("(###)");
  labelCardsInStack_->BackColor(kWhite);
  labelCardsInStack_->Font(forms::StdFont::Create("Comic Sans MS", 9.75f, true, true));

  SpinButton_ = forms::Make<forms::SpinButton>(this, "SpinButton", {991, 0, 495, 345});

  connect(SpinButton_, &forms::SpinButton::SpinDown, this, &SpinCounter::SpinDown);
  connect(SpinButton_, &forms::SpinButton::SpinUp, this, &SpinCounter::SpinUp);
}

void SpinCounter::AllowNegNumbers(bool v) {
  number_.AllowNegNumbers(v);
  emit PropertyChanged("AllowNegNumbers");
}

void SpinCounter::ControlHandedness(SpinCounterPossibilities v) {
  // A handedness the rules reject is dropped with no notification and no re-layout.
  if (!Rules::AcceptsHandedness(v)) return;
  handedness_ = v;
  emit PropertyChanged("ControlHandedness");
  Arrange();
}

void SpinCounter::CounterValue(int16_t v) {
  // Only a value that number_ accepts as a change is published; otherwise nothing is emitted.
  if (number_.Take(v)) Publish();
}

void SpinCounter::Font(std::shared_ptr<forms::StdFont> v) {
  labelCardsInStack_->Font(std::move(v));
  emit PropertyChanged("Font");
}

void SpinCounter::MaximumLimit(int16_t v) {
  // When number_ refuses the limit, no notification is sent.
  if (!number_.MaximumLimit(v)) return;
  emit PropertyChanged("MaximumLimit");
}

void SpinCounter::ResetSizeToDefault() {
  // The height goes back to 360 first, so Resize refits the width and the children to it.
  Height(kDefaultHeight);
  Resize();
}

void SpinCounter::UseDefaultSize(bool v) {
  // Passing false does nothing; it never restores an earlier size.
  if (v) ResetSizeToDefault();
}

void SpinCounter::ShowValue() {
  labelCardsInStack_->Caption(number_.Shown());
}

void SpinCounter::Publish() {
  ShowValue();
  emit PropertyChanged("CounterValue");
  // The value is read after the label update, so the signal carries the same number that is shown.
  int16_t copy = number_.Value();
  emit CounterValueHasChanged(copy);
}

void SpinCounter::SpinDown() {
  // Publishes only when number_ reports that the value moved.
  if (number_.Down()) Publish();
}

void SpinCounter::SpinUp() {
  // Unlike SpinDown, this publishes every time, even if Up leaves the value as it was.
  number_.Up();
  Publish();
}

void SpinCounter::ApplyAmbientColours() {
  forms::AmbientProperties a = Ambient();
  ForeColor(a.ForeColor);
  BackColor(a.BackColor);
}

void SpinCounter::AmbientChanged(const std::string&) { ApplyAmbientColours(); }

void SpinCounter::Resize() {
  // Until saved properties have been loaded the forced width is 0; the design width
  // stands in for it so a new counter does not collapse.
  Width(forcedWidth_ > 0 ? forcedWidth_ : kDesignWidth);
  // The label and spin button are fitted to the inner height in the control's scale units, which
  // the constructor set to pixels.
  Rules::FitHeight(*labelCardsInStack_, *SpinButton_, static_cast<int>(ScaleHeight()));
}

void SpinCounter::Arrange() {
  // Runs after each accepted handedness change to place the label and button for the new side.
  Rules::Arrange(handedness_, *labelCardsInStack_, *SpinButton_, static_cast<int>(ScaleHeight()));
}

// Loading takes the values straight, without the lets' checks; only AllowNegNumbers goes
// through its let.
const forms::PropertyTable<SpinCounter>& SpinCounter::Properties() {
  using T = SpinCounter;
  using forms::OnInit;
  // Built once, on first use, and shared by every SpinCounter.
  static const auto table =
      forms::PropertyTable<T>()
          .Add<float>("Height", kDefaultHeight, [](const T& c) { return c.Height(); },
                      [](T& c, float v) { c.Height(v); })
          .Add<int16_t>("CounterValue", 0, [](const T& c) { return c.number_.Value(); },
                        [](T& c, int16_t v) { c.number_.Load(v); })
          .Add<bool>("AllowNegNumbers", false, [](const T& c) { return c.number_.AllowNegNumbers(); },
                     [](T& c, bool v) { c.AllowNegNumbers(v); })
          .Add<int16_t>(
              "MaximumLimit", 999, [](const T& c) { return c.number_.MaximumLimit(); },
              [](T& c, int16_t v) { c.number_.LoadMaximumLimit(v); }, OnInit::SetDefault)
          .Add<int32_t>(
              "ControlHandedness", static_cast<int32_t>(SpinCounterPossibilities::RighHandSpinCounter),
              [](const T& c) { return static_cast<int32_t>(c.handedness_); },
              [](T& c, int32_t v) { c.handedness_ = static_cast<SpinCounterPossibilities>(v); }, OnInit::SetDefault)
          // No font saved: the host's ambient font.
          .AddWithDefaultOf<std::shared_ptr<forms::StdFont>>(
              "Font", [](const T& c) { return c.Ambient().Font; },
              [](const T& c) { return c.labelCardsInStack_->Font(); },
              [](T& c, std::shared_ptr<forms::StdFont> v) { c.labelCardsInStack_->Font(std::move(v)); });
  return table;
}

void SpinCounter::InitProperties() {
  // Applies the table's defaults to a new instance, then takes the host's colours.
  Properties().Init(*this);
  ApplyAmbientColours();
}

void SpinCounter::ReadProperties(const forms::PropertyBag& PropBag) {
  Properties().Read(*this, PropBag);
  // Loading fixes the forced width at the design width, so later resizes keep the counter 1500
  // wide.
  forcedWidth_ = kDesignWidth;
  ApplyAmbientColours();
  // The label is refreshed from the loaded value without emitting CounterValueHasChanged.
  ShowValue();
}

void SpinCounter::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace fenmorrow
