#pragma once
// The viewer as a program: its command line and its start.
#include <optional>
#include <string>

namespace palvuren {

// What the command line names: the drive (left of the first comma; the viewer does not
// use it) and the folder. Without a comma it names nothing.
struct CommandLineFolder {
  std::string drive;
  std::string folder;
  bool operator==(const CommandLineFolder&) const = default;
};

// Splits the command line (the program's arguments joined by blanks). Right of the first
// comma: a folder that starts with "/" runs to the end of the line; any other ends before
// the first "/" after the comma, or runs to the end when there is none.
std::optional<CommandLineFolder> SplitCommandLine(const std::string& line);

// Starts the program: makes the folder it was started in the start folder, the command
// line's folder (if any) the current one, then loads and shows the window, which ends the
// program when it closes. 0 on success; 2 when the folder cannot be selected (error 76 and
// the folder are written to standard error).
int StartUp(const std::string& commandLine);

}  // namespace palvuren
