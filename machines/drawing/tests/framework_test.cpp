// The shelf-shuffler framework with its hopper, mechanism and shoe.
#include <gtest/gtest.h>

#include <filesystem>
#include <deque>
#include <set>

#include "forms/label.h"
#include "nembrook/ShuffleFramework.h"
#include "nembrook_test_support.h"

namespace {

using namespace nembrook;
using namespace nembrook_test;

// The real source, with every draw it hands out kept in order.
class RecordingSource : public rt::RandomNumberSource {
 public:
  RecordingSource() : rt::RandomNumberSource(2026) {}
  // Takes each draw from the base source and logs it before returning it, so the test can replay
  // every choice the framework made.
  int16_t RandomBetween(int16_t Low, int16_t High) override {
    draws.push_back(rt::RandomNumberSource::RandomBetween(Low, High));
    return draws.back();
  }
  std::vector<int16_t> draws;
};

class Framework : public ::testing::Test {
 protected:
  // Installs the recorder as the nembrook library's random source before each test's steps run.
  void SetUp() override { rt::LibraryRandom("nembrook").Replace(source); }
  std::shared_ptr<RecordingSource> source = std::make_shared<RecordingSource>();
  // Declared before framework, so the start folder exists when the framework is built.
  rt::testing::TempStartFolder start;
  ShuffleFramework framework;
  CardShelfMechanism& Mechanism() { return Child<CardShelfMechanism>(framework, "CardShelfMechanism"); }
  CardInputHopper& Hopper() { return Child<CardInputHopper>(framework, "CardInputHopper"); }
  KingShufflerShoe& Shoe() { return Child<KingShufflerShoe>(framework, "KingShufflerShoe"); }
};

TEST_F(Framework, ShufflesTwoHundredEightCardsInEightBatchesIntoTheShoeInEmptyingOrder) {
  // Of the 209 cards written, the four-deck take-in keeps 208.
  WriteCardsFile("King4DeckOrder1.Cards", 209);
  std::vector<std::string> names;
  QObject::connect(&framework, &ShuffleFramework::CardsFileNameIs, [&](const std::string& n) { names.push_back(n); });
  framework.InputACardsFile(4);
  EXPECT_EQ(names, std::vector<std::string>{"King4DeckOrder1.Cards"});
  EXPECT_EQ(Hopper().NumberOfCardsInHopper(), 208);

  // A batch's first card leaves 25 lines of its 26 on the hopper's stack.
  int batches = 0, cards = 0;
  auto& diag = Child<DiagCardsOnShelf>(Hopper(), "DiagonalCardsOnShelf");
  // Counting the hand-overs where the hopper's diagonal stack shows 25 lines counts batches: 208
  // cards in batches of 26 make 8.
  QObject::connect(&Hopper(), &CardInputHopper::HereIsACard, [&](const CardPtr&) {
    ++cards;
    batches += diag.LinesDrawn() == 25;
  });
  framework.LoadTheShelves();
  EXPECT_EQ(cards, 208);
  EXPECT_EQ(batches, 8);
  EXPECT_EQ(Mechanism().CardsOnShelves(), 208);
  EXPECT_EQ(Hopper().NumberOfCardsInHopper(), 0);

  framework.UnloadYourShelves();
  EXPECT_EQ(Mechanism().CardsOnShelves(), 0);
  EXPECT_EQ(Shoe().NumberOfCardsInShoe(), 208);
  EXPECT_EQ(Child<forms::Label>(Shoe(), "labelCardCount").Caption(), "208");
  // Unloading also saves the shoe as KingShuffler.Cards in the start folder.
  EXPECT_TRUE(std::filesystem::exists(start.Path() / "KingShuffler.Cards"));

  auto shuffled = framework.PleaseGiveMeTheShuffledCards();
  ASSERT_TRUE(shuffled);
  // Each card once (its emptied bunches were emptied into the shoe, so compare the values).
  std::vector<int16_t> values;
  std::set<int16_t> distinct;
  for (const auto& c : shuffled->NewEnum()) {
    values.push_back(c->ActualValue());
    distinct.insert(c->ActualValue());
  }
  EXPECT_EQ(values.size(), 208u);
  EXPECT_EQ(distinct.size(), 208u);
  // The shoe's order follows from the draws: each card to the first drawn shelf with room,
  // on top (1) or at the bottom (2) of a shelf that has cards; then the shelves in the
  // order drawn, each stack from its top.
  std::vector<std::deque<int16_t>> shelves(20);
  // d walks the recorded draws in the order the framework used them, and the replay must use each
  // one exactly once.
  size_t d = 0;
  for (int16_t value = 1; value <= 208; ++value) {
    // A shelf holding 14 cards is full, so another shelf is drawn.
    int16_t s = source->draws.at(d++);
    while (shelves[s].size() == 14) s = source->draws.at(d++);
    // An empty shelf takes the card with no extra draw. Otherwise a draw of 2 puts it at the back,
    // for example [3] becoming [3, 7], and any other draw puts it at the front, giving [7, 3].
    if (shelves[s].empty() || source->draws.at(d++) == 2) shelves[s].push_back(value);
    else shelves[s].push_front(value);
  }
  std::vector<int16_t> expected;
  // Shelves are drawn until all 208 values are placed, and a shelf drawn again after it was
  // emptied adds nothing.
  while (expected.size() < 208) {
    auto& shelf = shelves[source->draws.at(d++)];
    expected.insert(expected.end(), shelf.begin(), shelf.end());
    shelf.clear();
  }
  EXPECT_EQ(d, source->draws.size());
  EXPECT_EQ(values, expected);
  // The first call emptied the shoe, so nothing comes back now.
  EXPECT_FALSE(framework.PleaseGiveMeTheShuffledCards());
  EXPECT_EQ(Child<forms::Label>(Shoe(), "labelCardCount").Caption(), "208");  // keeps its last number
}

TEST_F(Framework, TheMechanismLinesUpItsShelvesOnlyWhenAllowed) {
  // The three values fit a top of 3952 − 465 × (shelf − 1) twips. Shelf 19 gives 3952 − 8370 =
  // −4418, and shelf 9.4 gives 3952 − 3906 = 46.
  EXPECT_EQ(ShuffleFramework::MechanismTopFor(1), 3952.0f);
  EXPECT_EQ(ShuffleFramework::MechanismTopFor(19), -4418.0f);
  EXPECT_NEAR(ShuffleFramework::MechanismTopFor(9.4f), 46.0f, 0.01);

  WriteCardsFile("King4DeckOrder1.Cards", 52);
  framework.InputACardsFile(4);
  // Before OKToMoveShelves is set, the mechanism stays where it rests, at 20 twips, through the
  // whole load.
  const int rest = Mechanism().y();
  std::vector<int> tops;
  QObject::connect(&Mechanism(), &CardShelfMechanism::aShelfWasSelected, [&](float) { tops.push_back(Mechanism().y()); });
  framework.LoadTheShelves();
  EXPECT_EQ(Mechanism().y(), rest);
  EXPECT_EQ(Mechanism().y(), Px(20));

  // Once moves are allowed, each selection moves the mechanism to MechanismTopFor of the selected
  // shelf, converted by Px.
  framework.OKToMoveShelves(true);
  std::vector<int> wanted;
  QObject::connect(&Mechanism(), &CardShelfMechanism::aShelfWasSelected,
                   [&](float s) { wanted.push_back(Px(ShuffleFramework::MechanismTopFor(s))); });
  std::vector<int> after;
  // Seen by a handler connected after the framework's: the mechanism has moved.
  QObject::connect(&Mechanism(), &CardShelfMechanism::aShelfWasSelected, [&](float) { after.push_back(Mechanism().y()); });
  framework.UnloadYourShelves();
  EXPECT_EQ(after, wanted);
  // The unload leaves the mechanism at 46 twips, which is 3 pixels.
  EXPECT_EQ(Mechanism().y(), Px(46));
}

TEST_F(Framework, TheSwitchesReachTheChildren) {
  framework.InputHopperVisibility(false);
  framework.ShelfMechanismVisibility(false);
  framework.DealingShoeMechanismVisibility(false);
  EXPECT_TRUE(Hopper().isHidden());
  EXPECT_TRUE(Mechanism().isHidden());
  EXPECT_TRUE(Shoe().isHidden());
  EXPECT_FALSE(framework.InputHopperVisibility());
  framework.ShelfTipMessages(true);
  EXPECT_TRUE(Mechanism().ShelfTipMessages());
  framework.WeShouldUseTimeDelays(true);
  // The switch sets the hopper's public WeShouldTimeDelay field.
  EXPECT_TRUE(Hopper().WeShouldTimeDelay);
  // Shelf moves start off.
  EXPECT_FALSE(framework.OKToMoveShelves());
}

TEST_F(Framework, TheHoppersMovingCardRestsHiddenUntilACardSlidesOut) {
  auto& moving = Child<forms::Line>(Hopper(), "MovingCard");
  EXPECT_TRUE(moving.isHidden());
  WriteCardsFile("King4DeckOrder1.Cards", 1);
  framework.InputACardsFile(4);
  bool shownAtHandOver = false;
  // Records whether the moving card is visible at the moment a card is handed on.
  QObject::connect(&Hopper(), &CardInputHopper::HereIsACard, [&](const CardPtr&) { shownAtHandOver = !moving.isHidden(); });
  framework.LoadTheShelves();
  EXPECT_TRUE(shownAtHandOver);
}

TEST_F(Framework, LoadingBeforeAnyFileFailsAndAnEmptyShoeGivesNothing) {
  // Loading before any file raises 91, and with nothing shuffled the framework returns no cards.
  EXPECT_EQ(ErrorOf([&] { framework.LoadTheShelves(); }), 91);
  EXPECT_FALSE(framework.PleaseGiveMeTheShuffledCards());
}

TEST_F(Framework, TheSavedShoeReplacesALongerFileWholly) {
  WriteCardsFile("King5DeckOrder1.Cards", 261);
  WriteCardsFile("King4DeckOrder1.Cards", 209);
  // The five-deck run saves a longer shoe first. The four-deck run after it must leave a file
  // sized for its 208 cards, without the longer run's tail.
  for (int16_t decks : {5, 4}) {
    framework.InputACardsFile(decks);
    framework.LoadTheShelves();
    framework.UnloadYourShelves();
    framework.PleaseGiveMeTheShuffledCards();
  }
  // The expected size is 25 + 132 × 208 = 27481 bytes.
  EXPECT_EQ(std::filesystem::file_size(start.Path() / "KingShuffler.Cards"), 25u + 132u * 208u);
}

TEST_F(Framework, ACardBeyondFullShelvesStopsTheLoadAndStaysInTheHopper) {
  WriteCardsFile("King5DeckOrder1.Cards", 260);
  framework.InputACardsFile(5);
  framework.LoadTheShelves();
  framework.InputACardsFile(5);
  // After the first 260 cards, only 6 more fit, which puts 266 on the shelves. The next card
  // raises the error and stays in the hopper, so 260 − 6 = 254 are left there.
  EXPECT_EQ(ErrorOf([&] { framework.LoadTheShelves(); }), rt::kObjectErrorBase + 1015);
  EXPECT_EQ(Mechanism().CardsOnShelves(), 266);
  EXPECT_EQ(Hopper().NumberOfCardsInHopper(), 254);
  framework.UnloadYourShelves();
  EXPECT_EQ(Shoe().NumberOfCardsInShoe(), 266);
}

TEST(KingShufflerShoe, StacksComeBelowEachOtherAndTheCountKeepsItsLastNumber) {
  KingShufflerShoe shoe;
  auto& label = Child<forms::Label>(shoe, "labelCardCount");
  // The count shows NNN before any cards arrive and three padded digits after.
  EXPECT_EQ(label.Caption(), "NNN");
  auto first = Bunch(1, 14), second = Bunch(100, 12);
  auto top = first->Item(1);
  shoe.HereAreSomeCards(first);
  shoe.HereAreSomeCards(second);
  // Handing a bunch to the shoe empties it, and a later bunch goes below the earlier one. That
  // puts the second bunch's first card, value 100, at item 15.
  EXPECT_EQ(first->NumberOfCards(), 0);
  EXPECT_EQ(label.Caption(), "026");
  EXPECT_EQ(shoe.NumberOfCardsInShoe(), 26);
  auto all = shoe.GiveMeYourCards();
  EXPECT_EQ(all->Item(1), top);
  EXPECT_EQ(all->Item(15)->ActualValue(), 100);
  // The label keeps 026 after the shoe is emptied, and a second call returns an empty bunch.
  EXPECT_EQ(label.Caption(), "026");
  EXPECT_EQ(shoe.GiveMeYourCards()->NumberOfCards(), 0);
}

}  // namespace
