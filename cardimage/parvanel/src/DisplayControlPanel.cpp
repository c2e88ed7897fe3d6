/*
 * Keeps one card-picture panel per process, built on first use around a picture clip that is sized
 * kRows by kCols. EnsurePanelLoaded loads the default bitmap through Load until the first
 * DisplayCardImage sets ControlPanelLoaded. NewCardsBMPFile stores a name and rereads the clip at
 * any time.
 */
#include "parvanel/DisplayControlPanel.h"

#include <memory>

#include "rt/path.h"
#include "rt/state.h"
#include "library.h"

namespace parvanel {

namespace detail {
LibraryState& State() { return rt::ProcessState<LibraryState>(); }
}  // namespace detail

DisplayControlPanel::DisplayControlPanel() : CardPalette(rt::MakePictureClip()) {
  CardPalette->Rows(kRows);
  CardPalette->Cols(kCols);
}

DisplayControlPanel& DisplayControlPanel::Instance() {
  auto& p = detail::State().panel;
  if (!p) p.reset(new DisplayControlPanel());
  return *p;
}

void DisplayControlPanel::Load() {
  // EnsurePanelLoaded calls this on every fetch until a card is shown, so loaded_ keeps later
  // calls from resetting the name and rereading.
  if (loaded_) return;
  theCardsBMPFile = "\\Cards.Bmp";
  Reload();
  loaded_ = true;
}

void DisplayControlPanel::Reload() {
  // The default name gives a doubled backslash, which the path rules read as one.
  CardPalette->LoadPicture(rt::CurDir().string() + "\\" + theCardsBMPFile);
}

rt::Image DisplayControlPanel::DisplayCardImage(int16_t WhichCard) {
  // If GraphicCell raises for a cell the clip does not hold, ControlPanelLoaded is left unset.
  rt::Image cell = CardPalette->GraphicCell(WhichCard);
  ControlPanelLoaded = true;
  return cell;
}

void DisplayControlPanel::NewCardsBMPFile(const std::string& v) {
  theCardsBMPFile = v;
  Reload();
}

void EnsurePanelLoaded() {
  DisplayControlPanel& panel = DisplayControlPanel::Instance();
  if (!panel.ControlPanelLoaded) panel.Load();
}

}  // namespace parvanel
