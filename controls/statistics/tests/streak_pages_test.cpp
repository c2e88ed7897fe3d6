// The streak controls' property pages, opened as a host opens them over a selection.
#include <gtest/gtest.h>

#include <QPushButton>
#include <vector>

#include "designtest.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/propertypage.h"
#include "morquell/StreakPages.h"
#include "morquell/StreakPanels.h"
#include "morquell_test_support.h"
#include "screenshot.h"

namespace {

using namespace morquell;
using namespace morquell_test;
using D = WinLoseDataDisplayPossibilities;

// Returns element `index` of the page's option-button control array named `array`; the index is
// handed to Element unchanged, so the tests here pass the array's own element numbers (1 to 3).
forms::OptionButton& Option(QWidget& page, const char* array, int16_t index) {
  return Element<forms::OptionButton>(page, array, index);
}

// Reads the checked state of each listed element in the order given, so {1, 2, 3} gives three
// flags and comparing whole vectors shows which single option, if any, is checked.
std::vector<bool> Checks(QWidget& page, const char* array, const std::vector<int16_t>& indexes) {
  std::vector<bool> v;
  for (int16_t i : indexes) v.push_back(Option(page, array, i).Value());
  return v;
}

// A column holding aLoseStreakControl shows as option 2 checked, and the page starts unchanged
// because loading it from the selection is not an edit.
TEST(StreakPages, TheStreakPageShowsAndAppliesTheColumnType) {
  WinLose column;
  column.ControlType(WinLoseControlPossibilities::aLoseStreakControl);
  auto* page = new StreakProperties();
  EXPECT_EQ(page->Caption(), "Streak Control Properties");
  forms::PropertyPagesDialog dialog({page}, {&column});
  EXPECT_EQ(Checks(*page, "optControlType", {1, 2, 3}), (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(page->Changed());

  // Clicking option 3 only marks the page changed; the column keeps its type until Apply writes
  // it, after which Changed is cleared and the column's statistics panel caption follows the new
  // ratio type.
  QTest::mouseClick(&Option(*page, "optControlType", 3), Qt::LeftButton);
  EXPECT_TRUE(page->Changed());
  EXPECT_EQ(column.ControlType(), WinLoseControlPossibilities::aLoseStreakControl);
  dialog.show();
  forms::testing::SaveScreenshot(dialog, "morquell_StreakProperties");
  QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
  EXPECT_EQ(column.ControlType(), WinLoseControlPossibilities::aStreakRatioControl);
  EXPECT_EQ(Child<forms::Panel3D>(column, "panelStatistics").Caption(), "Win/Lose Ratio");
  EXPECT_FALSE(page->Changed());

  // A column of type 0 shows no option checked, and applying none sets 0 again.
  WinLose fresh;
  // With fresh listed first, the options show its type 0 as nothing checked; Apply then writes
  // that empty choice back as 0 to fresh, overwriting the win-streak type set just before, while
  // column keeps its ratio type.
  page->SelectedControls({&fresh, &column});
  EXPECT_EQ(Checks(*page, "optControlType", {1, 2, 3}), (std::vector<bool>{false, false, false}));
  fresh.ControlType(WinLoseControlPossibilities::aWinStreakControl);
  page->Apply();
  EXPECT_EQ(fresh.ControlType(), static_cast<WinLoseControlPossibilities>(0));
  EXPECT_EQ(column.ControlType(), WinLoseControlPossibilities::aStreakRatioControl);
}

// Here option 1 stands for percentages and option 3 for raw data; Apply stays disabled until a
// click changes the page, and OK writes the choice to the trio.
TEST(StreakPages, TheTrioPageShowsAndAppliesTheDisplayType) {
  WinLoseTRIO trio;
  trio.DisplayType(D::DisplayStreaksAsRawData);
  auto* page = new TrioProperties();
  forms::PropertyPagesDialog dialog({page}, {&trio});
  EXPECT_EQ(Checks(*page, "optDisplayType", {1, 3}), (std::vector<bool>{false, true}));
  EXPECT_FALSE(dialog.ApplyButton()->isEnabled());
  QTest::mouseClick(&Option(*page, "optDisplayType", 1), Qt::LeftButton);
  EXPECT_TRUE(dialog.ApplyButton()->isEnabled());
  dialog.show();
  forms::testing::SaveScreenshot(dialog, "morquell_TrioProperties");
  QTest::mouseClick(dialog.OKButton(), Qt::LeftButton);
  EXPECT_EQ(trio.DisplayType(), D::DisplayStreaksAsPercentages);

  // A type no option stands for leaves both cleared.
  trio.DisplayType(static_cast<D>(2));
  page->SelectedControls({&trio});
  EXPECT_EQ(Checks(*page, "optDisplayType", {1, 3}), (std::vector<bool>{false, false}));
}

// Each page checks the type of its selection: the trio's WinStreaks child is not a trio, so it
// raises TypeMismatch, and an empty selection raises ObjectNotSet.
TEST(StreakPages, APageOverNothingOrTheWrongControlRaises) {
  StreakProperties streak;
  TrioProperties trio;
  WinLoseTRIO aTrio;
  EXPECT_EQ(ErrorOf([&] { streak.SelectedControls({&aTrio}); }), rt::err::TypeMismatch);
  EXPECT_EQ(ErrorOf([&] { trio.SelectedControls({&aTrio.WinStreaks()}); }), rt::err::TypeMismatch);
  EXPECT_EQ(ErrorOf([&] { trio.SelectedControls({}); }), rt::err::ObjectNotSet);
}

// Each page as designed, every caption fitting its box.
TEST(StreakPages, DesignDumpsAndFit) {
  // The start folder is made before the pages exist, and both pages are shown before either design
  // is checked.
  rt::testing::TempStartFolder start;
  StreakProperties streak;
  TrioProperties trio;
  for (forms::PropertyPage* page : std::vector<forms::PropertyPage*>{&streak, &trio}) page->show();
  forms::testing::CheckDesign(streak, "StreakProperties");
  forms::testing::CheckDesign(trio, "TrioProperties");
}

}  // namespace
