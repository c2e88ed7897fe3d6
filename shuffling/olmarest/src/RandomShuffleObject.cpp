#include "olmarest/RandomShuffleObject.h"

#include <algorithm>
#include <functional>

#include "library.h"
#include "rt/arith.h"
#include "rt/collection.h"
#include "rt/msgbox.h"

namespace olmarest {

namespace {

using List = rt::Collection<int16_t>;

// Deals L into the shoe from position 1 on: each card is the one at the position chosen
// by `choose` (given the counter before its increase and L's count).
void Deal(List& L, rt::Array<int16_t>& ShoeCards, const std::function<int16_t(int16_t, int16_t)>& choose) {
  int16_t counter = 0;
  while (!L.Empty()) {
    const int16_t p = choose(counter, static_cast<int16_t>(L.Count()));
    const int16_t card = L.Item(p);
    detail::Math().retIncrement(counter);
    ShoeCards(counter) = card;
    L.Remove(p);
  }
}

int16_t DrawnPosition(int16_t, int16_t count) { return detail::Random().RandomBetween(1, count); }

// The cards picked from random discard slots into L, each slot cleared as it is taken. A
// drawn slot that is empty is drawn again. When no card is left in the slots the picking
// stops: drawing on would never find one.
void PickFromRandomSlots(int16_t ShoeSize, rt::Array<int16_t>& Discards, List& L) {
  int32_t cardsLeft = 0;
  if (ShoeSize >= 1) {
    const int32_t last = std::min<int32_t>(ShoeSize, Discards.UBound());
    for (int32_t i = std::max(1, Discards.LBound()); i <= last; ++i)
      if (Discards(i) != 0) ++cardsLeft;
  }
  rt::RandomNumberSource& random = detail::Random();
  for (int16_t n = 1; n <= ShoeSize && cardsLeft > 0; ++n) {
    int16_t r = random.RandomBetween(1, ShoeSize);
    while (Discards(r) == 0) r = random.RandomBetween(1, ShoeSize);
    L.Add(Discards(r));
    Discards(r) = 0;
    --cardsLeft;
  }
}

}  // namespace

void FlushShoeIntoDiscards(int16_t ThisShoeSize, rt::Array<int16_t>& Shoe, rt::Array<int16_t>& Discards) {
  for (int16_t i = 1; i <= ThisShoeSize; ++i) {
    Discards(i) = Shoe(i);
    Shoe(i) = 0;
  }
}

void RandomShuffleObject::RandomShuffle1(int16_t ShoeSize, rt::Array<int16_t>& ShoeCards,
                                         rt::Array<int16_t>& Discards) {
  List L;
  for (int16_t i = 1; i <= ShoeSize; ++i) {
    L.Add(Discards(i));
    Discards(i) = 0;
  }
  Deal(L, ShoeCards, DrawnPosition);
}

void RandomShuffleObject::RandomShuffle2(int16_t ShoeSize, rt::Array<int16_t>& ShoeCards,
                                         rt::Array<int16_t>& Discards) {
  for (int16_t i = 1; i <= ShoeSize; ++i)
    if (Discards(i) == 0) rt::Beep();
  List L;
  PickFromRandomSlots(ShoeSize, Discards, L);
  Deal(L, ShoeCards, DrawnPosition);
}

void RandomShuffleObject::RandomShuffle3(int16_t ShoeSize, rt::Array<int16_t>& ShoeCards,
                                         rt::Array<int16_t>& Discards,
                                         const std::optional<rt::Variant>& RandomSelectionLimit) {
  List L;
  PickFromRandomSlots(ShoeSize, Discards, L);
  // No limit given reads as an empty value, which equals 0.
  rt::Variant limit = RandomSelectionLimit.value_or(rt::Variant());
  if (limit == rt::Variant(int16_t{0})) limit = rt::Variant(rt::CInt(L.Count() / 2.0));
  const double inOrder = limit.ToDouble();
  Deal(L, ShoeCards, [inOrder](int16_t counter, int16_t count) -> int16_t {
    return counter <= inOrder ? int16_t{1} : DrawnPosition(counter, count);
  });
}

void RandomShuffleObject::RandomShuffle4(int16_t ShoeSize, rt::Array<int16_t>& ShoeCards,
                                         rt::Array<int16_t>& Discards) {
  const int16_t h = static_cast<int16_t>(ShoeSize / 2);
  List L;
  for (int16_t j = 1; j <= h; ++j) {
    L.Add(Discards(j));
    Discards(j) = 0;
    const int16_t mirror = static_cast<int16_t>(ShoeSize + 1 - j);
    L.Add(Discards(mirror));
    Discards(mirror) = 0;
  }
  for (int16_t a = h; a >= 1; --a) {
    ShoeCards(2 * a) = L.Item(1);
    L.Remove(1);
    ShoeCards(2 * a - 1) = L.Item(L.Count());
    L.Remove(L.Count());
  }
}

void RandomShuffleObject::RandomShuffle5(int16_t ShoeSize, rt::Array<int16_t>& ShoeCards,
                                         rt::Array<int16_t>& Discards) {
  const int16_t m = static_cast<int16_t>(ShoeSize / 26);
  List L;
  for (int16_t j = 1; j <= 26; ++j)
    for (int16_t k = 0; k < m; ++k) {
      const int16_t slot = static_cast<int16_t>(k * 26 + j);
      L.Add(Discards(slot));
      Discards(slot) = 0;
    }
  int16_t counter = 0;
  for (int16_t j = 1; j <= 26; ++j)
    for (int16_t k = 0; k < m; ++k) {
      detail::Math().retIncrement(counter);
      ShoeCards(counter) = L.Item(k * 26 + j);
    }
}

void RandomShuffleObject::RandomShuffle6(int16_t ShoeSize, rt::Array<int16_t>&, rt::Array<int16_t>&) {
  lastShoeSize_ = ShoeSize;
  // The value pattern needs a card's value by its position, which is not available.
  if (ShoeSize >= 1) detail::Errors().raiseError_FeatureNotImplemented();
}

void RandomShuffleObject::RandomShuffle9(int16_t, rt::Array<int16_t>&, rt::Array<int16_t>&) {
  detail::Errors().raiseError_FeatureNotImplemented();
}

}  // namespace olmarest
