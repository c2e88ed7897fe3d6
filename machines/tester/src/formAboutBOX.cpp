/*
 * Builds the test program's About box, owned by the main window: a fixed-size dialog with the
 * painted machine icon stretched inside a 3-D panel, plus the shared about-box text and buttons.
 * OK closes the box and schedules its deletion, so the main window's QPointer reads null
 * afterwards and the next About makes a new box.
 */
#include "gastrove/formAboutBOX.h"

#include "forms/aboutbox.h"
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
  // The icon is painted at the image's size, so this follows the geometry set by Make.
  picIcon_->Picture(forms::PaintedPixmap(nembrook::paint::MachineIcon{}, picIcon_->size()));

  text_ = forms::MakeAboutBoxText(
      this, "Orvane Shelf Shuffler Mechanism Tester", "(Version: 1.13)",
      "Runs a four-deck or five-deck .Cards file through the drawn shelf shuffler and shows the "
      "shuffled shoe.");

  connect(text_.cmdOK, &forms::CommandButton::Click, this, [this] {
    close();
    deleteLater();
  });
  connect(text_.cmdSysInfo, &forms::CommandButton::Click, this, [] { forms::ShowSystemInformationUnavailable(); });
}

}  // namespace gastrove
