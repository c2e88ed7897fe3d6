#include "palvuren/formAboutPalvuren.h"

#include "forms/commandbutton.h"
#include "forms/design.h"
#include "forms/font.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/paint.h"
#include "forms/panel3d.h"
#include "mirewold/SoundPlayerObject.h"
#include "paint/pictures.h"
#include "palvuren_version.h"
#include "rt/msgbox.h"

namespace palvuren {

namespace {
// The clip the icon plays.
constexpr int32_t kIconClip = 1032;
}  // namespace

formAboutPalvuren::formAboutPalvuren(QWidget* owner) : forms::Form(owner) {
  setObjectName("formAboutPalvuren");
  Caption("About the Palvuren Card-Shoe Viewer");
  resize(forms::SizeTwips(6510, 3555));
  FixedDialog();

  panelIcon_ = forms::Make<forms::Panel3D>(this, "panelIcon", {240, 240, 660, 660});
  Image1_ = forms::Make<forms::Image>(panelIcon_, "Image1", {60, 60, 540, 540});
  Image1_->Stretch(true);
  Image1_->Picture(forms::PaintedPixmap(paint::ViewerIcon{}, Image1_->size()));
  // A click on the picture is a click on its panel.
  Image1_->setAttribute(Qt::WA_TransparentForMouseEvents);

  lblTitle_ = forms::Make<forms::Label>(this, "lblTitle", {1050, 240, 5200, 480});
  lblTitle_->Caption("Palvuren Card-Shoe Viewer");
  lblTitle_->Font(forms::StdFont::Create("MS Sans Serif", 12, true));
  lblVersion_ = forms::Make<forms::Label>(this, "lblVersion", {1050, 780, 3885, 225});
  lblVersion_->Caption(VersionCaption(PALVUREN_VERSION_MAJOR, PALVUREN_VERSION_MINOR));
  lblDescription_ = forms::Make<forms::Label>(this, "lblDescription", {1050, 1125, 5200, 1170});
  lblDescription_->Caption(
      "Shows the cards of a .Cards or .SHO file as a shoe laid out in rows of card pictures, "
      "with a choice of card faces.");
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
  cmdSysInfo_ = forms::Make<forms::CommandButton>(this, "cmdSysInfo", {4860, 3075, 1245, 345});
  cmdSysInfo_->Caption("System &Info...");

  connect(cmdOK_, &forms::CommandButton::Click, this, &formAboutPalvuren::cmdOK_Click);
  connect(cmdSysInfo_, &forms::CommandButton::Click, this, &formAboutPalvuren::cmdSysInfo_Click);
  connect(lblVersion_, &forms::Label::Click, this, &formAboutPalvuren::lblVersion_Click);
  connect(panelIcon_, &forms::Panel3D::Click, this, &formAboutPalvuren::panelIcon_Click);
}

formAboutPalvuren::~formAboutPalvuren() = default;

std::string formAboutPalvuren::VersionCaption(int32_t major, int32_t minor) {
  return "(Version: " + std::to_string(major) + "." + std::to_string(minor) + ")";
}

std::string formAboutPalvuren::VersionDateText() {
  return "Palvuren " + std::to_string(PALVUREN_VERSION_MAJOR) + "." + std::to_string(PALVUREN_VERSION_MINOR) +
         ", built on " + PALVUREN_BUILD_DATE;
}

bool formAboutPalvuren::GetKeyValue(int32_t, const std::string&, const std::string&, std::string& KeyVal) {
  KeyVal.clear();
  return false;
}

void formAboutPalvuren::StartSysInfo() {
  // Starting a program named by outside settings is not done here.
  rt::MsgBox("System Information Is Unavailable At This Time", rt::MsgButtons::OKOnly, rt::MsgIcon::None, "");
}

void formAboutPalvuren::cmdOK_Click() {
  close();
  deleteLater();
}

void formAboutPalvuren::lblVersion_Click() {
  rt::MsgBox(VersionDateText(), rt::MsgButtons::OKOnly, rt::MsgIcon::None, "");
}

void formAboutPalvuren::panelIcon_Click() {
  if (!player_) player_ = std::make_unique<mirewold::SoundPlayerObject>();
  player_->PlayThisSoundResource(kIconClip);
}

}  // namespace palvuren
