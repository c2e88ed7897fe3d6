#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "rt/error.h"
#include "rt/file.h"
#include "rt/profile.h"
#include "rt/testing/processes.h"
#include "rt/testing/savefaults.h"
#include "testsupport.h"

using namespace rt;

namespace {

namespace fs = std::filesystem;
using rt::testing::ErrorOf;
using rt::testing::FileFault;
using rt::testing::FileStep;

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

class SafeSave : public ::testing::Test {
 protected:
  // The safe save's own tests make its syncs, which the test main skips.
  rt::testing::RealSyncs syncs;
  rt::testing::TempStartFolder start;
  std::string Load(const std::string& name) const { return start.ReadFile(name); }
};

TEST_F(SafeSave, EveryWholeFileWriterOfTheRunTimeKeepsTheOldFileUnderEveryFault) {
  const std::string old = "the previous contents, longer than the new ones";
  auto prepare = [&] { start.WriteFile("f.bin", old); };
  auto load = [&] { return Load("f.bin"); };
  const std::pair<const char*, std::function<void()>> writers[] = {
      {"SaveFileSafely", [] { SaveFileSafely("f.bin", std::string_view("new")); }},
      {"SafeSaveChannel",
       [] {
         SafeSaveChannel file("f.bin", 5);
         Put(5, Bytes("ne"));
         Put(5, Bytes("w"));
         file.Commit();
       }},
      {"RewriteSafely",
       [] {
         ScopedChannel file("f.bin", 5, OpenMode::Binary);
         RewriteSafely(5, [] { Put(5, Bytes("new")); });
       }},
      {"UpdateFileSafely",
       [] { UpdateFileSafely("f.bin", 5, OpenMode::Random, 4, [] { Put(5, Bytes("new!"), 2); }); }},
      {"UpdateFileStartSafely", [] { UpdateFileStartSafely("f.bin", 5, Bytes("new")); }},
      {"UpdateFilePartSafely", [] { UpdateFilePartSafely("f.bin", 5, 5, Bytes("new!")); }},
  };
  for (const auto& [name, save] : writers) {
    SCOPED_TRACE(name);
    rt::testing::ExpectSafeUnderEveryFault({"f.bin", prepare, save, load});
  }
  // Without a fault each one saves.
  for (const auto& [name, save] : writers) {
    prepare();
    save();
    const std::string expected = std::string(name) == "UpdateFileSafely" || std::string(name) == "UpdateFilePartSafely"
                                     ? "the new!ious contents, longer than the new ones"
                                 : std::string(name) == "UpdateFileStartSafely" ? "new previous contents, longer than the new ones"
                                                                                : "new";
    EXPECT_EQ(Load("f.bin"), expected) << name;
  }
}

// A new start written in one transfer gives the file that puts from position 1 through
// UpdateFileSafely give, on random old files (none, shorter, longer) and new starts, and
// the same errors.
TEST_F(SafeSave, UpdatingTheStartMatchesPutsThroughUpdateFileSafely) {
  std::mt19937 random(5);
  auto text = [&](size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char>(random());
    return s;
  };
  for (int round = 0; round < 60; ++round) {
    const bool exists = round % 5 != 0;
    const std::string old = text(random() % 300000 % (round % 2 ? 70000 : 100));
    const std::vector<uint8_t> bytes = Bytes(text(random() % 5000));
    for (const char* name : {"a.bin", "b.bin"}) {
      if (exists) start.WriteFile(name, old);
      else fs::remove(start.Path() / name);
    }
    UpdateFileSafely("a.bin", 5, OpenMode::Binary, 0, [&] { Put(5, bytes, 1); });
    UpdateFileStartSafely("b.bin", 5, bytes);
    ASSERT_EQ(Load("b.bin"), Load("a.bin")) << round;
  }
  fs::create_directory(start.Path() / "folder");
  ScopedChannel busy("busy.bin", 6, OpenMode::Binary);
  const std::pair<const char*, int16_t> cases[] = {{"missing\\x.bin", 5}, {"folder", 5}, {"x.bin", 6}, {"x.bin", 600}, {"", 5}};
  for (const auto& c : cases) {
    const char* path = c.first;
    const int16_t channel = c.second;
    const int expected = ErrorOf([&] { UpdateFileSafely(path, channel, OpenMode::Binary, 0, [&] { Put(channel, Bytes("x"), 1); }); });
    EXPECT_NE(expected, 0) << path;
    EXPECT_EQ(ErrorOf([&] { UpdateFileStartSafely(path, channel, Bytes("x")); }), expected) << path << " " << channel;
  }
}

// A new part written in one transfer gives the file that a put at the same position
// through UpdateFileSafely gives, on random old files (none, shorter, longer), positions
// (before, inside and past the old end) and parts, and the same errors.
TEST_F(SafeSave, UpdatingAPartMatchesAPutThroughUpdateFileSafely) {
  std::mt19937 random(7);
  auto text = [&](size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char>(random());
    return s;
  };
  for (int round = 0; round < 80; ++round) {
    const bool exists = round % 5 != 0;
    const std::string old = text(random() % 300000 % (round % 2 ? 70000 : 100));
    const std::vector<uint8_t> bytes = Bytes(text(random() % 5000));
    const int64_t position = 1 + static_cast<int64_t>(random() % (old.size() + 200));
    for (const char* name : {"a.bin", "b.bin"}) {
      if (exists) start.WriteFile(name, old);
      else fs::remove(start.Path() / name);
    }
    UpdateFileSafely("a.bin", 5, OpenMode::Binary, 0, [&] { Put(5, bytes, position); });
    UpdateFilePartSafely("b.bin", 5, position, bytes);
    ASSERT_EQ(Load("b.bin"), Load("a.bin")) << round;
  }
  fs::create_directory(start.Path() / "folder");
  start.WriteFile("x.bin", "old");
  ScopedChannel busy("busy.bin", 6, OpenMode::Binary);
  const std::tuple<const char*, int16_t, int64_t> cases[] = {
      {"missing\\x.bin", 5, 1}, {"missing\\x.bin", 5, 0}, {"folder", 5, 2}, {"x.bin", 6, 1},
      {"x.bin", 600, 1},        {"", 5, 1},                 {"x.bin", 5, 0},  {"y.bin", 5, -3}};
  for (const auto& c : cases) {
    // Plain names, not a structured binding: clang 14 cannot capture one in a lambda.
    const char* const path = std::get<0>(c);
    const int16_t channel = std::get<1>(c);
    const int64_t position = std::get<2>(c);
    const int expected =
        ErrorOf([&] { UpdateFileSafely(path, channel, OpenMode::Binary, 0, [&] { Put(channel, Bytes("x"), position); }); });
    EXPECT_NE(expected, 0) << path;
    EXPECT_EQ(ErrorOf([&] { UpdateFilePartSafely(path, channel, position, Bytes("x")); }), expected)
        << path << " " << channel << " " << position;
  }
  EXPECT_EQ(Load("x.bin"), "old");
  EXPECT_FALSE(fs::exists(start.Path() / "y.bin"));
}

TEST_F(SafeSave, ARewriteLeavesTheChannelOnTheNewFileOrBackOnTheOldOne) {
  start.WriteFile("f.bin", "ABCDEFGH");
  Open("f.bin", 3, OpenMode::Binary, OpenAccess::Read);
  Seek(3, 5);
  EXPECT_EQ(ErrorOf([] { RewriteSafely(3, [] {
              Put(3, Bytes("xy"));
              Raise(err::InvalidCall);
            }); }),
            5);
  EXPECT_EQ(Seek(3), 5);
  EXPECT_EQ(Lof(3), 8);
  std::vector<uint8_t> got(4);
  Get(3, got);
  EXPECT_EQ(got, Bytes("EFGH"));
  // A channel opened to read can be saved over; it then reads the new file.
  RewriteSafely(3, [] { Put(3, Bytes("1234")); });
  EXPECT_EQ(Seek(3), 5);
  EXPECT_EQ(Lof(3), 4);
  Get(3, got, 1);
  EXPECT_EQ(got, Bytes("1234"));
  EXPECT_EQ(ErrorOf([] { Put(3, Bytes("no")); }), err::BadFileMode);  // still its own access
  Close(3);
  EXPECT_EQ(Load("f.bin"), "1234");
}

TEST_F(SafeSave, ChannelWritesAreCheckedAtEveryStep) {
  Open("f.bin", 2, OpenMode::Binary);
  Put(2, Bytes("first"));
  {
    FileFault full(FileStep::Write, 1, ENOSPC);
    EXPECT_EQ(ErrorOf([] { Put(2, Bytes("second")); }), err::DiskFull);
  }
  {
    FileFault broken(FileStep::Write, 1, EIO);
    EXPECT_EQ(ErrorOf([] { Put(2, Bytes("second")); }), err::DeviceIOError);
  }
  {
    FileFault sync(FileStep::Sync, 1, EIO);
    EXPECT_EQ(ErrorOf([] { Flush(2); }), err::DeviceIOError);
  }
  EXPECT_EQ(Load("f.bin"), "first");  // the earlier bytes stay
  {
    FileFault close(FileStep::Close, 1, ENOSPC);
    EXPECT_EQ(ErrorOf([] { Close(2); }), err::DiskFull);
  }
  EXPECT_FALSE(IsOpen(2));  // the number is free all the same
  // So does one that holds only its descriptor: a rewrite that only put leaves the channel
  // on the new file without a stream (it gets one only once it reads).
  struct CloseFault {
    int error;
    int32_t raised;
  };
  for (const CloseFault& c : {CloseFault{ENOSPC, err::DiskFull}, CloseFault{EIO, err::DeviceIOError}}) {
    Open("f.bin", 2, OpenMode::Binary);
    RewriteSafely(2, [] { Put(2, Bytes("first")); });
    FileFault close(FileStep::Close, 1, c.error);
    EXPECT_EQ(ErrorOf([] { Close(2); }), c.raised) << c.error;
    EXPECT_FALSE(IsOpen(2)) << c.error;
  }
  // A truncate never lengthens a file.
  Open("f.bin", 2, OpenMode::Binary);
  Seek(2, 20);
  Truncate(2);
  EXPECT_EQ(Lof(2), 5);
  Seek(2, 3);
  Truncate(2);
  EXPECT_EQ(Lof(2), 2);
}

TEST_F(SafeSave, AFileSizeLimitIsADiskFull) {
  // In a child, so the limit ends with it.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    const int n = ErrorOf([] { SaveFileSafely("big.bin", std::string(10000, 'x')); });
    _exit(n == err::DiskFull && rt::testing::LeftoverTemporaryFiles(".") == 0 && !FileExists("big.bin") ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(SafeSave, ALinkIsSavedThroughAndStaysALink) {
  start.WriteFile("real/target.bin", "old");
  fs::create_symlink(start.Path() / "real" / "target.bin", start.Path() / "link.bin");
  SaveFileSafely("link.bin", std::string_view("new"));
  EXPECT_TRUE(fs::is_symlink(start.Path() / "link.bin"));
  EXPECT_EQ(Load("real/target.bin"), "new");
  EXPECT_EQ(rt::testing::LeftoverTemporaryFiles("real"), 0);
  // A link to a device that is always full: the device is written in place and says so.
  fs::create_symlink("/dev/full", start.Path() / "full.bin");
  EXPECT_EQ(ErrorOf([] { SaveFileSafely("full.bin", std::string_view("anything")); }), err::DiskFull);
  EXPECT_EQ(ErrorOf([] {
              SafeSaveChannel file("full.bin", 4);
              Put(4, Bytes("anything"));
              file.Commit();
            }),
            err::DiskFull);
  EXPECT_TRUE(fs::is_symlink(start.Path() / "full.bin"));
  EXPECT_EQ(rt::testing::LeftoverTemporaryFiles("."), 0);
}

TEST_F(SafeSave, ANewFileKeepsTheFolderDefaultsAndAReplacedOneItsPermissions) {
  start.WriteFile("f.bin", "old");
  fs::permissions(start.Path() / "f.bin", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  SaveFileSafely("f.bin", std::string_view("new"));
  EXPECT_EQ(fs::status(start.Path() / "f.bin").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(ErrorOf([] { SaveFileSafely("no/such/folder.bin", std::string_view("x")); }), err::PathNotFound);
}

// ---- Saves in other processes: children, gates between them, and the locks they wait for.

using Child = rt::testing::ChildProcess;
using rt::testing::Gate;

// Makes this process's saves stop at their sync step: killed there, or waiting at `go`
// after opening `ready`.
void StopSavesAtTheirSync(Gate* ready, Gate* go) {
  rt::detail::SetFileFaultHook([ready, go](FileStep step) {
    if (step == FileStep::Sync) {
      if (!go) raise(SIGKILL);
      ready->Open();
      go->Pass();
    }
    return 0;
  });
}

// Whether a save comes to wait for another's lock and says so at `waiting` (within half
// a minute).
bool SeenWaiting(Gate& waiting) { return waiting.PassWithin(30); }

// The names in the folder that start with `prefix`.
std::vector<std::string> NamesStartingWith(const fs::path& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(prefix)) names.push_back(entry.path().filename().string());
  return names;
}

// A save nested in a save of the same file on one thread goes on (it would wait for
// itself): the one that ends last makes the file. In a child with a watchdog, so a nested
// save that waits for itself fails the test instead of stopping the test program.
TEST_F(SafeSave, ASaveNestedInASaveOfTheSameFileGoesOn) {
  start.WriteFile("f.bin", "old");
  Child nested([&] {
    alarm(20);
    {
      SafeSaveChannel open("f.bin", 5);
      Put(5, Bytes("newer"));
      SaveFileSafely("f.bin", std::string_view("new"));
      if (Load("f.bin") != "new") return 2;
      UpdateFilePartSafely("f.bin", 6, 2, Bytes("EW"));
      if (Load("f.bin") != "nEW") return 3;
      open.Commit();
    }
    if (Load("f.bin") != "newer") return 4;
    {
      ScopedChannel file("f.bin", 5, OpenMode::Binary);
      RewriteSafely(5, [] {
        Put(5, Bytes("rewritten"));
        SaveFileSafely("f.bin", std::string_view("inner"));
      });
      if (Load("f.bin") != "rewritten") return 5;
      WriteUnderSaveLock(5, [] {
        Put(5, Bytes("W"), 1);
        RewriteSafely(5, [] { Put(5, Bytes("R"), 2); }, RewriteFrom::OldFile);
        Put(5, Bytes("U"), 3);
      });
    }
    if (Load("f.bin") != "WRUritten") return 6;
    return rt::testing::LeftoverTemporaryFiles(".") == 0 ? 0 : 7;
  });
  EXPECT_EQ(nested.Wait(), 0) << "1: raised, 14 + 128: stopped by the watchdog, 2-7: a check failed";
}

// A save of a file that another process is saving waits for it and then goes on, whether
// the other save ends well or is killed: the temporary file a live save holds is kept,
// and the one a killed save leaves is taken over.
TEST_F(SafeSave, ASaveWaitsForALiveSaveOfItsFileAndTakesOverTheFileOfAKilledOne) {
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "the first save killed" : "the first save let go");
    start.WriteFile("f.bin", "old");
    Gate ready, go;
    Child first([&] {
      StopSavesAtTheirSync(&ready, &go);
      SaveFileSafely("f.bin", std::string_view("from the first"));
      return 0;
    });
    ready.Pass();
    ASSERT_EQ(Load(".f.bin.save-tmp"), "from the first");
    Gate waiting;
    Child second([&] {
      rt::testing::SayWhenSavesWait(waiting);
      SaveFileSafely("f.bin", std::string_view("from the second"));
      return 0;
    });
    ASSERT_TRUE(SeenWaiting(waiting));
    EXPECT_EQ(Load(".f.bin.save-tmp"), "from the first");
    EXPECT_EQ(Load("f.bin"), "old");
    if (killed) {
      EXPECT_EQ(first.Kill(), 128 + SIGKILL);
    } else {
      go.Open();
      EXPECT_EQ(first.Wait(), 0);
    }
    EXPECT_EQ(second.Wait(), 0);
    EXPECT_EQ(Load("f.bin"), "from the second");
    EXPECT_EQ(rt::testing::LeftoverTemporaryFiles("."), 0);
  }
}

// Killed saves leave one temporary file between them, which the next save replaces. The
// files of earlier versions' saves (named by process id) and another file's are left.
TEST_F(SafeSave, KilledSavesLeaveAtMostOneFileWhichTheNextSaveReplaces) {
  start.WriteFile("f.bin", "old");
  const std::string earlier = ".f.bin.save-4194300-1", other = ".g.bin.save-tmp";
  start.WriteFile(earlier, "an earlier version's");
  start.WriteFile(other, "another file's");
  for (int n = 1; n <= 3; ++n) {
    Child save([n] {
      StopSavesAtTheirSync(nullptr, nullptr);
      SaveFileSafely("f.bin", "killed save " + std::to_string(n));
      return 0;
    });
    EXPECT_EQ(save.Wait(), 128 + SIGKILL);
    const auto left = NamesStartingWith(start.Path(), ".f.bin.save-");
    EXPECT_EQ(left.size(), 2u) << n;  // its own and the earlier version's
    EXPECT_EQ(Load(".f.bin.save-tmp"), "killed save " + std::to_string(n));
  }
  EXPECT_EQ(Load("f.bin"), "old");
  SaveFileSafely("f.bin", std::string_view("new"));
  EXPECT_EQ(Load("f.bin"), "new");
  EXPECT_FALSE(fs::exists(start.Path() / ".f.bin.save-tmp"));
  EXPECT_EQ(Load(earlier), "an earlier version's");
  EXPECT_EQ(Load(other), "another file's");
}


// A rewrite keeps its channel on the new file; a save that was waiting for the rewrite's
// lock goes on once the file is in place, without waiting for the channel to close.
TEST_F(SafeSave, ARewriteWhoseChannelStaysOpenLetsAWaitingSaveGoOn) {
  start.WriteFile("f.bin", "old");
  Gate go, waiting;
  Child other([&] {
    go.Pass();
    rt::testing::SayWhenSavesWait(waiting);
    SaveFileSafely("f.bin", std::string_view("from the other"));
    return 0;
  });
  ScopedChannel file("f.bin", 5, OpenMode::Binary);
  RewriteSafely(5, [&] {
    Put(5, Bytes("rewritten"));
    go.Open();
    EXPECT_TRUE(SeenWaiting(waiting));
  });
  EXPECT_EQ(other.Wait(), 0);
  EXPECT_EQ(Load("f.bin"), "from the other");
  std::vector<uint8_t> got(9);
  Get(5, got, 1);
  EXPECT_EQ(got, Bytes("rewritten"));  // the channel still on the file it wrote
}

// A save in another process id namespace (a sandboxed program sharing the folder) holds
// the same lock: a save here waits for it, and both end well. Its process id here means
// nothing (the one it has there is chosen to be free here).
TEST_F(SafeSave, ASaveInAnotherProcessIdNamespaceIsWaitedFor) {
  start.WriteFile("f.bin", "old");
  pid_t freeHere = 2;
  while (kill(freeHere, 0) == 0 || errno != ESRCH) ++freeHere;
  Gate ready, go, result;
  Child sandbox([&] {
    // The namespace's first process forks until its child has the chosen id there.
    if (unshare(CLONE_NEWPID) != 0) return 77;
    Child first([&] {
      for (;;) {
        const pid_t child = fork();
        if (child == 0) {
          if (getpid() != freeHere) _exit(0);
          StopSavesAtTheirSync(&ready, &go);
          SaveFileSafely("f.bin", std::string_view("from the sandbox"));
          _exit(0);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child) return 2;
        if (child == freeHere) return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
        if (child > freeHere) return 4;
      }
    });
    return first.Wait();
  });
  // Either the sandbox's save is ready or the sandbox has ended (it could not be made).
  Child watch([&] {
    ready.Pass();
    return 0;
  });
  while (!watch.Ended() && !sandbox.Ended()) usleep(10000);
  if (sandbox.Ended()) {
    const int status = sandbox.Wait();
    if (status == 77) GTEST_SKIP() << "no process id namespace can be made here";
    FAIL() << "the sandbox ended with " << status;
  }
  Gate waiting;
  Child here([&] {
    rt::testing::SayWhenSavesWait(waiting);
    SaveFileSafely("f.bin", std::string_view("from here"));
    return 0;
  });
  EXPECT_TRUE(SeenWaiting(waiting));
  EXPECT_EQ(Load(".f.bin.save-tmp"), "from the sandbox");
  go.Open();
  EXPECT_EQ(sandbox.Wait(), 0);
  EXPECT_EQ(here.Wait(), 0);
  EXPECT_EQ(Load("f.bin"), "from here");
  EXPECT_EQ(rt::testing::LeftoverTemporaryFiles("."), 0);
}

// Every name the file system takes can be saved: a temporary name that would be too long
// is shortened, with a hash of the whole name, so names alike but for their end still
// differ.
TEST_F(SafeSave, NamesAsLongAsTheFileSystemTakesSave) {
  for (const size_t length : {240, 246, 250, 255}) {
    SCOPED_TRACE(length);
    const std::string name = std::string(length - 4, 'n') + ".Ini";
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"SaveFileSafely", [&] { SaveFileSafely(name, std::string_view("[S]\r\nK=1\r\n")); }},
        {"SafeSaveChannel",
         [&] {
           SafeSaveChannel file(name, 5);
           Put(5, Bytes("[S]\r\nK=1\r\n"));
           file.Commit();
         }},
        {"UpdateFilePartSafely", [&] { UpdateFilePartSafely(name, 5, 1, Bytes("[S]\r\nK=1\r\n")); }},
        {"RewriteSafely",
         [&] {
           ScopedChannel file(name, 5, OpenMode::Binary);
           RewriteSafely(5, [] { Put(5, Bytes("[S]\r\nK=1\r\n")); });
         }},
        {"WritePrivateProfileString", [&] { EXPECT_TRUE(WritePrivateProfileString("S", "K", "1", name)); }},
    };
    for (const auto& [writer, save] : writers) {
      fs::remove(start.Path() / name);
      EXPECT_EQ(ErrorOf(save), 0) << writer;
      EXPECT_EQ(Load(name), "[S]\r\nK=1\r\n") << writer;
    }
    rt::testing::ExpectSafeUnderEveryFault(
        {name, [&] { start.WriteFile(name, "old"); }, [&] { SaveFileSafely(name, std::string_view("new")); },
         [&] { return Load(name); }});
    // Two names alike but for their last letter, saved at once.
    const std::string twin = name.substr(0, name.size() - 1) + "X";
    {
      SafeSaveChannel open(twin, 6);
      Put(6, Bytes("twin"));
      SaveFileSafely(name, std::string_view("name"));
      open.Commit();
    }
    EXPECT_EQ(Load(name), "name");
    EXPECT_EQ(Load(twin), "twin");
    EXPECT_EQ(rt::testing::LeftoverTemporaryFiles("."), 0);
  }
}

// Saves through links: a chain of links is followed, each relative target read from its
// own link's folder, to the first name that is no link, which is replaced or made; the
// links stay links. Each writer makes there what it makes in a plain file.
TEST_F(SafeSave, ASaveThroughLinksReplacesTheNameTheyLeadTo) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> links;  // link, its target
    const char* path;   // saved through
    const char* file;   // what the links lead to
    bool exists;        // the file is there before
    int error;          // what the save raises instead
  };
  const Case cases[] = {
      {"to a link", {{"a.lnk", "b.lnk"}, {"b.lnk", "real/f.Ini"}}, "a.lnk", "real/f.Ini", true, 0},
      {"to a missing file", {{"m.lnk", "real/new.Ini"}}, "m.lnk", "real/new.Ini", false, 0},
      {"relative, from a sub folder",
       {{"sub/r.lnk", "../other/o.lnk"}, {"other/o.lnk", "f.Ini"}},
       "sub\\r.lnk", "other/f.Ini", false, 0},
      {"through a folder that is a link",
       {{"into", "deep/er"}, {"deep/er/up.lnk", "../u.Ini"}},
       "into\\up.lnk", "deep/u.Ini", false, 0},
      {"to a missing folder", {{"x.lnk", "nowhere/f.Ini"}}, "x.lnk", "nowhere/f.Ini", false, err::PathNotFound},
      {"round in a loop", {{"l1.lnk", "l2.lnk"}, {"l2.lnk", "l1.lnk"}}, "l1.lnk", "l1.lnk", false,
       err::PathFileAccessError},
  };
  const std::string old = "[S]\r\nK=old\r\nL=the rest of the old file\r\n";
  struct Writer {
    const char* name;
    std::function<void(const std::string&)> save;
    bool needsAFile;
  };
  const Writer writers[] = {
      {"SaveFileSafely", [](const std::string& p) { SaveFileSafely(p, std::string_view("[S]\r\nK=new\r\n")); }, false},
      {"SafeSaveChannel",
       [](const std::string& p) {
         SafeSaveChannel file(p, 5);
         Put(5, Bytes("[S]\r\nK=new\r\n"));
         file.Commit();
       },
       false},
      {"UpdateFileSafely",
       [](const std::string& p) { UpdateFileSafely(p, 5, OpenMode::Binary, 0, [] { Put(5, Bytes("[S]\r\nK=new"), 1); }); },
       false},
      {"UpdateFilePartSafely", [](const std::string& p) { UpdateFilePartSafely(p, 5, 6, Bytes("K=new")); }, false},
      {"RewriteSafely",
       [](const std::string& p) {
         ScopedChannel file(p, 5, OpenMode::Binary);
         RewriteSafely(5, [] { Put(5, Bytes("K=new"), 6); }, RewriteFrom::OldFile);
       },
       true},
      {"WritePrivateProfileString",
       [](const std::string& p) {
         if (!WritePrivateProfileString("S", "K", "new", p)) Raise(err::PathFileAccessError);
       },
       false},
  };
  for (const Writer& w : writers) {
    // What the writer makes of a plain file, there or not.
    std::string made[2];
    for (const bool exists : {false, true}) {
      fs::remove(start.Path() / "plain.Ini");
      if (exists) start.WriteFile("plain.Ini", old);
      if (exists || !w.needsAFile) w.save("plain.Ini");
      made[exists] = Load("plain.Ini");
    }
    for (const Case& c : cases) {
      if (w.needsAFile && !c.exists) continue;
      SCOPED_TRACE(std::string(w.name) + ", " + c.name);
      for (const char* folder : {"real", "sub", "other", "deep", "into"}) fs::remove_all(start.Path() / folder);
      for (const char* folder : {"real", "sub", "other", "deep/er"}) start.MakeFolder(folder);
      if (c.exists) start.WriteFile(c.file, old);
      for (const auto& [link, to] : c.links) {
        fs::remove(start.Path() / link);
        fs::create_symlink(to, start.Path() / link);
      }
      const int raised = ErrorOf([&] { w.save(c.path); });
      if (std::string(w.name) == "WritePrivateProfileString" && c.error) {
        EXPECT_EQ(raised, err::PathFileAccessError);  // it answers false
      } else {
        EXPECT_EQ(raised, c.error);
      }
      if (c.error) {
        EXPECT_FALSE(fs::exists(start.Path() / "nowhere"));
      } else {
        EXPECT_EQ(Load(c.file), made[c.exists]);
      }
      for (const auto& [link, to] : c.links) {
        std::error_code ec;
        EXPECT_EQ(fs::read_symlink(start.Path() / link, ec).string(), to) << link;  // still the link it was
      }
      for (const char* folder : {".", "real", "sub", "other", "deep", "deep/er"})
        EXPECT_EQ(rt::testing::LeftoverTemporaryFiles(folder), 0) << folder;
    }
  }
  EXPECT_FALSE(fs::exists(start.Path() / "u.Ini"));  // a ".." after a linked folder is not taken lexically
}

// Two processes saving one file over and over, each with its own bytes: both succeed,
// and the file read at any time is one of their saves, whole.
TEST(SafeSaveProcesses, TwoProcessesSavingOneFileBothSucceedAndTheFileIsAlwaysOneOfTheirs) {
  rt::testing::TempStartFolder start;
  constexpr int kSaves = 300;
  auto bytes = [](char who, int n) { return std::string(static_cast<size_t>(1000 + 7 * n), who); };
  Child other([&] {
    for (int n = 0; n < kSaves; ++n) SaveFileSafely("f.bin", bytes('c', n));
    return 0;
  });
  int torn = 0;
  for (int n = 0; n < kSaves; ++n) {
    if (n % 2) {
      SaveFileSafely("f.bin", bytes('p', n));
    } else {
      SafeSaveChannel file("f.bin", 5);
      Put(5, Bytes(bytes('p', n)));
      file.Commit();
    }
    const std::string now = start.ReadFile("f.bin");
    const bool whole = (now.size() - 1000) % 7 == 0 && now.find_first_not_of(now.front()) == std::string::npos &&
                       (now.front() == 'p' || now.front() == 'c');
    if (!whole) ++torn;
  }
  EXPECT_EQ(other.Wait(), 0);
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(rt::testing::LeftoverTemporaryFiles("."), 0);
}

// Two processes each changing their own records of one file: a part is changed on the
// file as it is under the save's lock, so neither loses the other's records.
TEST(SafeSaveProcesses, TwoProcessesChangingPartsOfOneFileKeepEachOthersParts) {
  rt::testing::TempStartFolder start;
  constexpr int kRecords = 100, kLength = 16;
  // Appended, not joined with +, which GCC 12 warns of falsely (-Warray-bounds) when optimising.
  auto record = [](char who, int n) {
    std::string text(kLength - 3, who);
    text += std::to_string(100 + n % 900);
    return Bytes(text);
  };
  auto change = [&](char who, int first) {
    for (int n = 0; n < kRecords; ++n) UpdateFilePartSafely("f.bin", 5, 1 + (first + 2 * n) * kLength, record(who, n));
    return 0;
  };
  Child other([&] { return change('c', 1); });
  change('p', 0);
  EXPECT_EQ(other.Wait(), 0);
  const std::string file = start.ReadFile("f.bin");
  ASSERT_EQ(file.size(), static_cast<size_t>(2 * kRecords * kLength));
  int lost = 0;
  for (int n = 0; n < kRecords; ++n)
    for (const auto& [who, at] : {std::pair{'p', 2 * n}, std::pair{'c', 2 * n + 1}})
      if (Bytes(file.substr(static_cast<size_t>(at * kLength), kLength)) != record(who, n)) ++lost;
  EXPECT_EQ(lost, 0);
}

// With the syncs skipped, as the test mains and fuzz targets run, the sync is still a step
// of every save, where a fault fails it.
TEST(SkippedSyncs, TheSyncStepStillFailsASaveUnderAFault) {
  rt::testing::TempStartFolder start;
  const bool skipped = rt::detail::SyncsSkipped();
  rt::detail::SetSyncsSkipped(true);
  rt::testing::ExpectSafeUnderEveryFault({"f.bin", [&] { start.WriteFile("f.bin", "old"); },
                                          [] { SaveFileSafely("f.bin", std::string_view("new")); },
                                          [&] { return start.ReadFile("f.bin"); }});
  {
    Open("g.bin", 2, OpenMode::Binary);
    Put(2, Bytes("g"));
    FileFault sync(FileStep::Sync, 1, EIO);
    EXPECT_EQ(ErrorOf([] { Flush(2); }), err::DeviceIOError);
    EXPECT_TRUE(sync.Fired());
    Close(2);
  }
  rt::detail::SetSyncsSkipped(skipped);
}

class SafeProfile : public SafeSave {};

TEST_F(SafeProfile, AFailedWriteReturnsFalseAndKeepsEverySection) {
  const std::string old = "[A]\r\nk=1\r\n\r\n[B]\r\nk=2\r\n";
  // A save's file is closed only once in place (the sync has said all the close could):
  // no close step to fail.
  for (FileStep step : {FileStep::Write, FileStep::Flush, FileStep::Sync, FileStep::Rename}) {
    start.WriteFile("Test.Ini", old);
    FileFault fault(step, 1, ENOSPC);
    EXPECT_FALSE(WritePrivateProfileString("B", "new", "value", "Test.Ini"));
    EXPECT_TRUE(fault.Fired());
    EXPECT_EQ(Load("Test.Ini"), old);
    EXPECT_EQ(rt::testing::LeftoverTemporaryFiles("."), 0);
  }
}

TEST_F(SafeProfile, AValueEndingInALoneCarriageReturnKeepsIt) {
  for (const char* lineEnd : {"\n", "\r\n"}) {
    start.WriteFile("Test.Ini", std::string("[S]") + lineEnd + "K=v\r");
    ASSERT_TRUE(WritePrivateProfileString("S", "Other", "1", "Test.Ini"));
    std::string buffer;
    const int32_t n = GetPrivateProfileString("S", "K", "", buffer, 16, "Test.Ini");
    EXPECT_EQ(buffer.substr(0, static_cast<size_t>(n)), "v\r") << (lineEnd[0] == '\r' ? "CR LF" : "LF");
    EXPECT_EQ(GetPrivateProfileInt("S", "Other", 0, "Test.Ini"), 1);
  }
}

TEST_F(SafeProfile, TwoProcessesWritingAtOnceEachKeepTheirKeys) {
  constexpr int kKeys = 200;
  auto writeKeys = [](const char* who) {
    int failed = 0;
    for (int i = 0; i < kKeys; ++i)
      if (!WritePrivateProfileString(who, std::string("Key") + std::to_string(i), std::to_string(i), "Shared.Ini"))
        ++failed;
    return failed;
  };
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(writeKeys("Child") == 0 ? 0 : 1);
  EXPECT_EQ(writeKeys("Parent"), 0);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  int found = 0;
  for (const char* who : {"Parent", "Child"})
    for (int i = 0; i < kKeys; ++i)
      if (GetPrivateProfileInt(who, std::string("Key") + std::to_string(i), -1, "Shared.Ini") == i) ++found;
  EXPECT_EQ(found, 2 * kKeys);
}

}  // namespace
