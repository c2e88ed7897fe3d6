#pragma once
// What the viewer library keeps process-wide: its one window, the count-graph launcher
// and the card picture source, each made on first use. The process reset unloads the window.
#include <QPointer>
#include <memory>

#include "palvuren/ShoeViewer.h"
#include "parvanel/DisplayControl.h"
#include "rt/state.h"
#include "zorvanth/KarstInformation.h"

namespace palvuren::detail {

struct LibraryState {
  QPointer<ShoeViewer> viewer;
  std::shared_ptr<zorvanth::KarstInformation> karst;
  std::shared_ptr<parvanel::DisplayControl> displayControl;
  void OnProcessReset() {
    delete viewer.data();
    viewer = nullptr;
    karst.reset();
    displayControl.reset();
  }
};
LibraryState& State();

}  // namespace palvuren::detail
