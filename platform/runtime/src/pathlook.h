#pragma once
// The run time's own path look-up for its file functions.
#include <sys/stat.h>

#include <filesystem>
#include <string_view>

namespace rt::detail {

// The host path that `path` names as it is written, where it is one: a path of the host's
// own (from the root, slashes, no "." or ".." names), or plain names below the current
// folder. Where a file exists there, it is what ResolvePath answers.
bool AsWrittenHostPath(std::string_view path, std::string& host);

// ResolvePath, and what is at the resolved path, with one look at it where the path is
// one the host has as written (or plain names below the current folder).
std::filesystem::path ResolvePathLooking(std::string_view path, std::filesystem::file_status& status);

// ResolvePath for a file about to be replaced. Where the path is one the host has as
// written, one lstat answers both: `looked` then says so, with its result in `st` (the
// name may be a link or anything else); otherwise `looked` is false and `st` says nothing.
std::filesystem::path ResolvePathToReplace(std::string_view path, struct stat& st, bool& looked);

// Whether `path` names a file by the host's own path as it is written (from the root,
// slashes, no "." or ".." names): what ResolvePath answers for it when it exists. `slashed`
// gets that path.
bool DirectHostPathOf(std::string_view path, std::string& slashed);

// The name a save through `path` replaces: a link is followed, link by link (a relative
// target read from its own link's folder), to the first name that is no link, which may
// not exist yet. `st` gets that name's lstat and `exists` whether there is anything by
// it. A chain longer than the system follows (a loop) raises 75, as an open would. A link
// in a sticky folder that others may write is followed only when it is this user's or the
// folder owner's, as the system follows links there; another raises 70. The save and the
// profile writers agree through it on what one file is. `stopAtAnOpenFile`: a link of the
// process table (/proc/self/fd/N, which /dev/stdout leads to) is the answer itself (`st`
// then says it is a link), as only the system can follow it to its open file.
std::filesystem::path FileALinkNames(const std::filesystem::path& path, struct stat& st, bool& exists,
                                     bool stopAtAnOpenFile = false);

// Whether this process may write the file at `path`, as the system answers with the rights
// it opens files with (root's too, which it may have given up). Where the kernel lacks the
// call that asks that way, root's right to pass over permissions decides, not the answer
// the C library works out for it (that root may write anything).
bool MayWrite(const char* path);

}  // namespace rt::detail
