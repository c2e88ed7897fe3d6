/*
 * Builds an auto-save dialog with a drop-down list and a spin box, both covering 0 to 20 rounds
 * and kept in step with each other, plus a save-before-shuffling box, OK and Cancel buttons and a
 * counter. Picking a list entry or changing the spin stores the round count in rounds_ and enables
 * OK. Typing in the list only moves the spin. OK hides the control and reports rounds_, while
 * Cancel only hides it, so a host learns the count only through OK.
 */
#include "draventh/AutoSaveOptions.h"

#include "forms/design.h"
#include "forms/font.h"
#include "rt/format.h"

namespace draventh {

namespace {
// The list has an entry for each number of rounds from 0 to 20; the spin box stops there
// too, so every number it shows has its entry.
constexpr int32_t kLastEntry = 20;
}  // namespace

AutoSaveOptions::AutoSaveOptions(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(5940, 1980));

  panelAutoSave_ = forms::Make<forms::Panel3D>(this, "panelAutoSave", {60, 60, 2820, 375});
  panelAutoSave_->Caption("        Auto-Save At:");
  panelAutoSave_->Font(forms::StdFont::Create("Comic Sans MS", 9.75f, true));
  panelAutoSave_->CaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  comboxAutoSaveAt_ = forms::Make<forms::ComboBox>(this, "comboxAutoSaveAt", {60, 495, 2820, 360});
  comboxAutoSaveAt_->DesignStyle(forms::ComboStyle::DropdownCombo);
  comboxAutoSaveAt_->ToolTipText("Select # of Rounds to play BE-4 Auto-save");
  comboxAutoSaveAt_->AddItem("Do Not Auto-save");
  comboxAutoSaveAt_->AddItem("Auto-Save Every Round");
  // This loop adds entries 2 to 19. With the two entries before it and the one after, each entry's
  // position equals its round count: position 5 reads Auto-Save Every 5 ROUNDS.
  for (int32_t k = 2; k < kLastEntry; ++k) comboxAutoSaveAt_->AddItem("Auto-Save Every " + rt::Str(k) + " ROUNDS");
  comboxAutoSaveAt_->AddItem("Auto-Save Every 20 ROUNDS!");
  comboxAutoSaveAt_->Text("   Auto-Save  .ENV");

  spinRoundsToSaveAt_ = forms::Make<DualLabelSpinBox>(this, "spinRoundsToSaveAt", {3000, 60, 1380, 1020});
  forms::PropertyBag spinDesign;
  spinDesign.WriteProperty("UpperLimit", kLastEntry);
  spinRoundsToSaveAt_->ReadProperties(spinDesign);
  spinRoundsToSaveAt_->Extender().ToolTipText("Increment/Decrement # of Rounds to play BE-4 Auto-save");

  checkboxSaveBe4Shuffle_ = forms::Make<forms::CheckBox>(this, "checkboxSaveBe4Shuffle", {60, 960, 2820, 465});
  checkboxSaveBe4Shuffle_->Caption("Save Environment     BE-4 Shuffling");
  checkboxSaveBe4Shuffle_->ToolTipText("[also] Auto-Save BE-4 Card-Shufling");

  OKCancelButtons_ = forms::Make<fenmorrow::ssOKCancel>(this, "OKCancelButtons", {4440, 60, 1455, 1695});
  forms::PropertyBag okDesign;
  okDesign.WriteProperty("ItalicOK", false);
  okDesign.WriteProperty("ItalicCancel", true);
  OKCancelButtons_->ReadProperties(okDesign);

  SpinCounter1_ = forms::Make<fenmorrow::SpinCounter>(this, "SpinCounter1", {60, 1500, 1500, 360});
  forms::PropertyBag counterDesign;
  counterDesign.WriteProperty("CounterValue", int16_t{1});
  counterDesign.WriteProperty("MaximumLimit", int16_t{50});
  SpinCounter1_->ReadProperties(counterDesign);

  connect(comboxAutoSaveAt_, &forms::ComboBox::Click, this, &AutoSaveOptions::ListClicked);
  connect(comboxAutoSaveAt_, &forms::ComboBox::Change, this, &AutoSaveOptions::ListTyped);
  connect(spinRoundsToSaveAt_, &DualLabelSpinBox::SpinValueChanged, this, &AutoSaveOptions::SpinChanged);
  connect(OKCancelButtons_, &fenmorrow::ssOKCancel::OKWasClicked, this, &AutoSaveOptions::OKClicked);
  connect(OKCancelButtons_, &fenmorrow::ssOKCancel::CancelWasClicked, this, &AutoSaveOptions::CancelClicked);
}

// Any checkbox value other than 1 reads as false.
bool AutoSaveOptions::SaveEnvironmentBe4Shuffling() const { return checkboxSaveBe4Shuffle_->Value() == 1; }

void AutoSaveOptions::SaveEnvironmentBe4Shuffling(bool v) { checkboxSaveBe4Shuffle_->Value(v ? 1 : 0); }

void AutoSaveOptions::ListClicked() {
  // The list position is taken as the round count, which holds because positions 0 to 20 are laid
  // out in round order.
  rounds_ = static_cast<AutoSaveRoundPossibilities>(comboxAutoSaveAt_->ListIndex());
  spinRoundsToSaveAt_->SpinValue(comboxAutoSaveAt_->ListIndex());
  OKCancelButtons_->OKEnabled(true);
}

void AutoSaveOptions::ListTyped() {
  // Unlike a click, typing stores no round count; only the spin is moved to the list's current
  // position.
  spinRoundsToSaveAt_->SpinValue(comboxAutoSaveAt_->ListIndex());
  OKCancelButtons_->OKEnabled(true);
}

void AutoSaveOptions::SpinChanged(int32_t v) {
  rounds_ = static_cast<AutoSaveRoundPossibilities>(v);
  // The cast to 16 bits cannot lose a value because the spin stops at 20.
  comboxAutoSaveAt_->ListIndex(static_cast<int16_t>(v));
  OKCancelButtons_->OKEnabled(true);
}

void AutoSaveOptions::OKClicked() {
  Extender().Visible(false);
  // The handler receives this local copy rather than rounds_ itself.
  AutoSaveRoundPossibilities copy = rounds_;
  emit RoundToAutoSaveAt(copy);
}

void AutoSaveOptions::CancelClicked() { Extender().Visible(false); }

}  // namespace draventh
