/*
 * Two command buttons, START and STOP, each in its own panel, kept in opposite states. Clicking
 * one disables it, enables the other, makes the other the default button, and emits
 * StartButtonWasClicked or StopButtonWasClicked. Reset and SetupForStarting return to the ready
 * state, with START enabled and default. Tool tips are held both in the buttons and in
 * startToolTip_ and stopToolTip_. Saving takes the members, and ReadProperties copies the members
 * back into the buttons.
 */
#include "fenmorrow/StartStopButtons.h"

#include "forms/design.h"
#include "forms/extender.h"

namespace fenmorrow {

namespace {

forms::CommandButton* MakeButton(QWidget* panel, const char* name, const std::string& caption,
                                 const std::string& toolTip) {
  // Both buttons take the same rectangle, each inside its own panel.
  auto* b = forms::Make<forms::CommandButton>(panel, name, {120, 120, 1000, 495});
  b->Caption(caption);
  b->ToolTipText(toolTip);
  b->BackColor(0x00E0E0E0u);
  b->Font(forms::StdFont::Create("Comic Sans MS", 12, true));
  return b;
}

}  // namespace

StartStopButtons::StartStopButtons(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(2730, 975));
  panelStartStop_ = forms::Make<forms::Panel3D>(this, "panelStartStop", {0, 0, 2730, 975});
  panelStart_ = forms::Make<forms::Panel3D>(panelStartStop_, "panelStart", {120, 120, 1240, 735});
  panelStop_ = forms::Make<forms::Panel3D>(panelStartStop_, "panelStop", {1360, 120, 1240, 735});

  StartButton_ = MakeButton(panelStart_, "StartButton", "START", "Click Start to Begin Operation");
  StopButton_ = MakeButton(panelStop_, "StopButton", "STOP", "Click Stop to End Operation");
  // The constructor leaves both buttons enabled; Reset is what first disables STOP.
  StartButton_->Default(true);
  setTabOrder(StartButton_, StopButton_);

  connect(StartButton_, &forms::CommandButton::Click, this, &StartStopButtons::StartClicked);
  connect(StopButton_, &forms::CommandButton::Click, this, &StartStopButtons::StopClicked);
}

void StartStopButtons::Reset() {
  StopButton_->setEnabled(false);
  StartButton_->setEnabled(true);
  StartButton_->Default(true);
}

void StartStopButtons::SetupForStarting() { Reset(); }

void StartStopButtons::StartClicked() {
  StartButton_->setEnabled(false);
  StopButton_->setEnabled(true);
  // STOP becomes the default button while START is disabled.
  StopButton_->Default(true);
  emit StartButtonWasClicked();
}

void StartStopButtons::StopClicked() {
  StopButton_->setEnabled(false);
  StartButton_->setEnabled(true);
  StartButton_->Default(true);
  emit StopButtonWasClicked();
}

// The getter reads the button's text, while saving uses startToolTip_, which only the let and
// loading set.
std::string StartStopButtons::StartButtonToolTip() const { return StartButton_->ToolTipText(); }
void StartStopButtons::StartButtonToolTip(const std::string& v) {
  // The member is stored first, so the next save carries the new text.
  startToolTip_ = v;
  StartButton_->ToolTipText(v);
  emit PropertyChanged("StartButtonToolTip");
}

std::string StartStopButtons::StopButtonToolTip() const { return StopButton_->ToolTipText(); }
void StartStopButtons::StopButtonToolTip(const std::string& v) {
  // Stored so that WriteProperties saves it; the getter reads the button.
  stopToolTip_ = v;
  StopButton_->ToolTipText(v);
  emit PropertyChanged("StopButtonToolTip");
}

// The tool tips have no default: both are always saved, and a bag without them keeps the
// texts the control holds.
const forms::PropertyTable<StartStopButtons>& StartStopButtons::Properties() {
  using T = StartStopButtons;
  static const auto table = forms::PropertyTable<T>()
      .AddAlwaysSaved<std::string>("StartButtonToolTip", [](const T& c) { return c.startToolTip_; },
                                   [](T& c, std::string v) { c.startToolTip_ = std::move(v); })
      .AddAlwaysSaved<std::string>("StopButtonToolTip", [](const T& c) { return c.stopToolTip_; },
                                   [](T& c, std::string v) { c.stopToolTip_ = std::move(v); });
  return table;
}

void StartStopButtons::ReadProperties(const forms::PropertyBag& PropBag) {
  Properties().Read(*this, PropBag);
  // Read fills only the members; copying them into the buttons here is what makes loaded tips
  // appear.
  StartButton_->ToolTipText(startToolTip_);
  StopButton_->ToolTipText(stopToolTip_);
  // Whatever state the buttons were in, loading ends in the ready state.
  Reset();
}

void StartStopButtons::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace fenmorrow
