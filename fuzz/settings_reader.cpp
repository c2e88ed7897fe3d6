// The Settings.Bjf reader on arbitrary bytes: a load takes the whole record or leaves the
// settings as they were and says so, never reading past the file. A record it took saves
// back to a file of the same length, which loads again.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "rt/error.h"
#include "rt/msgbox.h"
#include "rt/path.h"
#include "rt/state.h"
#include "rt/testing/scratch.h"
#include "wystrel/SoftwareSettings.h"

namespace {

namespace fs = std::filesystem;

// The input's folder, the process's scratch start folder.
const fs::path& Folder() { return rt::testing::ProcessStartFolder("fuzz-settings").Path(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rt::ResetProcessState();
  rt::SetStartFolder(Folder());
  {
    std::ofstream out(Folder() / "Settings.Bjf", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  auto boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  rt::InstallMessageBoxes(boxes);
  wystrel::SoftwareSettings settings;
  settings.GameNo(-12345);
  settings.LoadFromSettingsFile();
  if (boxes->Shown().empty()) std::abort();
  const std::string outcome = boxes->Shown().back().text;
  if (outcome == "Settings File - Loaded!") {
    settings.SaveToSettingsFile();
    if (fs::file_size(Folder() / "Settings.Bjf") != size) std::abort();
    wystrel::SoftwareSettings again;
    again.LoadFromSettingsFile();
    if (boxes->Shown().back().text != "Settings File - Loaded!") std::abort();
  } else if (outcome == "Settings File - Invalid!" || outcome == "Settings File - Incorrect Version!") {
    if (settings.GameNo() != -12345) std::abort();  // nothing loaded half-way
  } else {
    std::abort();
  }
  return 0;
}
