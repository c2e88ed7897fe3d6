// The table cards: every member passes to the placed rows, and loading lays cards left to
// right (so ShowYourCards places nothing until the host asks for rows).
#include <gtest/gtest.h>

#include "tessivar/TableCards.h"
#include "tessivar_test_support.h"

namespace {

using namespace tessivar;
using namespace tessivar_test;

// Builds a bunch of n cards of suit 3 with raw values 301 up to 300 + n.
std::shared_ptr<ulvarine::aBunchOfCards> Cards(int n) {
  auto bunch = ulvarine::NewBunchOfCards();
  for (int i = 1; i <= n; ++i) {
    auto c = std::make_shared<ulvarine::playCard>();
    c->RawValue(static_cast<int16_t>(300 + i));
    c->Suit(3);
    bunch->HereIsACard(c);
  }
  return bunch;
}

TEST(TableCardsTest, PassesEveryMemberToItsRows) {
  rt::testing::TempStartFolder folder;
  WriteFaces(folder, "Cards.Bmp", 1);
  WriteFaces(folder, "Stuff/Cards.Bmp", 1);
  forms::HostWindow host;
  auto* table = host.Place<TableCards>("TableCards1", 0, 0);
  table->ReadProperties(forms::PropertyBag());
  // The table's members are checked through this inner display control.
  auto& rows = forms::testing::Child<aBunchOfDisplayCards>(*table, "CardsOnTheTable");
  EXPECT_EQ(table->DisplayCardDirection(), GamingCardDisplayPossibilities::DisplayCardsLeftToRight);

  auto bunch = Cards(3);
  table->HereIsABunchOfCards(bunch);
  // Item(1) of a fresh one-card bunch is added to the three cards already there, making four.
  table->HereIsACard(Cards(1)->Item(1));
  EXPECT_EQ(rows.CardCount(), 4);
  EXPECT_TRUE(table->ThereAreCardsOnTheTable());
  table->ShowYourCards();
  auto& first = forms::testing::Element<forms::Image>(rows, "picDisplayCard", 1);
  EXPECT_FALSE(first.isVisibleTo(&rows));  // left to right lays nothing out

  // Switching to horizontal lays the existing cards out at once, so the first picture becomes
  // visible without another ShowYourCards.
  table->DisplayCardDirection(GamingCardDisplayPossibilities::DisplayCardsHorizontal);
  table->CardsPerRow(GamingCardsPerRow::Allow52CardsPerRow);
  table->DisplayCardSpacing(GamingCardDisplaySpacing::UseWideSpacing);
  EXPECT_TRUE(first.isVisibleTo(&rows));
  EXPECT_EQ(rows.CardsPerRow(), GamingCardsPerRow::Allow52CardsPerRow);
  EXPECT_EQ(table->DisplayCardSpacing(), GamingCardDisplaySpacing::UseWideSpacing);
  EXPECT_EQ(table->CardsPerRow(), GamingCardsPerRow::Allow52CardsPerRow);

  // The table gives back the same shared bunch it was handed and is empty afterwards.
  EXPECT_EQ(table->GiveMeYourBunchOfCards(), bunch);
  EXPECT_FALSE(table->ThereAreCardsOnTheTable());
}

}  // namespace
