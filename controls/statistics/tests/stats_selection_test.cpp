// The statistics window, shown modally and answered by a scripted hook, and the export
// flags.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "designtest.h"
#include "morquell/StatsSelection.h"
#include "morquell_test_support.h"
#include "rt/msgbox.h"
#include "rt/screen.h"
#include "screenshot.h"

namespace {

using namespace morquell;
using namespace morquell_test;
using Flags = lumarick::StatsEnableability;

const char* const kBoxes[] = {"chkBSViolations",  "chkCardClumpStats", "chkCardCountStats",
                              "chkCardTrackStats", "chkDealerStats",   "chkQuorlStats",
                              "chkPatStatistics",  "chkStiffStats",    "chkStreakStatistics"};

// The nine flags the window shows, in the order of kBoxes.
std::vector<bool> NineFlags(const Flags& f) {
  return {f.BSViolations(), f.ClumpStats(), f.CountingStats(), f.CardTrackStats(), f.DealerStats(),
          f.QuorlStats(),   f.PatStats(),   f.StiffStats(),    f.StreakStats()};
}

// Runs first: the disk-file library starts with the window's screen object, in a start
// folder without a message file, and its fatal box is answered by the script.
struct QuietStart : ::testing::Test {
  QuietStart() {
    rt::InstallMessageBoxes(boxes);
    rt::InstallScreen(screen);
  }
  std::shared_ptr<rt::ScriptedMessageBoxService> boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  std::shared_ptr<rt::ScriptedScreenService> screen = std::make_shared<rt::ScriptedScreenService>(1024, 768);
  rt::testing::TempStartFolder folder;
};

struct StatsWindow : QuietStart {
  // The popup, with `act` run on the window once it is shown modally and active. A window
  // that act leaves open is unloaded afterwards, and the answer says so.
  bool Popup(const std::shared_ptr<Flags>& f, const std::function<void(StatisticsCheckBoxes&)>& act) {
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
      auto* window = qobject_cast<StatisticsCheckBoxes*>(QApplication::activeModalWidget());
      if (!window) {
        ADD_FAILURE() << "no modal statistics window";
        StatisticsCheckBoxes::Unload();
        return;
      }
      EXPECT_TRUE(QTest::qWaitForWindowActive(window));
      act(*window);
      if (StatisticsCheckBoxes::Loaded()) {
        stayedOpen = true;
        StatisticsCheckBoxes::Unload();
      }
    });
    StatsCheckBoxPopup().PopupTheStatsCheckBoxesUsing(f);
    return stayedOpen;
  }
  static forms::CheckBox& Box(StatisticsCheckBoxes& w, const char* name) { return Child<forms::CheckBox>(w, name); }
  static void Choose(StatisticsCheckBoxes& w, const char* menu) { Child<forms::MenuItem>(w, menu).Action()->trigger(); }
  std::shared_ptr<Flags> flags = std::make_shared<Flags>();
};

TEST_F(StatsWindow, SetAllThenCloseSetsTheNineFlagsAndLeavesTheOtherThree) {
  flags->TableStats(true);
  std::vector<int16_t> shown;
  bool stayedOpen = Popup(flags, [&](StatisticsCheckBoxes& w) {
    for (const char* name : kBoxes) shown.push_back(Box(w, name).Value());
    Choose(w, "mnuSetAllStatistics");
    Choose(w, "mnuClose");
  });
  EXPECT_FALSE(stayedOpen);
  EXPECT_EQ(shown, std::vector<int16_t>(9, 0));
  EXPECT_EQ(NineFlags(*flags), std::vector<bool>(9, true));
  EXPECT_FALSE(flags->GraphCardCounts());
  EXPECT_FALSE(flags->ProgressionStats());
  EXPECT_TRUE(flags->TableStats());
  EXPECT_FALSE(StatisticsCheckBoxes::Loaded());
}

TEST_F(StatsWindow, EachActivationShowsTheFlagsAndEachClickWritesItsFlagAtOnce) {
  flags->QuorlStats(true);
  flags->StreakStats(true);
  Popup(flags, [&](StatisticsCheckBoxes& w) {
    EXPECT_EQ(Box(w, "chkQuorlStats").Value(), 1);
    EXPECT_EQ(Box(w, "chkStreakStatistics").Value(), 1);
    EXPECT_EQ(Box(w, "chkDealerStats").Value(), 0);
    QTest::mouseClick(&Box(w, "chkDealerStats"), Qt::LeftButton);
    EXPECT_TRUE(flags->DealerStats());
    // Two clicks on one box leave its flag as it was.
    QTest::mouseClick(&Box(w, "chkPatStatistics"), Qt::LeftButton);
    QTest::mouseClick(&Box(w, "chkPatStatistics"), Qt::LeftButton);
    Choose(w, "mnuResetAllStatistics");
    EXPECT_EQ(NineFlags(*flags), std::vector<bool>(9, false));
    QTest::mouseClick(&Box(w, "chkStiffStats"), Qt::LeftButton);
    Choose(w, "mnuClose");
  });
  // Closing undoes nothing.
  EXPECT_TRUE(flags->StiffStats());
  EXPECT_FALSE(flags->PatStats());

  // A later popup works on the object it is handed, in a new window.
  auto other = std::make_shared<Flags>();
  other->PatStats(true);
  Popup(other, [&](StatisticsCheckBoxes& w) {
    EXPECT_EQ(Box(w, "chkPatStatistics").Value(), 1);
    EXPECT_EQ(Box(w, "chkStiffStats").Value(), 0);
  });
}

TEST_F(StatsWindow, LosingTheFocusClosesIt) {
  bool stayedOpen = Popup(flags, [&](StatisticsCheckBoxes& w) {
    QTest::mouseClick(&Box(w, "chkBSViolations"), Qt::LeftButton);
    // A window of its own takes the focus (one the modal window owns, so not blocked).
    auto* other = new QWidget(&w, Qt::Window);
    other->show();
    other->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([] { return !StatisticsCheckBoxes::Loaded(); }));
  });
  EXPECT_FALSE(stayedOpen);
  EXPECT_TRUE(flags->BSViolations());
}

TEST_F(StatsWindow, LoadingFitsCentresAndSetsTheNormalPointer) {
  StatisticsCheckBoxes& w = StatisticsCheckBoxes::DefaultInstance();
  EXPECT_TRUE(w.Initialized());
  EXPECT_EQ(screen->PointersSet().back(), rt::pointer::Default);
  EXPECT_EQ(w.Caption(), "Statistics Enable/Disable");
  QRect frame = w.frameGeometry();
  EXPECT_NEAR(frame.x() + frame.width() / 2, 512, 1);
  EXPECT_NEAR(frame.y() + frame.height() / 2, 384, 1);
}

TEST_F(StatsWindow, WithoutFlagsTheFirstActivationRaises91) {
  Popup(nullptr, [&](StatisticsCheckBoxes&) {});
  std::vector<rt::UnhandledError> errors = rt::testing::TakeUnhandledErrors();
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front().number, 91);
}

TEST_F(StatsWindow, DesignDumpFitAndScreenshot) {
  StatisticsCheckBoxes& w = StatisticsCheckBoxes::DefaultInstance();
  w.show();
  forms::testing::SaveScreenshot(w, forms::testing::DesignScreenshotName("StatisticsCheckBoxes"));
  forms::testing::CheckDesign(w, "StatisticsCheckBoxes");
}

// ---------------------------------------------------------------- export flags

TEST(StatsToExport, HandsOutCopiesAndTakesBothFlagsOfTheObjectGiven) {
  StatsToExport s;
  using Get = std::shared_ptr<ExportEnableObject> (StatsToExport::*)() const;
  const Get gets[] = {&StatsToExport::BreakAheads, &StatsToExport::Breaks,  &StatsToExport::CorrectSurrenders,
                      &StatsToExport::Hands,       &StatsToExport::IncorrectSurrenders, &StatsToExport::Losses,
                      &StatsToExport::Pushes,      &StatsToExport::StandShorts, &StatsToExport::Wins};
  for (Get g : gets) {
    auto pair = (s.*g)();
    EXPECT_FALSE(pair->Enabled());
    EXPECT_FALSE(pair->Export());
  }
  auto given = std::make_shared<ExportEnableObject>();
  given->Enabled(true);
  s.Hands(given);
  // Changing the object given, or the copy handed out, changes nothing until assigned back.
  given->Export(true);
  auto hands = s.Hands();
  EXPECT_NE(hands, given);
  EXPECT_TRUE(hands->Enabled());
  EXPECT_FALSE(hands->Export());
  hands->Enabled(false);
  EXPECT_TRUE(s.Hands()->Enabled());
  hands->Export(true);
  s.Hands(hands);
  EXPECT_FALSE(s.Hands()->Enabled());
  EXPECT_TRUE(s.Hands()->Export());
  // The other eight pairs are untouched.
  int enabled = 0;
  for (Get g : gets) enabled += (s.*g)()->Enabled();
  EXPECT_EQ(enabled, 0);
  EXPECT_EQ(ErrorOf([&] { s.Wins(nullptr); }), 91);
}

TEST(StatsToExport, TheRecordIsNinePairsOfSixteenBitFlags) {
  StatExportPossibilities r;
  r.Wins = {true, false};
  std::vector<uint8_t> bytes = rt::Encode(r);
  ASSERT_EQ(bytes.size(), 36u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 8), (std::vector<uint8_t>{0xFF, 0xFF, 0, 0}));
  StatExportPossibilities back;
  rt::DecodeInto(bytes, back);
  EXPECT_TRUE(back.Wins.Enabled);
  EXPECT_FALSE(back.Hands.Enabled);
}

}  // namespace
