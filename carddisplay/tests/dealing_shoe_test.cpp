// The dealing-shoe control: standing in for its inner shoe, the deck arguments it passes
// on, its deals and the one relayed ThisCardWasDealt, the listener role, the window
// settings, the shoe picture and the factory's one shoe.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "forms/image.h"
#include "forms/shape.h"
#include "rt/msgbox.h"
#include "screenshot.h"
#include "tessivar/DealingShoe.h"
#include "tessivar_test_support.h"
#include "ulvarine/BunchOfCardsHolder.h"

using namespace tessivar;
using namespace tessivar_test;
using ulvarine::BoxCardOrderPossibilities;
using ulvarine::TypeOfCardDeck;

namespace {

// The suit is raw / 100; for example, 105 gives suit 1. CardInShoe is left unset.
std::shared_ptr<ulvarine::playCard> Card(int16_t raw) {
  auto c = std::make_shared<ulvarine::playCard>();
  c->RawValue(raw);
  c->Suit(static_cast<int16_t>(raw / 100));
  return c;
}

// A dealing shoe that records how it is asked to make shoes, over a plain card collection.
class RecordingShoe final : public ulvarine::BunchOfCardsHolder, public ulvarine::aDealingShoe {
 public:
  struct Made {
    int16_t decks;
    TypeOfCardDeck type;
    BoxCardOrderPossibilities order;
    // The defaulted equality lets EXPECT_EQ compare whole records.
    bool operator==(const Made&) const = default;
  };
  std::vector<Made> made;
  int standardShoes = 0;

  void ANewRoundHasOccured() override {}
  void ANewShoeHasOccured() override {}
  void AppendThisBunchOfCardsToOurCards(const std::shared_ptr<ulvarine::iCardStack>& b) override {
    BunchOfCardsHolder::AppendThisBunchOfCardsToOurCards(b);
  }
  std::shared_ptr<ulvarine::aBunchOfCards> AssumeTheseCards() override { return BunchOfCardsHolder::AssumeTheseCards(); }
  void AssumeTheseCards(const std::shared_ptr<ulvarine::aBunchOfCards>& c) override {
    BunchOfCardsHolder::AssumeTheseCards(c);
  }
  BoxCardOrderPossibilities BoxCardOrder() const override { return BoxCardOrderPossibilities::AK_AK_KA_KA; }
  int16_t CardsDealtFromShoe() const override { return 0; }
  int16_t CardsDealtFromShoeOverall() const override { return 0; }
  int16_t CardsInShoe() const override { return 0; }
  int16_t CardsLeftInShoe() const override { return 0; }
  void CreateASpanish21Shoe(int16_t) override {}
  void CreateAStandardShoe(int16_t) override { ++standardShoes; }
  void CreateYourOwnShoe(int16_t n, TypeOfCardDeck t, BoxCardOrderPossibilities o) override { made.push_back({n, t, o}); }
  // When Item(1) gives a card, the top card is taken off; otherwise the result is nullptr.
  std::shared_ptr<ulvarine::playCard> DealACard() override { return Item(1) ? SnatchTheTopCard() : nullptr; }
  int16_t DeckCount() const override { return 0; }
  std::shared_ptr<ulvarine::aBunchOfCards> GimmeTheCards() override { return nullptr; }
  void GiveMeAnArrayOfCards(rt::Array<int16_t>& a) override { BunchOfCardsHolder::GiveMeAnArrayOfCards(a); }
  std::shared_ptr<ulvarine::aBunchOfCards> GiveMeYourBunchOfCards() override {
    return BunchOfCardsHolder::GiveMeYourBunchOfCards();
  }
  // It raises its own ThisCardWasDealt event with whatever DealACard returned, nullptr included.
  void goDealACard() override { ThisCardWasDealt().Raise(DealACard()); }
  void HereIsABunchOfCards(const std::shared_ptr<ulvarine::aShoeOfCards>&) override {}
  void HereIsAShoeOfCards(const std::shared_ptr<ulvarine::aShoeOfCards>&) override {}
  int16_t NumberOfCards() const override { return BunchOfCardsHolder::NumberOfCards(); }
  std::shared_ptr<ulvarine::playCard> PEEKat(int16_t i) override { return Item(i); }
  ulvarine::CardBackColor ShoeColor() const override { return ulvarine::CardBackColor::RedCardBacks; }
  std::shared_ptr<ulvarine::aBunchOfCards> TakeCardsOffTheTop(int16_t n) override {
    return BunchOfCardsHolder::TakeCardsOffTheTop(n);
  }
};

struct Shoe : ::testing::Test {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  DealingShoe* shoe;

  // Here the faces are written to Cards.Bmp in the folder root, and the shoe reads an empty bag.
  Shoe() {
    WriteFaces(folder, "Cards.Bmp", 1);
    shoe = host.Place<DealingShoe>("DealingShoe1", 0, 0);
    shoe->ReadProperties(forms::PropertyBag());
  }
  // Calls go through the control's aDealingShoe overrides. In
  // DeckArgumentsDirectlyAndThroughTheRole, such a call passes different arguments from the member
  // of the same name called directly.
  ulvarine::aDealingShoe& Role() const { return *shoe; }
  CardPeek3Window& Peek() const { return forms::testing::Child<CardPeek3Window>(*shoe, "CardPeekWindow"); }
  std::vector<std::shared_ptr<ulvarine::playCard>> dealt;
  void Listen() {
    // Every card the event carries is collected, nullptr included.
    shoe->ThisCardWasDealt().Connect([this](const std::shared_ptr<ulvarine::playCard>& c) { dealt.push_back(c); });
  }
};

}  // namespace

TEST_F(Shoe, TheRoleForwardsToTheInnerShoe) {
  Role().CreateASpanish21Shoe(1);
  EXPECT_EQ(Role().NumberOfCards(), 52);  // the inner shoe makes a Spanish shoe as a standard one
  EXPECT_EQ(Role().DeckCount(), 1);
  EXPECT_EQ(Role().BoxCardOrder(), BoxCardOrderPossibilities::AK_AK_KA_KA);
  // The peeked card is the one DealACard returns next. After that deal, and after two cards are
  // taken off the top, the count goes 52, 51, 49.
  auto peeked = Role().PEEKat(1);
  EXPECT_EQ(Role().DealACard(), peeked);
  EXPECT_EQ(shoe->NumberOfCards(), 51);
  auto top = Role().TakeCardsOffTheTop(2);
  EXPECT_EQ(top->NumberOfCards(), 2);
  EXPECT_EQ(Role().NumberOfCards(), 49);
  EXPECT_TRUE(shoe->ThereAreCardsLeftToDeal());
  EXPECT_NE(Role().GimmeTheCards(), nullptr);
  rt::Array<int16_t> cards({{0, 0}, {1, 52}});
  EXPECT_EQ(ErrorOf([&] { Role().GiveMeAnArrayOfCards(cards); }), 0);
}

TEST_F(Shoe, DeckArgumentsDirectlyAndThroughTheRole) {
  auto inner = std::make_shared<RecordingShoe>();
  shoe->AssumeTheseCards(inner);
  int16_t decks = 6;
  TypeOfCardDeck type = TypeOfCardDeck::Spanish48CardDeck;
  BoxCardOrderPossibilities order = BoxCardOrderPossibilities::KA_KA_KA_KA;
  // Called directly, the shoe passes the deck type on but replaces the order with AK_AK_KA_KA.
  // Through the role, the type also becomes Standard52CardDeck.
  shoe->CreateYourOwnShoe(decks, type, order);
  Role().CreateYourOwnShoe(decks, type, order);
  ASSERT_EQ(inner->made.size(), 2u);
  EXPECT_EQ(inner->made[0],
            (RecordingShoe::Made{6, TypeOfCardDeck::Spanish48CardDeck, BoxCardOrderPossibilities::AK_AK_KA_KA}));
  EXPECT_EQ(inner->made[1],
            (RecordingShoe::Made{6, TypeOfCardDeck::Standard52CardDeck, BoxCardOrderPossibilities::AK_AK_KA_KA}));
}

TEST_F(Shoe, AStandardShoeThroughTheRoleAsksThePeekWindowForOneCard) {
  auto inner = std::make_shared<RecordingShoe>();
  shoe->AssumeTheseCards(inner);
  const int64_t beeps = rt::BeepCount();
  // The inner shoe is asked once, and the peek window's maximum is set to 1, which is rejected.
  Role().CreateAStandardShoe(2);
  EXPECT_EQ(inner->standardShoes, 1);
  // The peek window's panel takes 2 to 13 only: asked for 1 it beeps and keeps its maximum.
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  EXPECT_EQ(shoe->MaximumCardsInWindow(), 13);
}

TEST_F(Shoe, AnEmptyShoeDealsNoCardYetRaisesTheEvent) {
  Listen();
  Role().CreateAStandardShoe(1);
  // Fifty-two calls to DealACard empty a one-deck shoe without raising ThisCardWasDealt.
  for (int i = 0; i < 52; ++i) shoe->DealACard();
  EXPECT_TRUE(dealt.empty());  // DealACard raises nothing
  EXPECT_FALSE(shoe->ThereAreCardsLeftToDeal());
  // Both goDealACard and thedealingshoe_goDealACard raise the event once, each with nullptr
  // because the shoe is empty.
  shoe->goDealACard();
  shoe->thedealingshoe_goDealACard();
  ASSERT_EQ(dealt.size(), 2u);
  EXPECT_EQ(dealt[0], nullptr);
  EXPECT_EQ(dealt[1], nullptr);
  EXPECT_TRUE(shoe->WindowIsEmpty());  // a deal does not show the card
}

TEST_F(Shoe, EachDealIsHeardOnceWhoeverDeals) {
  auto inner = std::make_shared<ulvarine::DealingShoeOfCards>();
  inner->CreateAStandardShoe(1);
  shoe->AssumeTheseCards(inner);
  Listen();
  // A deal started from the inner shoe, from the control or from the role is each relayed exactly
  // once, and the three deals leave 52 - 3 = 49 cards.
  inner->goDealACard();
  EXPECT_EQ(dealt.size(), 1u);
  shoe->goDealACard();
  EXPECT_EQ(dealt.size(), 2u);
  Role().goDealACard();
  EXPECT_EQ(dealt.size(), 3u);
  EXPECT_EQ(inner->NumberOfCards(), 49);
  for (const auto& c : dealt) EXPECT_NE(c, nullptr);
  // A replaced inner shoe is no longer relayed.
  auto other = std::make_shared<ulvarine::DealingShoeOfCards>();
  other->CreateAStandardShoe(1);
  shoe->AssumeTheseCards(other);
  inner->goDealACard();
  EXPECT_EQ(dealt.size(), 3u);
  other->goDealACard();
  EXPECT_EQ(dealt.size(), 4u);
}

TEST_F(Shoe, ANonShoeIsRefusedAndTheInnerShoeStays) {
  Role().CreateAStandardShoe(1);
  auto plain = std::make_shared<ulvarine::BunchOfCards>();
  // Only a dealing shoe is accepted. A plain bunch and nullptr both raise TypeMismatch, and the
  // 52-card inner shoe stays.
  EXPECT_EQ(ErrorOf([&] { shoe->AssumeTheseCards(plain); }), rt::err::TypeMismatch);
  EXPECT_EQ(ErrorOf([&] { shoe->AssumeTheseCards(nullptr); }), rt::err::TypeMismatch);
  EXPECT_EQ(shoe->NumberOfCards(), 52);
}

TEST(ShoeWithoutItsBag, HasNoInnerShoe) {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  auto* shoe = host.Place<DealingShoe>("DealingShoe1", 0, 0);
  // InitProperties, unlike ReadProperties, gives the control no inner shoe, so each call that
  // needs one raises ObjectNotSet.
  shoe->InitProperties();
  EXPECT_EQ(ErrorOf([&] { shoe->goDealACard(); }), rt::err::ObjectNotSet);
  EXPECT_EQ(ErrorOf([&] { static_cast<ulvarine::aDealingShoe&>(*shoe).NumberOfCards(); }), rt::err::ObjectNotSet);
  EXPECT_EQ(ErrorOf([&] { shoe->ThereAreCardsLeftToDeal(); }), rt::err::ObjectNotSet);
  shoe->AssumeTheseCards(std::make_shared<ulvarine::DealingShoeOfCards>());
  EXPECT_EQ(ErrorOf([&] { shoe->ANewRoundHasOccured(); }), 0);
  // Terminate drops the inner shoe again.
  shoe->Terminate();
  EXPECT_EQ(ErrorOf([&] { shoe->ANewRoundHasOccured(); }), rt::err::ObjectNotSet);
}

TEST_F(Shoe, TheListenerRoleShowsCardsAndPassesShufflesOn) {
  Listen();
  QSignalSpy shuffles(shoe, qOverload<>(&DealingShoe::aShuffleOccured));
  ulvarine::generic_CardDealing& listener = *shoe;
  // As a listener, the control shows the dealt card in its peek panel without raising
  // ThisCardWasDealt. The shuffle is passed on as the argument-free aShuffleOccured signal.
  listener.aCardWasDealt(Card(105));
  listener.aShuffleOccured(ulvarine::ShuffleOccurancePossibilities::Shuffle3Occured);
  EXPECT_TRUE(dealt.empty());
  EXPECT_EQ(shoe->CardsInPanel(), 1);
  EXPECT_EQ(shoe->GiveMeTheLastCard()->RawValue(), 105);
  EXPECT_EQ(shuffles.count(), 1);
  // HereIsACard appends after the listened card, so the panel holds 105 first and 106 second.
  shoe->HereIsACard(Card(106));
  EXPECT_EQ(shoe->GiveMeTheFirstCard()->RawValue(), 105);
  EXPECT_EQ(shoe->GiveMeTheSpecificCard(2)->RawValue(), 106);
  shoe->ResetYourSelf();
  EXPECT_TRUE(shoe->WindowIsEmpty());
}

TEST_F(Shoe, WindowSettingsLiveInThePeekWindow) {
  QSignalSpy changed(shoe, &forms::UserControl::PropertyChanged);
  EXPECT_FALSE(shoe->CardDisplayWindowVisible());
  const int64_t beeps = rt::BeepCount();
  // A size of 0 is taken without a beep. Sizes 1 and 14, which lie outside 2 to 13, beep and leave
  // the window hidden, while 5 shows it.
  shoe->WindowSize(0);
  EXPECT_EQ(rt::BeepCount(), beeps);
  shoe->WindowSize(1);
  shoe->WindowSize(14);
  EXPECT_EQ(rt::BeepCount(), beeps + 2);
  EXPECT_FALSE(shoe->CardDisplayWindowVisible());
  shoe->WindowSize(5);
  EXPECT_TRUE(shoe->CardDisplayWindowVisible());
  EXPECT_EQ(Peek().WindowSize(), 5);
  shoe->MaximumCardsInWindow(8);
  shoe->CardsShouldDisplayAs(CardDisplayPossibilities::panelCardsAreSideToSide);
  shoe->CardSlideDirection(CardPanelSlideDirections::CardsSlideLeftToRight);
  shoe->WindowCaption("Dealt");
  shoe->CardDisplayWindowVisible(false);
  std::vector<QString> names;
  for (const auto& a : changed) names.push_back(a.at(0).toString());
  // Only three of the settings raise PropertyChanged. WindowSize, CardSlideDirection,
  // WindowCaption and SpinButtonVisibility raise none.
  EXPECT_EQ(names, (std::vector<QString>{"MaximumCardsInWindow", "CardsShouldDisplayAs", "CardDisplayWindowVisible"}));
  EXPECT_EQ(Peek().MaximumCardsInPanel(), 8);
  EXPECT_EQ(Peek().CardSlideDirection(), CardPanelSlideDirections::CardsSlideLeftToRight);
  EXPECT_EQ(Peek().PanelCaption(), "Dealt");
  shoe->SpinButtonVisibility(false);
  EXPECT_FALSE(Peek().SpinButtonVisibility());

  forms::PropertyBag bag;
  shoe->WriteProperties(bag);
  // While the window is hidden, its visibility is not written to the bag. Once it is shown, the
  // second bag carries it to the new shoe.
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"MaximumCardsInWindow", "CardsShouldDisplayAs"}));
  shoe->CardDisplayWindowVisible(true);
  bag = forms::PropertyBag();
  shoe->WriteProperties(bag);
  auto* again = host.Place<DealingShoe>("DealingShoe2", 0, 0);
  again->ReadProperties(bag);
  EXPECT_EQ(again->MaximumCardsInWindow(), 8);
  EXPECT_EQ(again->CardsShouldDisplayAs(), CardDisplayPossibilities::panelCardsAreSideToSide);
  EXPECT_TRUE(again->CardDisplayWindowVisible());
}

TEST_F(Shoe, ThePlaceIsTheContainersAndTheShoePictureAnswersClicks) {
  shoe->Top(300);
  shoe->Left(450);
  shoe->Height(1500);
  shoe->Width(3000);
  EXPECT_EQ(shoe->Top(), 300);
  EXPECT_EQ(shoe->Left(), 450);
  EXPECT_EQ(shoe->Height(), 1500);
  EXPECT_EQ(shoe->Width(), 3000);
  QSignalSpy clicks(shoe, &DealingShoe::ShoeWasClicked);
  host.show();
  auto& picture = forms::testing::Child<forms::Image>(*shoe, "BJShoeImage");
  // One click lands on the picture directly and one lands at the opening's centre. The opening
  // passes mouse events through, so both clicks count.
  QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(40, 20));
  // The opening shape lets the click through to the picture.
  auto& opening = forms::testing::Child<forms::Shape>(*shoe, "shapeShoeOpening");
  EXPECT_TRUE(opening.testAttribute(Qt::WA_TransparentForMouseEvents));
  QTest::mouseClick(&picture, Qt::LeftButton, {}, opening.geometry().center());
  EXPECT_EQ(clicks.count(), 2);
  // The shoe's card colour is stored as the opening's fill colour.
  shoe->ShoeCardColor(0x000000FFu);
  EXPECT_EQ(opening.FillColor(), 0x000000FFu);
  EXPECT_EQ(shoe->ShoeCardColor(), 0x000000FFu);
}

TEST(CardShoe, FollowsTheHostsColoursAndDraws) {
  rt::testing::TempStartFolder folder;
  forms::HostWindow host;
  host.BackColor(0x00306000u);
  auto* picture = host.Place<CardShoeObject>("CardShoeObject1", 120, 120);
  // The picture takes the host's back colour at InitProperties and follows later changes to the
  // host's ForeColor. Its size is fixed at 65 by 82.
  picture->InitProperties();
  EXPECT_EQ(picture->BackColor(), 0x00306000u);
  host.ForeColor(0x00FFFFFFu);
  EXPECT_EQ(picture->ForeColor(), 0x00FFFFFFu);
  EXPECT_EQ(picture->size(), QSize(65, 82));
  forms::testing::CheckDesign(*picture, "CardShoeObject", {{"BJShoeImage", "shapeShoeOpening"}});
  host.resize(100, 110);
  host.show();
  forms::testing::SaveScreenshot(host, "tessivar_CardShoeObject");
}

TEST(DealingShoeDesign, GoldenDumpAndAScreenshotWithItsPeekWindow) {
  rt::testing::TempStartFolder temp;
  BuiltFaces faces;
  forms::HostWindow host;
  host.BackColor(0x00306000u);
  auto* shoe = host.Place<DealingShoe>("DealingShoe1", 120, 120);
  shoe->ReadProperties(forms::PropertyBag());
  // An empty string means the dump matches the golden file.
  EXPECT_EQ(forms::testing::CompareWithGolden(*shoe, forms::testing::GoldenDir(), "DealingShoe"), "");
  shoe->CreateAStandardShoe(1);
  shoe->WindowSize(6);
  shoe->WindowCaption("Dealt cards");
  // Six cards are dealt and handed back through the listener role so that the six-card peek window
  // fills.
  for (int i = 0; i < 6; ++i) shoe->aCardWasDealt(shoe->DealACard());
  // The listed pairs are left out of the fit check.
  auto problems = forms::testing::FitProblems(*shoe, {{"VisualCardObject(*)", "VisualCardObject(*)"},
                                                      {"VisualCardObject(*)", "imgPictureFrame"},
                                                      {"CardDisplayWindow", "SpinCounter"},
                                                      {"CardDisplayWindow", "labelCardsInStack"},
                                                      {"CardDisplayWindow", "SpinButton"},
                                                      {"SpinCounter", "imgPictureFrame"},
                                                      {"BJShoeImage", "shapeShoeOpening"},
                                                      // the 1830-high panel in the 1800-high peek panel
                                                      {"panelCardBufferDisplay", forms::testing::kPastEdge}});
  // gtest streams the message only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  host.resize(shoe->width() + 20, shoe->height() + 20);
  host.show();
  forms::testing::SaveScreenshot(host, "tessivar_DealingShoe");
}

TEST(Factory, HandsOutTheOneShoePlacedByTheLastCall) {
  rt::testing::TempStartFolder folder;
  DealingShoeFactory factory;
  // Arguments are top, left, height and width. Both calls return the same shoe, and the second
  // call moves and resizes it.
  DealingShoe* first = factory.newDealingShoe(100, 200, 1500, 4000);
  DealingShoe* second = factory.newDealingShoe(300, 450, 1800, 6000);
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->objectName(), "DealingShoeObject");
  EXPECT_EQ(second->Top(), 300);
  EXPECT_EQ(second->Left(), 450);
  EXPECT_EQ(second->Height(), 1800);
  EXPECT_EQ(second->Width(), 6000);
  EXPECT_FALSE(GamingCardObjects::Instance().isVisible());
  // Read as its design holds it: it has its inner shoe.
  EXPECT_EQ(ErrorOf([&] { second->ANewRoundHasOccured(); }), 0);
  // The static form also hands out that same shoe.
  EXPECT_EQ(FactoryDealingShoe::newDealingShoe(0, 0, 1500, 4000), second);
}
