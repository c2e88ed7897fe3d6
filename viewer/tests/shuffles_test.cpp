// The viewer's shuffles, reached through the window's handlers (their menu is disabled):
// the Shuffle Options items, the shuffle button and its routines, the numbered random
// shuffles, Spanish decks and the deck count.
#include <QMenu>
#include <algorithm>
#include <QTest>

#include "forms/commandbutton.h"
#include "rt/error.h"
#include "rt/random.h"
#include "viewertest.h"

namespace {

using namespace palvuren;
using palvuren::testing::Cards;
using palvuren::testing::Raws;
using palvuren::testing::Viewer;
using rt::testing::ErrorOf;
using Call = rt::ScriptedRandomSource::Call;
using D = ulvarine::CardStripSpecifics;

class Shuffles : public Viewer {
 protected:
  void SetUp() override {
    Viewer::SetUp();
    SmallFaces();
    rt::LibraryRandom("palvuren").Replace(random);
  }
  // The window showing cards 1 to n, laid out.
  ShoeViewer& Showing(int n) {
    ShoeViewer& w = Window();
    w.HereIsABunchOfCards(Cards(n));
    w.menuRefresh_Click();
    return w;
  }
  std::vector<int16_t> Shown() { return Raws(*Window().CardFile()); }
  forms::CommandButton& ShuffleButton() { return forms::testing::Child<forms::CommandButton>(Window(), "cmdShuffleCards"); }

  std::shared_ptr<rt::ScriptedRandomSource> random = std::make_shared<rt::ScriptedRandomSource>();
};

// The raw values of cards 1 to n after the collection's own perfect riffle.
std::vector<int16_t> Riffled(int n, int cut = 0) {
  auto bunch = Cards(n);
  if (cut) bunch->CutTheCards(static_cast<int16_t>(cut));
  bunch->ShuffleCardsPerfectly();
  return Raws(*bunch);
}

TEST_F(Shuffles, StripShuffleShowsTheButtonAndMovesNoCard) {
  ShoeViewer& w = Showing(52);
  const auto before = Shown();
  w.menuShuffleOption_Click(10);
  EXPECT_TRUE(ShuffleButton().isVisibleTo(&w));
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(w.ShuffleOption(), 10);
  for (int i : {0, 10, 20, 30, 40, 100, 300}) EXPECT_EQ(Menu("menuShuffleOption", i).Checked(), i == 10) << i;
  // The "Random Shuffle" submenu item is no option; the button stays shown under any other.
  w.menuShuffleOption_Click(200);
  EXPECT_EQ(w.ShuffleOption(), 10);
  w.menuShuffleOption_Click(100);
  EXPECT_TRUE(Menu("menuShuffleOption", 100).Checked());
  EXPECT_FALSE(Menu("menuShuffleOption", 10).Checked());
  EXPECT_TRUE(ShuffleButton().isVisibleTo(&w));
  EXPECT_EQ(Shown(), before);
  EXPECT_TRUE(random->Calls().empty());
}

TEST_F(Shuffles, ARiffleOptionKeepsEveryCardAndLaysThemOutAgain) {
  const struct {
    int16_t option;
    int riffles;
  } cases[] = {{20, 1}, {30, 1}, {40, 2}};
  for (const auto& c : cases) {
    ShoeViewer& w = Showing(52);
    w.menuShuffleOption_Click(c.option);
    auto expected = Cards(52);
    for (int i = 0; i < c.riffles; ++i) expected->ShuffleCardsPerfectly();
    EXPECT_EQ(Shown(), Raws(*expected)) << c.option;
    EXPECT_EQ(w.CurrentShoeSize(), 52) << c.option;
    EXPECT_EQ(ShownPlaces(), 52) << c.option;
  }
  // The riffle on 52 cards alternates the top half with the rest.
  EXPECT_EQ(Riffled(52)[0], 101);
  EXPECT_EQ(Riffled(52)[1], 301);
  EXPECT_TRUE(random->Calls().empty());
}

TEST_F(Shuffles, TheRiffleRoutinesGiveBackBothStacksLeftOnTopAndEmptyThem) {
  ShoeViewer& w = Window();
  for (int n : {5, 6}) {
    auto left = Cards(n / 2);
    auto right = Cards(n - n / 2, n / 2 + 1);
    std::shared_ptr<ulvarine::aBunchOfCards> got = w.RiffleTheseCardsSthru(left, right);
    EXPECT_EQ(Raws(*got), Riffled(n)) << n;
    EXPECT_EQ(left->NumberOfCards() + right->NumberOfCards(), 0) << n;
  }
  // Five cards: the top two (half of five rounded to even) alternate with the next two,
  // the fifth stays at the bottom.
  EXPECT_EQ(Riffled(5), (std::vector<int16_t>{101, 103, 102, 104, 105}));
  auto picks = w.RiffleThesePicks(Cards(2), Cards(2, 3), rt::Variant(true));
  EXPECT_EQ(Raws(*picks), Riffled(4));
  EXPECT_EQ(Raws(*w.StutterTheseCards(Cards(1), Cards(2, 2))), Riffled(3));
  EXPECT_EQ(ErrorOf([&] { w.RiffleTheseCardsSthru(Cards(1), nullptr); }), rt::err::ObjectNotSet);
}

TEST_F(Shuffles, AButtonClickUnderAnyShownOptionOnlyShowsTheCardsAgain) {
  for (int16_t option : {10, 20, 30, 40}) {
    ShoeViewer& w = Showing(13);
    w.menuShuffleOption_Click(option);
    const auto before = Shown();
    const auto* file = w.CardFile().get();
    QTest::mouseClick(&ShuffleButton(), Qt::LeftButton);
    EXPECT_EQ(Shown(), before) << option;
    // The pictures were made again, into a new card file of the same cards.
    EXPECT_NE(w.CardFile().get(), file) << option;
  }
  // Under "No Shuffle" a click does nothing at all.
  ShoeViewer& w = Window();
  w.menuShuffleOption_Click(0);
  const auto* file = w.CardFile().get();
  w.cmdShuffleCards_Click();
  EXPECT_EQ(w.CardFile().get(), file);
  EXPECT_TRUE(random->Calls().empty());
}

TEST_F(Shuffles, ARightPressOnTheButtonPopsUpTheShuffleOptions) {
  ShoeViewer& w = Showing(13);
  w.show();
  w.menuShuffleOption_Click(10);
  QMenu* options = Menu("menuShuffleOptions").Menu();
  ASSERT_NE(options, nullptr);
  QTest::mousePress(&ShuffleButton(), Qt::LeftButton);
  QTest::mouseRelease(&ShuffleButton(), Qt::LeftButton);
  EXPECT_FALSE(options->isVisible());
  QTest::mousePress(&ShuffleButton(), Qt::RightButton);
  EXPECT_TRUE(options->isVisible());
  options->close();
}

TEST_F(Shuffles, StripTheCardsRandomlyStripsThreeTimesByTheDrawnDensities) {
  const struct {
    int16_t draw;
    D density;
  } cases[] = {{1, D::Small},  {3, D::Small},  {4, D::Medium}, {5, D::Medium},          {6, D::Large},
               {8, D::Large}, {9, D::ReverseTheCards}, {10, D::ReverseTheCards}};
  for (const auto& c : cases) {
    ShoeViewer& w = Showing(52);
    // Two reversals after the draw under test give back its strip alone.
    random->Script({c.draw, 9, 10});
    const size_t calls = random->Calls().size();
    w.StripTheCardsRandomly();
    auto expected = Cards(52);
    expected->StripYourself(c.density);
    EXPECT_EQ(Shown(), Raws(*expected)) << c.draw;
    ASSERT_EQ(random->Calls().size(), calls + 3);
    for (size_t i = calls; i < calls + 3; ++i) EXPECT_EQ(random->Calls()[i], (Call{Call::Between, 1, 10}));
  }
  // A 9 reverses the cards.
  ShoeViewer& w = Showing(52);
  random->Script({9, 1, 1});
  w.StripTheCardsRandomly();
  auto expected = Cards(52);
  expected->StripYourself(D::ReverseTheCards);
  expected->StripYourself(D::Small);
  expected->StripYourself(D::Small);
  EXPECT_EQ(Shown(), Raws(*expected));
}

TEST_F(Shuffles, CutAndRiffleDrawsACutFrom1To52ThenRiffles) {
  ShoeViewer& w = Showing(52);
  // A draw below 1 is drawn again.
  random->Script({0, 17});
  w.CutAndRiffleTheCards();
  EXPECT_EQ(Shown(), Riffled(52, 17));
  EXPECT_EQ(random->Calls(), (std::vector<Call>{{Call::Between, 1, 52}, {Call::Between, 1, 52}}));
  EXPECT_EQ(random->Remaining(), 0u);
}

TEST_F(Shuffles, SeedShuffleKeepsEveryCard) {
  ShoeViewer& w = Showing(52);
  w.SeedShuffleTheCards();
  auto shown = Shown();
  std::sort(shown.begin(), shown.end());
  auto all = Raws(*Cards(52));
  std::sort(all.begin(), all.end());
  EXPECT_EQ(shown, all);
}

TEST_F(Shuffles, SpanishCardsOfOneDeckLeave48LaidOutAgain) {
  ShoeViewer& w = Showing(52);
  w.menuShuffleOption_Click(300);
  EXPECT_EQ(w.CardFile()->NumberOfCards(), 48);
  for (int16_t raw : Shown()) EXPECT_NE(raw % 100, 10) << raw;
  EXPECT_EQ(w.CurrentShoeSize(), 48);
  EXPECT_EQ(ShownPlaces(), 48);
  EXPECT_EQ(w.ShuffleOption(), 300);
  EXPECT_TRUE(Menu("menuShuffleOption", 300).Checked());
  EXPECT_FALSE(ShuffleButton().isVisibleTo(&w));
}

TEST_F(Shuffles, RandomShuffleItemsLeaveTheCardsAndShowThemAgain) {
  ShoeViewer& w = Showing(52);
  const auto before = Shown();
  for (int16_t item : {10, 40, 72, 90}) {
    const auto* file = w.CardFile().get();
    w.menuRandomShuffle_Click(item);
    EXPECT_EQ(Shown(), before) << item;
    EXPECT_NE(w.CardFile().get(), file) << item;
  }
  EXPECT_TRUE(random->Calls().empty());
}

TEST_F(Shuffles, TheDeckCountMovesItsCheckMarkAndDeckItemsOnlyBeep) {
  ShoeViewer& w = Window();
  w.DeckCount(6);
  EXPECT_EQ(w.DeckCount(), 6);
  for (int i : {10, 20, 40, 60, 80, 100, 120}) EXPECT_EQ(Menu("menuNumberOfDecks", i).Checked(), i == 60) << i;
  // Ten and twelve decks check their items, which no later let clears.
  w.DeckCount(10);
  w.DeckCount(12);
  w.DeckCount(2);
  for (int i : {10, 20, 40, 60, 80, 100, 120})
    EXPECT_EQ(Menu("menuNumberOfDecks", i).Checked(), i == 20 || i == 100 || i == 120) << i;
  // A count without an item changes nothing.
  for (int bad : {0, 3, 5, 13, -1}) {
    EXPECT_EQ(ErrorOf([&] { w.DeckCount(bad); }), rt::err::InvalidPropertyValue) << bad;
    EXPECT_EQ(w.DeckCount(), 2);
  }
  EXPECT_TRUE(Menu("menuNumberOfDecks", 20).Checked());
  const int64_t beeps = rt::BeepCount();
  w.menuNumberOfDecks_Click(40);
  w.menuNumberOfDecks_Click(120);
  EXPECT_EQ(rt::BeepCount(), beeps + 2);
  EXPECT_EQ(w.DeckCount(), 2);
  for (int i : {10, 20, 40, 60, 80, 100, 120})
    EXPECT_EQ(Menu("menuNumberOfDecks", i).Checked(), i == 20 || i == 100 || i == 120) << i;
}

}  // namespace
