#pragma once
// Paths under the start folder and the current folder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
// Paths are written as the Windows originals wrote them ("Stuff\Cards.Bmp",
// "C:\DeckShoe\UserShoe.SHO"): backslashes become slashes, a drive letter is dropped,
// a relative path is taken from the current folder, and every component that does not
// exist with its exact name is looked up regardless of case. The current folder is rt's
// own setting; the process's working folder never changes.

// The folder the system started in; every folder is relative to it. Defaults to the
// process's working folder.
std::filesystem::path StartFolder();
void SetStartFolder(const std::filesystem::path& folder);  // also makes it the current folder
// The current folder that the libraries change and read (CurDir / ChDir).
std::filesystem::path CurDir();
void ChDir(std::string_view path);  // a folder that does not exist raises 76
// Resolves a path as described above. The result may not exist.
std::filesystem::path ResolvePath(std::string_view path);
bool FileExists(std::string_view path);    // an existing regular file
bool FolderExists(std::string_view path);  // an existing folder
// Whether this process may write the file (false for a missing one, a read-only file or
// one on a read-only medium).
bool FileIsWritable(std::string_view path);
void Kill(std::string_view path);          // deletes a file; 53 when missing
void MkDir(std::string_view path);         // 75 when it exists, 76 when the parent is missing
int64_t FileLen(std::string_view path);    // 53 when missing

// Whether a file name matches a pattern of "*" and "?" regardless of case; "" and "*.*"
// match every name, with or without an extension.
bool MatchesPattern(std::string_view name, std::string_view pattern);
// The plain files of a folder whose names match a pattern, sorted regardless of case.
// Folders and dot-files (hidden) are not listed; a missing folder lists nothing.
std::vector<std::string> FilesMatching(const std::filesystem::path& folder, std::string_view pattern);
// The run time's directory search (Dir): the last component of the path is a pattern,
// the folder before it is resolved as above. The first matching plain file's name, or ""
// when there is none (also for a path with no name part).
std::string Dir(std::string_view pathPattern);

// The full path of the running program's file; empty when the system cannot tell.
std::filesystem::path ApplicationPath();

}  // namespace rt
