// Who may open a save's temporary file, and what the saved file keeps: a team that is a
// supplementary group of its members, umask 077, a file all but its group may read, a file
// with an access ACL, a member who may only read, a change of the file between a save's
// look and its lock, file systems without names for new files or second names. (Members
// saving in turn, and a member's killed save: the users' tests.)
#include <gtest/gtest.h>
#include <grp.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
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
using rt::testing::ChildProcess;
using rt::testing::ErrorOf;
using rt::testing::FileStep;
using rt::testing::Gate;
using rt::testing::LeftoverTemporaryFiles;
using rt::testing::Writer;
using rt::testing::Writers;

// The team (4321) and its members Ann and Ben, each with a group of their own as the
// primary one, as a shared team folder is usually set up; Carl is in no team.
constexpr gid_t kTeam = 4321;
struct User {
  const char* name;
  uid_t uid;
  gid_t gid;
  std::vector<gid_t> groups;
  bool withoutOverride = false;  // root that has given up its rights over others' files
  bool realRoot = false;         // root acting as the user, which stays its real user
};
const User kRoot{"root", 0, 0, {0}};
const User kRootWithout{"root without its override", 0, 0, {0}, true};
const User kAnn{"Ann", 65534, 65534, {65534, kTeam}};
const User kBen{"Ben", 65533, 65533, {65533, kTeam}};
const User kCarl{"Carl", 65532, 65532, {65532}};
// Dora is in Ann's own group, not in the team.
const User kDora{"Dora", 65531, 65531, {65531, 65534}};
// Ann with the team as her primary group, and Ann outside the team.
const User kAnnOfTheTeam{"Ann", 65534, kTeam, {kTeam}};
const User kAnnAlone{"Ann", 65534, 65534, {65534}};
// Root acting as Carl, as a program that changes only its effective user and groups.
const User kRootAsCarl{"root acting as Carl", 65532, 65532, {65532}, false, true};

// In a child process. Root without its override gives its rights up for good.
bool Become(const User& u) {
  if (u.withoutOverride) {
    static rt::testing::NoPermissionOverride* without = new rt::testing::NoPermissionOverride();
    return without->Dropped();
  }
  if (u.realRoot)
    return ::setgroups(u.groups.size(), u.groups.data()) == 0 && ::setegid(u.gid) == 0 && ::seteuid(u.uid) == 0;
  return u.uid == 0 || rt::testing::BecomeUser(u.uid, u.gid, u.groups);
}

// An access ACL as the system keeps it: entries of (tag, permissions, id).
constexpr uint32_t kUserObj = 0x01, kNamedUser = 0x02, kGroupObj = 0x04, kNamedGroup = 0x08, kMask = 0x10, kOther = 0x20,
                   kNoId = ~0u;
std::string Acl(const std::vector<std::vector<uint32_t>>& entries) {
  std::string bytes;
  auto put = [&](uint32_t v, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  put(2, 4);
  for (const auto& e : entries) {
    put(e[0], 2);
    put(e[1], 2);
    put(e[2], 4);
  }
  return bytes;
}
// user::rw- user:Carl:r-- group::--- mask::r-- other::--- (shown as 0640): Carl reads it,
// the team does not.
const std::string kCarlReads =
    Acl({{kUserObj, 6, kNoId}, {kNamedUser, 4, kCarl.uid}, {kGroupObj, 0, kNoId}, {kMask, 4, kNoId}, {kOther, 0, kNoId}});
// user::rw- user:Carl:rw- group::--- mask::rw- other::--- (shown as 0660): Carl writes it too.
const std::string kCarlWrites =
    Acl({{kUserObj, 6, kNoId}, {kNamedUser, 6, kCarl.uid}, {kGroupObj, 0, kNoId}, {kMask, 6, kNoId}, {kOther, 0, kNoId}});

// Every writer, of the file named as programs name it: from the start folder, and by the
// host's whole path (which a save looks at and locks first, a shorter way).
struct NamedWriter {
  std::string file;
  Writer w;
};
std::vector<NamedWriter> WritersOfBothNames(const std::filesystem::path& start, const std::string& relative) {
  std::string backslashed = relative;
  for (char& c : backslashed)
    if (c == '/') c = '\\';
  std::vector<NamedWriter> all;
  for (const std::string& file : {backslashed, (start / relative).string()})
    for (const Writer& w : Writers(file)) all.push_back({file, w});
  return all;
}

std::string AclOf(const fs::path& p, const char* which = "system.posix_acl_access") {
  char bytes[512];
  const ssize_t n = ::getxattr(p.c_str(), which, bytes, sizeof bytes);
  return n < 0 ? std::string() : std::string(bytes, static_cast<size_t>(n));
}

class SaveReaders : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!rt::testing::CanActAsAnotherUser()) GTEST_SKIP() << "needs root to act as other users";
    ::chmod(start.Path().c_str(), 0755);
  }
  rt::testing::TempStartFolder start;
  fs::path At(const std::string& name) const { return start.Path() / name; }
  std::string Load(const std::string& name) const { return start.ReadFile(name); }

  // The team's folder (each member may make and remove files there) and Ann's file in it.
  void MakeTeamFile(mode_t mode, const std::string& acl = {}) {
    fs::remove_all(At("Team"));
    start.WriteFile("Team/f.bin", "[S]\r\nK=old\r\n");
    ASSERT_EQ(::chown(At("Team").c_str(), 0, kTeam), 0);
    ASSERT_EQ(::chmod(At("Team").c_str(), 0775), 0);
    ASSERT_EQ(::chown(At("Team/f.bin").c_str(), kAnn.uid, kTeam), 0);
    ASSERT_EQ(::chmod(At("Team/f.bin").c_str(), mode), 0);
    if (!acl.empty()) SetAcl(At("Team/f.bin"), acl);
  }
  // Skips the test where the file system takes no ACL.
  void SetAcl(const fs::path& p, const std::string& acl, const char* which = "system.posix_acl_access") {
    if (::setxattr(p.c_str(), which, acl.data(), acl.size(), 0) != 0) {
      if (errno == ENOTSUP || errno == EOPNOTSUPP) GTEST_SKIP() << "this file system takes no ACL";
      FAIL() << std::strerror(errno);
    }
  }
  // Whether `u` may open the file at `p` to read (0), or as `flags` ask, or the error.
  static int OpenAs(const User& u, const fs::path& p, int flags = O_RDONLY) {
    ChildProcess opener([&] {
      if (!Become(u)) return 250;
      const int fd = ::open(p.c_str(), flags | O_NONBLOCK);
      if (fd < 0) return errno;
      ::close(fd);
      return 0;
    }, 20);
    return opener.Wait();
  }
};

// From the moment a save's temporary file appears at its name, everyone who may read the
// file may open it (to wait on it, or take it over should the save be killed), and no one
// else may, whatever the saver's umask and whichever of its groups is the primary one; no
// one but its maker may write it, whom the file's ACL lets write included; made by root,
// it is the file's owner's from then on, root without its override included; the saved
// file keeps its permissions, owner, group and ACL.
TEST_F(SaveReaders, TheTemporaryFileMayBeOpenedByTheFilesReadersAloneFromItsFirstMoment) {
  // Whether one may open the temporary file, or (kUnasked) what is not asked.
  enum May { kNo, kYes, kUnasked };
  struct Row {
    const char* name;
    mode_t mode;
    std::string acl;
    const User& saver;
    mode_t umask;
    May ben, carl, dora;
    mode_t folder = 0775;
    // What the saved file has where the saver may not give it the team: its own group,
    // which gets what others had.
    gid_t savedGroup = kTeam;
    mode_t savedMode = 0;
  };
  const Row rows[] = {
      {"a file of the team, the team a supplementary group", 0660, {}, kAnn, 022, kYes, kNo, kNo},
      {"a file of the team, the team a supplementary group, umask 077", 0660, {}, kAnn, 077, kYes, kNo, kNo},
      {"a file of the team, the team the primary group, umask 077", 0660, {}, kAnnOfTheTeam, 077, kYes, kNo, kNo},
      {"a file everyone but the team may read", 0604, {}, kAnn, 022, kNo, kYes, kYes},
      {"a file everyone but the team may read, saved by root", 0604, {}, kRoot, 022, kNo, kYes, kYes},
      // It may then no longer give the file its permissions (a limit): its own are those
      // of the temporary file.
      {"a file everyone but the team may read and write, saved by root without its override", 0606, {},
       kRootWithout, 022, kNo, kYes, kYes, 0775, kTeam, 0604},
      {"a file whose ACL lets Carl read and the team not", 0640, kCarlReads, kAnn, 077, kNo, kYes, kNo},
      {"a file whose ACL lets Carl write, the team not read", 0660, kCarlWrites, kAnn, 077, kNo, kYes, kNo},
      // Made in her own group, which may not have what the team has: the team waits on
      // it only once it can be given the team (a limit), and her group never may.
      {"a file of the team saved by its owner outside the team", 0640, {}, kAnnAlone, 022, kUnasked, kNo, kNo, 0777, 65534, 0600},
  };
  for (const Row& row : rows) {
    for (const NamedWriter& each : WritersOfBothNames(start.Path(), "Team/f.bin")) {
      const std::string& file = each.file;
      const Writer& w = each.w;
      SCOPED_TRACE(std::string(row.name) + ", " + w.name + ", " + file);
      MakeTeamFile(row.mode, row.acl);
      if (HasFatalFailure() || IsSkipped()) return;
      ASSERT_EQ(::chmod(At("Team").c_str(), row.folder), 0);
      Gate named, resume;
      ChildProcess saver([&] {
        ::umask(row.umask);
        if (!Become(row.saver)) return 250;
        bool first = true;
        rt::detail::SetFileFaultHook([&](FileStep step) {
          if (step == FileStep::Named && first) {
            first = false;
            named.Open();
            resume.PassWithin(30);
          }
          return 0;
        });
        return ErrorOf(w.save);
      }, 60);
      ASSERT_TRUE(named.PassWithin(30));
      const fs::path temp = At("Team/.f.bin.save-tmp");
      if (row.ben != kUnasked) {
        EXPECT_EQ(OpenAs(kBen, temp) == 0, row.ben == kYes) << "Ben, a member of the team";
      }
      EXPECT_EQ(OpenAs(kCarl, temp) == 0, row.carl == kYes) << "Carl, in no team";
      EXPECT_EQ(OpenAs(kDora, temp) == 0, row.dora == kYes) << "Dora, in Ann's own group";
      EXPECT_NE(OpenAs(kCarl, temp, O_WRONLY), 0) << "Carl may write it";
      struct stat made {};
      EXPECT_EQ(::stat(temp.c_str(), &made), 0);
      EXPECT_EQ(made.st_uid, row.saver.uid == 0 ? kAnn.uid : row.saver.uid) << "its owner";
      resume.Open();
      EXPECT_EQ(saver.Wait(), 0);
      struct stat st {};
      ASSERT_EQ(::stat(At("Team/f.bin").c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, row.savedMode ? row.savedMode : row.mode);
      EXPECT_EQ(st.st_uid, kAnn.uid);
      EXPECT_EQ(st.st_gid, row.savedGroup);
      EXPECT_EQ(AclOf(At("Team/f.bin")), row.acl);
      EXPECT_EQ(LeftoverTemporaryFiles(At("Team").string()), 0);
    }
  }
}

// A user who may read a file but not replace it is refused (70) by every writer before
// anything is made, so its tries never hold up a save of its owner's, however often they
// come.
TEST_F(SaveReaders, AReaderWhoMayNotReplaceTheFileMakesNothingAndHoldsUpNoSave) {
  MakeTeamFile(0640);
  for (const NamedWriter& each : WritersOfBothNames(start.Path(), "Team/f.bin")) {
    const std::string& file = each.file;
    const Writer& w = each.w;
    SCOPED_TRACE(std::string(w.name) + ", " + file);
    ChildProcess ben([&] {
      ::umask(077);
      if (!Become(kBen)) return 250;
      int made = 0;
      rt::detail::SetFileFaultHook([&](FileStep step) {
        if (step == FileStep::Lock || step == FileStep::Named) ++made;
        return 0;
      });
      const int raised = ErrorOf(w.save);
      return made ? 200 : raised;
    }, 30);
    EXPECT_EQ(ben.Wait(), err::PermissionDenied) << "200: it made a file";
    EXPECT_EQ(Load("Team/f.bin"), "[S]\r\nK=old\r\n");
    EXPECT_EQ(LeftoverTemporaryFiles(At("Team").string()), 0);
  }
  // Its owner saving while the reader keeps trying: every save of hers succeeds.
  Gate go;
  ChildProcess ben([&] {
    ::umask(077);
    if (!Become(kBen)) return 250;
    go.Pass();
    for (int i = 0; i < 3000; ++i) (void)ErrorOf([] { SaveFileSafely("Team\\f.bin", std::string_view("Ben's")); });
    return 0;
  }, 120);
  ChildProcess ann([&] {
    if (!Become(kAnn)) return 250;
    go.Pass();
    int failed = 0;
    for (int i = 0; i < 300; ++i) failed += ErrorOf([] { SaveFileSafely("Team\\f.bin", std::string_view("Ann's")); }) != 0;
    return failed;
  }, 120);
  go.Open();
  go.Open();
  EXPECT_EQ(ann.Wait(), 0) << "saves of Ann's that failed";
  EXPECT_EQ(ben.Wait(), 0);
  EXPECT_EQ(Load("Team/f.bin"), "Ann's");
}

// A saved file keeps its own access ACL, in a folder whose default ACL would give a new
// file others; a file without one gains none there; a new file gets what the folder gives.
TEST_F(SaveReaders, ASavedFileKeepsItsOwnAccessAcl) {
  const std::string folderDefault = Acl({{kUserObj, 6, kNoId},
                                         {kNamedUser, 6, kBen.uid},
                                         {kGroupObj, 4, kNoId},
                                         {kMask, 6, kNoId},
                                         {kOther, 0, kNoId}});
  struct Row {
    const char* name;
    mode_t mode;
    std::string acl;
    bool folderHasDefault;
  };
  const Row rows[] = {
      {"a file with an ACL", 0640, kCarlReads, false},
      {"a file whose ACL lets a named user write", 0660, kCarlWrites, false},
      {"a file with an ACL in a folder with a default ACL", 0640, kCarlReads, true},
      {"a file without an ACL in a folder with a default ACL", 0600, {}, true},
  };
  for (const Row& row : rows) {
    for (const Writer& w : Writers("Team\\f.bin")) {
      SCOPED_TRACE(std::string(row.name) + ", " + w.name);
      MakeTeamFile(row.mode, row.acl);
      if (row.folderHasDefault) SetAcl(At("Team"), folderDefault, "system.posix_acl_default");
      if (HasFatalFailure() || IsSkipped()) return;
      ChildProcess ann([&] {
        ::umask(022);
        if (!Become(kAnn)) return 250;
        return ErrorOf(w.save);
      }, 30);
      EXPECT_EQ(ann.Wait(), 0);
      struct stat st {};
      ASSERT_EQ(::stat(At("Team/f.bin").c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, row.mode);
      EXPECT_EQ(AclOf(At("Team/f.bin")), row.acl);
      EXPECT_EQ(OpenAs(kCarl, At("Team/f.bin")) == 0, !row.acl.empty()) << "Carl";
      EXPECT_NE(OpenAs(kBen, At("Team/f.bin")), 0) << "Ben";
    }
  }
}

// A change of the file between a save's first look and its lock is seen under the lock:
// the temporary file is readable only by those the file lets read by then, and the saved
// file has the permissions it had by then, for the writers that take the short way
// (a plain name) and those that take the long one (a rewrite, an update, the profile).
TEST_F(SaveReaders, AChangeBetweenTheLookAndTheLockIsSeenUnderTheLock) {
  struct Row {
    const char* name;
    mode_t before, after;
  };
  const Row rows[] = {
      {"others may no longer read", 0644, 0640},
      {"only its owner may read", 0664, 0600},
  };
  for (const Row& row : rows) {
    for (const NamedWriter& each : WritersOfBothNames(start.Path(), "f.bin")) {
      const std::string& file = each.file;
      const Writer& w = each.w;
      SCOPED_TRACE(std::string(row.name) + ", " + w.name + ", " + file);
      start.WriteFile("f.bin", "[S]\r\nK=old\r\n");
      ASSERT_EQ(::chmod(At("f.bin").c_str(), row.before), 0);
      std::vector<mode_t> whileWritten;
      rt::detail::SetFileFaultHook([&](FileStep step) {
        struct stat st {};
        if (step == FileStep::Looked) ::chmod(At("f.bin").c_str(), row.after);
        if (step == FileStep::Write && ::lstat(At(".f.bin.save-tmp").c_str(), &st) == 0)
          whileWritten.push_back(st.st_mode & 07777);
        return 0;
      });
      EXPECT_EQ(ErrorOf(w.save), 0);
      rt::detail::SetFileFaultHook(nullptr);
      ASSERT_FALSE(whileWritten.empty());
      for (const mode_t m : whileWritten) EXPECT_EQ(m & ~row.after & 0444, 0u) << std::oct << m;
      struct stat st {};
      ASSERT_EQ(::stat(At("f.bin").c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, row.after);
    }
  }
}

// A file made read-only between a save's first look and its lock is judged again under the
// lock: its owner's save is refused (70) and changes nothing, by every writer, whichever
// way it takes.
TEST_F(SaveReaders, AFileMadeReadOnlyBetweenTheLookAndTheLockIsNotReplaced) {
  for (const NamedWriter& each : WritersOfBothNames(start.Path(), "Team/f.bin")) {
    const std::string& file = each.file;
    const Writer& w = each.w;
    SCOPED_TRACE(std::string(w.name) + ", " + file);
    MakeTeamFile(0660);
    ChildProcess ann([&] {
      if (!Become(kAnn)) return 250;
      bool looked = false;
      rt::detail::SetFileFaultHook([&](FileStep step) {
        if (step == FileStep::Looked && !std::exchange(looked, true)) ::chmod(At("Team/f.bin").c_str(), 0440);
        return 0;
      });
      const int raised = ErrorOf(w.save);
      return looked ? raised : 251;
    }, 30);
    EXPECT_EQ(ann.Wait(), err::PermissionDenied) << "251: no look";
    EXPECT_EQ(Load("Team/f.bin"), "[S]\r\nK=old\r\n");
    EXPECT_EQ(LeftoverTemporaryFiles(At("Team").string()), 0);
  }
}

// A process that changes its user between saves is judged as the user it is now, never as
// the one it saved as before: root that has saved once and then acts as Ann may not replace
// root's file (70, nothing named), and Ann that acts as root again may replace her own
// read-only file.
TEST_F(SaveReaders, AProcessThatChangesItsUserIsJudgedAsTheUserItIsNow) {
  for (const Writer& w : Writers("Team\\root.bin")) {
    SCOPED_TRACE(w.name);
    MakeTeamFile(0440);
    start.WriteFile("Team/root.bin", "root's");
    ASSERT_EQ(::chmod(At("Team/root.bin").c_str(), 0644), 0);
    ChildProcess process([&] {
      if (ErrorOf([] { SaveFileSafely("Team\\g.bin", std::string_view("root's own")); }) != 0) return 251;
      if (::setgroups(kAnn.groups.size(), kAnn.groups.data()) != 0 || ::setegid(kAnn.gid) != 0 ||
          ::seteuid(kAnn.uid) != 0)
        return 250;
      int named = 0;
      rt::detail::SetFileFaultHook([&](FileStep step) {
        if (step == FileStep::Named) ++named;
        return 0;
      });
      const int asAnn = ErrorOf(w.save);
      if (named) return 200;
      rt::detail::SetFileFaultHook(nullptr);
      if (::seteuid(0) != 0 || ::setegid(0) != 0) return 250;
      // Her read-only file, which root may replace.
      const int asRoot = ErrorOf([] { SaveFileSafely("Team\\f.bin", std::string_view("root's again")); });
      return asAnn == err::PermissionDenied && asRoot == 0 ? 0 : 100 + asAnn + asRoot;
    }, 30);
    EXPECT_EQ(process.Wait(), 0) << "200: a temporary file named as the user it was, 100 + errors otherwise";
    EXPECT_EQ(Load("Team/root.bin"), "root's");
    EXPECT_EQ(Load("Team/f.bin"), "root's again");
    EXPECT_EQ(LeftoverTemporaryFiles(At("Team").string()), 0);
  }
}

// Where the system makes no file without a name, names none by its descriptor, or the file
// system takes no second name for a file, saves still succeed, their temporary file never
// readable by more than the file's readers (one under a name of its own by no one but its
// maker before it has its readers), and leave nothing behind.
TEST_F(SaveReaders, SavesGoOnWithoutUnnamedFilesOrSecondNames) {
  struct Row {
    const char* name;
    std::function<bool()> refuse;
    bool locked;  // whether the save still takes its lock, at the lock's name
  };
  const Row rows[] = {
      {"no file without a name",
       [] { return rt::testing::RefuseSystemCallWith(SYS_openat, 2, O_TMPFILE & ~O_DIRECTORY, EOPNOTSUPP); }, true},
      // A kernel before 6.10, for a user other than root: named through /proc. A file of
      // a name of its own cannot be linked here, so the lock shows the way went through /proc.
      {"no file named by its descriptor",
       [] {
         return rt::testing::RefuseSystemCallWith(SYS_linkat, 4, AT_EMPTY_PATH, ENOENT) &&
                rt::testing::RefuseSystemCall(SYS_link, EPERM);
       },
       true},
      {"no second name",
       [] { return rt::testing::RefuseSystemCall(SYS_linkat, EPERM) && rt::testing::RefuseSystemCall(SYS_link, EPERM); },
       false},
  };
  for (const Row& row : rows) {
    for (const Writer& w : Writers("Team\\f.bin")) {
      SCOPED_TRACE(std::string(row.name) + ", " + w.name);
      MakeTeamFile(0604);
      ChildProcess ann([&] {
        ::umask(022);
        if (!row.refuse()) return 251;
        if (!Become(kAnn)) return 250;
        int wider = 0, locked = 0, early = 0;
        rt::detail::SetFileFaultHook([&](FileStep step) {
          if (step == FileStep::Made) {
            for (const auto& e : fs::directory_iterator(At("Team"))) {
              struct stat st {};
              const std::string name = e.path().filename().string();
              if (name.find(".save-") != std::string::npos && name != ".f.bin.save-tmp" &&
                  ::lstat(e.path().c_str(), &st) == 0 && (st.st_mode & 0077) != 0)
                ++early;
            }
          }
          if (step != FileStep::Write) return 0;
          for (const auto& e : fs::directory_iterator(At("Team"))) {
            struct stat st {};
            const std::string name = e.path().filename().string();
            if (name.find(".save-") == std::string::npos || ::lstat(e.path().c_str(), &st) != 0) continue;
            if (st.st_gid != kTeam || (st.st_mode & 0040) != 0) ++wider;
            if (name == ".f.bin.save-tmp") ++locked;
          }
          return 0;
        });
        const int raised = ErrorOf(w.save);
        if (wider) return 200;
        if ((locked != 0) != row.locked) return 201;
        if (early) return 202;
        return raised;
      }, 30);
      EXPECT_EQ(ann.Wait(), 0) << "200: a temporary file the team could read, 201: locked or not as it should, "
                                  "202: one others could open before it had its readers, 251: no filter";
      EXPECT_NE(Load("Team/f.bin"), "[S]\r\nK=old\r\n");
      struct stat st {};
      ASSERT_EQ(::stat(At("Team/f.bin").c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0604u);
      EXPECT_EQ(LeftoverTemporaryFiles(At("Team").string()), 0);
    }
  }
}

// Whether a file may be written is asked with the rights files are opened with, root's
// too: one that has given up its right to pass over permissions is told no for a file its
// bits do not let it write, on a kernel that has the call that asks that way and on one
// without it (where the C library would tell root yes for every file).
TEST_F(SaveReaders, RootIsToldWhatItsRightsLetItWrite) {
  struct Row {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t mode;
    bool withoutItsRights;  // what root that has given them up may write
  };
  const Row rows[] = {
      {"root's read-only file", 0, 0, 0444, false},
      {"another owner's file of another group", kAnn.uid, kTeam, 0640, false},
      {"root's own file", 0, 0, 0644, true},
      {"another owner's file others may write", kAnn.uid, kTeam, 0666, true},
  };
  // The call there; missing (ENOSYS); refused by a sandbox as a call it does not know.
  for (const int refusal : {0, ENOSYS, EPERM}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.name) + (refusal == ENOSYS  ? ", a kernel without the call"
                                            : refusal == EPERM ? ", the call refused by a sandbox"
                                                               : ""));
      start.WriteFile("f.bin", "old");
      ASSERT_EQ(::chown(At("f.bin").c_str(), row.owner, row.group), 0);
      ASSERT_EQ(::chmod(At("f.bin").c_str(), row.mode), 0);
      ChildProcess root([&] {
        if (refusal && !rt::testing::RefuseSystemCall(SYS_faccessat2, refusal)) return 251;
        int answers = FileIsWritable("f.bin") ? 1 : 0;
        rt::testing::NoPermissionOverride without;
        if (!without.Dropped()) return 252;
        answers |= FileIsWritable("f.bin") ? 2 : 0;
        // A save asks the same.
        answers |= ErrorOf([] { SaveFileSafely("f.bin", std::string_view("new")); }) == 0 ? 4 : 0;
        return answers;
      }, 30);
      EXPECT_EQ(root.Wait(), 1 | (row.withoutItsRights ? 6 : 0)) << "1: with its rights, 2: without, 4: saved";
    }
  }
}

}  // namespace

namespace {

// A sandbox that refuses the call that asks whether a file may be written (EPERM, as older
// container profiles answer calls they do not know) is answered as a kernel without it:
// root and a member of the file's group save the file. One the system keeps anyone from
// changing (immutable, on a file system mounted read-only) is still refused (70) before
// anything is made. Root acting as another user, and root without its override, are
// judged by the file's ACL where it has one, as the system opens files for them, not by
// its bits.
TEST_F(SaveReaders, ASandboxThatRefusesTheCallIsAnsweredAsAKernelWithoutIt) {
  // user::rw- user:root:r-- user:Carl:r-- group::rw- mask::rw- other::rw- (shown as 0666).
  const std::string rootAndCarlRead = Acl({{kUserObj, 6, kNoId}, {kNamedUser, 4, 0}, {kNamedUser, 4, kCarl.uid},
                                           {kGroupObj, 6, kNoId}, {kMask, 6, kNoId}, {kOther, 6, kNoId}});
  // user::rw- user:root:rw- user:Carl:rw- group::--- mask::rw- other::--- (shown as 0660).
  const std::string rootAndCarlWrite = Acl({{kUserObj, 6, kNoId}, {kNamedUser, 6, 0}, {kNamedUser, 6, kCarl.uid},
                                            {kGroupObj, 0, kNoId}, {kMask, 6, kNoId}, {kOther, 0, kNoId}});
  // user::rw- group::rw- group:Carl:r-- mask::rw- other::rw- (shown as 0666): one of his
  // groups is named, and may not write.
  const std::string carlsGroupReads =
      Acl({{kUserObj, 6, kNoId}, {kGroupObj, 6, kNoId}, {kNamedGroup, 4, kCarl.gid}, {kMask, 6, kNoId}, {kOther, 6, kNoId}});
  // user::rw- user:root:rw- user:Carl:rw- group::--- mask::--- other::rw- (shown as 0606):
  // with a mask of nothing the system reads no ACL, and the users it names write as others.
  const std::string noMask = Acl({{kUserObj, 6, kNoId}, {kNamedUser, 6, 0}, {kNamedUser, 6, kCarl.uid},
                                  {kGroupObj, 0, kNoId}, {kMask, 0, kNoId}, {kOther, 6, kNoId}});
  // user::rw- user:root:rw- user:Carl:rw- group::rw- mask::r-- other::rw- (shown as 0646):
  // the mask keeps the users it names from writing, whatever others may.
  const std::string readMask = Acl({{kUserObj, 6, kNoId}, {kNamedUser, 6, 0}, {kNamedUser, 6, kCarl.uid},
                                    {kGroupObj, 6, kNoId}, {kMask, 4, kNoId}, {kOther, 6, kNoId}});
  struct Row {
    const char* name;
    const User& saver;
    bool immutable, readOnly;
    int raised;
    mode_t mode = 0660;
    std::string acl = {};
    // Carl is in no team: a folder everyone may write lets him make his file.
    mode_t folder = 0775;
  };
  const Row rows[] = {
      {"root saving another owner's file", kRoot, false, false, 0},
      {"a member of the file's group saving it", kBen, false, false, 0},
      {"root saving an immutable file", kRoot, true, false, err::PermissionDenied},
      {"a member saving it on a file system mounted read-only", kBen, false, true, err::PermissionDenied},
      {"root saving it on a file system mounted read-only", kRoot, false, true, err::PermissionDenied},
      {"root acting as Carl, whom the ACL lets read only", kRootAsCarl, false, false, err::PermissionDenied, 0666,
       rootAndCarlRead, 0777},
      {"root acting as Carl, whom the ACL lets write", kRootAsCarl, false, false, 0, 0660, rootAndCarlWrite, 0777},
      {"root acting as Carl, whose group the ACL lets read only", kRootAsCarl, false, false, err::PermissionDenied, 0666,
       carlsGroupReads, 0777},
      {"root without its override, whom the ACL lets read only", kRootWithout, false, false, err::PermissionDenied, 0666,
       rootAndCarlRead},
      {"root without its override, whom the ACL lets write", kRootWithout, false, false, 0, 0660, rootAndCarlWrite},
      {"root acting as Carl, whom an ACL with a mask of nothing leaves to others, who write", kRootAsCarl, false, false,
       0, 0606, noMask, 0777},
      {"root without its override, whom an ACL with a mask of nothing leaves to others", kRootWithout, false, false, 0,
       0606, noMask},
      {"root acting as Carl, whom the ACL lets write but its mask only read", kRootAsCarl, false, false,
       err::PermissionDenied, 0646, readMask, 0777},
      {"root without its override, whom the ACL lets write but its mask only read", kRootWithout, false, false,
       err::PermissionDenied, 0646, readMask},
  };
  // Sets or clears the file's immutable attribute; whether it could.
  const auto immutable = [&](bool on) {
    const int fd = ::open(At("Team/f.bin").c_str(), O_RDONLY | O_NONBLOCK);
    int flags = 0;
    const bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                      ::ioctl(fd, FS_IOC_SETFLAGS, &(flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL)) == 0;
    if (fd >= 0) ::close(fd);
    return done;
  };
  for (const Row& row : rows) {
    for (const Writer& w : Writers("Team\\f.bin")) {
      SCOPED_TRACE(std::string(row.name) + ", " + w.name);
      MakeTeamFile(row.mode, row.acl);
      if (HasFatalFailure() || IsSkipped()) return;
      ASSERT_EQ(::chmod(At("Team").c_str(), row.folder), 0);
      fs::create_symlink("f.bin", At("Team/link.bin"));
      if (row.immutable && !immutable(true)) GTEST_SKIP() << "this file system keeps no immutable attribute";
      ChildProcess saver([&] {
        if (row.readOnly) {
          const std::string folder = At("Team").string();
          const char* team = folder.c_str();
          if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
              ::mount(team, team, nullptr, MS_BIND, nullptr) != 0 ||
              ::mount(nullptr, team, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return 252;
        }
        if (!rt::testing::RefuseSystemCall(SYS_faccessat2, EPERM)) return 251;
        if (!Become(row.saver)) return 250;
        // Asked through a link, the file it leads to answers.
        if (FileIsWritable("Team\\link.bin") != (row.raised == 0)) return 201;
        int made = 0;
        rt::detail::SetFileFaultHook([&](FileStep step) {
          if (step == FileStep::Made || step == FileStep::Named) ++made;
          return 0;
        });
        const int raised = ErrorOf(w.save);
        return raised && made ? 200 : raised;
      }, 30);
      const int raised = saver.Wait();
      if (row.immutable) {
        EXPECT_TRUE(immutable(false));
      }
      // A rewrite's channel, opened to be written first, is refused by that open: 75 where
      // the file may not be changed at all, 70 where its ACL keeps the saver from it.
      const bool opensFirst = std::string(w.name) == "RewriteSafely";
      EXPECT_EQ(raised, row.raised && opensFirst && (row.immutable || row.readOnly) ? err::PathFileAccessError : row.raised)
          << "200: it made a file, 201: told otherwise whether it may write, 251: no filter, 252: no mount";
      EXPECT_EQ(Load("Team/f.bin") == "[S]\r\nK=old\r\n", row.raised != 0);
      EXPECT_EQ(LeftoverTemporaryFiles(At("Team").string()), 0);
    }
  }
}

}  // namespace
