// The box-shuffler animation: the model's events drawn on three elevators.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <set>

#include "forms/label.h"
#include "nembrook/SMBox_Shuffler.h"
#include "nembrook_test_support.h"
#include "rt/unhandled.h"
#include "screenshot.h"

namespace {

using namespace nembrook;
using namespace nembrook_test;
using W = vantorel::ElevatorParameters;

// Each test builds a fresh shuffler. Its helpers find the buttons, caption labels and drawn stacks
// by object name and index.
class Box : public ::testing::Test {
 protected:
  // Declared before box, so the folder is in place when the shuffler is built.
  rt::testing::TempStartFolder start;  // the model reads its settings from the current folder
  SMBox_Shuffler box;
  forms::Label& Button(int i) { return Element<forms::Label>(box, "BOXButton", i); }
  std::string Caption(int i) { return Element<forms::Label>(box, "labelShuffleData", i).Caption(); }
  // Takes the drawn elevator's index, 0 to 2, which is not the model's elevator value.
  CardsOnShelf& Stack(int i) { return Child<CardsOnShelf>(box.Elevator(static_cast<int16_t>(i)), "CardsOnTheShelf"); }
};

TEST_F(Box, TheParametersShowAfterTheirTagsWithNothingForZero) {
  // A zero first value shows as the bare tag, while the other two follow their tags. The second
  // raise shows that a negative value keeps its sign.
  box.Model().theShuffleParametersAre.Raise(0, 4, 25);
  EXPECT_EQ(Caption(1), "I:");
  EXPECT_EQ(Caption(2), "R:4");
  EXPECT_EQ(Caption(3), "C:25");
  box.Model().theShuffleParametersAre.Raise(-1, 5, 60);
  EXPECT_EQ(Caption(1), "I:-1");
}

TEST_F(Box, ModelElevatorsMapToDrawnElevatorsOneHigher) {
  box.InitializeShuffleMachine();
  // One card on the left and two on the right end up on drawn stacks 0 and 2, with stack 1 left
  // empty.
  box.Model().aCardWasReceived.Raise(W::LeftElevator, Card(1));
  box.Model().aCardWasReceived.Raise(W::RightElevator, Card(2));
  box.Model().aCardWasReceived.Raise(W::RightElevator, Card(3));
  EXPECT_EQ(Stack(0).NumberOfCards(), 1);
  EXPECT_EQ(Stack(1).NumberOfCards(), 0);
  EXPECT_EQ(Stack(2).NumberOfCards(), 2);
  // Even with a null card, giving one up on the right elevator takes one card off drawn stack 2.
  box.Model().aCardWasGivenUP.Raise(W::RightElevator, nullptr);
  EXPECT_EQ(Stack(2).NumberOfCards(), 1);
  // The platform still counts the removed card: the drawing reports the count from before.
  EXPECT_EQ(box.Elevator(2).CardsDrawn(), 2);
  // The platform top follows the count of 2 still held: 20 × 2 − 40 = 0 twips, which Px turns into
  // 0 pixels.
  EXPECT_EQ(Child<ElevatorShelf>(box.Elevator(2), "ElevatorShelf").y(), Px(20 * 2 - 40));
}

TEST_F(Box, TheButtonsFollowTheShuffle) {
  struct Look {
    uint32_t colour;
    bool enabled;
  };
  // Reads a button's colour and its enabled state together.
  auto look = [&](int i) { return Look{Button(i).BackColor(), Button(i).isEnabled()}; };
  EXPECT_EQ(look(1).colour, 8454016u);
  EXPECT_FALSE(look(1).enabled);
  EXPECT_EQ(look(2).colour, 8421631u);
  EXPECT_FALSE(look(2).enabled);

  box.InitializeShuffleMachine();
  box.OKToRaiseEvents(true);
  box.ShuffleTheseCards(Bunch(1, 52));
  EXPECT_EQ(look(1).colour, 49152u);
  EXPECT_TRUE(look(1).enabled);
  std::vector<uint32_t> pauseColours;
  bool startEnabledDuring = true;
  // At the first received card, the handler notes whether the start button is enabled. For the
  // first three cards, it samples the pause button's colour, so the buttons are seen while the
  // shuffle runs.
  auto c = box.Model().aCardWasReceived.Connect([&](W, const CardPtr&) {
    if (pauseColours.empty()) startEnabledDuring = Button(1).isEnabled();
    if (pauseColours.size() < 3) pauseColours.push_back(Button(2).BackColor());
  });
  // The whole shuffle runs before this returns, so the handler has already fired by the next line.
  box.PressYourGreenButton();
  c.Disconnect();
  EXPECT_FALSE(startEnabledDuring);
  EXPECT_EQ(pauseColours, (std::vector<uint32_t>{255u, 255u, 255u}));
  EXPECT_EQ(look(1).colour, 12632256u);
  EXPECT_FALSE(look(1).enabled);
  // Greyed when the shuffle finishes; the moves onto the left elevator that follow colour
  // it red again through their pause waits, and it stays disabled.
  EXPECT_EQ(look(2).colour, 255u);
  EXPECT_FALSE(look(2).enabled);
}

TEST_F(Box, TheInputCardsComeBackOnlyWhileEventsAreRaised) {
  box.InitializeShuffleMachine();
  auto input = Bunch(1, 52);
  // Cards are compared by address, so only the very same card objects count as returned.
  std::set<ulvarine::playCard*> given;
  for (auto* c : Cards(*input)) given.insert(c);
  box.ShuffleTheseCards(input);
  box.PressYourGreenButton();
  // With events off, the shuffle runs, but nothing is drawn on the left elevator and no shuffled
  // bunch comes back.
  EXPECT_FALSE(box.PleaseGiveMeTheShuffledCards());
  EXPECT_EQ(Stack(0).NumberOfCards(), 0);

  // The same steps on a second shuffler with events on draw all 52 cards and return the same 52
  // objects in some order.
  SMBox_Shuffler second;
  second.InitializeShuffleMachine();
  second.OKToRaiseEvents(true);
  auto again = Bunch(1, 52);
  given.clear();
  for (auto* c : Cards(*again)) given.insert(c);
  second.ShuffleTheseCards(again);
  second.PressYourGreenButton();
  EXPECT_EQ(Child<CardsOnShelf>(second.Elevator(0), "CardsOnTheShelf").NumberOfCards(), 52);
  auto shuffled = second.PleaseGiveMeTheShuffledCards();
  ASSERT_TRUE(shuffled);
  auto back = Cards(*shuffled);
  EXPECT_EQ(std::set<ulvarine::playCard*>(back.begin(), back.end()), given);
  EXPECT_EQ(back.size(), 52u);
}

TEST_F(Box, ASecondShuffleStartsFromAnEmptyLeftElevator) {
  box.InitializeShuffleMachine();
  box.OKToRaiseEvents(true);
  box.ShuffleTheseCards(Bunch(1, 52));
  box.PressYourGreenButton();
  // The assertion on values at least 100 shows that the left elevator was emptied before this
  // second shuffle drew its cards.
  box.ShuffleTheseCards(Bunch(100, 52));
  EXPECT_EQ(ErrorOf([&] { box.PressYourGreenButton(); }), 0);
  EXPECT_EQ(Stack(0).NumberOfCards(), 52);
  auto shuffled = box.PleaseGiveMeTheShuffledCards();
  ASSERT_TRUE(shuffled);
  EXPECT_EQ(shuffled->NumberOfCards(), 52);
  for (const auto& c : shuffled->NewEnum()) EXPECT_GE(c->ActualValue(), 100);
}

TEST_F(Box, StartingWithoutCardsFailsAndAClickLeavesTheErrorToTheRunTime) {
  box.InitializeShuffleMachine();
  // A direct call with no cards raises 91 to its caller.
  EXPECT_EQ(ErrorOf([&] { box.PressYourGreenButton(); }), 91);
  box.ShuffleTheseCards(nullptr);
  box.show();
  // When the click goes through the button, the error is not passed back. Instead, the run time
  // collects exactly one unhandled error.
  QTest::mouseClick(&Button(1), Qt::LeftButton);
  std::vector<rt::UnhandledError> errors = rt::testing::TakeUnhandledErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, rt::err::ObjectNotSet);
}

TEST_F(Box, AnEmptyBunchChangesNothingButTheCountDrawn) {
  box.InitializeShuffleMachine();
  CardElevator& e = box.Elevator(1);
  e.HereIsACard(Card(1));
  auto platformY = Child<ElevatorShelf>(e, "ElevatorShelf").y();
  // A new empty bunch sets the drawn count to 0 but leaves the stack, the platform and the model
  // as they were.
  e.HereAreSomeCards(ulvarine::NewBunchOfCards());
  EXPECT_EQ(e.CardsDrawn(), 0);
  EXPECT_EQ(Stack(1).NumberOfCards(), 1);
  EXPECT_EQ(Child<ElevatorShelf>(e, "ElevatorShelf").y(), platformY);
  EXPECT_FALSE(box.PleaseGiveMeTheShuffledCards());
}

TEST_F(Box, ABunchIsDrawnAnewAndKeptByTheCaller) {
  box.InitializeShuffleMachine();
  CardElevator& e = box.Elevator(0);
  e.HereIsACard(Card(1));
  auto bunch = Bunch(10, 7);
  // The bunch replaces the earlier drawing, so the stack shows 7 rather than 8, and the caller's
  // bunch still holds its 7 cards.
  e.HereAreSomeCards(bunch);
  EXPECT_EQ(bunch->NumberOfCards(), 7);
  EXPECT_EQ(Stack(0).NumberOfCards(), 7);
  EXPECT_EQ(e.CardsDrawn(), 7);
  auto cards = e.GiveMeYourCards();
  ASSERT_TRUE(cards);
  EXPECT_EQ(cards->NumberOfCards(), 8);  // the model kept its card above the bunch
  EXPECT_EQ(Stack(0).NumberOfCards(), 7);  // the drawing is not changed
  // The cards are handed over once, and a second call returns nothing.
  EXPECT_FALSE(e.GiveMeYourCards());
}

TEST_F(Box, APauseHoldsTheShuffleUntilTheNextClick) {
  box.resize(box.size());
  box.show();
  box.InitializeShuffleMachine();
  box.OKToRaiseEvents(true);
  box.ShuffleTheseCards(Bunch(1, 52));
  int moves = 0, movesWhenPaused = -1, movesWhenReleased = -1;
  bool shot = false, reported = false;
  // The pause comes after the first parameters were shown, so the picture shows them.
  auto p = box.Model().theShuffleParametersAre.Connect([&](int16_t, int16_t, int16_t) { reported = true; });
  // Every given-up card is counted. The pause button is clicked once, at the first move after the
  // parameters were reported, and the count at that moment is kept.
  auto c = box.Model().aCardWasGivenUP.Connect([&](W, const CardPtr&) {
    ++moves;
    if (reported && movesWhenPaused < 0) {
      movesWhenPaused = moves;
      emit Button(2).Click();  // pause: the next handler waits
    }
  });
  int waitsSeen = 0;
  // The shuffle only returns when it is done, so this zero-interval timer does its work while the
  // shuffle yields in its waits.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // Does nothing until a 1.5-second pause wait is logged. On the first one seen, it checks the
    // pause colour and saves the screenshot.
    if (PauseWaits(1.5) == 0) return;
    ++waitsSeen;
    if (!shot) {
      EXPECT_EQ(Button(2).BackColor(), 65535u);
      forms::testing::SaveScreenshot(box, "nembrook_box_paused");
      shot = true;
    }
    // After three such waits, it records the move count and clicks pause again to release the
    // shuffle. A count unchanged from the pause shows that nothing moved meanwhile.
    if (PauseWaits(1.5) >= 3 && movesWhenReleased < 0) {
      movesWhenReleased = moves;
      emit Button(2).Click();
    }
  });
  poll.start(0);
  // Clears the log so only this shuffle's waits are counted.
  rt::ClearWaitLog();
  box.PressYourGreenButton();
  c.Disconnect();
  p.Disconnect();
  EXPECT_TRUE(shot);
  EXPECT_GT(movesWhenPaused, 0);
  EXPECT_EQ(movesWhenReleased, movesWhenPaused);  // nothing moved while paused
  EXPECT_GE(PauseWaits(1.5), 3);
  EXPECT_GT(moves, movesWhenPaused);
  EXPECT_EQ(Stack(0).NumberOfCards(), 52);
}

}  // namespace
