// The shelves: a shelf's cards, the stack drawings, one shelf and the mechanism of 19.
#include <gtest/gtest.h>

#include "nembrook/Shelves.h"
#include "nembrook_test_support.h"

namespace {

using namespace nembrook;
using namespace nembrook_test;
using Call = rt::ScriptedRandomSource::Call;

// Every card after the first takes one Between(1, 2) draw: 1 puts it on top, 2 at the bottom.
// Traced: a alone; b on top gives b,a; c at the bottom gives b,a,c; d on top gives d,b,a,c. The
// bunch comes back top first, and the shelf is left empty.
TEST(CardShelfObject, TheFirstCardTakesNoDrawThenOneGoesOnTopAndTwoAtTheBottom) {
  auto draws = rt::testing::ScriptDraws("nembrook", {1, 2, 1});
  CardShelfObject shelf;
  auto a = Card(1), b = Card(2), c = Card(3), d = Card(4);
  shelf.HereIsACard(a);
  EXPECT_TRUE(draws->Calls().empty());
  shelf.HereIsACard(b);  // 1: top
  shelf.HereIsACard(c);  // 2: bottom
  shelf.HereIsACard(d);  // 1: top
  EXPECT_EQ(draws->Calls(), (std::vector<Call>{{Call::Between, 1, 2}, {Call::Between, 1, 2}, {Call::Between, 1, 2}}));
  EXPECT_EQ(shelf.NumberOfCardsOnSelf(), 4);
  auto bunch = shelf.GiveMeYourCards();
  EXPECT_EQ(Cards(*bunch), (std::vector<ulvarine::playCard*>{d.get(), b.get(), a.get(), c.get()}));
  EXPECT_EQ(shelf.NumberOfCardsOnSelf(), 0);
}

TEST(CardsOnShelf, AddingALineReportsTheNewCountAndGrowsTheDrawing) {
  CardsOnShelf stack;
  std::vector<int16_t> reported;
  QObject::connect(&stack, &CardsOnShelf::CardAddedToShelf, [&](int16_t n) { reported.push_back(n); });
  int64_t pumped = rt::DoEventsCount();
  stack.AddCardToShelf();
  stack.AddCardToShelf();
  EXPECT_EQ(reported, (std::vector<int16_t>{1, 2}));
  EXPECT_EQ(rt::DoEventsCount() - pumped, 2);
  EXPECT_EQ(stack.NumberOfCards(), 2);
  EXPECT_EQ(stack.DrawnHeight(), 60.0f);
  EXPECT_EQ(stack.height(), Px(60));
  auto& line2 = Element<forms::Line>(stack, "StackedCard", 2);
  EXPECT_EQ(line2.Y1(), 40.0f);
  EXPECT_EQ(line2.X1(), 100.0f);
  EXPECT_EQ(line2.X2(), 1100.0f);
  EXPECT_FALSE(line2.isHidden());
  EXPECT_TRUE(Element<forms::Line>(stack, "StackedCard", 0).isHidden());
}

// A removal emits the count from before it, 5 here, not 4. It leaves the drawn height at the 120
// that five lines gave (20 * 6). Once the drawing is unloaded, a removal emits nothing and the
// count stays 0.
TEST(CardsOnShelf, RemovingALineReportsTheCountFromBeforeAndAnEmptyDrawingIgnoresIt) {
  CardsOnShelf stack;
  for (int i = 0; i < 5; ++i) stack.AddCardToShelf();
  std::vector<int16_t> reported;
  QObject::connect(&stack, &CardsOnShelf::CardAddedToShelf, [&](int16_t n) { reported.push_back(n); });
  stack.RemoveADisplayCard();
  EXPECT_EQ(reported, std::vector<int16_t>{5});
  EXPECT_EQ(stack.NumberOfCards(), 4);
  EXPECT_EQ(stack.DrawnHeight(), 120.0f);  // the height stays
  stack.UnloadYourCards();
  reported.clear();
  stack.RemoveADisplayCard();
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(stack.NumberOfCards(), 0);
}

// Stacking replaces the three lines already drawn instead of adding to them. The lines lie at 20 *
// i for i from 1 to 7, so the last is at 140. The eight children include the template. A null
// bunch raises error 91.
TEST(CardsOnShelf, StackingSevenOverThreeDrawsSevenLinesFromTwentyToOneHundredForty) {
  CardsOnShelf stack;
  for (int i = 0; i < 3; ++i) stack.AddCardToShelf();
  stack.StackTheseCards(Bunch(1, 7));
  EXPECT_EQ(stack.NumberOfCards(), 7);
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(Element<forms::Line>(stack, "StackedCard", i).Y1(), 20.0f * i);
  EXPECT_EQ(stack.findChildren<forms::Line*>("StackedCard").size(), 8u);  // with the template
  EXPECT_EQ(ErrorOf([&] { stack.StackTheseCards(nullptr); }), 91);
}

TEST(DiagCardsOnShelf, EachLineLiesFortyTwipsRightOfTheOneBefore) {
  DiagCardsOnShelf diag;
  diag.AddNCardsToShelf(3);
  auto& third = Element<forms::Line>(diag, "DiagonalCard", 3);
  EXPECT_EQ(third.X1(), 80.0f);
  EXPECT_EQ(third.X2(), 980.0f);
  EXPECT_EQ(third.Y1(), 1100.0f);
  EXPECT_EQ(third.Y2(), 0.0f);
  diag.RemoveCardFromStack();
  EXPECT_EQ(diag.LinesDrawn(), 2);
  // After an unload, a removal on an empty drawing is a no-op, and only the template line is left.
  diag.UnloadYourCards();
  diag.RemoveCardFromStack();  // nothing to take away
  EXPECT_EQ(diag.LinesDrawn(), 0);
  EXPECT_EQ(diag.findChildren<forms::Line*>("DiagonalCard").size(), 1u);
}

// A fixed draw of 2 sends every card after the first to the bottom. The stack order then equals
// the arrival order, so Item(1) is the first card given and Item(14) the last. At 14 cards there
// is no room left.
TEST(CardShelf, HoldsFourteenCardsAndGivesThemUpInStackOrder) {
  rt::testing::ScriptDraws("nembrook", std::vector<int16_t>(13, 2));
  CardShelf shelf;
  EXPECT_FALSE(shelf.ThereAreCardsToUnload());
  std::vector<CardPtr> cards;
  for (int i = 1; i <= 14; ++i) {
    cards.push_back(Card(static_cast<int16_t>(i)));
    shelf.HereIsACard(cards.back());
  }
  EXPECT_FALSE(shelf.ThereIsRoomForOneMoreCard());
  EXPECT_TRUE(shelf.ThereAreCardsToUnload());
  auto bunch = shelf.GiveMeYourCards();
  ASSERT_EQ(bunch->NumberOfCards(), 14);
  EXPECT_EQ(bunch->Item(1), cards.front());
  EXPECT_EQ(bunch->Item(14), cards.back());
  EXPECT_EQ(shelf.CardsOnTheShelf(), 0);
  // Giving the cards up also clears the drawing, not only the shelf's count.
  EXPECT_EQ(Child<CardsOnShelf>(shelf, "CardsOnShelf").NumberOfCards(), 0);
}

// A fixed draw of 1 puts every card on top. Whatever the count, from 1 to 14, the newest line must
// land within one pixel of 345 twips below the shelf's top.
TEST(CardShelf, TheNewestLineLandsThreeHundredFortyFiveTwipsBelowTheShelfTop) {
  rt::testing::ScriptDraws("nembrook", std::vector<int16_t>(13, 1));
  CardShelf shelf;
  auto& drawing = Child<CardsOnShelf>(shelf, "CardsOnShelf");
  for (int n = 1; n <= 14; ++n) {
    shelf.HereIsACard(Card(static_cast<int16_t>(n)));
    auto& newest = Element<forms::Line>(drawing, "StackedCard", n);
    // The line's start is relative to the drawing, so the drawing's own y is added to place it on
    // the shelf.
    int lineY = drawing.y() + static_cast<int>(std::lround(newest.PixelStart().y()));
    EXPECT_NEAR(lineY, Px(345), 1) << n << " cards";
  }
}

TEST(CardShelf, ATipShowsTheCountAndTheShelfIndexOnEveryMove) {
  auto boxes = ScriptBoxes();
  // The first card picks shelf 7 and takes no shelf draw. The second picks 7, then 1 for the top.
  // The third picks 7, then 2 for the bottom. Shelf 7 ends with three cards.
  rt::testing::ScriptDraws("nembrook", {7, 7, 1, 7, 2});
  CardShelfMechanism mech;
  for (int i = 0; i < 3; ++i) mech.HereIsACard(Card(1));
  auto& drawing = Child<CardsOnShelf>(mech.Shelf(7), "CardsOnShelf");
  MoveMouseOver(drawing);
  EXPECT_TRUE(boxes->Shown().empty());  // tips off
  // Turning tips on at the mechanism reaches every shelf, shelf 19 included. Each mouse move then
  // shows a box, even twice on the same drawing.
  mech.ShelfTipMessages(true);
  EXPECT_TRUE(mech.Shelf(19).ShelfTipMessages());
  MoveMouseOver(drawing);
  MoveMouseOver(drawing, {6, 5});
  ASSERT_EQ(boxes->Shown().size(), 2u);
  EXPECT_EQ(boxes->Shown()[0].text, "3 Cards on Shelf - 7");
  EXPECT_EQ(boxes->Shown()[0].buttons, rt::MsgButtons::OKOnly);

  // A shelf outside a control array tips as shelf 0.
  CardShelf alone;
  alone.ShelfTipMessages(true);
  MoveMouseOver(Child<CardsOnShelf>(alone, "CardsOnShelf"));
  EXPECT_EQ(boxes->Shown().back().text, "0 Cards on Shelf - 0");
}

// Shelf 3 is filled directly, so the mechanism's count stays 0. The mechanism draws shelf 3 twice,
// finds it full each time, then takes 5. Only shelf 5 is announced. The card is the first on shelf
// 5, so it takes no shelf draw.
TEST(CardShelfMechanism, DrawsUntilAShelfHasRoomAndAnnouncesOnlyThatShelf) {
  auto draws = rt::testing::ScriptDraws("nembrook", std::vector<int16_t>(14, 3));
  CardShelfMechanism mech;
  for (int i = 0; i < 14; ++i) mech.Shelf(3).HereIsACard(Card(1));
  draws->Script({3, 3, 5});
  std::vector<float> selected;
  QObject::connect(&mech, &CardShelfMechanism::aShelfWasSelected, [&](float s) { selected.push_back(s); });
  int64_t pumped = rt::DoEventsCount();
  auto card = Card(9);
  mech.HereIsACard(card);
  EXPECT_EQ(selected, std::vector<float>{5.0f});
  EXPECT_EQ(mech.Shelf(5).CardsOnTheShelf(), 1);
  EXPECT_EQ(mech.CardsOnShelves(), 1);
  // Events are pumped after each of the three shelf draws.
  EXPECT_GE(rt::DoEventsCount() - pumped, 3);  // after every draw
  EXPECT_EQ(draws->Remaining(), 0u);
}

// With every shelf full, the load is refused with kObjectErrorBase + 1015 and a non-empty
// description. It is refused before any draw, which the fresh empty script records.
TEST(CardShelfMechanism, ACardMeetingFullShelvesIsRefusedWithoutADraw) {
  rt::testing::ScriptDraws("nembrook", std::vector<int16_t>(19 * 13, 1));
  CardShelfMechanism mech;
  for (int16_t k = 1; k <= 19; ++k)
    for (int i = 0; i < 14; ++i) mech.Shelf(k).HereIsACard(Card(1));
  auto draws = rt::testing::ScriptDraws("nembrook");
  int32_t error = 0;
  try {
    mech.HereIsACard(Card(2));
  } catch (const rt::RuntimeError& e) {
    error = e.Number();
    EXPECT_FALSE(e.Description().empty());
  }
  EXPECT_EQ(error, rt::kObjectErrorBase + 1015);
  EXPECT_TRUE(draws->Calls().empty());
}

// Shelf 5 is drawn and found full. While events run after that draw, a nested load takes shelf
// 19's last place. The outer load then finds every shelf full and is refused.
TEST(CardShelfMechanism, ACardWhoseLastPlaceIsTakenWhileEventsRunIsRefused) {
  // 18 full shelves and one place left on shelf 19.
  rt::testing::ScriptDraws("nembrook", std::vector<int16_t>(18 * 13 + 12, 1));
  CardShelfMechanism mech;
  for (int16_t k = 1; k <= 19; ++k)
    for (int i = 0; i < (k == 19 ? 13 : 14); ++i) mech.Shelf(k).HereIsACard(Card(1));
  // Shelf 5 is full; while events run after that draw, a second load puts its card on
  // shelf 19 (draw 19, then 1 for its top).
  auto draws = rt::testing::ScriptDraws("nembrook", {5, 19, 1});
  auto other = Card(3);
  bool once = false;
  rt::SetEventPump([&] {
    if (once) return;
    once = true;
    mech.HereIsACard(other);
  });
  // The destructor puts the default event pump back even if an expectation fails, so later tests
  // do not re-enter this mechanism.
  struct RestorePump {
    ~RestorePump() { rt::SetEventPump([] { QCoreApplication::processEvents(); }); }
  } restore;
  EXPECT_EQ(ErrorOf([&] { mech.HereIsACard(Card(2)); }), rt::kObjectErrorBase + 1015);
  EXPECT_EQ(mech.Shelf(19).CardsOnTheShelf(), 14);
  // Only the nested card counts; the shelves were filled directly.
  EXPECT_EQ(mech.CardsOnShelves(), 1);  // only the card the mechanism placed itself
  EXPECT_EQ(draws->Remaining(), 0u);
}

// Loading with draws 4, 4, 1 and 9 puts a on shelf 4, b on top of it, and c on shelf 9.
TEST(CardShelfMechanism, UnloadingEmptiesEachShelfOnceHalfASecondEach) {
  // Cards: shelf 4, shelf 4 (on top), shelf 9.
  auto draws = rt::testing::ScriptDraws("nembrook", {4, 4, 1, 9});
  CardShelfMechanism mech;
  auto a = Card(1), b = Card(2), c = Card(3);
  for (auto& card : {a, b, c}) mech.HereIsACard(card);
  EXPECT_EQ(mech.CardsOnShelves(), 3);

  // Unloading draws 2 (empty, skipped silently), then 9, which gives c, then 9 again (already
  // emptied, skipped), then 4, which gives b then a. Draws stop once every card is out, and each
  // emptied shelf is followed by one half-second pause.
  draws->Script({2, 9, 9, 4});
  std::vector<float> selected;
  std::vector<std::vector<ulvarine::playCard*>> given;
  QObject::connect(&mech, &CardShelfMechanism::aShelfWasSelected, [&](float s) { selected.push_back(s); });
  QObject::connect(&mech, &CardShelfMechanism::HereAreSomeCards, [&](const BunchPtr& cards) { given.push_back(Cards(*cards)); });
  rt::ClearWaitLog();
  mech.ShelfTipMessages(false);
  mech.UnloadYourShelves();
  EXPECT_EQ(selected, (std::vector<float>{9.0f, 4.0f}));
  EXPECT_EQ(given, (std::vector<std::vector<ulvarine::playCard*>>{{c.get()}, {b.get(), a.get()}}));
  EXPECT_EQ(rt::WaitLog(), (std::vector<rt::WaitRecord>{{"PauseTimer", "PauseAndYield", 0.5},
                                                        {"PauseTimer", "PauseAndYield", 0.5}}));
  EXPECT_EQ(mech.CardsOnShelves(), 0);
  EXPECT_EQ(draws->Remaining(), 0u);

  // Empty shelves: one draw, no event.
  draws->Script({12});
  mech.UnloadYourShelves();
  EXPECT_EQ(selected.size(), 2u);
  EXPECT_EQ(draws->Remaining(), 0u);
}

}  // namespace
