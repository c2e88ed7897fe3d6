/*
 * Parses one strategy entry of the form FileName,Description,field3 field4 … from the fixed-length
 * entry field. SplitEntry finds the two commas, restores converted names and reads presence from
 * field 4. It returns where field 4 lay, so ReadCountFields can carry on from there for count
 * entries. Part and EndOfField clamp every position to the field, so malformed or short text never
 * indexes past its end.
 */
#include "entry.h"

#include <algorithm>

#include "library.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/format.h"
#include "wystrel/FileIoObject.h"

namespace kelvadrin::detail {

namespace {

constexpr size_t kNone = std::string::npos;

// The characters [from, to) of the field, both ends kept inside it.
std::string Part(const std::string& field, size_t from, size_t to) {
  // Example: Part("abc", 2, 9) clamps `to` to 3 and gives "c". A `to` before `from` is raised to
  // `from` and gives empty text.
  from = std::min(from, field.size());
  to = std::clamp(to, from, field.size());
  return field.substr(from, to - from);
}

// From a position to the next blank, or to the end of the field.
size_t EndOfField(const std::string& field, size_t from) {
  // A start at or past the end gives the field's size without searching, so callers that step one
  // past a blank get an empty span.
  size_t blank = from < field.size() ? field.find(' ', from) : kNone;
  return blank == kNone ? field.size() : blank;
}

int16_t WholeNumber(const std::string& text) { return rt::CInt(rt::TextToDouble(text)); }

}  // namespace

void StoreEntryText(std::string& field, std::string_view entry) {
  // Example: a 5-character entry keeps its 5 characters followed by 123 blanks, and a
  // 200-character entry keeps only its first 128.
  field.assign(entry.substr(0, kEntryTextLength));
  field.resize(kEntryTextLength, ' ');
}

std::string RestoreEntryText(const std::string& text) { return wystrel::DecryptMessageWith(text, EntryKey()); }

std::string RestoreTrimmedEntryText(const std::string& text) { return rt::Trim(RestoreEntryText(text)); }

bool TruthValue(std::string_view text) {
  const std::string t = rt::Trim(text);
  if (rt::EqualsNoCase(t, "True")) return true;
  if (rt::EqualsNoCase(t, "False")) return false;
  // Any other text goes through TextToDouble, so "0" is false and "-1" is true.
  return rt::TextToDouble(t) != 0;
}

std::string FallbackText(int16_t n, const EntryRules& rules) {
  // Only strategy -1 can get "Empty Seat", and only when the rules allow it. Every other number,
  // other negatives included, gets "Not Present".
  return n == -1 && !rules.fallbackAlwaysNotPresent ? "Empty Seat" : "Not Present";
}

template <class Record>
SplitOutcome SplitEntry(const std::string& field, int16_t n, const EntryRules& rules, Record& record) {
  SplitOutcome out;
  const size_t c1 = field.find(',');
  if (c1 == kNone) {
    // Leaving `row` without a value means the entry adds no row at all.
    if (rules.noCommaFails) rt::Raise(rt::err::InvalidCall);
    return out;
  }
  record.FileName = Part(field, 0, c1);
  const size_t c2 = field.find(',', c1 + 1);
  if (c2 == kNone) {
    // With a single comma there is no description, but the entry still gives the fallback row, and
    // FileName is already set.
    out.row = FallbackText(n, rules);
    return out;
  }
  record.Description = Part(field, c1 + 1, c2);
  if (rules.betting) {
    // A backslash anywhere after the second comma marks the entry converted; its position does not
    // matter.
    if (field.find('\\', c2 + 1) != kNone) {
      record.TextConverted = true;
      record.FileName = RestoreTrimmedEntryText(record.FileName);
      record.Description = RestoreEntryText(record.Description);
    }
    // Field 4 is the one character after the second comma. Example: "m,Manual,1" has its second
    // comma at 8, so the span is [9, 10), which is "1". When the comma ends the field, the span is
    // empty.
    out.field4Start = c2 + 1;
    out.field4End = std::min(c2 + 2, field.size());
  } else {
    const size_t b1 = field.find(' ', c2 + 1);
    record.TextConverted = false;
    if (b1 != kNone) {
      record.TextConverted = TruthValue(Part(field, c2 + 1, b1));
      if (record.TextConverted) {
        record.FileName = RestoreTrimmedEntryText(record.FileName);
        record.Description = RestoreEntryText(record.Description);
      }
    }
    // Without a blank after field 3 the search for field 4's end starts at the beginning.
    out.field4Start = b1 == kNone ? 0 : b1 + 1;
    out.field4End = EndOfField(field, out.field4Start);
  }
  record.StrategyIsPresent = TruthValue(Part(field, out.field4Start, out.field4End));
  // A negative n is never reported present, even when field 4 says true, so strategy -1 always
  // shows its fallback text.
  out.present = n >= 0 && record.StrategyIsPresent;
  out.row = out.present ? record.Description : FallbackText(n, rules);
  return out;
}

template SplitOutcome SplitEntry(const std::string&, int16_t, const EntryRules&, pellarow::PlayingStrategyTableEntry&);
template SplitOutcome SplitEntry(const std::string&, int16_t, const EntryRules&, pellarow::BettingStrategyTableEntry&);

void ReadCountFields(const std::string& field, size_t field4Start, size_t field4End,
                     pellarow::PlayingStrategyTableEntry& record) {
  // The initial count is read from the span passed in as field 4. The next three whole numbers
  // each end at the following blank. For "0 -1 1 -999 0 4 …" they are 1, -999 and 0, and card 1 is
  // 4. Past the end, Part gives empty text to WholeNumber.
  record.theInitialCountValue = WholeNumber(Part(field, field4Start, field4End));
  size_t at = field4End + 1;
  int16_t* whole[] = {&record.theTrueCountIsComputed, &record.LowCardIndicator, &record.HighCardIndicator};
  for (int16_t* target : whole) {
    const size_t end = EndOfField(field, at);
    *target = WholeNumber(Part(field, at, end));
    at = end + 1;
  }
  for (size_t card = 1; card <= 13; ++card) {
    // The loop stops quietly when the text runs out or a card field has no blank after it. Later
    // cards are not written, so ten card fields leave cards 11 to 13 as they were.
    if (at >= field.size()) return;
    const size_t blank = field.find(' ', at);
    if (blank == kNone) return;
    // Each card goes into every fourth slot, card * 4: card 1 lands in slot 4 and card 13 in slot
    // 52. Val reads only the leading number of the field.
    record.CardValue[card * 4] = rt::CInt(rt::Val(Part(field, at, blank)));
    at = blank + 1;
  }
}

}  // namespace kelvadrin::detail
