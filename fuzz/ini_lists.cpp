// Any one-line value under every list key of the INI files: the list readers of the main,
// drills, script and shuffles files read it or stop with run-time error 5, 6 or 9, and
// never read past it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "quillane/BJScriptINIFile.h"
#include "quillane/INIGoodies.h"
#include "quillane/theDrillsINIFile.h"
#include "quillane/theOrvaneINIFile.h"
#include "quillane/theShufflesINIFile.h"
#include "rt/array.h"
#include "rt/error.h"
#include "rt/path.h"
#include "rt/state.h"
#include "rt/testing/scratch.h"

namespace {

namespace fs = std::filesystem;

// As in the key fuzzer: the folder is looked up once, and every input reuses it.
const fs::path& Folder() {
  static const fs::path* folder = &rt::testing::ProcessStartFolder("fuzz-ini-lists").Path();
  return *folder;
}

void Write(const std::string& name, const std::string& text) {
  std::ofstream out(Folder() / name, std::ios::binary | std::ios::trunc);
  out << text;
}

// Runs f; only the numbered errors the list readers may raise are a clean stop.
void Run(const std::function<void()>& f) {
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    // Any other number is printed with its message and aborts the input, so a list reader that
    // fails in a new way shows up as a crash.
    if (e.Number() != 5 && e.Number() != 6 && e.Number() != 9) {
      std::fprintf(stderr, "unexpected error %d: %s\n", static_cast<int>(e.Number()), e.what());
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Folder();
  // Each input meets a freshly loaded library (its object counters would overflow after
  // 32,767 main readers).
  rt::ResetProcessState();
  std::string value(reinterpret_cast<const char*>(data), size);
  // One line of an INI file: a value cannot hold a line break.
  for (char& c : value)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  // The trailing break puts each key on its own line when the value is joined in; an input of
  // "1,2" gives the line "SloppyIntertwine=1,2".
  const std::string v = value + "\n";
  const std::string cur = rt::CurDir().string();

  // Every list key of the main file gets the same value, spread over its three sections, so one
  // input reaches each list reader at once.
  Write("Orvane.Ini", "[Cards and Shuffling]\nSloppyIntertwine=" + v + "Deck2Collision=" + v + "Deck3Collision=" + v +
                          "Deck4Collision=" + v + "ZoneData31=" + v + "ZoneData61=" + v + "ZoneData81=" + v +
                          "[Statistics]\nShuffleAnalysis=" + v + "[Clump-card Settings]\nClumpValues=" + v);
  Write("Shuffles.Ini", "[Cards and Shuffling]\nSloppyIntertwine=" + v + "Deck2Collision=" + v + "Deck3Collision=" +
                            v + "Deck4Collision=" + v + "PickBuffer1=" + v + "ZoneData61=" + v +
                            "BoxCardOrder01=" + v + "[Shuffle Descriptions]\nS=" + v);
  // Hand001 is the entry the drills reads below ask for, since hand starts at 1.
  Write("Pemmit.Ini", "[Practice Hands]\nHand001=" + v + "[Illustrious18 Hands]\nHand001=" + v +
                          "[Soft-hand Practice]\nHand001=" + v);
  // Entries=1 makes entry 1 the script's only entry, and it is the entry read below.
  Write("BJScript.Ini", "[Script: S]\nEntries=1\nDescription=" + v + "File1=" + v);

  auto files = std::make_shared<wystrel::FileControl>();
  // Only the main and drills file names are registered; the shuffles and script readers below are
  // not handed this object.
  files->OrvaneIni(cur + "\\Orvane.Ini");
  files->PemmitIni(cur + "\\Pemmit.Ini");
  quillane::INIFileSystem() = files;

  {
    quillane::theOrvaneINIFile main;
    main.HereIsAFileSystem(files);
    main.HereAreTheOPSettings(std::make_shared<wystrel::SoftwareSettings>());
    main.HereIsScreenIO(std::make_shared<wystrel::ScreenStuff>());
    main.HereIsABJPit(std::make_shared<ostrevin::EnvironmentObject>());
    Run([&] { main.ReadYourData(); });
    // A new reader for each row count, 2, 3 and 4, so each prewash load starts from a freshly
    // built object; the table's rows run from 1 to n and its columns from 1 to 20.
    for (int32_t n : {2, 3, 4}) {
      quillane::theOrvaneINIFile once;
      once.HereIsAFileSystem(files);
      rt::Array<int16_t> table({{1, n}, {1, 20}});
      Run([&] { once.LoadPreWashData(table); });
    }
    // The bounds are 8 by 6 by 40, all starting at 1, so any index the parsed value produces
    // outside them is checked against these limits.
    rt::Array<int16_t> zones({{1, 8}, {1, 6}, {1, 40}});
    Run([&] { main.LoadZoneShuffleShit(zones); });
    rt::Array<int16_t> clumps(1, 10);
    Run([&] { main.LoadClumpTrackValues(clumps); });
  }
  {
    quillane::theShufflesINIFile shuffles;
    // The shuffles prewash table has 3 rows and 17 columns, both starting at 1.
    rt::Array<int16_t> table({{1, 3}, {1, 17}});
    Run([&] { shuffles.LoadPreWashData(table); });
    Run([&] { shuffles.ReadInPickBufferData(1, 4); });
    Run([&] { shuffles.ReadInZoneData(6, 1); });
    Run([&] { shuffles.ReadYourData(); });
    // These calls are not under Run, so any error they raise ends the input as a failure; both
    // answers must be exactly 128 characters whatever the value holds.
    if (shuffles.BoxCardDescriptorEntry(1).size() != 128 || shuffles.ShuffleDescripton("S").size() != 128)
      std::abort();
  }
  {
    quillane::theDrillsINIFile drills;
    // The drills reader is pointed at the same Pemmit path that was registered above.
    drills.INIFile().theINIFileNameIs(files->PemmitIni());
    // The four card values and the decision are outputs passed by reference; they start at zero
    // for each input.
    int16_t hand = 1, c1 = 0, c2 = 0, up = 0, decision = 0;
    Run([&] { drills.HandPracticeDecision(hand, c1, c2, up, decision); });
    Run([&] { drills.IllustriousHandItem(hand, c1, c2, up); });
    Run([&] { drills.SoftHandPracticeItem(hand, c1, c2, up); });
  }
  {
    quillane::BJScriptINIFile script;
    Run([&] { script.OpenThisScript("S"); });
    Run([&] { script.thisScriptEntry(1); });
  }
  return 0;
}
