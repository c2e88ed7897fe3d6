// Saves of files several users share: users of one group, root without its rights over
// others' files, folders with a default ACL, set-id bits.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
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
using rt::testing::BecomeUser;
using rt::testing::ChildProcess;
using rt::testing::ErrorOf;
using rt::testing::FileStep;
using rt::testing::Gate;
using rt::testing::LeftoverTemporaryFiles;
using rt::testing::Writer;
using rt::testing::Writers;

// Two users of the team's group, and a group neither is in.
constexpr uid_t kAnn = 65534, kBen = 65533;
constexpr gid_t kTeam = 4321;

class SharedSaves : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!rt::testing::CanActAsAnotherUser()) GTEST_SKIP() << "needs root to act as other users";
  }
  rt::testing::TempStartFolder start;
  std::string Load(const std::string& name) const { return start.ReadFile(name); }
  fs::path At(const std::string& name) const { return start.Path() / name; }
  // The team's folder (not sticky: every member may remove what is in it) and Ann's file
  // there, which the team may write.
  void MakeTeamFile(mode_t mode, const std::string& bytes = "[S]\r\nK=old\r\n") {
    fs::remove_all(At("Team"));
    start.WriteFile("Team/f.bin", bytes);
    ASSERT_EQ(::chown(At("Team").c_str(), 0, kTeam), 0);
    ASSERT_EQ(::chmod(At("Team").c_str(), 0775), 0);
    ASSERT_EQ(::chown(At("Team/f.bin").c_str(), kAnn, kTeam), 0);
    ASSERT_EQ(::chmod(At("Team/f.bin").c_str(), mode), 0);
    ::chmod(start.Path().c_str(), 0755);
  }
};

// How the team's members are set up: the team as their primary group, or (the usual set-up
// of a shared team folder) as a supplementary group beside a group of their own; and
// their umask.
struct TeamSetUp {
  const char* name;
  bool teamPrimary;
  mode_t umask;
};
constexpr TeamSetUp kSetUps[] = {
    {"the team the primary group", true, 022},
    {"the team the primary group, umask 077", true, 077},
    {"the team a supplementary group", false, 022},
    {"the team a supplementary group, umask 077", false, 077},
};

// In a child process: becomes the member `uid` as `setUp` has it.
bool BecomeMember(uid_t uid, const TeamSetUp& setUp) {
  ::umask(setUp.umask);
  if (setUp.teamPrimary) return BecomeUser(uid, kTeam);
  return BecomeUser(uid, static_cast<gid_t>(uid), {static_cast<gid_t>(uid), kTeam});
}

// Two members of one group save a file they share in turn, each as fast as it can: every
// save of both succeeds, however often one finds the other's under way and waits on its
// temporary file (which it may open, as it may read the file), whichever of their groups is
// the primary one and whatever their umask.
TEST_F(SharedSaves, TwoUsersOfOneGroupSavingOneFileInTurnBothSucceed) {
  constexpr int kSaves = 400;
  for (const TeamSetUp& setUp : kSetUps) {
    SCOPED_TRACE(setUp.name);
    MakeTeamFile(0660);
    Gate go;
    auto saver = [&](uid_t user, char mark) {
      return [&go, &setUp, user, mark] {
        if (!BecomeMember(user, setUp)) return 254;
        go.Pass();
        int failed = 0;
        const std::string bytes(64, mark);
        for (int i = 0; i < kSaves; ++i) {
          const int raised = ErrorOf([&] {
            if (i % 2) SaveFileSafely("Team\\f.bin", bytes);
            else UpdateFilePartSafely("Team\\f.bin", 7, 1, rt::testing::Bytes(bytes));
          });
          if (raised != 0) ++failed;
        }
        return failed > 250 ? 250 : failed;
      };
    };
    ChildProcess ann(saver(kAnn, 'a'), 120), ben(saver(kBen, 'b'), 120);
    go.Open();
    go.Open();
    EXPECT_EQ(ann.Wait(), 0) << "saves of Ann's that failed";
    EXPECT_EQ(ben.Wait(), 0) << "saves of Ben's that failed";
    const std::string last = Load("Team/f.bin");
    EXPECT_TRUE(last == std::string(64, 'a') || last == std::string(64, 'b'));
    EXPECT_EQ(LeftoverTemporaryFiles(At("Team").string()), 0);
  }
}

// A member's save killed the moment its temporary file has its name leaves that file;
// another member's save takes it over (it may open it, lock it and remove it) instead of
// failing until its owner saves again; those outside the group still may not read it.
TEST_F(SharedSaves, AMembersKilledSaveIsTakenOverByAnother) {
  for (const TeamSetUp& setUp : {kSetUps[0], kSetUps[3]}) {
    for (const mode_t mode : {mode_t{0664}, mode_t{0660}}) {
      for (const Writer& w : Writers("Team\\f.bin")) {
        SCOPED_TRACE(std::string(setUp.name) + ", " + std::to_string(mode) + ", " + w.name);
        MakeTeamFile(mode);
        Gate named;
        ChildProcess killed([&] {
          if (!BecomeMember(kAnn, setUp)) return 2;
          rt::detail::SetFileFaultHook([&](FileStep step) {
            if (step == FileStep::Named) {
              named.Open();
              ::pause();
            }
            return 0;
          });
          SaveFileSafely("Team\\f.bin", std::string_view("Ann's killed save"));
          return 3;
        });
        ASSERT_TRUE(named.PassWithin(30));
        killed.Kill();
        struct stat left {};
        ASSERT_EQ(::stat(At("Team/.f.bin.save-tmp").c_str(), &left), 0);
        // Readable as the file is, by no one else; written by its owner only.
        EXPECT_EQ(left.st_mode & 07777, mode == 0664 ? 0644u : 0640u);
        EXPECT_EQ(left.st_gid, kTeam);
        ChildProcess ben([&] {
          if (!BecomeMember(kBen, setUp)) return 2;
          return ErrorOf(w.save);
        }, 30);
        EXPECT_EQ(ben.Wait(), 0);
        EXPECT_NE(Load("Team/f.bin"), "[S]\r\nK=old\r\n");
        EXPECT_EQ(LeftoverTemporaryFiles(At("Team").string()), 0);
      }
    }
  }
}

// Root that has given up its rights over others' files (a container's usual root) may not
// replace a file it may not write: every writer raises 70 and the file stays byte for byte,
// as for any other user.
TEST_F(SharedSaves, RootWithoutItsRightsMayNotReplaceAFileItMayNotWrite) {
  struct Case {
    const char* name;
    uid_t owner;
    mode_t mode;
  };
  const Case cases[] = {
      {"root's read-only file", 0, 0444},
      {"another owner's file of another group", kAnn, 0640},
  };
  for (const Case& c : cases) {
    for (const Writer& w : Writers()) {
      SCOPED_TRACE(std::string(c.name) + ", " + w.name);
      start.WriteFile("f.bin", "[S]\r\nK=old\r\n");
      ASSERT_EQ(::chown(At("f.bin").c_str(), c.owner, kTeam), 0);
      ASSERT_EQ(::chmod(At("f.bin").c_str(), c.mode), 0);
      ChildProcess root([&] {
        rt::testing::NoPermissionOverride without;
        if (!without.Dropped()) return 2;
        return ErrorOf(w.save);
      }, 30);
      EXPECT_EQ(root.Wait(), err::PermissionDenied);
      EXPECT_EQ(Load("f.bin"), "[S]\r\nK=old\r\n");
      EXPECT_EQ(LeftoverTemporaryFiles("."), 0);
    }
  }
  // With its rights, root replaces them.
  start.WriteFile("f.bin", "[S]\r\nK=old\r\n");
  ASSERT_EQ(::chmod(At("f.bin").c_str(), 0444), 0);
  SaveFileSafely("f.bin", std::string_view("new"));
  EXPECT_EQ(Load("f.bin"), "new");
}

// Root that has given up its rights over others' files saves another owner's file under
// the lock every save takes, as root with them does: the owner's update of one byte, made
// while root's update of another is under way, waits for it, and both are kept. (The
// system's guard of others' files refuses root without them a second name for a file it
// gave the owner: it names the file while it is still its own.)
TEST_F(SharedSaves, RootWithoutItsRightsHoldsItsLockOnAnotherOwnersFile) {
  MakeTeamFile(0666, "AAAAAAAA");
  Gate writing, resume, waiting;
  ChildProcess root([&] {
    rt::testing::NoPermissionOverride without;
    if (!without.Dropped()) return 250;
    // Stopped once it has read the file and is writing its copy.
    rt::detail::SetFileFaultHook([&, once = true](FileStep step) mutable {
      if (step == FileStep::Write && std::exchange(once, false)) {
        writing.Open();
        resume.PassWithin(30);
      }
      return 0;
    });
    return ErrorOf([] { UpdateFilePartSafely("Team\\f.bin", 7, 2, rt::testing::Bytes("Y")); });
  }, 60);
  ASSERT_TRUE(writing.PassWithin(30));
  ChildProcess ann([&] {
    if (!BecomeUser(kAnn, kTeam)) return 250;
    rt::testing::SayWhenSavesWait(waiting);
    return ErrorOf([] { UpdateFilePartSafely("Team\\f.bin", 7, 1, rt::testing::Bytes("X")); });
  }, 60);
  EXPECT_TRUE(waiting.PassWithin(10)) << "the owner's save did not wait for root's";
  resume.Open();
  EXPECT_EQ(root.Wait(), 0);
  EXPECT_EQ(ann.Wait(), 0);
  EXPECT_EQ(Load("Team/f.bin"), "XYAAAAAA");
  struct stat st {};
  ASSERT_EQ(::stat(At("Team/f.bin").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kAnn);
  EXPECT_EQ(LeftoverTemporaryFiles(At("Team").string()), 0);
}

// A default ACL of a folder: an ACL of `entries` (tag, permissions, id), as the system
// keeps it.
std::string AclOf(const std::vector<std::vector<uint32_t>>& entries) {
  std::string bytes;
  auto put = [&](uint32_t v, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  put(2, 4);  // the format's version
  for (const auto& e : entries) {
    put(e[0], 2);
    put(e[1], 2);
    put(e[2], 4);
  }
  return bytes;
}

// In a folder whose default ACL gives a group read and write, a new file made by any writer
// gets what an open of a new file with 0666 gets there (the ACL, not the umask, says), so
// the group may write what the program made; a file that was there keeps its permissions.
TEST_F(SharedSaves, ANewFileInAFolderWithADefaultAclGetsWhatTheAclGives) {
  constexpr uint32_t kUserObj = 0x01, kGroupObj = 0x04, kGroup = 0x08, kMask = 0x10, kOther = 0x20, kNoId = ~0u;
  start.MakeFolder("Acl");
  const std::string acl = AclOf(
      {{kUserObj, 6, kNoId}, {kGroupObj, 4, kNoId}, {kGroup, 6, kTeam}, {kMask, 6, kNoId}, {kOther, 4, kNoId}});
  if (::setxattr(At("Acl").c_str(), "system.posix_acl_default", acl.data(), acl.size(), 0) != 0) {
    if (errno == ENOTSUP || errno == EOPNOTSUPP) GTEST_SKIP() << "this file system takes no ACL";
    FAIL() << std::strerror(errno);
  }
  struct Umask {
    mode_t before = ::umask(077);
    ~Umask() { ::umask(before); }
  } umask077;
  auto aclOfFile = [](const fs::path& p) {
    char bytes[256];
    const ssize_t n = ::getxattr(p.c_str(), "system.posix_acl_access", bytes, sizeof bytes);
    return n < 0 ? std::string() : std::string(bytes, static_cast<size_t>(n));
  };
  const int made = ::open(At("Acl/opened.bin").c_str(), O_CREAT | O_WRONLY, 0666);
  ASSERT_GE(made, 0);
  ::close(made);
  struct stat opened {};
  ASSERT_EQ(::stat(At("Acl/opened.bin").c_str(), &opened), 0);
  ASSERT_EQ(opened.st_mode & 07777, 0664u);  // the mask rw-, not the umask
  for (const Writer& w : Writers("Acl\\f.bin")) {
    SCOPED_TRACE(w.name);
    fs::remove(At("Acl/f.bin"));
    EXPECT_EQ(ErrorOf(w.save), 0);
    struct stat st {};
    ASSERT_EQ(::stat(At("Acl/f.bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, opened.st_mode & 07777);
    EXPECT_EQ(aclOfFile(At("Acl/f.bin")), aclOfFile(At("Acl/opened.bin")));
    // Saved again, it keeps them.
    EXPECT_EQ(ErrorOf(w.save), 0);
    ASSERT_EQ(::stat(At("Acl/f.bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, opened.st_mode & 07777);
    // A file there of other permissions keeps its own.
    ASSERT_EQ(::chmod(At("Acl/f.bin").c_str(), 0640), 0);
    EXPECT_EQ(ErrorOf(w.save), 0);
    ASSERT_EQ(::stat(At("Acl/f.bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
  }
}

// A set-id bit stays only with the owner and group it was given with: a saver who may not
// give the file its owner or group drops that one's bit, and keeps the other's.
TEST_F(SharedSaves, ASetIdBitGoesToNoOtherOwnerOrGroup) {
  struct Case {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t mode;
    mode_t saved;  // Ann saving it
    gid_t savedGroup;
  };
  const Case cases[] = {
      // Ann's file of a group she is not in: her own bit stays, the group's goes, and
      // the group she gives it gets what others had.
      {"the saver's file of a group she is not in", kAnn, 0, 06654, 04644, kTeam},
      // Ben's file of the team: Ann may not give it Ben, so his bit goes; the team's stays.
      {"a member's file of the team", kBen, kTeam, 06664, 02664, kTeam},
  };
  for (const Case& c : cases) {
    for (const Writer& w : Writers("Team\\f.bin")) {
      SCOPED_TRACE(std::string(c.name) + ", " + w.name);
      MakeTeamFile(0664);
      ASSERT_EQ(::chown(At("Team/f.bin").c_str(), c.owner, c.group), 0);
      ASSERT_EQ(::chmod(At("Team/f.bin").c_str(), c.mode), 0);
      ChildProcess ann([&] {
        if (!BecomeUser(kAnn, kTeam)) return 2;
        return ErrorOf(w.save);
      }, 30);
      EXPECT_EQ(ann.Wait(), 0);
      struct stat st {};
      ASSERT_EQ(::stat(At("Team/f.bin").c_str(), &st), 0);
      EXPECT_EQ(st.st_uid, kAnn);
      EXPECT_EQ(st.st_gid, c.savedGroup);
      EXPECT_EQ(st.st_mode & 07777, c.saved);
    }
  }
}

// In a child process: acts as `uid` (root: 0), while the file system shows what it makes as
// `shown`'s, of `shown`'s group, and refuses links and files without a name, as vfat and
// exFAT mounted for `shown` do (and some FUSE file systems); whether it could.
bool ActOnAFileSystemShowing(uid_t uid, uid_t shown) {
  const gid_t group = static_cast<gid_t>(shown);
  if (!rt::testing::RefuseSystemCall(SYS_link, EPERM) || !rt::testing::RefuseSystemCall(SYS_linkat, EPERM) ||
      !rt::testing::RefuseSystemCallWith(SYS_openat, 2, O_TMPFILE & ~O_DIRECTORY, EOPNOTSUPP))
    return false;
  // The user files are made as: the saved ids keep it one this process may take.
  if (uid != 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(uid, uid, group) != 0 ||
                   ::setresuid(uid, uid, shown) != 0))
    return false;
  ::setfsgid(group);
  ::setfsuid(shown);
  return static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) == shown &&
         static_cast<gid_t>(::setfsgid(static_cast<gid_t>(-1))) == group &&
         ::geteuid() == uid;
}

// A file system without second names for a file that shows every file as one user's,
// whoever made it (vfat or exFAT mounted with uid=, some FUSE file systems): every user who
// may write there saves, as the user it shows does, without the lock, and leaves nothing
// behind; a write in place goes on too. A refused link is not taken for the system's guard
// of others' files, which only meets a file root gave away.
TEST_F(SharedSaves, EveryUserSavesOnAFileSystemThatShowsEveryFileAsOneUsers) {
  constexpr uid_t kShown = kBen;
  const struct {
    const char* name;
    uid_t uid;
  } savers[] = {{"root", 0}, {"another user", kAnn}, {"the user it shows", kShown}};
  std::vector<Writer> writers = Writers("Shared\\f.bin");
  writers.push_back(
      {"SaveFileSafely of a new file", [] { SaveFileSafely("Shared\\new.bin", std::string_view("new")); }});
  writers.push_back({"WriteUnderSaveLock", [] {
                       ScopedChannel channel("Shared\\f.bin", 5, OpenMode::Binary);
                       WriteUnderSaveLock(5, [] { Put(5, rt::testing::Bytes("new"), Lof(5) + 1); });
                     }});
  for (const auto& saver : savers) {
    for (const Writer& w : writers) {
      SCOPED_TRACE(std::string(saver.name) + ", " + w.name);
      fs::remove_all(At("Shared"));
      start.WriteFile("Shared/f.bin", "[S]\r\nK=old\r\n");
      for (const char* name : {"Shared", "Shared/f.bin"}) {
        ASSERT_EQ(::chown(At(name).c_str(), kShown, kShown), 0);
        ASSERT_EQ(::chmod(At(name).c_str(), 0777), 0);
      }
      ::chmod(start.Path().c_str(), 0755);
      ChildProcess child([&] {
        if (!ActOnAFileSystemShowing(saver.uid, kShown)) return 250;
        return ErrorOf(w.save);
      }, 30);
      EXPECT_EQ(child.Wait(), 0) << "250: could not act so";
      EXPECT_TRUE(Load("Shared/f.bin") != "[S]\r\nK=old\r\n" || fs::exists(At("Shared/new.bin")));
      EXPECT_EQ(LeftoverTemporaryFiles(At("Shared").string()), 0);
    }
  }
}

}  // namespace
