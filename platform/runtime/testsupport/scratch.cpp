#include "rt/testing/scratch.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>
#include <vector>

#include "rt/channel.h"
#include "rt/path.h"

namespace fs = std::filesystem;

namespace rt::testing {

namespace {

constexpr std::string_view kPrefix = "orvane-";
constexpr std::string_view kLockSuffix = ".lock";

fs::path LockOf(const fs::path& folder) { return fs::path(folder.string() + std::string(kLockSuffix)); }

bool AllDigits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// "orvane-<tag>-<process id>-<number>", as TempStartFolder names its folders.
bool IsScratchName(std::string_view name) {
  if (!name.starts_with(kPrefix)) return false;
  name.remove_prefix(kPrefix.size());
  const size_t number = name.rfind('-');
  if (number == std::string_view::npos || !AllDigits(name.substr(number + 1))) return false;
  name = name.substr(0, number);
  const size_t pid = name.rfind('-');
  return pid != std::string_view::npos && pid > 0 && AllDigits(name.substr(pid + 1));
}

// Makes and locks the lock file of `folder`; -1 when the name is taken. A sweep may find
// the new file before it is locked and remove it: the lock is then on a file no longer at
// the name, and the name is tried again.
int HoldLock(const fs::path& folder) {
  const fs::path lock = LockOf(folder);
  for (;;) {
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
      if (errno == EEXIST) return -1;
      throw std::system_error(errno, std::generic_category(), "scratch folder lock " + lock.string());
    }
    struct stat held {}, named {};
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &held) == 0 && ::lstat(lock.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino)
      return fd;
    ::close(fd);
  }
}

}  // namespace

TempStartFolder::TempStartFolder(std::string_view tag) : previous_(rt::StartFolder()) {
  // The process id keeps parallel runs apart; the random part keeps the folders of one
  // process apart.
  std::random_device rd;
  const fs::path parent = fs::temp_directory_path();
  do {
    path_ = parent / (std::string(kPrefix) + std::string(tag) + "-" + std::to_string(::getpid()) + "-" +
                      std::to_string(rd()));
    lock_ = HoldLock(path_);
  } while (lock_ < 0);
  fs::create_directories(path_);
  rt::SetStartFolder(path_);
}

TempStartFolder::~TempStartFolder() {
  rt::CloseAll();
  rt::SetStartFolder(previous_);
  std::error_code ec;
  fs::remove_all(path_, ec);
  // The lock is let go only once the folder is gone, so no sweep takes a folder in use.
  ::unlink(LockOf(path_).c_str());
  ::close(lock_);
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
    RemoveAbandonedScratchFolders(fs::temp_directory_path());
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

int RemoveAbandonedScratchFolders(const fs::path& parent) {
  std::vector<fs::path> folders;
  std::error_code ec;
  for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.ends_with(kLockSuffix)) continue;
    const std::string folder = name.substr(0, name.size() - kLockSuffix.size());
    if (IsScratchName(folder)) folders.push_back(parent / folder);
  }
  const uid_t user = ::geteuid();
  int removed = 0;
  for (const fs::path& folder : folders) {
    const fs::path lock = LockOf(folder);
    const int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat held {}, seen {};
    // A lock someone holds is a process that still runs: its folder stays.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == user &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      const bool there = ::lstat(folder.c_str(), &seen) == 0;
      if (there && S_ISDIR(seen.st_mode) && seen.st_uid == user) {
        fs::remove_all(folder, ec);
        if (!ec) ++removed;
      }
      // Only a lock whose folder is gone (or was never made) goes; anything else of
      // that name (a link, a file) stays, and so does its lock file.
      if (::lstat(folder.c_str(), &seen) != 0 && errno == ENOENT) ::unlink(lock.c_str());
    }
    ::close(fd);
  }
  return removed;
}

}  // namespace rt::testing
