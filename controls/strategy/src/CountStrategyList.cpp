/*
 * The count-system list: a pick list of the count systems 11 to 38 whose fill also reads each
 * system's card values into a per-system table. Before filling it gives the shared strategy INI
 * object a fresh file system, and it marks the list filled once a fill ends normally; setting
 * CountStrategy fills it first if needed. Entries without a comma fail; failures for a missing
 * object are skipped and any other failure ends the fill silently. Its ListIndex is the box row
 * less one, and a pick raises StrategySelectionChanged with the number and the box text.
 */
#include "kelvadrin/CountStrategyList.h"

#include "entry.h"
#include "library.h"
#include "rt/error.h"

namespace kelvadrin {

namespace {

constexpr int16_t kLowest = 11;
constexpr int16_t kHighest = 38;

PickListRules CountRules() {
  PickListRules r;
  r.countRange = true;
  r.noCommaFails = true;
  r.failure = FillFailure::SkipMissingObjectStop;
  r.highestRow = 50;
  return r;
}

const PickListDesign kDesign{"StrategyListBox", {0, 0, 2325, 345}, 2340, 345, "Select a Count Strategy"};

// What a designer sees before the first fill replaces it.
constexpr const char* kDesignList[] = {
    "Uston Simple Plus/Minus", "Uston Advanced Plus/Minus", "Uston APC", "Uston SS", "Ace-Five",
    "Point Count", "Point Count II", "SS Count", "Clump Count", "Clump Track", "Hi-Opt I", "Hi-Opt II",
    "Revere Plus/Minus", "Revere Point Count", "Revere APC", "Patterson Plus/Minus", "Anderson Point Count",
    "Scoblete Point Count", "Ultimate Count", "Canfield Expert", "Canfield Master", "Red Seven", "Zen Count",
    "Woman's Count", "Omega II", "Wilson Point Count", "Ace-Six"};

}  // namespace

CountStrategyList::CountStrategyList(QWidget* parent) : StrategyPickList(parent, CountRules(), kDesign) {
  // Names shown at design time; the first fill replaces them.
  for (const char* name : kDesignList) StrategyPickList::AddItem(name);
}

bool CountStrategyList::Fill() {
  // A new default file system for the shared object, and so for every list of the library.
  ourFileControl = std::make_shared<wystrel::FileControl>();
  detail::ourStrategyINIFile().HereIsAFileSystem(ourFileControl);
  // A fill that a failure stopped silently leaves ourListIsFilled unset, so the next CountStrategy
  // set fills again.
  const bool ended = StrategyPickList::Fill();
  if (ended) ourListIsFilled = true;
  return ended;
}

void CountStrategyList::AddEntryRow(int16_t n) {
  // The table is indexed from the lowest system, so system 11 is entry 0 and system 38 is entry
  // 27.
  PlayingStrategyTableEntry& record = ourCountStrategyTable[static_cast<size_t>(n - kLowest)];
  detail::EntryRules rules{false, true, false};
  const std::string& field = detail::ourStrategyEntryText();
  detail::SplitOutcome split = detail::SplitEntry(field, n, rules, record);
  // With no row text the entry gives no row. A row that is not present keeps its row but gets no
  // item data or card values.
  if (!split.row) return;
  AddRow(*split.row, n);
  if (!split.present) return;
  // The new row is the last one, so its item data is set to the system number before the fourth
  // field's card values are read into the record.
  Box().ItemData(static_cast<int16_t>(Box().ListCount() - 1), n);
  detail::ReadCountFields(field, split.field4Start, split.field4End, record);
}

CountStrategyPossibilities CountStrategyList::CountStrategy() const {
  const int16_t row = Box().ListIndex();
  // With no row selected the result is 10, outside the 11 to 38 range that rows hold.
  return static_cast<CountStrategyPossibilities>(row < 0 ? int16_t{10} : StrategyOfRow(row));
}

void CountStrategyList::CountStrategy(CountStrategyPossibilities newCountStrategy) {
  if (!ourListIsFilled) InputCountStrategyDescriptions();
  const auto value = static_cast<int32_t>(newCountStrategy);
  // Systems outside 11 to 38 are ignored once the fill is done; a system with no row leaves the
  // selection unchanged.
  if (value < kLowest || value > kHighest) return;
  const int16_t row = RowOfStrategy(static_cast<int16_t>(value));
  if (row >= 0) Box().ListIndex(row);
}

const PlayingStrategyTableEntry& CountStrategyList::CountStrategyEntry(int16_t system) const {
  if (system < kLowest || system > kHighest) rt::Raise(rt::err::SubscriptOutOfRange);
  return ourCountStrategyTable[static_cast<size_t>(system - kLowest)];
}

int16_t CountStrategyList::CountValue(int16_t forThisCount, int16_t andThisCard) const {
  if (andThisCard < 0 || andThisCard > 13) rt::Raise(rt::err::SubscriptOutOfRange);
  // Card values are stored four per card and this reads the first of each four; card 13, e.g.,
  // reads element 52. Cards outside 0 to 13 and systems outside 11 to 38 raise a subscript error.
  return CountStrategyEntry(forThisCount).CardValue[static_cast<size_t>(andThisCard) * 4];
}

// Box row 0 reads as -1 and row 5 as 4.
int16_t CountStrategyList::ListIndex() const { return static_cast<int16_t>(Box().ListIndex() - 1); }

// The inverse: v is selected as row v + 1, checked to fit 16 bits.
void CountStrategyList::ListIndex(int16_t v) { Box().ListIndex(rt::CheckInt16(int32_t{v} + 1)); }

void CountStrategyList::Accepted(int16_t, int16_t number) {
  emit StrategySelectionChanged(static_cast<PlayingStrategyPossibilities>(number), Box().Text());
}

const StrategyPickList::Table& CountStrategyList::Properties() const {
  static const Table table = [] {
    // A copy of the common table with CountStrategy added, so the common table stays unchanged;
    // the copy is built once.
    Table t = CommonProperties();
    t.Add<int32_t>(
        "CountStrategy", static_cast<int32_t>(CountStrategyPossibilities::OrvaneAPC),
        [](const StrategyPickList& c) {
          return static_cast<int32_t>(static_cast<const CountStrategyList&>(c).CountStrategy());
        },
        [](StrategyPickList& c, int32_t v) {
          static_cast<CountStrategyList&>(c).CountStrategy(static_cast<CountStrategyPossibilities>(v));
        });
    return t;
  }();
  return table;
}

std::vector<std::string> CountStrategyList::ReadOrder() const {
  // CountStrategy is read first, and setting it fills the list if needed before the other settings
  // apply. DefaultContent is written but not read back.
  return {"CountStrategy", "BackColor", "ForeColor", "ToolTipText", "Font", "Enabled", "Text"};
}

std::vector<std::string> CountStrategyList::WriteOrder() const {
  return {"CountStrategy", "BackColor", "ForeColor", "ToolTipText", "Font", "DefaultContent", "Text", "Enabled"};
}

}  // namespace kelvadrin
