/*
 * A blackjack hand that keeps its cards in one bunch, made when the hand is constructed, and hands
 * each card operation shown here on to that bunch; only the summary is the hand's own.
 */
#include "ulvarine/BlackjackHandCards.h"

namespace ulvarine {

BlackjackHandCards::BlackjackHandCards() : cards_(NewBunchOfCards()) {}

void BlackjackHandCards::AppendThisBunchOfCardsToOurCards(const std::shared_ptr<iCardStack>& ThisBunch) {
  cards_->AppendThisBunchOfCardsToOurCards(ThisBunch);
}

std::shared_ptr<aBunchOfCards> BlackjackHandCards::AssumeTheseCards() { return cards_->AssumeTheseCards(); }

void BlackjackHandCards::AssumeTheseCards(const std::shared_ptr<aBunchOfCards>& TheseCards) {
  cards_->AssumeTheseCards(TheseCards);
}

int16_t BlackjackHandCards::NumberOfCards() const { return cards_->NumberOfCards(); }

std::shared_ptr<playCard> BlackjackHandCards::Item(int16_t CardIndex) const { return cards_->Item(CardIndex); }

void BlackjackHandCards::Remove(int32_t CardToRemove) { cards_->Remove(CardToRemove); }

void BlackjackHandCards::HereIsACard(const std::shared_ptr<playCard>& ThisCard) { cards_->HereIsACard(ThisCard); }

std::shared_ptr<CardCollection> BlackjackHandCards::CardList() const { return cards_->CardList(); }

CardEnumeration BlackjackHandCards::NewEnum() const { return cards_->NewEnum(); }

void BlackjackHandCards::ResetYourData() {
  summary_ = HandBasicData{};
  // A new bunch replaces the old one rather than emptying it, so a card list fetched before the
  // reset still shows the old cards, not the new hand's.
  cards_ = NewBunchOfCards();
}

}  // namespace ulvarine
