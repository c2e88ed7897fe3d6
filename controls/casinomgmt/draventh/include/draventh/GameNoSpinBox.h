#pragma once
// The game number (the number that seeds a game's random numbers): shown in a masked edit
// box where it can also be typed, stepped with a spin button and confirmed with an upright
// OK button. A step or OK reports GameNumberChanged; a typed number is taken silently, as
// is a number set by the host.
#include <cstdint>
#include <string>

#include "fenmorrow/verticalOK.h"
#include "forms/label.h"
#include "forms/maskededit.h"
#include "forms/propertytable.h"
#include "forms/spinbutton.h"
#include "forms/usercontrol.h"
#include "harrowel/LongData.h"

namespace draventh {

class GameNoSpinBox : public forms::UserControl {
  Q_OBJECT

 public:
  explicit GameNoSpinBox(QWidget* parent = nullptr);

  int32_t GameNumberValue() const { return value_.Value(); }
  void GameNumberValue(int32_t v);
  std::string UpperLabel() const;
  void UpperLabel(const std::string& v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  void GameNumberChanged(int32_t SpinValue);

 protected:
  void KeyPress(int16_t& KeyAscii) override;

 private:
  static const forms::PropertyTable<GameNoSpinBox>& Properties();
  void ShowNumber();
  // The box's text as the number, when it reads as one that fits; any other text (an
  // empty box, prompts only, letters) leaves the number as it is.
  void TakeTypedNumber();
  void SpinDown();
  void SpinUp();
  void OKClicked();
  void Report();

  harrowel::LongData value_;
  forms::Label* labelUpperData_;
  forms::MaskedEdit* mskEDSpinCounter_;
  forms::SpinButton* spinTwiddler_;
  fenmorrow::verticalOK* OKButton_;
};

}  // namespace draventh
