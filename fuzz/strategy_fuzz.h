#pragma once
// Shared set-up of the strategy-file fuzz targets: a start folder of their own with a
// Strategy folder, and the strategies library initialised with a host's services.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "pellarow/DLLGoodies.h"
#include "rt/error.h"
#include "rt/path.h"

namespace strategy_fuzz {

namespace fs = std::filesystem;

inline const fs::path& Folder() {
  static const fs::path* folder = [] {
    auto* p = new fs::path(fs::temp_directory_path() / ("orvane-fuzz-strategy-" + std::to_string(::getpid())));
    fs::create_directories(*p / "Strategy");
    rt::SetStartFolder(*p);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Folder(), ec);
    });
    auto fileSystem = std::make_shared<wystrel::FileControl>();
    fileSystem->OrvaneDirectory(rt::CurDir().string());
    fileSystem->StrategyDirectoryPath(rt::CurDir().string() + "\\Strategy");
    fileSystem->StrategyIni(rt::CurDir().string() + "\\Strategy.Ini");
    auto fileIo = std::make_shared<wystrel::FileIoObject>();
    fileIo->EncryptionKey(3);
    auto settings = std::make_shared<wystrel::SoftwareSettings>();
    settings->MaxPlayingStrategies(55);
    pellarow::DLLGoodies().InitializeStrategiesDLLWith(fileIo, fileSystem, settings);
    return p;
  }();
  return *folder;
}

inline void Write(const std::string& relative, std::string_view bytes) {
  std::ofstream out(Folder() / relative, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs f; a numbered error is a clean refusal, anything else escapes and fails the run.
template <class F>
bool Refused(F&& f) {
  try {
    f();
    return false;
  } catch (const rt::RuntimeError&) {
    return true;
  }
}

}  // namespace strategy_fuzz
