// A key read through the INI primitive from a 300-line file, against reading the file and
// scanning it for the key.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "quillane/GenericINIFile.h"
#include "rt/path.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path* folder = [] {
    auto* p = new fs::path(fs::temp_directory_path() / ("orvane-bench-ini-" + std::to_string(::getpid())));
    fs::create_directories(*p);
    rt::SetStartFolder(*p);
    std::ofstream out(*p / "Big.Ini", std::ios::binary);
    for (int s = 0; s < 10; ++s) {
      out << "[Section " << s << "]\r\n";
      for (int k = 0; k < 29; ++k) out << "Key" << k << "=Value of key " << k << " in section " << s << "\r\n";
    }
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Folder(), ec);
    });
    return p;
  }();
  return *folder;
}

fs::path File() { return Folder() / "Big.Ini"; }

void BM_IniFileString(benchmark::State& state) {
  quillane::GenericINIFile g;
  g.theINIFileNameIs(File().string());
  for (auto _ : state) benchmark::DoNotOptimize(g.IniFileString("Section 9", "Key28"));
}
BENCHMARK(BM_IniFileString);

// Baseline: the whole file read, then scanned for the section and the key.
void BM_IniFileString_Baseline(benchmark::State& state) {
  const fs::path path = File();
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t section = bytes.find("[Section 9]");
    size_t key = bytes.find("\nKey28=", section);
    size_t end = bytes.find('\r', key);
    benchmark::DoNotOptimize(bytes.substr(key + 7, end - key - 7));
  }
}
BENCHMARK(BM_IniFileString_Baseline);

}  // namespace
