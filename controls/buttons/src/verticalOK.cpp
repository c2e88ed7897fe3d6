/*
 * Wraps one command button that fills the whole control, 300 by 420 twips (20 by 28 pixels),
 * passes the caption and font straight through to it, and re-raises its click as OKWasClicked.
 */
#include "fenmorrow/verticalOK.h"

#include "forms/design.h"
#include "forms/extender.h"

namespace fenmorrow {

verticalOK::verticalOK(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(300, 420));
  commandVerticalOK_ = forms::Make<forms::CommandButton>(this, "commandVerticalOK", {0, 0, 300, 420});
  commandVerticalOK_->Caption("OK");
  auto font = forms::StdFont::Create("Arial Black", 8.25f);
  font->Weight(900);
  commandVerticalOK_->Font(font);
  connect(commandVerticalOK_, &forms::CommandButton::Click, this, &verticalOK::OKWasClicked);
}

std::string verticalOK::Caption() const { return commandVerticalOK_->Caption(); }
void verticalOK::Caption(const std::string& v) { commandVerticalOK_->Caption(v); }

// Hands back the button's own font object, so a change made through the returned font reaches the
// button.
std::shared_ptr<forms::StdFont> verticalOK::Font() const { return commandVerticalOK_->Font(); }
void verticalOK::Font(std::shared_ptr<forms::StdFont> v) { commandVerticalOK_->Font(std::move(v)); }

}  // namespace fenmorrow
