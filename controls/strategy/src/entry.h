#pragma once
// One strategy entry as the pick lists read it: stored left-aligned in the 128-character
// entry field, split at its commas and blanks, converted names restored, and (for the count
// list) the count fields read. Every position stays inside the field: any text gives a
// row, no row, or a numbered error.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "pellarow/BetControlRobot.h"
#include "pellarow/PlayControlRobot.h"

namespace kelvadrin::detail {

inline constexpr size_t kEntryTextLength = 128;

// Cut to 128 characters or filled up with blanks to 128.
void StoreEntryText(std::string& field, std::string_view entry);

// Names stored converted, restored with the installation's key; a character code that
// would leave 1..255 raises 5. The trimmed form loses leading and trailing blanks.
std::string RestoreEntryText(const std::string& text);
std::string RestoreTrimmedEntryText(const std::string& text);

// A number (0 false, any other true) or the word True or False; anything else raises 13.
bool TruthValue(std::string_view text);

// How a list reads fields 3 and 4 and what it does with an entry without a comma or a
// description.
struct EntryRules {
  // Betting entries: a "\" after the second comma marks the names converted and the one
  // character after that comma tells presence. Playing entries: fields 3 and 4 end at
  // blanks.
  bool betting = false;
  // Without a comma: a failure (5) instead of no row.
  bool noCommaFails = false;
  // The fallback row is "Not Present" also for strategy -1 (else "Empty Seat" there).
  bool fallbackAlwaysNotPresent = false;
};

// The text of the fallback row of strategy n.
std::string FallbackText(int16_t n, const EntryRules& rules);

// Where field 4 of the last entry split ended (the blank that closed it, or the end of the
// field), for the count fields that follow it.
struct SplitOutcome {
  std::optional<std::string> row;  // no value: the entry gives no row
  bool present = false;            // the row is the description of a present strategy
  size_t field4Start = 0;
  size_t field4End = 0;
};

// Splits the field (128 characters) of strategy n into the record's FileName,
// Description, TextConverted and StrategyIsPresent.
template <class Record>
SplitOutcome SplitEntry(const std::string& field, int16_t n, const EntryRules& rules, Record& record);

// The count fields of a present playing entry whose field 4 is [start, end): the initial
// count, true-count factor and hole-card indicators (whole numbers, 13 when not), then the
// card values of column 1 for cards 1 to 13 (leading number rounded halves to even),
// stopping at the first card field that no blank follows.
void ReadCountFields(const std::string& field, size_t field4Start, size_t field4End,
                     pellarow::PlayingStrategyTableEntry& record);

extern template SplitOutcome SplitEntry(const std::string&, int16_t, const EntryRules&,
                                        pellarow::PlayingStrategyTableEntry&);
extern template SplitOutcome SplitEntry(const std::string&, int16_t, const EntryRules&,
                                        pellarow::BettingStrategyTableEntry&);

}  // namespace kelvadrin::detail
