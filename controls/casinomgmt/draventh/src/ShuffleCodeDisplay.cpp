/*
 * Shows a centred caption label beside a text box that holds the shuffle code, each half 1700
 * twips wide. The code is read and written straight through the text box.
 */
#include "draventh/ShuffleCodeDisplay.h"

#include "forms/design.h"

namespace draventh {

ShuffleCodeDisplay::ShuffleCodeDisplay(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(3405, 480));
  Label1_ = forms::Make<forms::Label>(this, "Label1", {0, 0, 1700, 460});
  Label1_->Caption("Shuffle Code");
  Label1_->Alignment(forms::LabelAlignment::Center);
  textShuffleCode_ = forms::Make<forms::TextBox>(this, "textShuffleCode", {1700, 0, 1700, 460});
  textShuffleCode_->Text("X---N");
}

std::string ShuffleCodeDisplay::ShuffleCodeString() const { return textShuffleCode_->Text(); }

void ShuffleCodeDisplay::ShuffleCodeString(const std::string& v) { textShuffleCode_->Text(v); }

}  // namespace draventh
