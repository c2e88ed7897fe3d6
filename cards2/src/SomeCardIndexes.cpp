#include "sandrevel/SomeCardIndexes.h"

#include <algorithm>

#include "rt/arith.h"
#include "rt/error.h"

namespace sandrevel {

std::shared_ptr<SomeCardIndexes> SomeCardIndexes::GiveMeYourBunchOfCardIndexes() {
  auto other = std::make_shared<SomeCardIndexes>();
  other->List().AppendRange(List().TakeAll());
  return other;
}

void SomeCardIndexes::HereAreSomeCardIndexes(const std::shared_ptr<SomeCardIndexes>& TheseCards) {
  SomeCardIndexes& giver = rt::Need(TheseCards);
  if (&giver == this) return;
  List().AppendRange(giver.List().TakeAll());
}

void SomeCardIndexes::InsertCardIndexAt(int16_t CardIndex, int16_t InsertPoint) {
  if (List().Empty())
    List().Add(CardIndex);
  else
    List().AddBefore(CardIndex, InsertPoint);
}

int16_t SomeCardIndexes::SnatchTheTopCard() { return SnatchTheTopCard(List()); }

int16_t SomeCardIndexes::SnatchTheTopCard(IndexList& CardStack) {
  // Read as a 16-bit number before it leaves: an index that does not fit stays on top.
  const int16_t top = rt::CheckInt16(CardStack.Item(1));
  CardStack.Remove(1);
  return top;
}

std::shared_ptr<SomeCardIndexes> SomeCardIndexes::TakeCardsOffTheTop(int16_t ThisManyCards) {
  auto taken = std::make_shared<SomeCardIndexes>();
  const int32_t n = std::clamp<int32_t>(ThisManyCards, 0, List().Count());
  if (n == 0) return taken;
  // Each index is carried as a 16-bit number. One that does not fit is found before any
  // leaves, so the list loses none.
  const auto& items = List().Items();
  for (int32_t i = 0; i < n; ++i) rt::CheckInt16(items[static_cast<size_t>(i)]);
  taken->List().AppendRange(List().TakeRange(1, n));
  return taken;
}

}  // namespace sandrevel
