// The playing card as designed (golden dump and fit check), and a table of them showing
// the project's own faces, backs, a face-down card and a doubled card lying sideways.
#include <gtest/gtest.h>

#include "screenshot.h"
#include "tessivar_test_support.h"

using namespace tessivar;
using namespace tessivar_test;

TEST(PlayingCardDesign, MatchesTheGoldenDumpAndFits) {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  auto* card = host.Place<aPlayingCard>("PlayingCard1", 0, 0);
  card->ReadProperties(forms::PropertyBag());
  forms::testing::CheckDesign(*card, "aPlayingCard");
}

TEST(PlayingCardDesign, ScreenshotOfATable) {
  rt::testing::TempStartFolder temp;
  BuiltFaces faces;
  forms::HostWindow host;
  host.BackColor(0x00306000u);  // felt green
  host.resize(8 * 72 + 30, 110);
  struct Shown {
    int16_t raw;
    int16_t back;  // for raw 0: the back
    const char* how;
  };
  const Shown row[] = {{301, 0, ""}, {212, 0, ""}, {410, 0, ""}, {107, 0, "down"}, {0, 3, ""}, {0, 4, ""}, {0, 1, ""}, {113, 0, "side"}};
  float x = 120;
  for (const Shown& s : row) {
    auto* card = host.Place<aPlayingCard>("Card" + std::to_string(static_cast<int>(x)), x, 120);
    card->ReadProperties(forms::PropertyBag());
    card->FindAPictureClip();
    card->CardBack(s.back);
    card->DrawThisCard(rt::Variant(s.raw));
    if (std::string(s.how) == "down") card->DisplayFaceDown();
    if (std::string(s.how) == "side") card->TurnTheCardSideWays();
    x += 72 * 15;
  }
  host.show();
  forms::testing::SaveScreenshot(host, "tessivar_aPlayingCard_table");
}
