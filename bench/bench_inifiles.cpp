// A key read through the INI primitive from a 300-line file, against reading the file and
// scanning it for the key; the main INI reader's bulk read of a 300-line Orvane.Ini and the
// user INI file's user-data read of a full User.Ini, each against reading the whole file
// and scanning it for the section and key once per key the reader reads.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quillane/GenericINIFile.h"
#include "quillane/theOrvaneINIFile.h"
#include "quillane/theUserINIFile.h"
#include "rt/path.h"

namespace {

namespace fs = std::filesystem;

// Creates the scratch folder and Big.Ini on the first call and registers the folder's removal at
// exit. The path lives on the heap and is never freed. The exit handler is registered while the
// static is still being initialized, so it would run after a static path object's destructor;
// through the pointer, Folder() stays usable there.
const fs::path& Folder() {
  static const fs::path* folder = [] {
    auto* p = new fs::path(fs::temp_directory_path() / ("orvane-bench-ini-" + std::to_string(::getpid())));
    fs::create_directories(*p);
    rt::SetStartFolder(*p);
    std::ofstream out(*p / "Big.Ini", std::ios::binary);
    // Ten sections of one header plus 29 keys each make 300 CRLF-ended lines. Section 9 Key28 is
    // the very last line, so the lookups below must reach the end of the file.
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
  // The file name is set once, so the loop times only the lookup.
  g.theINIFileNameIs(File().string());
  for (auto _ : state) benchmark::DoNotOptimize(g.IniFileString("Section 9", "Key28"));
}
BENCHMARK(BM_IniFileString);

// Baseline: the whole file read, then scanned for the section and the key.
void BM_IniFileString_Baseline(benchmark::State& state) {
  const fs::path path = File();
  for (auto _ : state) {
    // The file is reopened and read whole on every iteration, so the baseline pays for opening and
    // reading each time.
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t section = bytes.find("[Section 9]");
    // The leading newline anchors the match at a line start. The 7 below is the length of
    // "\nKey28=", so the substring is the value up to the CR: "Value of key 28 in section 9".
    size_t key = bytes.find("\nKey28=", section);
    size_t end = bytes.find('\r', key);
    benchmark::DoNotOptimize(bytes.substr(key + 7, end - key - 7));
  }
}
BENCHMARK(BM_IniFileString_Baseline);

using Keys = std::vector<std::pair<std::string, std::string>>;

// The keys the bulk reader reads, in its order, one entry per read.
const Keys& MainKeys() {
  // A key read more than once is listed more than once (Casino Parameters OpportunityLimit appears
  // twice), so the baseline scans for it as often. The 51 entries fall into 12 sections.
  static const Keys keys = {
      {"Statistics", "TrackBSViolations"}, {"Visual Options", "CardImages"},
      {"Statistics", "AdvancedModeType"}, {"Statistics", "WeightedModeWindow"},
      {"Statistics", "TrackPlayerHands"}, {"Statistics", "KeepPreviousBreaks"},
      {"Statistics", "IncludeAcesInClumps"}, {"Statistics", "IncludeUnresolvedHands"},
      {"Cards and Shuffling", "PreferentialShuffleAt"}, {"Cards and Shuffling", "MaximumDecks"},
      {"Cards and Shuffling", "CardVerification"}, {"Cards and Shuffling", "SloppyIntertwine"},
      {"Cards and Shuffling", "AutoSaveTheShoe"}, {"Cards and Shuffling", "RandomWashPoint"},
      {"Cards and Shuffling", "RandomShuffleCode"}, {"Cards and Shuffling", "IncrementalShoe"},
      {"Playing Log", "PlayingLog"}, {"Casino Parameters", "TableLimit"},
      {"Casino Parameters", "PeopleLimit"}, {"Operational Parameters", "FreezeMode"},
      {"Operational Parameters", "QuendleMode"}, {"Operational Parameters", "EditEntries"},
      {"Operational Parameters", "AllowPlayersToRest"}, {"Operational Parameters", "PlayerRestShoeRange"},
      {"Operational Parameters", "MemoryConservation"}, {"Casino Parameters", "OpportunityLimit"},
      {"Operational Parameters", "MoneyVerification"}, {"Casino Parameters", "AllowScoutingPlayers"},
      {"Casino Parameters", "AllowDealerToking"}, {"Casino Parameters", "OpportunityLimit"},
      {"Statistics", "ShuffleAnalysis"}, {"Miscellaneous", "CasinoMode"},
      {"Casino Simulation", "Rounds"}, {"Sound Options", "Beeps"},
      {"Sound Options", "Speaker"}, {"Sound Options", "SoundCard"},
      {"Time Stamp", "Refresh"}, {"Operational Parameters", "DealerPlaysAllHands"},
      {"Operational Parameters", "IntermediateShuffleDisplay"}, {"Visual Options", "ShuffleDisplayCounts"},
      {"Casino Parameters", "OKToOverwrite"}, {"Visual Options", "RotateDoubleCard"},
      {"Casino Parameters", "OpportunityFrequency"}, {"Time Stamp", "Preload"},
      {"Miscellaneous", "Version"}, {"Visual Options", "Face"},
      {"Visual Options", "Felt"}, {"Speed Options", "MaximumSpeed"},
      {"Statistics", "BettingMeanMaximum"}, {"Casino Parameters", "Occupancy"},
      {"Orvane Beta", "Debug"},
  };
  return keys;
}

// The keys of the user-data read, one entry per read.
const Keys& UserKeys() {
  // 32 entries over 6 sections, with Logistics OnIlLegalPlay listed twice.
  static const Keys keys = {
      {"Logistics", "SequentialBetting"}, {"Logistics", "SlideDisplayCards"},
      {"User Modifiable", "UnlimitedBankRoll"}, {"Summary Statistics", "FirstBaseOpportunities"},
      {"Logistics", "RandomNumberGenerationMethod"}, {"Playing Log", "ManualPlayersOnly"},
      {"User Modifiable", "RandomNames"}, {"Logistics", "MidCardsAre"},
      {"User Modifiable", "GameNumber"}, {"Logistics", "PromptUserIniGameNo"},
      {"Visual", "CasinoClock"}, {"Logistics", "OnIlLegalPlay"},
      {"Logistics", "OnIlLegalPlay"}, {"User Modifiable", "OnIlLegalPlay"},
      {"Casino Environment", "DirectCasinoEntry"}, {"User Modifiable", "InitialBankRoll"},
      {"Visual", "ErasePayoffs"}, {"Logistics", "TuckHoleCard"},
      {"Visual", "MultiResolution"}, {"Visual", "ColorCodeStats"},
      {"User Modifiable", "ShowOriginalBetAfterwards"}, {"Logistics", "AllowPlayerSeatRotation"},
      {"Logistics", "DisplaySeatNumbers"}, {"Visual", "BlankBettingCircles"},
      {"Visual", "MessageBoxYPosition"}, {"Logistics", "ToggleAutoManualBet"},
      {"Logistics", "PlayerStatRadioButtons"}, {"Logistics", "ManualPlayerRestrictions"},
      {"Logistics", "RoundsCounterProgressBar"}, {"Summary Statistics", "IncludeSurrendersAsLosses"},
      {"Summary Statistics", "DisplayTheModeOnDealerBreaks"}, {"Logistics", "PlayButtonPrompts"},
  };
  return keys;
}

// A file holding every key, in sections of the given order, filled up with other keys of
// the same sections to `lines` lines, as an installed file carries its comments and
// further entries.
void WriteFileOf(const fs::path& path, const Keys& keys, int lines) {
  // Sections keep the order of their first appearance in keys, and that is the order they are
  // written in.
  std::vector<std::string> sections;
  for (const auto& k : keys)
    if (std::find(sections.begin(), sections.end(), k.first) == sections.end()) sections.push_back(k.first);
  std::ofstream out(path, std::ios::binary);
  int written = 0;
  // Filler lines per section, rounded down. For the main keys (51 entries, 12 sections, 300 lines)
  // it is 237 / 12 = 19, giving 291 lines. For the user keys (32, 6, 60) it is 22 / 6 = 3, giving
  // 56.
  const int fill = (lines - static_cast<int>(keys.size()) - static_cast<int>(sections.size())) /
                   static_cast<int>(sections.size());
  for (const auto& section : sections) {
    out << "[" << section << "]\r\n";
    ++written;
    // Filler comes before the section's real keys, so a scan for any key passes every filler line
    // of its section first.
    for (int i = 0; i < fill; ++i, ++written) out << "Other" << i << "=further entry " << i << "\r\n";
    for (const auto& k : keys)
      if (k.first == section) {
        // A repeated entry is written once per listing, which keys.size() above already counts.
        out << k.second << "=Yes\r\n";
        ++written;
      }
  }
  // Comment lines make up what the rounded-down fill left short, after the last section's keys: 9
  // for the main file, 4 for the user file.
  for (; written < lines; ++written) out << "; comment\r\n";
}

// Baseline: the whole file read and scanned for the section and the key, once per read.
void ScanEveryKey(const fs::path& path, const Keys& keys) {
  for (const auto& [section, key] : keys) {
    // Every entry reopens and rereads the whole file, so the reader's many keys are set against
    // one full read per key.
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = bytes.find("[" + section + "]");
    // Searching from the section header finds the key's first line after it. The offset key.size()
    // + 2 steps over the newline, the key and the equals sign, leaving the value "Yes".
    size_t line = bytes.find("\n" + key + "=", at);
    size_t end = bytes.find('\r', line);
    benchmark::DoNotOptimize(bytes.substr(line + key.size() + 2, end - line - key.size() - 2));
  }
}

fs::path MainFile() {
  // The file is written once, on the first call, and shared by the reader benchmark and its
  // baseline. Both call this before their timed loops.
  static const fs::path path = [] {
    fs::path p = Folder() / "Orvane.Ini";
    WriteFileOf(p, MainKeys(), 300);
    return p;
  }();
  return path;
}

fs::path UserFile() {
  static const fs::path path = [] {
    fs::path p = Folder() / "User.Ini";
    WriteFileOf(p, UserKeys(), 60);
    return p;
  }();
  return path;
}

void BM_ReadYourData(benchmark::State& state) {
  // Everything the reader is handed is built before the loop. Only ReadYourData is timed, repeated
  // on the same reader and file.
  auto files = std::make_shared<wystrel::FileControl>();
  files->OrvaneIni(MainFile().string());
  quillane::theOrvaneINIFile reader;
  reader.HereIsAFileSystem(files);
  reader.HereAreTheOPSettings(std::make_shared<wystrel::SoftwareSettings>());
  reader.HereIsScreenIO(std::make_shared<wystrel::ScreenStuff>());
  reader.HereIsABJPit(std::make_shared<ostrevin::EnvironmentObject>());
  for (auto _ : state) reader.ReadYourData();
}
BENCHMARK(BM_ReadYourData);

void BM_ReadYourData_Baseline(benchmark::State& state) {
  const fs::path path = MainFile();
  for (auto _ : state) ScanEveryKey(path, MainKeys());
}
BENCHMARK(BM_ReadYourData_Baseline);

void BM_ReadYourDataInto(benchmark::State& state) {
  auto files = std::make_shared<wystrel::FileControl>();
  files->UserIni(UserFile().string());
  auto settings = std::make_shared<wystrel::SoftwareSettings>();
  quillane::theUserINIFile user;
  user.HereIsYourNeededData(files, settings);
  wystrel::SystemStuff record;
  // The same settings object given at setup is passed on every read, and record is reused across
  // iterations.
  for (auto _ : state) user.ReadYourDataInto(settings, record);
}
BENCHMARK(BM_ReadYourDataInto);

void BM_ReadYourDataInto_Baseline(benchmark::State& state) {
  const fs::path path = UserFile();
  for (auto _ : state) ScanEveryKey(path, UserKeys());
}
BENCHMARK(BM_ReadYourDataInto_Baseline);

}  // namespace
