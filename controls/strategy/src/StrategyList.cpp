/*
 * Configures StrategyPickList in two ways. The playing list keeps a row for empty entries and lets
 * fill failures reach the caller. The LITE variant has its own design, skips missing objects and
 * stops on other failures. Accepted selections are reported as a playing strategy.
 */
#include "kelvadrin/StrategyList.h"

namespace kelvadrin {

namespace {

PickListRules PlayingRules() {
  PickListRules r;
  r.emptyEntryGivesRow = true;
  r.fallbackAlwaysNotPresent = true;
  r.failure = FillFailure::ToCaller;
  // Strategy numbers of 55 and above are refused on selection.
  r.highestRow = 55;
  return r;
}

PickListRules LightRules() {
  PickListRules r;
  r.noCommaFails = true;
  r.failure = FillFailure::SkipMissingObjectStop;
  r.highestRow = 50;
  return r;
}

const PickListDesign kPlayingDesign{"StrategyListBox", {0, 0, 1695, 345}, 1725, 345, "Select a Strategy"};
const PickListDesign kLightDesign{"StrategyListBox", {0, 0, 1725, 345}, 1725, 345, "Select a Strategy",
                                  false, "", true};

}  // namespace

StrategyList::StrategyList(QWidget* parent) : StrategyList(parent, PlayingRules(), kPlayingDesign) {}

StrategyList::StrategyList(QWidget* parent, const PickListRules& rules, const PickListDesign& design)
    : StrategyPickList(parent, rules, design) {}

// A number with no row is ignored here, unlike the ListIndex setter, which raises an error for it.
void StrategyList::SelectThisStrategy(int16_t v) {
  const int16_t row = RowOfStrategy(v);
  if (row >= 0) Box().ListIndex(row);
}

void StrategyList::Accepted(int16_t, int16_t number) {
  emit StrategySelectionChanged(static_cast<PlayingStrategyPossibilities>(number));
}

StrategyListLITE::StrategyListLITE(QWidget* parent) : StrategyList(parent, LightRules(), kLightDesign) {}

}  // namespace kelvadrin
