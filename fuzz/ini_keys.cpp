// Any file as the main, user, strategy, script and shuffles INI files (people edit them by
// hand): every per-key read of the INI objects reads it or stops with a numbered error,
// and never crashes, hangs or reads past its buffers.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "quillane/BJScriptINIFile.h"
#include "quillane/INIGoodies.h"
#include "quillane/theOrvaneINIFile.h"
#include "quillane/theShufflesINIFile.h"
#include "quillane/theStrategyINIFile.h"
#include "quillane/theUserINIFile.h"
#include "rt/error.h"
#include "rt/path.h"
#include "rt/state.h"
#include "rt/testing/scratch.h"

namespace {

namespace fs = std::filesystem;

// The pointer is set on the first call only, so every later call returns the same scratch folder
// without asking the helper again.
const fs::path& Folder() {
  static const fs::path* folder = &rt::testing::ProcessStartFolder("fuzz-ini-keys").Path();
  return *folder;
}

// Truncating means each input replaces the previous input's file whole instead of adding to it.
void Write(const std::string& name, const std::string& text) {
  std::ofstream out(Folder() / name, std::ios::binary | std::ios::trunc);
  out << text;
}

// Runs f; a numbered error of a value that does not fit is a clean stop.
void Run(const std::function<void()>& f) {
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    // Only these four numbers end a read quietly; any other number is printed with its message and
    // aborts, so the fuzzer records it as a crash. An exception that is not an rt::RuntimeError is
    // not caught here and leaves the input.
    switch (e.Number()) {
      case rt::err::InvalidCall:
      case rt::err::Overflow:
      case rt::err::SubscriptOutOfRange:
      case rt::err::TypeMismatch:
        return;
      default:
        std::fprintf(stderr, "unexpected error %d: %s\n", static_cast<int>(e.Number()), e.what());
        std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The folder is looked up before the reset; its static pointer survives every input, so each
  // input's files land in the same place.
  Folder();
  // Each input meets a freshly loaded library (its object counters would overflow).
  rt::ResetProcessState();
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The same bytes go under all five names, so one input reaches the key parsing of every reader
  // below.
  for (const char* name : {"Orvane.Ini", "User.Ini", "Strategy.Ini", "BJScript.Ini", "Shuffles.Ini"}) Write(name, text);
  // Each path is the current folder joined to the file name with a backslash, the form the file
  // system object is given below.
  const std::string cur = rt::CurDir().string();
  auto files = std::make_shared<wystrel::FileControl>();
  files->OrvaneIni(cur + "\\Orvane.Ini");
  files->UserIni(cur + "\\User.Ini");
  files->StrategyIni(cur + "\\Strategy.Ini");
  files->ShufflesIni(cur + "\\Shuffles.Ini");
  // The file system is installed as the shared one too, for the readers below that are not handed
  // it directly.
  quillane::INIFileSystem() = files;

  {
    quillane::theOrvaneINIFile main;
    main.HereIsAFileSystem(files);
    main.HereAreTheOPSettings(std::make_shared<wystrel::SoftwareSettings>());
    main.HereIsScreenIO(std::make_shared<wystrel::ScreenStuff>());
    main.HereIsABJPit(std::make_shared<ostrevin::EnvironmentObject>());
    // The general read runs first, so the box-card lookup meets whatever state it left, even after
    // a refusal.
    Run([&] { main.ReadYourData(); });
    Run([&] { main.BoxCardDescriptorEntry(1); });
  }
  {
    quillane::theUserINIFile user;
    auto settings = std::make_shared<wystrel::SoftwareSettings>();
    // Each call runs under its own Run, so a refusal in one read does not keep the later reads
    // from running.
    Run([&] { user.HereIsYourNeededData(files, settings); });
    Run([&] { user.AutoSaveOKMessage(); });
    Run([&] { user.OrvaneBanner(); });
    Run([&] { user.HelpListIsActive(); });
    Run([&] { user.HointerIsRound(); });
    Run([&] { user.UseHoleCardReader(); });
    Run([&] { user.DirectTableStartupRequested(); });
    Run([&] { user.theTopTenList(); });
    Run([&] { user.Top10ListEntry(1); });
    // The call takes env by reference, and it is emptied again for each input.
    std::string env;
    Run([&] { user.WeShouldPreloadTheENVFileFirst(env); });
  }
  {
    quillane::theStrategyINIFile strategy;
    strategy.HereIsAFileSystem(files);
    std::string item;
    // Three ids per reader; item is shared, so each tree and game-type read starts from what the
    // previous one left in it.
    for (int16_t id : {int16_t{1}, int16_t{7}, int16_t{12}}) {
      Run([&] { strategy.PlayingStrategyItem(id); });
      Run([&] { strategy.BettingStrategyItem(id); });
      Run([&] { strategy.ReadInBettingTreeData(id, item); });
      Run([&] { strategy.ReadInGameTypeData(id, item); });
    }
    Run([&] { strategy.ReadinStrategyControlValues(); });
    Run([&] { strategy.SetupPlayForTheseShoes(); });
  }
  {
    quillane::BJScriptINIFile script;
    Run([&] { script.OpenThisScript("S"); });
    for (int16_t n : {int16_t{1}, int16_t{2}}) Run([&] { script.thisScriptEntry(n); });
  }
  {
    quillane::theShufflesINIFile shuffles;
    Run([&] { shuffles.ReadYourData(); });
    Run([&] { shuffles.ShuffleDescripton("S"); });
    Run([&] { shuffles.BoxCardDescriptorEntry(1); });
  }
  return 0;
}
