// The card collection's sort against the exchange sort it must equal, card for card, on
// random piles with many equal raw values (which card of equal ones ends where is part of
// the result), and the front of a card list taken card by card while others share it.
#include <gtest/gtest.h>

#include <random>

#include "ulvarine_test_support.h"

namespace ulvarine {
namespace {

using testing::Card;

// The exchange sort as written out plainly: every pair (i, j > i) swapped when the later
// card belongs before the earlier one.
CardEnumeration ExchangeSort(CardEnumeration work, SortOrderPossibilities order) {
  const bool lowestOnTop = order == SortOrderPossibilities::SortYourCardsDescendingly;
  for (size_t i = 0; i < work.size(); ++i)
    for (size_t j = i + 1; j < work.size(); ++j) {
      const int16_t earlier = work[i]->RawValue(), later = work[j]->RawValue();
      if (lowestOnTop ? later < earlier : later > earlier) std::swap(work[i], work[j]);
    }
  return work;
}

TEST(CardSort, EqualsTheExchangeSortCardForCard) {
  std::mt19937 gen(20240613);
  for (int trial = 0; trial < 400; ++trial) {
    const int n = std::uniform_int_distribution<int>(0, 120)(gen);
    // From every card its own value to a handful of values shared by many cards.
    const int distinct = std::uniform_int_distribution<int>(1, std::max(1, n))(gen);
    auto bunch = std::make_shared<BunchOfCards>();
    CardEnumeration cards;
    for (int i = 0; i < n; ++i) {
      auto c = Card(static_cast<int16_t>(std::uniform_int_distribution<int>(-distinct, distinct)(gen)));
      cards.push_back(c);
      bunch->HereIsACard(c);
    }
    for (auto order : {SortOrderPossibilities::SortYourCardsAscendingly,
                       SortOrderPossibilities::SortYourCardsDescendingly}) {
      cards = ExchangeSort(cards, order);
      bunch->SortYourself(order);
      ASSERT_EQ(bunch->NewEnum(), cards) << "trial " << trial << ", " << n << " cards, " << distinct << " values";
    }
  }
}

TEST(CardSort, AMissingCardRaises91AndMovesNothing) {
  auto bunch = testing::Bunch({305, 101});
  bunch->CardList()->Add(nullptr);
  const CardEnumeration before = bunch->NewEnum();
  EXPECT_EQ(testing::ErrorOf([&] { bunch->SortYourself(SortOrderPossibilities::SortYourCardsDescendingly); }), 91);
  EXPECT_EQ(bunch->NewEnum(), before);
  // A single missing card is never compared.
  auto one = std::make_shared<BunchOfCards>();
  one->CardList()->Add(nullptr);
  one->SortYourself(SortOrderPossibilities::SortYourCardsDescendingly);
  EXPECT_EQ(one->NumberOfCards(), 1);
}

TEST(CardListFront, TakingTheTopKeepsEverySharerInStep) {
  auto shoe = testing::Numbered(9);
  auto sharer = shoe->AssumeTheseCards();
  std::vector<int16_t> dealt;
  for (int i = 0; i < 4; ++i) dealt.push_back(shoe->SnatchTheTopCard()->RawValue());
  EXPECT_EQ(dealt, (std::vector<int16_t>{1, 2, 3, 4}));
  EXPECT_EQ(testing::Raws(*sharer), (std::vector<int16_t>{5, 6, 7, 8, 9}));
  sharer->HereIsACard(Card(10));
  EXPECT_EQ(shoe->Item(1)->RawValue(), 5);
  EXPECT_EQ(shoe->Item(6)->RawValue(), 10);
  shoe->InsertCardAt(Card(11), 1);
  EXPECT_EQ(testing::Raws(*sharer), (std::vector<int16_t>{11, 5, 6, 7, 8, 9, 10}));
  while (shoe->ThereAreCardsLeft()) shoe->SnatchTheTopCard();
  EXPECT_EQ(sharer->NumberOfCards(), 0);
  EXPECT_EQ(testing::ErrorOf([&] { shoe->SnatchTheTopCard(); }), 9);
}

}  // namespace
}  // namespace ulvarine
