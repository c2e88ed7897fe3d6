// The card grid: pictures of the cards, their places in rows, the canvas and the scroll
// bars, and layouts that let events run.
#include <cmath>

#include "forms/picture.h"
#include "forms/scrollbar.h"
#include "rt/error.h"
#include "rt/pump.h"
#include "screenshot.h"
#include "viewertest.h"

namespace {

using namespace palvuren;
using palvuren::testing::Cards;
using palvuren::testing::Raws;
using palvuren::testing::Viewer;
using rt::testing::ErrorOf;

class Grid : public Viewer {
 protected:
  // Shows the cards as a new set: unloaded, made, laid out.
  void Show(const std::shared_ptr<ulvarine::aBunchOfCards>& cards) {
    // Unloading first makes the cards a new set. HereIsABunchOfCards makes the pictures, and the
    // refresh lays them out.
    Window().UnloadAnyOldDisplayCards();
    Window().HereIsABunchOfCards(cards);
    Window().menuRefresh_Click();
  }
  // The position of display card p. Card 0 is the template.
  QPoint At(int p) { return Window().DisplayCard(static_cast<int16_t>(p))->pos(); }
  forms::ScrollBar& Bar(const char* name) { return forms::testing::Child<forms::ScrollBar>(Window(), name); }
};

TEST_F(Grid, PicturesComeFromTheFacesInStuffAndTheCardFileHoldsTheSameCards) {
  SmallFaces();
  auto cards = Cards(52);
  Window().HereIsABunchOfCards(cards);
  EXPECT_EQ(Window().CurrentShoeSize(), 52);
  // Clubs, Spades, Diamonds, Hearts are the rows of the faces; suit 1 is row 0, 2 row 3, 3
  // row 1, 4 row 2.
  std::vector<int> cells = Cells(52);
  EXPECT_EQ(cells[0], 1);
  EXPECT_EQ(cells[12], 13);
  EXPECT_EQ(cells[13], 43);
  EXPECT_EQ(cells[26], 15);
  EXPECT_EQ(cells[39], 29);
  EXPECT_EQ(Window().ShoeCardValue(1), 1);
  EXPECT_EQ(Window().ShoeCardValue(13), 10);
  EXPECT_EQ(Window().ShoeCardValue(52), 10);
  // Positions run from 1 to the shoe size, so 0 and 53 both raise SubscriptOutOfRange.
  EXPECT_EQ(ErrorOf([&] { Window().ShoeCardValue(53); }), rt::err::SubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { Window().ShoeCardValue(0); }), rt::err::SubscriptOutOfRange);
  ASSERT_EQ(Window().CardFile()->NumberOfCards(), 52);
  // The card file holds the same items as the bunch that was passed in, and the bunch keeps all
  // 52.
  for (int16_t i = 1; i <= 52; ++i) EXPECT_EQ(Window().CardFile()->Item(i), cards->Item(i)) << i;
  EXPECT_EQ(cards->NumberOfCards(), 52);
  // Not laid out: the pictures stay hidden.
  EXPECT_EQ(ShownPlaces(), 0);
  // The current folder is the caller's again.
  EXPECT_EQ(rt::CurDir(), start.Path());
}

TEST_F(Grid, PlacesByCardsPerRowAndSpacing) {
  BuiltFaces();
  // 53 cards, so that one card spills past the widest row of 52.
  Show(Cards(53));
  forms::Image& templ = *Window().DisplayCard(0);
  EXPECT_EQ(templ.size(), QSize(75, 97));
  EXPECT_EQ(templ.pos(), QPoint(0, 0));
  const int w = Window().DisplayCard(1)->width();
  const int h = Window().DisplayCard(1)->height();
  EXPECT_EQ(QSize(w, h), QSize(64, 90));
  const struct {
    int16_t perRow;
    int16_t spacing;
    double factor;
    int canvas;
  } cases[] = {{13, 0, 0.27, 703},  {13, 2, 0.39, 703},  {13, 4, 0.51, 703},  {26, 0, 0.27, 740},
               {26, 2, 0.39, 1020}, {26, 4, 0.51, 1250}, {39, 0, 0.27, 1140}, {39, 2, 0.39, 1415},
               {39, 4, 0.51, 1770}, {52, 0, 0.27, 1340}, {52, 2, 0.39, 1820}, {52, 4, 0.51, 2290}};
  for (const auto& c : cases) {
    Window().menuCardsPerRow_Click(c.perRow);
    Window().menuCardSpacing_Click(c.spacing);
    EXPECT_EQ(Window().CardPalette().width(), c.canvas) << c.perRow << " " << c.spacing;
    for (int p = 1; p <= 53; ++p) {
      const int row = (p - 1) / c.perRow;
      const int column = (p - 1) % c.perRow + 1;
      const int rowStart = row * c.perRow + 1;
      const QPoint want(static_cast<int>(std::lround((column - 1) * (w * c.factor))),
                        static_cast<int>(std::lround(h * 0.17 * (rowStart / 13))));
      EXPECT_EQ(At(p), want) << c.perRow << " " << c.spacing << " card " << p;
    }
  }
  // At 52 a row the 53rd card starts the second row at the template's left, 0.68 cards
  // lower; at 13 a row row i lies 0.17 x i cards lower.
  Window().menuCardsPerRow_Click(52);
  // The row starting at card 53 lies 53 / 13 = 4 steps down: round(90 × 0.68) = 61.
  EXPECT_EQ(At(53), QPoint(0, static_cast<int>(std::lround(h * 0.68))));
  Window().menuCardsPerRow_Click(13);
  for (int row = 0; row < 4; ++row) EXPECT_EQ(At(row * 13 + 1).y(), std::lround(h * 0.17 * row)) << row;
  EXPECT_EQ(ShownPlaces(), 53);
  EXPECT_EQ(Window().DisplayCard(7)->ToolTipText(), "Card # 7");
}

TEST_F(Grid, ScrollRangesFollowTheCanvasAndMoveIt) {
  BuiltFaces();
  ShoeViewer& w = Window();
  // Frame 709 x 512 pixels; canvas 1350 x 600 as designed, then by the table.
  EXPECT_EQ(Bar("ScrollVertically").Max(), 88);
  EXPECT_EQ(Bar("ScrollVertically").LargeChange(), 22);
  EXPECT_EQ(Bar("ScrollHorizontally").Min(), 0);
  const struct {
    int16_t perRow, spacing, max, large;
  } cases[] = {{52, 0, 631, 157}, {52, 4, 1581, 395}, {26, 2, 311, 77}, {13, 0, -6, 1}};
  for (const auto& c : cases) {
    w.menuCardsPerRow_Click(c.perRow);
    w.menuCardSpacing_Click(c.spacing);
    EXPECT_EQ(Bar("ScrollHorizontally").Max(), c.max) << c.perRow << " " << c.spacing;
    EXPECT_EQ(Bar("ScrollHorizontally").LargeChange(), c.large) << c.perRow << " " << c.spacing;
  }
  w.menuCardsPerRow_Click(52);
  Bar("ScrollHorizontally").Value(300);
  Bar("ScrollVertically").Value(40);
  // The scroll values move the canvas by their negatives.
  EXPECT_EQ(w.CardPalette().pos(), QPoint(-300, -40));
}

TEST_F(Grid, ASecondShowReusesTheElementsAndAnUnloadRemovesThem) {
  SmallFaces();
  Show(Cards(52));
  EXPECT_EQ(Window().ElementsLoaded(), 52);
  // Without an unload, the second bunch reuses the 52 elements. Its first card is card 14, so cell
  // 43.
  Window().HereIsABunchOfCards(Cards(52, 14));
  Window().menuRefresh_Click();
  EXPECT_EQ(Window().ElementsLoaded(), 52);
  EXPECT_EQ(Cells(1)[0], 43);
  Window().UnloadAnyOldDisplayCards();
  EXPECT_EQ(LoadedPlaces(), 0);
  // After an unload, the loading label shows.
  EXPECT_TRUE(forms::testing::Child<QWidget>(Window(), "labelLoadingAndRendering").isVisibleTo(&Window()));
  // A fixed clock text in the status bar keeps the screenshot the same from run to run.
  Window().ShoeviewerStatusBar().Panels(4).Text("12:00 PM");
  forms::testing::SaveScreenshot(Window(), "palvuren_loading");
  Window().HereIsABunchOfCards(Cards(10));
  // New elements add to the count: 52 + 10 = 62.
  EXPECT_EQ(Window().ElementsLoaded(), 62);
  // Nothing loaded: a layout does nothing.
  Window().UnloadAnyOldDisplayCards();
  // With zero cards, a refresh lays out nothing.
  Window().HereIsABunchOfCards(Cards(0));
  Window().menuRefresh_Click();
  EXPECT_EQ(Window().CurrentShoeSize(), 0);
  EXPECT_EQ(ShownPlaces(), 0);
}


TEST_F(Grid, MoreThan416CardsShowTheFirst416) {
  SmallFaces();
  auto cards = Cards(420);
  Show(cards);
  // Only the first 416 cards are shown and kept in the card file. The bunch passed in keeps all
  // 420, and position 417 is out of range.
  EXPECT_EQ(Window().CurrentShoeSize(), 416);
  EXPECT_EQ(Window().CardFile()->NumberOfCards(), 416);
  EXPECT_EQ(cards->NumberOfCards(), 420);
  EXPECT_EQ(ShownPlaces(), 416);
  EXPECT_EQ(ErrorOf([&] { Window().ShoeCardValue(417); }), rt::err::SubscriptOutOfRange);
}

TEST_F(Grid, ACardWithoutAValueLeavesItsPlaceEmptyInEveryLayout) {
  SmallFaces();
  auto cards = Cards(10);
  // Card 4 gets no value, so its place must stay empty after the first layout and after a new one.
  cards->Item(4)->RawValue(0);
  Show(cards);
  EXPECT_FALSE(Window().DisplayCard(4)->isVisibleTo(&Window().CardPalette()));
  EXPECT_TRUE(Window().DisplayCard(5)->isVisibleTo(&Window().CardPalette()));
  Window().menuCardSpacing_Click(2);
  EXPECT_FALSE(Window().DisplayCard(4)->isVisibleTo(&Window().CardPalette()));
  EXPECT_EQ(ShownPlaces(), 9);
}

TEST_F(Grid, ASmallerBunchLeavesNoPicturesOfTheLargerOne) {
  SmallFaces();
  Show(Cards(52));
  // Without an unload, the 32 pictures of the larger bunch past card 20 are hidden.
  Window().HereIsABunchOfCards(Cards(20));
  Window().menuRefresh_Click();
  EXPECT_EQ(ShownPlaces(), 20);
  Window().UnloadAnyOldDisplayCards();
  EXPECT_EQ(LoadedPlaces(), 0);
}

TEST_F(Grid, AnUnloadWhileTheLayoutLetsEventsRunEndsItCleanly) {
  SmallFaces();
  Show(Cards(52));
  int pumps = 0;
  // The pump runs between layout steps. On its tenth call, it unloads and hands over 5 new cards.
  rt::SetEventPump([&] {
    // A menu choice that arrives in the middle of the layout: new, fewer cards.
    if (++pumps == 10) {
      Window().UnloadAnyOldDisplayCards();
      Window().HereIsABunchOfCards(Cards(5));
    }
  });
  Window().menuCardSpacing_Click(4);
  // The pump is cleared so that later layouts run without it.
  rt::SetEventPump(nullptr);
  // The layout stops after the tenth pump instead of going on over unloaded places.
  EXPECT_EQ(pumps, 10);
  EXPECT_EQ(Window().CurrentShoeSize(), 5);
  EXPECT_EQ(LoadedPlaces(), 5);
}

TEST_F(Grid, ALayoutStartedInsideAnotherEndsTheOuterOne) {
  BuiltFaces();
  Show(Cards(52));
  int pumps = 0;
  rt::SetEventPump([&] {
    // On the third pump, a 13-a-row layout starts inside the 26-a-row one.
    if (++pumps == 3) Window().menuCardsPerRow_Click(13);
  });
  Window().menuCardsPerRow_Click(26);
  rt::SetEventPump(nullptr);
  // The inner layout ran to its end (52 places) and the outer one stopped at its third.
  EXPECT_EQ(pumps, 3 + 52);
  // Card 14 sits where the inner layout put it: row 1 at 13 a row gives y = round(90 × 0.17) = 15.
  EXPECT_EQ(At(14), QPoint(0, static_cast<int>(std::lround(90 * 0.17))));
}

TEST_F(Grid, AScreenshotOfTwoDecks) {
  BuiltFaces();
  Show(Cards(104));
  Window().show();
  forms::testing::SaveScreenshot(Window(), "palvuren_grid_two_decks");
}

}  // namespace
