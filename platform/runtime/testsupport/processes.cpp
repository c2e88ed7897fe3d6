/*
 * Gives tests more than one process or user to work with. Gate passes single bytes through a pipe,
 * so one side blocks until the other writes. ChildProcess forks a child that runs a function, and
 * the parent reaps it. SayWhenSavesWait and SaveStoppedOnceNamed open gates from inside a save
 * through the file fault hook. The rest changes who the process is: its uid and groups, another
 * user's link or a pipe at a name, the thread's permission-override capabilities, or a seccomp
 * filter that fails one system call; the uid switch and the filter last for the rest of the
 * process.
 */
#include "rt/testing/processes.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "rt/detail/filefault.h"
#include "rt/error.h"
#include "rt/safesave.h"

namespace rt::testing {

Gate::Gate() { EXPECT_EQ(::pipe(fds_), 0); }

Gate::~Gate() {
  ::close(fds_[0]);
  ::close(fds_[1]);
}

// Each Open writes one byte, so it lets exactly one Pass or PassWithin through, whichever side of
// the fork reads it.
void Gate::Open() { EXPECT_EQ(::write(fds_[1], "x", 1), 1); }

void Gate::Pass() {
  char c;
  EXPECT_EQ(::read(fds_[0], &c, 1), 1);
}

bool Gate::PassWithin(int seconds) {
  pollfd p{fds_[0], POLLIN, 0};
  // poll takes milliseconds; a timeout returns 0 here, which reports the gate as not opened.
  if (::poll(&p, 1, seconds * 1000) != 1) return false;
  char c;
  return ::read(fds_[0], &c, 1) == 1;
}

ChildProcess::ChildProcess(const std::function<int()>& run, unsigned watchdogSeconds) : pid_(::fork()) {
  if (pid_ == 0) {
    ::alarm(watchdogSeconds);
    int status = 1;
    try {
      status = run();
    } catch (...) {
    }
    ::_exit(status);
  }
  EXPECT_GT(pid_, 0) << "no child";
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0 && !ended_) Kill();
}

bool ChildProcess::Ended() {
  if (!ended_ && pid_ > 0 && ::waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
  return ended_ || pid_ <= 0;
}

int ChildProcess::Wait() {
  if (pid_ <= 0) return -1;
  if (!ended_) ::waitpid(pid_, &status_, 0);
  ended_ = true;
  // A plain exit passes its status through; a signal gives 128 plus its number, so Kill's SIGKILL
  // (9) yields 137.
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
}

int ChildProcess::Kill() {
  if (!ended_ && pid_ > 0) ::kill(pid_, SIGKILL);
  return Wait();
}

void SayWhenSavesWait(Gate& waiting) {
  // The hook holds `waiting` by reference and returns 0, so no step fails; `said` limits it to the
  // first Wait step.
  rt::detail::SetFileFaultHook([&waiting, said = false](rt::detail::FileStep step) mutable {
    if (step == rt::detail::FileStep::Wait && !said) {
      said = true;
      waiting.Open();
    }
    return 0;
  });
}

int SaveStoppedOnceNamed(std::string_view path, std::string_view bytes, Gate& named, Gate& resume) {
  // std::exchange returns true only on the first Named step. The wait for `resume` is bounded at
  // 30 seconds, after which the save carries on.
  rt::detail::SetFileFaultHook([&named, &resume, once = true](rt::detail::FileStep step) mutable {
    if (step == rt::detail::FileStep::Named && std::exchange(once, false)) {
      named.Open();
      resume.PassWithin(30);
    }
    return 0;
  });
  int raised = 0;
  try {
    rt::SaveFileSafely(path, bytes);
  } catch (const rt::RuntimeError& e) {
    raised = e.Number();
  }
  rt::detail::SetFileFaultHook(nullptr);
  return raised;
}

bool CanActAsAnotherUser() { return ::geteuid() == 0; }

bool PlantAnotherUsersLink(const std::filesystem::path& at, const std::filesystem::path& to) {
  std::error_code ec;
  std::filesystem::remove(at, ec);
  std::filesystem::create_symlink(to, at, ec);
  // `ec` reflects only create_symlink, which clears it on success. lchown changes the owner of the
  // link itself, not its target, and a gid of -1 leaves the group as it is.
  return !ec && ::lchown(at.c_str(), kOtherUser, static_cast<gid_t>(-1)) == 0;
}

bool PlantPipe(const std::filesystem::path& at) {
  std::error_code ec;
  std::filesystem::remove(at, ec);
  return ::mkfifo(at.c_str(), 0666) == 0;
}

bool BecomeAnotherUser() { return BecomeUser(kOtherUser, kOtherGroup); }

bool BecomeUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups) {
  // The order matters: once setuid drops root, setgroups and setgid would be refused. An empty
  // `groups` clears every supplementary group.
  return ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
}

namespace {
// The capability sets of this thread: capget and capset (no library for them here).
bool Capabilities(__user_cap_data_struct (&caps)[_LINUX_CAPABILITY_U32S_3], bool set) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  // Version 3 uses two 32-bit words per set, and a pid of 0 in the header names the calling
  // thread.
  return ::syscall(set ? SYS_capset : SYS_capget, &header, caps) == 0;
}
}  // namespace

NoPermissionOverride::NoPermissionOverride() {
  __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3]{};
  if (!Capabilities(caps, false)) return;
  for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i) saved_[i] = caps[i].effective;
  // All three capabilities sit in word 0, so comparing word 0 alone is enough to tell whether
  // anything was cleared.
  for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) caps[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
  dropped_ = caps[0].effective != saved_[0] && Capabilities(caps, true);
}

NoPermissionOverride::~NoPermissionOverride() {
  if (!dropped_) return;
  __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3]{};
  if (!Capabilities(caps, false)) return;
  // Only the effective set was lowered and the permitted set kept them, so writing the saved words
  // back is allowed.
  for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i) caps[i].effective = saved_[i];
  Capabilities(caps, true);
}

namespace {

#if defined(__x86_64__)
constexpr uint32_t kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr uint32_t kArch = AUDIT_ARCH_AARCH64;
#else
constexpr uint32_t kArch = 0;
#endif

// Refuses the call `nr` with `error`, where its argument `arg` has a bit of `bits` (0:
// always), through a filter the kernel runs before each call of this process.
bool Refuse(long nr, int error, unsigned arg, uint32_t bits) {
  // On any architecture other than those two, no filter is installed and the call reports failure.
  if (kArch == 0) return false;
  std::vector<sock_filter> filter = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(nr), 0, static_cast<uint8_t>(bits ? 3 : 1)),
  };
  if (bits) {
    // The argument's low 32 bits (little-endian): the flags of an open.
    const auto at = static_cast<uint32_t>(offsetof(seccomp_data, args) + arg * sizeof(uint64_t));
    filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, at));
    // If any bit of `bits` is set, execution falls through to the ERRNO return; otherwise it skips
    // to ALLOW.
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, bits, 0, 1));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<uint32_t>(error) & SECCOMP_RET_DATA)));
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  // The no-new-privileges flag must be set before a process without CAP_SYS_ADMIN may install a
  // filter. The filter cannot be removed later.
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

bool RefuseSystemCall(long nr, int error) { return Refuse(nr, error, 0, 0); }

bool RefuseSystemCallWith(long nr, unsigned arg, uint32_t flag, int error) { return Refuse(nr, error, arg, flag); }

}  // namespace rt::testing
