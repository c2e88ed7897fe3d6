#pragma once
// A scratch start folder for tests, fuzz targets and benchmarks: the files they make go
// into a fresh temporary folder, never into the source tree or the working folder.
// Free of GoogleTest, so programs without a test framework link it too (rt_scratch).
#include <filesystem>
#include <string>
#include <string_view>

namespace rt::testing {

// A fresh temporary folder made the start (and current) folder for its lifetime; at the
// end every channel is closed, the previous start folder comes back and the folder is
// removed with everything in it. The tag names the folder's user ("test", "fuzz-cards").
//
// The folder, "orvane-<tag>-<process id>-<number>" in the system's temporary folder, has
// beside it a lock file of its name and ".lock", which the object holds locked (flock) for
// its lifetime and which ends with its process however that ends: a folder whose lock no
// one holds is left by a process that was stopped before it could remove it.
class TempStartFolder {
 public:
  explicit TempStartFolder(std::string_view tag = "test");
  ~TempStartFolder();
  TempStartFolder(const TempStartFolder&) = delete;
  TempStartFolder& operator=(const TempStartFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Makes a sub-folder (and its parents) under the start folder.
  std::filesystem::path MakeFolder(const std::string& relative) const;
  // Writes bytes to a file under the start folder, making its folders.
  void WriteFile(const std::string& relative, const std::string& bytes) const;
  // The bytes of a file under the start folder; empty when it is missing.
  std::string ReadFile(const std::string& relative) const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
  int lock_ = -1;
};

// The scratch start folder of a whole process (a fuzz target, a benchmark program), for
// code that has no scope to hold one: made on the first call, removed when the process
// exits. Later calls return the same folder whatever their tag. The first call also
// removes the folders that stopped processes left (RemoveAbandonedScratchFolders), since
// a target that aborts never removes its own.
const TempStartFolder& ProcessStartFolder(std::string_view tag);

// Removes from `parent` the scratch folders of TempStartFolder whose process has ended:
// a folder of this process's user, named as they are named, with its lock file beside it
// and that lock held by no process. The lock file goes with it. A folder whose lock is
// held, one without a lock file, a link, anything else in `parent`, and what cannot be
// removed stay. Returns the number of folders removed.
int RemoveAbandonedScratchFolders(const std::filesystem::path& parent);

}  // namespace rt::testing
