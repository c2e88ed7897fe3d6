#include "ulvarine/DeckShoeGenerator.h"
#include "library.h"

#include <vector>

#include "ebbrith/DataManipulationSUBS.h"
#include "ebbrith/MathSubs.h"
#include "rt/error.h"
#include "rt/random.h"
#include "ulvarine/aDeckOfCards.h"

namespace ulvarine {

namespace {


const ebbrith::DataManipulationSUBS& DataHelpers() {
  static const ebbrith::DataManipulationSUBS helpers;
  return helpers;
}

const ebbrith::MathSubs& Math() {
  static const ebbrith::MathSubs math;
  return math;
}

// The suit runs (Clubs, Hearts, Spades, Diamonds) of a new deck: the deck's own box-order
// table, except that the generator makes 7000 as King to Ace in Clubs and Hearts.
std::array<BoxCardOrderBlock, 4> RunsFor(BoxCardOrderPossibilities order) {
  if (static_cast<int32_t>(order) == 7000)
    return BoxCardOrderTable(static_cast<BoxCardOrderPossibilities>(6000));
  return BoxCardOrderTable(order);
}

int16_t Capped(int16_t rank) { return rank > 10 ? int16_t{10} : rank; }

}  // namespace

void DeckShoeGenerator::AllocateStaticShoe(int16_t withThisManyCards) {
  // Refused before either array is touched, so a bad size keeps the shoe as it was.
  if (withThisManyCards < -1) rt::Raise(rt::err::SubscriptOutOfRange);
  shoe_.ReDimPreserve(0, withThisManyCards);
  order_.ReDimPreserve(0, withThisManyCards);
  size_ = withThisManyCards;
}

void DeckShoeGenerator::PlugBoxEntry(int16_t DeckQ, int16_t StartQ, int16_t EndQ, int16_t DirectionQ) {
  if (DeckQ < 0 || DeckQ > 4) rt::Raise(rt::err::SubscriptOutOfRange);
  boxEntries_[static_cast<size_t>(DeckQ)] = BOEntry{StartQ, EndQ, DirectionQ};
}

int16_t DeckShoeGenerator::ShoeCardOrder(const rt::Variant& CardNumber) const { return order_(CardNumber.ToLong()); }

void DeckShoeGenerator::ShoeCardOrder(const rt::Variant& CardNumber, int16_t v) { order_(CardNumber.ToLong()) = v; }

DealingCard DeckShoeGenerator::StaticShoe(const rt::Variant& CardNumber) const { return shoe_(CardNumber.ToLong()); }

void DeckShoeGenerator::StaticShoe(const rt::Variant& CardNumber, const DealingCard& v) {
  shoe_(CardNumber.ToLong()) = v;
}

void DeckShoeGenerator::BuildTheDeck() {
  int32_t slot = 1;
  for (int16_t s = 1; s <= 4; ++s) {
    const BOEntry& e = boxEntries_[static_cast<size_t>(s)];
    // Both ends included, as a counted loop with a step runs; a step of 0 never passes
    // its end and so runs out of slots.
    for (int32_t r = e.Card1; e.Direction >= 0 ? r <= e.Card13 : r >= e.Card13; r += e.Direction) {
      if (slot > 52) rt::Raise(rt::err::SubscriptOutOfRange);
      DealingCard& c = deck_[static_cast<size_t>(slot)];
      c = DealingCard{};
      c.Raw = rt::CheckInt16(100 * s + r);
      c.Suit = s;
      c.Actual = Capped(static_cast<int16_t>(r));
      ++slot;
    }
  }
}

void DeckShoeGenerator::ExchangeTheHalves() {
  for (size_t k = 1; k <= 26; ++k) {
    DealingCard& a = deck_[k];
    DealingCard& b = deck_[k + 26];
    DataHelpers().SWAPInt(a.Actual, b.Actual);
    const int16_t oldA = a.Raw, oldB = b.Raw;
    a.Raw = static_cast<int16_t>(100 * a.Suit + oldB % 100);
    b.Raw = static_cast<int16_t>(100 * b.Suit + oldA % 100);
  }
}

void DeckShoeGenerator::MakeUsSomeCards(int16_t withthisDeckCount, int16_t andthisDeckColor,
                                        BoxCardOrderPossibilities usingthisBoxOrder) {
  boxOrder_ = usingthisBoxOrder;
  deckColor_ = andthisDeckColor;
  deckCount_ = withthisDeckCount;
  deckColor_ = Random().RandomUpTo(2) == 1 ? int16_t{2} : int16_t{1};

  const auto runs = RunsFor(usingthisBoxOrder);
  for (int16_t s = 1; s <= 4; ++s) {
    const BoxCardOrderBlock& run = runs[static_cast<size_t>(s - 1)];
    PlugBoxEntry(s, run.Card1, run.Card13, run.Direction);
  }
  BuildTheDeck();

  const int32_t order = static_cast<int32_t>(usingthisBoxOrder);
  for (int32_t d = 0; d < deckCount_; ++d) {
    for (int32_t slot = 1; slot <= 52; ++slot) {
      const int32_t p = 52 * d + slot;
      if (p > size_ || !shoe_.Dimensioned()) rt::Raise(rt::err::SubscriptOutOfRange);
      DealingCard& c = shoe_(p);
      c = deck_[static_cast<size_t>(slot)];
      c.DeckNumber = static_cast<int16_t>(d + 1);
      c.ShoeCardNumber = static_cast<int16_t>(p);
      order_(p) = static_cast<int16_t>(p);
    }
    // Changes the decks made after this one, not this one.
    if (order == 7000 || (order == 8000 && (d == 1 || d == 3 || d == 5 || d == 7))) ExchangeTheHalves();
  }

  if (order == 999) RandomlyOrderTheShoe();
}

// Two passes of drawing with rejection: the first takes every card out of the shoe into
// a scratch array, the second puts them back. Only the positions that hold a card take
// part, so the draws always end; when every position of the shoe holds a card this is
// draw for draw the same as drawing over the whole shoe.
void DeckShoeGenerator::RandomlyOrderTheShoe() {
  const int16_t n = size_;
  std::vector<int32_t> holders;
  for (int32_t p = 1; p <= n; ++p)
    if (shoe_(p).Raw != 0) holders.push_back(p);
  const int32_t cards = static_cast<int32_t>(holders.size());
  if (cards == 0) return;

  rt::RandomDraws random(Random());
  std::vector<DealingCard> scratch(static_cast<size_t>(cards) + 1);
  for (int32_t k = 1; k <= cards; Math().Lincrement(k)) {
    int16_t r;
    do {
      r = random.RandomBetween(1, n);
    } while (shoe_(r).Raw == 0);
    scratch[static_cast<size_t>(k)] = shoe_(r);
    shoe_(r) = DealingCard{};
  }
  const int16_t last = static_cast<int16_t>(cards);
  for (int32_t k = 1; k <= cards; Math().Lincrement(k)) {
    int16_t r;
    do {
      r = random.RandomBetween(1, last);
    } while (scratch[static_cast<size_t>(r)].Raw == 0);
    shoe_(holders[static_cast<size_t>(k - 1)]) = scratch[static_cast<size_t>(r)];
    scratch[static_cast<size_t>(r)].Raw = 0;
  }
}

}  // namespace ulvarine
