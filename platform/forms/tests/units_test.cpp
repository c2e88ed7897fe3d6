/*
 * Tests the conversions between QColor and colour values in the 0x00BBGGRR form, where values with
 * the high bit set name system colours. It also covers twip and pixel conversion and the choice of
 * a readable text colour. It checks that the application palette and the forms widgets show the
 * same classic grey scheme.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "forms/label.h"
#include "forms/panel3d.h"
#include "forms/units.h"

TEST(FormsUnits, OleColoursAndTwips) {
  // The low byte is red and the third byte is blue, so 0x00FF8040 gives red 0x40, green 0x80 and
  // blue 0xFF, and converting back gives the same value.
  QColor c = forms::FromOleColor(0x00FF8040);
  EXPECT_EQ(c.red(), 0x40);
  EXPECT_EQ(c.green(), 0x80);
  EXPECT_EQ(c.blue(), 0xFF);
  EXPECT_EQ(forms::ToOleColor(c), 0x00FF8040u);
  // 1440 twips make 96 pixels, which is 15 twips per pixel.
  EXPECT_EQ(forms::TwipsToPixels(1440), 96);
  EXPECT_EQ(forms::PixelsToTwips(96), 1440);
}

TEST(FormsUnits, SystemColoursShowTheClassicScheme) {
  struct Case {
    uint32_t system;
    QColor shown;
  };
  // A value with the high bit set is looked up by its low byte in the system scheme; index 0xFF
  // has no entry and falls back to the button face grey.
  for (Case k : {Case{0x8000000Fu, QColor(0xC0, 0xC0, 0xC0)},   // button face
                 Case{0x80000010u, QColor(0x80, 0x80, 0x80)},   // button shadow
                 Case{0x80000014u, QColor(0xFF, 0xFF, 0xFF)},   // button highlight
                 Case{0x80000012u, QColor(0, 0, 0)},            // button text
                 Case{0x8000000Du, QColor(0, 0, 0x80)},         // highlight
                 Case{0x8000000Eu, QColor(0xFF, 0xFF, 0xFF)},   // highlighted text
                 Case{0x80000005u, QColor(0xFF, 0xFF, 0xFF)},   // window
                 Case{0x80000008u, QColor(0, 0, 0)},            // window text
                 Case{0x80000011u, QColor(0x80, 0x80, 0x80)},   // grey text
                 Case{0x80000018u, QColor(0xFF, 0xFF, 0xE1)},   // tool tip back
                 Case{0x80000001u, QColor(0, 0x80, 0x80)},      // desktop
                 Case{0x800000FFu, QColor(0xC0, 0xC0, 0xC0)}})  // no such index: the face
    EXPECT_EQ(forms::FromOleColor(k.system), k.shown) << std::hex << k.system;
  EXPECT_EQ(forms::SystemColour(0x8000000Fu), 0x00C0C0C0u);
  // SystemColour resolves a system value to its plain colour and passes a plain colour through
  // unchanged.
  EXPECT_EQ(forms::SystemColour(0x00123456u), 0x00123456u);
}

TEST(FormsUnits, ReadableTextIsWhiteOnDarkBacksAndBlackOnLightOnes) {
  struct Case {
    uint32_t back;
    uint32_t text;
  };
  // System values are resolved first: the face grey gets black text and the navy highlight gets
  // white text.
  for (Case k : {Case{0x000000u, 0xFFFFFFu}, Case{0x0000C0u, 0xFFFFFFu}, Case{0x404040u, 0xFFFFFFu},
                 Case{0x800000u, 0xFFFFFFu}, Case{0x0000FFu, 0x000000u}, Case{0x00C000u, 0x000000u},
                 Case{0x00FFFFu, 0x000000u}, Case{0xE0E0E0u, 0x000000u}, Case{0x8000000Fu, 0x000000u},
                 Case{0x8000000Du, 0xFFFFFFu}})
    EXPECT_EQ(forms::ReadableTextOn(k.back), k.text) << std::hex << k.back;
}

TEST(FormsUnits, WidgetsWithoutColoursShowTheSameScheme) {
  const QPalette app = QApplication::palette();
  EXPECT_EQ(app.color(QPalette::Window), forms::FromOleColor(0x8000000Fu));
  EXPECT_EQ(app.color(QPalette::Button), forms::FromOleColor(0x8000000Fu));
  EXPECT_EQ(app.color(QPalette::Base), forms::FromOleColor(0x80000005u));
  EXPECT_EQ(app.color(QPalette::Highlight), forms::FromOleColor(0x8000000Du));
  EXPECT_EQ(app.color(QPalette::Disabled, QPalette::WindowText), forms::FromOleColor(0x80000011u));

  // A panel in the system face, a label the design painted &HC0C0C0 and a plain Qt widget
  // with no colour of its own, side by side, show one grey.
  QWidget host;
  host.setAutoFillBackground(true);
  host.resize(90, 30);
  auto* panel = new forms::Panel3D(&host);
  panel->setGeometry(0, 0, 30, 30);
  auto* grey = new forms::Label(&host);
  grey->setGeometry(30, 0, 30, 30);
  grey->BackColor(0x00C0C0C0u);
  auto* plain = new QLabel(&host);
  plain->setGeometry(60, 0, 30, 30);
  plain->setAutoFillBackground(true);
  host.show();
  const QImage shown = host.grab().toImage();
  // The three widgets are each 30 pixels wide and sit side by side, so x = 15, 45 and 75 sample
  // the middle of each one.
  for (int x : {15, 45, 75}) EXPECT_EQ(shown.pixelColor(x, 15), QColor(0xC0, 0xC0, 0xC0)) << x;
}
