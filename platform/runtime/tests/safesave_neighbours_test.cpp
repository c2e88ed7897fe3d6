// Saves beside what shares their folder: other processes and users, stopped processes,
// file systems without locks, links others made.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rt/error.h"
#include "rt/file.h"
#include "rt/profile.h"
#include "rt/testing/processes.h"
#include "rt/testing/savefaults.h"
#include "rt_test_support.h"
#include "testsupport.h"

using namespace rt;

namespace {

namespace fs = std::filesystem;
using rt::testing::ChildProcess;
using rt::testing::ErrorOf;
using rt::testing::FileStep;
using rt::testing::Gate;
using rt::testing::LeftoverTemporaryFiles;
using rt::testing::Bytes;
using rt::testing::Writer;
using rt::testing::Writers;

class SaveNeighbours : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;
  std::string Load(const std::string& name) const { return start.ReadFile(name); }
  fs::path At(const std::string& name) const { return start.Path() / name; }
  // What a process runs to hold the lock of every save of f.bin until it is killed: the
  // lock's file, made and locked; `held` is opened once it holds it.
  std::function<int()> HoldingTheLock(Gate& held) const {
    return [this, &held] {
      const int fd = ::open(At(".f.bin.save-tmp").c_str(), O_RDWR | O_CREAT, 0644);
      if (fd < 0 || ::flock(fd, LOCK_EX) != 0) return 1;
      held.Open();
      ::pause();
      return 0;
    };
  }
};

// ---- What another process saved

// A channel opened before another process saved the file: a rewrite from the old file, or
// a write in place under the save's lock, changes the file that process saved, and reads
// it, instead of a copy of what the channel opened.
TEST_F(SaveNeighbours, ARewriteOrAWriteInPlaceChangesTheFileAnotherProcessSaved) {
  start.WriteFile("f.bin", "AAAAAAAA");
  Open("f.bin", 5, OpenMode::Binary);
  std::vector<uint8_t> seen(8);
  auto anotherSaves = [](const char* bytes) {
    ChildProcess other([bytes] {
      SaveFileSafely("f.bin", std::string_view(bytes));
      return 0;
    });
    EXPECT_EQ(other.Wait(), 0);
  };
  anotherSaves("BBBBBBBB");
  RewriteSafely(5, [&] {
    Get(5, seen, 1);
    Put(5, Bytes("x"), 2);
  }, RewriteFrom::OldFile);
  EXPECT_EQ(seen, Bytes("BBBBBBBB"));
  EXPECT_EQ(Load("f.bin"), "BxBBBBBB");
  anotherSaves("CCCCCCCC");
  WriteUnderSaveLock(5, [&] {
    Get(5, seen, 1);
    Put(5, Bytes("y"), 3);
  });
  EXPECT_EQ(seen, Bytes("CCCCCCCC"));
  EXPECT_EQ(Load("f.bin"), "CCyCCCCC");
  // Gone from its name: a write in place or a rewrite from the old file makes nothing
  // (53), and the channel stays.
  fs::remove(At("f.bin"));
  bool wrote = false;
  EXPECT_EQ(ErrorOf([&] { WriteUnderSaveLock(5, [&] { wrote = true; }); }), err::FileNotFound);
  EXPECT_EQ(ErrorOf([&] { RewriteSafely(5, [&] { wrote = true; }, RewriteFrom::OldFile); }), err::FileNotFound);
  EXPECT_FALSE(wrote);
  EXPECT_EQ(LeftoverTemporaryFiles("."), 0);
  EXPECT_FALSE(fs::exists(At("f.bin")));
  EXPECT_TRUE(IsOpen(5));
  Close(5);
  start.WriteFile("f.bin", "z");
  // A channel opened to be read writes nothing in place.
  Open("f.bin", 5, OpenMode::Binary, OpenAccess::Read);
  EXPECT_EQ(ErrorOf([] { WriteUnderSaveLock(5, [] { Put(5, Bytes("w"), 1); }); }), err::BadFileMode);
  Close(5);
  EXPECT_EQ(Load("f.bin"), "z");
  EXPECT_EQ(LeftoverTemporaryFiles("."), 0);
}

// Two processes, each holding the file open and rewriting its own records over and over:
// every record is found where its process put it last.
TEST(SaveNeighbourProcesses, TwoProcessesRewritingTheirOwnRecordsThroughOpenChannelsKeepEachOthers) {
  rt::testing::TempStartFolder start;
  constexpr int kRounds = 150, kRecords = 8, kLength = 16;
  start.WriteFile("f.bin", std::string(2 * kRecords * kLength, '.'));
  auto record = [](char who, int round) {
    std::string text(kLength - 4, who);
    text += std::to_string(1000 + round);
    return Bytes(text);
  };
  auto rewrite = [&](char who, int first) {
    ScopedChannel channel("f.bin", 5, OpenMode::Random, OpenAccess::ReadWrite, kLength);
    for (int round = 0; round < kRounds; ++round) {
      const int at = first + 2 * (round % kRecords);
      if (round % 3 == 2) {
        WriteUnderSaveLock(5, [&] { Put(5, record(who, round), at); });
      } else {
        RewriteSafely(5, [&] { Put(5, record(who, round), at); }, RewriteFrom::OldFile);
      }
    }
    return 0;
  };
  ChildProcess other([&] { return rewrite('c', 2); });
  rewrite('p', 1);
  ASSERT_EQ(other.Wait(), 0);
  const std::string file = start.ReadFile("f.bin");
  ASSERT_EQ(file.size(), static_cast<size_t>(2 * kRecords * kLength));
  int lost = 0;
  for (int n = 0; n < kRecords; ++n) {
    const int last = n + kRecords * ((kRounds - 1 - n) / kRecords);  // the last round to write record n
    for (const auto& [who, at] : {std::pair{'p', 2 * n}, std::pair{'c', 2 * n + 1}})
      if (Bytes(file.substr(static_cast<size_t>(at * kLength), kLength)) != record(who, last)) ++lost;
  }
  EXPECT_EQ(lost, 0);
}

// ---- Waits that end

// A save held up for longer than the bound (another process holding a lock on the
// temporary file, a save stopped where it was) raises 70 and changes nothing; the
// temporary file in use stays.
TEST_F(SaveNeighbours, ASaveHeldUpPastTheBoundRaises70AndChangesNothing) {
  rt::testing::SaveLockWait bound(std::chrono::milliseconds(200));
  struct HeldBy {
    const char* name;
    std::function<void(Gate& held)> hold;  // opens `held` once it holds the lock
  };
  const HeldBy holders[] = {
      {"another process's shared lock on the temporary file",
       [&](Gate& held) {
         start.WriteFile(".f.bin.save-tmp", "a left-over");
         const int fd = ::open(At(".f.bin.save-tmp").c_str(), O_RDONLY);
         if (fd < 0 || ::flock(fd, LOCK_SH) != 0) return;
         held.Open();
         ::pause();
       }},
      {"a save stopped before it put its file in place",
       [&](Gate& held) {
         rt::detail::SetFileFaultHook([&](FileStep step) {
           if (step == FileStep::Sync) {
             held.Open();
             ::pause();
           }
           return 0;
         });
         SaveFileSafely("f.bin", std::string_view("the stopped save's"));
       }},
  };
  for (const HeldBy& h : holders) {
    for (const Writer& w : Writers()) {
      SCOPED_TRACE(std::string(h.name) + ", " + w.name);
      fs::remove(At(".f.bin.save-tmp"));
      start.WriteFile("f.bin", "[S]\r\nK=old\r\n");
      Gate held;
      ChildProcess holder([&] {
        h.hold(held);
        return 0;
      });
      ASSERT_TRUE(held.PassWithin(30));
      const std::string left = Load(".f.bin.save-tmp");
      // In a process of its own, whose watchdog fails a save that waits on.
      ChildProcess saver([&] { return ErrorOf(w.save); }, 20);
      EXPECT_EQ(saver.Wait(), err::PermissionDenied) << "14 + 128: it waited on";
      EXPECT_EQ(Load("f.bin"), "[S]\r\nK=old\r\n");
      EXPECT_EQ(Load(".f.bin.save-tmp"), left);
      holder.Kill();
    }
  }
  // A write in place waits as long, and writes nothing.
  start.WriteFile("f.bin", "old");
  Open("f.bin", 6, OpenMode::Binary);
  Gate held;
  ChildProcess holder([&] {
    const int fd = ::open(At(".f.bin.save-tmp").c_str(), O_RDONLY);
    if (fd < 0 || ::flock(fd, LOCK_SH) != 0) return 1;
    held.Open();
    ::pause();
    return 0;
  });
  ASSERT_TRUE(held.PassWithin(30));
  ChildProcess writer([&] {
    bool wrote = false;
    const int raised = ErrorOf([&] { WriteUnderSaveLock(6, [&] { wrote = true; }); });
    return wrote ? 1 : raised;
  }, 20);
  EXPECT_EQ(writer.Wait(), err::PermissionDenied) << "1: it wrote, 14 + 128: it waited on";
  Close(6);
}

// A program that keeps trying to save a file whose lock another process holds for good
// (an autosave behind a stopped program) keeps one waiting thread and one descriptor for
// it however many of its saves give up, not one for each; once the lock is let go the
// thread ends, and the next save, which joins the wait, succeeds.
TEST_F(SaveNeighbours, SavesThatGiveUpBehindAHeldLockKeepOneThreadAndOneDescriptor) {
  const auto count = [](const char* folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder)) n += e.path().filename() != "." ? 1 : 0;
    return n;
  };
  start.WriteFile("f.bin", "old");
  Gate held, letGo;
  ChildProcess holder([&] {
    const int fd = ::open(At(".f.bin.save-tmp").c_str(), O_RDWR | O_CREAT, 0644);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) return 1;
    held.Open();
    letGo.Pass();
    return 0;
  });
  ASSERT_TRUE(held.PassWithin(30));
  ChildProcess saver([&] {
    const int threads = count("/proc/self/task"), descriptors = count("/proc/self/fd");
    {
      rt::testing::SaveLockWait bound(std::chrono::milliseconds(60));
      for (int i = 0; i < 12; ++i)
        if (ErrorOf([] { SaveFileSafely("f.bin", std::string_view("given up")); }) != err::PermissionDenied) return 1;
    }
    if (count("/proc/self/task") > threads + 1) return 2;
    if (count("/proc/self/fd") > descriptors + 1) return 3;
    // The holder lets go while this save waits: the wait it joined gives it the lock.
    letGo.Open();
    if (ErrorOf([] { SaveFileSafely("f.bin", std::string_view("saved")); }) != 0) return 4;
    for (int i = 0; i < 500 && count("/proc/self/task") > threads; ++i) ::usleep(10 * 1000);
    if (count("/proc/self/task") > threads) return 5;
    return count("/proc/self/fd") > descriptors ? 6 : 0;
  }, 60);
  EXPECT_EQ(saver.Wait(), 0) << "2: a thread, 3: a descriptor for each save that gave up; 4: the last save failed; "
                                "5, 6: the wait's thread or descriptor stayed";
  letGo.Open();  // should the saver have ended before it let the holder go
  EXPECT_EQ(holder.Wait(), 0);
  EXPECT_EQ(Load("f.bin"), "saved");
}

// A program that forks while it waits for a lock another process holds for good (its
// saves gave up, their waiting thread stays) gives the child no part in that wait: once
// the holder is gone, the child, the program and any other program save the file, while
// the child lives. (A child's copy of the waiting descriptor would hold the lock the wait
// then gets, and every save would fail until the child ended.)
TEST_F(SaveNeighbours, AForkedChildTakesNoPartInTheWaitsItForgets) {
  start.WriteFile("f.bin", "old");
  Gate held, forked, killed, childSaves;
  ChildProcess holder(HoldingTheLock(held));
  ASSERT_TRUE(held.PassWithin(30));
  ChildProcess program([&] {
    {
      rt::testing::SaveLockWait bound(std::chrono::milliseconds(60));
      if (ErrorOf([] { SaveFileSafely("f.bin", std::string_view("given up")); }) != err::PermissionDenied) return 1;
    }
    rt::testing::SaveLockWait bound(std::chrono::seconds(3));
    ChildProcess child([&] {
      childSaves.Pass();
      return ErrorOf([] { SaveFileSafely("f.bin", std::string_view("the child's")); });
    }, 30);
    forked.Open();
    killed.Pass();
    if (ErrorOf([] { SaveFileSafely("f.bin", std::string_view("the program's")); }) != 0) return 2;
    childSaves.Open();
    return child.Wait() != 0 ? 3 : 0;
  }, 60);
  ASSERT_TRUE(forked.PassWithin(30));
  holder.Kill();
  {
    rt::testing::SaveLockWait bound(std::chrono::seconds(3));
    EXPECT_EQ(ErrorOf([] { SaveFileSafely("f.bin", std::string_view("another program's")); }), 0);
  }
  killed.Open();
  EXPECT_EQ(program.Wait(), 0) << "1: the first save did not give up; 2: the program's, 3: the child's save failed";
  EXPECT_EQ(Load("f.bin"), "the child's");
  EXPECT_EQ(LeftoverTemporaryFiles("."), 0);
}

// A program that forks in the first moments of a save's wait, while the save still looks
// at the lock now and then on a descriptor of its own, gives the child no part in the wait
// the save then joins: once the save has given up and the holder is gone, and the wait has
// ended, the program and another program save the file while the child lives.
TEST_F(SaveNeighbours, AChildForkedAtASavesFirstLookAtAHeldLockTakesNoPartInItsWait) {
  const auto threads = [] {
    int n = 0;
    for (const auto& e : fs::directory_iterator("/proc/self/task")) n += e.path().filename() != "." ? 1 : 0;
    return n;
  };
  start.WriteFile("f.bin", "old");
  Gate held, forked, killed, saved, done;
  ChildProcess holder(HoldingTheLock(held));
  ASSERT_TRUE(held.PassWithin(30));
  ChildProcess program([&] {
    const int alone = threads();
    std::optional<ChildProcess> child;
    {
      rt::testing::SaveLockWait bound(std::chrono::milliseconds(60));
      rt::detail::SetFileFaultHook([&](FileStep step) {
        if (step == FileStep::Wait && !child) child.emplace([] { return ::pause(); }, 60);
        return 0;
      });
      if (ErrorOf([] { SaveFileSafely("f.bin", std::string_view("given up")); }) != err::PermissionDenied) return 1;
      rt::detail::SetFileFaultHook(nullptr);
    }
    if (!child) return 2;
    forked.Open();
    killed.Pass();
    // The wait takes the lock the holder let go, and ends.
    for (int i = 0; i < 500 && threads() > alone; ++i) ::usleep(10 * 1000);
    rt::testing::SaveLockWait bound(std::chrono::seconds(3));
    if (ErrorOf([] { SaveFileSafely("f.bin", std::string_view("the program's")); }) != 0) return 3;
    saved.Open();
    done.PassWithin(30);
    return child->Ended() ? 4 : 0;
  }, 60);
  ASSERT_TRUE(forked.PassWithin(30));
  holder.Kill();
  killed.Open();
  if (saved.PassWithin(30)) {
    rt::testing::SaveLockWait bound(std::chrono::seconds(3));
    EXPECT_EQ(ErrorOf([] { SaveFileSafely("f.bin", std::string_view("another program's")); }), 0);
  }
  done.Open();
  EXPECT_EQ(program.Wait(), 0) << "1: the first save did not give up, 2: it never waited, 3: the program's save "
                                  "failed, 4: the child had ended";
  EXPECT_EQ(Load("f.bin"), "another program's");
  EXPECT_EQ(LeftoverTemporaryFiles("."), 0);
}

// A user who may write a file but not make files in its folder (one who appends to a shared
// shoe file) waits for a save of it under way on that save's own temporary file, and then
// writes into the file the save put in place; where no save is under way, it writes without
// a lock, making nothing.
TEST_F(SaveNeighbours, AWriteInPlaceOfAUserWhoMayNotMakeFilesWaitsForASaveUnderWay) {
  if (!rt::testing::CanActAsAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
  start.WriteFile("Shared/f.bin", "0123");
  fs::permissions(At("Shared/f.bin"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                          fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
  fs::permissions(At("Shared"), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
  ::chmod(start.Path().c_str(), 0755);
  const auto append = [](const char* bytes) {
    return [bytes] {
      if (!rt::testing::BecomeAnotherUser()) return 250;
      Open("Shared\\f.bin", 6, OpenMode::Binary);
      const int raised = ErrorOf([&] { WriteUnderSaveLock(6, [&] { Put(6, Bytes(bytes), Lof(6) + 1); }); });
      Close(6);
      return raised;
    };
  };
  Gate named, resume, waiting;
  ChildProcess saver([&] { return rt::testing::SaveStoppedOnceNamed("Shared\\f.bin", "saved", named, resume); }, 60);
  ASSERT_TRUE(named.PassWithin(30));
  ChildProcess appender([&] {
    rt::testing::SayWhenSavesWait(waiting);
    return append("45")();
  }, 60);
  EXPECT_TRUE(waiting.PassWithin(10)) << "the append did not wait for the save";
  resume.Open();
  EXPECT_EQ(saver.Wait(), 0);
  EXPECT_EQ(appender.Wait(), 0);
  EXPECT_EQ(Load("Shared/f.bin"), "saved45");
  ChildProcess alone(append("67"), 30);
  EXPECT_EQ(alone.Wait(), 0);
  EXPECT_EQ(Load("Shared/f.bin"), "saved4567");
  EXPECT_EQ(LeftoverTemporaryFiles(At("Shared").string()), 0);
}

// Writes in place into a file that users share, where some may write the file but not make
// files in its folder (appends to a shared shoe file), or on a file system that takes no
// second name for a file (vfat, exFAT), where saves take no lock: one that starts while
// another is under way waits for it, whoever makes either, and puts its bytes after the
// other's, never over them. A save the owner makes meanwhile does not wait for such
// writes: the one under way is lost with the file it replaced, and the one waiting writes
// into the saved file.
TEST_F(SaveNeighbours, WritesInPlaceWaitForOneAnotherWhereTheWriterMayNotMakeFiles) {
  if (!rt::testing::CanActAsAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
  const struct {
    const char* name;
    bool firstMayMake, secondMayMake, savedMeanwhile, noSecondNames;
    const char* after;
  } rows[] = {
      {"two users who may not make files", false, false, false, false, "0123abcd"},
      {"one who may not, then one who may", false, true, false, false, "0123abcd"},
      {"one who may, then one who may not", true, false, false, false, "0123abcd"},
      {"two who may not, the file saved meanwhile", false, false, true, false, "savedcd"},
      {"two who may, on a file system without second names", true, true, false, true, "0123abcd"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(At("Shared"));
    start.WriteFile("Shared/f.bin", "0123");
    ASSERT_EQ(::chmod(At("Shared/f.bin").c_str(), 0666), 0);
    ASSERT_EQ(::chmod(At("Shared").c_str(), 0755), 0);
    ::chmod(start.Path().c_str(), 0755);
    // Root may make files there; another user may not.
    const auto append = [&row](bool mayMake, const char* bytes, const std::function<void()>& before) {
      return [=, &row] {
        if (row.noSecondNames &&
            !(rt::testing::RefuseSystemCall(SYS_link, EPERM) && rt::testing::RefuseSystemCall(SYS_linkat, EPERM)))
          return 251;
        if (!mayMake && !rt::testing::BecomeAnotherUser()) return 250;
        Open("Shared\\f.bin", 6, OpenMode::Binary);
        const int raised = ErrorOf([&] {
          WriteUnderSaveLock(6, [&] {
            const int64_t at = Lof(6) + 1;
            before();
            Put(6, Bytes(bytes), at);
          });
        });
        Close(6);
        return raised;
      };
    };
    Gate writing, resume, waiting;
    ChildProcess first(append(row.firstMayMake, "ab",
                              [&] {
                                writing.Open();
                                resume.PassWithin(30);
                              }),
                       60);
    ASSERT_TRUE(writing.PassWithin(30));
    ChildProcess second([&] {
      rt::testing::SayWhenSavesWait(waiting);
      return append(row.secondMayMake, "cd", [] {})();
    }, 60);
    EXPECT_TRUE(waiting.PassWithin(10)) << "the second write did not wait for the first";
    if (row.savedMeanwhile) SaveFileSafely("Shared\\f.bin", std::string_view("saved"));
    resume.Open();
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(second.Wait(), 0);
    EXPECT_EQ(Load("Shared/f.bin"), row.after);
    EXPECT_EQ(LeftoverTemporaryFiles(At("Shared").string()), 0);
  }
}

// A save's left-over temporary file that this user may not remove (another user's in a
// shared sticky folder, one in a folder this user may not write) fails the save with 70 at
// once, changing nothing; it never waits for the bound, which is longer than the child's
// watchdog here.
TEST_F(SaveNeighbours, ALeftOverThatMayNotBeRemovedFailsTheSaveAtOnce) {
  if (!rt::testing::CanActAsAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
  rt::testing::SaveLockWait bound(std::chrono::minutes(5));
  struct Case {
    const char* name;
    fs::perms folder;
    fs::perms leftOver;
  };
  const Case cases[] = {
      {"another user's readable left-over in a sticky folder", fs::perms::all | fs::perms::sticky_bit,
       fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read},
      {"another user's private left-over in a sticky folder", fs::perms::all | fs::perms::sticky_bit,
       fs::perms::owner_read | fs::perms::owner_write},
      {"a left-over in a folder this user may not write", fs::perms::owner_all | fs::perms::group_read |
                                                              fs::perms::group_exec | fs::perms::others_read |
                                                              fs::perms::others_exec,
       fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read},
  };
  for (const Case& c : cases) {
    for (const Writer& w : Writers("Shared\\f.bin")) {
      SCOPED_TRACE(std::string(c.name) + ", " + w.name);
      fs::remove_all(At("Shared"));
      start.WriteFile("Shared/f.bin", "[S]\r\nK=old\r\n");
      start.WriteFile("Shared/.f.bin.save-tmp", "a left-over");
      // The file is the other user's, the folder and the left-over root's.
      ASSERT_EQ(::chown(At("Shared/f.bin").c_str(), rt::testing::kOtherUser, rt::testing::kOtherGroup), 0);
      fs::permissions(At("Shared/.f.bin.save-tmp"), c.leftOver);
      fs::permissions(At("Shared"), c.folder);
      ChildProcess other([&] {
        if (!rt::testing::BecomeAnotherUser()) return 2;
        return ErrorOf(w.save) == err::PermissionDenied ? 0 : 3;
      }, 30);
      EXPECT_EQ(other.Wait(), 0) << "2: no other user, 3: not 70, 14 + 128: it waited";
      EXPECT_EQ(Load("Shared/f.bin"), "[S]\r\nK=old\r\n");
      EXPECT_EQ(Load("Shared/.f.bin.save-tmp"), "a left-over");
    }
  }
}

// ---- File systems without locks

// Where the lock is refused as a file system without locks refuses it, every save goes on
// without it, under a name of its own, and leaves no file it made, also when it fails; a
// left-over of a locking save is left alone. Another failure of the lock is an I/O error.
TEST_F(SaveNeighbours, WhereTheFileSystemTakesNoLockSavesGoOnWithoutOne) {
  for (const int refusal : {ENOLCK, EOPNOTSUPP, ENOSYS, EINVAL}) {
    SCOPED_TRACE(refusal);
    for (const Writer& w : Writers()) {
      SCOPED_TRACE(w.name);
      for (const bool leftOver : {false, true}) {
        start.WriteFile("f.bin", "[S]\r\nK=old\r\n");
        if (leftOver) start.WriteFile(".f.bin.save-tmp", "a left-over");
        else fs::remove(At(".f.bin.save-tmp"));
        int locks = 0;
        rt::detail::SetFileFaultHook([&](FileStep step) { return step == FileStep::Lock ? (++locks, refusal) : 0; });
        EXPECT_EQ(ErrorOf(w.save), 0);
        rt::detail::SetFileFaultHook(nullptr);
        EXPECT_GT(locks, 0);
        EXPECT_NE(Load("f.bin"), "[S]\r\nK=old\r\n");
        EXPECT_EQ(LeftoverTemporaryFiles("."), leftOver ? 1 : 0);
        if (leftOver) {
          EXPECT_EQ(Load(".f.bin.save-tmp"), "a left-over");
        }
      }
      // A failure at any step afterwards leaves the old file and no file of the save's.
      fs::remove(At(".f.bin.save-tmp"));
      for (const FileStep failing : {FileStep::Write, FileStep::Flush, FileStep::Sync, FileStep::Rename}) {
        start.WriteFile("f.bin", "[S]\r\nK=old\r\n");
        rt::detail::SetFileFaultHook([&](FileStep step) {
          if (step == FileStep::Lock) return refusal;
          return step == failing ? EIO : 0;
        });
        EXPECT_NE(ErrorOf(w.save), 0);
        rt::detail::SetFileFaultHook(nullptr);
        EXPECT_EQ(Load("f.bin"), "[S]\r\nK=old\r\n");
        EXPECT_EQ(LeftoverTemporaryFiles("."), 0);
      }
    }
    // A write in place goes on without the lock too.
    start.WriteFile("f.bin", "old");
    Open("f.bin", 6, OpenMode::Binary);
    rt::detail::SetFileFaultHook([&](FileStep step) { return step == FileStep::Lock ? refusal : 0; });
    WriteUnderSaveLock(6, [] { Put(6, Bytes("N"), 1); });
    rt::detail::SetFileFaultHook(nullptr);
    Close(6);
    EXPECT_EQ(Load("f.bin"), "Nld");
    EXPECT_EQ(LeftoverTemporaryFiles("."), 0);
  }
  start.WriteFile("f.bin", "old");
  rt::detail::SetFileFaultHook([](FileStep step) { return step == FileStep::Lock ? EIO : 0; });
  EXPECT_EQ(ErrorOf([] { SaveFileSafely("f.bin", std::string_view("new")); }), err::DeviceIOError);
  rt::detail::SetFileFaultHook(nullptr);
  EXPECT_EQ(Load("f.bin"), "old");
  EXPECT_EQ(LeftoverTemporaryFiles("."), 0);
}

// ---- Who may read and own it

// While it is written, the temporary file may be read by those who may read the file (so
// they can wait on its lock), by no one else, and written by its owner only, whatever the
// umask; the new file then has the old one's permissions (or, new, those the umask
// leaves), and, where this user may give them, its owner and group.
TEST_F(SaveNeighbours, TheTemporaryFileIsReadableAsTheFileIsUntilItTakesTheFilesPermissionsAndOwner) {
  struct Case {
    const char* name;
    bool exists;
    mode_t mode;  // of the old file
    bool otherOwner;
    mode_t whileWritten;
  };
  const Case cases[] = {
      {"a file others may read", true, 0644, false, 0644},
      {"a private file", true, 0600, false, 0600},
      {"a file of the group", true, 0660, false, 0640},
      {"a file others may write", true, 0666, false, 0644},
      {"a file its owner may only write", true, 0244, false, 0244},
      {"a new file", false, 0, false, 0640},
      {"another user's file", true, 0664, true, 0644},
  };
  struct Umask {
    mode_t before = ::umask(027);
    ~Umask() { ::umask(before); }
  } umask027;
  for (const Case& c : cases) {
    if (c.otherOwner && !rt::testing::CanActAsAnotherUser()) continue;
    for (const Writer& w : Writers()) {
      SCOPED_TRACE(std::string(c.name) + ", " + w.name);
      fs::remove(At("f.bin"));
      if (c.exists) {
        start.WriteFile("f.bin", "[S]\r\nK=old\r\n");
        ASSERT_EQ(::chmod(At("f.bin").c_str(), c.mode), 0);
        if (c.otherOwner) {
          ASSERT_EQ(::chown(At("f.bin").c_str(), rt::testing::kOtherUser, rt::testing::kOtherGroup), 0);
        }
      } else if (std::string(w.name) == "RewriteSafely") {
        continue;  // it rewrites an open file
      }
      std::vector<mode_t> seen;
      rt::detail::SetFileFaultHook([&](FileStep step) {
        struct stat st {};
        if (step == FileStep::Write && ::lstat(At(".f.bin.save-tmp").c_str(), &st) == 0) seen.push_back(st.st_mode & 07777);
        return 0;
      });
      EXPECT_EQ(ErrorOf(w.save), 0);
      rt::detail::SetFileFaultHook(nullptr);
      ASSERT_FALSE(seen.empty());
      for (const mode_t m : seen) EXPECT_EQ(m, c.whileWritten);
      struct stat st {};
      ASSERT_EQ(::stat(At("f.bin").c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, c.exists ? c.mode : 0640u);
      if (c.otherOwner) {
        EXPECT_EQ(st.st_uid, rt::testing::kOtherUser);
        EXPECT_EQ(st.st_gid, rt::testing::kOtherGroup);
      } else {
        EXPECT_EQ(st.st_uid, ::geteuid());
      }
    }
  }
}

// A file of a group its saver is not in keeps that group only where the saver may give
// it; otherwise the new file's group (the saver's) gets no more than others had.
TEST_F(SaveNeighbours, AGroupTheSaverMayNotGiveGetsNoMoreThanOthersHad) {
  if (!rt::testing::CanActAsAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
  for (const Writer& w : Writers()) {
    SCOPED_TRACE(w.name);
    start.WriteFile("f.bin", "[S]\r\nK=old\r\n");
    // The other user's file, of root's group, which that user is not in.
    ASSERT_EQ(::chown(At("f.bin").c_str(), rt::testing::kOtherUser, 0), 0);
    ASSERT_EQ(::chmod(At("f.bin").c_str(), 0654), 0);
    ASSERT_EQ(::chmod(start.Path().c_str(), 0777), 0);
    ChildProcess other([&] {
      if (!rt::testing::BecomeAnotherUser()) return 2;
      return ErrorOf(w.save) == 0 ? 0 : 3;
    });
    EXPECT_EQ(other.Wait(), 0);
    struct stat st {};
    ASSERT_EQ(::stat(At("f.bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, rt::testing::kOtherUser);
    EXPECT_EQ(st.st_gid, rt::testing::kOtherGroup);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
  }
}

// ---- Links others made

// A link in a sticky folder that others may write is followed only when it is this user's
// or the folder owner's, as the system follows links there: another user's link there
// makes and replaces nothing. Elsewhere any link is followed.
TEST_F(SaveNeighbours, AnotherUsersLinkInASharedStickyFolderIsNotFollowed) {
  if (!rt::testing::CanActAsAnotherUser()) GTEST_SKIP() << "needs root to make another user's link";
  const uid_t me = ::geteuid(), other = rt::testing::kOtherUser;
  struct Case {
    const char* name;
    fs::perms folder;
    uid_t folderOwner, linkOwner;
    bool followed;
  };
  const fs::perms shared = fs::perms::all | fs::perms::sticky_bit;
  const Case cases[] = {
      {"this user's link in a shared folder", shared, me, me, true},
      {"another user's link in a shared folder", shared, me, other, false},
      {"the folder owner's link in a shared folder", shared, other, other, true},
      {"another user's link in a folder that is not sticky", fs::perms::all, me, other, true},
      {"another user's link in a sticky folder others may not write",
       fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read | fs::perms::others_exec |
           fs::perms::sticky_bit,
       me, other, true},
  };
  for (const Case& c : cases) {
    for (const Writer& w : Writers("Shared\\f.bin")) {
      for (const bool exists : {false, true}) {
        if (!exists && std::string(w.name) == "RewriteSafely") continue;
        SCOPED_TRACE(std::string(c.name) + ", " + w.name + (exists ? ", to a file" : ", to no file yet"));
        fs::remove_all(At("Shared"));
        fs::remove_all(At("Home"));
        start.MakeFolder("Shared");
        start.MakeFolder("Home");
        if (exists) start.WriteFile("Home/mine.bin", "[S]\r\nK=old\r\n");
        fs::create_symlink(At("Home/mine.bin"), At("Shared/f.bin"));
        ASSERT_EQ(::lchown(At("Shared/f.bin").c_str(), c.linkOwner, static_cast<gid_t>(-1)), 0);
        ASSERT_EQ(::chown(At("Shared").c_str(), c.folderOwner, static_cast<gid_t>(-1)), 0);
        fs::permissions(At("Shared"), c.folder);
        const int raised = ErrorOf(w.save);
        if (c.followed) {
          EXPECT_EQ(raised, 0);
          EXPECT_TRUE(fs::exists(At("Home/mine.bin")));
          EXPECT_NE(Load("Home/mine.bin"), "[S]\r\nK=old\r\n");
        } else {
          // Where the system applies the same rule, it refuses to open the link (70 too).
          EXPECT_EQ(raised, err::PermissionDenied);
          EXPECT_EQ(fs::exists(At("Home/mine.bin")), exists);
          if (exists) {
            EXPECT_EQ(Load("Home/mine.bin"), "[S]\r\nK=old\r\n");
          }
        }
        EXPECT_TRUE(fs::is_symlink(At("Shared/f.bin")));
        EXPECT_EQ(LeftoverTemporaryFiles("Shared"), 0);
        EXPECT_EQ(LeftoverTemporaryFiles("Home"), 0);
      }
    }
  }
}

}  // namespace
