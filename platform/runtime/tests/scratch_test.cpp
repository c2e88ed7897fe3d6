// The scratch folders of stopped processes are removed; only those.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "testsupport.h"

namespace rt::testing {
namespace {

namespace fs = std::filesystem;

// A process that makes a scratch folder in `parent` (through ProcessStartFolder when
// `asATarget`, as a fuzz target starts) and hands back its path; it then waits to be
// killed, or (when `stop`) ends at once without removing it, as an aborted target does.
struct ScratchProcess {
  pid_t pid = -1;
  fs::path folder;

  ScratchProcess(const fs::path& parent, const char* tag, bool stop, bool asATarget = false) {
    int pipe[2];
    EXPECT_EQ(::pipe(pipe), 0);
    pid = ::fork();
    if (pid == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      ::close(pipe[0]);
      ::setenv("TMPDIR", parent.c_str(), 1);
      const std::string path =
          (asATarget ? ProcessStartFolder(tag) : *new TempStartFolder(tag)).Path().string() + "\n";
      if (::write(pipe[1], path.data(), path.size()) != static_cast<ssize_t>(path.size())) ::_exit(2);
      if (stop) ::_exit(0);
      for (;;) ::pause();
    }
    ::close(pipe[1]);
    std::string path;
    char c;
    while (::read(pipe[0], &c, 1) == 1 && c != '\n') path += c;
    ::close(pipe[0]);
    folder = path;
    if (stop) Wait();
  }
  ~ScratchProcess() { Kill(); }
  void Kill() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    Wait();
  }
  void Wait() {
    int status = 0;
    ::waitpid(pid, &status, 0);
    pid = -1;
  }
};

TEST(ScratchFolders, OnlyTheFoldersOfStoppedProcessesAreRemoved) {
  TempStartFolder scope("scratch-sweep");
  const fs::path parent = scope.MakeFolder("tmp");
  ScratchProcess live(parent, "fuzz-live", false);
  ScratchProcess stopped(parent, "fuzz-stopped", true);
  ASSERT_TRUE(fs::is_directory(live.folder));
  ASSERT_TRUE(fs::is_directory(stopped.folder));
  fs::path lock = stopped.folder;
  lock += ".lock";
  ASSERT_TRUE(fs::is_regular_file(lock));
  scope.WriteFile("tmp/" + stopped.folder.filename().string() + "/inside/file", "left");

  // What is no scratch folder of a stopped process: a folder named as one without a lock
  // file, a lock file whose folder name is not one, a file and a link named as one (each
  // with a lock file no one holds), and the folder the link names.
  scope.WriteFile("tmp/orvane-fuzz-old-12-34/file", "kept");
  scope.WriteFile("tmp/keep-me/file", "kept");
  scope.WriteFile("tmp/keep-me.lock", "");
  scope.WriteFile("tmp/orvane-fuzz-file-56-78", "kept");
  scope.WriteFile("tmp/orvane-fuzz-file-56-78.lock", "");
  fs::create_directory_symlink(parent / "keep-me", parent / "orvane-fuzz-link-9-10");
  scope.WriteFile("tmp/orvane-fuzz-link-9-10.lock", "");
  const char* const kept[] = {"orvane-fuzz-old-12-34/file",     "keep-me/file", "keep-me.lock",
                              "orvane-fuzz-file-56-78",         "orvane-fuzz-file-56-78.lock",
                              "orvane-fuzz-link-9-10",          "orvane-fuzz-link-9-10.lock"};

  EXPECT_EQ(RemoveAbandonedScratchFolders(parent), 1);
  EXPECT_FALSE(fs::exists(stopped.folder));
  EXPECT_FALSE(fs::exists(lock));
  EXPECT_TRUE(fs::is_directory(live.folder));
  for (const char* name : kept) EXPECT_TRUE(fs::exists(fs::symlink_status(parent / name))) << name;

  // Once its process is killed, the next target to start removes its folder too.
  live.Kill();
  ASSERT_TRUE(fs::is_directory(live.folder));
  ScratchProcess next(parent, "fuzz-next", true, true);
  EXPECT_FALSE(fs::exists(live.folder));
  EXPECT_TRUE(fs::is_directory(next.folder));
  for (const char* name : kept) EXPECT_TRUE(fs::exists(fs::symlink_status(parent / name))) << name;
  EXPECT_EQ(scope.ReadFile("tmp/keep-me/file"), "kept");
}

// A folder's own process holds its lock while it lives and removes both at the end.
TEST(ScratchFolders, AFolderGoesWithItsLockAtTheEnd) {
  TempStartFolder scope("scratch-end");
  const fs::path parent = scope.MakeFolder("tmp");
  const char* const previous = std::getenv("TMPDIR");
  const std::string restore = previous ? previous : "";
  ::setenv("TMPDIR", parent.c_str(), 1);
  fs::path folder, lock;
  {
    TempStartFolder scratch("fuzz-own");
    folder = scratch.Path();
    lock = folder;
    lock += ".lock";
    EXPECT_TRUE(fs::is_regular_file(lock));
    EXPECT_EQ(RemoveAbandonedScratchFolders(parent), 0);
    EXPECT_TRUE(fs::is_directory(folder));
  }
  if (previous) ::setenv("TMPDIR", restore.c_str(), 1);
  else ::unsetenv("TMPDIR");
  EXPECT_EQ(folder.parent_path(), parent);
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_FALSE(fs::exists(lock));
}

}  // namespace
}  // namespace rt::testing
