#pragma once
// A whole-file save whose new contents are made from the file it replaces.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace rt::detail {

// Saves, as SaveFileSafely does, the bytes that `make` gives, made while the save holds
// its lock: every other save of the file waits until they are in place (or dropped), so
// what `make` reads is still the file when they replace it. `make` gets the name the save
// replaces (a link followed, as every save follows it) and whether a file is there. When
// it gives nothing, nothing changes and the answer is false. A target that is no regular
// file raises 75; otherwise the errors are SaveFileSafely's.
bool SaveFileMadeFromIt(const std::filesystem::path& path,
                        const std::function<std::optional<std::string>(const std::filesystem::path& file, bool exists)>& make);

}  // namespace rt::detail
