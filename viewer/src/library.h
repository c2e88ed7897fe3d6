#pragma once
// What the viewer library keeps process-wide: its one window and the count-graph
// launcher, both made on first use. The process reset unloads the window.
#include <QPointer>
#include <memory>

#include "palvuren/ShoeViewer.h"
#include "rt/state.h"
#include "zorvanth/KarstInformation.h"

namespace palvuren::detail {

struct LibraryState {
  QPointer<ShoeViewer> viewer;
  std::shared_ptr<zorvanth::KarstInformation> karst;
  void OnProcessReset() {
    delete viewer.data();
    viewer = nullptr;
    karst.reset();
  }
};
LibraryState& State();

}  // namespace palvuren::detail
