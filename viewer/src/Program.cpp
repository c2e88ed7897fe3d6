#include "palvuren/Program.h"

#include <cstdio>
#include <filesystem>

#include "palvuren/ShoeViewer.h"
#include "rt/error.h"
#include "rt/path.h"

namespace palvuren {

std::optional<CommandLineFolder> SplitCommandLine(const std::string& line) {
  const size_t comma = line.find(',');
  if (comma == std::string::npos) return std::nullopt;
  CommandLineFolder out;
  out.drive = line.substr(0, comma);
  const std::string rest = line.substr(comma + 1);
  if (!rest.empty() && rest.front() == '/') {
    // A folder of this system's own form runs to the end of the line.
    out.folder = rest;
    return out;
  }
  const size_t slash = rest.find('/');
  out.folder = slash == std::string::npos ? rest : rest.substr(0, slash);
  return out;
}

int StartUp(const std::string& commandLine) {
  namespace fs = std::filesystem;
  rt::SetStartFolder(fs::current_path());
  if (std::optional<CommandLineFolder> named = SplitCommandLine(commandLine)) {
    try {
      // A relative folder is taken from the folder the program started in.
      rt::ChDir(named->folder);
    } catch (const rt::RuntimeError& e) {
      std::fprintf(stderr, "palvuren: error %d: %s: %s\n", e.Number(), e.Description().c_str(), named->folder.c_str());
      return 2;
    }
  }
  ShoeViewer& viewer = TheShoeViewer();
  viewer.EndsTheProgram(true);
  viewer.show();
  return 0;
}

}  // namespace palvuren
