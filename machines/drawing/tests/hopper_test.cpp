// The input hopper and its weight block.
#include <gtest/gtest.h>

#include "forms/label.h"
#include "forms/shape.h"
#include "nembrook/CardInputHopper.h"
#include "nembrook_test_support.h"

namespace {

using namespace nembrook;
using namespace nembrook_test;

class Hopper : public ::testing::Test {
 protected:
  rt::testing::TempStartFolder start;
  CardInputHopper hopper;
  std::string Count() { return Child<forms::Label>(hopper, "labelCardCount").Caption(); }
  DiagCardsOnShelf& Diag() { return Child<DiagCardsOnShelf>(hopper, "DiagonalCardsOnShelf"); }
  // Reads the wheel shape's fill style, which feeding a card changes.
  int16_t Wheel() { return Child<forms::Shape>(hopper, "shapeHopperWheel").FillStyle(); }
};

TEST_F(Hopper, TakesInAFileAndDropsTheOneCardBeyondWholeDecks) {
  struct Case {
    int16_t decks;
    const char* file;
    int cards;
    int kept;
    const char* shown;
  };
  // Counts of 209 and 261 lose the one card beyond 4 and 5 whole decks. Counts at or below whole
  // decks are kept, and the label pads to three digits, so 0 shows 000.
  const Case cases[] = {{4, "King4DeckOrder1.Cards", 209, 208, "208"},
                        {5, "King5DeckOrder1.Cards", 261, 260, "260"},
                        {5, "King5DeckOrder1.Cards", 260, 260, "260"},
                        {4, "King4DeckOrder1.Cards", 7, 7, "007"},
                        {4, "King4DeckOrder1.Cards", 0, 0, "000"}};
  EXPECT_EQ(Count(), "NNN");
  // The cases run in order on one hopper, with each file rewritten first, and each take-in
  // replaces the count left by the one before.
  for (const Case& c : cases) {
    WriteCardsFile(c.file, c.cards);
    hopper.InputACardsFile(c.decks);
    EXPECT_EQ(hopper.NumberOfCardsInHopper(), c.kept) << c.cards;
    EXPECT_EQ(Count(), c.shown);
  }
}

TEST_F(Hopper, AnyOtherCountTakesTheFileChosenBeforeAndTheNameComesBeforeTheRead) {
  WriteCardsFile("King4DeckOrder1.Cards", 209);
  WriteCardsFile("King5DeckOrder1.Cards", 261);
  std::vector<std::string> names;
  std::vector<int32_t> countErrors;
  QObject::connect(&hopper, &CardInputHopper::CardsFileNameIs, [&](const std::string& n) {
    names.push_back(n);
    // Notes whether counting the hopper raises an error at the moment the name is announced.
    countErrors.push_back(ErrorOf([&] { hopper.NumberOfCardsInHopper(); }));
  });
  // Before any file: an empty name, nothing read, and no collection to count.
  EXPECT_EQ(ErrorOf([&] { hopper.InputACardsFile(6); }), 91);
  // Counts 5 and 4 choose their files. Count 6 is neither, so it repeats the four-deck file chosen
  // just before.
  hopper.InputACardsFile(5);
  hopper.InputACardsFile(4);
  hopper.InputACardsFile(6);
  EXPECT_EQ(names, (std::vector<std::string>{"", "King5DeckOrder1.Cards", "King4DeckOrder1.Cards", "King4DeckOrder1.Cards"}));
  // The first take-in's handler found no collection yet: the file is read after the name.
  EXPECT_EQ(countErrors[1], 91);
  EXPECT_EQ(hopper.NumberOfCardsInHopper(), 208);
}

TEST_F(Hopper, ABatchBeyondTheCardsEndsQuietlyWhenTheHopperRunsDry) {
  WriteCardsFile("King4DeckOrder1.Cards", 10);
  hopper.InputACardsFile(4);
  std::vector<CardPtr> given;
  QObject::connect(&hopper, &CardInputHopper::HereIsACard, [&](const CardPtr& c) { given.push_back(c); });
  // Asking for 26 with 10 in the hopper hands all 10 on in order and ends without error. The batch
  // drew 26 lines, and 15 remain, which matches 26 − 11.
  hopper.GiveNCardsToShelfMechanism(26);
  ASSERT_EQ(given.size(), 10u);
  EXPECT_EQ(given[0]->ActualValue(), 1);
  EXPECT_EQ(given[9]->ActualValue(), 10);
  EXPECT_EQ(Diag().LinesDrawn(), 15);
  // An empty hopper leaves the weight block at 3020 twips.
  EXPECT_EQ(Child<HopperBlock>(hopper, "HopperWeightBlock").x(), Px(3020));
  EXPECT_EQ(Count(), "000");
}

TEST_F(Hopper, BeforeAnyFileABatchDrawsItsLinesTakesOneOffAndEndsQuietly) {
  EXPECT_EQ(ErrorOf([&] { hopper.NumberOfCardsInHopper(); }), 91);
  hopper.GiveNCardsToShelfMechanism(5);
  EXPECT_EQ(Diag().LinesDrawn(), 4);
}

TEST_F(Hopper, EachCardWaitsFiveTimesWithDelaysOnAndTheWheelTurnsEitherWay) {
  WriteCardsFile("King4DeckOrder1.Cards", 4);
  hopper.InputACardsFile(4);
  // The wheel's style starts at 7.
  EXPECT_EQ(Wheel(), 7);
  hopper.WeShouldUseTimeDelays(true);
  EXPECT_TRUE(hopper.WeShouldTimeDelay);
  rt::ClearWaitLog();
  hopper.GiveNCardsToShelfMechanism(1);
  std::vector<double> waits;
  for (const auto& w : rt::WaitLog()) {
    EXPECT_EQ(w.Call, "PauseAndYield");
    waits.push_back(w.Seconds);
  }
  // Each card makes five pauses, with the fourth twice as long as the others.
  EXPECT_EQ(waits, (std::vector<double>{0.05, 0.05, 0.05, 0.1, 0.05}));
  EXPECT_EQ(Wheel(), 6);  // five turns

  // Setting the field directly is what WeShouldUseTimeDelays reads back.
  hopper.WeShouldTimeDelay = false;
  EXPECT_FALSE(hopper.WeShouldUseTimeDelays());
  rt::ClearWaitLog();
  hopper.GiveNCardsToShelfMechanism(1);
  EXPECT_TRUE(rt::WaitLog().empty());
  // Five turns take the style from 7 to 6, and five more bring it back to 7, whether waits are on
  // or off.
  EXPECT_EQ(Wheel(), 7);  // five more
}

TEST_F(Hopper, TheMovingCardIsOutOfTheHopperAfterEachCardAndAtTheFeedWhileHandedOver) {
  WriteCardsFile("King4DeckOrder1.Cards", 2);
  hopper.InputACardsFile(4);
  auto& moving = Child<forms::Line>(hopper, "MovingCard");
  float xAtHandOver = -1;
  QObject::connect(&hopper, &CardInputHopper::HereIsACard, [&](const CardPtr&) { xAtHandOver = moving.X1(); });
  hopper.GiveNCardsToShelfMechanism(1);
  // At hand-over the moving card's X1 is 0. Afterwards it lies from −1100 to −100.
  EXPECT_EQ(xAtHandOver, 0.0f);
  EXPECT_EQ(moving.X1(), -1100.0f);
  EXPECT_EQ(moving.X2(), -100.0f);
  // A host that reads the saved properties at run time hides it.
  hopper.ReadProperties(forms::PropertyBag());
  EXPECT_TRUE(moving.isHidden());
}

TEST_F(Hopper, ACardWhoseHandlerFailsGoesBackOnTopAndTheErrorReachesTheCaller) {
  WriteCardsFile("King4DeckOrder1.Cards", 5);
  hopper.InputACardsFile(4);
  int calls = 0;
  QObject::connect(&hopper, &CardInputHopper::HereIsACard, [&](const CardPtr&) {
    // The second hand-over raises. That card goes back on top, so 4 of the 5 stay in the hopper
    // and only the first was handed on.
    if (++calls == 2) rt::Raise(rt::kObjectErrorBase + 1015, "test", "refused");
  });
  EXPECT_EQ(ErrorOf([&] { hopper.GiveNCardsToShelfMechanism(26); }), rt::kObjectErrorBase + 1015);
  EXPECT_EQ(hopper.NumberOfCardsInHopper(), 4);
  EXPECT_EQ(Count(), "004");
  // A new take-in succeeds after the error.
  EXPECT_EQ(ErrorOf([&] { hopper.InputACardsFile(4); }), 0);  // the shared file was left closed
}

TEST_F(Hopper, TheFeederWheelBeepsAndDoesNothingElse) {
  int64_t beeps = rt::BeepCount();
  Child<forms::OptionButton>(hopper, "optionCardFeederWheel").click();
  // One click gives exactly one beep.
  EXPECT_EQ(rt::BeepCount() - beeps, 1);
}

TEST(HopperBlock, ItsColourColoursTheBlockAndItsFrame) {
  HopperBlock block;
  // Setting the colour also sets the border colour of all four frame lines.
  block.HopperBlockColor(0x000000FFu);
  EXPECT_EQ(block.HopperBlockColor(), 0x000000FFu);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(Element<forms::Line>(block, "lineWeightBlockFrame", i).BorderColor(), 0x000000FFu);
}

}  // namespace
