#include "irvolant/SMBOXObject.h"

#include "SMBOX3Object.inl"
#include "rt/arith.h"
#include "rt/error.h"

namespace irvolant::detail {

template <class Item>
void BoxOnContainers::ShuffleCollection(rt::Collection<Item>& items) {
  cardCount_ = rt::CheckInt16(items.Count());
  // One item cannot be split into two sides: a container that short stays as it was.
  if (cardCount_ < 2) return;
  Stacks<Item> st;
  // Item 1 at the center's bottom, the last item on top.
  st.center = items.TakeAll();
  ShuffleStacks(st);
  // The finishing move puts the center reversed on the left stack; giving it back
  // item by item in front leaves the collection in the center's order, top first.
  std::vector<Item> back(std::make_move_iterator(st.center.rbegin()), std::make_move_iterator(st.center.rend()));
  items.AppendRange(std::move(back));
}

void BoxOnContainers::ShuffleTheseCards(const std::shared_ptr<rt::Collection<rt::Variant>>& TheseCards) {
  ShuffleCollection(rt::Need(TheseCards));
}

void BoxOnContainers::ShuffleThisBunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& ThisBunchOfCards) {
  ulvarine::aBunchOfCards& bunch = rt::Need(ThisBunchOfCards);
  auto list = bunch.GiveMeYourCardCollection();
  ShuffleCollection(rt::Need(list));
  bunch.HereIsACardCollection(list);
}

void BoxOnContainers::ShuffleThisCardArray(rt::Array<int16_t>& TheseCards) {
  const int16_t n = rt::CheckInt16(TheseCards.UBound(1));
  cardCount_ = n;
  if (n < 2) return;
  Stacks<int16_t> st;
  st.center.reserve(static_cast<size_t>(n));
  for (int32_t i = n; i >= 1; --i) st.center.push_back(TheseCards(i));
  ShuffleStacks(st);
  for (int32_t j = 1; j <= n; ++j) TheseCards(j) = st.center[static_cast<size_t>(j - 1)];
}

void BoxOnContainers::ShuffleThisShoe(const std::shared_ptr<ulvarine::aShoeOfCards>& ThisShoe) {
  ulvarine::aShoeOfCards& shoe = rt::Need(ThisShoe);
  auto cards = shoe.GimmeTheCards();
  ShuffleThisBunchOfCards(cards);
  shoe.AppendThisBunchOfCardsToOurCards(cards);
}

}  // namespace irvolant::detail

namespace irvolant {

SMBoxEntry SMBOX2Object::PreviousShuffleData(PreviousShuffleIndexes ShuffleIndex) const {
  const auto i = static_cast<int32_t>(ShuffleIndex);
  if (i < 1 || i > 3) rt::Raise(rt::err::SubscriptOutOfRange);
  return previous_[i - 1];
}

}  // namespace irvolant
