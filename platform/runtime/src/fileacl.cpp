#include "fileacl.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace rt::detail {

namespace {

constexpr const char* kAccessAcl = "system.posix_acl_access";

// The attribute: a version of 4 bytes, then entries of a tag (2 bytes), permissions
// (2 bytes) and an id (4 bytes), little-endian.
constexpr size_t kHeader = 4, kEntry = 8;
constexpr uint16_t kUserObj = 0x01, kUser = 0x02, kGroupObj = 0x04, kGroup = 0x08, kMask = 0x10, kOther = 0x20;
constexpr uint16_t kRead = 4, kWrite = 2;

bool WellFormed(const std::string& acl) { return acl.size() >= kHeader && (acl.size() - kHeader) % kEntry == 0; }

uint16_t At16(const std::string& acl, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(acl[at]) | static_cast<unsigned char>(acl[at + 1]) << 8);
}

uint32_t At32(const std::string& acl, size_t at) {
  return At16(acl, at) | static_cast<uint32_t>(At16(acl, at + 2)) << 16;
}

void Put16(std::string& acl, size_t at, uint16_t v) {
  acl[at] = static_cast<char>(v & 0xFF);
  acl[at + 1] = static_cast<char>(v >> 8);
}

// The permissions of the first entry tagged `tag`, or `otherwise`.
uint16_t PermsOf(const std::string& acl, uint16_t tag, uint16_t otherwise) {
  for (size_t at = kHeader; at + kEntry <= acl.size(); at += kEntry)
    if (At16(acl, at) == tag) return At16(acl, at + 2);
  return otherwise;
}

// `acl` with each entry's permissions as `change` makes them.
template <class Change>
std::string Changed(std::string acl, Change&& change) {
  if (!WellFormed(acl)) return {};
  for (size_t at = kHeader; at + kEntry <= acl.size(); at += kEntry) Put16(acl, at + 2, change(At16(acl, at), At16(acl, at + 2)));
  return acl;
}

}  // namespace

std::string AccessAclOf(const char* path, bool followLinks) {
  const auto get = followLinks ? ::getxattr : ::lgetxattr;
  char small[256];
  ssize_t n = get(path, kAccessAcl, small, sizeof small);
  if (n >= 0) return std::string(small, static_cast<size_t>(n));
  // A longer one (many named users and groups): asked for its size first.
  while (errno == ERANGE) {
    n = get(path, kAccessAcl, nullptr, 0);
    if (n < 0) break;
    std::string acl(static_cast<size_t>(n), '\0');
    n = get(path, kAccessAcl, acl.data(), acl.size());
    if (n >= 0) {
      acl.resize(static_cast<size_t>(n));
      return acl;
    }
  }
  return {};
}

std::string ReadersAcl(const std::string& acl, bool inItsGroup) {
  const uint16_t others = PermsOf(acl, kOther, 0) & kRead;
  return Changed(acl, [&](uint16_t tag, uint16_t perms) -> uint16_t {
    if (tag == kUserObj) return (perms & kRead) | kWrite;
    if (tag == kGroupObj && !inItsGroup) return others;
    return perms & kRead;
  });
}

std::string AclInGroup(const std::string& acl, bool inItsGroup) {
  if (inItsGroup) return acl;
  const uint16_t others = PermsOf(acl, kOther, 0);
  return Changed(acl, [&](uint16_t tag, uint16_t perms) { return tag == kGroupObj ? others : perms; });
}

mode_t OwningGroupBits(const std::string& acl) { return static_cast<mode_t>(PermsOf(acl, kGroupObj, 0) & 7) << 3; }

bool AclLetsWrite(const std::string& acl, uid_t owner, gid_t group, bool (*inGroup)(gid_t)) {
  const uid_t user = ::geteuid();
  // No mask where there are no named entries: the owning group's own then stands.
  const uint16_t mask = PermsOf(acl, kMask, kRead | kWrite);
  bool member = false;
  // In the system's order: the entries are kept sorted by tag, others' last.
  for (size_t at = kHeader; at + kEntry <= acl.size(); at += kEntry) {
    const uint16_t tag = At16(acl, at), perms = At16(acl, at + 2);
    if (tag == kUserObj && owner == user) return (perms & kWrite) != 0;
    if (tag == kUser && At32(acl, at + 4) == user) return (perms & mask & kWrite) != 0;
    if ((tag == kGroupObj && inGroup(group)) || (tag == kGroup && inGroup(At32(acl, at + 4)))) {
      if ((perms & kWrite) != 0) return (mask & kWrite) != 0;
      member = true;
    }
    if (tag == kOther) return !member && (perms & kWrite) != 0;
  }
  return false;
}

bool SetAccessAcl(int fd, const std::string& acl) {
  return !acl.empty() && ::fsetxattr(fd, kAccessAcl, acl.data(), acl.size(), 0) == 0;
}

bool HasAccessAcl(int fd) { return ::fgetxattr(fd, kAccessAcl, nullptr, 0) >= 0; }

void DropAccessAcl(int fd) { (void)::fremovexattr(fd, kAccessAcl); }

}  // namespace rt::detail
