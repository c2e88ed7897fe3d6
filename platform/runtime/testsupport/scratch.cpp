#include "rt/testing/scratch.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "rt/channel.h"
#include "rt/path.h"

namespace fs = std::filesystem;

namespace rt::testing {

TempStartFolder::TempStartFolder(std::string_view tag) : previous_(rt::StartFolder()) {
  // The process id keeps parallel runs apart; the random part keeps the folders of one
  // process apart.
  std::random_device rd;
  path_ = fs::temp_directory_path() /
          ("orvane-" + std::string(tag) + "-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
  fs::create_directories(path_);
  rt::SetStartFolder(path_);
}

TempStartFolder::~TempStartFolder() {
  rt::CloseAll();
  rt::SetStartFolder(previous_);
  std::error_code ec;
  fs::remove_all(path_, ec);
}

fs::path TempStartFolder::MakeFolder(const std::string& relative) const {
  auto p = path_ / relative;
  fs::create_directories(p);
  return p;
}

void TempStartFolder::WriteFile(const std::string& relative, const std::string& bytes) const {
  auto p = path_ / relative;
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string TempStartFolder::ReadFile(const std::string& relative) const {
  std::ifstream in(path_ / relative, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

namespace {
TempStartFolder* process_folder = nullptr;
}  // namespace

const TempStartFolder& ProcessStartFolder(std::string_view tag) {
  if (!process_folder) {
    process_folder = new TempStartFolder(tag);
    // rt keeps its paths and channels for the whole life of the process, so the handler
    // may still close the channels before it removes the folder.
    std::atexit([] {
      delete process_folder;
      process_folder = nullptr;
    });
  }
  return *process_folder;
}

}  // namespace rt::testing
