// The operational settings saved to and loaded from Settings.Bjf, each against writing or
// reading the same bytes in one call.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "rt/path.h"
#include "wystrel/SoftwareSettings.h"

namespace {

namespace fs = std::filesystem;

// Makes a per-process folder under the temp directory once, sets it as the start folder, and
// removes it at exit. The path is allocated and never freed, so the exit handler's own call to
// Folder() still reads a live path.
const fs::path& Folder() {
  static const fs::path* folder = [] {
    auto* p = new fs::path(fs::temp_directory_path() / ("orvane-bench-diskio-" + std::to_string(::getpid())));
    fs::create_directories(*p);
    rt::SetStartFolder(*p);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Folder(), ec);
    });
    return p;
  }();
  return *folder;
}

// Settings with every text filled, as a program saves them.
wystrel::SoftwareSettings Filled() {
  // Called first so the start folder exists and is set before any save writes Settings.Bjf.
  Folder();
  wystrel::SoftwareSettings s;
  s.OrvaneWebSite("www.example.org/tables");
  s.CardImages("Stuff\\Cards.Bmp");
  s.BettingMinimum(5);
  s.InitialBankroll(10000);
  return s;
}

std::vector<uint8_t> SavedBytes() {
  // Saves the filled settings, then reads Settings.Bjf back whole; these are the bytes the
  // baselines write or read in one call.
  Filled().SaveToSettingsFile();
  std::ifstream in(Folder() / "Settings.Bjf", std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void BM_SettingsSave(benchmark::State& state) {
  wystrel::SoftwareSettings s = Filled();
  for (auto _ : state) s.SaveToSettingsFile();
}
BENCHMARK(BM_SettingsSave);

void BM_Baseline_SettingsSave(benchmark::State& state) {
  const std::vector<uint8_t> bytes = SavedBytes();
  const std::string path = (Folder() / "raw.Bjf").string();
  for (auto _ : state) {
    // Opens, writes at offset 0, truncates to the byte count and closes on each pass; the truncate
    // drops any longer content left in the file.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
    benchmark::DoNotOptimize(::pwrite(fd, bytes.data(), bytes.size(), 0));
    benchmark::DoNotOptimize(::ftruncate(fd, static_cast<off_t>(bytes.size())));
    ::close(fd);
  }
}
BENCHMARK(BM_Baseline_SettingsSave);

void BM_SettingsLoad(benchmark::State& state) {
  // Writes Settings.Bjf so the load has a file to read; the bytes it returns are not needed here.
  SavedBytes();
  wystrel::SoftwareSettings s;
  for (auto _ : state) {
    s.LoadFromSettingsFile();
    benchmark::DoNotOptimize(s.BettingMinimum());
  }
}
BENCHMARK(BM_SettingsLoad);

void BM_Baseline_SettingsLoad(benchmark::State& state) {
  const std::vector<uint8_t> bytes = SavedBytes();
  // Sized to the saved file, so each pread asks for exactly the saved byte count.
  std::vector<uint8_t> read(bytes.size());
  const std::string path = (Folder() / "Settings.Bjf").string();
  for (auto _ : state) {
    int fd = ::open(path.c_str(), O_RDONLY);
    benchmark::DoNotOptimize(::pread(fd, read.data(), read.size(), 0));
    ::close(fd);
  }
}
BENCHMARK(BM_Baseline_SettingsLoad);

}  // namespace
