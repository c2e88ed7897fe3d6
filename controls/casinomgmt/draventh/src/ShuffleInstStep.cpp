/*
 * Builds a small panel with two dropdown lists labelled "R:" and "S:". Each list reports its
 * current position through RifflesChanged or StripsChanged whenever it raises Click or Change. The
 * getters and setters read and move the list positions directly. The lists stay empty until
 * ReadProperties fills them, so any position set before that call has no items to point at.
 */
#include "draventh/ShuffleInstStep.h"

#include <string>

#include "forms/design.h"

namespace draventh {

namespace {

forms::ComboBox* MakeList(QWidget* on, const char* name, forms::TwipsRect place) {
  auto* list = forms::Make<forms::ComboBox>(on, name, place);
  list->DesignStyle(forms::ComboStyle::DropdownCombo);
  return list;
}

forms::Label* MakeColon(QWidget* on, const char* name, const char* caption, forms::TwipsRect place) {
  auto* label = forms::Make<forms::Label>(on, name, place);
  label->Caption(caption);
  return label;
}

void Refill(forms::ComboBox& list) {
  list.Clear();
  // Ten items, "0" to "9", so a position is the digit it shows; for example, position 4 shows "4".
  for (int k = 0; k <= 9; ++k) list.AddItem(std::to_string(k));
  // Both lists start on "0" after every read, whatever was selected before.
  list.ListIndex(0);
}

}  // namespace

ShuffleInstStep::ShuffleInstStep(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1590, 450));
  panelShuffleStep_ = forms::Make<forms::Panel3D>(this, "panelShuffleStep", {0, 0, 1590, 450});
  lblRColon_ = MakeColon(panelShuffleStep_, "lblRColon", "R:", {60, 105, 210, 255});
  cmbStepRiffles_ = MakeList(panelShuffleStep_, "cmbStepRiffles", {270, 45, 510, 360});
  lblSColon_ = MakeColon(panelShuffleStep_, "lblSColon", "S:", {825, 105, 210, 255});
  cmbStepStrips_ = MakeList(panelShuffleStep_, "cmbStepStrips", {1035, 45, 510, 360});

  // Ties one list to one change handler, so the same wiring serves both lists.
  auto report = [this](forms::ComboBox* list, void (ShuffleInstStep::*changed)(int16_t&)) {
    auto raise = [this, list, changed] {
      // The handler takes its argument by non-const reference, so the position is first copied
      // into a local it may write to.
      int16_t position = list->ListIndex();
      (this->*changed)(position);
    };
    connect(list, &forms::ComboBox::Click, this, raise);
    connect(list, &forms::ComboBox::Change, this, raise);
  };
  report(cmbStepRiffles_, &ShuffleInstStep::RifflesChanged);
  report(cmbStepStrips_, &ShuffleInstStep::StripsChanged);
}

int16_t ShuffleInstStep::Riffles() const { return cmbStepRiffles_->ListIndex(); }

void ShuffleInstStep::Riffles(int16_t v) { cmbStepRiffles_->ListIndex(v); }

int16_t ShuffleInstStep::Strips() const { return cmbStepStrips_->ListIndex(); }

void ShuffleInstStep::Strips(int16_t v) { cmbStepStrips_->ListIndex(v); }

void ShuffleInstStep::ReadProperties(const forms::PropertyBag&) {
  // Clearing before adding keeps repeated reads from doubling the items.
  Refill(*cmbStepRiffles_);
  Refill(*cmbStepStrips_);
}

}  // namespace draventh
