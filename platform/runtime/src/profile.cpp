#include "rt/profile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "rt/error.h"
#include "rt/format.h"
#include "rt/path.h"
#include "savelock.h"

namespace fs = std::filesystem;

namespace rt {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// One line of the file: its text and the ending it had ("" for a last line without one).
struct Line {
  std::string text;
  std::string ending;
};

// What a line is to the reader.
struct Parsed {
  enum Kind { Other, Header, Entry } kind = Other;
  std::string_view name;   // the section (Header) or the key (Entry), trimmed
  std::string_view value;  // Entry: after the "=", leading blanks dropped
};

Parsed Parse(std::string_view text) {
  std::string_view s = text;
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  if (s.empty() || s.front() == ';') return {};
  if (s.front() == '[') {
    size_t close = s.rfind(']');
    if (close == std::string_view::npos) return {};
    return {Parsed::Header, TrimBlanks(s.substr(1, close - 1)), {}};
  }
  size_t eq = s.find('=');
  if (eq == std::string_view::npos) return {};
  std::string_view value = s.substr(eq + 1);
  while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
  return {Parsed::Entry, TrimBlanks(s.substr(0, eq)), value};
}

std::vector<Line> SplitLines(const std::string& bytes) {
  std::vector<Line> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t nl = bytes.find('\n', start);
    if (nl == std::string::npos) {
      lines.push_back({bytes.substr(start), ""});
      break;
    }
    size_t end = nl;
    if (end > start && bytes[end - 1] == '\r') --end;
    lines.push_back({bytes.substr(start, end - start), bytes.substr(end, nl + 1 - end)});
    start = nl + 1;
  }
  return lines;
}

// The file's bytes; nothing when it cannot be read (missing, a folder, no permission).
std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// The line numbers of a section: its header and the lines up to the next header.
struct SectionSpan {
  size_t header;
  size_t end;  // one past its last line
};

std::optional<SectionSpan> FindSection(const std::vector<Line>& lines, std::string_view section) {
  for (size_t i = 0; i < lines.size(); ++i) {
    Parsed p = Parse(lines[i].text);
    if (p.kind != Parsed::Header || !EqualsNoCase(p.name, section)) continue;
    size_t end = i + 1;
    while (end < lines.size() && Parse(lines[end].text).kind != Parsed::Header) ++end;
    return SectionSpan{i, end};
  }
  return std::nullopt;
}

std::optional<size_t> FindKey(const std::vector<Line>& lines, const SectionSpan& span, std::string_view key) {
  for (size_t i = span.header + 1; i < span.end; ++i) {
    Parsed p = Parse(lines[i].text);
    if (p.kind == Parsed::Entry && EqualsNoCase(p.name, key)) return i;
  }
  return std::nullopt;
}

// The value of a key, when the file, the section and the key are there.
// Scans the lines in place (no copy of each line): the first section of the name, then
// the first key of the name in it.
std::optional<std::string> ReadValue(std::string_view section, std::string_view key, std::string_view fileName) {
  // Unlocked: every writer puts a whole new file at the path in one rename, so a read
  // finds the old file or the new one, whole.
  const std::optional<std::string> bytes = ReadFile(ResolvePath(fileName));
  if (!bytes) return std::nullopt;
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  std::string_view rest = *bytes;
  bool inSection = false;
  while (!rest.empty()) {
    size_t nl = rest.find('\n');
    std::string_view line = rest.substr(0, nl);
    rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
    if (nl != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    Parsed p = Parse(line);
    if (p.kind == Parsed::Header) {
      if (inSection) return std::nullopt;
      inSection = EqualsNoCase(p.name, section);
    } else if (inSection && p.kind == Parsed::Entry && EqualsNoCase(p.name, key)) {
      return std::string(p.value);
    }
  }
  return std::nullopt;
}

// The ending given to a last line that had none. A line whose text ends in a lone CR keeps
// it as part of its value only when a whole CR LF follows (the reader takes one CR before
// the LF as the ending).
std::string EndingFor(std::string_view text, const std::string& newline) {
  return !text.empty() && text.back() == '\r' ? std::string("\r\n") : newline;
}

bool HasLineBreakOrZero(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

}  // namespace

int32_t GetPrivateProfileString(std::string_view AppName, std::string_view KeyName, std::string_view Default,
                                std::string& ReturnedString, int32_t Size, std::string_view FileName) {
  if (Size <= 0) return 0;
  auto value = ReadValue(AppName, KeyName, FileName);
  std::string_view text = value ? std::string_view(*value) : Default;
  size_t n = std::min(text.size(), static_cast<size_t>(Size) - 1);
  if (ReturnedString.size() < static_cast<size_t>(Size)) ReturnedString.resize(static_cast<size_t>(Size), '\0');
  std::copy_n(text.begin(), n, ReturnedString.begin());
  ReturnedString[n] = '\0';
  return static_cast<int32_t>(n);
}

int32_t GetPrivateProfileInt(std::string_view AppName, std::string_view KeyName, int32_t Default,
                             std::string_view FileName) {
  auto value = ReadValue(AppName, KeyName, FileName);
  if (!value || value->empty()) return Default;
  std::string_view s = *value;
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  uint32_t n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') break;
    n = n * 10u + static_cast<uint32_t>(c - '0');
  }
  if (negative) n = 0u - n;
  return static_cast<int32_t>(n);
}

bool WritePrivateProfileString(std::string_view AppName, std::string_view KeyName, std::string_view String,
                               std::string_view FileName) {
  std::string_view section = TrimBlanks(AppName);
  std::string_view key = TrimBlanks(KeyName);
  if (HasLineBreakOrZero(section) || HasLineBreakOrZero(key) || HasLineBreakOrZero(String)) return false;
  if (key.find('=') != std::string_view::npos) return false;
  if (!key.empty() && (key.front() == '[' || key.front() == ';')) return false;

  // Read and saved under the save's lock of the file (the one a link leads to), which
  // every save of it takes: writers in other processes keep each other's keys, and the
  // lock needs no more right to the folder than the save does.
  const std::string entry = std::string(key) + "=" + std::string(String);
  auto make = [&](const fs::path& file, bool exists) -> std::optional<std::string> {
    std::vector<Line> lines;
    std::string newline = "\r\n";
    if (exists) {
      auto bytes = ReadFile(file);
      if (!bytes) return std::nullopt;
      lines = SplitLines(*bytes);
      // New lines end as the file's lines do.
      if (!lines.empty() && lines.front().ending == "\n") newline = "\n";
    }
    auto span = FindSection(lines, section);
    if (span) {
      if (auto at = FindKey(lines, *span, key)) {
        lines[*at].text = std::string(Parse(lines[*at].text).name) + "=" + std::string(String);
      } else {
        // After the section's last line that is not blank, so the blank lines before the
        // next section stay where they are.
        size_t last = span->header;
        for (size_t i = span->header + 1; i < span->end; ++i)
          if (!TrimBlanks(lines[i].text).empty()) last = i;
        if (lines[last].ending.empty()) lines[last].ending = EndingFor(lines[last].text, newline);
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(last + 1), Line{entry, newline});
      }
    } else {
      if (!lines.empty()) {
        if (lines.back().ending.empty()) lines.back().ending = EndingFor(lines.back().text, newline);
        if (!TrimBlanks(lines.back().text).empty()) lines.push_back({"", newline});
      }
      // Appended, not prefixed: GCC 12 at -O3 warns falsely on a prefix here.
      std::string header = "[";
      header.append(section).append("]");
      lines.push_back({std::move(header), newline});
      lines.push_back({entry, newline});
    }
    std::string out;
    for (const auto& l : lines) out += l.text + l.ending;
    return out;
  };
  try {
    return detail::SaveFileMadeFromIt(ResolvePath(FileName), make);
  } catch (const RuntimeError&) {
    return false;
  }
}

}  // namespace rt
