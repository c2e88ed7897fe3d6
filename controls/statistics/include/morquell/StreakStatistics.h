#pragma once
// The streak window: a `WinLoseTRIO` filling it, and a menu that closes it, switches the
// display between percentages and raw data (a check mark on the one shown) and refreshes
// it. The library has one window, loaded on first use (showing percentages, with no data)
// and afresh after Close; `StreakStatsPopup` hands it the streak arrays and shows it.
//
// Design: the client area 6480 x 1710 twips.
#include <cstdint>

#include "forms/form.h"
#include "forms/popupmenu.h"
#include "morquell/StreakPanels.h"
#include "rt/array.h"

namespace morquell {

class StreakStatisticsScreen : public forms::Form {
  Q_OBJECT

 public:
  StreakStatisticsScreen();
  ~StreakStatisticsScreen() override;

  // The library's window, loaded (hidden) when there is none; Unload (the Close menu, or
  // closing the window) lets it go. The process reset drops it.
  static StreakStatisticsScreen& DefaultInstance();
  static bool Loaded();
  static void Unload();

  // Hands the data to the columns, marks that data was given, and refreshes.
  void HereIsTheStreakData(const rt::Array<int32_t>& WinStreakData, const rt::Array<int32_t>& LoseStreakData,
                           int32_t RoundsPlayed);
  // Whether data was given since the window was loaded.
  bool HasStreakData() const { return haveData_; }

  WinLoseTRIO& WinLoseStreaks() const { return *WinLoseStreaks_; }
  forms::MenuItem& menuClose() const { return *menuClose_; }
  forms::MenuItem& menuOptions() const { return *menuOptions_; }
  forms::MenuItem& mnuStreakDisplay() const { return *mnuStreakDisplay_; }
  // Elements 1 (percentages), 2 (the separator) and 3 (raw data); another index raises 340.
  forms::MenuItem& menuStreakDisplayAS(int16_t Index) const;
  forms::MenuItem& menuRefreshScreen() const { return *menuRefreshScreen_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void DisplayAs(int16_t Index);
  void RefreshScreen();

  WinLoseTRIO* WinLoseStreaks_ = nullptr;
  forms::MenuItem* menuClose_;
  forms::MenuItem* menuOptions_;
  forms::MenuItem* mnuStreakDisplay_;
  forms::MenuItem* menuRefreshScreen_;
  bool haveData_ = false;
};

// Shows the streak arrays in the library's streak window, modeless with no owner. A
// second call while the window is open replaces its data and redraws it.
class StreakStatsPopup {
 public:
  void PopupTheStreakStatisticsUsing(const rt::Array<int32_t>& WinStreakData, const rt::Array<int32_t>& LoseStreakData,
                                     int32_t RoundsPlayed);
};

}  // namespace morquell
