#pragma once
// Helpers shared by the second card library's tests.
#include <memory>
#include <vector>

#include "rt/error.h"
#include "rt/random.h"
#include "sandrevel/sandrevel.h"
#include "testsupport.h"
#include "ulvarine/aBunchOfCards.h"

namespace sandrevel::testing {

using rt::testing::ErrorOf;
using rt::testing::ScriptDraws;
using V = std::vector<int16_t>;

// A card that carries only a raw value (the raw value stands for the card's name).
inline std::shared_ptr<playCard> Card(int16_t raw) {
  auto c = std::make_shared<playCard>();
  c->RawValue(raw);
  c->Suit(static_cast<int16_t>(raw / 100));
  return c;
}

// A collection of this library holding cards with these raw values, top first.
inline std::shared_ptr<BunchOfCards2> Bunch2(const V& raws) {
  auto b = std::make_shared<BunchOfCards2>();
  for (int16_t r : raws) b->HereIsACard(Card(r));
  return b;
}

// The same in the first library's collection.
inline std::shared_ptr<ulvarine::BunchOfCards> Bunch1(const V& raws) {
  auto b = std::make_shared<ulvarine::BunchOfCards>();
  for (int16_t r : raws) b->HereIsACard(Card(r));
  return b;
}

inline V Numbers(int first, int last) {
  V out;
  for (int i = first; i <= last; ++i) out.push_back(static_cast<int16_t>(i));
  return out;
}

// Raw values from the top; an empty place reads as -1.
inline V Raws(const CardEnumeration& cards) {
  V out;
  for (const auto& c : cards) out.push_back(c ? c->RawValue() : int16_t{-1});
  return out;
}
template <class Stack>
V Raws(const Stack& s) {
  return Raws(s.NewEnum());
}

}  // namespace sandrevel::testing
