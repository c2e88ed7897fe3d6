/*
 * Shows a counter between two caption labels and lets a spin button step it. value_ holds the
 * count: SpinDown lowers it but not below zero, SpinUp raises it but not past upperLimit_, and
 * each step rewrites the counter label and emits SpinValueChanged. The label, value and limit
 * setters emit PropertyChanged instead. A static property table ties the four stored properties to
 * these setters, so ReadProperties and WriteProperties go through them.
 */
#include "draventh/DualLabelSpinBox.h"

#include "forms/design.h"
#include "forms/font.h"
#include "rt/format.h"

namespace draventh {

DualLabelSpinBox::DualLabelSpinBox(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1380, 1020));

  labelUpperData_ = forms::Make<forms::Label>(this, "labelUpperData", {0, 0, 1380, 255});
  labelUpperData_->Caption("?????");
  labelUpperData_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));
  labelUpperData_->Alignment(forms::LabelAlignment::Center);

  labelSpinCounter_ = forms::Make<forms::Label>(this, "labelSpinCounter", {150, 285, 840, 435});
  labelSpinCounter_->Caption("000");
  labelSpinCounter_->Font(forms::StdFont::Create("Comic Sans MS", 12, true));
  labelSpinCounter_->Alignment(forms::LabelAlignment::Center);
  labelSpinCounter_->ToolTipText("How frequently \"casino-related\" events are allowed to happen.");

  spinTwiddler_ = forms::Make<forms::SpinButton>(this, "spinTwiddler", {1035, 255, 255, 495});
  spinTwiddler_->setToolTip(QString::fromLatin1(
      "Lower Numbers Create MORE-Frequent Events --- Higher Numbers Create LESS-Frequent Events."));

  labelLowerData_ = forms::Make<forms::Label>(this, "labelLowerData", {0, 765, 1380, 255});
  labelLowerData_->Caption("?????");
  labelLowerData_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));
  labelLowerData_->Alignment(forms::LabelAlignment::Center);

  // The spin button's two signals drive the only steps of value_ besides the SpinValue setter.
  connect(spinTwiddler_, &forms::SpinButton::SpinDown, this, &DualLabelSpinBox::SpinDown);
  connect(spinTwiddler_, &forms::SpinButton::SpinUp, this, &DualLabelSpinBox::SpinUp);
}

std::string DualLabelSpinBox::LowerLabel() const { return labelLowerData_->Caption(); }
void DualLabelSpinBox::LowerLabel(const std::string& v) {
  labelLowerData_->Caption(v);
  emit PropertyChanged("LowerLabel");
}

std::string DualLabelSpinBox::UpperLabel() const { return labelUpperData_->Caption(); }
void DualLabelSpinBox::UpperLabel(const std::string& v) {
  labelUpperData_->Caption(v);
  emit PropertyChanged("UpperLabel");
}

// Sets the count without clamping to upperLimit_ or zero, shows it with "#00" rather than the
// "00#" that steps use, and emits PropertyChanged but not SpinValueChanged.
void DualLabelSpinBox::SpinValue(int32_t v) {
  value_.Value(v);
  Show("#00");
  emit PropertyChanged("SpinValue");
}

// Only stores the limit and redisplays; a value_ already above the new limit stays there until a
// step.
void DualLabelSpinBox::UpperLimit(int32_t v) {
  upperLimit_ = v;
  emit PropertyChanged("UpperLimit");
  Show("00#");
}

// Writes value_ into the counter label, formatted by rt::Format with the given pattern.
void DualLabelSpinBox::Show(const char* pattern) {
  labelSpinCounter_->Caption(rt::Format(value_.Value(), pattern));
}

void DualLabelSpinBox::SpinDown() {
  value_.DecrementToZero();
  Stepped();
}

void DualLabelSpinBox::SpinUp() {
  value_.IncrementToLimit(upperLimit_);
  Stepped();
}

// Shared tail of both steps: redisplay, then report the new value to listeners.
void DualLabelSpinBox::Stepped() {
  Show("00#");
  int32_t copy = value_.Value();
  emit SpinValueChanged(copy);
}

// Read in this order, each through its let.
const forms::PropertyTable<DualLabelSpinBox>& DualLabelSpinBox::Properties() {
  using T = DualLabelSpinBox;
  // Built once on first call and shared by every instance. Because reading goes in this order
  // through the setters, a load sets SpinValue (shown with "#00") and then UpperLimit, which
  // redisplays the same value with "00#".
  static const auto table =
      forms::PropertyTable<T>()
          .Add<std::string>("LowerLabel", "", [](const T& c) { return c.LowerLabel(); },
                            [](T& c, std::string v) { c.LowerLabel(v); })
          .Add<std::string>("UpperLabel", "", [](const T& c) { return c.UpperLabel(); },
                            [](T& c, std::string v) { c.UpperLabel(v); })
          .Add<int32_t>("SpinValue", 0, [](const T& c) { return c.SpinValue(); },
                        [](T& c, int32_t v) { c.SpinValue(v); })
          .Add<int32_t>("UpperLimit", 0, [](const T& c) { return c.UpperLimit(); },
                        [](T& c, int32_t v) { c.UpperLimit(v); });
  return table;
}

// Each entry is applied through its setter, so a load emits PropertyChanged once per property
// read.
void DualLabelSpinBox::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }

void DualLabelSpinBox::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace draventh
