#pragma once
// The viewer's About box: a fixed dialog beside the main window that does not block it.
// It names the program and its version, shows the build date when the version is
// clicked, plays a sound clip when the icon is clicked, and says that system information
// is not available: no other program is started from here.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/aboutbox.h"
#include "forms/form.h"

namespace forms {
class CommandButton;
class Image;
class Label;
class Line;
class Panel3D;
}  // namespace forms
namespace mirewold {
class SoundPlayerObject;
}

namespace palvuren {

class formAboutPalvuren : public forms::Form {
  Q_OBJECT

 public:
  explicit formAboutPalvuren(QWidget* owner = nullptr);
  ~formAboutPalvuren() override;

  // The version label's text: "(Version: 4.7)" for major 4, minor 7.
  static std::string VersionCaption(int32_t major, int32_t minor);
  // The text the version label shows when clicked: the version and the build date.
  static std::string VersionDateText();

  // There is no registry to ask: False, with KeyVal emptied.
  bool GetKeyValue(int32_t KeyRoot, const std::string& KeyName, const std::string& SubKeyRef, std::string& KeyVal);
  // Says that system information is unavailable.
  void StartSysInfo();
  // The player of the icon's clip: made by the first click, then kept; nullptr before.
  const mirewold::SoundPlayerObject* SoundPlayer() const { return player_.get(); }

 public slots:
  // Closes the box.
  void cmdOK_Click();
  void cmdSysInfo_Click() { StartSysInfo(); }
  void lblVersion_Click();
  void panelIcon_Click();

 private:
  forms::Panel3D* panelIcon_;
  forms::Image* Image1_;
  forms::AboutBoxText text_;  // title, version, description, notice and buttons
  std::unique_ptr<mirewold::SoundPlayerObject> player_;
};

}  // namespace palvuren
