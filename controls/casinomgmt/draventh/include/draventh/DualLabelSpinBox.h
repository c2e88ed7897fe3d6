#pragma once
// A whole number between an upper and a lower caption, stepped with a spin button up to a
// settable limit (past the limit it starts again at 1; down it stops at 0). A step is
// reported by SpinValueChanged; a value set by the host is not.
#include <cstdint>
#include <string>

#include "forms/label.h"
#include "forms/propertytable.h"
#include "forms/spinbutton.h"
#include "forms/usercontrol.h"
#include "harrowel/LongData.h"

namespace draventh {

class DualLabelSpinBox : public forms::UserControl {
  Q_OBJECT

 public:
  explicit DualLabelSpinBox(QWidget* parent = nullptr);

  std::string LowerLabel() const;
  void LowerLabel(const std::string& v);
  std::string UpperLabel() const;
  void UpperLabel(const std::string& v);
  int32_t SpinValue() const { return value_.Value(); }
  // Taken as it is, without the limit; shown with at least two digits.
  void SpinValue(int32_t v);
  int32_t UpperLimit() const { return upperLimit_; }
  // The value is not clipped to the new limit.
  void UpperLimit(int32_t v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  void SpinValueChanged(int32_t SpinValue);

 private:
  static const forms::PropertyTable<DualLabelSpinBox>& Properties();
  void SpinDown();
  void SpinUp();
  void Show(const char* pattern);
  void Stepped();

  harrowel::LongData value_;
  int32_t upperLimit_ = 999;
  forms::Label* labelUpperData_;
  forms::Label* labelSpinCounter_;
  forms::Label* labelLowerData_;
  forms::SpinButton* spinTwiddler_;
};

}  // namespace draventh
