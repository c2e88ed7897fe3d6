/*
 * The betting strategy list on the shared pick-list engine. It lists betting entries and accepts
 * strategy numbers up to 49. Fill failures other than a missing object are reported under
 * "BettingStrategyList::" and its description. SelectThisStrategy changes the row quietly, while a
 * user's pick raises StrategySelectionChanged.
 */
#include "kelvadrin/BetStrategyList.h"

namespace kelvadrin {

namespace {

constexpr const char* kFillStep = "LoadStrategiesFromIniFile";

PickListRules BettingRules() {
  PickListRules r;
  r.betting = true;
  r.failure = FillFailure::SkipMissingObjectReport;
  r.highestRow = 50;
  r.errorSource = "BettingStrategyList::";
  r.errorDescription = "InputBettingStrategyDescriptions";
  return r;
}

const PickListDesign kDesign{"BetStrategyListBox", {0, 0, 2655, 360}, 2640, 345, "Select a Strategy", true,
                             "Click the down-arrow to open the Betting Strategy List"};

}  // namespace

BetStrategyList::BetStrategyList(QWidget* parent) : StrategyPickList(parent, BettingRules(), kDesign) {}

void BetStrategyList::SelectThisStrategy(int16_t v) {
  const int16_t row = RowOfStrategy(v);
  if (row < 0) return;
  const int16_t before = Box().ListIndex();
  // Set before the change so that the Accepted call the change triggers skips the event.
  ourQuietSelection = true;
  Box().ListIndex(row);
  // Selecting the row already selected selects nothing: no pick is left to keep quiet.
  if (row == before) ourQuietSelection = false;
}

void BetStrategyList::Accepted(int16_t, int16_t number) {
  // The flag is cleared on every acceptance, so only the one acceptance after a quiet selection is
  // silenced.
  if (!ourQuietSelection) emit StrategySelectionChanged(static_cast<BettingStrategyPossibilities>(number));
  ourQuietSelection = false;
}

std::vector<std::string> BetStrategyList::ReadOrder() const {
  // The fill runs after the tooltip and before the font is restored; ReadStep performs it when the
  // engine reaches this name.
  return {"Enabled", "BackColor", "ForeColor", "Text", "ToolTipText", kFillStep, "Font"};
}

void BetStrategyList::ReadStep(const std::string& name) {
  if (name == kFillStep) LoadStrategiesFromIniFile();
}

}  // namespace kelvadrin
