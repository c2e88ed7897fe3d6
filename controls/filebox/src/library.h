#pragma once
// What the file-box library keeps process-wide: which exporter holds the export channel,
// and the save that channel writes.
#include <cstdint>
#include <memory>

#include "rt/safesave.h"

namespace wendrake::detail {

// Which exporter opened the export channel and has not closed it (0: none), so that one
// never closes a file another holds. Serials go on across the process reset, which closes
// every channel.
struct LibraryState {
  uint64_t exportChannelHolder = 0;
  uint64_t lastExporterSerial = 0;
  // The export being written: the export channel stands on its temporary file until the
  // export ends. Kept with the channel, not with an exporter, so that it ends with the
  // process reset as the channel does.
  std::unique_ptr<rt::SafeSaveChannel> exportSave;
  void OnProcessReset() {
    exportChannelHolder = 0;
    exportSave.reset();
  }
};
LibraryState& State();

}  // namespace wendrake::detail
