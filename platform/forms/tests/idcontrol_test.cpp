// The maker's identification control as a running program shows it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "forms/hostwindow.h"
#include "forms/idbox.h"
#include "formstest.h"
#include "rt/error.h"
#include "testsupport.h"

namespace {

TEST(IdentificationControl, KeepsItsTagCaptionAndVisibilityAndDrawsItsPicture) {
  forms::HostWindow host;
  auto* id = new forms::IdentificationControl(&host);
  id->setGeometry(0, 0, 80, 60);
  id->Tag("BJTABLE");
  id->Caption("BJTABLE07");
  EXPECT_EQ(id->Tag(), "BJTABLE");
  EXPECT_EQ(id->Caption(), "BJTABLE07");
  host.show();
  EXPECT_TRUE(id->Visible());  // shown in a running program, unlike the identification box
  id->Visible(false);
  EXPECT_FALSE(id->Visible());
  id->Visible(true);
  EXPECT_TRUE(id->isVisible());
  EXPECT_EQ(rt::testing::ErrorOf([&] { id->BackStyle(2); }), rt::err::InvalidPropertyValue);
  EXPECT_EQ(id->BackStyle(), 1);

  // The picture takes the part above the caption's line.
  QRectF given;
  id->Picture([&given](QPainter& p, const QRectF& r) {
    given = r;
    p.fillRect(r, Qt::red);
  });
  const QImage shown = id->grab().toImage();
  EXPECT_EQ(given.top(), 0);
  EXPECT_EQ(given.bottom(), id->CaptionRect().top());
  EXPECT_EQ(shown.pixelColor(40, 5), QColor(Qt::red));
  EXPECT_NE(shown.pixelColor(1, 58), QColor(Qt::red));
}

TEST(IdentificationControl, ReportsAClickFirstAndADoubleClickSecond) {
  forms::HostWindow host;
  auto* id = new forms::IdentificationControl(&host);
  id->setGeometry(0, 0, 80, 60);
  host.show();
  QSignalSpy clicks(id, &forms::IdentificationControl::Click);
  QSignalSpy doubles(id, &forms::IdentificationControl::DblClick);
  QTest::mouseClick(id, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(doubles.count(), 0);
  // Press, release, press, the double-click, release: one more click, then the double.
  QTest::mousePress(id, Qt::LeftButton);
  QTest::mouseRelease(id, Qt::LeftButton);
  QTest::mousePress(id, Qt::LeftButton);
  QTest::mouseDClick(id, Qt::LeftButton);
  QTest::mouseRelease(id, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 2);
  EXPECT_EQ(doubles.count(), 1);
}

}  // namespace
