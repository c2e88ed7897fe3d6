#pragma once
// What the programs' About boxes share: the title, version, description and notice with
// the divider above the notice, and the OK and System Info buttons, placed alike in a box
// of 6510 by 3555 twips. Each box adds its own icon and handlers.
#include <QWidget>
#include <string>

namespace forms {

class CommandButton;
class Label;
class Line;

struct AboutBoxText {
  Label* lblTitle;
  Label* lblVersion;
  Label* lblDescription;
  Line* lineDivider;
  Label* lblDisclaimer;
  CommandButton* cmdOK;  // the box's default and cancel button
  CommandButton* cmdSysInfo;
};

AboutBoxText MakeAboutBoxText(QWidget* box, const std::string& title, const std::string& version,
                              const std::string& description);

// There is no system-information program to start: naming one to launch from outside
// settings is unsafe, so the box says so.
void ShowSystemInformationUnavailable();

}  // namespace forms
