#pragma once
// The property pages of the streak controls, which a host opens over the controls it has
// selected (forms::PropertyPagesDialog): `StreakProperties` sets the column type of a
// `WinLose`, `TrioProperties` the display type of a `WinLoseTRIO`. Each page edits the
// first selected control: it shows that control's value as the checked option, a click
// on an option marks the page changed, and Apply sets the value to the checked option's
// number (0 when none is checked).
//
// Design: `StreakProperties` 3780 x 1770 twips, `TrioProperties` 3780 x 1290.
#include <cstdint>

#include "forms/controlarray.h"
#include "forms/design.h"
#include "forms/optionbutton.h"
#include "forms/propertypage.h"

namespace morquell {

namespace detail {

// A page of option buttons, each standing for the value of its index, that edits one
// whole-number property of the first selected control. An empty selection raises 91, a
// control of another kind 13.
class OptionValuePage : public forms::PropertyPage {
 protected:
  OptionValuePage(const char* arrayName, QWidget* parent);
  ~OptionValuePage() override;

  forms::OptionButton* AddOption(int16_t value, forms::TwipsRect at, const char* caption);
  virtual int32_t ValueOf(QWidget& control) const = 0;
  virtual void SetValue(QWidget& control, int32_t v) const = 0;

  // Clears every option, then checks the one with the control's value; 0, or a value no
  // option stands for, leaves them all cleared.
  void SelectionChanged() override;
  void ApplyChanges() override;

 private:
  QWidget& First() const;

  forms::ControlArray<forms::OptionButton> options_;
  // The page fills itself in: what that changes is no edit.
  bool fillingIn_ = false;
};

}  // namespace detail

class StreakProperties : public detail::OptionValuePage {
  Q_OBJECT

 public:
  explicit StreakProperties(QWidget* parent = nullptr);

 protected:
  int32_t ValueOf(QWidget& control) const override;
  void SetValue(QWidget& control, int32_t v) const override;
};

class TrioProperties : public detail::OptionValuePage {
  Q_OBJECT

 public:
  explicit TrioProperties(QWidget* parent = nullptr);

 protected:
  int32_t ValueOf(QWidget& control) const override;
  void SetValue(QWidget& control, int32_t v) const override;
};

}  // namespace morquell
