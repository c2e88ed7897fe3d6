#pragma once
// What the file-box library keeps process-wide: which exporter holds the export channel.
#include <cstdint>

namespace wendrake::detail {

// Which exporter opened the export channel and has not closed it (0: none), so that one
// never closes a file another holds. Serials go on across the process reset, which closes
// every channel.
struct LibraryState {
  uint64_t exportChannelHolder = 0;
  uint64_t lastExporterSerial = 0;
  void OnProcessReset() { exportChannelHolder = 0; }
};
LibraryState& State();

}  // namespace wendrake::detail
