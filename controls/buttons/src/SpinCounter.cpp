#include "fenmorrow/SpinCounter.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "rt/msgbox.h"
#include "rt/error.h"
#include "rt/format.h"

namespace fenmorrow {

namespace {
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
  allowNeg_ = v;
  emit PropertyChanged("AllowNegNumbers");
}

void SpinCounter::ControlHandedness(SpinCounterPossibilities v) {
  int32_t n = static_cast<int32_t>(v);
  if (n < 1 || n > 4) {
    rt::Beep();
    return;
  }
  handedness_ = v;
  emit PropertyChanged("ControlHandedness");
  Arrange();
}

void SpinCounter::CounterValue(int16_t v) {
  bool accepted = (v >= 0 && v <= maximumLimit_) || (v < 0 && allowNeg_);
  if (!accepted) return;
  counter_.Value(v);
  Publish();
}

void SpinCounter::Font(std::shared_ptr<forms::StdFont> v) {
  labelCardsInStack_->Font(std::move(v));
  emit PropertyChanged("Font");
}

void SpinCounter::MaximumLimit(int16_t v) {
  if (v < 1 || v > 999) return;
  maximumLimit_ = v;
  emit PropertyChanged("MaximumLimit");
}

void SpinCounter::ResetSizeToDefault() {
  Height(kDefaultHeight);
  Resize();
}

void SpinCounter::UseDefaultSize(bool v) {
  if (v) ResetSizeToDefault();
}

void SpinCounter::ShowValue() {
  labelCardsInStack_->Caption(std::string("(").append(rt::Format(counter_.Value(), "000")).append(")"));
}

void SpinCounter::Publish() {
  ShowValue();
  emit PropertyChanged("CounterValue");
  int16_t copy = counter_.Value();
  emit CounterValueHasChanged(copy);
}

void SpinCounter::SpinDown() {
  // A step below -32768 raises the overflow: the value stays, nothing is published, and
  // the error goes to the spin button's event dispatch.
  if (numberWrap_) counter_.DecrementToUpperLimit(maximumLimit_);
  else if (allowNeg_) counter_.Decrement();
  else counter_.DecrementToZero();
  Publish();
}

void SpinCounter::SpinUp() {
  counter_.IncrementToLimit(maximumLimit_);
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
  int inner = static_cast<int>(ScaleHeight());
  labelCardsInStack_->resize(labelCardsInStack_->width(), inner);
  forms::Extender(*SpinButton_).Height(static_cast<float>(inner));
}

void SpinCounter::Arrange() {
  forms::Extender label(*labelCardsInStack_);
  forms::Extender spin(*SpinButton_);
  int innerHeight = static_cast<int>(ScaleHeight());
  switch (handedness_) {
    case SpinCounterPossibilities::LeftHandSpinCounter:
      label.Left(35);
      label.Top(0);
      spin.Move(0, 0, 33, spin.Height());
      break;
    case SpinCounterPossibilities::RighHandSpinCounter:
      label.Left(0);
      label.Top(0);
      spin.Move(67, 0, 33, spin.Height());
      break;
    case SpinCounterPossibilities::TopMountSpinCounter: {
      // The label in the upper half, the spin button in the lower, both as wide as the
      // label: offsets that keep both inside the control, whatever its height.
      int half = innerHeight / 2;
      label.Move(0, 0, label.Width(), static_cast<float>(half));
      spin.Move(0, static_cast<float>(half), label.Width(), static_cast<float>(innerHeight - half));
      break;
    }
    case SpinCounterPossibilities::BottomMountSpinCounter: {
      // The spin button in the upper half, the label in the lower.
      int half = innerHeight / 2;
      spin.Move(0, 0, label.Width(), static_cast<float>(half));
      label.Move(0, static_cast<float>(half), label.Width(), static_cast<float>(innerHeight - half));
      break;
    }
  }
}

// Loading takes the values straight, without the lets' checks; only AllowNegNumbers goes
// through its let.
const forms::PropertyTable<SpinCounter>& SpinCounter::Properties() {
  using T = SpinCounter;
  using forms::OnInit;
  static const auto table =
      forms::PropertyTable<T>()
          .Add<float>("Height", kDefaultHeight, [](const T& c) { return c.Height(); },
                      [](T& c, float v) { c.Height(v); })
          .Add<int16_t>("CounterValue", 0, [](const T& c) { return c.counter_.Value(); },
                        [](T& c, int16_t v) { c.counter_.Default(v); })
          .Add<bool>("AllowNegNumbers", false, [](const T& c) { return c.allowNeg_; },
                     [](T& c, bool v) { c.AllowNegNumbers(v); })
          .Add<int16_t>(
              "MaximumLimit", 999, [](const T& c) { return c.maximumLimit_; },
              [](T& c, int16_t v) { c.maximumLimit_ = v; }, OnInit::SetDefault)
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
  Properties().Init(*this);
  ApplyAmbientColours();
}

void SpinCounter::ReadProperties(const forms::PropertyBag& PropBag) {
  Properties().Read(*this, PropBag);
  forcedWidth_ = kDesignWidth;
  ApplyAmbientColours();
  ShowValue();
}

void SpinCounter::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace fenmorrow
