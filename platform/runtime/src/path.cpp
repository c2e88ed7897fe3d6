#include "rt/path.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <system_error>

#include "rt/channel.h"
#include "rt/error.h"
#include "rt/format.h"
#include "fileacl.h"
#include "pathlook.h"
#include "rt/state.h"

namespace fs = std::filesystem;

namespace rt {

namespace {

struct PathState {
  fs::path start;
  fs::path current;
  bool set = false;
};

PathState& Paths() {
  static PathState* p = new PathState();
  if (!p->set) {
    std::error_code ec;
    p->start = fs::current_path(ec);
    p->current = p->start;
    p->set = true;
  }
  return *p;
}

// Finds `name` in `folder`: the exact name when it exists, else the first entry whose
// name matches regardless of case.
fs::path MatchComponent(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  fs::path exact = folder / name;
  if (fs::exists(exact, ec)) return exact;
  if (fs::is_directory(folder, ec)) {
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      if (EqualsNoCase(entry.path().filename().string(), name)) return entry.path();
    }
  }
  return exact;
}

// The path with slashes for backslashes and without a drive letter: "C:/x" is "/x" under
// the start folder, "C:x" is relative to the current folder (the one disk we have).
std::string SlashedPath(std::string_view path) {
  std::string p(path);
  std::replace(p.begin(), p.end(), '\\', '/');
  if (p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':') p.erase(0, 2);
  return p;
}

// "x/y.STF": names separated by single slashes, none "." or "..", no slash at either end.
bool PlainNames(std::string_view p) {
  if (p.empty() || p.back() == '/') return false;
  size_t at = 0;
  while (at <= p.size()) {
    size_t end = p.find('/', at);
    if (end == std::string_view::npos) end = p.size();
    const std::string_view name = p.substr(at, end - at);
    if (name.empty() || name == "." || name == "..") return false;
    at = end + 1;
  }
  return true;
}

// "/tmp/x/y.STF": from the root, every name neither empty nor "." or "..", no trailing
// slash. Such a path is its own normal form.
bool PlainHostPath(std::string_view p) { return p.size() >= 2 && p[0] == '/' && PlainNames(p.substr(1)); }

// `p` joined to the current folder, where `p` is plain names and the current folder a
// plain host path: then the joined path is its own normal form.
bool JoinedToCurrent(std::string_view p, std::string& joined) {
  if (p.empty() || p[0] == '/' || !PlainNames(p)) return false;
  const std::string& current = Paths().current.native();
  if (!PlainHostPath(current)) return false;
  joined.reserve(current.size() + 1 + p.size());
  joined.assign(current).append(1, '/').append(p);
  return true;
}

// A plain host path below a folder at the host's root (a name below the first can only
// exist when the first is such a folder): when it exists as written, it is what the path
// resolves to, so one look at it answers.
bool DirectHostPath(std::string_view p) { return PlainHostPath(p) && p.find('/', 1) != std::string_view::npos; }

}  // namespace

fs::path StartFolder() { return Paths().start; }

void SetStartFolder(const fs::path& folder) {
  auto& p = Paths();
  p.start = fs::absolute(folder);
  p.current = p.start;
}

fs::path CurDir() { return Paths().current; }

void ChDir(std::string_view path) {
  fs::path target = ResolvePath(path);
  std::error_code ec;
  if (!fs::is_directory(target, ec)) Raise(err::PathNotFound);
  Paths().current = target.lexically_normal();
}

namespace {

// ResolvePath after the slashes, name by name. With `replace`, the look at a path whose
// names all exist as written is an lstat, kept there, and `looked` says whether it found
// anything (a dangling link too).
fs::path ResolveSlashed(const std::string& p, struct stat* replace = nullptr, bool* looked = nullptr) {
  bool rooted = false, hostRooted = false;
  if (!p.empty() && p[0] == '/') {
    // A host path (a temporary folder, a file a user picked, the current folder read
    // back) starts with a folder that exists at the host's root; anything else rooted
    // ("\DeckShoe") is taken from the start folder.
    std::error_code ec;
    fs::path host(p);
    auto it = host.begin();
    ++it;  // past the root
    if (it != host.end() && fs::is_directory(fs::path("/") / *it, ec)) hostRooted = true;
    else rooted = true;
  }
  // Plain names below a plain current folder: one look at them joined.
  if (std::string exact; !rooted && !hostRooted && JoinedToCurrent(p, exact)) {
    if (replace && ::lstat(exact.c_str(), replace) == 0) {
      *looked = true;
      return fs::path(std::move(exact));
    }
    std::error_code ec;
    if (!replace && fs::exists(fs::path(exact), ec)) return fs::path(std::move(exact));
  }
  fs::path base = hostRooted ? fs::path("/") : rooted ? StartFolder() : CurDir();
  fs::path rel(p);
  // A path whose names all exist as written resolves to itself: one look at the disk
  // instead of one per component (folder changes run this for every card face fetched).
  {
    fs::path exact = base;
    bool plain = true;
    for (const auto& part : rel) {
      std::string s = part.string();
      if (s.empty() || s == "/" || s == ".") continue;
      if (s == "..") {
        plain = false;
        break;
      }
      exact /= s;
    }
    if (plain && replace && ::lstat(exact.c_str(), replace) == 0) {
      *looked = true;
      return exact.lexically_normal();
    }
    std::error_code ec;
    if (plain && fs::exists(exact, ec)) return exact.lexically_normal();
  }
  fs::path result = base;
  for (const auto& part : rel) {
    std::string s = part.string();
    if (s.empty() || s == "/" || s == ".") continue;
    if (s == "..") {
      result = result.parent_path();
      continue;
    }
    result = MatchComponent(result, s);
  }
  return result.lexically_normal();
}

}  // namespace

fs::path ResolvePath(std::string_view path) {
  std::string p = SlashedPath(path);
  // Without taking the path apart into names: files are opened through here several times
  // an operation.
  if (DirectHostPath(p)) {
    std::error_code ec;
    if (fs::exists(fs::path(p), ec)) return fs::path(std::move(p));
  }
  return ResolveSlashed(p);
}

namespace detail {
bool AsWrittenHostPath(std::string_view path, std::string& host) {
  std::string slashed = SlashedPath(path);
  if (DirectHostPath(slashed)) {
    host = std::move(slashed);
    return true;
  }
  return JoinedToCurrent(slashed, host);
}

fs::path ResolvePathLooking(std::string_view path, fs::file_status& status) {
  std::string p;
  std::error_code ec;
  if (AsWrittenHostPath(path, p)) {
    status = fs::status(fs::path(p), ec);
    if (fs::exists(status)) return fs::path(std::move(p));
  }
  fs::path resolved = ResolveSlashed(SlashedPath(path));
  status = fs::status(resolved, ec);
  return resolved;
}

namespace {
// Whether the link `link` (its lstat `st`) may be followed: in a sticky folder that others
// may write (a shared temporary folder), only a link of this user's or of the folder's
// owner, as the system follows links there. Another user's link must not lead a save to
// make or replace a file of this user's.
bool MayFollow(const fs::path& link, const struct stat& st) {
  if (st.st_uid == ::geteuid()) return true;
  const fs::path parent = link.parent_path();
  struct stat folder {};
  if (::stat(parent.empty() ? "." : parent.c_str(), &folder) != 0) return false;
  if ((folder.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return true;
  return st.st_uid == folder.st_uid;
}
}  // namespace

namespace {

// Whether this thread has the capability `cap` in its effective set.
bool HasCapability(int cap) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  return (data[CAP_TO_INDEX(cap)].effective & CAP_TO_MASK(cap)) != 0;
}

// Whether `group` is this process's effective group or one of its further groups.
bool InGroup(gid_t group) {
  if (group == ::getegid()) return true;
  gid_t groups[NGROUPS_MAX];
  const int n = ::getgroups(NGROUPS_MAX, groups);
  return std::find(groups, groups + std::max(n, 0), group) != groups + std::max(n, 0);
}

// What a user without rights over others' files may do: the file's access ACL where it
// has one and its mask (the mode's group bits) lets anyone through it, otherwise the
// permission bits of the file's owner, group or others, whichever it is. With a mask of
// nothing the system reads no ACL: a user the ACL names falls to others' bits.
bool LetsWrite(const char* path, const struct stat& st) {
  // Of the file `st` is, which a link at `path` leads to.
  const std::string acl = (st.st_mode & S_IRWXG) != 0 ? AccessAclOf(path, true) : std::string();
  if (!acl.empty()) return AclLetsWrite(acl, st.st_uid, st.st_gid, InGroup);
  if (st.st_uid == ::geteuid()) return (st.st_mode & S_IWUSR) != 0;
  return (st.st_mode & (InGroup(st.st_gid) ? S_IWGRP : S_IWOTH)) != 0;
}

// Whether the link `link` is one of the system's process table (/proc), which leads to an
// object of a process (an open file), not to the name its text gives.
bool OfTheProcessTable(const fs::path& link) {
  const fs::path parent = link.parent_path();
  struct statfs fsys {};
  return ::statfs(parent.empty() ? "." : parent.c_str(), &fsys) == 0 && fsys.f_type == PROC_SUPER_MAGIC;
}

// Whether the file at `path` may be changed by no one (its immutable attribute); false
// where the system cannot tell.
bool Immutable(const char* path) {
  struct statx sx {};
  if (::statx(AT_FDCWD, path, 0, STATX_TYPE, &sx) != 0) return false;
  return (sx.stx_attributes & sx.stx_attributes_mask & STATX_ATTR_IMMUTABLE) != 0;
}

}  // namespace

bool MayWrite(const char* path) {
  int refused = ENOSYS;
#ifdef SYS_faccessat2
  if (::syscall(SYS_faccessat2, AT_FDCWD, path, W_OK, AT_EACCESS) == 0) return true;
  refused = errno;
#endif
  // EPERM is the answer for an immutable file, and a sandbox's for a call it does not know
  // (older container profiles): the latter is answered as a kernel without the call is.
  if (refused != ENOSYS && (refused != EPERM || Immutable(path))) return false;
  struct stat st {};
  if (::stat(path, &st) != 0) return false;
  struct statvfs fsys {};
  if (::statvfs(path, &fsys) == 0 && (fsys.f_flag & ST_RDONLY) != 0) return false;
  if (::geteuid() != 0) {
    // The old call answers with the real user's rights (an ACL's too), which are the ones
    // files are opened with where the two users are one; otherwise the ACL or the bits
    // decide.
    if (::getuid() == ::geteuid() && ::getgid() == ::getegid()) {
      if (::syscall(SYS_faccessat, AT_FDCWD, path, W_OK) == 0) return true;
      if (errno != ENOSYS && errno != EPERM) return false;
    }
    return LetsWrite(path, st);
  }
  // The old call, and the C library, would tell root it may write anything: root may while
  // it has its right to pass over permissions, and, having given it up, only what the ACL
  // or the bits let its user and groups write.
  return HasCapability(CAP_DAC_OVERRIDE) || LetsWrite(path, st);
}

fs::path FileALinkNames(const fs::path& path, struct stat& st, bool& exists, bool stopAtAnOpenFile) {
  // As many links as the system follows in one path.
  constexpr int kMostLinks = 40;
  fs::path name = path;
  for (int links = 0;; ++links) {
    if (::lstat(name.c_str(), &st) != 0) {
      if (errno == ELOOP || errno == ENAMETOOLONG) Raise(err::PathFileAccessError);
      exists = false;
      return name;
    }
    exists = true;
    if (!S_ISLNK(st.st_mode)) return name;
    if (links == kMostLinks) Raise(err::PathFileAccessError);
    if (!MayFollow(name, st)) Raise(err::PermissionDenied);
    if (stopAtAnOpenFile && OfTheProcessTable(name)) return name;
    std::string to(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
    const ssize_t n = ::readlink(name.c_str(), to.data(), to.size());
    // Gone or changed meanwhile: looked at again.
    if (n < 0 || static_cast<size_t>(n) >= to.size()) {
      if (n < 0 && errno != ENOENT && errno != EINVAL) Raise(err::PathFileAccessError);
      continue;
    }
    to.resize(static_cast<size_t>(n));
    // Not normalised: a ".." after a folder that is a link is that link's parent, which
    // only the system knows.
    name = fs::path(to).is_absolute() ? fs::path(to) : name.parent_path() / to;
  }
}

bool DirectHostPathOf(std::string_view path, std::string& slashed) {
  slashed = SlashedPath(path);
  return DirectHostPath(slashed);
}

fs::path ResolvePathToReplace(std::string_view path, struct stat& st, bool& looked) {
  std::string p = SlashedPath(path);
  // A name that exists as written (a file, a link, anything): what ResolvePath answers too.
  looked = DirectHostPath(p) && ::lstat(p.c_str(), &st) == 0;
  if (looked) return fs::path(std::move(p));
  return ResolveSlashed(p, &st, &looked);
}
}  // namespace detail

bool FileExists(std::string_view path) {
  fs::file_status status;
  detail::ResolvePathLooking(path, status);
  return fs::is_regular_file(status);
}

bool FolderExists(std::string_view path) {
  std::error_code ec;
  return fs::is_directory(ResolvePath(path), ec);
}

// Asked with the rights this process opens files with (root's too, which it may have
// given up), not those of the user who started it.
bool FileIsWritable(std::string_view path) {
  const std::string p = SlashedPath(path);
  if (DirectHostPath(p) && detail::MayWrite(p.c_str())) return true;
  return detail::MayWrite(ResolvePath(path).c_str());
}

void Kill(std::string_view path) {
  fs::path p = ResolvePath(path);
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) Raise(err::FileNotFound);
  if (!fs::remove(p, ec)) Raise(err::PathFileAccessError);
  FilesChangedOutsideChannels();
}

void MkDir(std::string_view path) {
  fs::path p = ResolvePath(path);
  std::error_code ec;
  if (fs::exists(p, ec)) Raise(err::PathFileAccessError);
  if (!fs::is_directory(p.parent_path(), ec)) Raise(err::PathNotFound);
  if (!fs::create_directory(p, ec)) Raise(err::PathFileAccessError);
}

int64_t FileLen(std::string_view path) {
  fs::path p = ResolvePath(path);
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) Raise(err::FileNotFound);
  return static_cast<int64_t>(fs::file_size(p, ec));
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  if (pattern.empty() || pattern == "*.*") return true;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // Greedy match with one back-track point: the last "*" seen.
  size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> FilesMatching(const fs::path& folder, std::string_view pattern) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    if (MatchesPattern(name, pattern)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::string ua = UCase(a), ub = UCase(b);
    return ua != ub ? ua < ub : a < b;
  });
  return names;
}

std::string Dir(std::string_view pathPattern) {
  size_t cut = pathPattern.find_last_of("\\/");
  std::string_view pattern = cut == std::string_view::npos ? pathPattern : pathPattern.substr(cut + 1);
  if (pattern.empty()) return std::string();
  fs::path folder = cut == std::string_view::npos ? CurDir() : ResolvePath(pathPattern.substr(0, cut + 1));
  std::vector<std::string> names = FilesMatching(folder, pattern);
  return names.empty() ? std::string() : names.front();
}

fs::path ApplicationPath() {
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : p;
}

}  // namespace rt
