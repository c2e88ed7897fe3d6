// A betting-tree row of any text: parsed into its four cells or refused with a numbered
// error; read through the strategy INI file by a tree method, every cell answers.
#include <array>
#include <cstdlib>

#include "pellarow/BettingMethods.h"
#include "strategy_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  strategy_fuzz::Folder();
  std::string text(reinterpret_cast<const char*>(data), size);
  std::array<int16_t, 4> cells{};
  strategy_fuzz::Refused([&] { pellarow::ParseBettingTreeRow(text, cells); });
  // One line of the INI file: the row's value cannot hold a line break.
  for (char& c : text)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  strategy_fuzz::Write("Strategy.Ini", "[Betting Strategies]\n2BettingTree=" + text + "\n4BettingTree=" + text + "\n");
  std::unique_ptr<pellarow::BetTreeBet> tree;
  if (strategy_fuzz::Refused([&] { tree = std::make_unique<pellarow::BetTreeBet>(); })) return 0;
  for (int16_t level = 1; level <= 5; ++level)
    for (int32_t result : {-99, 0, 99})
      for (int32_t count : {-1, 0, 1}) tree->BettingTreeValue(level, result, count);
  return 0;
}
