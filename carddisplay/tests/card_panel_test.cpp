// The card display panel: the most recent cards in visual cards 1 to 13, the maximum and
// the window size with their beeps, the layout from the width table, taking cards out,
// the reset, the click box and the saved properties.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "forms/image.h"
#include "forms/panel3d.h"
#include "forms/services.h"
#include "ilvestra/VisualCardObject.h"
#include "rt/msgbox.h"
#include "screenshot.h"
#include "tessivar/CardDisplayPanel.h"
#include "tessivar_test_support.h"

using namespace tessivar;
using namespace tessivar_test;

namespace {

// Builds a card from a raw number such as 303, taking the suit as raw / 100 = 3; only RawValue and
// Suit are set.
std::shared_ptr<ulvarine::playCard> Card(int16_t raw) {
  auto c = std::make_shared<ulvarine::playCard>();
  c->RawValue(raw);
  c->Suit(static_cast<int16_t>(raw / 100));
  return c;
}

// Masks each pixel to its red, green and blue bytes, so the comparison with a face ignores alpha.
Shown ShownByPixmap(const QPixmap& p) {
  QImage img = p.toImage().convertToFormat(QImage::Format_RGB32);
  rt::Image r(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) r.At(x, y) = img.pixel(x, y) & 0xFFFFFFu;
  return ShownBy(r);
}

// A panel loaded with an empty bag (the defaults), faces of set 1 in the current folder.
struct Panel : ::testing::Test {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  CardDisplayPanel* panel;

  Panel() {
    // The face bitmap is written before the panel is placed. Reading an empty bag sets the
    // defaults checked in PanelLifeCycle: overlap, no slide and maximum 13.
    WriteFaces(folder, "Cards.Bmp", 1);
    panel = host.Place<CardDisplayPanel>("CardDisplayPanel1", 0, 0);
    panel->ReadProperties(forms::PropertyBag());
  }
  ilvestra::VisualCardObject& Picture(int k) const {
    return forms::testing::Element<ilvestra::VisualCardObject>(*panel, "VisualCardObject", k);
  }
  Shown Showing(int k) const { return ShownByPixmap(Picture(k).ActualPicture()); }
  bool Shows(int k) const { return !Picture(k).isHidden(); }
};

}  // namespace

TEST_F(Panel, AFullPanelDropsItsOldestCardAndDrawsTheRestAgain) {
  // With room for 3 cards, the fourth drops 101, and the three left are drawn again into pictures
  // 1 to 3.
  panel->MaximumCardsInPanel(3);
  for (int16_t raw : {101, 202, 303}) panel->HereIsACard(Card(raw));
  EXPECT_TRUE(panel->PanelIsFull());
  panel->HereIsACard(Card(404));
  EXPECT_EQ(panel->CardsInPanel(), 3);
  EXPECT_EQ(panel->GiveMeTheFirstCard()->RawValue(), 202);
  EXPECT_EQ(panel->GiveMeTheLastCard()->RawValue(), 404);
  EXPECT_EQ(panel->CardsInPanel(), 3);  // both leave the card
  // Faces are rows Clubs, Spades, Diamonds, Hearts.
  EXPECT_EQ(Showing(1), Face(44));  // Two of Hearts
  // The expected indices fit row x 14 + value. Spades is row 1, so the Three of Spades is 14 + 3 =
  // 17.
  EXPECT_EQ(Showing(2), Face(17));  // Three of Spades
  EXPECT_EQ(Showing(3), Face(32));  // Four of Diamonds
  for (int k : {1, 2, 3}) EXPECT_TRUE(Shows(k)) << k;
}

TEST_F(Panel, EmptyAndFullAndTheMaximumsRule) {
  EXPECT_TRUE(panel->PanelIsEmpty());
  EXPECT_FALSE(panel->PanelIsNotEmpty());
  EXPECT_EQ(panel->GiveMeTheFirstCard(), nullptr);
  EXPECT_EQ(panel->GiveMeTheLastCard(), nullptr);
  // Twelve cards leave the default maximum of 13 one short; the thirteenth fills the panel.
  for (int16_t i = 1; i <= 12; ++i) panel->HereIsACard(Card(static_cast<int16_t>(100 + i)));
  EXPECT_FALSE(panel->PanelIsFull());
  panel->HereIsACard(Card(113));
  EXPECT_TRUE(panel->PanelIsFull());
  EXPECT_TRUE(panel->PanelIsNotEmpty());

  QSignalSpy changed(panel, &forms::UserControl::PropertyChanged);
  const int64_t beeps = rt::BeepCount();
  // 1 and 14 fall outside 2 to 13 and beep, while 0 is refused silently. None of the three changes
  // the maximum or announces a change.
  panel->MaximumCardsInPanel(1);
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  panel->MaximumCardsInPanel(0);
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  panel->MaximumCardsInPanel(14);
  EXPECT_EQ(rt::BeepCount(), beeps + 2);
  EXPECT_EQ(panel->MaximumCardsInPanel(), 13);
  EXPECT_EQ(changed.count(), 0);
  // An accepted maximum also becomes the window size and is announced once.
  panel->MaximumCardsInPanel(2);
  EXPECT_EQ(panel->WindowSize(), 2);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toString(), "MaximumCardsInPanel");
}

TEST_F(Panel, WindowSizeLaysTheCardsOutFromTheWidthTable) {
  struct Case {
    CardDisplayPossibilities mode;
    int16_t tableTwips;
    int step;  // twips between card lefts
  };
  // The overlap step of 729 twips is 0.6 x 1215, the side-to-side step.
  for (Case c : {Case{CardDisplayPossibilities::panelCardsOverlap, 4405, 729},
                 Case{CardDisplayPossibilities::panelCardsAreSideToSide, 4345, 1215}}) {
    panel->CardsShouldDisplayAs(c.mode);
    QSignalSpy changed(panel, &forms::UserControl::PropertyChanged);
    panel->WindowSize(5);
    EXPECT_EQ(CardDisplayPanel::TableWidthTwips(c.mode, 5), c.tableTwips);
    // Twips become pixels at 15 each, with integer division: 4405 / 15 = 293.
    EXPECT_EQ(panel->width(), c.tableTwips / 15);
    EXPECT_EQ(forms::testing::Child<forms::Panel3D>(*panel, "panelCardBufferDisplay").width(), c.tableTwips / 15);
    EXPECT_EQ(panel->MaximumCardsInPanel(), 5);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), "WindowSize");
    for (int k = 1; k <= 5; ++k) {
      // Lefts start at 120 twips. The second overlapping card sits at (120 + 729) / 15 = 56.6,
      // which rounds to 57 pixels.
      EXPECT_EQ(Picture(k).x(), qRound((120.0 + c.step * (k - 1)) / 15)) << k;
      EXPECT_TRUE(Shows(k)) << k;
    }
    // Only the first WindowSize pictures are shown.
    for (int k = 6; k <= 13; ++k) EXPECT_FALSE(Shows(k)) << k;
  }
  // 0 is silent; 1 and 14 beep and change nothing.
  const int64_t beeps = rt::BeepCount();
  const int width = panel->width();
  panel->WindowSize(0);
  EXPECT_EQ(rt::BeepCount(), beeps);
  panel->WindowSize(1);
  panel->WindowSize(14);
  EXPECT_EQ(rt::BeepCount(), beeps + 2);
  EXPECT_EQ(panel->WindowSize(), 5);
  EXPECT_EQ(panel->width(), width);
  // Every size of the table, both ways.
  for (int16_t n = 2; n <= 13; ++n) {
    panel->WindowSize(n);
    EXPECT_EQ(panel->width(), CardDisplayPanel::TableWidthTwips(CardDisplayPossibilities::panelCardsAreSideToSide, n) / 15);
  }
}

TEST_F(Panel, TakingACardOutHidesOnlyItsPicture) {
  for (int16_t raw : {101, 102, 103}) panel->HereIsACard(Card(raw));
  const QPoint first = Picture(1).pos(), third = Picture(3).pos();
  // Taking out the middle card hides picture 2 but neither moves nor redraws pictures 1 and 3.
  auto taken = panel->GiveMeTheSpecificCard(2);
  EXPECT_EQ(taken->RawValue(), 102);
  EXPECT_FALSE(Shows(2));
  EXPECT_TRUE(Shows(1));
  EXPECT_TRUE(Shows(3));
  EXPECT_EQ(Picture(1).pos(), first);
  EXPECT_EQ(Picture(3).pos(), third);
  EXPECT_EQ(Showing(3), Face(3));
  EXPECT_EQ(panel->CardsInPanel(), 2);
  EXPECT_EQ(panel->GiveMeTheLastCard()->RawValue(), 103);
  // Outside the cards: the collection's error.
  EXPECT_NE(ErrorOf([&] { panel->GiveMeTheSpecificCard(3); }), 0);
  EXPECT_NE(ErrorOf([&] { panel->GiveMeTheSpecificCard(0); }), 0);
  EXPECT_EQ(panel->CardsInPanel(), 2);
}

TEST_F(Panel, AnEmptyPanelRefusesToGiveOrDropACard) {
  EXPECT_NE(ErrorOf([&] { panel->GiveMeTheSpecificCard(2); }), 0);
  EXPECT_FALSE(Shows(2));  // hidden before the removal failed
  EXPECT_NE(ErrorOf([&] { panel->RemoveTheTopCard(); }), 0);
  // A missing card raises 91 rather than being stored.
  EXPECT_EQ(ErrorOf([&] { panel->HereIsACard(nullptr); }), rt::err::ObjectNotSet);
}

TEST_F(Panel, ResetEmptiesTheCollectionAndLeavesThePictures) {
  panel->WindowSize(5);
  for (int16_t raw : {105, 106, 107}) panel->HereIsACard(Card(raw));
  // RemoveTheTopCard takes the oldest card, 105, so 106 becomes first.
  panel->RemoveTheTopCard();
  EXPECT_EQ(panel->GiveMeTheFirstCard()->RawValue(), 106);
  EXPECT_EQ(Showing(1), Face(5));  // the pictures stay
  // Reset empties only the collection. Pictures 1 to 5 stay shown with their old faces until the
  // next card, 110, is drawn into picture 1.
  panel->ResetYourSelf();
  EXPECT_TRUE(panel->PanelIsEmpty());
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(Shows(k)) << k;
  EXPECT_EQ(Showing(1), Face(5));
  EXPECT_EQ(Showing(3), Face(7));
  panel->HereIsACard(Card(110));
  EXPECT_EQ(Showing(1), Face(10));
}

TEST_F(Panel, ClickingAPictureShowsItsNumber) {
  // The scripted service records each message box, so the click's text and buttons can be checked.
  auto boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  rt::InstallMessageBoxes(boxes);
  panel->HereIsACard(Card(101));
  host.show();
  // The click goes to the image inside visual card 1, and the box names that card's number.
  auto& image = *Picture(1).findChild<forms::Image*>();
  QTest::mouseClick(&image, Qt::LeftButton);
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].text, "Playing Card was Clicked: 1");
  EXPECT_EQ(boxes->Shown()[0].buttons, rt::MsgButtons::OKOnly);
}

TEST_F(Panel, SettingsAreAnnouncedAndSavedAndReadBack) {
  QSignalSpy changed(panel, &forms::UserControl::PropertyChanged);
  panel->CardsShouldDisplayAs(CardDisplayPossibilities::panelCardsAreSideToSide);
  panel->CardSlideDirection(CardPanelSlideDirections::CardsSlideLeftToRight);
  panel->PanelCaption("Peek");
  panel->MaximumCardsInPanel(7);
  std::vector<QString> names;
  // The announcements come in the order of the calls, but the bag below is written with
  // MaximumCardsInPanel first.
  for (const auto& args : changed) names.push_back(args.at(0).toString());
  EXPECT_EQ(names, (std::vector<QString>{"CardsShouldDisplayAs", "CardSlideDirection", "PanelCaption",
                                         "MaximumCardsInPanel"}));
  forms::PropertyBag bag;
  panel->WriteProperties(bag);
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"MaximumCardsInPanel", "CardsShouldDisplayAs",
                                                   "CardSlideDirection", "PanelCaption"}));
  auto* again = host.Place<CardDisplayPanel>("CardDisplayPanel2", 0, 2000);
  again->ReadProperties(bag);
  EXPECT_EQ(again->MaximumCardsInPanel(), 7);
  EXPECT_EQ(again->CardsShouldDisplayAs(), CardDisplayPossibilities::panelCardsAreSideToSide);
  EXPECT_EQ(again->CardSlideDirection(), CardPanelSlideDirections::CardsSlideLeftToRight);
  EXPECT_EQ(again->PanelCaption(), "Peek");
  EXPECT_EQ(again->width(), 5735 / 15);  // laid out after loading
}

TEST(PanelLifeCycle, ANewPanelSavesItsDesignCaptionAndAnEmptyBagGivesTheDefaults) {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  auto* fresh = host.Place<CardDisplayPanel>("CardDisplayPanel1", 0, 0);
  // A panel placed without loading already holds maximum 13, right-to-left sliding and a size of
  // 657 x 122 pixels.
  EXPECT_EQ(fresh->MaximumCardsInPanel(), 13);
  EXPECT_EQ(fresh->CardSlideDirection(), CardPanelSlideDirections::CardsSlideRightToLeft);
  EXPECT_EQ(fresh->size(), QSize(657, 122));
  fresh->InitProperties();
  forms::PropertyBag bag;
  fresh->WriteProperties(bag);
  // InitProperties gives the design caption, which WriteProperties then saves.
  EXPECT_EQ(bag.ReadProperty("PanelCaption").ToText(), "Last 13 Cards In the Shoe...");

  auto* loaded = host.Place<CardDisplayPanel>("CardDisplayPanel2", 0, 0);
  loaded->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(loaded->MaximumCardsInPanel(), 13);
  EXPECT_EQ(loaded->CardsShouldDisplayAs(), CardDisplayPossibilities::panelCardsOverlap);
  // An empty bag gives no sliding, unlike the fresh panel's right to left, and an empty caption.
  // The panel is 10020 / 15 = 668 pixels wide.
  EXPECT_EQ(loaded->CardSlideDirection(), CardPanelSlideDirections::CardsDontSlide);
  EXPECT_EQ(loaded->PanelCaption(), "");
  EXPECT_EQ(loaded->width(), 10020 / 15);
  // The saved maximum is read without its range test.
  forms::PropertyBag one;
  one.WriteProperty("MaximumCardsInPanel", rt::Variant(int16_t{1}));
  auto* small = host.Place<CardDisplayPanel>("CardDisplayPanel3", 0, 0);
  small->ReadProperties(one);
  // Through the setter, 1 would beep and be refused; read from the bag it is kept, and picture 2
  // is hidden.
  EXPECT_EQ(small->MaximumCardsInPanel(), 1);
  EXPECT_TRUE(forms::testing::Element<ilvestra::VisualCardObject>(*small, "VisualCardObject", 2).isHidden());
}

TEST(PanelDesign, MatchesTheGoldenDumpFitsAndShowsCards) {
  rt::testing::TempStartFolder temp;
  BuiltFaces faces;
  forms::HostWindow host;
  auto* panel = host.Place<CardDisplayPanel>("CardDisplayPanel1", 0, 0);
  panel->InitProperties();
  // The fresh design, after InitProperties and before any cards, must match the stored golden
  // dump.
  EXPECT_EQ(forms::testing::CompareWithGolden(*panel, forms::testing::GoldenDir(), "CardDisplayPanel"), "");
  panel->ReadProperties(forms::PropertyBag());
  panel->PanelCaption(CardDisplayPanel::kDesignCaption);
  for (int16_t raw : {101, 210, 311, 412, 113, 205, 306, 407, 108, 209, 301, 402, 313})
    panel->HereIsACard(Card(raw));
  // Thirteen overlapping cards put the last at 120 + 12 x 0.6 x 1215 twips, so it reaches
  // 10083 in the 10020-wide panel.
  auto problems = forms::testing::FitProblems(*panel, {{"VisualCardObject(*)", "VisualCardObject(*)"},
                                                       {"VisualCardObject(*)", "imgPictureFrame"},
                                                       {"VisualCardObject(13)", forms::testing::kPastEdge}});
  // Overlaps between cards and with the frame are allowed, as is card 13 past the edge.
  // problems.front() is only streamed when the expectation fails, so an empty list is never read.
  EXPECT_TRUE(problems.empty()) << problems.front();
  // The host grows 130 pixels below the first panel to make room for the second one. That panel is
  // placed at 1860 twips, which is 124 pixels down.
  host.resize(panel->size() + QSize(0, 130));
  auto* side = host.Place<CardDisplayPanel>("CardDisplayPanel2", 0, 1860);
  side->ReadProperties(forms::PropertyBag());
  side->CardsShouldDisplayAs(CardDisplayPossibilities::panelCardsAreSideToSide);
  side->WindowSize(5);
  side->PanelCaption("Side by side");
  for (int16_t raw : {101, 210, 311, 412}) side->HereIsACard(Card(raw));
  host.show();
  forms::testing::SaveScreenshot(host, "tessivar_CardDisplayPanel");
}
