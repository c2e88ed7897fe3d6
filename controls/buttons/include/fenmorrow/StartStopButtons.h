#pragma once
// A START and a STOP button that alternate, so that exactly one of them can be pressed
// at a time; each press raises its event.
#include <string>

#include "forms/commandbutton.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"

namespace fenmorrow {

class StartStopButtons : public forms::UserControl {
  Q_OBJECT

 public:
  explicit StartStopButtons(QWidget* parent = nullptr);

  // The ready state: START enabled and the default button, STOP disabled. No event.
  void Reset();
  void SetupForStarting();
  // The button's current tool tip; setting one keeps it for saving.
  std::string StartButtonToolTip() const;
  void StartButtonToolTip(const std::string& v);
  std::string StopButtonToolTip() const;
  void StopButtonToolTip(const std::string& v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  void StartButtonWasClicked();
  void StopButtonWasClicked();

 private:
  // The saved properties: names, defaults, and how each is read and set.
  static const forms::PropertyTable<StartStopButtons>& Properties();
  void StartClicked();
  void StopClicked();

  std::string startToolTip_;
  std::string stopToolTip_;
  forms::Panel3D* panelStartStop_;
  forms::Panel3D* panelStart_;
  forms::Panel3D* panelStop_;
  forms::CommandButton* StartButton_;
  forms::CommandButton* StopButton_;
};

}  // namespace fenmorrow
