#pragma once
// The access ACL of a file (its POSIX ACL beyond the permission bits), as the system keeps
// it: the bytes of its extended attribute, copied between files as they are.
#include <sys/types.h>

#include <string>

namespace rt::detail {

// The access ACL of the file at `path` (a link is followed only with `followLinks`), or
// empty where it has none or its file system takes none.
std::string AccessAclOf(const char* path, bool followLinks = false);

// Who may read by `acl`, and no one more: every entry keeps only its read right, but the
// owner's, which also writes. `inItsGroup`: the file this is given to is in the group of
// the file the ACL was read from; otherwise its group gets what others may.
std::string ReadersAcl(const std::string& acl, bool inItsGroup);

// `acl` for a file that is (`inItsGroup`) or is not in the group of the file it was read
// from: the owning group's entry of one that is not gets what others may.
std::string AclInGroup(const std::string& acl, bool inItsGroup);

// The permission bits (rwx) `acl` gives the owning group, as a mode's group bits.
mode_t OwningGroupBits(const std::string& acl);

// Whether `acl` lets this process's effective user write a file of `owner` and `group`,
// as the system judges it: the owner by the owner's entry, a named user by that user's, a
// member of the owning or a named group by whether any of its groups' entries writes, and
// anyone else by others' entry; named users and every group no more than the mask lets.
// `inGroup` tells whether a group is the effective or a further group of this process.
bool AclLetsWrite(const std::string& acl, uid_t owner, gid_t group, bool (*inGroup)(gid_t));

// Gives `fd` the access ACL `acl` (which also sets its permission bits); whether it could.
bool SetAccessAcl(int fd, const std::string& acl);

// Whether `fd` has an access ACL.
bool HasAccessAcl(int fd);

// Takes from `fd` an access ACL it was made with (from a default ACL of its folder), so its
// permission bits alone say who may open it.
void DropAccessAcl(int fd);

}  // namespace rt::detail
