// Saves and writes in place on file systems whose locks answer otherwise than a local
// disk's: an NFS client's, which takes an exclusive lock only on a file opened to be
// written; a CIFS mount of an SMB share's, where a lock refuses every other open's reads and
// writes of the file; and one that takes no lock. Each process under test answers its own
// locks so (rt::testing::FilesLockAs); a child forked from it does too.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rt/error.h"
#include "rt/file.h"
#include "rt/testing/filefault.h"
#include "rt/testing/processes.h"
#include "rt/testing/savefaults.h"
#include "rt_test_support.h"
#include "testsupport.h"

using namespace rt;

namespace {

namespace fs = std::filesystem;
using rt::testing::Bytes;
using rt::testing::ChildProcess;
using rt::testing::ErrorOf;
using rt::testing::FilesLockAs;
using rt::testing::FileStep;
using rt::testing::Gate;
using rt::testing::LeftoverTemporaryFiles;
using rt::testing::LockRule;
using rt::testing::Writer;
using rt::testing::Writers;

struct NamedRule {
  const char* name;
  LockRule rule;
};
const NamedRule kRules[] = {{"a local disk", LockRule::Local},
                            {"an NFS client", LockRule::Nfs},
                            {"an SMB share", LockRule::Smb},
                            {"a file system without locks", LockRule::None}};

class LockRules : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;
  std::string Load(const std::string& name) const { return start.ReadFile(name); }
  fs::path At(const std::string& name) const { return start.Path() / name; }
  // A write in place of `bytes` at the end of `file`, through a channel opened for it,
  // which calls `before` once it holds its locks: the error it raised.
  static int Append(const char* file, const char* bytes, const std::function<void()>& before = [] {}) {
    Open(file, 6, OpenMode::Binary);
    const int raised = ErrorOf([&] {
      WriteUnderSaveLock(6, [&] {
        const int64_t at = Lof(6) + 1;
        before();
        Put(6, Bytes(bytes), at);
      });
    });
    Close(6);
    return raised;
  }
  // A `before` for Append that stops the write once it holds its locks: it opens
  // `writing`, and goes on once `resume` is opened.
  static std::function<void()> StoppedUntil(Gate& writing, Gate& resume) {
    return [&writing, &resume] {
      writing.Open();
      resume.PassWithin(30);
    };
  }
  // Rewrites the first two bytes of f.bin ("ab") from the file at its name, through a
  // channel opened for it: the error it raised.
  static int RewriteTheStart() {
    ScopedChannel channel("f.bin", 5, OpenMode::Binary);
    return ErrorOf([] { RewriteSafely(5, [] { Put(5, Bytes("ab"), 1); }, RewriteFrom::OldFile); });
  }
  // Makes Shared/f.bin ("0123"), which every user may write but only root may make files
  // beside.
  void MakeSharedFile() {
    fs::remove_all(At("Shared"));
    start.WriteFile("Shared/f.bin", "0123");
    ASSERT_EQ(::chmod(At("Shared/f.bin").c_str(), 0666), 0);
    ASSERT_EQ(::chmod(At("Shared").c_str(), 0755), 0);
    ASSERT_EQ(::chmod(start.Path().c_str(), 0755), 0);
  }
};

// Under each rule, each writer saves the file, also beside the temporary file a killed save
// of its own left (which it takes over where locks are taken); and writes in place through a
// channel opened before go through one after another, each after the last.
TEST_F(LockRules, EveryWriterAndEveryWriteInPlaceGoesThroughUnderEachRule) {
  for (const NamedRule& r : kRules) {
    FilesLockAs rule(start.Path(), r.rule);
    for (const Writer& w : Writers()) {
      for (const bool leftOver : {false, true}) {
        SCOPED_TRACE(std::string(r.name) + ", " + w.name + (leftOver ? ", beside a left-over" : ""));
        start.WriteFile("f.bin", "[S]\r\nK=old\r\n");
        if (leftOver) start.WriteFile(".f.bin.save-tmp", "a left-over");
        else fs::remove(At(".f.bin.save-tmp"));
        EXPECT_EQ(ErrorOf(w.save), 0);
        EXPECT_NE(Load("f.bin"), "[S]\r\nK=old\r\n");
        // Where no save locks, a left-over is no save's to take over: it stays.
        EXPECT_EQ(LeftoverTemporaryFiles("."), r.rule == LockRule::None && leftOver ? 1 : 0);
      }
    }
    SCOPED_TRACE(r.name);
    fs::remove(At(".f.bin.save-tmp"));
    start.WriteFile("f.bin", "old");
    for (const char* bytes : {"1", "2", "3"}) EXPECT_EQ(Append("f.bin", bytes), 0);
    EXPECT_EQ(Load("f.bin"), "old123");
    EXPECT_EQ(LeftoverTemporaryFiles("."), 0);
  }
}

// Under each rule that takes locks, a save started while a write in place is under way
// waits for it, and keeps what it wrote.
TEST_F(LockRules, ASaveWaitsForAWriteInPlaceUnderWayUnderEachRuleThatLocks) {
  for (const NamedRule& r : kRules) {
    if (r.rule == LockRule::None) continue;
    SCOPED_TRACE(r.name);
    FilesLockAs rule(start.Path(), r.rule);
    start.WriteFile("f.bin", "0123");
    Gate writing, resume, waiting;
    ChildProcess writer([&] { return Append("f.bin", "45", StoppedUntil(writing, resume)); }, 60);
    ASSERT_TRUE(writing.PassWithin(30));
    ChildProcess saver([&] {
      rt::testing::SayWhenSavesWait(waiting);
      return RewriteTheStart();
    }, 60);
    EXPECT_TRUE(waiting.PassWithin(10)) << "the save did not wait for the write";
    resume.Open();
    EXPECT_EQ(writer.Wait(), 0);
    EXPECT_EQ(saver.Wait(), 0);
    EXPECT_EQ(Load("f.bin"), "ab2345");
    EXPECT_EQ(LeftoverTemporaryFiles("."), 0);
  }
}

// ---- An SMB share

// On a share whose locks refuse other opens' reads and writes, a write in place holds no
// lock on the file itself: a load while it is under way reads the file, and the write goes
// through.
TEST_F(LockRules, OnAnSmbShareAWriteInPlaceRefusesNoReader) {
  FilesLockAs smb(start.Path(), LockRule::Smb);
  start.WriteFile("f.bin", "0123");
  Gate writing, resume;
  ChildProcess writer([&] { return Append("f.bin", "45", StoppedUntil(writing, resume)); }, 60);
  ASSERT_TRUE(writing.PassWithin(30));
  ChildProcess reader([] {
    std::vector<uint8_t> got(4);
    if (!OpenToRead("f.bin", 7)) return 2;
    const size_t read = Get(7, got, 1);
    Close(7);
    return read == 4 && got == Bytes("0123") ? 0 : 3;
  }, 30);
  EXPECT_EQ(reader.Wait(), 0) << "3: the load was refused";
  resume.Open();
  EXPECT_EQ(writer.Wait(), 0);
  EXPECT_EQ(Load("f.bin"), "012345");
  EXPECT_EQ(LeftoverTemporaryFiles("."), 0);
}

// ---- An NFS client

// Where an exclusive lock needs a file opened to be written, a save waits for another that
// holds the save's lock (a process of root's, which made the lock's file), and then saves.
TEST_F(LockRules, OnNfsASaveWaitsForAnotherHoldingItsLock) {
  FilesLockAs nfs(start.Path(), LockRule::Nfs);
  for (const Writer& w : Writers()) {
    SCOPED_TRACE(w.name);
    start.WriteFile("f.bin", "[S]\r\nK=old\r\n");
    fs::remove(At(".f.bin.save-tmp"));
    Gate held, waiting;
    ChildProcess holder([&] {
      const int fd = ::open(At(".f.bin.save-tmp").c_str(), O_RDWR | O_CREAT, 0644);
      if (fd < 0 || ::flock(fd, LOCK_EX) != 0) return 1;
      held.Open();
      ::usleep(300 * 1000);
      return 0;
    });
    ASSERT_TRUE(held.PassWithin(30));
    rt::testing::SayWhenSavesWait(waiting);
    EXPECT_EQ(ErrorOf(w.save), 0) << "57 or 70: the lock was refused";
    rt::detail::SetFileFaultHook(nullptr);
    EXPECT_TRUE(waiting.PassWithin(0)) << "it did not wait";
    EXPECT_EQ(holder.Wait(), 0);
    EXPECT_NE(Load("f.bin"), "[S]\r\nK=old\r\n");
    EXPECT_EQ(LeftoverTemporaryFiles("."), 0);
  }
}

// Where an exclusive lock needs a file opened to be written, a write in place that starts
// while another is under way waits for it, past the first few looks, and puts its bytes
// after the other's: writes of one user, and of users who may not make files in the folder
// (who hold the file's own lock alone).
TEST_F(LockRules, OnNfsWritesInPlaceWaitForOneAnother) {
  if (!rt::testing::CanActAsAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
  FilesLockAs nfs(start.Path(), LockRule::Nfs);
  for (const bool mayMake : {true, false}) {
    SCOPED_TRACE(mayMake ? "writes of one user" : "writes of users who may not make files");
    MakeSharedFile();
    const auto append = [mayMake](const char* bytes, const std::function<void()>& before) {
      return [=] {
        if (!mayMake && !rt::testing::BecomeAnotherUser()) return 250;
        return Append("Shared\\f.bin", bytes, before);
      };
    };
    Gate writing, resume, waiting;
    ChildProcess first(append("ab", StoppedUntil(writing, resume)), 60);
    ASSERT_TRUE(writing.PassWithin(30));
    ChildProcess second([&] {
      rt::testing::SayWhenSavesWait(waiting);
      return append("cd", [] {})();
    }, 60);
    EXPECT_TRUE(waiting.PassWithin(10)) << "the second write did not wait for the first";
    // Long enough for the second to wait in one blocking call.
    ::usleep(100 * 1000);
    resume.Open();
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(second.Wait(), 0) << "57: the lock was refused";
    EXPECT_EQ(Load("Shared/f.bin"), "0123abcd");
    EXPECT_EQ(LeftoverTemporaryFiles(At("Shared").string()), 0);
  }
}

// Where an exclusive lock needs a file opened to be written, a user who may only read the
// lock's file of a save under way (another user's) cannot wait on it: a write in place of
// a user who may not make files in the folder, or a save of one who may, ends with 70 at
// once, and changes nothing.
TEST_F(LockRules, OnNfsAUserWhoMayOnlyReadAnothersLockFileIsRefused) {
  if (!rt::testing::CanActAsAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
  FilesLockAs nfs(start.Path(), LockRule::Nfs);
  for (const bool mayMake : {false, true}) {
    SCOPED_TRACE(mayMake ? "a save of a user who may make files" : "a write in place of one who may not");
    MakeSharedFile();
    if (mayMake) {
      ASSERT_EQ(::chmod(At("Shared").c_str(), 0777), 0);
    }
    Gate named, resume;
    ChildProcess saver([&] { return rt::testing::SaveStoppedOnceNamed("Shared\\f.bin", "saved", named, resume); }, 60);
    ASSERT_TRUE(named.PassWithin(30));
    ChildProcess other([&] {
      if (!rt::testing::BecomeAnotherUser()) return 250;
      if (mayMake) return ErrorOf([] { SaveFileSafely("Shared\\f.bin", std::string_view("theirs")); });
      bool wrote = false;
      const int raised = Append("Shared\\f.bin", "45", [&] { wrote = true; });
      return wrote ? 1 : raised;
    }, 30);
    EXPECT_EQ(other.Wait(), err::PermissionDenied) << "1: it wrote; 57: an I/O error";
    resume.Open();
    EXPECT_EQ(saver.Wait(), 0);
    EXPECT_EQ(Load("Shared/f.bin"), "saved");
    EXPECT_EQ(LeftoverTemporaryFiles(At("Shared").string()), 0);
  }
}

// ---- The file's own lock and whole-file saves (a local disk)

// A write in place that finds the file's own lock held (by anyone who may read the file
// and locks it) waits for it holding no save's lock: a rewrite of the file meanwhile goes
// through at once, and the write, once the lock is let go, goes into the rewritten file.
TEST_F(LockRules, AWriteInPlaceWaitingForTheFilesLockHoldsOffNoSave) {
  start.WriteFile("f.bin", "0123");
  Gate held, release, waiting;
  ChildProcess reader([&] {
    const int fd = ::open(At("f.bin").c_str(), O_RDONLY);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) return 1;
    held.Open();
    release.PassWithin(30);
    return 0;
  });
  ASSERT_TRUE(held.PassWithin(30));
  ChildProcess appender([&] {
    rt::testing::SayWhenSavesWait(waiting);
    return Append("f.bin", "45");
  }, 60);
  ASSERT_TRUE(waiting.PassWithin(10)) << "the write did not wait for the file's lock";
  {
    rt::testing::SaveLockWait bound(std::chrono::seconds(2));
    EXPECT_EQ(RewriteTheStart(), 0) << "70: it waited behind the write";
  }
  EXPECT_EQ(Load("f.bin"), "ab23");
  release.Open();
  EXPECT_EQ(reader.Wait(), 0);
  EXPECT_EQ(appender.Wait(), 0);
  EXPECT_EQ(Load("f.bin"), "ab2345");
  EXPECT_EQ(LeftoverTemporaryFiles("."), 0);
}

// A child forked (without a new program) while a save holds its lock, which is the lock of
// the file itself once the save has put it in place, holds off no write in place of it
// once the save is done, while the child lives.
TEST_F(LockRules, AChildForkedWhileASaveHoldsItsLockHoldsOffNoWriteInPlaceAfterIt) {
  start.WriteFile("f.bin", "0123");
  Gate forked, done;
  ChildProcess program([&] {
    std::optional<ChildProcess> child;
    rt::detail::SetFileFaultHook([&](FileStep step) {
      if (step == FileStep::Sync && !child) child.emplace([] { return ::pause(); }, 60);
      return 0;
    });
    const int raised = ErrorOf([] { SaveFileSafely("f.bin", std::string_view("saved")); });
    rt::detail::SetFileFaultHook(nullptr);
    if (raised != 0) return 1;
    if (!child) return 2;
    forked.Open();
    done.PassWithin(30);
    return child->Ended() ? 3 : 0;
  }, 60);
  ASSERT_TRUE(forked.PassWithin(30));
  {
    rt::testing::SaveLockWait bound(std::chrono::seconds(2));
    EXPECT_EQ(Append("f.bin", "45"), 0) << "70: the child held the file's lock";
  }
  done.Open();
  EXPECT_EQ(program.Wait(), 0) << "1: the save failed, 2: it forked no child, 3: the child had ended";
  EXPECT_EQ(Load("f.bin"), "saved45");
  EXPECT_EQ(LeftoverTemporaryFiles("."), 0);
}

}  // namespace
