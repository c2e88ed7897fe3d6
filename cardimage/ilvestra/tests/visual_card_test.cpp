// The visual card control: which picture each member shows, the saved properties, the
// click, and the two options a sibling library uses.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "forms/hostwindow.h"
#include "forms/picture.h"
#include "ilvestra/ilvestra.h"
#include "rt/error.h"
#include "rt/path.h"
#include "testfaces.h"

using namespace ilvestra;
using namespace forms::testing;
using rt::testing::ErrorOf;

namespace {

DisplayCardValues V(int v) { return static_cast<DisplayCardValues>(v); }
DisplaySuitValues S(int s) { return static_cast<DisplaySuitValues>(s); }
// The fixture writes face set 1, so every expected face here is of set 1.
Shown Face(int cell) { return {1, cell}; }

struct VisualCard : ::testing::Test {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  VisualCardObject* card;

  VisualCard() {
    // Writes face set 1 as Cards.Bmp at the top of the start folder, which is where the panel's
    // first load reads it.
    WriteFaces(folder, "Cards.Bmp", 1);
    card = host.Place<VisualCardObject>("VisualCard1", 0, 0);
  }
  Shown Showing() const { return ShownBy(card->ActualPicture()); }
};

}  // namespace

// Construction fetches nothing; the 64 by 90 pixels are the 960 by 1350 twip design size.
TEST_F(VisualCard, ANewCardIsTheAceOfSpadesAndDrawsNothing) {
  EXPECT_EQ(card->Value(), DisplayCardValues::DisplayAce);
  EXPECT_EQ(card->Suit(), DisplaySuitValues::DisplaySpades);
  EXPECT_TRUE(card->ActualPicture().isNull());
  EXPECT_EQ(card->size(), QSize(64, 90));
}

TEST_F(VisualCard, MakeThisCardAShowsTheCardOrTheJokerAndKeepsValueAndSuit) {
  struct Case {
    int value, suit, cell;
  };
  // Card suit 1 is Clubs, row 0, so (1, 1) is cell 1. Suit 4 is Diamonds, row 2, so (10, 4) is
  // cell 28+10 = 38.
  for (Case c : {Case{0, 3, 0}, Case{5, 0, 0}, Case{12, 2, 54}, Case{1, 1, 1}, Case{10, 4, 38}}) {
    card->MakeThisCardA(c.value, c.suit);
    EXPECT_EQ(Showing(), Face(c.cell)) << c.value << " of " << c.suit;
  }
  // MakeThisCardA leaves the stored Ace of Spades in place.
  card->MakeThisCardA(3, 1);
  EXPECT_EQ(card->Value(), DisplayCardValues::DisplayAce);
  EXPECT_EQ(card->Suit(), DisplaySuitValues::DisplaySpades);
  EXPECT_EQ(ErrorOf([&] { card->MakeThisCardA(70000, 1); }), 6);
  // Suit 7 gives row -1, so cell -14+3 = -11, which lies outside 0 to 55.
  EXPECT_EQ(ErrorOf([&] { card->MakeThisCardA(3, 7); }), 381);
}

TEST_F(VisualCard, ValueAndSuitRedrawOnlyWhenBothAreSet) {
  card->MakeThisCardA(9, 3);
  // Value 0 is stored, so the following Suit(20) skips its redraw and the 9 of Spades (cell 14+9 =
  // 23) stays.
  card->Value(V(0));
  card->Suit(S(20));
  EXPECT_EQ(Showing(), Face(23));  // value 0: the picture stays
  card->Value(V(7));
  EXPECT_EQ(Showing(), Face(49));  // the Seven of Hearts
  // 40/10 = 4 is Diamonds, row 2: 28+7 = 35.
  card->CardSuit(S(40));
  EXPECT_EQ(Showing(), Face(35));
  // Setting the suit to 10 draws the 7 of Clubs (cell 7) first; then the value 13 gives cell 13.
  card->OrvaneCardSuit(S(10));
  card->CardValue(V(13));
  EXPECT_EQ(Showing(), Face(13));
  // The raw number redraws from Value and Suit, so cell 13 remains.
  card->RawDisplayCard(512);
  EXPECT_EQ(card->RawDisplayCard(), 512);
  EXPECT_EQ(Showing(), Face(13));
  // 40000 does not fit 16 bits: error 6, and the King stays.
  EXPECT_EQ(ErrorOf([&] { card->Value(V(40000)); }), 6);
  EXPECT_EQ(card->Value(), DisplayCardValues::DisplayKing);
}

TEST_F(VisualCard, DisabledShowsTheJokerAndEnabledTheCardOfValueAndSuit) {
  card->Enabled(false);
  EXPECT_FALSE(card->Enabled());
  EXPECT_EQ(Showing(), Face(0));
  card->Value(V(13));
  card->Suit(S(40));
  card->Enabled(true);
  EXPECT_TRUE(card->Enabled());
  // 13 of suit 40/10 = 4, so 2*14+13 = 41.
  EXPECT_EQ(Showing(), Face(41));  // the King of Diamonds
}

TEST_F(VisualCard, TheBackAndTheStyleAreOnlyStoredAndAnnounced) {
  QSignalSpy changed(card, &VisualCardObject::PropertyChanged);
  card->MakeThisCardA(2, 2);
  card->CardBack(CardBackPossibilities::BlueCardBacks);
  card->TheCardBacksShouldBe(CardBackPossibilities::RedCardBacks);
  card->VisualCardStyle(TypeOfVisualCard::thisIsANumberedCard);
  card->ToolTipText("Pick me");
  card->Value(V(4));
  card->Suit(S(20));
  EXPECT_EQ(card->CardBack(), CardBackPossibilities::RedCardBacks);
  EXPECT_EQ(card->VisualCardStyle(), TypeOfVisualCard::thisIsANumberedCard);
  EXPECT_EQ(card->ToolTipText(), "Pick me");
  std::vector<QString> names;
  for (auto& args : changed) names.push_back(args.at(0).toString());
  // CardBack appears twice because TheCardBacksShouldBe forwards to CardBack; MakeThisCardA
  // announces nothing.
  EXPECT_EQ(names, (std::vector<QString>{"CardBack", "CardBack", "VisualCardStyle", "ToolTipText", "Value", "Suit"}));
  // Drawn by Suit(20) after Value(4): Hearts row 3, 42+4 = 46.
  EXPECT_EQ(Showing(), Face(46));
}

TEST_F(VisualCard, AClickOnThePictureRaisesWasClicked) {
  QSignalSpy clicked(card, &VisualCardObject::WasClicked);
  host.show();
  // The click goes to the child image, whose Click the control forwards.
  QTest::mouseClick(card->findChild<QWidget*>("imgPictureFrame"), Qt::LeftButton, {}, QPoint(20, 30));
  EXPECT_EQ(clicked.count(), 1);
}

TEST_F(VisualCard, TheSavedPropertiesTheirDefaultsAndOrder) {
  forms::PropertyBag fresh;
  card->InitProperties();
  card->WriteProperties(fresh);
  // The start suit 30 is not the saved default 10; the style starts at 0, not 1.
  EXPECT_EQ(fresh.Names(), (std::vector<std::string>{"VisualCardStyle", "Suit"}));

  card->ToolTipText("Queen");
  card->VisualCardStyle(TypeOfVisualCard::thisIsASelectedCard);
  card->CardBack(CardBackPossibilities::BlueCardBacks);
  card->Value(V(12));
  card->Suit(S(20));
  card->RawDisplayCard(212);
  forms::PropertyBag bag;
  card->WriteProperties(bag);
  // ToolTipText now differs from its default "", so it is written; RawDisplayCard is not a saved
  // property.
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"ToolTipText", "VisualCardStyle", "CardBack", "Value", "Suit"}));

  auto* other = host.Place<VisualCardObject>("VisualCard2", 2000, 0);
  other->ReadProperties(bag);
  EXPECT_EQ(other->ToolTipText(), "Queen");
  EXPECT_EQ(other->VisualCardStyle(), TypeOfVisualCard::thisIsASelectedCard);
  EXPECT_EQ(other->CardBack(), CardBackPossibilities::BlueCardBacks);
  EXPECT_EQ(other->Value(), DisplayCardValues::DisplayQueen);
  EXPECT_EQ(other->Suit(), DisplaySuitValues::DisplayHearts);
  EXPECT_EQ(other->RawDisplayCard(), 0);
  // Both the raw number and the picture stay empty because reading only stores.
  EXPECT_TRUE(other->ActualPicture().isNull());  // reading draws nothing

  auto* third = host.Place<VisualCardObject>("VisualCard3", 4000, 0);
  third->ReadProperties(forms::PropertyBag());
  // An empty bag gives every entry its table default: suit 10, value 1, style 1.
  EXPECT_EQ(third->Suit(), DisplaySuitValues::DisplayClubs);
  EXPECT_EQ(third->Value(), DisplayCardValues::DisplayAce);
  EXPECT_EQ(third->VisualCardStyle(), TypeOfVisualCard::thisIsAPlayingCard);
}

TEST_F(VisualCard, ResetHidesTheCardAtSixtyFourByNinetyContainerUnits) {
  host.show();
  card->ResetThisCard();
  EXPECT_FALSE(card->Extender().Visible());
  // The host counts in twips: 64 x 90 twips are 4 x 6 pixels.
  EXPECT_EQ(card->size(), QSize(4, 6));
  EXPECT_EQ(card->findChild<QWidget*>("imgPictureFrame")->size(), QSize(4, 6));
  // 1500 by 900 twips is 100 by 60 pixels. Resize gives the image that size, and
  // TurnTheCardSideWays copies it back to the control.
  card->Extender().Move(0, 0, 1500, 900);
  card->TurnTheCardSideWays();
  EXPECT_EQ(card->size(), QSize(100, 60));
}

TEST_F(VisualCard, ZOrderGoesToTheImage) {
  card->ZOrder(1);
  card->ZOrder(0);
  // Any position other than 0 or 1 is refused with 5.
  EXPECT_EQ(ErrorOf([&] { card->ZOrder(2); }), 5);
}

TEST_F(VisualCard, AllCardsShareOnePictureSource) {
  auto* other = host.Place<VisualCardObject>("VisualCard2", 2000, 0);
  card->MakeThisCardA(4, 4);
  // Reloads the one shared bitmap through a separate object. Only the shared source's remembered
  // cell matters for the check below.
  parvanel::DisplayControl().DeclareNewCardsBMPFile("Cards.Bmp");
  other->MakeThisCardA(0, 0);
  EXPECT_EQ(&SharedDisplayControl(), &SharedDisplayControl());
  // 4 of card suit 4 is row 2, cell 32. The joker drawn by the other card does not change the
  // remembered cell.
  EXPECT_EQ(ShownBy(QPixmap::fromImage(forms::ToQImage(SharedDisplayControl().SnatchThisCard()))), Face(32));
}

TEST(VisualCardWithoutFaces, AMissingFaceFileReachesTheCaller) {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  auto* card = host.Place<VisualCardObject>("VisualCard1", 0, 0);
  // No face file in this start folder, so the panel's load fails with 53 and the picture stays
  // null.
  EXPECT_EQ(ErrorOf([&] { card->MakeThisCardA(1, 1); }), 53);
  // The joker fails the same way, because a failed load leaves the panel unloaded and the next use
  // tries again.
  EXPECT_EQ(ErrorOf([&] { card->Enabled(false); }), 53);
  EXPECT_TRUE(card->ActualPicture().isNull());
}

// ---------------------------------------------------------------- the sibling's options

namespace {
VisualCardObject::Options SiblingOptions() {
  VisualCardObject::Options o;
  o.redrawFromProperties = false;
  o.fetchFacesInStuff = true;
  return o;
}
}  // namespace

TEST(VisualCardOptions, NoRedrawFromThePropertiesAndFacesFromTheStuffFolder) {
  rt::testing::TempStartFolder folder;
  WriteFaces(folder, "Stuff/Cards.Bmp", 2);
  forms::HostWindow host;
  // The last argument carries the sibling's options to the control.
  auto* card = host.Place<VisualCardObject>("VisualCard1", 0, 0, nullptr, nullptr, SiblingOptions());
  card->Value(V(7));
  card->Suit(S(20));
  // With redraw turned off, setting Value and Suit draws nothing.
  EXPECT_TRUE(card->ActualPicture().isNull());
  card->MakeThisCardA(7, 2);
  // Set 2 comes from Stuff/Cards.Bmp; the 7 of Hearts is cell 49.
  EXPECT_EQ(ShownBy(card->ActualPicture()), (Shown{2, 49}));
  // The guard has put the start folder back.
  EXPECT_EQ(rt::CurDir(), folder.Path());
  card->MakeThisCardA(0, 0);  // the joker: no change of folder, the faces are loaded already
  EXPECT_EQ(ShownBy(card->ActualPicture()), (Shown{2, 0}));
}

TEST(VisualCardOptions, TheFolderIsGivenBackWhenTheFetchFails) {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  auto* card = host.Place<VisualCardObject>("VisualCard1", 0, 0, nullptr, nullptr, SiblingOptions());
  // ChDir into the missing folder fails with 76 inside the guard's constructor, so the folder
  // never changed.
  EXPECT_EQ(ErrorOf([&] { card->MakeThisCardA(1, 1); }), 76);  // no Stuff folder
  EXPECT_EQ(rt::CurDir(), folder.Path());
  folder.MakeFolder("Stuff");
  // The load fails inside the guard, and its destructor restores the folder.
  EXPECT_EQ(ErrorOf([&] { card->MakeThisCardA(1, 1); }), 53);  // no Cards.Bmp in it
  EXPECT_EQ(rt::CurDir(), folder.Path());
  // The joker is not fetched inside Stuff. The panel is still unloaded and finds no Cards.Bmp in
  // the start folder.
  EXPECT_EQ(ErrorOf([&] { card->MakeThisCardA(0, 0); }), 53);  // the joker looks here
}
