// The profile functions on arbitrary file bytes: reads never fail and never copy more
// than the buffer holds; a write keeps every value that could be read before it and
// reads back as written.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "rt/format.h"
#include "rt/path.h"
#include "rt/profile.h"
#include "rt/testing/scratch.h"

namespace {

namespace fs = std::filesystem;

// The input's folder, the process's scratch start folder.
const fs::path& Folder() { return rt::testing::ProcessStartFolder("fuzz-profile").Path(); }

std::string Read(std::string_view section, std::string_view key, int32_t size = 64) {
  std::string buffer;
  int32_t n = rt::GetPrivateProfileString(section, key, "<none>", buffer, size, "input.ini");
  if (n < 0 || n >= size || buffer.size() != static_cast<size_t>(size) || buffer[static_cast<size_t>(n)] != '\0')
    std::abort();
  return buffer.substr(0, static_cast<size_t>(n));
}

// A name taken from the input, so that the fuzzer can reach the sections and keys it wrote.
std::string_view Piece(std::string_view data, size_t at, size_t length) {
  if (at >= data.size()) return {};
  return data.substr(at, length);
}

// Names as the profile functions compare them: without blanks around them.
std::string_view Name(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Folder();
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(Folder() / "input.ini", std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  const std::string_view sections[] = {"S", "BOX Parameters", Piece(bytes, 1, 4), Piece(bytes, 0, 8)};
  const std::string_view keys[] = {"K", "IntertwineFactor", Piece(bytes, 3, 3), Piece(bytes, 5, 6)};
  std::string before[4][4];
  for (int s = 0; s < 4; ++s)
    for (int k = 0; k < 4; ++k) {
      before[s][k] = Read(sections[s], keys[k]);
      rt::GetPrivateProfileInt(sections[s], keys[k], 0, "input.ini");
      Read(sections[s], keys[k], 1);
    }
  // Write one of the pairs; every other pair reads as before, the written one as written.
  const int ws = size > 0 ? data[0] % 4 : 0;
  const int wk = size > 1 ? data[1] % 4 : 0;
  const std::string value = "v" + std::to_string(size);
  if (rt::WritePrivateProfileString(sections[ws], keys[wk], value, "input.ini")) {
    if (Read(sections[ws], keys[wk]) != value) std::abort();
    for (int s = 0; s < 4; ++s)
      for (int k = 0; k < 4; ++k) {
        bool same = rt::EqualsNoCase(Name(sections[s]), Name(sections[ws])) &&
                    rt::EqualsNoCase(Name(keys[k]), Name(keys[wk]));
        if (!same && Read(sections[s], keys[k]) != before[s][k]) std::abort();
      }
  }
  return 0;
}
