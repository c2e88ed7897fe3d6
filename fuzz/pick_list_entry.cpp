// A strategy entry of any text as the pick lists split it: the first byte picks the list's
// rules and the strategy number, the rest is the entry. Every text gives a row, no row or a
// numbered error; the splitter and the count-field reader stay inside the 128-character
// field (the sanitizers watch the reads).
#include <cstdlib>
#include <string>
#include <vector>

#include "entry.h"
#include "rt/error.h"
#include "rt/testing/scratch.h"
#include "rt/fields.h"
#include "wystrel/OpSettings.h"

namespace {

// A start folder whose settings file gives converted names a key of 3.
void Folder() {
  static const bool ready = [] {
    const auto& start = rt::testing::ProcessStartFolder("fuzz-pick-list");
    wystrel::OpSettings s;
    s.EncryptionKey = 3;
    std::vector<uint8_t> bytes = rt::Encode(s);
    start.WriteFile("Settings.Bjf", std::string(bytes.begin(), bytes.end()));
    return true;
  }();
  (void)ready;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelvadrin::detail;
  if (size == 0) return 0;
  Folder();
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
