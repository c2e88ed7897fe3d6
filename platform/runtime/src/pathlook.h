#pragma once
// The run time's own path look-up for its file functions.
#include <filesystem>
#include <string_view>

namespace rt::detail {

// ResolvePath, and what is at the resolved path, with one look at it where the path is
// one the host has as written.
std::filesystem::path ResolvePathLooking(std::string_view path, std::filesystem::file_status& status);

}  // namespace rt::detail
