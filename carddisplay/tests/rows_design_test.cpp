// The rows of display cards as designed (golden dump) and a shoe's first 52 cards laid
// out in rows with the project's own faces (screenshot).
#include <gtest/gtest.h>

#include "screenshot.h"
#include "tessivar/aBunchOfDisplayCards.h"
#include "tessivar_test_support.h"

namespace {

using namespace tessivar;
using namespace tessivar_test;

TEST(RowsDesign, MatchesTheGoldenDump) {
  rt::testing::TempStartFolder temp;
  forms::HostWindow designer;
  // The design-mode host and InitProperties give the control as a designer sees it, and an empty
  // result from the comparison means it matches the golden dump.
  designer.UserMode(false);
  auto* rows = designer.Place<aBunchOfDisplayCards>("Rows1", 0, 0);
  rows->InitProperties();
  rows->CardBunchType(CardBunchPossibilities::aBunchOfCardsInTheShoe);
  EXPECT_EQ(forms::testing::CompareWithGolden(*rows, forms::testing::GoldenDir(), "aBunchOfDisplayCards"), "");
}

TEST(RowsDesign, ScreenshotOfFourRows) {
  rt::testing::TempStartFolder temp;
  BuiltFaces faces;
  forms::HostWindow host;
  host.BackColor(0x00306000u);  // felt green
  auto* rows = host.Place<aBunchOfDisplayCards>("Rows1", 0, 0);
  rows->ReadProperties(forms::PropertyBag());
  // The width leaves room for twelve medium steps of 0.39 of a 75-pixel card plus 90 more, and the
  // height for four rows 15 apart plus 110.
  rows->resize(12 * 75 * 0.39 + 90, 4 * 15 + 110);
  host.resize(rows->size());
  auto bunch = ulvarine::NewBunchOfCards();
  // Fifty-two cards, 101 to 413 in suit order, fill four rows at 13 a row.
  for (int16_t suit = 1; suit <= 4; ++suit)
    for (int16_t v = 1; v <= 13; ++v) {
      auto c = std::make_shared<ulvarine::playCard>();
      c->RawValue(static_cast<int16_t>(100 * suit + v));
      c->Suit(suit);
      bunch->HereIsACard(c);
    }
  rows->HereIsABunchOfCards(bunch);
  rows->CardsPerRow(GamingCardsPerRow::Allow13CardsPerRow);
  rows->DisplayCardSpacing(GamingCardDisplaySpacing::UseMediumSpacing);
  host.show();
  forms::testing::SaveScreenshot(host, "tessivar_aBunchOfDisplayCards_rows");
}

}  // namespace
