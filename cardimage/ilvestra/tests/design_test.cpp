// The visual card as designed (golden dump and fit check) and a row of them showing the
// project's own card faces, as a person sees them.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "designtest.h"
#include "forms/hostwindow.h"
#include "forms/picture.h"
#include "ilvestra/ilvestra.h"
#include "rt/path.h"
#include "screenshot.h"
#include "testfaces.h"

using namespace ilvestra;

using forms::testing::BuiltFaces;

TEST(VisualCardDesign, MatchesTheGoldenDumpAndFits) {
  forms::HostWindow host;
  auto* card = host.Place<VisualCardObject>("VisualCard1", 0, 0);
  card->InitProperties();
  // Compares the designed control, after its defaults are set, with the stored golden dump and
  // checks that it fits.
  forms::testing::CheckDesign(*card, "VisualCardObject");
}

TEST(VisualCardDesign, ScreenshotOfCardsFromTheBuiltFaces) {
  BuiltFaces faces;
  forms::HostWindow host;
  host.BackColor(0x00306000u);  // felt green
  // Six 72-pixel slots plus an 8-pixel margin.
  host.resize(6 * 72 + 8, 106);
  struct Shown {
    int value, suit, cell;
  };
  // Each entry is value, card suit and expected cell. {1, 3, 15} is the Ace of Spades, row 1, cell
  // 14+1 = 15; {0, 0, 0} is the joker.
  const Shown row[] = {{1, 3, 15}, {12, 2, 54}, {10, 4, 38}, {7, 1, 7}, {13, 2, 55}, {0, 0, 0}};
  QImage sheet(QString::fromStdString((forms::testing::BuiltFacesFolder() / "start/Cards.Bmp").string()));
  ASSERT_FALSE(sheet.isNull());
  int x = 8;
  for (const Shown& s : row) {
    // x is in pixels; times 15 gives the twips the host places in.
    auto* card = host.Place<VisualCardObject>("Card" + std::to_string(x), x * 15.0f, 120.0f);
    card->MakeThisCardA(s.value, s.suit);
    // A cell's origin on the sheet: cell 54 is column 54%14 = 12 and row 54/14 = 3, so x 768 and y
    // 270, for a 64 by 90 cut.
    QImage expected = sheet.copy((s.cell % 14) * 64, (s.cell / 14) * 90, 64, 90);
    EXPECT_EQ(card->ActualPicture().toImage().convertToFormat(QImage::Format_RGB888),
              expected.convertToFormat(QImage::Format_RGB888))
        << "cell " << s.cell;
    x += 72;
  }
  host.show();
  forms::testing::SaveScreenshot(host, "ilvestra_VisualCardObject_row");
}
