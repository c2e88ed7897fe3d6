// The visual card as designed (golden dump and fit check) and a row of them showing the
// project's own card faces, as a person sees them.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "forms/hostwindow.h"
#include "forms/picture.h"
#include "formstest.h"
#include "ilvestra/ilvestra.h"
#include "rt/path.h"
#include "screenshot.h"

using namespace ilvestra;

namespace {

// Makes the build tree's start folder of card faces the start folder while it lives.
class BuiltFaces {
 public:
  BuiltFaces() : previous_(rt::StartFolder()) { rt::SetStartFolder(std::filesystem::path(ORVANE_CARD_FACES) / "start"); }
  ~BuiltFaces() { rt::SetStartFolder(previous_); }

 private:
  std::filesystem::path previous_;
};

}  // namespace

TEST(VisualCardDesign, MatchesTheGoldenDumpAndFits) {
  forms::HostWindow host;
  auto* card = host.Place<VisualCardObject>("VisualCard1", 0, 0);
  card->InitProperties();
  EXPECT_EQ(forms::testing::CompareWithGolden(*card, ORVANE_GOLDEN_DIR, "VisualCardObject"), "");
  EXPECT_TRUE(forms::testing::FitProblems(*card).empty());
}

TEST(VisualCardDesign, ScreenshotOfCardsFromTheBuiltFaces) {
  BuiltFaces faces;
  forms::HostWindow host;
  host.BackColor(0x00306000u);  // felt green
  host.resize(6 * 72 + 8, 106);
  struct Shown {
    int value, suit, cell;
  };
  const Shown row[] = {{1, 3, 15}, {12, 2, 54}, {10, 4, 38}, {7, 1, 7}, {13, 2, 55}, {0, 0, 0}};
  QImage sheet(QString::fromStdString((std::filesystem::path(ORVANE_CARD_FACES) / "start/Cards.Bmp").string()));
  ASSERT_FALSE(sheet.isNull());
  int x = 8;
  for (const Shown& s : row) {
    auto* card = host.Place<VisualCardObject>("Card" + std::to_string(x), x * 15.0f, 120.0f);
    card->MakeThisCardA(s.value, s.suit);
    QImage expected = sheet.copy((s.cell % 14) * 64, (s.cell / 14) * 90, 64, 90);
    EXPECT_EQ(card->ActualPicture().toImage().convertToFormat(QImage::Format_RGB888),
              expected.convertToFormat(QImage::Format_RGB888))
        << "cell " << s.cell;
    x += 72;
  }
  host.show();
  forms::testing::SaveScreenshot(host, "ilvestra_VisualCardObject_row");
}
