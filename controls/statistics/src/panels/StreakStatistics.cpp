/*
 * Shows win and lose streak statistics in a window whose client area is filled by one WinLoseTRIO
 * control. The Close menu unloads the window. The Options menu holds a Streak Display submenu
 * (percentages, a "-" separator entry, raw data) and Refresh. Data arrives through
 * HereIsTheStreakData, usually from StreakStatsPopup, which fills the shared default instance and
 * then shows it. Display-type changes and refreshes reach the control only once data has arrived;
 * before that, RefreshScreen does nothing.
 */
#include "morquell/StreakStatistics.h"

#include <QCloseEvent>
#include <QResizeEvent>

#include "forms/controlarray.h"
#include "forms/extender.h"
#include "forms/libraryform.h"
#include "forms/units.h"

namespace morquell {

namespace {
constexpr int kClientWidth = 6480;
constexpr int kClientHeight = 1710;
}  // namespace

StreakStatisticsScreen::StreakStatisticsScreen() {
  setObjectName("StreakStatisticsScreen");
  Caption("Win/Lose Streak Statistics");
  menuClose_ = new forms::MenuItem(this, "menuClose", "&Close");
  AddMenu(menuClose_);
  menuOptions_ = new forms::MenuItem(this, "menuOptions", "&Options");
  mnuStreakDisplay_ = menuOptions_->AddItem("mnuStreakDisplay", "&Streak Display");
  const char* const as[] = {"as &Percentages", "-", "as &Raw Data"};
  // k runs 1 to 3 and picks as[k - 1], so each submenu entry calls DisplayAs with its own 1-based
  // position; the separator is entry 2.
  for (int16_t k = 1; k <= 3; ++k) {
    forms::MenuItem* item = mnuStreakDisplay_->AddItem("menuStreakDisplayAS", as[k - 1]);
    connect(item, &forms::MenuItem::Click, this, [this, k] { DisplayAs(k); });
  }
  menuRefreshScreen_ = menuOptions_->AddItem("menuRefreshScreen", "&Refresh");
  AddMenu(menuOptions_);
  ClientSizeTwips(kClientWidth, kClientHeight);
  WinLoseStreaks_ = Place<WinLoseTRIO>("WinLoseStreaks", 0, 0, ClientArea());

  // The lambda captures nothing, so it unloads the shared instance through LibraryForm rather than
  // this object.
  connect(menuClose_, &forms::MenuItem::Click, this, [] { Unload(); });
  connect(menuRefreshScreen_, &forms::MenuItem::Click, this, [this] { RefreshScreen(); });

  // Loading: the percentages display.
  DisplayAs(1);
}

StreakStatisticsScreen::~StreakStatisticsScreen() = default;

StreakStatisticsScreen& StreakStatisticsScreen::DefaultInstance() {
  return forms::LibraryForm<StreakStatisticsScreen>::Instance();
}
bool StreakStatisticsScreen::Loaded() { return forms::LibraryForm<StreakStatisticsScreen>::Loaded(); }
void StreakStatisticsScreen::Unload() { forms::LibraryForm<StreakStatisticsScreen>::Unload(); }

// Index is 1-based over the submenu's items: 1 is percentages, 2 the separator, 3 raw data. Any
// other value raises the missing-element error before indexing.
forms::MenuItem& StreakStatisticsScreen::menuStreakDisplayAS(int16_t Index) const {
  const auto& items = mnuStreakDisplay_->Items();
  if (Index < 1 || Index > static_cast<int16_t>(items.size())) forms::RaiseControlArrayElementMissing(Index);
  return *items[static_cast<size_t>(Index - 1)];
}

void StreakStatisticsScreen::HereIsTheStreakData(const rt::Array<int32_t>& WinStreakData,
                                                 const rt::Array<int32_t>& LoseStreakData, int32_t RoundsPlayed) {
  WinLoseStreaks_->HereIsTheRawData(WinStreakData, LoseStreakData, RoundsPlayed);
  // The flag is set before the refresh so that the display type chosen earlier is drawn with the
  // new data.
  haveData_ = true;
  RefreshScreen();
}

void StreakStatisticsScreen::DisplayAs(int16_t Index) {
  // Only 1 and 3 move the check marks, leaving exactly one of them checked; e.g. DisplayAs(3)
  // unchecks entry 1 and checks entry 3. Any other Index skips the marks but is still cast and
  // passed as the display type.
  if (Index == 1 || Index == 3) {
    menuStreakDisplayAS(1).Checked(Index == 1);
    menuStreakDisplayAS(3).Checked(Index == 3);
  }
  WinLoseStreaks_->DisplayType(static_cast<WinLoseDataDisplayPossibilities>(Index));
  RefreshScreen();
}

void StreakStatisticsScreen::RefreshScreen() {
  if (haveData_) WinLoseStreaks_->Refresh();
}

// The columns fill the window.
void StreakStatisticsScreen::resizeEvent(QResizeEvent* e) {
  forms::Form::resizeEvent(e);
  // The pointer check covers resizes that arrive before the constructor has placed the control.
  if (WinLoseStreaks_) forms::detail::SetGeometryNow(WinLoseStreaks_, ClientArea()->rect());
}

// Closing the window by its frame unloads it as the menu does.
void StreakStatisticsScreen::closeEvent(QCloseEvent* e) {
  forms::Form::closeEvent(e);
  // Unloads only when the close was accepted, the form is still loaded and this is the default
  // instance, so closing another instance leaves the default one alone.
  if (e->isAccepted() && Loaded() && &DefaultInstance() == this) Unload();
}

// ---------------------------------------------------------------- StreakStatsPopup

void StreakStatsPopup::PopupTheStreakStatisticsUsing(const rt::Array<int32_t>& WinStreakData,
                                                     const rt::Array<int32_t>& LoseStreakData, int32_t RoundsPlayed) {
  StreakStatisticsScreen& window = StreakStatisticsScreen::DefaultInstance();
  // The data goes in before the window is shown, so it first appears already refreshed.
  window.HereIsTheStreakData(WinStreakData, LoseStreakData, RoundsPlayed);
  window.Visible(true);
}

}  // namespace morquell
