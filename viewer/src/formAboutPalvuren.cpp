/*
 * Builds the About dialog: a panel holding the painted viewer icon, set beside the standard about
 * text. Its OK and system-information buttons, its version label and the icon panel are wired to
 * this form's handlers. OK closes the form and schedules its deletion, and the version label shows
 * the version and build date in a message box. A click on the icon panel plays a sound clip
 * through a player created on the first click and reused afterwards. System information is
 * reported as unavailable, and key lookups come back empty.
 */
#include "palvuren/formAboutPalvuren.h"

#include "forms/aboutbox.h"
#include "forms/commandbutton.h"
#include "forms/design.h"
#include "forms/image.h"
#include "forms/label.h"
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
  // The icon is painted at the image's current size, which the line above has just made stretch to
  // its box.
  Image1_->Picture(forms::PaintedPixmap(paint::ViewerIcon{}, Image1_->size()));
  // A click on the picture is a click on its panel.
  Image1_->setAttribute(Qt::WA_TransparentForMouseEvents);

  text_ = forms::MakeAboutBoxText(
      this, "Palvuren Card-Shoe Viewer", VersionCaption(PALVUREN_VERSION_MAJOR, PALVUREN_VERSION_MINOR),
      "Shows the cards of a .Cards file as a shoe laid out in rows of card pictures, with a "
      "choice of card faces.");

  connect(text_.cmdOK, &forms::CommandButton::Click, this, &formAboutPalvuren::cmdOK_Click);
  connect(text_.cmdSysInfo, &forms::CommandButton::Click, this, &formAboutPalvuren::cmdSysInfo_Click);
  connect(text_.lblVersion, &forms::Label::Click, this, &formAboutPalvuren::lblVersion_Click);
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
  // The out value is cleared before returning false, so a caller never sees what the string held
  // before.
  KeyVal.clear();
  return false;
}

void formAboutPalvuren::StartSysInfo() {
  forms::ShowSystemInformationUnavailable();
}

void formAboutPalvuren::cmdOK_Click() {
  close();
  // deleteLater follows close so the form is destroyed from the event loop rather than inside its
  // own click handler.
  deleteLater();
}

void formAboutPalvuren::lblVersion_Click() {
  rt::MsgBox(VersionDateText(), rt::MsgButtons::OKOnly, rt::MsgIcon::None, "");
}

void formAboutPalvuren::panelIcon_Click() {
  // The player is made on the first click only and kept, so later clicks reuse it.
  if (!player_) player_ = std::make_unique<mirewold::SoundPlayerObject>();
  player_->PlayThisSoundResource(kIconClip);
}

}  // namespace palvuren
