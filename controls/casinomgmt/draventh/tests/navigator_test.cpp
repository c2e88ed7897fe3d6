// The record navigator: each path that changes the number brings the other view in line
// and reports the number, so one change reports it several times, always the same.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "draventh/CustomDatabaseControl.h"
#include "fenmorrow/SpinCounter.h"
#include "forms/commandbutton.h"
#include "forms/scrollbar.h"
#include "forms/spinbutton.h"
#include "formstest.h"
#include "testsupport.h"

namespace {

using draventh::CustomDatabaseControl;
using forms::testing::Child;
using rt::testing::ErrorOf;

struct Navigator : ::testing::Test {
  CustomDatabaseControl nav;
  QSignalSpy changes{&nav, &CustomDatabaseControl::RecordNumberHasChanged};

  forms::ScrollBar& Bar() { return Child<forms::ScrollBar>(nav, "scrollRecordSelector"); }
  fenmorrow::SpinCounter& Spinner() { return Child<fenmorrow::SpinCounter>(nav, "SpinRecordSelector"); }
  void SpinUp() {
    auto& button = Child<forms::SpinButton>(Spinner(), "SpinButton");
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() / 2, button.height() / 4));
  }
  // Every report so far, then forgets them.
  std::vector<int32_t> Reports() {
    std::vector<int32_t> r;
    for (const auto& args : changes) r.push_back(args.at(0).toInt());
    changes.clear();
    return r;
  }
};

TEST_F(Navigator, StartsAtZeroWithTheBarAsDesigned) {
  EXPECT_EQ(nav.RecordNumber(), 0);
  EXPECT_EQ(Bar().Value(), 44);
  EXPECT_EQ(Bar().Max(), 100);
  EXPECT_EQ(Bar().LargeChange(), 5);
  EXPECT_EQ(Spinner().MaximumLimit(), 999);
}

TEST_F(Navigator, EachPathReportsTheSameNumberAsOftenAsItsViewsFollow) {
  nav.RecordNumber(7);  // moves the bar
  EXPECT_EQ(Reports(), (std::vector<int32_t>{7, 7, 7, 7}));
  EXPECT_EQ(Bar().Value(), 7);
  EXPECT_EQ(Spinner().CounterValue(), 7);

  Child<QScrollBar>(Bar(), "").triggerAction(QAbstractSlider::SliderPageStepAdd);  // a click beside the thumb
  EXPECT_EQ(Reports(), (std::vector<int32_t>{12, 12}));
  EXPECT_EQ(Spinner().CounterValue(), 12);

  SpinUp();  // a spinner step that moves the bar
  EXPECT_EQ(Reports(), (std::vector<int32_t>{13, 13, 13}));
  EXPECT_EQ(Bar().Value(), 13);
  EXPECT_EQ(nav.RecordNumber(), 13);

  nav.ScrollMaximum(10);  // brings the bar into its new range: a change like any other
  EXPECT_EQ(Reports(), (std::vector<int32_t>{10, 10}));
  SpinUp();  // beyond the bar's range
  EXPECT_EQ(Reports(), (std::vector<int32_t>{11}));
  EXPECT_EQ(Bar().Value(), 10);
  EXPECT_EQ(nav.RecordNumber(), 11);
}

TEST_F(Navigator, DraggingTheThumbReportsAsItGoes) {
  QScrollBar& inner = Child<QScrollBar>(Bar(), "");
  inner.setSliderDown(true);
  inner.setSliderPosition(20);
  EXPECT_EQ(Reports(), (std::vector<int32_t>{20, 20}));  // the spinner follows
  inner.setSliderDown(false);
  EXPECT_EQ(Reports(), (std::vector<int32_t>{20, 20}));  // the drag's change; the spinner already there
}

TEST_F(Navigator, ZeroPutsTheBarAtZero) {
  nav.RecordNumber(0);
  EXPECT_EQ(Bar().Value(), 0);
  // The spinner held 0 already: it still reports the value it is given.
  EXPECT_EQ(Reports(), (std::vector<int32_t>{0, 0, 0, 0}));
}

TEST_F(Navigator, ANumberBeyondSixteenBitsRaises6AndChangesNothing) {
  EXPECT_EQ(ErrorOf([&] { nav.RecordNumber(32768); }), 6);
  EXPECT_EQ(ErrorOf([&] { nav.RecordNumber(-40000); }), 6);
  EXPECT_EQ(nav.RecordNumber(), 0);
  EXPECT_TRUE(Reports().empty());
  // Within 16 bits but beyond the bar: the bar refuses it.
  EXPECT_EQ(ErrorOf([&] { nav.RecordNumber(101); }), 380);
}

TEST_F(Navigator, TheButtonsReportTheirPresses) {
  QSignalSpy adds(&nav, &CustomDatabaseControl::AddButtonClicked);
  QSignalSpy updates(&nav, &CustomDatabaseControl::UpdateButtonClicked);
  QTest::mouseClick(&Child<forms::CommandButton>(nav, "cmdAddButton"), Qt::LeftButton);
  QTest::mouseClick(&Child<forms::CommandButton>(nav, "cmdUpdateButton"), Qt::LeftButton);
  QTest::mouseClick(&Child<forms::CommandButton>(nav, "cmdUpdateButton"), Qt::LeftButton);
  EXPECT_EQ(adds.count(), 1);
  EXPECT_EQ(updates.count(), 2);
  EXPECT_TRUE(Reports().empty());
}

}  // namespace
