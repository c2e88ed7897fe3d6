// The gaming-cards assembly: cards moving between the discard tray and the table as the
// destination buttons switch, dealing onto the table, discarding the table's cards, and
// thirteen cards dealt by the blackjack control.
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "screenshot.h"
#include "tessivar/GamingCards.h"
#include "tessivar_test_support.h"

namespace {

using namespace tessivar;
using namespace tessivar_test;
using forms::testing::Child;

// Raw values run from first upward; the suit is raw / 100 and the actual value is raw % 100 capped
// at 10, so 101 is value 1 of suit 1 and 312 would be value 10 of suit 3.
std::shared_ptr<ulvarine::aBunchOfCards> Cards(int n, int16_t first = 101) {
  auto bunch = ulvarine::NewBunchOfCards();
  for (int i = 0; i < n; ++i) {
    auto c = std::make_shared<ulvarine::playCard>();
    int16_t raw = static_cast<int16_t>(first + i);
    c->RawValue(raw);
    c->Suit(static_cast<int16_t>(raw / 100));
    c->ActualValue(static_cast<int16_t>(std::min(raw % 100, 10)));
    bunch->HereIsACard(c);
  }
  return bunch;
}

// Pointers in enumeration order let a test check both the order and the identity of cards, not
// only their values.
std::vector<const ulvarine::playCard*> Order(const ulvarine::aBunchOfCards& cards) {
  std::vector<const ulvarine::playCard*> v;
  for (const auto& c : cards.NewEnum()) v.push_back(c.get());
  return v;
}

// Faces are written at both paths before the control is placed, and the control reads an empty
// property bag before any test runs.
struct GamingCardsTest : ::testing::Test {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  GamingCards* gaming;
  GamingCardsTest() {
    WriteFaces(folder, "Cards.Bmp", 1);
    WriteFaces(folder, "Stuff/Cards.Bmp", 1);
    gaming = host.Place<GamingCards>("GamingCards1", 0, 0);
    gaming->ReadProperties(forms::PropertyBag());
  }
  fenmorrow::GamingCardSelection& Buttons() { return Child<fenmorrow::GamingCardSelection>(*gaming, "GamingCardSelection1"); }
  DiscardTray& Tray() { return Child<DiscardTray>(*gaming, "theDiscardTray"); }
  TableCards& Table() { return Child<TableCards>(*gaming, "CardsOnTheTable"); }
  // The selection control's signals are emitted directly, as a click on each destination button
  // would.
  void ToTray() { emit Buttons().CardsToDiscardTrayClicked(); }
  void ToTable() { emit Buttons().CardsToTableClicked(); }
  void ToShoe() { emit Buttons().CardsToShoeClicked(); }
};

TEST_F(GamingCardsTest, TrayToTableToTrayKeepsTheOrder) {
  auto discards = Cards(6);
  auto order = Order(*discards);
  Tray().HereIsABunchOfCards(discards);
  ToTray();  // the first press moves nothing
  EXPECT_EQ(Tray().DiscardCount(), 6);
  // Switching from the tray to the table moves all six discards out of the tray and lays them out
  // horizontally.
  ToTable();
  EXPECT_EQ(Tray().DiscardCount(), 0);
  EXPECT_TRUE(gaming->DisplayCardDirection() == GamingCardDisplayPossibilities::DisplayCardsHorizontal);
  EXPECT_TRUE(Table().ThereAreCardsOnTheTable());
  // Switching back returns the very bunch the tray was given, in its first order.
  ToTray();
  EXPECT_FALSE(Table().ThereAreCardsOnTheTable());
  auto back = Tray().GiveMeYourBunchOfCards();
  EXPECT_EQ(back, discards);  // the tray took the bunch as its own
  EXPECT_EQ(Order(*back), order);
}

// Each switch in the sequence touches the shoe: tray to shoe, shoe to table, table to shoe and
// shoe to tray move nothing, so the shoe keeps 52, the tray 3 and the table none.
TEST_F(GamingCardsTest, TheShoeNeverGivesOrTakesInASwitch) {
  gaming->DealingShoe()->CreateAStandardShoe(1);
  Tray().HereIsABunchOfCards(Cards(3));
  ToShoe();
  ToTable();
  ToShoe();
  ToTray();
  EXPECT_EQ(gaming->DealingShoe()->NumberOfCards(), 52);
  EXPECT_EQ(Tray().DiscardCount(), 3);
  EXPECT_FALSE(Table().ThereAreCardsOnTheTable());
}

TEST_F(GamingCardsTest, HandingInCardsLeavesThePlaces) {
  ToTable();  // from nowhere: nothing moves, the table is now the place
  auto bunch = Cards(4);
  // Cards handed to the control land on the table, which the earlier switch made the current
  // place.
  gaming->HereIsABunchOfCards(bunch);
  auto& shoeButton = forms::testing::Element<forms::RibbonButton>(Buttons(), "GamingCardButtons", 3);
  // After the hand-in, the destination button at index 3 reads as pressed.
  EXPECT_TRUE(shoeButton.Value());
  EXPECT_TRUE(forms::testing::Element<forms::Image>(Child<aBunchOfDisplayCards>(Table(), "CardsOnTheTable"),
                                                    "picDisplayCard", 4)
                  .isVisibleTo(&Table()));
  // Still at the table: switching to the tray moves the table's cards there.
  ToTray();
  EXPECT_EQ(Tray().DiscardCount(), 4);
}

TEST_F(GamingCardsTest, DiscardingTheTableCards) {
  Tray().HereIsABunchOfCards(Cards(2, 401));
  gaming->DiscardYourTableCards();
  EXPECT_EQ(Tray().DiscardCount(), 2);

  auto table = Cards(5, 301);
  std::vector<const ulvarine::playCard*> cards = Order(*table);
  gaming->HereIsABunchOfCards(table);
  // Discarding an empty table leaves the tray's two cards alone; with five table cards the tray
  // ends with seven, the original 401 and 402 still first.
  gaming->DiscardYourTableCards();
  EXPECT_FALSE(Table().ThereAreCardsOnTheTable());
  auto tray = Tray().GiveMeYourBunchOfCards();
  ASSERT_EQ(tray->NumberOfCards(), 7);
  EXPECT_EQ(tray->Item(1)->RawValue(), 401);
  EXPECT_EQ(tray->Item(2)->RawValue(), 402);
  // The five moved cards are compared as sorted pointer sets, since their order in the tray is not
  // checked.
  auto bottom = Order(*tray);
  bottom.erase(bottom.begin(), bottom.begin() + 2);
  std::sort(bottom.begin(), bottom.end());
  std::sort(cards.begin(), cards.end());
  EXPECT_EQ(bottom, cards);
}

TEST_F(GamingCardsTest, DealingAndTheOtherMembers) {
  gaming->DealingShoe()->CreateAStandardShoe(1);
  EXPECT_TRUE(gaming->ThereAreCardsLeftToDeal());
  // The dealt card is the shoe's top one, which becomes the table's first item and leaves 51 in
  // the shoe.
  auto top = gaming->DealingShoe()->PEEKat(1);
  gaming->DealACardOntoTheTable();
  EXPECT_EQ(Table().GiveMeYourBunchOfCards()->Item(1), top);
  EXPECT_EQ(gaming->DealingShoe()->NumberOfCards(), 51);
  // Setting the discard window visible still reads back false.
  gaming->DiscardDisplayWindowVisibility(true);
  EXPECT_FALSE(gaming->DiscardDisplayWindowVisibility());
  gaming->CardsPerRow(GamingCardsPerRow::Allow39CardsPerRow);
  EXPECT_EQ(Table().CardsPerRow(), GamingCardsPerRow::Allow39CardsPerRow);
  gaming->PeekATDiscards(DiscardPEEKPossibilities::DiscardPEEKIsAllowed);
  EXPECT_EQ(Tray().PeekATDiscards(), DiscardPEEKPossibilities::DiscardPEEKIsAllowed);
  gaming->ShoeCardDisplayWindowVisibility(false);
  EXPECT_FALSE(gaming->ShoeCardDisplayWindowVisibility());
}

TEST_F(GamingCardsTest, AnEmptyShoesDealIsRefused) {
  gaming->DealingShoe()->CreateAStandardShoe(1);
  gaming->DealingShoe()->TakeCardsOffTheTop(52);
  EXPECT_FALSE(gaming->ThereAreCardsLeftToDeal());
  // Dealing from an empty shoe raises ObjectNotSet and puts nothing on the table.
  EXPECT_EQ(ErrorOf([&] { gaming->DealACardOntoTheTable(); }), rt::err::ObjectNotSet);
  EXPECT_FALSE(Table().ThereAreCardsOnTheTable());
}

struct BlackjackCardsTest : ::testing::Test {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  BlackjackCards* blackjack;
  BlackjackCardsTest() {
    WriteFaces(folder, "Cards.Bmp", 1);
    WriteFaces(folder, "Stuff/Cards.Bmp", 1);
    blackjack = host.Place<BlackjackCards>("BlackjackCards1", 0, 0);
  }
  TableCards& Table() { return Child<TableCards>(*blackjack, "CardsOnTheTable"); }
};

// The first deal leaves 52 - 13 = 39; after 34 more are taken off, the second deal finds only 5
// and shows just those.
TEST_F(BlackjackCardsTest, DealsThirteenOrWhatIsLeft) {
  auto shoe = blackjack->DealingShoe();
  shoe->CreateAStandardShoe(1);
  blackjack->Deal13CardsOntoTheTable();
  EXPECT_EQ(shoe->NumberOfCards(), 39);
  auto& rows = Child<aBunchOfDisplayCards>(Table(), "CardsOnTheTable");
  EXPECT_EQ(rows.CardCount(), 13);
  shoe->TakeCardsOffTheTop(34);  // 5 left
  blackjack->Deal13CardsOntoTheTable();
  EXPECT_EQ(rows.CardCount(), 5);
  EXPECT_EQ(shoe->NumberOfCards(), 0);
  auto& tray = Child<DiscardTray>(*blackjack, "theDiscardTray");
  // The second deal moved the thirteen cards already on the table into the tray.
  EXPECT_EQ(tray.DiscardCount(), 13);
}

TEST_F(BlackjackCardsTest, DumpFitsAndScreenshot) {
  // An empty string from the golden comparison means the control matches its stored dump.
  EXPECT_EQ(Child<forms::CommandButton>(*blackjack, "cmdDeal13Cards").Caption(), "Deal &13 Cards");
  EXPECT_EQ(forms::testing::CompareWithGolden(*blackjack, forms::testing::GoldenDir(), "BlackjackCards"), "");
  rt::testing::TempStartFolder temp;
  BuiltFaces faces;
  forms::HostWindow table;
  table.BackColor(0x00306000u);
  auto* shown = table.Place<BlackjackCards>("BlackjackCards1", 0, 0);
  // A two-deck shoe holds 104 cards, so one click of the deal button leaves 104 - 13 = 91.
  shown->DealingShoe()->CreateAStandardShoe(2);
  table.resize(shown->size());
  table.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
  QTest::mouseClick(&Child<forms::CommandButton>(*shown, "cmdDeal13Cards"), Qt::LeftButton);
  EXPECT_EQ(shown->DealingShoe()->NumberOfCards(), 91);
  // Dealt cards are not laid out by the deal; the table shows them when asked.
  Child<TableCards>(*shown, "CardsOnTheTable").ShowYourCards();
  forms::testing::SaveScreenshot(table, "tessivar_BlackjackCards");
}

}  // namespace
