#include "parvanel/DisplayControlPanel.h"

#include <memory>

#include "rt/path.h"
#include "rt/state.h"

namespace parvanel {

namespace {

std::unique_ptr<DisplayControlPanel>& ThePanel() {
  static auto* panel = [] {
    auto* p = new std::unique_ptr<DisplayControlPanel>();
    rt::RegisterProcessReset([p] { p->reset(); });
    return p;
  }();
  return *panel;
}

}  // namespace

DisplayControlPanel::DisplayControlPanel() : CardPalette(rt::MakePictureClip()) {
  CardPalette->Rows(kRows);
  CardPalette->Cols(kCols);
}

DisplayControlPanel& DisplayControlPanel::Instance() {
  auto& p = ThePanel();
  if (!p) p.reset(new DisplayControlPanel());
  return *p;
}

void DisplayControlPanel::Load() {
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
