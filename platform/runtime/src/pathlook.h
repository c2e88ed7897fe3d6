#pragma once
// The run time's own path look-up for its file functions.
#include <sys/stat.h>

#include <filesystem>
#include <string_view>

namespace rt::detail {

// ResolvePath, and what is at the resolved path, with one look at it where the path is
// one the host has as written.
std::filesystem::path ResolvePathLooking(std::string_view path, std::filesystem::file_status& status);

// ResolvePath for a file about to be replaced. Where the path is one the host has as
// written and names a regular file (not a link), one lstat answers both, and `regular`
// says so with its result in `st`; otherwise `regular` is false and `st` says nothing.
std::filesystem::path ResolvePathToReplace(std::string_view path, struct stat& st, bool& regular);

// The file a save through the link at `link` replaces: the path it leads to, or the link's
// own path when that cannot be worked out. The save and the profile writers' lock agree
// through it on what one file is.
std::filesystem::path FileALinkNames(const std::filesystem::path& link);

}  // namespace rt::detail
