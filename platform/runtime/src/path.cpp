#include "rt/path.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <system_error>

#include "rt/error.h"
#include "rt/format.h"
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

fs::path ResolvePath(std::string_view path) {
  std::string p(path);
  std::replace(p.begin(), p.end(), '\\', '/');
  // A drive letter names the one disk we have: "C:/x" is "/x" under the start folder,
  // "C:x" is relative to the current folder.
  bool rooted = false, hostRooted = false;
  if (p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':') p.erase(0, 2);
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
  fs::path base = hostRooted ? fs::path("/") : rooted ? StartFolder() : CurDir();
  fs::path result = base;
  fs::path rel(p);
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

bool FileExists(std::string_view path) {
  std::error_code ec;
  return fs::is_regular_file(ResolvePath(path), ec);
}

bool FolderExists(std::string_view path) {
  std::error_code ec;
  return fs::is_directory(ResolvePath(path), ec);
}

void Kill(std::string_view path) {
  fs::path p = ResolvePath(path);
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) Raise(err::FileNotFound);
  if (!fs::remove(p, ec)) Raise(err::PathFileAccessError);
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

}  // namespace rt
