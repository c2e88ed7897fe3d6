#pragma once
// What the INI library keeps process-wide: its file system, its counters, the buffer its
// profile reads fill, and the settings the shuffles' INI file reads. The process reset
// gives a freshly loaded library.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "harrowel/IntegerData.h"
#include "wystrel/FileControl.h"
#include "wystrel/SoftwareSettings.h"

namespace quillane::detail {

struct LibraryState {
  std::shared_ptr<wystrel::FileControl> fileSystem;
  std::array<std::unique_ptr<harrowel::IntegerData>, 5> counters;
  std::string returnBuffer;
  int16_t charsRead = 0;
  bool started = false;
  std::shared_ptr<wystrel::SoftwareSettings> shufflesSettings;
};
// The state as it is: the start-up (a new default file system) is INIGoodies' own.
LibraryState& State();

}  // namespace quillane::detail
