// What a save or a channel finds at its name: a pipe, another user's link, a file replaced
// or removed between an open and a write in place, a lock file that is no save's own; one
// deadline for every lock of a save; two processes making one file at once.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "rt/error.h"
#include "rt/file.h"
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
using rt::testing::FileStep;
using rt::testing::Gate;
using rt::testing::LeftoverTemporaryFiles;
using rt::testing::Writer;
using rt::testing::Writers;

class SaveNames : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;
  std::string Load(const std::string& name) const { return start.ReadFile(name); }
  fs::path At(const std::string& name) const { return start.Path() / name; }
};

// Opens of every kind, each on channel 6 and closed again; those that may write come first.
constexpr size_t kOpensThatWrite = 4;
std::vector<Writer> Opens(const std::string& file) {
  auto open = [file](OpenMode mode, OpenAccess access) {
    return [file, mode, access] {
      Open(file, 6, mode, access);
      Close(6);
    };
  };
  return {
      {"Open binary to read and write", open(OpenMode::Binary, OpenAccess::ReadWrite)},
      {"Open random to write", open(OpenMode::Random, OpenAccess::Write)},
      {"Open for output", open(OpenMode::Output, OpenAccess::Write)},
      {"Open to append", open(OpenMode::Append, OpenAccess::Write)},
      {"Open to read", open(OpenMode::Binary, OpenAccess::Read)},
      {"Open for input", open(OpenMode::Input, OpenAccess::Read)},
      {"OpenToRead",
       [file] {
         if (OpenToRead(file, 6)) Close(6);
         else Raise(err::PathFileAccessError);
       }},
  };
}

// A pipe at the name (which another user can plant where a file is not there yet in a
// shared folder) never stops the program waiting for a reader or writer: every save and
// every open raises 75 at once (the profile writer answers that it wrote nothing), and
// the pipe stays.
TEST_F(SaveNames, APipeAtTheNameStopsNothing) {
  ASSERT_TRUE(rt::testing::PlantPipe(At("f.bin")));
  std::vector<Writer> all = Writers();
  for (Writer& o : Opens("f.bin")) all.push_back(o);
  for (const Writer& w : all) {
    SCOPED_TRACE(w.name);
    ChildProcess one([&] { return ErrorOf(w.save); }, 20);
    // The profile writer says it wrote nothing (which the table raises as 70).
    const bool profile = std::string(w.name) == "WritePrivateProfileString";
    EXPECT_EQ(one.Wait(), profile ? err::PermissionDenied : err::PathFileAccessError) << "14 + 128: it waited";
    struct stat st {};
    ASSERT_EQ(::lstat(At("f.bin").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
  }
}

// A channel opened to be written through another user's link in a shared sticky folder
// makes and opens nothing (70), as a save refuses it; this user's link there, and any link
// elsewhere, is followed. One opened to read follows any link.
TEST_F(SaveNames, AnOpenToWriteFollowsNoOtherUsersLinkInASharedFolder) {
  if (!rt::testing::CanActAsAnotherUser()) GTEST_SKIP() << "needs root to make another user's link";
  for (const bool others : {true, false}) {
    const std::vector<Writer> opens = Opens("Shared\\f.bin");
    for (size_t i = 0; i < opens.size(); ++i) {
      const Writer& w = opens[i];
      const bool reads = i >= kOpensThatWrite;
      for (const bool exists : {false, true}) {
        if (reads && !exists) continue;
        SCOPED_TRACE(std::string(w.name) + (others ? ", another user's link" : ", this user's link") +
                     (exists ? ", to a file" : ", to no file yet"));
        fs::remove_all(At("Shared"));
        fs::remove_all(At("Home"));
        start.MakeFolder("Shared");
        start.MakeFolder("Home");
        if (exists) start.WriteFile("Home/mine.bin", "mine");
        if (others) {
          ASSERT_TRUE(rt::testing::PlantAnotherUsersLink(At("Shared/f.bin"), At("Home/mine.bin")));
        } else {
          fs::create_symlink(At("Home/mine.bin"), At("Shared/f.bin"));
        }
        fs::permissions(At("Shared"), fs::perms::all | fs::perms::sticky_bit);
        const int raised = ErrorOf(w.save);
        if (others && !reads) {
          EXPECT_EQ(raised, err::PermissionDenied);
          EXPECT_EQ(fs::exists(At("Home/mine.bin")), exists);
          if (exists) {
            EXPECT_EQ(Load("Home/mine.bin"), "mine");
          }
        } else {
          EXPECT_EQ(raised, 0);
          EXPECT_TRUE(fs::exists(At("Home/mine.bin")));
        }
        EXPECT_TRUE(fs::is_symlink(At("Shared/f.bin")));
      }
    }
  }
}

// An open to write through this user's own link to a name not there yet in a shared
// sticky folder opens the name its look found there, following no link: a link another
// user puts at that name between the look and the open is looked at again, under the
// rule, and refused (70); the file of this user's it leads to is neither written nor made.
// (Where the kernel guards links in sticky folders itself, it refuses the link too.)
TEST_F(SaveNames, AnOpenToWriteThroughAChainOpensTheNameItsLookFound) {
  if (!rt::testing::CanActAsAnotherUser()) GTEST_SKIP() << "needs root to make another user's link";
  const std::vector<Writer> opens = Opens("Home\\link.bin");
  for (size_t i = 0; i < kOpensThatWrite; ++i) {
    for (const bool exists : {true, false}) {
      SCOPED_TRACE(std::string(opens[i].name) + (exists ? ", the other user's link to a file" : ", to no file yet"));
      fs::remove_all(At("Shared"));
      fs::remove_all(At("Home"));
      start.MakeFolder("Shared");
      start.MakeFolder("Home");
      if (exists) start.WriteFile("Home/other.bin", "other");
      fs::permissions(At("Home"), fs::perms::owner_all);
      fs::create_symlink(At("Shared/f.bin"), At("Home/link.bin"));
      fs::permissions(At("Shared"), fs::perms::all | fs::perms::sticky_bit);
      int looks = 0;
      rt::detail::SetFileFaultHook([&](FileStep step) {
        // The open's look at its name, then its look through the chain.
        if (step == FileStep::OpenLooked && ++looks == 2) {
          EXPECT_TRUE(rt::testing::PlantAnotherUsersLink(At("Shared/f.bin"), At("Home/other.bin")));
        }
        return 0;
      });
      EXPECT_EQ(ErrorOf(opens[i].save), err::PermissionDenied);
      rt::detail::SetFileFaultHook(nullptr);
      EXPECT_GE(looks, 2);
      EXPECT_EQ(fs::exists(At("Home/other.bin")), exists);
      if (exists) {
        EXPECT_EQ(Load("Home/other.bin"), "other");
      }
      EXPECT_TRUE(fs::is_symlink(At("Shared/f.bin")));
    }
  }
}

// Between a channel's open and its write in place, the name may come to hold something
// else. The write goes only into a regular file that the look under the lock found at the
// name (a file another process saved there: see the neighbours' tests); anything else
// raises, writes nothing, makes nothing, and leaves the channel on its old file. So too
// where the name changes again between that look and the channel's open of what it found.
TEST_F(SaveNames, AWriteInPlaceTakesOnlyTheRegularFileItsLookFound) {
  struct Case {
    const char* name;
    std::function<void()> replace;
    int raised;
    std::function<void()> betweenLookAndOpen = nullptr;
  };
  const auto savedMeanwhile = [&] { SaveFileSafely("f.bin", std::string_view("new")); };
  const Case cases[] = {
      {"another file put in its place after the look", savedMeanwhile, err::PathFileAccessError,
       [&] {
         start.WriteFile("third.bin", "third");
         fs::rename(At("third.bin"), At("f.bin"));
       }},
      {"a pipe put in its place after the look", savedMeanwhile, err::PathFileAccessError,
       [&] { ASSERT_TRUE(rt::testing::PlantPipe(At("f.bin"))); }},
      {"the file removed", [&] { fs::remove(At("f.bin")); }, err::FileNotFound},
      {"a pipe in its place",
       [&] { ASSERT_TRUE(rt::testing::PlantPipe(At("f.bin"))); },
       err::PathFileAccessError},
      {"a folder in its place",
       [&] {
         fs::remove(At("f.bin"));
         fs::create_directory(At("f.bin"));
       },
       err::PathFileAccessError},
      {"a link to a missing file in its place",
       [&] {
         fs::remove(At("f.bin"));
         fs::create_symlink(At("nowhere.bin"), At("f.bin"));
       },
       err::FileNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(At("f.bin"));
    start.WriteFile("f.bin", "old");
    Open("f.bin", 6, OpenMode::Binary);
    c.replace();
    ChildProcess writer([&] {
      bool wrote = false;
      if (c.betweenLookAndOpen) {
        rt::detail::SetFileFaultHook([&, once = true](FileStep step) mutable {
          if (step == FileStep::Looked && std::exchange(once, false)) c.betweenLookAndOpen();
          return 0;
        });
      }
      const int raised = ErrorOf([&] { WriteUnderSaveLock(6, [&] { wrote = true; }); });
      if (wrote) return 1;
      // The channel is still on the file it had.
      std::vector<uint8_t> got(3);
      Get(6, got, 1);
      return got == Bytes("old") ? raised : 2;
    }, 20);
    EXPECT_EQ(writer.Wait(), c.raised) << "1: it wrote, 2: the channel moved, 14 + 128: it waited";
    Close(6);
    EXPECT_FALSE(fs::exists(At("nowhere.bin")));
    if (c.betweenLookAndOpen && fs::is_regular_file(At("f.bin"))) {
      EXPECT_EQ(Load("f.bin"), "third");
    }
    EXPECT_EQ(LeftoverTemporaryFiles("."), 0);
  }
}

// A write in place (an append) beside a left-over lock file that it may lock but not
// remove (another user's in a shared sticky folder) keeps the lock on it and writes, as
// it wrote before saves took that lock; the lock file stays. Where the lock's name holds
// no save's file (a pipe, a socket, a link, a folder), it is refused as a save is (75) and
// writes nothing: without the lock, the saves it holds off could undo what it wrote.
TEST_F(SaveNames, AWriteInPlaceTakesALeftOverItMayLockAndRefusesWhatIsNoSavesFile) {
  struct Case {
    const char* name;
    std::function<void()> plant;  // in Shared, made by root
    int raised;
  };
  const fs::path lockName = At("Shared/.f.bin.save-tmp");
  const Case cases[] = {
      {"a left-over it may lock but not remove", [&] { start.WriteFile("Shared/.f.bin.save-tmp", "a left-over"); }, 0},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(lockName.c_str(), 0644), 0); }, err::PathFileAccessError},
      {"a socket",
       [&] {
         const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un at{};
         at.sun_family = AF_UNIX;
         ASSERT_LT(lockName.string().size(), sizeof at.sun_path);
         std::strcpy(at.sun_path, lockName.c_str());
         ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
         ::close(s);
       },
       err::PathFileAccessError},
      {"a link", [&] { fs::create_symlink(At("elsewhere"), lockName); }, err::PathFileAccessError},
      {"a folder", [&] { fs::create_directory(lockName); }, err::PathFileAccessError},
  };
  const bool asAnother = rt::testing::CanActAsAnotherUser();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(At("Shared"));
    start.MakeFolder("Shared");
    start.WriteFile("Shared/f.bin", "0123");
    c.plant();
    if (asAnother) {
      ASSERT_EQ(::chown(At("Shared/f.bin").c_str(), rt::testing::kOtherUser, rt::testing::kOtherGroup), 0);
      fs::permissions(At("Shared"), fs::perms::all | fs::perms::sticky_bit);
    } else if (c.raised == 0) {
      continue;  // no other user to leave it
    }
    ChildProcess writer([&] {
      if (asAnother && !rt::testing::BecomeAnotherUser()) return 250;
      Open("Shared\\f.bin", 6, OpenMode::Binary);
      bool wrote = false;
      const int raised = ErrorOf([&] {
        WriteUnderSaveLock(6, [&] {
          wrote = true;
          Put(6, Bytes("45"), 5);
        });
      });
      Close(6);
      if (wrote != (raised == 0)) return 251;
      // A save there refuses what is no save's own file, and the left-over alike.
      return ErrorOf([] { SaveFileSafely("Shared\\f.bin", std::string_view("saved")); }) != 0 ? raised : 252;
    }, 20);
    EXPECT_EQ(writer.Wait(), c.raised) << "251: it wrote and raised, or neither; 252: the save went on";
    EXPECT_EQ(Load("Shared/f.bin"), c.raised ? "0123" : "012345");
    EXPECT_TRUE(fs::exists(fs::symlink_status(lockName)));
    if (c.raised == 0) {
      EXPECT_EQ(Load("Shared/.f.bin.save-tmp"), "a left-over");
    }
  }
}

// A save waits for every lock it takes within one bound, not a bound each: a write in
// place through a link whose own name's lock and target's lock are both held, and a
// rewrite whose write takes another file's lock, raise 70 once the first lock's wait and
// the second's together reach the bound.
TEST_F(SaveNames, EveryLockOfASaveIsWaitedForWithinOneBound) {
  using std::chrono::milliseconds;
  constexpr milliseconds kBound(1500);
  rt::testing::SaveLockWait bound(kBound);
  start.WriteFile("a.bin", "aaaa");
  start.WriteFile("b.bin", "bbbb");
  fs::create_symlink("b.bin", At("link.bin"));
  // Another process holds the locks of a save of `first` until told, and of `second`
  // throughout.
  auto holding = [&](const std::string& first, const std::string& second, Gate& held, Gate& letGo) {
    return [&, first, second] {
      const int one = ::open(At("." + first + ".save-tmp").c_str(), O_RDWR | O_CREAT, 0644);
      const int two = ::open(At("." + second + ".save-tmp").c_str(), O_RDWR | O_CREAT, 0644);
      if (one < 0 || two < 0 || ::flock(one, LOCK_SH) != 0 || ::flock(two, LOCK_SH) != 0) return 1;
      held.Open();
      letGo.Pass();
      ::close(one);
      ::pause();
      return 0;
    };
  };
  struct Case {
    const char* name;
    std::string first, second;
    std::function<void()> save;
  };
  const Case cases[] = {
      {"a write in place through a link", "link.bin", "b.bin",
       [] {
         Open("link.bin", 6, OpenMode::Binary);
         WriteUnderSaveLock(6, [] { Put(6, Bytes("x"), 1); });
       }},
      {"a rewrite that takes another file's lock", "a.bin", "b.bin",
       [] {
         Open("a.bin", 6, OpenMode::Binary);
         Open("b.bin", 7, OpenMode::Binary);
         RewriteSafely(6, [] { WriteUnderSaveLock(7, [] { Put(7, Bytes("x"), 1); }); });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gate held, letGo, waiting;
    ChildProcess holder(holding(c.first, c.second, held, letGo));
    ASSERT_TRUE(held.PassWithin(30));
    ChildProcess saver([&] {
      rt::testing::SayWhenSavesWait(waiting);
      return ErrorOf(c.save);
    }, 30);
    // The first lock is let go two thirds into the bound; the save then waits for the
    // second only for the third left (a bound of its own would make it wait as long again).
    ASSERT_TRUE(waiting.PassWithin(30));
    const auto began = std::chrono::steady_clock::now();
    ::usleep(1000 * 1000);
    letGo.Open();
    EXPECT_EQ(saver.Wait(), err::PermissionDenied);
    const auto waited = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - began);
    EXPECT_LT(waited, milliseconds(2000)) << "a bound for each lock would take 2500 ms";
    holder.Kill();
    EXPECT_EQ(Load("b.bin"), "bbbb");
    fs::remove(At(".a.bin.save-tmp"));
    fs::remove(At(".b.bin.save-tmp"));
    fs::remove(At(".link.bin.save-tmp"));
  }
}

// Two processes that open one missing file at once, each to write its own part, both find
// their part there: a file made by one open is never cut by the other's.
TEST_F(SaveNames, TwoProcessesMakingOneFileAtOnceKeepBothParts) {
  constexpr int kRounds = 150;
  int lost = 0;
  for (int round = 0; round < kRounds; ++round) {
    fs::remove(At("made.bin"));
    Gate go;
    auto maker = [&](int64_t at, const char* part) {
      return [&go, at, part] {
        go.Pass();
        Open("made.bin", 6, OpenMode::Binary);
        Put(6, Bytes(part), at);
        Close(6);
        return 0;
      };
    };
    ChildProcess one(maker(1, "one"), 20), two(maker(4, "two"), 20);
    go.Open();
    go.Open();
    ASSERT_EQ(one.Wait(), 0);
    ASSERT_EQ(two.Wait(), 0);
    if (Load("made.bin") != "onetwo") ++lost;
  }
  EXPECT_EQ(lost, 0) << "rounds of " << kRounds << " that lost a part";
}

// An open that may write and keeps what its file holds (to read and write, to write
// records, to append) never cuts a file that another process made between its look at the
// name and its open; an open for output empties it, as it empties any file.
TEST_F(SaveNames, AnOpenThatKeepsItsFileNeverCutsOneMadeBetweenItsLookAndItsOpen) {
  struct Case {
    const char* name;
    OpenMode mode;
    OpenAccess access;
    const char* left;
  };
  const Case cases[] = {
      {"binary, to read and write", OpenMode::Binary, OpenAccess::ReadWrite, "theirs"},
      {"random, to write", OpenMode::Random, OpenAccess::Write, "theirs"},
      {"to append", OpenMode::Append, OpenAccess::Write, "theirs"},
      {"for output", OpenMode::Output, OpenAccess::Write, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(At("made.bin"));
    rt::detail::SetFileFaultHook([&](FileStep step) {
      if (step == FileStep::OpenLooked && !fs::exists(At("made.bin"))) start.WriteFile("made.bin", "theirs");
      return 0;
    });
    Open("made.bin", 6, c.mode, c.access);
    Close(6);
    rt::detail::SetFileFaultHook(nullptr);
    EXPECT_EQ(Load("made.bin"), c.left);
  }
}

// A pipe that takes a file's place between an open's look and the open is refused as one
// there at the look is (75), by every open, without waiting for its other end.
TEST_F(SaveNames, APipePutInTheFilesPlaceAfterTheOpensLookIsRefused) {
  for (const Writer& o : Opens("f.bin")) {
    SCOPED_TRACE(o.name);
    fs::remove(At("f.bin"));  // the last one's pipe
    start.WriteFile("f.bin", "old");
    ChildProcess one([&] {
      rt::detail::SetFileFaultHook([&](FileStep step) {
        if (step == FileStep::OpenLooked) rt::testing::PlantPipe(At("f.bin"));
        return 0;
      });
      return ErrorOf(o.save);
    }, 20);
    EXPECT_EQ(one.Wait(), err::PathFileAccessError) << "14 + 128: it waited";
  }
}

// An open to write through a link that leads to a file open in the process (/dev/stdout,
// /proc/self/fd/N) reaches that file, as the system follows such a link, even where its
// name is gone; the link's text, which names no file then, makes none.
TEST_F(SaveNames, AnOpenToWriteThroughALinkToAnOpenFileReachesThatFile) {
  struct Case {
    const char* name;
    OpenMode mode;
    OpenAccess access;
  };
  const Case cases[] = {
      {"for output", OpenMode::Output, OpenAccess::Write},
      {"to append", OpenMode::Append, OpenAccess::Write},
      {"binary, to read and write", OpenMode::Binary, OpenAccess::ReadWrite},
  };
  for (const char* link : {"/dev/stdout", "/proc/self/fd/1"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(link) + ", " + c.name);
      ChildProcess writer([&] {
        const int gone = ::open(At("gone.txt").c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
        if (gone < 0 || ::unlink(At("gone.txt").c_str()) != 0 || ::dup2(gone, 1) != 1) return 250;
        Open(link, 6, c.mode, c.access);
        if (c.mode == OpenMode::Binary) Put(6, Bytes("written"));
        else Print(6, "written", false);
        Close(6);
        char got[16] = {};
        return ::pread(gone, got, sizeof got, 0) == 7 && std::string(got) == "written" ? 0 : 3;
      }, 20);
      EXPECT_EQ(writer.Wait(), 0) << "3: the open file did not get it, 1: it raised";
      for (const auto& e : fs::directory_iterator(start.Path()))
        EXPECT_EQ(e.path().filename().string().rfind("gone.txt", 0), std::string::npos) << e.path();
    }
  }
}

}  // namespace
