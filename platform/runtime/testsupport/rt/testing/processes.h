#pragma once
// Other processes in a test: a child process that runs a function and ends with its
// answer, a gate one process waits at until another opens it, and another user to act as.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace rt::testing {

// A pipe one process waits at until another opens it; made before the fork, so both
// sides have it.
class Gate {
 public:
  Gate();
  ~Gate();
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;
  void Open();
  void Pass();
  // Whether it is opened within `seconds`.
  bool PassWithin(int seconds);

 private:
  int fds_[2] = {-1, -1};
};

// A child process whose exit status is what `run` returns (1 when it raises); killed and
// reaped when its scope ends, however the test ends. It ends itself after
// `watchdogSeconds`, so a child that would wait for ever fails the test instead of
// stopping it.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<int()>& run, unsigned watchdogSeconds = 60);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  bool Ended();
  // Its exit status, or 128 and the signal that ended it.
  int Wait();
  int Kill();

 private:
  pid_t pid_;
  bool ended_ = false;
  int status_ = 0;
};

// Makes this process's saves open `waiting` when one first finds its file's lock held by
// another save and waits for it.
void SayWhenSavesWait(Gate& waiting);

// In a child process: saves `bytes` as the whole file at `path`, stopping once its
// temporary file has its name (where other saves and writes in place wait on it): opens
// `named` then, and goes on once `resume` is opened. The error the save raised (0: none).
int SaveStoppedOnceNamed(std::string_view path, std::string_view bytes, Gate& named, Gate& resume);

// The user and group that a test takes the part of another user with.
inline constexpr uid_t kOtherUser = 65534;
inline constexpr gid_t kOtherGroup = 65534;

// Whether this process may act as another user (it runs as root); a test that needs one
// skips otherwise.
bool CanActAsAnotherUser();

// In a child process: becomes kOtherUser, with kOtherGroup and no other group; whether it
// could.
bool BecomeAnotherUser();

// What another user can leave at a name in a shared folder, in place of whatever stood
// there: a link of theirs (kOtherUser's) to `to`, or a pipe. Whether it could (a link of
// another user's needs root).
bool PlantAnotherUsersLink(const std::filesystem::path& at, const std::filesystem::path& to);
bool PlantPipe(const std::filesystem::path& at);

// In a child process: becomes the user `uid`, with the group `gid` and the further
// `groups`; whether it could.
bool BecomeUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups = {});

// For its scope, takes from this thread the root user's rights to pass over files'
// permissions (to read, write, search and change others' files), as a root without them
// has none: a read-only file is then read-only to it as to any other user. The rights are
// a thread's own; they come back at the scope's end. A user without them loses nothing.
class NoPermissionOverride {
 public:
  NoPermissionOverride();
  ~NoPermissionOverride();
  NoPermissionOverride(const NoPermissionOverride&) = delete;
  NoPermissionOverride& operator=(const NoPermissionOverride&) = delete;
  // Whether the rights were taken (false: the system refused, or there were none).
  bool Dropped() const { return dropped_; }

 private:
  uint32_t saved_[2] = {0, 0};  // the effective set as it was
  bool dropped_ = false;
};

// In a child process: from now on the system refuses the call `nr` (SYS_...) with `error`,
// as a kernel without the call (ENOSYS) or a file system that does not take it does; or
// only the calls whose argument `arg` (from 0) holds the bit `flag`. Whether it could (a
// filter the kernel runs before each call, on the machines the tests run on).
bool RefuseSystemCall(long nr, int error);
bool RefuseSystemCallWith(long nr, unsigned arg, uint32_t flag, int error);

}  // namespace rt::testing
