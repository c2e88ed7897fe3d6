#pragma once
// Shared set-up of the strategy-file fuzz targets: a start folder of their own with a
// Strategy folder, and the strategies library initialised with a host's services.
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
#include "rt/testing/scratch.h"

namespace strategy_fuzz {

namespace fs = std::filesystem;

// The process's scratch start folder, with its Strategy folder.
inline const fs::path& Folder() {
  static const fs::path* folder = [] {
    const auto& start = rt::testing::ProcessStartFolder("fuzz-strategy");
    start.MakeFolder("Strategy");
    const fs::path* p = &start.Path();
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
