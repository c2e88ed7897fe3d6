// The scroll-bar card and the card group: the bars choosing and drawing the card, the lets
// that reach the bars, the group's totals, its cards added and removed, and the designs.
#include <QTest>
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "forms/picture.h"
#include "forms/scrollbar.h"
#include "screenshot.h"
#include "tessivar/VisualCardGroup.h"
#include "tessivar/VisualCardObject2.h"
#include "tessivar_test_support.h"

namespace {

using namespace tessivar;
using namespace tessivar_test;
using forms::testing::Child;

// Faces where the library's visual card reads them: the current folder, and a Stuff folder
// below it for the fetch.
struct WithFaces : ::testing::Test {
  // Each fixture gets its own temporary start folder, so the face bitmaps written below are gone
  // once the test ends.
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  WithFaces() {
    // Set 1 is written both at the top and under Stuff, so whichever folder the card reads from,
    // Showing() reports set 1.
    WriteFaces(folder, "Cards.Bmp", 1);
    WriteFaces(folder, "Stuff/Cards.Bmp", 1);
  }
};

struct ScrollCardTest : WithFaces {
  // The card is placed by the initializer before the constructor body runs, so the body can read
  // properties into it and connect to its signals.
  VisualCardObject2* card = host.Place<VisualCardObject2>("VisualCardObject21", 0, 0);
  // Every CardValueIs emission in order, which lets tests check both what was raised and that a
  // repeated set raised nothing.
  std::vector<int> reported;
  std::vector<QString> announced;
  ScrollCardTest() {
    // An empty bag loads the card as at run time; the bars and the inner card start from their
    // defaults.
    card->ReadProperties(forms::PropertyBag());
    QObject::connect(card, &VisualCardObject2::CardValueIs, [this](int16_t v) { reported.push_back(v); });
    QObject::connect(card, &forms::UserControl::PropertyChanged, [this](const QString& n) { announced.push_back(n); });
  }
  forms::ScrollBar& SuitBar() { return Child<forms::ScrollBar>(*card, "scrollCardSuitChange"); }
  forms::ScrollBar& ValueBar() { return Child<forms::ScrollBar>(*card, "scrollCardValueChange"); }
  VisualCardObject& Inner() { return Child<VisualCardObject>(*card, "VisualCard"); }
  // The actual picture is reduced to a face set and cell, so a face can be compared without
  // comparing pixels.
  Shown Showing() { return ShownBy(forms::FromQImage(card->ActualPicture().toImage())); }
};

TEST_F(ScrollCardTest, MovingTheBarsShowsTheChosenCard) {
  // Suit bar position 2 selects Hearts, and CardValueIs reports the value 1 that the card already
  // shows.
  SuitBar().Value(2);
  EXPECT_EQ(reported, std::vector<int>{1});
  // Cell 3 * 14 + 1 = 43 is row 3, column 1 of the 14-cells-wide face grid that WriteFaces paints.
  EXPECT_EQ(Showing(), Face(3 * 14 + 1));  // the Ace of Hearts
  // Only the value changes, so the row stays 3 and the column moves to 12: cell 54.
  ValueBar().Value(12);
  EXPECT_EQ(reported, (std::vector<int>{1, 12}));
  EXPECT_EQ(Showing(), Face(3 * 14 + 12));  // the Queen of Hearts
  EXPECT_EQ(card->CardValue(), DisplayCardValues::DisplayQueen);
}

TEST_F(ScrollCardTest, CardValueMovesTheBarAndTheSamePlaceRaisesNothing) {
  // Setting the value moves the value bar, and that move is what raises CardValueIs with 5.
  card->CardValue(DisplayCardValues::DisplayFive);
  EXPECT_EQ(reported, std::vector<int>{5});
  EXPECT_EQ(Inner().CardValue(), DisplayCardValues::DisplayFive);
  Shown before = Showing();
  // The bar is already at 5, so it does not move, and no second 5 is reported.
  card->CardValue(DisplayCardValues::DisplayFive);
  EXPECT_EQ(reported, std::vector<int>{5});
  EXPECT_EQ(Showing(), before);
  // Out of the bar's range: the inner card keeps the number, the bar refuses it.
  EXPECT_EQ(ErrorOf([&] { card->CardValue(static_cast<DisplayCardValues>(14)); }), rt::err::InvalidPropertyValue);
  // The inner card took 14 before the bar refused it, so the two now disagree.
  EXPECT_EQ(Inner().CardValue(), static_cast<DisplayCardValues>(14));
  // CardValue is read from the bar, not from the inner card.
  EXPECT_EQ(card->CardValue(), DisplayCardValues::DisplayFive);  // the bar's position
}

TEST_F(ScrollCardTest, CardSuitTakesADisplaySuitAndRefusesOthersUnchanged) {
  // Hearts puts the suit bar at 2; the move reports the card's value 1 and announces "Suit" once.
  card->CardSuit(DisplaySuitValues::DisplayHearts);
  EXPECT_EQ(Inner().Suit(), DisplaySuitValues::DisplayHearts);
  EXPECT_EQ(SuitBar().Value(), 2);
  EXPECT_EQ(reported, std::vector<int>{1});
  EXPECT_EQ(announced, std::vector<QString>{"Suit"});
  // The raw value 4 is accepted and puts the suit bar at 4.
  card->CardSuit(static_cast<DisplaySuitValues>(4));
  EXPECT_EQ(SuitBar().Value(), 4);
  // Each refused suit raises InvalidPropertyValue and leaves both the inner card and the bar at 4.
  for (int bad : {0, 5, 25, 50}) {
    EXPECT_EQ(ErrorOf([&] { card->CardSuit(static_cast<DisplaySuitValues>(bad)); }), rt::err::InvalidPropertyValue)
        << bad;
    EXPECT_EQ(Inner().Suit(), static_cast<DisplaySuitValues>(4)) << bad;
    EXPECT_EQ(SuitBar().Value(), 4) << bad;
  }
  // Only the two accepted suits announce a change; the refused ones announce nothing.
  EXPECT_EQ(announced.size(), 2u);
}

TEST_F(ScrollCardTest, ScrollBarVisibility) {
  // A nonzero setting such as 7 reads back as -1, and the bars are shown.
  card->ScrollBarVisibility(7);
  EXPECT_EQ(card->ScrollBarVisibility(), -1);
  EXPECT_TRUE(SuitBar().isVisibleTo(card));
  // Zero hides both bars.
  card->ScrollBarVisibility(0);
  EXPECT_EQ(card->ScrollBarVisibility(), 0);
  EXPECT_FALSE(SuitBar().isVisibleTo(card));
  EXPECT_FALSE(ValueBar().isVisibleTo(card));
}

// These members go to the inner card without moving either bar, so CardValueIs stays silent.
TEST_F(ScrollCardTest, OtherMembersPassToTheInnerCardAndTheBagKeepsFour) {
  card->Value(DisplayCardValues::DisplaySeven);
  card->Suit(DisplaySuitValues::DisplaySpades);
  card->CardBack(CardBackPossibilities::RedCardBacks);
  card->ToolTipText("Pick a card");
  card->VisualCardStyle(TypeOfVisualCard::thisIsASelectedCard);
  EXPECT_EQ(Inner().Value(), DisplayCardValues::DisplaySeven);
  EXPECT_EQ(Inner().Suit(), DisplaySuitValues::DisplaySpades);
  EXPECT_EQ(Inner().ToolTipText(), "Pick a card");
  EXPECT_EQ(announced, (std::vector<QString>{"Value", "Suit", "CardBack", "ToolTipText", "VisualCardStyle"}));
  EXPECT_TRUE(reported.empty());  // no bar moved

  forms::PropertyBag bag;
  card->WriteProperties(bag);
  // VisualCardStyle and ToolTipText are both set above, but only four names are saved, in this
  // order.
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"ToolTipText", "CardBack", "Value", "Suit"}));
  auto* copy = host.Place<VisualCardObject2>("VisualCardObject22", 0, 0);
  // A second card read from the same bag gets back all four saved values.
  copy->ReadProperties(bag);
  EXPECT_EQ(copy->Value(), DisplayCardValues::DisplaySeven);
  EXPECT_EQ(copy->Suit(), DisplaySuitValues::DisplaySpades);
  EXPECT_EQ(copy->CardBack(), CardBackPossibilities::RedCardBacks);
  EXPECT_EQ(copy->ToolTipText(), "Pick a card");
}

struct GroupTest : WithFaces {
  // The group starts with one card.
  VisualCardGroup* group = host.Place<VisualCardGroup>("VisualCardGroup1", 0, 0);
  std::vector<std::tuple<int, int, int>> totals;
  GroupTest() {
    // Each CardTotalIS emission is stored as a (total, first card, second card) triple.
    QObject::connect(group, &VisualCardGroup::CardTotalIS,
                     [this](int16_t t, int16_t a, int16_t b) { totals.emplace_back(t, a, b); });
  }
  // Cards are the elements of the GroupCardObject array, numbered from 1.
  VisualCardObject2& Card(int i) { return forms::testing::Element<VisualCardObject2>(*group, "GroupCardObject", i); }
};

TEST_F(GroupTest, OneOrTwoCardsReportTheirTotal) {
  // With one card, the Queen (12) counts 10 toward the total and the second slot reports 0.
  group->Card1Value(12);
  EXPECT_EQ(totals.back(), std::make_tuple(10, 12, 0));
  group->NumberOfCards(2);
  group->Card1Value(1);
  group->Card2Value(13);
  // Ace (1) plus King (13, capped at 10) totals 11.
  EXPECT_EQ(totals.back(), std::make_tuple(11, 1, 13));
  EXPECT_EQ(group->CardValueFor(forWhichCardPossibilities::forCard2), 13);
}

TEST_F(GroupTest, ThreeCardsAreSilentAndNoCardsToo) {
  // With three cards, neither setting a card value nor the Card1Value shortcut raises a total.
  group->NumberOfCards(3);
  group->CardValueFor(forWhichCardPossibilities::forCard3, 9);
  group->Card1Value(4);
  EXPECT_TRUE(totals.empty());
  group->NumberOfCards(0);
  EXPECT_EQ(group->NumberOfCards(), 0);
  // Zero cards narrows the group to width 0, but card 1 is kept and stays visible.
  EXPECT_EQ(group->width(), 0);
  EXPECT_TRUE(Card(1).isVisibleTo(group));
  group->Card1Value(6);
  EXPECT_TRUE(totals.empty());
  // Counting up again keeps card 1 and adds the others beside it.
  group->NumberOfCards(2);
  // The new card 2 sits one card width (1600) to the right of card 1.
  EXPECT_NEAR(forms::Extender(Card(2)).Left(), 1600, 15);  // to whole pixels
}

TEST_F(GroupTest, RemovedCardsNoLongerCount) {
  group->NumberOfCards(4);
  group->CardValueFor(forWhichCardPossibilities::forCard3, 9);
  group->CardValueFor(forWhichCardPossibilities::forCard4, 7);
  // Shrinking to two cards unloads cards 3 and 4, so their 9 and 7 no longer reach the total.
  group->NumberOfCards(2);
  // A removed card cannot be read; the control array reports the element as missing.
  EXPECT_EQ(ErrorOf([&] { group->CardValueFor(forWhichCardPossibilities::forCard3); }),
            forms::kControlArrayElementMissing);
  group->Card1Value(2);
  EXPECT_EQ(totals.back(), std::make_tuple(2, 2, 1));
}

TEST_F(GroupTest, CardsSitSideBySideAndTakeTheScrollBarSetting) {
  // The setting starts out true.
  EXPECT_NE(group->ScrollBarsVisible(), false);
  group->ScrollBarsVisible(false);
  EXPECT_FALSE(group->ScrollBarsVisible());
  group->ScrollBarsVisible(true);
  // Cards added while the setting is on show their bars (-1) and are placed at 0, 1600 and 3200.
  group->NumberOfCards(3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Card(i).ScrollBarVisibility(), -1) << i;
    EXPECT_NEAR(forms::Extender(Card(i)).Left(), 1600 * (i - 1), 15) << i;  // to whole pixels
  }
  // Three cards of 1600 each give a width of 4800.
  EXPECT_EQ(group->Width(), 3 * 1600);
  // A suit given as a number such as 40 is stored and read back unchanged.
  group->CardSuitFor(forWhichCardPossibilities::forCard3, 40);
  EXPECT_EQ(group->CardSuitFor(forWhichCardPossibilities::forCard3), 40);
  // Asking for 21 cards raises Overflow.
  EXPECT_EQ(ErrorOf([&] { group->NumberOfCards(21); }), rt::err::Overflow);
}

// The setting starts out true but is never set here, so card 2 comes in with hidden bars while
// card 1 keeps -1.
TEST_F(GroupTest, NewCardsWithoutTheSettingHideTheirBars) {
  group->NumberOfCards(2);
  EXPECT_EQ(Card(2).ScrollBarVisibility(), 0);
  EXPECT_EQ(Card(1).ScrollBarVisibility(), -1);
}

TEST(ScrollCardDesign, DumpsFitsAndPictures) {
  rt::testing::TempStartFolder temp;
  // The faces come from the build tree's start folder, so the saved pictures show real faces.
  BuiltFaces faces;
  forms::HostWindow host;
  auto* card = host.Place<VisualCardObject2>("VisualCardObject21", 0, 0);
  card->ReadProperties(forms::PropertyBag());
  card->CardSuit(DisplaySuitValues::DisplayHearts);
  card->CardValue(DisplayCardValues::DisplayQueen);
  // The design lets the two bars share their corner.
  forms::testing::CheckDesign(*card, "VisualCardObject2", {{"scrollCardSuitChange", "scrollCardValueChange"}});

  // Placing the group 120 * 15 down puts it below the single card on the same host.
  auto* group = host.Place<VisualCardGroup>("VisualCardGroup1", 0, 120 * 15);
  group->ScrollBarsVisible(true);
  group->NumberOfCards(3);
  group->Card1Value(5);
  group->CardValueFor(forWhichCardPossibilities::forCard2, 10);
  group->CardSuitFor(forWhichCardPossibilities::forCard3, 30);
  group->CardValueFor(forWhichCardPossibilities::forCard3, 7);
  group->GroupBorderStyle(GroupBorderStylePossibilities::GroupHasABorder);
  // An empty string means the group matched its golden dump.
  EXPECT_EQ(forms::testing::CompareWithGolden(*group, forms::testing::GoldenDir(), "VisualCardGroup"), "");
  // The host is sized to the group's right and bottom edges plus a 10-pixel margin before the
  // screenshot.
  host.resize(group->width() + 10, group->y() + group->height() + 10);
  host.show();
  forms::testing::SaveScreenshot(host, "tessivar_VisualCardObject2_and_group");
}

}  // namespace
