// The count-graph window and its launcher: loading with strategy 16, the statistics
// labels, the flags passed through, and Close.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>

#include "forms/label.h"
#include "forms/scrollbar.h"
#include "formstest.h"
#include "rt/error.h"
#include "zorvanth_test_support.h"
#include "zorvanth/KarstInfoForm.h"
#include "zorvanth/KarstInformation.h"

namespace {

using namespace zorvanth;
using forms::testing::Child;
using zorvanth_test::Cards;

// The destructor unloads the form and then delivers pending deferred deletes, since no event loop
// runs in the test to do so. The next test then starts with no window loaded.
struct WindowTest : zorvanth_test::CountFixture {
  ~WindowTest() override {
    KarstInfoForm::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The form is reached only through its default instance, so every call returns the same window
  // while it is loaded.
  static KarstInfoForm& Window() { return KarstInfoForm::DefaultInstance(); }
  static std::string Shown(const char* label) { return Child<forms::Label>(Window(), label).Caption(); }
};

// Under Hi-Lo: 1, 2, 3, 3, 3, 3, 2, 1, 0, -1, -2, -3.
const std::vector<int16_t> kShoe{2, 2, 2, 7, 7, 7, 10, 10, 10, 10, 10, 10};

// An empty return means success. The window is shown non-modal with strategy OrvaneAPC. The
// running counts run -3..3, so the spread is 6. The twelve counts sum to 12, for a mean of 1, and
// 3 occurs four times, so it is the mode.
TEST_F(WindowTest, PopupShowsTheGraphWithStrategySixteenAndItsStatistics) {
  zorvanth_test::WriteAllStrategies();
  KarstInformation info;
  EXPECT_FALSE(KarstInfoForm::Loaded());
  EXPECT_TRUE(info.PopupKarstInformationScreen(Cards(kShoe)).IsEmpty());
  KarstInfoForm& window = Window();
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.isModal());
  EXPECT_EQ(window.Caption(), "Karst Information");
  EXPECT_EQ(window.Panel().CardCountStrategy(), CountStrategyPossibilities::OrvaneAPC);
  EXPECT_TRUE(window.CardCountListVisibility());
  EXPECT_TRUE(window.scrollCursorVisibility());
  EXPECT_EQ(Shown("dataMinimum"), "-03");
  EXPECT_EQ(Shown("dataMaximum"), "03");
  EXPECT_EQ(Shown("dataSpread"), "06");
  EXPECT_EQ(Shown("dataMedian"), "00");
  EXPECT_EQ(Shown("dataMean"), "01");
  EXPECT_EQ(Shown("dataMode"), "3");
  // Another bunch redraws the same window.
  info.PopupKarstInformationScreen(Cards({7}));
  EXPECT_EQ(&Window(), &window);
  EXPECT_EQ(Shown("dataMinimum"), "00");
  EXPECT_EQ(Shown("dataMode"), "0");
}

// Setting a flag loads the form without showing it. Flags set through the launcher reach the panel
// and are not reset by loading.
TEST_F(WindowTest, FlagsSetThroughTheLauncherWinOverLoading) {
  KarstInformation info;
  info.KarstscrollCursorVisibility(false);
  EXPECT_TRUE(KarstInfoForm::Loaded());
  EXPECT_FALSE(Window().isVisible());
  EXPECT_FALSE(info.KarstscrollCursorVisibility());
  EXPECT_TRUE(info.KarstCardCountListVisibility());
  info.KarstCardCountListVisibility(false);
  info.KarstscrollCursorVisibility(true);
  EXPECT_FALSE(Window().Panel().CardCountListVisibility());
  EXPECT_TRUE(Window().Panel().scrollCursorVisibility());
  info.KarstCardCountListEnableability(false);
  EXPECT_FALSE(info.KarstCardCountListEnableability());
}

// Changing the strategy lasts only while the window is loaded. After Close and the deferred
// deletes, the next popup builds a new window with OrvaneAPC again.
TEST_F(WindowTest, CloseUnloadsAndThePopupReloadsWithSixteen) {
  zorvanth_test::WriteAllStrategies();
  KarstInformation info;
  info.PopupKarstInformationScreen(Cards(kShoe));
  Window().Panel().CardCountStrategy(CountStrategyPossibilities::UstonSS);
  EXPECT_EQ(Window().Panel().CardCountStrategy(), CountStrategyPossibilities::UstonSS);
  Window().menuClose().Action()->trigger();
  EXPECT_FALSE(KarstInfoForm::Loaded());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  info.PopupKarstInformationScreen(Cards(kShoe));
  EXPECT_EQ(Window().Panel().CardCountStrategy(), CountStrategyPossibilities::OrvaneAPC);
  EXPECT_EQ(Shown("dataMaximum"), "03");
  // Closing by the window's frame unloads it too.
  Window().close();
  EXPECT_FALSE(KarstInfoForm::Loaded());
}

// An error of the graph reaches the caller, and the window stays hidden.
TEST_F(WindowTest, AGraphErrorReachesTheCallerAndShowsNothing) {
  zorvanth_test::WriteAllStrategies();
  KarstInformation info;
  EXPECT_EQ(zorvanth_test::ErrorOf([&] { info.PopupKarstInformationScreen(Cards({2, 14})); }),
            rt::err::SubscriptOutOfRange);
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(zorvanth_test::ErrorOf([&] { info.PopupKarstInformationScreen(nullptr); }), rt::err::ObjectNotSet);
  EXPECT_FALSE(Window().isVisible());
}

}  // namespace
