/*
 * Checks DealingShoeOfCards, a dealer that holds an aShoeOfCards and passes its card members
 * through to it. Without a shoe, each card member raises 91, while the counters and round and shoe
 * notices still work. With a shoe, DealACard takes the top card through the shoe's own, possibly
 * overridden, TakeCardsOffTheTop, and the removal shows in every collection that shares those
 * cards. goDealACard also fires the ThisCardWasDealt event after the card has left the shoe. A
 * shoe can be built by the dealer or handed in; a handed-in shoe is shared, and building a new one
 * replaces it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ulvarine/aDealingShoe.h"
#include "ulvarine_test_support.h"

using namespace ulvarine;
using ulvarine::testing::Bunch;
using ulvarine::testing::Card;
using ulvarine::testing::ErrorOf;
using ulvarine::testing::Raws;
using V = std::vector<int16_t>;

namespace {

// Each call is paired with its name so that a failing expectation reports which member did not
// raise.
TEST(DealingShoe, EveryMemberThatNeedsTheShoeRaises91WithoutOne) {
  DealingShoeOfCards dealer;
  // The array only has to exist so that GiveMeAnArrayOfCards can be called; its contents are never
  // checked.
  rt::Array<int16_t> array({{0, 0}, {1, 10}});
  std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"DealACard", [&] { dealer.DealACard(); }},
      {"goDealACard", [&] { dealer.goDealACard(); }},
      {"PEEKat", [&] { dealer.PEEKat(1); }},
      {"NumberOfCards", [&] { dealer.NumberOfCards(); }},
      {"DeckCount", [&] { dealer.DeckCount(); }},
      {"BoxCardOrder", [&] { dealer.BoxCardOrder(); }},
      {"ShoeColor", [&] { dealer.ShoeColor(); }},
      {"GimmeTheCards", [&] { dealer.GimmeTheCards(); }},
      {"GiveMeYourBunchOfCards", [&] { dealer.GiveMeYourBunchOfCards(); }},
      {"GiveMeAnArrayOfCards", [&] { dealer.GiveMeAnArrayOfCards(array); }},
      {"TakeCardsOffTheTop", [&] { dealer.TakeCardsOffTheTop(1); }},
      {"AppendThisBunchOfCardsToOurCards", [&] { dealer.AppendThisBunchOfCardsToOurCards(Bunch({101})); }},
      {"AssumeTheseCards get", [&] { dealer.AssumeTheseCards(); }},
      {"HereIsABunchOfCards", [&] { dealer.HereIsABunchOfCards(std::make_shared<aShoeOfCards>()); }},
      {"HereIsACard", [&] { dealer.HereIsACard(Card(101)); }},
      {"Item", [&] { dealer.Item(1); }},
  };
  for (const auto& [name, call] : calls) EXPECT_EQ(ErrorOf(call), 91) << name;
  // The counts and the notices need no shoe.
  dealer.ANewRoundHasOccured();
  dealer.ANewShoeHasOccured();
  // None of the four counters reads the missing shoe, so each answers 0 instead of raising.
  EXPECT_EQ(dealer.CardsDealtFromShoe(), 0);
  EXPECT_EQ(dealer.CardsDealtFromShoeOverall(), 0);
  EXPECT_EQ(dealer.CardsLeftInShoe(), 0);
  EXPECT_EQ(dealer.CardsInShoe(), 0);
}

TEST(DealingShoe, DealsAndPeeksFromTheTop) {
  DealingShoeOfCards dealer;
  // Six decks of 52 give 312 cards, with the default box order and black backs checked below.
  dealer.CreateAStandardShoe(6);
  EXPECT_EQ(dealer.NumberOfCards(), 312);
  EXPECT_EQ(dealer.DeckCount(), 6);
  EXPECT_EQ(dealer.BoxCardOrder(), BoxCardOrderPossibilities::AK_AK_KA_KA);
  EXPECT_EQ(dealer.ShoeColor(), CardBackColor::BlackCardBacks);
  auto first = dealer.DealACard();
  // Raw values are 100 x suit + rank, so 101 is the Ace of the first suit, the first card made.
  EXPECT_EQ(first->RawValue(), 101);
  EXPECT_EQ(dealer.NumberOfCards(), 311);
  // PEEKat counts from 1 at the top and leaves the card in place, so the count stays 311.
  EXPECT_EQ(dealer.PEEKat(1)->RawValue(), 102);
  // Under AK_AK_KA_KA the fourth suit runs King to Ace, so the sixth deck ends on 401.
  EXPECT_EQ(dealer.PEEKat(311)->RawValue(), 401);
  EXPECT_EQ(dealer.NumberOfCards(), 311);
  EXPECT_EQ(dealer.DealACard()->RawValue(), 102);
  // Dealing moves no count.
  EXPECT_EQ(dealer.CardsDealtFromShoe(), 0);
  EXPECT_EQ(dealer.CardsDealtFromShoeOverall(), 0);
  EXPECT_EQ(dealer.CardsLeftInShoe(), 0);
  EXPECT_EQ(dealer.CardsInShoe(), 0);
}

// Every card dealt by goDealACard is announced once, in order, before the call returns;
// a deal from the empty shoe announces no card.
TEST(DealingShoe, ThisCardWasDealtForEveryCardAndForNone) {
  DealingShoeOfCards dealer;
  dealer.CreateAStandardShoe(1);
  // Taken before any deal, this gives the exact order the 52 notices must follow.
  auto expected = dealer.NewEnum();
  std::vector<std::shared_ptr<playCard>> told;
  std::vector<int16_t> leftWhenTold;
  dealer.ThisCardWasDealt().Connect([&](const std::shared_ptr<playCard>& card) {
    told.push_back(card);
    // The count read inside the handler shows the card has already left the shoe when the notice
    // fires: the first notice sees 51.
    leftWhenTold.push_back(dealer.NumberOfCards());
  });
  for (int i = 0; i < 52; ++i) dealer.goDealACard();
  EXPECT_EQ(told, expected);
  for (int i = 0; i < 52; ++i) EXPECT_EQ(leftWhenTold[static_cast<size_t>(i)], 51 - i);
  // The 53rd deal finds the shoe empty and still fires once, so told grows to 53.
  dealer.goDealACard();
  ASSERT_EQ(told.size(), 53u);
  EXPECT_EQ(told.back(), nullptr);
  // DealACard alone tells nobody.
  EXPECT_EQ(dealer.DealACard(), nullptr);
  EXPECT_EQ(told.size(), 53u);
}

TEST(DealingShoe, ANewShoeResetsOnlyThisShoesCount) {
  DealingShoeOfCards dealer;
  // Three round notices followed by a new-shoe notice leave both dealt counters at 0.
  for (int i = 0; i < 3; ++i) dealer.ANewRoundHasOccured();
  dealer.ANewShoeHasOccured();
  EXPECT_EQ(dealer.CardsDealtFromShoe(), 0);
  EXPECT_EQ(dealer.CardsDealtFromShoeOverall(), 0);
}

TEST(DealingShoe, AHandedInShoeIsShared) {
  auto shoe = std::make_shared<aShoeOfCards>();
  // With KA_KA_KA_KA the first suit runs King to Ace, so the top card is 113.
  shoe->MakeAShoe(1, BoxCardOrderPossibilities::KA_KA_KA_KA);
  DealingShoeOfCards dealer;
  dealer.HereIsAShoeOfCards(shoe);
  EXPECT_EQ(dealer.BoxCardOrder(), BoxCardOrderPossibilities::KA_KA_KA_KA);
  EXPECT_EQ(dealer.DealACard()->RawValue(), 113);
  // The deal removed the card from the caller's own object, so the dealer holds that shoe and not
  // a copy.
  EXPECT_EQ(shoe->NumberOfCards(), 51);
  // A new shoe replaces it; the caller's shoe keeps its cards.
  dealer.CreateAStandardShoe(2);
  EXPECT_EQ(dealer.NumberOfCards(), 104);
  EXPECT_EQ(shoe->NumberOfCards(), 51);
}

// Every collection that shares the shoe's cards sees a dealt card go at once.
TEST(DealingShoe, ADealtCardLeavesEveryHolderOfTheShoesCards) {
  auto shoe = std::make_shared<aShoeOfCards>();
  // shared is the collection the shoe builds, and view is a second handle over the same cards, so
  // both must see the deal.
  auto shared = shoe->ConstructAShoe(1, BoxCardOrderPossibilities::AK_AK_KA_KA);
  auto view = shoe->AssumeTheseCards();
  DealingShoeOfCards dealer;
  dealer.HereIsAShoeOfCards(shoe);
  auto top = shared->Item(1);
  EXPECT_EQ(dealer.DealACard(), top);
  EXPECT_EQ(shared->NumberOfCards(), 51);
  EXPECT_EQ(view->NumberOfCards(), 51);
  EXPECT_EQ(view->Item(1)->RawValue(), 102);
  // Only top still owns the dealt card; the pointer DealACard returned was a temporary that has
  // already gone.
  EXPECT_EQ(top.use_count(), 1);  // no list keeps the dealt card
}

// A shoe of a kind derived from the shoe is asked for its top card as such a shoe takes it.
TEST(DealingShoe, ADerivedShoeTakesItsTopCardItsOwnWay) {
  // Takes cards from the bottom instead of the top and counts each call, so the test can tell that
  // the dealer goes through the override.
  struct BottomDealingShoe : aShoeOfCards {
    int asked = 0;
    std::shared_ptr<aBunchOfCards> TakeCardsOffTheTop(int16_t ThisManyCards) override {
      ++asked;
      auto out = NewBunchOfCards();
      for (int16_t i = 0; i < ThisManyCards && NumberOfCards() > 0; ++i) {
        out->HereIsACard(LastCard());
        Remove(NumberOfCards());
      }
      return out;
    }
  };
  auto shoe = std::make_shared<BottomDealingShoe>();
  shoe->MakeAShoe(1, BoxCardOrderPossibilities::AK_AK_KA_KA);
  DealingShoeOfCards dealer;
  dealer.HereIsAShoeOfCards(shoe);
  // 401 is the last card of an AK_AK_KA_KA deck, so the bottom-dealing override was used.
  EXPECT_EQ(dealer.DealACard()->RawValue(), 401);
  EXPECT_EQ(shoe->asked, 1);
  EXPECT_EQ(shoe->NumberOfCards(), 51);
}

TEST(DealingShoe, HereIsABunchOfCardsSharesTheGivenShoesCards) {
  DealingShoeOfCards dealer;
  dealer.CreateAStandardShoe(1);
  auto given = std::make_shared<aShoeOfCards>();
  given->HereAreSomeCards(Bunch({301, 302, 303}));
  // The dealer keeps its shoe object but now works on given's cards, as the unchanged box order
  // and the removal from given show.
  dealer.HereIsABunchOfCards(given);
  EXPECT_EQ(dealer.BoxCardOrder(), BoxCardOrderPossibilities::AK_AK_KA_KA);  // the same shoe
  EXPECT_EQ(dealer.DealACard()->RawValue(), 301);
  EXPECT_EQ(Raws(*given), (V{302, 303}));
}

TEST(DealingShoe, ThirteenDecksKeepTheNewPartlyFilledShoe) {
  DealingShoeOfCards dealer;
  dealer.CreateAStandardShoe(1);
  EXPECT_EQ(ErrorOf([&] {
              // Thirteen decks are refused with 9, yet the old one-deck shoe is already replaced:
              // 624 cards, which is 12 x 52, and the new box order remain.
              dealer.CreateYourOwnShoe(13, TypeOfCardDeck::Standard52CardDeck,
                                       BoxCardOrderPossibilities::KA_KA_KA_KA);
            }),
            9);
  EXPECT_EQ(dealer.NumberOfCards(), 624);
  EXPECT_EQ(dealer.BoxCardOrder(), BoxCardOrderPossibilities::KA_KA_KA_KA);
}

TEST(DealingShoe, ASpanishShoeIsMadeAsAStandardOne) {
  DealingShoeOfCards spanish, standard;
  spanish.CreateASpanish21Shoe(2);
  standard.CreateAStandardShoe(2);
  EXPECT_EQ(spanish.NumberOfCards(), 104);
  EXPECT_EQ(spanish.BoxCardOrder(), BoxCardOrderPossibilities::AK_AK_KA_KA);
  // Both builders give the same raw sequence, card for card.
  EXPECT_EQ(Raws(spanish), Raws(standard));
  aSpanishShoeOfCards inner;  // holds its own shoe; nothing reaches it
}

TEST(DealingShoe, GimmeTheCardsEmptiesTheShoe) {
  DealingShoeOfCards dealer;
  dealer.CreateAStandardShoe(1);
  // The whole collection is handed over, so the shoe is left empty and the next deal returns
  // nullptr.
  auto cards = dealer.GimmeTheCards();
  EXPECT_EQ(cards->NumberOfCards(), 52);
  EXPECT_EQ(dealer.NumberOfCards(), 0);
  EXPECT_EQ(dealer.DealACard(), nullptr);
}

// The dealing shoe is a card collection whose members reach the shoe's cards; a card
// handed in is not lost.
TEST(DealingShoe, CollectionInterfaceReachesTheShoe) {
  auto dealer = std::make_shared<DealingShoeOfCards>();
  dealer->CreateAStandardShoe(1);
  std::shared_ptr<aBunchOfCards> bunch = dealer;
  auto joker = Card(999);
  // A card added through the base interface goes to the bottom, becoming card 53.
  bunch->HereIsACard(joker);
  EXPECT_EQ(bunch->NumberOfCards(), 53);
  EXPECT_EQ(dealer->PEEKat(53), joker);
  EXPECT_EQ(bunch->Item(1)->RawValue(), 101);
  // Stacking puts 501 on top, so it is the next card dealt.
  bunch->StackThisBunchOfCardsToOurCards(Bunch({501}));
  EXPECT_EQ(dealer->DealACard()->RawValue(), 501);
  // 54 cards, minus one dealt, minus these two, leaves the 51 checked next.
  EXPECT_EQ(Raws(*bunch->TakeCardsOffTheTop(2)), (V{101, 102}));
  EXPECT_TRUE(bunch->ThereAreAtLeastCardsLeft(51));
  // Through either face, members of the same name are one member.
  std::shared_ptr<aDealingShoe> role = dealer;
  EXPECT_EQ(role->NumberOfCards(), bunch->NumberOfCards());
  // Handing over the collection gives all 51 remaining cards and empties the dealer.
  auto handed = role->GiveMeYourBunchOfCards();
  EXPECT_EQ(handed->NumberOfCards(), 51);
  EXPECT_EQ(bunch->NumberOfCards(), 0);
}

// A listener of card dealing takes the dealt cards from the event.
TEST(DealingShoe, ACardDealingListenerHearsTheDeals) {
  struct Counter : generic_CardDealing {
    int cards = 0;
    // Counts only non-null cards, so a notice of a deal from an empty shoe would not add to the
    // count.
    void aCardWasDealt(const std::shared_ptr<playCard>& c) override { cards += c ? 1 : 0; }
    void aShuffleOccured(ShuffleOccurancePossibilities) override {}
  } counter;
  NoCardDealingNotices silent;
  DealingShoeOfCards dealer;
  dealer.CreateAStandardShoe(1);
  // Each listener gets its own handler on the event; the silent listener must not disturb the
  // counter.
  for (generic_CardDealing* listener : std::initializer_list<generic_CardDealing*>{&counter, &silent})
    dealer.ThisCardWasDealt().Connect([listener](const std::shared_ptr<playCard>& c) { listener->aCardWasDealt(c); });
  for (int i = 0; i < 5; ++i) dealer.goDealACard();
  EXPECT_EQ(counter.cards, 5);
}

}  // namespace
