// The scroll bar (range, steps, Change and Scroll) and the 16-colour palette.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "forms/scrollbar.h"
#include "forms/units.h"
#include "rt/error.h"
#include "screenshot.h"
#include "testsupport.h"

namespace {

using rt::testing::ErrorOf;

// Returns the QScrollBar child the control wraps, so tests can trigger its actions and move its
// thumb as a user would.
QScrollBar& Inner(forms::ScrollBar& s) { return *s.findChild<QScrollBar*>(); }

TEST(ScrollBar, DefaultsAndTheRangeRule) {
  forms::ScrollBar bar;
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(bar.Max(), 32767);
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(bar.SmallChange(), 1);
  EXPECT_EQ(bar.LargeChange(), 1);
  EXPECT_EQ(bar.Orientation(), Qt::Horizontal);

  QSignalSpy changes(&bar, &forms::ScrollBar::Change);
  bar.Max(10);
  bar.Value(7);
  bar.Value(7);  // the same value: no Change
  EXPECT_EQ(changes.count(), 1);
  // With Max 10, -1, 11 and 32767 all fall outside 0 to 10 and raise; neither the value nor the
  // Change count moves.
  for (int16_t bad : {int16_t{-1}, int16_t{11}, int16_t{32767}})
    EXPECT_EQ(ErrorOf([&] { bar.Value(bad); }), rt::err::InvalidPropertyValue) << bad;
  EXPECT_EQ(bar.Value(), 7);
  EXPECT_EQ(changes.count(), 1);
  // Step sizes below 1 raise, for both SmallChange and LargeChange.
  for (int16_t bad : {int16_t{0}, int16_t{-5}}) {
    EXPECT_EQ(ErrorOf([&] { bar.SmallChange(bad); }), rt::err::InvalidPropertyValue);
    EXPECT_EQ(ErrorOf([&] { bar.LargeChange(bad); }), rt::err::InvalidPropertyValue);
  }
  // A range that leaves the value out brings it in, with a Change.
  bar.Max(5);
  // Max(5) with Value 7 pulls the value to 5 and raises one Change; Min(1) then leaves 5 in range,
  // so no further Change.
  EXPECT_EQ(bar.Value(), 5);
  EXPECT_EQ(changes.count(), 2);
  bar.Min(1);
  EXPECT_EQ(bar.Value(), 5);
  EXPECT_EQ(changes.count(), 2);
}

TEST(ScrollBar, ArrowsAndPageClicksStepAndStopAtTheEnds) {
  forms::ScrollBar bar(nullptr, Qt::Vertical);
  bar.resize(17, 120);
  bar.Max(10);
  bar.SmallChange(2);
  bar.LargeChange(5);
  QSignalSpy changes(&bar, &forms::ScrollBar::Change);
  QSignalSpy scrolls(&bar, &forms::ScrollBar::Scroll);
  // Traced: 0 + 2 = 2, 2 + 5 = 7, 7 + 5 stops at Max 10, a further step stays at 10 and raises
  // nothing, then 10 - 2 = 8; four Changes and no Scroll, since the thumb was never dragged.
  Inner(bar).triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar.Value(), 2);
  Inner(bar).triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(bar.Value(), 7);
  Inner(bar).triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(bar.Value(), 10);
  Inner(bar).triggerAction(QAbstractSlider::SliderSingleStepAdd);  // at the end: nothing
  EXPECT_EQ(bar.Value(), 10);
  Inner(bar).triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(bar.Value(), 8);
  EXPECT_EQ(changes.count(), 4);
  EXPECT_EQ(scrolls.count(), 0);
}

TEST(ScrollBar, AMouseClickOnTheArrowSteps) {
  forms::ScrollBar bar;
  bar.resize(150, 17);
  bar.Max(100);
  bar.show();
  QSignalSpy changes(&bar, &forms::ScrollBar::Change);
  QWidget& inner = Inner(bar);
  // A click 4 pixels from the right end of the horizontal bar lands on the increase arrow and
  // steps by SmallChange, 1 by default.
  QTest::mouseClick(&inner, Qt::LeftButton, {}, QPoint(inner.width() - 4, inner.height() / 2));
  EXPECT_EQ(bar.Value(), 1);
  EXPECT_EQ(changes.count(), 1);
  forms::testing::SaveScreenshot(bar, "forms_scrollbar");
}

TEST(ScrollBar, DraggingTheThumbScrollsThenChangesOnce) {
  forms::ScrollBar bar;
  bar.Max(50);
  QSignalSpy changes(&bar, &forms::ScrollBar::Change);
  QSignalSpy scrolls(&bar, &forms::ScrollBar::Scroll);
  QScrollBar& inner = Inner(bar);
  // While the slider is down each position raises Scroll and the value follows it; releasing
  // raises one Change for the final value.
  inner.setSliderDown(true);
  inner.setSliderPosition(10);
  inner.setSliderPosition(20);
  EXPECT_EQ(bar.Value(), 20);
  inner.setSliderDown(false);
  EXPECT_EQ(scrolls.count(), 2);
  EXPECT_EQ(changes.count(), 1);
}

TEST(ScrollBar, AReversedRangeRunsDownward) {
  forms::ScrollBar bar;
  bar.Min(10);
  bar.Max(0);
  EXPECT_EQ(bar.Value(), 10);  // brought into the range
  // With Min 10 over Max 0 an increase step lowers the value from 10 to 9, and the inner slider
  // holds the mirror: Value 3 shows as 7, that is 10 minus 3.
  Inner(bar).triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar.Value(), 9);
  bar.Value(3);
  EXPECT_EQ(Inner(bar).value(), 7);
  EXPECT_EQ(ErrorOf([&] { bar.Value(11); }), rt::err::InvalidPropertyValue);
}

TEST(QBColor, TheSixteenColoursAndNothingElse) {
  struct Case {
    int16_t n;
    uint32_t ole;
  };
  // Values are OLE colours with red in the lowest byte, so 4, 0x000080, converts to (128, 0, 0) in
  // the check below.
  for (Case c : {Case{0, 0x000000}, Case{1, 0x800000}, Case{2, 0x008000}, Case{4, 0x000080},
                 Case{7, 0xC0C0C0}, Case{8, 0x808080}, Case{9, 0xFF0000}, Case{12, 0x0000FF},
                 Case{14, 0x00FFFF}, Case{15, 0xFFFFFF}})
    EXPECT_EQ(forms::QBColor(c.n), c.ole) << c.n;
  EXPECT_EQ(forms::FromOleColor(forms::QBColor(4)), QColor(128, 0, 0));
  // Only 0 to 15 are accepted; -1 and 16 raise InvalidCall rather than InvalidPropertyValue.
  for (int16_t bad : {int16_t{-1}, int16_t{16}})
    EXPECT_EQ(ErrorOf([&] { forms::QBColor(bad); }), rt::err::InvalidCall) << bad;
}

}  // namespace
