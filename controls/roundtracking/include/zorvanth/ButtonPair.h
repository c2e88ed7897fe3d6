#pragma once
// Two push buttons, one above the other with a shadow line between them, addressed by
// number (1 top, 2 bottom); each raises its own click event. A number other than 1 or 2
// reads 0, "" or false and sets nothing.
#include <cstdint>
#include <string>

#include "forms/commandbutton.h"
#include "forms/controlarray.h"
#include "forms/line.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"

namespace zorvanth {

class ButtonPair : public forms::UserControl {
  Q_OBJECT

 public:
  explicit ButtonPair(QWidget* parent = nullptr);

  uint32_t BackColor(int16_t WhichColor) const;
  void BackColor(int16_t WhichColor, uint32_t v);
  std::string Caption(int16_t WhichCaption) const;
  void Caption(int16_t WhichCaption, const std::string& v);
  bool Enabled(int16_t WhichControl) const;
  void Enabled(int16_t WhichControl, bool v);
  int16_t ShadowLineThickness() const { return ShadowLine_->BorderWidth(); }
  void ShadowLineThickness(int16_t v) { ShadowLine_->BorderWidth(v); }
  bool Visibility(int16_t WhichControl) const;
  void Visibility(int16_t WhichControl, bool v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;
  static const forms::PropertyTable<ButtonPair>& Properties();

 signals:
  void Button1WasClicked();
  void Button2WasClicked();

 private:
  // The button of that number, or nullptr.
  forms::CommandButton* Button(int16_t which) const;

  forms::ControlArray<forms::CommandButton> cmdButton{"cmdButton"};
  forms::Line* ShadowLine_;
};

// A button pair whose buttons read "&Refresh" and "&Reset" (1 and 2), with the pair's
// click events renamed.
class RefreshResetButtons : public forms::UserControl {
  Q_OBJECT

 public:
  explicit RefreshResetButtons(QWidget* parent = nullptr);

  uint32_t BackColor(int16_t WhichColor) const { return ButtonPair_->BackColor(WhichColor); }
  void BackColor(int16_t WhichColor, uint32_t v) { ButtonPair_->BackColor(WhichColor, v); }
  std::string Caption(int16_t WhichCaption) const { return ButtonPair_->Caption(WhichCaption); }
  void Caption(int16_t WhichCaption, const std::string& v) { ButtonPair_->Caption(WhichCaption, v); }
  bool Enabled(int16_t WhichControl) const { return ButtonPair_->Enabled(WhichControl); }
  void Enabled(int16_t WhichControl, bool v) { ButtonPair_->Enabled(WhichControl, v); }
  bool Visible(int16_t WhichControl) const { return ButtonPair_->Visibility(WhichControl); }
  void Visible(int16_t WhichControl, bool v) { ButtonPair_->Visibility(WhichControl, v); }

  // Reading loads the pair as designed, then the two colours, then always sets the
  // captions "&Refresh" and "&Reset".
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;
  static const forms::PropertyTable<RefreshResetButtons>& Properties();

  ButtonPair& Pair() const { return *ButtonPair_; }

 signals:
  void RefreshButtonWasClicked();
  void ResetButtonWasClicked();

 private:
  void NameTheButtons();

  ButtonPair* ButtonPair_;
};

}  // namespace zorvanth
