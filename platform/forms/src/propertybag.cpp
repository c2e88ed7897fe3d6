#include "forms/propertybag.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "forms/font.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/safesave.h"

namespace forms {

namespace {

// Strings keep every byte: backslash, line ends and other control bytes are escaped.
std::string Escape(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c < 0x20 || c == 0x7F) {
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

[[noreturn]] void BadEntry() { rt::Raise(rt::err::TypeMismatch); }

std::string Unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out.push_back(s[i]);
      continue;
    }
    if (i + 1 < s.size() && s[i + 1] == '\\') {
      out.push_back('\\');
      ++i;
      continue;
    }
    if (i + 3 < s.size() && s[i + 1] == 'x') {
      int hi = HexDigit(s[i + 2]);
      int lo = HexDigit(s[i + 3]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 3;
        continue;
      }
    }
    BadEntry();
  }
  return out;
}

template <class T>
T ParseWhole(std::string_view s) {
  T v{};
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) BadEntry();
  return v;
}

double ParseReal(std::string_view s) {
  double v = 0;
  if (!rt::TryParseNumber(s, v) || s.empty() || s.front() == ' ' || s.back() == ' ') BadEntry();
  // Past the double range is no number a bag writes (it would come back as "inf").
  if (!std::isfinite(v)) BadEntry();
  return v;
}

// A Single's text: a number that rounds to an infinite Single is no Single (it would come
// back as "inf", which no bag reads); the largest Single, as written, is one.
float ParseSingle(std::string_view s) {
  const double v = ParseReal(s);
  // &H and &O texts are whole numbers of 32 bits at most.
  if (s.front() == '&') return static_cast<float>(v);
  // Rounded once, from the text: through the double, a text just short of the midpoint past
  // the largest Single can round up to that midpoint, and from there to infinity.
  std::string text(s.front() == '+' ? s.substr(1) : s);
  for (char& c : text)
    if (c == 'd' || c == 'D') c = 'e';
  float f = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), f);
  if (ec == std::errc::result_out_of_range) {
    // Too small for a Single reads as the double rounds it (to zero or the least Single).
    if (std::fabs(v) >= 1) BadEntry();
    return static_cast<float>(v);
  }
  if (ec != std::errc() || end != text.data() + text.size()) BadEntry();
  return f;
}

std::string Real(double v, int digits) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.*g", digits, v);
  return buf;
}

std::string Encode(const rt::Variant& v) {
  const auto& raw = v.Raw();
  if (auto* p = std::get_if<int16_t>(&raw)) return "Integer:" + std::to_string(*p);
  if (auto* p = std::get_if<int32_t>(&raw)) return "Long:" + std::to_string(*p);
  if (auto* p = std::get_if<float>(&raw)) return "Single:" + Real(*p, 9);
  if (auto* p = std::get_if<double>(&raw)) return "Double:" + Real(*p, 17);
  if (auto* p = std::get_if<bool>(&raw)) return std::string("Boolean:") + (*p ? "True" : "False");
  if (auto* p = std::get_if<std::string>(&raw)) return "String:" + Escape(*p);
  if (v.IsObject()) {
    if (auto f = v.As<StdFont>()) {
      std::string flags;
      if (f->Italic()) flags += 'I';
      if (f->Underline()) flags += 'U';
      if (f->Strikethrough()) flags += 'S';
      if (flags.empty()) flags = "-";
      return "Font:" + Real(f->Size(), 9) + "," + std::to_string(f->Weight()) + "," + flags + "," + Escape(f->Name());
    }
  }
  BadEntry();
}

rt::Variant Decode(std::string_view type, std::string_view value) {
  if (type == "Integer") return rt::Variant(ParseWhole<int16_t>(value));
  if (type == "Long") return rt::Variant(ParseWhole<int32_t>(value));
  if (type == "Single") return rt::Variant(ParseSingle(value));
  if (type == "Double") return rt::Variant(ParseReal(value));
  if (type == "Boolean") {
    if (value == "True") return rt::Variant(true);
    if (value == "False") return rt::Variant(false);
    BadEntry();
  }
  if (type == "String") return rt::Variant(Unescape(value));
  if (type == "Font") {
    // size,weight,flags,name: the name is last, so it may hold commas.
    size_t a = value.find(',');
    size_t b = a == std::string_view::npos ? a : value.find(',', a + 1);
    size_t c = b == std::string_view::npos ? b : value.find(',', b + 1);
    if (c == std::string_view::npos) BadEntry();
    auto f = std::make_shared<StdFont>(Unescape(value.substr(c + 1)), ParseSingle(value.substr(0, a)));
    f->Weight(ParseWhole<int16_t>(value.substr(a + 1, b - a - 1)));
    std::string_view flags = value.substr(b + 1, c - b - 1);
    if (flags != "-") {
      for (char ch : flags) {
        if (ch == 'I') f->Italic(true);
        else if (ch == 'U') f->Underline(true);
        else if (ch == 'S') f->Strikethrough(true);
        else BadEntry();
      }
    }
    return FontVariant(f);
  }
  BadEntry();
}

}  // namespace

namespace detail {

bool SameValue(const rt::Variant& a, const rt::Variant& b) {
  if (a.IsObject() || b.IsObject()) {
    if (!a.IsObject() || !b.IsObject()) return false;
    auto fa = a.As<StdFont>();
    auto fb = b.As<StdFont>();
    if (fa && fb) return fa->SameAs(*fb);
    return a.ToObject() == b.ToObject();
  }
  if (a.Type() == rt::VarType::String || b.Type() == rt::VarType::String) {
    // Texts equal only texts: an empty text is not the number 0.
    return a.Type() == b.Type() && a.ToText() == b.ToText();
  }
  return a == b;
}

namespace {

// Closes an open file's descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { ::close(fd_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// Opens the file at `path` to read as the run time's channels do: a folder, pipe or
// socket at the name raises 75 from the look, so a pipe is never opened; the open does
// not wait, so a pipe that takes the file's place after the look is found by what was
// opened and refused as well, and a device is then put back to blocking.
int OpenToReadWithoutWaiting(const std::filesystem::path& path, struct stat& st) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) rt::Raise(rt::err::FileNotFound);
  if (fs::is_directory(status) || fs::is_fifo(status) || fs::is_socket(status))
    rt::Raise(rt::err::PathFileAccessError);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) rt::Raise(rt::err::FileNotFound);  // gone since the look
    rt::Raise(errno == EACCES ? rt::err::PermissionDenied : rt::err::PathFileAccessError);
  }
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
    ::close(fd);
    rt::Raise(rt::err::PathFileAccessError);
  }
  if (!S_ISREG(st.st_mode)) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  }
  return fd;
}

}  // namespace

std::string ReadFileBytes(const std::filesystem::path& path) {
  struct stat st {};
  const Descriptor file(OpenToReadWithoutWaiting(path, st));
  // A regular file past the bound is refused from its length; anything else (a device, a
  // file that grows while it is read) once the bytes read pass it.
  if (S_ISREG(st.st_mode) && st.st_size > kMostBagFileBytes) rt::Raise(rt::err::OutOfMemory);
  std::string bytes;
  if (S_ISREG(st.st_mode)) bytes.reserve(static_cast<size_t>(st.st_size) + 1);
  constexpr size_t kChunk = 64 * 1024;
  for (;;) {
    const size_t have = bytes.size();
    if (have > static_cast<size_t>(kMostBagFileBytes)) rt::Raise(rt::err::OutOfMemory);
    const size_t want = std::min(kChunk, static_cast<size_t>(kMostBagFileBytes) + 1 - have);
    bytes.resize(have + want);
    const ssize_t n = ::read(file.Get(), bytes.data() + have, want);
    bytes.resize(have + (n > 0 ? static_cast<size_t>(n) : 0));
    if (n == 0) break;
    if (n < 0 && errno != EINTR) rt::Raise(rt::err::DeviceIOError);
  }
  return bytes;
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  const std::filesystem::path folder = path.parent_path();
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) rt::Raise(rt::err::PathFileAccessError);
  // A failed save keeps the file saved before.
  rt::SaveFileSafely(path.string(), bytes);
}

}  // namespace detail

std::vector<std::pair<std::string, rt::Variant>>::iterator PropertyBag::Find(std::string_view name) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (rt::EqualsNoCase(it->first, name)) return it;
  return entries_.end();
}

std::vector<std::pair<std::string, rt::Variant>>::const_iterator PropertyBag::Find(std::string_view name) const {
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (rt::EqualsNoCase(it->first, name)) return it;
  return entries_.end();
}

rt::Variant PropertyBag::ReadProperty(const std::string& Name, const rt::Variant& DefaultValue) const {
  auto it = Find(Name);
  if (it == entries_.end()) return DefaultValue;
  // Readers get their own font object, so a control that changes it changes no bag.
  if (it->second.IsObject())
    if (auto f = it->second.As<StdFont>()) return FontVariant(f->Clone());
  return it->second;
}

void PropertyBag::WriteProperty(const std::string& Name, const rt::Variant& Value) {
  rt::Variant kept = Value;
  if (Value.IsObject())
    if (auto f = Value.As<StdFont>()) kept = FontVariant(f->Clone());
  auto it = Find(Name);
  if (it != entries_.end()) it->second = std::move(kept);
  else entries_.emplace_back(Name, std::move(kept));
}

void PropertyBag::WriteProperty(const std::string& Name, const rt::Variant& Value, const rt::Variant& DefaultValue) {
  if (detail::SameValue(Value, DefaultValue)) {
    auto it = Find(Name);
    if (it != entries_.end()) entries_.erase(it);
    return;
  }
  WriteProperty(Name, Value);
}

bool PropertyBag::Contains(std::string_view name) const { return Find(name) != entries_.end(); }

std::vector<std::string> PropertyBag::Names() const {
  std::vector<std::string> names;
  for (auto& e : entries_) names.push_back(e.first);
  return names;
}

std::string PropertyBag::ToText() const {
  std::string out;
  for (auto& [name, value] : entries_) out += name + "=" + Encode(value) + "\n";
  return out;
}

PropertyBag PropertyBag::FromText(std::string_view text) {
  PropertyBag bag;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos || eq == 0) BadEntry();
    std::string_view rest = line.substr(eq + 1);
    size_t colon = rest.find(':');
    if (colon == std::string_view::npos) BadEntry();
    bag.WriteProperty(std::string(line.substr(0, eq)), Decode(rest.substr(0, colon), rest.substr(colon + 1)));
  }
  return bag;
}

void PropertyBag::SaveToFile(const std::filesystem::path& path) const { detail::WriteFileBytes(path, ToText()); }

PropertyBag PropertyBag::LoadFromFile(const std::filesystem::path& path) {
  return FromText(detail::ReadFileBytes(path));
}

}  // namespace forms
