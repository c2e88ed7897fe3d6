// A playing-strategy entry of any text: the robot reads it or raises a numbered error
// that leaves it as it was; an entry it composes reads back to the same fields.
#include <cstdlib>

#include "pellarow/PlayControlRobot.h"
#include "strategy_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  strategy_fuzz::Folder();
  std::string text(reinterpret_cast<const char*>(data), size);
  // One line of the INI file: the entry's value cannot hold a line break.
  for (char& c : text)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  strategy_fuzz::Write("Strategy.Ini", "[Playing Strategies]\n09=" + text + "\n");
  pellarow::PlayControlRobot r;
  r.StrategyID(9);
  r.FileName("before");
  if (strategy_fuzz::Refused([&] { r.InputThisPlayingStrategyEntry(); })) {
    if (r.FileName() != "before" || r.ReadInFromIni()) std::abort();
    return 0;
  }
  bool written = false;
  if (strategy_fuzz::Refused([&] { written = r.OutPutThisPlayingStrategyEntry(); })) return 0;
  if (!written) std::abort();
  pellarow::PlayControlRobot back;
  back.StrategyID(9);
  back.InputThisPlayingStrategyEntry();
  if (rt::Trim(back.FileName()) != rt::Trim(r.FileName()) || back.Description() != r.Description() ||
      back.theInitialCountValue() != r.theInitialCountValue() ||
      back.TrueCountIsComputed() != r.TrueCountIsComputed() ||
      back.Entry().LowCardIndicator != r.Entry().LowCardIndicator ||
      back.Entry().HighCardIndicator != r.Entry().HighCardIndicator)
    std::abort();
  for (int16_t card = 1; card <= 10; ++card)
    if (back.CardValue(card) != r.CardValue(card)) std::abort();
  return 0;
}
