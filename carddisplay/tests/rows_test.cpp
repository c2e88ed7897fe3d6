// The rows of display cards: pictures made per card, laid out in rows by ShowYourCards,
// handed back, and the property bag.
#include <gtest/gtest.h>

#include <cmath>

#include "forms/extender.h"
#include "forms/image.h"
#include "forms/picture.h"
#include "tessivar/aBunchOfDisplayCards.h"
#include "tessivar_test_support.h"

namespace {

using namespace tessivar;
using namespace tessivar_test;

std::shared_ptr<ulvarine::playCard> ACard(int16_t raw) {
  auto c = std::make_shared<ulvarine::playCard>();
  c->RawValue(raw);
  // Unlike the repository tests' cards, these carry only a raw value and a suit.
  c->Suit(static_cast<int16_t>(raw / 100));
  return c;
}

// n cards running through the four suits: 101, 102, ... 113, 201, ...
std::shared_ptr<ulvarine::aBunchOfCards> Cards(int n) {
  auto bunch = ulvarine::NewBunchOfCards();
  // (i / 13) % 4 wraps the suit, so after 52 cards the run starts again at 101, which lets 417
  // cards be built below.
  for (int i = 0; i < n; ++i) bunch->HereIsACard(ACard(static_cast<int16_t>(100 * (1 + (i / 13) % 4) + 1 + i % 13)));
  return bunch;
}

struct RowsTest : ::testing::Test {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  aBunchOfDisplayCards* rows;

  RowsTest() {
    WriteFaces(folder, "Cards.Bmp", 1);
    WriteFaces(folder, "Stuff/Cards.Bmp", 1);
    rows = host.Place<aBunchOfDisplayCards>("Rows1", 0, 0);
    // Reading an empty bag in the running host sets the control up as a load does.
    rows->ReadProperties(forms::PropertyBag());
  }
  // Scans the pictures for index k rather than looking it up, since Element throws when the index
  // is absent.
  bool Has(int k) const {
    for (auto* c : rows->findChildren<forms::Image*>("picDisplayCard"))
      if (c->property("forms_index").toInt() == k) return true;
    return false;
  }
  forms::Image& Picture(int k) const { return forms::testing::Element<forms::Image>(*rows, "picDisplayCard", k); }
  // Positions are read through the extender, in twips.
  float Left(int k) const { return forms::Extender(Picture(k)).Left(); }
  float Top(int k) const { return forms::Extender(Picture(k)).Top(); }
};

// Positions go to whole pixels of 15 twips.
constexpr float kPixel = 15;
// One row step is 0.15 of 1455 twips, about 218 twips or 14.6 pixels.
constexpr double kRowStep = 0.15 * 1455;
// 1125 twips is 75 pixels at 15 twips each.
constexpr double kCardWidth = 1125;

TEST_F(RowsTest, ThirtyCardsThirteenARow) {
  rows->HereIsABunchOfCards(Cards(30));
  // Handing in the cards makes the pictures but keeps them hidden until ShowYourCards.
  EXPECT_FALSE(Picture(1).isVisibleTo(rows));
  rows->CardsPerRow(GamingCardsPerRow::Allow13CardsPerRow);
  rows->ShowYourCards();
  // Cards 1, 14 and 27 start the three rows, at tops of 0, one and two row steps.
  for (int k : {1, 14, 27}) EXPECT_NEAR(Left(k), 0, kPixel) << k;
  EXPECT_NEAR(Top(1), 0, kPixel);
  EXPECT_NEAR(Top(13), 0, kPixel);
  EXPECT_NEAR(Top(14), kRowStep, kPixel);
  EXPECT_NEAR(Top(27), 2 * kRowStep, kPixel);
  // Normal spacing shows 0.27 of each card, so card 13 sits 12 × 0.27 × 1125 = 3645 twips in.
  EXPECT_NEAR(Left(13), 12 * 0.27 * kCardWidth, kPixel);
  EXPECT_TRUE(Picture(30).isVisibleTo(rows));
  EXPECT_EQ(Picture(5).ToolTipText(), "Card # 5");
  // The later card lies on top of the earlier.
  EXPECT_GT(rows->children().indexOf(&Picture(2)), rows->children().indexOf(&Picture(1)));
}

TEST_F(RowsTest, TwentySixARowStepsTwiceAsFar) {
  rows->HereIsABunchOfCards(Cards(30));
  rows->CardsPerRow(GamingCardsPerRow::Allow26CardsPerRow);
  rows->ShowYourCards();
  // A row of 26 still steps by 0.27 of a card; cards 27 to 30 lie two row steps down, and card 28
  // is one step in, 0.27 × 1125 ≈ 304 twips.
  EXPECT_NEAR(Top(26), 0, kPixel);
  for (int k = 27; k <= 30; ++k) EXPECT_NEAR(Top(k), 2 * kRowStep, kPixel) << k;
  EXPECT_NEAR(Left(28), 0.27 * kCardWidth, kPixel);
}

TEST_F(RowsTest, SpacingSetsTheVisibleFractionAndLaysOutAgain) {
  rows->HereIsABunchOfCards(Cards(3));
  const struct {
    GamingCardDisplaySpacing spacing;
    double f;
  } cases[] = {{GamingCardDisplaySpacing::UseWideSpacing, 0.51},
               {GamingCardDisplaySpacing::UseMediumSpacing, 0.39},
               {GamingCardDisplaySpacing::UseNormalSpacing, 0.27},
               {static_cast<GamingCardDisplaySpacing>(7), 0.27}};
  // Setting the spacing lays the cards out again at once, with no ShowYourCards; wide spacing puts
  // card 2 at 0.51 × 1125 ≈ 574 twips, and an unknown value such as 7 falls back to 0.27.
  for (const auto& c : cases) {
    rows->DisplayCardSpacing(c.spacing);
    EXPECT_NEAR(Left(2) - Left(1), c.f * kCardWidth, kPixel) << c.f;
    EXPECT_NEAR(Left(3), 2 * c.f * kCardWidth, kPixel) << c.f;
  }
}

TEST_F(RowsTest, PicturesShowTheirCards) {
  auto bunch = Cards(2);
  // A raw value of 0 still gets a picture slot, index 3, but its picture stays null.
  bunch->HereIsACard(ACard(0));
  rows->HereIsABunchOfCards(bunch);
  EXPECT_EQ(ShownBy(forms::FromQImage(Picture(1).Picture().toImage())), Face(1));        // Ace of Clubs
  EXPECT_EQ(ShownBy(forms::FromQImage(Picture(2).Picture().toImage())), Face(2));        // Two of Clubs
  EXPECT_TRUE(Has(3));
  EXPECT_TRUE(Picture(3).Picture().isNull());  // a card without a value gets no picture
}

TEST_F(RowsTest, AnotherDirectionDoesNothing) {
  rows->HereIsABunchOfCards(Cards(4));
  rows->DisplayCardDirection(GamingCardDisplayPossibilities::DisplayCardsVertical);
  rows->DisplayCardSpacing(GamingCardDisplaySpacing::UseWideSpacing);
  // Only horizontal layout places cards: with the vertical direction every picture stays hidden
  // and at left 0.
  rows->ShowYourCards();
  for (int k = 1; k <= 4; ++k) {
    EXPECT_FALSE(Picture(k).isVisibleTo(rows)) << k;
    EXPECT_NEAR(Left(k), 0, kPixel) << k;
  }
}

TEST_F(RowsTest, ANewBunchRemovesTheEarlierPictures) {
  rows->HereIsABunchOfCards(Cards(20));
  rows->ShowYourCards();
  auto ten = Cards(10);
  // The smaller bunch drops pictures 11 to 20 and hides 1 to 10 again until the next
  // ShowYourCards.
  rows->HereIsABunchOfCards(ten);
  for (int k = 1; k <= 10; ++k) EXPECT_FALSE(Picture(k).isVisibleTo(rows)) << k;
  for (int k = 11; k <= 20; ++k) EXPECT_FALSE(Has(k)) << k;
  EXPECT_EQ(rows->CardCount(), 10);
}

TEST_F(RowsTest, The417thCardRaises9) {
  auto bunch = Cards(417);
  // Pictures go up to index 416: the 417th card raises SubscriptOutOfRange, and the first 416
  // pictures stay.
  EXPECT_EQ(ErrorOf([&] { rows->HereIsABunchOfCards(bunch); }), rt::err::SubscriptOutOfRange);
  EXPECT_TRUE(Has(416));
  EXPECT_FALSE(Has(417));
}

TEST_F(RowsTest, CardsHandedInOneByOneAndTheCollectionHandedBack) {
  EXPECT_FALSE(rows->ThereAreCardsOnTheTable());
  // With no bunch handed in, an empty collection comes back, not a null one.
  auto none = rows->GiveMeYourBunchOfCards();
  ASSERT_TRUE(none);
  EXPECT_EQ(none->NumberOfCards(), 0);

  auto bunch = Cards(2);
  rows->HereIsABunchOfCards(bunch);
  rows->HereIsACard(ACard(313));
  EXPECT_EQ(bunch->NumberOfCards(), 3);  // the caller's own collection
  EXPECT_EQ(rows->CardCount(), 3);
  EXPECT_TRUE(rows->ThereAreCardsOnTheTable());
  rows->ShowYourCards();
  EXPECT_TRUE(Picture(3).isVisibleTo(rows));

  // Handing back returns the caller's collection itself and removes every picture, leaving the
  // table empty.
  auto back = rows->GiveMeYourBunchOfCards();
  EXPECT_EQ(back, bunch);
  EXPECT_FALSE(Has(1));
  EXPECT_EQ(rows->CardCount(), 0);
  EXPECT_FALSE(rows->ThereAreCardsOnTheTable());
  rows->ShowYourCards();  // nothing is left to lay out

  rows->HereIsACard(ACard(101));
  EXPECT_EQ(rows->CardCount(), 1);
  EXPECT_EQ(bunch->NumberOfCards(), 3);  // a new collection took the card
}

TEST_F(RowsTest, AMissingCardIsRefusedBeforeTheCollectionTakesIt) {
  auto bunch = Cards(2);
  rows->HereIsABunchOfCards(bunch);
  // A null card raises ObjectNotSet, and neither the collection nor the count changes.
  EXPECT_EQ(ErrorOf([&] { rows->HereIsACard(nullptr); }), rt::err::ObjectNotSet);
  EXPECT_EQ(bunch->NumberOfCards(), 2);
  EXPECT_EQ(rows->CardCount(), 2);
}

TEST_F(RowsTest, ARowOfFewerThanOneCardIsLaidOutThirteenARow) {
  rows->HereIsABunchOfCards(Cards(15));
  // A row length of 0 is taken as 13, so card 14 starts the second row.
  rows->CardsPerRow(static_cast<GamingCardsPerRow>(0));
  rows->ShowYourCards();
  EXPECT_NEAR(Left(14), 0, kPixel);
  EXPECT_NEAR(Top(14), kRowStep, kPixel);
}

TEST(RowsProperties, BagRoundTripAndTheLabel) {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  auto* rows = host.Place<aBunchOfDisplayCards>("Rows1", 0, 0);
  // InitProperties gives 13 a row and direction 0, while reading an empty bag gives 26 a row and
  // horizontal, so the two defaults differ.
  rows->InitProperties();
  EXPECT_EQ(rows->CardsPerRow(), GamingCardsPerRow::Allow13CardsPerRow);
  EXPECT_EQ(rows->DisplayCardDirection(), static_cast<GamingCardDisplayPossibilities>(0));
  rows->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(rows->CardsPerRow(), GamingCardsPerRow::Allow26CardsPerRow);
  EXPECT_EQ(rows->DisplayCardDirection(), GamingCardDisplayPossibilities::DisplayCardsHorizontal);
  auto& label = forms::testing::Child<forms::Label>(*rows, "labelNameOfControl");
  EXPECT_FALSE(label.isVisibleTo(rows));  // hidden in a running host

  rows->CardBunchType(CardBunchPossibilities::aBunchOfCardsInTheDiscardTray);
  rows->CardsPerRow(GamingCardsPerRow::Allow39CardsPerRow);
  rows->DisplayCardDirection(GamingCardDisplayPossibilities::DisplayCardsDiagonalDownRight);
  rows->DisplayCardSpacing(GamingCardDisplaySpacing::UseMediumSpacing);
  forms::PropertyBag bag;
  rows->WriteProperties(bag);
  // The direction is written under CardDisplayDirection, as 10 for diagonal down right, and
  // nothing under the property's own name.
  EXPECT_EQ(bag.ReadProperty("CardDisplayDirection").ToLong(), 10);
  EXPECT_EQ(bag.ReadProperty("DisplayCardDirection").IsEmpty(), true);

  // A design-mode host reads the bag back into a second control, whose name label is shown with
  // the discard tray's caption.
  forms::HostWindow designer;
  designer.UserMode(false);
  auto* copy = designer.Place<aBunchOfDisplayCards>("Rows2", 0, 0);
  copy->ReadProperties(bag);
  EXPECT_EQ(copy->CardBunchType(), CardBunchPossibilities::aBunchOfCardsInTheDiscardTray);
  EXPECT_EQ(copy->CardsPerRow(), GamingCardsPerRow::Allow39CardsPerRow);
  EXPECT_EQ(copy->DisplayCardSpacing(), GamingCardDisplaySpacing::UseMediumSpacing);
  EXPECT_EQ(copy->DisplayCardDirection(), GamingCardDisplayPossibilities::DisplayCardsDiagonalDownRight);
  auto& named = forms::testing::Child<forms::Label>(*copy, "labelNameOfControl");
  EXPECT_EQ(named.Caption(), "DisCards");
  EXPECT_TRUE(named.isVisibleTo(copy));
  // An unknown bunch type leaves the label's caption as it was.
  copy->CardBunchType(static_cast<CardBunchPossibilities>(9));
  EXPECT_EQ(named.Caption(), "DisCards");
}

}  // namespace
