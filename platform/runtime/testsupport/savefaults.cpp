#include "rt/testing/savefaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "rt/path.h"
#include "testsupport.h"

namespace rt::testing {

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const char* StepName(FileStep step) {
  switch (step) {
    case FileStep::Write: return "write";
    case FileStep::Flush: return "flush";
    case FileStep::Sync: return "sync";
    case FileStep::Close: return "close";
    case FileStep::Rename: return "rename";
  }
  return "?";
}

}  // namespace

int LeftoverTemporaryFiles(const std::string& folder) {
  int n = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(rt::ResolvePath(folder), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 1 && name[0] == '.' && name.find(".save-") != std::string::npos) ++n;
  }
  return n;
}

void ExpectSafeUnderEveryFault(const SaveCase& c) {
  const fs::path path = rt::ResolvePath(c.file);
  const std::string folder = path.parent_path().string();
  for (FileStep step : {FileStep::Write, FileStep::Flush, FileStep::Sync, FileStep::Close, FileStep::Rename}) {
    for (int error : {ENOSPC, EIO}) {
      int fired = 0;
      for (int nth = 1; nth < 200; ++nth) {
        SCOPED_TRACE(c.file + ": " + StepName(step) + " #" + std::to_string(nth) + (error == ENOSPC ? " no space" : " I/O error"));
        c.prepare();
        const std::string before = Bytes(path);
        const std::string loaded = c.load();
        c.prepare();
        int32_t raised = 0;
        bool reached = false;
        {
          FileFault fault(step, nth, error);
          raised = ErrorOf(c.save);
          reached = fault.Fired();
        }
        if (!reached) {
          EXPECT_EQ(raised, 0);
          break;
        }
        ++fired;
        EXPECT_EQ(raised, error == ENOSPC ? 61 : 57);
        EXPECT_EQ(Bytes(path), before);
        EXPECT_EQ(LeftoverTemporaryFiles(folder), 0);
        EXPECT_EQ(c.load(), loaded);
      }
      if (step != FileStep::Close) {
        EXPECT_GT(fired, 0) << c.file << ": the save makes no " << StepName(step);
      }
    }
  }
}

}  // namespace rt::testing
