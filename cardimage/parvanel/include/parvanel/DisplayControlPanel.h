#pragma once
// The one card-face bitmap of the process, held in a picture clip that cuts it into
// 4 rows of 14 cells. The panel is made and loaded by the first operation that needs it;
// its load reads "Cards.Bmp" from the current folder. It lasts until the process reset.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "rt/picture.h"

namespace parvanel {

class DisplayControlPanel {
 public:
  // The panel's design, never shown.
  static constexpr const char* kCaption = "Card-Display Control-Panel";
  static constexpr std::array<const char*, 2> kLabels = {
      "This Screen Should NEVER be Visible.", "Every Control on this Form is Invisible (including this one)"};
  static constexpr int16_t kRows = 4;
  static constexpr int16_t kCols = 14;

  // The panel of the process, made on first use; it is not loaded by being made.
  static DisplayControlPanel& Instance();
  // Loads the panel unless it is loaded: the face file becomes "\Cards.Bmp" and is read.
  // A load that fails leaves the panel unloaded, so the next use tries again.
  void Load();
  bool Loaded() const { return loaded_; }

  // The picture clip's cell (381 outside 0 to 55); the panel counts as loaded from then on.
  rt::Image DisplayCardImage(int16_t WhichCard);
  // Stores the name and reads the file again.
  void NewCardsBMPFile(const std::string& v);

  // The face file's name, put after the current folder and a backslash at each reload.
  std::string theCardsBMPFile;
  // True once the panel has handed out a picture.
  bool ControlPanelLoaded = false;
  std::shared_ptr<rt::PictureClip> CardPalette;

 private:
  DisplayControlPanel();
  void Reload();

  bool loaded_ = false;
};

// Loads the panel unless it has handed out a picture already.
void EnsurePanelLoaded();

}  // namespace parvanel
