// A betting-strategy entry of any text: the robot reads it or raises a numbered error that
// leaves it as it was; an entry it read and writes back reads again to the same texts.
#include <cstdlib>

#include "pellarow/BetControlRobot.h"
#include "strategy_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  strategy_fuzz::Folder();
  pellarow::detail::Lib().HostSettings->MaxBettingStrategies(45);
  std::string text(reinterpret_cast<const char*>(data), size);
  // One line of the INI file: the entry's value cannot hold a line break.
  for (char& c : text)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  strategy_fuzz::Write("Strategy.Ini", "[Betting Strategies]\n09=" + text + "\n");
  pellarow::BetControlRobot r;
  r.StrategyID(9);
  r.FileName("before");
  if (strategy_fuzz::Refused([&] { r.InputThisBettingStrategyEntry(); })) {
    if (r.FileName() != "before" || r.ReadInFromIni()) std::abort();
    return 0;
  }
  if (!r.ReadInFromIni()) std::abort();
  if (!r.IsPresent()) return 0;
  bool written = false;
  if (strategy_fuzz::Refused([&] { written = r.OutPutThisBettingStrategyEntry(); })) return 0;
  if (!written) std::abort();
  pellarow::BetControlRobot back;
  back.StrategyID(9);
  back.InputThisBettingStrategyEntry();
  if (!back.IsPresent() || back.FileName() != r.FileName() || back.Description() != r.Description()) std::abort();
  return 0;
}
