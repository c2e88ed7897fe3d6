#include <gtest/gtest.h>

#include "forms/units.h"

TEST(FormsUnits, OleColoursAndTwips) {
  QColor c = forms::FromOleColor(0x00FF8040);
  EXPECT_EQ(c.red(), 0x40);
  EXPECT_EQ(c.green(), 0x80);
  EXPECT_EQ(c.blue(), 0xFF);
  EXPECT_EQ(forms::ToOleColor(c), 0x00FF8040u);
  EXPECT_EQ(forms::TwipsToPixels(1440), 96);
  EXPECT_EQ(forms::PixelsToTwips(96), 1440);
}
