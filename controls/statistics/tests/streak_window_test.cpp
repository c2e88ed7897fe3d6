// The streak window with its launcher and menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>
#include <string>
#include <vector>

#include "designtest.h"
#include "morquell/StreakStatistics.h"
#include "morquell_test_support.h"
#include "screenshot.h"

namespace {

using namespace morquell;
using namespace morquell_test;
using Strings = std::vector<std::string>;
using D = WinLoseDataDisplayPossibilities;

// Bounds are always 2 to 5, so the vector must hold at least four values.
rt::Array<int32_t> Counts(const std::vector<int32_t>& lengthsTwoToFive) {
  rt::Array<int32_t> a(2, 5);
  for (int32_t i = 2; i <= 5; ++i) a(i) = lengthsTwoToFive[static_cast<size_t>(i - 2)];
  return a;
}

Strings Column(const WinLose& c) {
  Strings v;
  for (int16_t i = 2; i <= 5; ++i) v.push_back(c.StreakText(i));
  return v;
}

// The destructor unloads the default window and runs the deferred deletions. Each test therefore
// starts without a loaded window.
struct StreakWindow : ::testing::Test {
  ~StreakWindow() override {
    StreakStatisticsScreen::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Calling this while no window is loaded gives a new, empty default instance.
  static StreakStatisticsScreen& Window() { return StreakStatisticsScreen::DefaultInstance(); }
  static Strings Wins() { return Column(Window().WinLoseStreaks().WinStreaks()); }
  static Strings Ratios() { return Column(Window().WinLoseStreaks().WinLoseRatio()); }
  // Triggers the item's action, as a user's pick would.
  static void Choose(forms::MenuItem& item) { item.Action()->trigger(); }
  // Items 1 (percentages) and 3 (raw data) carry the checks. Item 2 is a separator.
  static std::vector<bool> DisplayChecks() {
    return {Window().menuStreakDisplayAS(1).Checked(), Window().menuStreakDisplayAS(3).Checked()};
  }
  void Popup(int32_t rounds) {
    StreakStatsPopup().PopupTheStreakStatisticsUsing(Counts({10, 4, 2, 1}), Counts({5, 4, 0, 0}), rounds);
  }
};

// The popup loads and shows the window modeless and without a parent. It switches to percentages
// and checks item 1.
TEST_F(StreakWindow, ThePopupLoadsTheWindowShowingPercentagesModeless) {
  EXPECT_FALSE(StreakStatisticsScreen::Loaded());
  Popup(100);
  StreakStatisticsScreen& w = Window();
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.isModal());
  EXPECT_EQ(w.parentWidget(), nullptr);
  EXPECT_EQ(w.Caption(), "Win/Lose Streak Statistics");
  EXPECT_TRUE(w.HasStreakData());
  EXPECT_EQ(w.WinLoseStreaks().DisplayType(), D::DisplayStreaksAsPercentages);
  EXPECT_EQ(DisplayChecks(), (std::vector<bool>{true, false}));
  EXPECT_EQ(Wins(), (Strings{"10.00%", "4.00%", "2.00%", "1.00%"}));
  EXPECT_EQ(Ratios(), (Strings{"200.00%", "100.00%", "0.00%", "0.00%"}));

  // The bar's top-level entries are Close and Options. Options holds the display submenu and
  // Refresh.
  Strings bar;
  for (QAction* a : w.MenuBar()->actions()) bar.push_back(a->text().toStdString());
  EXPECT_EQ(bar, (Strings{"&Close", "&Options"}));
  EXPECT_EQ(w.menuOptions().Items(), (std::vector<forms::MenuItem*>{&w.mnuStreakDisplay(), &w.menuRefreshScreen()}));
  EXPECT_EQ(w.mnuStreakDisplay().Caption(), "&Streak Display");
  EXPECT_EQ(w.menuStreakDisplayAS(1).Caption(), "as &Percentages");
  EXPECT_TRUE(w.menuStreakDisplayAS(2).Action()->isSeparator());
  EXPECT_EQ(w.menuStreakDisplayAS(3).Caption(), "as &Raw Data");
  EXPECT_EQ(w.menuRefreshScreen().Caption(), "&Refresh");
  EXPECT_EQ(ErrorOf([&] { w.menuStreakDisplayAS(4); }), forms::kControlArrayElementMissing);
}

// A display pick redraws at once, with no separate Refresh, and moves the check to the chosen
// item.
TEST_F(StreakWindow, TheDisplayMenuMovesTheCheckAndRedraws) {
  Popup(100);
  Choose(Window().menuStreakDisplayAS(3));
  EXPECT_EQ(DisplayChecks(), (std::vector<bool>{false, true}));
  EXPECT_EQ(Window().WinLoseStreaks().DisplayType(), D::DisplayStreaksAsRawData);
  EXPECT_EQ(Wins(), (Strings{" 10", " 4", " 2", " 1"}));
  EXPECT_EQ(Ratios(), (Strings{"2.0000", "1.0000", "0.0000", "0.0000"}));
  Choose(Window().menuStreakDisplayAS(1));
  EXPECT_EQ(DisplayChecks(), (std::vector<bool>{true, false}));
  EXPECT_EQ(Wins(), (Strings{"10.00%", "4.00%", "2.00%", "1.00%"}));
}

// Until the popup has given the window data, Refresh and a display pick both leave the
// placeholder. Popup(0) then shows raw counts because there are no rounds.
TEST_F(StreakWindow, RefreshShowsOnlyDataTheWindowWasGiven) {
  StreakStatisticsScreen& w = Window();
  EXPECT_FALSE(w.HasStreakData());
  w.WinLoseStreaks().HereIsTheRawData(Counts({3, 2, 1, 0}), Counts({1, 1, 1, 1}), 0);
  Choose(w.menuRefreshScreen());
  Choose(w.menuStreakDisplayAS(3));
  EXPECT_EQ(Wins(), (Strings(4, "99.99%")));
  Popup(0);
  EXPECT_EQ(Wins(), (Strings{" 10", " 4", " 2", " 1"}));
  // Data given to the columns behind the window's back shows at the next Refresh.
  w.WinLoseStreaks().HereIsTheRawData(Counts({3, 2, 1, 0}), Counts({1, 1, 1, 1}), 0);
  // Handing in data does not redraw by itself.
  EXPECT_EQ(Wins(), (Strings{" 10", " 4", " 2", " 1"}));
  Choose(w.menuRefreshScreen());
  EXPECT_EQ(Wins(), (Strings{" 3", " 2", " 1", " 0"}));
}

// A second popup reuses the open window and keeps the raw display chosen in it. It redraws with
// the new data: 8 wins over 2 losses gives 4.0000.
TEST_F(StreakWindow, ASecondPopupRedrawsTheOpenWindowAndCloseLoadsItAfresh) {
  Popup(100);
  StreakStatisticsScreen* first = &Window();
  Choose(Window().menuStreakDisplayAS(3));
  StreakStatsPopup().PopupTheStreakStatisticsUsing(Counts({8, 0, 0, 0}), Counts({2, 0, 0, 0}), 50);
  EXPECT_EQ(&Window(), first);
  EXPECT_EQ(Wins(), (Strings{" 8", " 0", " 0", " 0"}));
  EXPECT_EQ(Ratios(), (Strings{"4.0000", "0.0000", "0.0000", "0.0000"}));

  // Close unloads the window. After the deferred deletion, the next Window() call gives a new one
  // with no data and the check back on percentages.
  Choose(Window().menuClose());
  EXPECT_FALSE(StreakStatisticsScreen::Loaded());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Window().HasStreakData());
  EXPECT_EQ(DisplayChecks(), (std::vector<bool>{true, false}));
  Popup(100);
  EXPECT_EQ(Wins(), (Strings{"10.00%", "4.00%", "2.00%", "1.00%"}));
  // Closing by the window's frame unloads it too.
  Window().close();
  EXPECT_FALSE(StreakStatisticsScreen::Loaded());
}

// The columns take the whole client area, and the ratio column starts two thirds across.
TEST_F(StreakWindow, TheColumnsFillTheWindow) {
  Popup(100);
  StreakStatisticsScreen& w = Window();
  w.resize(w.width() * 2, w.height() + 30);
  EXPECT_EQ(w.WinLoseStreaks().size(), w.ClientArea()->size());
  EXPECT_EQ(w.WinLoseStreaks().WinLoseRatio().x(), w.WinLoseStreaks().width() * 2 / 3);
}

// Saves a screenshot, then compares the client area with the stored StreakStatisticsScreen design.
TEST_F(StreakWindow, DesignDumpFitAndScreenshot) {
  Popup(100);
  StreakStatisticsScreen& w = Window();
  forms::testing::SaveScreenshot(w, forms::testing::DesignScreenshotName("StreakStatisticsScreen"));
  forms::testing::CheckDesign(*w.ClientArea(), "StreakStatisticsScreen");
}

}  // namespace
