// The message file reader on arbitrary bytes: every message number reads within the file
// and gives at most 65 characters, or raises a numbered error for a code the key cannot
// shift into 1..255.
#include <unistd.h>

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
#include "wystrel/FileIoObject.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path* folder = [] {
    auto* p = new fs::path(fs::temp_directory_path() / ("orvane-fuzz-messages-" + std::to_string(::getpid())));
    fs::create_directories(*p);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Folder(), ec);
    });
    return p;
  }();
  return *folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rt::ResetProcessState();
  rt::SetStartFolder(Folder());
  {
    std::ofstream out(Folder() / "Messages.Bjf", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  rt::InstallMessageBoxes(std::make_shared<rt::ScriptedMessageBoxService>());
  wystrel::FileIoObject io;
  for (int16_t key : {int16_t{0}, int16_t{11}, int16_t{-11}}) {
    io.EncryptionKey(key);
    for (int n = 0; n <= 221; ++n) {
      try {
        std::string text = io.GetMessage(static_cast<int16_t>(n));
        if (text.size() > 65) std::abort();
        if ((n == 0 || n == 221) && !text.empty()) std::abort();
      } catch (const rt::RuntimeError& e) {
        if (e.Number() != rt::err::InvalidCall) std::abort();
      }
    }
  }
  return 0;
}
