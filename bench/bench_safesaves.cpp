// Safe saves beside the same bytes, made once before the loop, written by hand the same
// safe way (savebyhand.h): a temporary file written, synced, closed and renamed, then the
// folder synced. A safe save costs the syncs; the rest should stay close to the hand-made
// version.
#include <benchmark/benchmark.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/fields.h"
#include "rt/path.h"
#include "rt/profile.h"
#include "rt/record.h"
#include "rt/safesave.h"
#include "rt/testing/filefault.h"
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

// Several processes saving one file at once, each a fixed number of saves: the time they
// take together (a real time: they mostly wait), the longest single save, how evenly the
// lock goes round (the rate of the quickest process to finish against the slowest's) and
// the saves that failed. The baseline waits for another save in one blocking call with no
// bound, as saves once did; the saves under test look again at growing intervals, and at
// once when the save they wait for closes or moves its file, up to their bound.
//
// The team's rows: each process is a member of a team (a user of its own, with a group of
// its own as the primary one and the team as a supplementary group, umask 077) saving a
// file of the team that its members may read and write, in the team's folder; root only.
struct SaverReport {
  double seconds = 0;
  double longest = 0;
  int32_t failed = 0;
};

constexpr gid_t kTeam = 4321;

// The team's folder and file, made anew; the file's path.
std::string TeamFile() {
  const fs::path folder = Folder() / "Team";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / "Shared.bin";
  std::ofstream(file, std::ios::binary) << "team";
  if (::chown(folder.c_str(), 0, kTeam) != 0 || ::chmod(folder.c_str(), 0775) != 0 ||
      ::chown(file.c_str(), 60000, kTeam) != 0 || ::chmod(file.c_str(), 0660) != 0 ||
      ::chmod(Folder().c_str(), 0755) != 0)
    return {};
  return file.string();
}

// In a child: becomes the team's `nth` member.
bool BecomeTeamMember(int nth) {
  const uid_t user = static_cast<uid_t>(60000 + nth);
  const gid_t groups[] = {static_cast<gid_t>(user), kTeam};
  ::umask(077);
  return ::setgroups(2, groups) == 0 && ::setgid(groups[0]) == 0 && ::setuid(user) == 0;
}

void ProcessesSavingOneFile(benchmark::State& state, bool blocking, bool team = false) {
  using Clock = std::chrono::steady_clock;
  constexpr int kSaves = 200;
  const int processes = static_cast<int>(state.range(0));
  std::string path = (Folder() / "Shared.bin").string();
  if (team) {
    path = ::geteuid() == 0 ? TeamFile() : std::string();
    if (path.empty()) {
      state.SkipWithError("the team's rows need root, to act as its members");
      return;
    }
  }
  const std::string bytes(4096, 'p');
  std::optional<rt::testing::BlockingSaveLockWait> blockingWait;
  if (blocking) blockingWait.emplace();
  for (auto _ : state) {
    int go[2], back[2];
    if (::pipe(go) != 0 || ::pipe(back) != 0) state.SkipWithError("no pipe");
    std::vector<pid_t> children;
    for (int i = 0; i < processes; ++i) {
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::close(go[1]);
        ::close(back[0]);
        char c;
        if (::read(go[0], &c, 1) != 1 || (team && !BecomeTeamMember(i))) ::_exit(1);
        SaverReport report;
        const auto began = Clock::now();
        for (int k = 0; k < kSaves; ++k) {
          const auto before = Clock::now();
          try {
            rt::SaveFileSafely(path, bytes);
          } catch (...) {
            ++report.failed;
          }
          report.longest = std::max(report.longest, std::chrono::duration<double>(Clock::now() - before).count());
        }
        report.seconds = std::chrono::duration<double>(Clock::now() - began).count();
        ::_exit(::write(back[1], &report, sizeof report) == sizeof report ? 0 : 1);
      }
      children.push_back(pid);
    }
    ::close(go[0]);
    ::close(back[1]);
    const auto began = Clock::now();
    const std::string gate(static_cast<size_t>(processes), 'g');
    if (::write(go[1], gate.data(), gate.size()) != static_cast<ssize_t>(gate.size())) state.SkipWithError("no start");
    std::vector<SaverReport> reports;
    SaverReport r;
    while (::read(back[0], &r, sizeof r) == sizeof r) reports.push_back(r);
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    for (const pid_t pid : children) ::waitpid(pid, nullptr, 0);
    ::close(go[1]);
    ::close(back[0]);
    state.SetIterationTime(seconds);
    double longest = 0, quickest = 1e9, slowest = 0;
    int64_t failed = static_cast<int64_t>(processes - static_cast<int>(reports.size())) * kSaves;
    for (const SaverReport& s : reports) {
      longest = std::max(longest, s.longest);
      quickest = std::min(quickest, s.seconds);
      slowest = std::max(slowest, s.seconds);
      failed += s.failed;
    }
    state.counters["longest_ms"] = longest * 1000;
    state.counters["spread"] = quickest > 0 ? slowest / quickest : 0;
    state.counters["failed"] = static_cast<double>(failed);
  }
}

void BM_ProcessesSavingOneFile(benchmark::State& state) { ProcessesSavingOneFile(state, false); }
BENCHMARK(BM_ProcessesSavingOneFile)->Arg(8)->Arg(16)->Iterations(1)->UseManualTime();

void BM_Baseline_ProcessesSavingOneFileBlocking(benchmark::State& state) { ProcessesSavingOneFile(state, true); }
BENCHMARK(BM_Baseline_ProcessesSavingOneFileBlocking)->Arg(8)->Arg(16)->Iterations(1)->UseManualTime();

void BM_TeamSavingOneFile(benchmark::State& state) { ProcessesSavingOneFile(state, false, true); }
BENCHMARK(BM_TeamSavingOneFile)->Arg(8)->Iterations(1)->UseManualTime();

void BM_Baseline_TeamSavingOneFileBlocking(benchmark::State& state) { ProcessesSavingOneFile(state, true, true); }
BENCHMARK(BM_Baseline_TeamSavingOneFileBlocking)->Arg(8)->Iterations(1)->UseManualTime();

}  // namespace
