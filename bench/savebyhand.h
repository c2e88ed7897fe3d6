#pragma once
// The floor of a safe save, shared by the benchmarks: the same bytes written by hand the
// same safe way the run time saves a whole file. A temporary file in the target's folder
// is written in one transfer, synced, closed and renamed over the target, and the folder
// is synced. No check beyond what keeps the benchmark honest (a failed step aborts it).
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

inline void SaveByHand(const std::filesystem::path& target, const void* data, size_t size) {
  const std::filesystem::path folder = target.parent_path();
  std::string name = ".";  // appended, not prefixed: GCC 12 at -O3 warns falsely on a prefix
  name += target.filename().string();
  name += ".tmp";
  const std::string temp = (folder / name).string();
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0 || ::write(fd, data, size) != static_cast<ssize_t>(size) || ::fsync(fd) != 0 || ::close(fd) != 0 ||
      std::rename(temp.c_str(), target.c_str()) != 0)
    std::abort();
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0 || ::fsync(dir) != 0 || ::close(dir) != 0) std::abort();
}

template <class Bytes>
void SaveByHand(const std::filesystem::path& target, const Bytes& bytes) {
  SaveByHand(target, bytes.data(), bytes.size());
}

}  // namespace bench
