// The like-card stack on a host as an element of a control array: the counter making and
// dropping cards, the lets, cards handed in and out, and the four stacks saved to and
// loaded from the shared card file.
#include <QTest>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "forms/picture.h"
#include "forms/spinbutton.h"
#include "ilvestra/VisualCardObject.h"
#include "rt/path.h"
#include "tessivar/LikeCardStack.h"
#include "tessivar_test_support.h"
#include "ulvarine/CardPersistence.h"

namespace {

using namespace tessivar;
using namespace tessivar_test;
using forms::testing::Child;
using Event = std::pair<int, int>;

// Each test builds its stack through Load, which places it on the host, adds it to the shared
// control array and records every created and removed event as a (suit, count) pair.
struct LikeCardStackTest : ::testing::Test {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  forms::ControlArray<LikeCardStack> stacks{"LikeCardStack1"};
  LikeCardStack* stack = nullptr;
  std::vector<Event> created, removed;

  LikeCardStackTest() {
    WriteFaces(folder, "Cards.Bmp", 1);
    WriteFaces(folder, "Stuff/Cards.Bmp", 1);
  }

  // Element `index` (the card value of its stacks), loaded from the bag.
  LikeCardStack* Load(int16_t index, const forms::PropertyBag& bag = forms::PropertyBag()) {
    // The stack joins the array before ReadProperties, because a control outside a control array
    // fails to load with error 343.
    stack = stacks.Add(index, host.Place<LikeCardStack>("LikeCardStack1", 0, 0));
    stack->ReadProperties(bag);
    // The signals are connected only after ReadProperties, so nothing raised while loading is
    // recorded.
    QObject::connect(stack, &LikeCardStack::CardsWereJustCreated, [this](auto s, auto n) {
      created.emplace_back(static_cast<int>(s), static_cast<int>(n));
    });
    QObject::connect(stack, &LikeCardStack::CardsWereJustRemoved, [this](auto s, auto n) {
      removed.emplace_back(static_cast<int>(s), static_cast<int>(n));
    });
    return stack;
  }
  forms::SpinButton& Spin() { return Child<forms::SpinButton>(*stack, "SpinButton"); }
  // A click two pixels below the spin button's top turns the counter up, and one two pixels above
  // its bottom turns it down; each turn makes or drops one card of the shown suit.
  void Up(int times) {
    for (int i = 0; i < times; ++i) QTest::mouseClick(&Spin(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 2));
  }
  void Down(int times) {
    for (int i = 0; i < times; ++i)
      QTest::mouseClick(&Spin(), Qt::LeftButton, Qt::NoModifier, QPoint(3, Spin().height() - 2));
  }
  // The designer card becomes enabled once the counter or a load gives the shown suit cards, and a
  // later Suit change leaves it enabled.
  ilvestra::VisualCardObject& Card() { return Child<ilvestra::VisualCardObject>(*stack, "DesignerCard"); }
  std::string Caption() { return Child<forms::Label>(*stack, "CardLabel").Caption(); }
  // Every test that turns the counter calls this first, since clicks are lost on an unexposed
  // window.
  void Show() {
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  }
};

TEST_F(LikeCardStackTest, TurningTheCounterMakesAndDropsCardsOfTheShownSuit) {
  Load(7);
  Show();
  stack->CardStackIs(CardStackValuePossibilities::CardStackIsSevens);
  stack->Suit(LikeCardSuitPossibilities::likeCardHearts);
  EXPECT_FALSE(Card().Enabled());
  Up(3);
  EXPECT_EQ(stack->Value(), 3);
  EXPECT_EQ(stack->NumberOfCards(2), 3);
  EXPECT_TRUE(Card().Enabled());
  EXPECT_EQ(ShownBy(forms::FromQImage(Card().ActualPicture().toImage())), Face(3 * 14 + 7));  // the Seven of Hearts
  // Down(2) drops two of the three cards without an event; the single removed event (2,1) is the
  // card GiveMeACard takes below.
  Down(2);
  EXPECT_EQ(stack->NumberOfCards(2), 1);
  for (int16_t other : {1, 3, 4}) EXPECT_EQ(stack->NumberOfCards(other), 0);
  // The cards are the stack's value in its suit, made by the counter without events.
  auto card = stack->GiveMeACard();
  // Hearts is suit 2, and the card's value is the stack's own card value, 7.
  EXPECT_EQ(card->Suit(), 2);
  EXPECT_EQ(card->ActualValue(), 7);
  EXPECT_TRUE(created.empty());
  EXPECT_EQ(removed, std::vector<Event>{Event(2, 1)});
}

TEST_F(LikeCardStackTest, ValueSetsTheCounterWithoutMakingCards) {
  Load(4);
  Show();
  stack->Value(5);
  EXPECT_EQ(stack->Value(), 5);
  EXPECT_EQ(stack->NumberOfCards(3), 0);
  // Value moved only the counter, so this turn counts on from 5 to 6 but makes a single card, not
  // six.
  Up(1);
  EXPECT_EQ(stack->Value(), 6);
  EXPECT_EQ(stack->NumberOfCards(3), 1);
}

TEST_F(LikeCardStackTest, ARefusedValueLeavesTheCountThatTheNextTurnStartsFrom) {
  Load(4);
  Show();
  Up(2);
  ASSERT_EQ(stack->NumberOfCards(3), 2);
  stack->Value(-3);  // the counter takes no negative numbers
  EXPECT_EQ(stack->Value(), 2);
  // Counting on from the kept 2, this turn makes the third card.
  Up(1);
  EXPECT_EQ(stack->NumberOfCards(3), 3);
  stack->Value(1000);  // beyond the counter's maximum
  // The refused 1000 also leaves the counter at 3, so turning down drops one card and leaves 2.
  Down(1);
  EXPECT_EQ(stack->NumberOfCards(3), 2);
}

TEST_F(LikeCardStackTest, CardsHandedInAndOut) {
  Load(9);
  auto card = std::make_shared<ulvarine::playCard>();
  // A card handed in raises CardsWereJustCreated at once, here (4,1), unlike the cards the counter
  // makes.
  stack->HereIsACard(4, card);
  EXPECT_EQ(stack->NumberOfCards(4), 1);
  EXPECT_EQ(created, std::vector<Event>{Event(4, 1)});
  // Suits run 1 to 4: suit 5 and suit 0 fail with SubscriptOutOfRange and raise no event.
  EXPECT_EQ(ErrorOf([&] { stack->HereIsACard(5, card); }), rt::err::SubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { stack->NumberOfCards(0); }), rt::err::SubscriptOutOfRange);
  EXPECT_EQ(created.size(), 1u);
  // Spades is shown and empty: taking its top card fails before any event.
  EXPECT_NE(ErrorOf([&] { stack->GiveMeACard(); }), 0);
  EXPECT_TRUE(removed.empty());
}

TEST_F(LikeCardStackTest, CaptionNamesTheValueAndKeepsItForOtherNumbers) {
  Load(12);
  EXPECT_EQ(Caption(), "Ace's");  // CardStackIs 1 from the bag
  stack->CardStackIs(CardStackValuePossibilities::CardStackIsQueens);
  EXPECT_EQ(Caption(), "Queen's");
  EXPECT_EQ(Card().Value(), ilvestra::DisplayCardValues::DisplayQueen);
  // 14 names no card value, so the caption keeps its last name, yet CardStackIs stores and returns
  // 14.
  stack->CardStackIs(static_cast<CardStackValuePossibilities>(14));
  EXPECT_EQ(Caption(), "Queen's");
  EXPECT_EQ(stack->CardStackIs(), static_cast<CardStackValuePossibilities>(14));
}

TEST_F(LikeCardStackTest, SuitPanelPlacesAndPassesItsChoiceOn) {
  Load(2);
  auto& suits = Child<VerticalSuitPanel>(*stack, "SuitPanel");
  auto& display = Child<forms::Panel3D>(*stack, "DisplayPanel");
  // On the left the suit panel takes x 0 and the display starts at 50; on the right the display
  // takes 0 and the suit panel starts at 102.
  stack->CardSuitPanel(SuitSelectionPanelPossibilities::SuitSelectionPaneIsOnTheLeft);
  EXPECT_EQ(suits.x(), 0);
  EXPECT_EQ(display.x(), 50);
  EXPECT_TRUE(suits.isVisibleTo(stack));
  stack->CardSuitPanel(SuitSelectionPanelPossibilities::SuitSelectionPanelIsOnTheRight);
  EXPECT_EQ(suits.x(), 102);
  EXPECT_EQ(display.x(), 0);
  stack->CardSuitPanel(SuitSelectionPanelPossibilities::noSuitSelectionPanel);
  EXPECT_FALSE(suits.isVisibleTo(stack));

  std::vector<int> passed;
  QObject::connect(stack, &LikeCardStack::SuitSelectionChanged,
                   [&](VerticalSuitSelectionPossibilities v) { passed.push_back(static_cast<int>(v)); });
  // The stack relays the panel's choice with the same value, 30 for Spades, and sets its own Suit
  // to match.
  emit suits.SuitSelectionChanged(VerticalSuitSelectionPossibilities::VerticalSpadesWereSelected);
  EXPECT_EQ(passed, std::vector<int>{30});
  EXPECT_EQ(stack->Suit(), LikeCardSuitPossibilities::likeCardSpades);
}

TEST_F(LikeCardStackTest, SuitLeavesTheCounterAndTheCardsEnabledAlone) {
  Load(6);
  Show();
  Up(2);  // two Spades
  // After two Spades, switching to Diamonds keeps the counter at 2 and the card enabled while the
  // card shows Diamonds.
  stack->Suit(LikeCardSuitPossibilities::likeCardDiamonds);
  EXPECT_EQ(stack->Value(), 2);
  EXPECT_TRUE(Card().Enabled());
  EXPECT_EQ(Card().Suit(), ilvestra::DisplaySuitValues::DisplayDiamonds);
}

TEST_F(LikeCardStackTest, FourRecordsSavedAndLoadedRaiseTheStoredCounts) {
  Load(10);
  const int16_t counts[] = {2, 0, 5, 1};
  // Suits 1 to 4 get 2, 0, 5 and 1 cards, so an empty suit is saved and reloaded too, as the (2,0)
  // event below shows.
  for (int16_t suit = 1; suit <= 4; ++suit)
    for (int i = 0; i < counts[suit - 1]; ++i) stack->HereIsACard(suit, std::make_shared<ulvarine::playCard>());
  ulvarine::CardPersistence file;
  // SaveYourData and LoadYourData use the shared file that CardPersistence has open, so it is
  // opened before each call and closed after.
  file.UseThisBOCFileConditionally("Stacks.Cards");
  stack->SaveYourData();
  file.CloseTheABOCFile();

  // The reading stack is element 10 of a separate array, the same card value as the saved stack.
  forms::ControlArray<LikeCardStack> others("Other");
  auto* other = others.Add(10, host.Place<LikeCardStack>("Other", 0, 0));
  other->ReadProperties(forms::PropertyBag());
  std::vector<Event> loaded;
  QObject::connect(other, &LikeCardStack::CardsWereJustCreated,
                   [&](auto s, auto n) { loaded.emplace_back(static_cast<int>(s), static_cast<int>(n)); });
  file.UseThisBOCFileConditionally("Stacks.Cards");
  other->LoadYourData();
  file.CloseTheABOCFile();
  // Loading raises one created event per suit, in suit order, even for the suit with no cards.
  EXPECT_EQ(loaded, (std::vector<Event>{{1, 2}, {2, 0}, {3, 5}, {4, 1}}));
  for (int16_t suit = 1; suit <= 4; ++suit) EXPECT_EQ(other->NumberOfCards(suit), counts[suit - 1]);
  // Spades, the shown suit, holds cards now.
  EXPECT_TRUE(Child<ilvestra::VisualCardObject>(*other, "DesignerCard").Enabled());
}

TEST_F(LikeCardStackTest, LoadingWithoutTheSharedFileFailsAndKeepsEarlierSuits) {
  Load(3);
  // With no shared file open, LoadYourData fails with BadFileNameOrNumber before any suit raises
  // an event.
  EXPECT_EQ(ErrorOf([&] { stack->LoadYourData(); }), rt::err::BadFileNameOrNumber);
  EXPECT_TRUE(created.empty());
}

TEST_F(LikeCardStackTest, LoadingThePropertiesLeavesTheCurrentFolder) {
  auto before = rt::CurDir();
  forms::PropertyBag bag;
  // Suit 10 reads back as Clubs and CardStackIs 13 as Kings; Value is stored as an Integer and
  // Suit and CardStackIs as Longs, as WriteProperties writes them below.
  bag.WriteProperty("Value", rt::Variant(int16_t{4}));
  bag.WriteProperty("Suit", rt::Variant(int32_t{10}));
  bag.WriteProperty("CardStackIs", rt::Variant(int32_t{13}));
  bag.WriteProperty("HeaderIsVisible", rt::Variant(false));
  Load(13, bag);
  EXPECT_EQ(rt::CurDir(), before);
  EXPECT_EQ(stack->Value(), 4);
  EXPECT_EQ(stack->Suit(), LikeCardSuitPossibilities::likeCardClubs);
  EXPECT_EQ(stack->CardStackIs(), CardStackValuePossibilities::CardStackIsKings);
  EXPECT_FALSE(stack->HeaderIsVisible());
  EXPECT_EQ(Caption(), "King's");
  // The faces are still found in Stuff afterwards; the card shows the value its Suit let gave it.
  Show();
  stack->Suit(LikeCardSuitPossibilities::likeCardClubs);
  Up(1);
  EXPECT_EQ(ShownBy(forms::FromQImage(Card().ActualPicture().toImage())), Face(13));  // the King of Clubs

  forms::PropertyBag saved;
  stack->WriteProperties(saved);
  // The single turn took Value from the loaded 4 to 5, and WriteProperties saves that.
  EXPECT_EQ(saved.ReadProperty("Value").ToInteger(), 5);
  EXPECT_EQ(saved.ReadProperty("Suit").ToLong(), 10);
  EXPECT_EQ(saved.ReadProperty("CardStackIs").ToLong(), 13);
  EXPECT_FALSE(saved.ReadProperty("HeaderIsVisible").ToBoolean());
}

TEST_F(LikeCardStackTest, AControlOutsideAControlArrayFailsToLoad) {
  auto* lone = host.Place<LikeCardStack>("Lone", 0, 0);
  // The failed load still leaves the current folder back at the start folder.
  EXPECT_EQ(ErrorOf([&] { lone->ReadProperties(forms::PropertyBag()); }), 343);
  EXPECT_EQ(rt::CurDir(), rt::StartFolder());
}

}  // namespace
