// The message file reader on arbitrary bytes: every message number reads within the file
// and gives at most 65 characters, or raises a numbered error for a code the key cannot
// shift into 1..255.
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
#include "wystrel/FileIoObject.h"

namespace {

namespace fs = std::filesystem;

// The input's folder, the process's scratch start folder.
const fs::path& Folder() { return rt::testing::ProcessStartFolder("fuzz-messages").Path(); }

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
