/*
 * Tests an image list of equal-size pictures, a tool bar that draws its buttons from such a list,
 * and an identification box that shows only in design mode. Pictures and buttons are numbered from
 * 1 and can also be found by a case-sensitive key. ErrorOf runs a call and returns the run-time
 * error code that the call raised. The Bar fixture puts seven buttons on a 600 x 120 host, and the
 * tests drive them through QTest to check the ButtonClick and MouseDown signals, the docked
 * geometry and the drawing.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "forms/hostwindow.h"
#include "forms/idbox.h"
#include "forms/imagelist.h"
#include "forms/toolbar.h"
#include "formstest.h"
#include "rt/error.h"
#include "screenshot.h"
#include "testsupport.h"

namespace {

using rt::testing::ErrorOf;

// A 16 x 16 picture: a filled square of `colour` on the light grey mask colour.
QImage Square(QColor colour, int w = 16, int h = 16) {
  QImage im(w, h, QImage::Format_ARGB32);
  im.fill(QColor(0xC0, 0xC0, 0xC0));
  QPainter p(&im);
  // At 16 x 16 this fills pixels 4 to 11, so (8, 8) holds the colour and (0, 0) holds the grey
  // that the mask tests expect to turn transparent.
  p.fillRect(4, 4, w - 8, h - 8, colour);
  return im;
}

// ---------------------------------------------------------------- image list

TEST(ImageList, PicturesByIndexAndKeyOfOneSize) {
  forms::ImageList list;
  EXPECT_EQ(list.Add(Square(Qt::red), "red"), 1);
  EXPECT_EQ(list.Add(Square(Qt::blue)), 2);
  // Inserting at index 1 shifts red to 2 and the keyless blue to 3, as the next checks show.
  EXPECT_EQ(list.Add(Square(Qt::green), "green", 1), 1);  // before the first
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.ImageWidth(), 16);
  EXPECT_EQ(list.ImageHeight(), 16);
  EXPECT_EQ(list.IndexOf("red"), 2);
  EXPECT_EQ(list.Key(3), "");
  EXPECT_EQ(list.Original(list.IndexOf("green")).pixelColor(8, 8), QColor(Qt::green));

  struct Case {
    const char* what;
    std::function<void()> f;
    int32_t error;
  };
  const Case cases[] = {
      {"duplicate key", [&] { list.Add(Square(Qt::red), "red"); }, rt::err::DuplicateKey},
      {"keys match exactly", [&] { list.IndexOf("RED"); }, rt::err::InvalidCall},
      {"no empty key", [&] { list.IndexOf(""); }, rt::err::InvalidCall},
      {"other size", [&] { list.Add(Square(Qt::red, 20, 16)); }, rt::err::InvalidCall},
      {"index past the end", [&] { list.Add(Square(Qt::red), "x", 5); }, rt::err::SubscriptOutOfRange},
      {"picture 0", [&] { list.Picture(0); }, rt::err::SubscriptOutOfRange},
      {"size with pictures", [&] { list.ImageWidth(22); }, rt::err::InvalidPropertyValue},
  };
  // Each call must raise its own code, and the label names the case that failed; none of the calls
  // may change the list, so the count stays 3.
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.f), c.error) << c.what;
  EXPECT_EQ(list.Count(), 3);

  list.Remove("red");
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(ErrorOf([&] { list.IndexOf("red"); }), rt::err::InvalidCall);
  // The picture size may change only on an empty list; after the change a 16 x 16 picture is
  // refused and a 22 x 33 one becomes index 1.
  list.Clear();
  list.ImageWidth(22);
  list.ImageHeight(33);
  EXPECT_EQ(ErrorOf([&] { list.Add(Square(Qt::red)); }), rt::err::InvalidCall);
  EXPECT_EQ(list.Add(Square(Qt::red, 22, 33)), 1);
}

TEST(ImageList, TheMaskColourIsTransparentWhileUsed) {
  forms::ImageList list;
  list.Add(Square(Qt::red), "red");
  QImage shown = list.Picture("red").toImage();
  EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
  EXPECT_EQ(shown.pixelColor(8, 8), QColor(Qt::red));
  // Red is now the mask, so the red centre turns transparent and the grey edge is drawn as it is.
  list.MaskColor(0x000000FFu);  // red, as 0x00BBGGRR
  shown = list.Picture(1).toImage();
  EXPECT_EQ(qAlpha(shown.pixel(8, 8)), 0);
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(0xC0, 0xC0, 0xC0));
  list.UseMaskColor(false);
  EXPECT_EQ(list.Picture(1).toImage().pixelColor(8, 8), QColor(Qt::red));
}

// ---------------------------------------------------------------- tool bar

struct Bar : ::testing::Test {
  // Indexes follow the order of adding: Go 1, a keyless separator 2, Low 3, High 4, Sep 5, Weak 6,
  // Strong 7; the separators split Low and High from Weak and Strong into separate groups.
  Bar() {
    host.resize(600, 120);
    images.Add(Square(Qt::red));
    images.Add(Square(Qt::blue));
    bar = new forms::ToolBar(&host);
    bar->Images(&images);
    bar->AddButton("Go", "Go", forms::ButtonStyle::Push, 1);
    bar->AddButton("", "", forms::ButtonStyle::Separator);
    bar->AddButton("Low", "Low", forms::ButtonStyle::Group, 2);
    bar->AddButton("High", "High", forms::ButtonStyle::Group, 2);
    bar->AddButton("Sep", "", forms::ButtonStyle::Separator);
    bar->AddButton("Weak", "Weak", forms::ButtonStyle::Group);
    bar->AddButton("Strong", "Strong", forms::ButtonStyle::Group);
    host.show();
  }
  // Clicks the centre of the button in the button's own coordinates, wherever the bar has placed
  // it.
  void Click(const char* key, Qt::MouseButton button = Qt::LeftButton) {
    forms::ToolBarButton& b = bar->Buttons(key);
    QTest::mouseClick(&b, button, {}, b.rect().center());
  }
  QWidget host;
  forms::ImageList images;
  forms::ToolBar* bar;
};

TEST_F(Bar, ButtonsByKeyAndIndexWithTheirSettings) {
  EXPECT_EQ(bar->ButtonCount(), 7);
  forms::ToolBarButton& low = bar->Buttons("Low");
  EXPECT_EQ(&low, &bar->Buttons(int16_t{3}));
  EXPECT_EQ(low.Caption(), "Low");
  EXPECT_EQ(low.Image(), 2);
  EXPECT_EQ(low.Style(), forms::ButtonStyle::Group);
  low.ToolTipText("Predict low");
  low.Description("Predict low");
  EXPECT_EQ(low.ToolTipText(), "Predict low");
  EXPECT_EQ(low.Description(), "Predict low");
  EXPECT_TRUE(low.Visible() && low.Enabled() && !low.Value() && !low.Default());
  low.Default(true);
  // Default is accepted on a tool bar button but still reads false.
  EXPECT_FALSE(low.Default());
  EXPECT_EQ(ErrorOf([&] { bar->AddButton("Low"); }), rt::err::DuplicateKey);
  EXPECT_EQ(ErrorOf([&] { bar->Buttons("low"); }), rt::err::InvalidCall);
  EXPECT_EQ(ErrorOf([&] { bar->Buttons(int16_t{8}); }), rt::err::SubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { bar->Align(5); }), rt::err::InvalidPropertyValue);
}

TEST_F(Bar, ClicksReportTheButtonAndGroupsKeepOnePressed) {
  QSignalSpy clicks(bar, &forms::ToolBar::ButtonClick);
  std::vector<std::string> keys;
  QObject::connect(bar, &forms::ToolBar::ButtonClick, [&](forms::ToolBarButton* b) { keys.push_back(b->Key()); });
  Click("Go");
  EXPECT_FALSE(bar->Buttons("Go").Value());  // a push button acts once
  Click("Low");
  Click("Weak");
  EXPECT_TRUE(bar->Buttons("Low").Value());
  EXPECT_TRUE(bar->Buttons("Weak").Value());
  Click("High");  // same group as Low: Low is released; the other group keeps Weak
  EXPECT_FALSE(bar->Buttons("Low").Value());
  EXPECT_TRUE(bar->Buttons("High").Value());
  EXPECT_TRUE(bar->Buttons("Weak").Value());
  Click("High");  // a pressed group button stays pressed and is reported again
  EXPECT_TRUE(bar->Buttons("High").Value());
  EXPECT_EQ(keys, (std::vector<std::string>{"Go", "Low", "Weak", "High", "High"}));

  // Pressing from code keeps the group's rule; releasing touches only that button.
  bar->Buttons("Low").Value(true);
  // Pressing Low from code released High, the other button in its group.
  EXPECT_FALSE(bar->Buttons("High").Value());
  bar->Buttons("Low").Value(false);
  EXPECT_FALSE(bar->Buttons("Low").Value());

  // A disabled button, a right click and a separator click nothing.
  bar->Buttons("Go").Enabled(false);
  Click("Go");
  Click("Weak", Qt::RightButton);
  QTest::mouseClick(&bar->Buttons("Sep"), Qt::LeftButton, {}, bar->Buttons("Sep").rect().center());
  // Still only the five clicks above: the disabled Go, the right click and the separator raised
  // none.
  EXPECT_EQ(clicks.count(), 5);
  EXPECT_TRUE(bar->Buttons("Weak").Value());
}

TEST_F(Bar, PressesOnTheBarAndItsButtonsReportTheButtonMask) {
  std::vector<int> masks;
  // The first argument is the button mask: 1 for left, 2 for right, 4 for middle.
  QObject::connect(bar, &forms::ToolBar::MouseDown, [&](int16_t button, int16_t, float x, float) {
    masks.push_back(button);
    EXPECT_GE(x, 0);
  });
  Click("Low", Qt::RightButton);
  Click("Low");
  // A press on the bar's own empty area near its right edge is reported as well.
  QTest::mousePress(bar, Qt::RightButton, {}, QPoint(bar->width() - 3, 3));
  QTest::mouseRelease(bar, Qt::RightButton, {}, QPoint(bar->width() - 3, 3));
  // A separator reports MouseDown even though it raises no ButtonClick.
  QTest::mouseClick(&bar->Buttons("Sep"), Qt::MiddleButton, {}, bar->Buttons("Sep").rect().center());
  EXPECT_EQ(masks, (std::vector<int>{2, 1, 2, 4}));
}

TEST_F(Bar, HiddenButtonsLeaveNoGapAndSeparatorsStay) {
  const int highLeft = bar->Buttons("High").x();
  const int strongLeft = bar->Buttons("Strong").x();
  const int buttonWidth = bar->ButtonSize().width();
  bar->Buttons("Low").Visible(false);
  EXPECT_FALSE(bar->Buttons("Low").Visible());
  // Every later button, Strong past the Sep separator included, moves left by exactly one button
  // width, so the separators in between still hold their space.
  EXPECT_EQ(bar->Buttons("High").x(), highLeft - buttonWidth);
  EXPECT_EQ(bar->Buttons("Strong").x(), strongLeft - buttonWidth);
  bar->Buttons("Low").Visible(true);
  EXPECT_EQ(bar->Buttons("High").x(), highLeft);
}

TEST_F(Bar, DocksAlongEachEdgeAndFollowsItsContainer) {
  const QSize button = bar->ButtonSize();
  EXPECT_GE(button.width(), 16 + 6);
  EXPECT_GE(button.height(), 16 + 6);
  EXPECT_EQ(bar->Align(), 1);
  // Align 1 docks the bar at the top across all 600 pixels, one button plus 4 pixels high.
  EXPECT_EQ(bar->geometry(), QRect(0, 0, 600, button.height() + 4));
  bar->Align(2);
  // Align 2 docks the bar at the bottom: with 22-pixel buttons the bar is 26 high and starts at y
  // = 94.
  EXPECT_EQ(bar->geometry(), QRect(0, 120 - button.height() - 4, 600, button.height() + 4));
  bar->Align(4);
  EXPECT_EQ(bar->geometry().right(), 599);
  EXPECT_EQ(bar->geometry().height(), 120);
  EXPECT_EQ(bar->Buttons("Go").x(), bar->Buttons("Low").x());  // one column
  EXPECT_GT(bar->Buttons("Low").y(), bar->Buttons("Go").y());
  bar->Align(3);
  EXPECT_EQ(bar->geometry().left(), 0);
  // Too narrow for one row: the buttons wrap and the docked bar grows across.
  bar->Align(1);
  // A bar three buttons wide cannot hold five buttons and two separators, so the bar wraps into
  // more than two rows while its width follows the host.
  host.resize(3 * button.width(), 120);
  EXPECT_GT(bar->height(), 2 * button.height());
  EXPECT_EQ(bar->width(), 3 * button.width());
  // Align 0 leaves the bar undocked, so its own geometry survives the host's resize.
  bar->Align(0);
  bar->setGeometry(10, 10, 50, 40);
  host.resize(600, 120);
  EXPECT_EQ(bar->geometry(), QRect(10, 10, 50, 40));
}

TEST_F(Bar, DrawsPicturesCaptionsAndPressedButtons) {
  bar->Buttons("High").Value(true);
  bar->Buttons("Weak").Enabled(false);
  bar->Buttons("Low").ToolTipText("Predict low");
  EXPECT_TRUE(forms::testing::FitProblems(host).empty());
  forms::testing::SaveScreenshot(*bar, "forms_toolbar");
  QImage shot = bar->grab().toImage();
  forms::ToolBarButton& go = bar->Buttons("Go");
  // The point is Go's horizontal middle, 11 pixels below its top, which the test expects to fall
  // in the red square of picture 1; grab returns device pixels, so the point is scaled by the
  // device pixel ratio.
  const QPoint centre = go.geometry().topLeft() + QPoint(go.width() / 2, 3 + 8);
  EXPECT_EQ(shot.pixelColor(centre * shot.devicePixelRatio()), QColor(Qt::red));
}

TEST_F(Bar, ItsSizeHintHoldsEveryVisibleButtonInOneRow) {
  const QSize button = bar->ButtonSize();
  // One row is 4 pixels plus five buttons plus two 8-pixel separators: with 22-pixel buttons that
  // is 4 + 110 + 16 = 130 wide and 26 high.
  EXPECT_EQ(bar->sizeHint(), QSize(4 + 5 * button.width() + 2 * 8, button.height() + 4));
  bar->Buttons("Strong").Visible(false);
  EXPECT_EQ(bar->sizeHint().width(), 4 + 4 * button.width() + 2 * 8);
}

// ---------------------------------------------------------------- identification box

TEST(IdentificationBox, ShowsOnlyInDesignMode) {
  forms::HostWindow host;
  auto* box = new forms::IdentificationBox(&host);
  box->Caption("Decision BAR");
  host.show();
  EXPECT_FALSE(box->Visible());
  box->Visible(true);  // a running program
  EXPECT_FALSE(box->Visible());
  // Only in design mode does Visible(true) take effect and show the widget itself.
  host.UserMode(false);
  box->Visible(true);
  EXPECT_TRUE(box->Visible());
  EXPECT_TRUE(box->isVisible());
  box->Visible(false);
  EXPECT_FALSE(box->Visible());
}

}  // namespace
