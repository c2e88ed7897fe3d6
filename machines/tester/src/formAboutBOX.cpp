#include "gastrove/formAboutBOX.h"

#include "forms/design.h"
#include "forms/paint.h"
#include "nembrook/paint/MachinePictures.h"
#include "rt/msgbox.h"

namespace gastrove {

formAboutBOX::formAboutBOX(QWidget* owner) : forms::Form(owner) {
  setObjectName("formAboutBOX");
  Caption("About the Shelf Shuffler Mechanism Tester");
  resize(forms::SizeTwips(6510, 3555));
  FixedDialog();

  picIconPanel_ = forms::Make<forms::Panel3D>(this, "picIconPanel", {240, 240, 660, 660});
  picIcon_ = forms::Make<forms::Image>(picIconPanel_, "picIcon", {60, 60, 540, 540});
  picIcon_->Stretch(true);
  picIcon_->Picture(forms::PaintedPixmap(nembrook::paint::MachineIcon{}, picIcon_->size()));

  lblTitle_ = forms::Make<forms::Label>(this, "lblTitle", {1050, 240, 5200, 480});
  lblTitle_->Caption("Orvane Shelf Shuffler Mechanism Tester");
  lblTitle_->Font(forms::StdFont::Create("MS Sans Serif", 12, true));
  lblVersion_ = forms::Make<forms::Label>(this, "lblVersion", {1050, 780, 3885, 225});
  lblVersion_->Caption("(Version: 1.13)");
  lblDescription_ = forms::Make<forms::Label>(this, "lblDescription", {1050, 1125, 5200, 1170});
  lblDescription_->Caption(
      "Runs a four-deck or five-deck .Cards file through the drawn shelf shuffler and shows the "
      "shuffled shoe.");
  lineDivider_ = new forms::Line(this);
  lineDivider_->setObjectName("lineDivider");
  lineDivider_->BorderColor(0x00FFFFFFu);
  lineDivider_->SetPoints(225, 2475, 6201, 2475);
  lblDisclaimer_ = forms::Make<forms::Label>(this, "lblDisclaimer", {255, 2625, 4400, 825});
  lblDisclaimer_->Caption("Part of the Orvane card-game study system. For study and practice only.");

  cmdOK_ = forms::Make<forms::CommandButton>(this, "cmdOK", {4845, 2625, 1260, 345});
  cmdOK_->Caption("&OK");
  cmdOK_->Default(true);
  cmdOK_->Cancel(true);
  connect(cmdOK_, &forms::CommandButton::Click, this, [this] {
    close();
    deleteLater();
  });
  cmdSysInfo_ = forms::Make<forms::CommandButton>(this, "cmdSysInfo", {4860, 3075, 1245, 345});
  cmdSysInfo_->Caption("System &Info...");
  // No system-information program is started from here: naming one to launch from outside
  // settings is unsafe, so the box says it is not available.
  connect(cmdSysInfo_, &forms::CommandButton::Click, this, [] {
    rt::MsgBox("System Information Is Unavailable At This Time", rt::MsgButtons::OKOnly, rt::MsgIcon::None, "");
  });
}

}  // namespace gastrove
