/*
 * Lets the user set a game number by typing into a masked field, by stepping with a spin button,
 * or by pressing OK. value_ holds the number: typed text is parsed into it on every Change and on
 * Enter without rewriting the field, while spin steps change it, redisplay it and emit
 * GameNumberChanged. OK parses the field and then reports whatever value_ holds. The property
 * table writes the label and value_ directly, with no redisplay and no PropertyChanged.
 */
#include "draventh/GameNoSpinBox.h"

#include <limits>

#include "forms/design.h"
#include "forms/font.h"
#include "rt/arith.h"
#include "rt/format.h"

namespace draventh {

namespace {
// Shared by the field's own Format and by ShowNumber, so the shown text has the same pattern the
// field expects.
constexpr const char* kNumberFormat = "##,000";
}

GameNoSpinBox::GameNoSpinBox(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1665, 735));

  labelUpperData_ = forms::Make<forms::Label>(this, "labelUpperData", {0, 0, 1260, 270});
  labelUpperData_->Caption("Game No.");
  labelUpperData_->ToolTipText("Seeds the Random Number Generator");
  labelUpperData_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));

  mskEDSpinCounter_ = forms::Make<forms::MaskedEdit>(this, "mskEDSpinCounter", {0, 285, 1020, 375});
  mskEDSpinCounter_->Format(kNumberFormat);
  mskEDSpinCounter_->PromptChar("_");
  mskEDSpinCounter_->ToolTipText("You can enter the # manually and click \"OK\"");

  spinTwiddler_ = forms::Make<forms::SpinButton>(this, "spinTwiddler", {1035, 270, 240, 405});
  spinTwiddler_->setToolTip(QString::fromLatin1("Increment/Decrement Game#"));

  OKButton_ = forms::Make<fenmorrow::verticalOK>(this, "OKButton", {1320, 135, 300, 420});

  connect(mskEDSpinCounter_, &forms::TextBox::Change, this, &GameNoSpinBox::TakeTypedNumber);
  // Key code 13 is carriage return; Change has already parsed the same text, so Enter parses it
  // again.
  connect(mskEDSpinCounter_, &forms::TextBox::KeyPress, this, [this](int16_t key) {
    if (key == 13) TakeTypedNumber();
  });
  connect(spinTwiddler_, &forms::SpinButton::SpinDown, this, &GameNoSpinBox::SpinDown);
  connect(spinTwiddler_, &forms::SpinButton::SpinUp, this, &GameNoSpinBox::SpinUp);
  connect(OKButton_, &fenmorrow::verticalOK::OKWasClicked, this, &GameNoSpinBox::OKClicked);
}

// Emits PropertyChanged but not GameNumberChanged, which is what keeps GameNoComboBox from looping
// when it pushes the bar's value in.
void GameNoSpinBox::GameNumberValue(int32_t v) {
  value_.Value(v);
  ShowNumber();
  emit PropertyChanged("GameNumberValue");
}

std::string GameNoSpinBox::UpperLabel() const { return labelUpperData_->Caption(); }
void GameNoSpinBox::UpperLabel(const std::string& v) {
  labelUpperData_->Caption(v);
  emit PropertyChanged("UpperLabel");
}

void GameNoSpinBox::ShowNumber() { mskEDSpinCounter_->Text(rt::Format(value_.Value(), kNumberFormat)); }

// A failed parse or an out-of-range number keeps the previous value_, and the field's text is
// never rewritten here.
void GameNoSpinBox::TakeTypedNumber() {
  double typed = 0;
  if (!rt::TryParseGroupedNumber(mskEDSpinCounter_->Text(), typed)) return;
  // Rounded as a conversion to a whole number rounds (halves to even); a number beyond 32
  // bits is left unread like any other text that is no game number.
  const double whole = rt::RoundHalfEven(typed);
  // Written as a negated range test so a NaN also fails it and is dropped.
  if (!(whole >= std::numeric_limits<int32_t>::min() && whole <= std::numeric_limits<int32_t>::max())) return;
  value_.Value(static_cast<int32_t>(whole));
}

void GameNoSpinBox::KeyPress(int16_t& KeyAscii) {
  if (KeyAscii == 13) TakeTypedNumber();
}

// Reports value_ even when the typed text could not be read, so OK then repeats the last accepted
// number.
void GameNoSpinBox::OKClicked() {
  TakeTypedNumber();
  Report();
}

// DecrementToZero stops at zero; SpinUp's Increment is given no upper limit.
void GameNoSpinBox::SpinDown() {
  value_.DecrementToZero();
  ShowNumber();
  Report();
}

void GameNoSpinBox::SpinUp() {
  value_.Increment();
  ShowNumber();
  Report();
}

void GameNoSpinBox::Report() {
  int32_t copy = value_.Value();
  emit GameNumberChanged(copy);
}

// The stored number goes straight into the value, not shown until it is next shown.
const forms::PropertyTable<GameNoSpinBox>& GameNoSpinBox::Properties() {
  using T = GameNoSpinBox;
  // Built once on first call and shared by all instances.
  static const auto table =
      forms::PropertyTable<T>()
          .Add<std::string>("UpperLabel", "", [](const T& c) { return c.UpperLabel(); },
                            [](T& c, std::string v) { c.labelUpperData_->Caption(v); })
          .Add<int32_t>("GameNumberValue", 0, [](const T& c) { return c.GameNumberValue(); },
                        [](T& c, int32_t v) { c.value_.Value(v); });
  return table;
}

void GameNoSpinBox::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }

void GameNoSpinBox::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace draventh
