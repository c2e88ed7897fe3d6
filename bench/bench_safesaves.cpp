// Safe saves beside the same bytes, made once before the loop, written by hand the same
// safe way (savebyhand.h): a temporary file written, synced, closed and renamed, then the
// folder synced. A safe save costs the syncs; the rest should stay close to the hand-made
// version.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "rt/fields.h"
#include "rt/path.h"
#include "rt/profile.h"
#include "rt/record.h"
#include "rt/safesave.h"
#include "rt/testing/scratch.h"
#include "savebyhand.h"
#include "ulvarine/CardPersistence.h"
#include "ulvarine/aCardsFile.h"
#include "ulvarine/playCard.h"
#include "wystrel/OpSettings.h"
#include "wystrel/SoftwareSettings.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() { return rt::testing::ProcessStartFolder("bench-safesaves").Path(); }

std::shared_ptr<ulvarine::aCardsFile> CardsFile(int64_t n) {
  auto file = std::make_shared<ulvarine::aCardsFile>();
  for (int64_t i = 0; i < n; ++i) {
    auto card = std::make_shared<ulvarine::playCard>();
    card->RawValue(static_cast<int16_t>(100 * (i % 4 + 1) + i % 13 + 1));
    file->HereIsACard(card);
  }
  return file;
}

void BM_CardsFileSafeSave(benchmark::State& state) {
  Folder();
  ulvarine::CardPersistence persistence;
  persistence.UseThisBOCFileConditionally("bench.Cards");
  auto file = CardsFile(state.range(0));
  for (auto _ : state) file->SaveYourSelf();
  persistence.CloseTheABOCFile();
}
BENCHMARK(BM_CardsFileSafeSave)->Arg(416)->Arg(624);

void BM_Baseline_CardsFileByHand(benchmark::State& state) {
  auto file = CardsFile(state.range(0));
  rt::RecordWriter w;
  rt::WriteFields(w, ulvarine::CardsFileHeaderBlock{{ulvarine::kOrvaneFileStamp, 692169}, "a .Cards File",
                                                    file->NumberOfCards()});
  for (const auto& c : file->NewEnum()) rt::WriteFields(w, c->Data());
  const std::vector<uint8_t> bytes = w.Bytes();
  const fs::path target = Folder() / "hand.Cards";
  for (auto _ : state) bench::SaveByHand(target, bytes);
}
BENCHMARK(BM_Baseline_CardsFileByHand)->Arg(416)->Arg(624);

void BM_SettingsSafeSave(benchmark::State& state) {
  Folder();
  wystrel::SoftwareSettings settings;
  for (auto _ : state) settings.SaveToSettingsFile();
}
BENCHMARK(BM_SettingsSafeSave);

void BM_Baseline_SettingsByHand(benchmark::State& state) {
  const std::vector<uint8_t> bytes = rt::Encode(wystrel::OpSettings{});
  const fs::path target = Folder() / "hand.Bjf";
  for (auto _ : state) bench::SaveByHand(target, bytes);
}
BENCHMARK(BM_Baseline_SettingsByHand);

// A settings file of eight sections of eight keys; one value changes each time.
std::string SampleIni() {
  std::string text;
  for (int s = 1; s <= 8; ++s) {
    text += "[Section " + std::to_string(s) + "]\r\n";
    for (int k = 1; k <= 8; ++k) text += "Key" + std::to_string(k) + "=value " + std::to_string(s * k) + "\r\n";
    text += "\r\n";
  }
  return text;
}

void BM_ProfileWrite(benchmark::State& state) {
  const std::string text = SampleIni();
  bench::SaveByHand(Folder() / "Bench.Ini", text);
  int64_t n = 0;
  for (auto _ : state) rt::WritePrivateProfileString("Section 5", "Key4", std::to_string(++n % 10), "Bench.Ini");
}
BENCHMARK(BM_ProfileWrite);

void BM_Baseline_ProfileBytesByHand(benchmark::State& state) {
  const std::string text = SampleIni();
  const fs::path target = Folder() / "Hand.Ini";
  for (auto _ : state) bench::SaveByHand(target, text);
}
BENCHMARK(BM_Baseline_ProfileBytesByHand);

// The same save in a folder of many other files and in a folder of its own: a save looks
// at its own names only, so the other files cost it nothing.
void SaveInAFolderOf(benchmark::State& state, const char* name, int64_t others) {
  const fs::path folder = Folder() / name;
  fs::create_directories(folder);
  // Made once a process: the benchmark runs this again for every repetition.
  for (int64_t i = others - 1; i >= 0; --i) {
    const fs::path other = folder / ("Other" + std::to_string(i) + ".bin");
    if (fs::exists(other)) break;
    std::ofstream(other, std::ios::binary) << 'x';
  }
  const std::string bytes(4096, 's');
  const std::string path = (folder / "Saved.bin").string();
  for (auto _ : state) rt::SaveFileSafely(path, bytes);
}

void BM_SaveInAFolderOfManyFiles(benchmark::State& state) { SaveInAFolderOf(state, "Many", state.range(0)); }
BENCHMARK(BM_SaveInAFolderOfManyFiles)->Arg(10000);

void BM_Baseline_SaveInAnEmptyFolder(benchmark::State& state) { SaveInAFolderOf(state, "Empty", 0); }
BENCHMARK(BM_Baseline_SaveInAnEmptyFolder);

}  // namespace
