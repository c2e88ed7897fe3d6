/*
 * Builds the controls of an about box on `box` and hands them back together in an AboutBoxText:
 * title, version and description labels, a white divider line, a disclaimer label, and OK and
 * System Info buttons. ShowSystemInformationUnavailable puts up a plain OK message box in place of
 * system information.
 */
#include "forms/aboutbox.h"

#include "forms/commandbutton.h"
#include "forms/design.h"
#include "forms/font.h"
#include "forms/label.h"
#include "forms/line.h"
#include "rt/msgbox.h"

namespace forms {

AboutBoxText MakeAboutBoxText(QWidget* box, const std::string& title, const std::string& version,
                              const std::string& description) {
  AboutBoxText t{};
  t.lblTitle = Make<Label>(box, "lblTitle", {1050, 240, 5200, 480});
  t.lblTitle->Caption(title);
  t.lblTitle->Font(StdFont::Create("MS Sans Serif", 12, true));
  t.lblVersion = Make<Label>(box, "lblVersion", {1050, 780, 3885, 225});
  t.lblVersion->Caption(version);
  t.lblDescription = Make<Label>(box, "lblDescription", {1050, 1125, 5200, 1170});
  t.lblDescription->Caption(description);
  // The line is made with new rather than Make, so its name is set by hand and SetPoints gives its
  // ends: a level line at 2475, from 225 to 6201.
  t.lineDivider = new Line(box);
  t.lineDivider->setObjectName("lineDivider");
  t.lineDivider->BorderColor(0x00FFFFFFu);
  t.lineDivider->SetPoints(225, 2475, 6201, 2475);
  t.lblDisclaimer = Make<Label>(box, "lblDisclaimer", {255, 2625, 4400, 825});
  t.lblDisclaimer->Caption("Part of the Orvane card-game study system. For study and practice only.");

  t.cmdOK = Make<CommandButton>(box, "cmdOK", {4845, 2625, 1260, 345});
  t.cmdOK->Caption("&OK");
  // OK is both the default and the cancel button, so it answers Enter as well as Escape.
  t.cmdOK->Default(true);
  t.cmdOK->Cancel(true);
  t.cmdSysInfo = Make<CommandButton>(box, "cmdSysInfo", {4860, 3075, 1245, 345});
  t.cmdSysInfo->Caption("System &Info...");
  return t;
}

void ShowSystemInformationUnavailable() {
  rt::MsgBox("System Information Is Unavailable At This Time", rt::MsgButtons::OKOnly, rt::MsgIcon::None, "");
}

}  // namespace forms
