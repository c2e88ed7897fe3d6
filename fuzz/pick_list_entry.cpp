// A strategy entry of any text as the pick lists split it: the first byte picks the list's
// rules and the strategy number, the rest is the entry. Every text gives a row, no row or a
// numbered error; the splitter and the count-field reader stay inside the 128-character
// field (the sanitizers watch the reads).
#include <cstdlib>
#include <string>

#include "entry.h"
#include "rt/error.h"
#include "settings_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelvadrin::detail;
  if (size == 0) return 0;
  StartFolderWithScrambleKey("fuzz-pick-list");
  const uint8_t pick = data[0];
  const auto n = static_cast<int16_t>((pick >> 2) % 42 - 1);  // -1 .. 40
  EntryRules rules;
  switch (pick & 3) {
    case 0: rules = {false, false, true}; break;  // playing list
    case 1: rules = {false, true, false}; break;  // light and count lists
    case 2: rules = {true, false, false}; break;  // betting list
    default: rules = {false, true, false}; break;
  }
  std::string field;
  StoreEntryText(field, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  if (field.size() != kEntryTextLength) std::abort();
  try {
    SplitOutcome out;
    if (rules.betting) {
      pellarow::BettingStrategyTableEntry e;
      out = SplitEntry(field, n, rules, e);
    } else {
      pellarow::PlayingStrategyTableEntry e;
      out = SplitEntry(field, n, rules, e);
      if (out.present && (pick & 3) == 3) ReadCountFields(field, out.field4Start, out.field4End, e);
    }
    if (out.present && (!out.row || n < 0)) std::abort();
    if (out.field4Start > field.size() || out.field4End > field.size()) std::abort();
  } catch (const rt::RuntimeError&) {
  }
  return 0;
}
