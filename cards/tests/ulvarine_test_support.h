#pragma once
// Helpers shared by the card library's tests.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/error.h"
#include "ulvarine/ulvarine.h"
#include "testsupport.h"

namespace ulvarine::testing {

using rt::testing::ErrorOf;

// A card that carries only a raw value (and the suit and blackjack value it implies).
inline std::shared_ptr<playCard> Card(int16_t raw) {
  auto c = std::make_shared<playCard>();
  c->RawValue(raw);
  c->Suit(static_cast<int16_t>(raw / 100));
  int16_t rank = static_cast<int16_t>(raw % 100);
  c->ActualValue(rank > 10 ? int16_t{10} : rank);
  return c;
}

// A collection of cards with these raw values, top first.
inline std::shared_ptr<BunchOfCards> Bunch(const std::vector<int16_t>& raws) {
  auto b = std::make_shared<BunchOfCards>();
  for (int16_t r : raws) b->HereIsACard(Card(r));
  return b;
}

// Cards 1..n by raw value (the raw value stands for the card's name in the tests).
inline std::shared_ptr<BunchOfCards> Numbered(int n) {
  std::vector<int16_t> raws;
  for (int i = 1; i <= n; ++i) raws.push_back(static_cast<int16_t>(i));
  return Bunch(raws);
}

inline std::vector<int16_t> Raws(const aBunchOfCards& b) {
  std::vector<int16_t> out;
  for (const auto& c : b.NewEnum()) out.push_back(c ? c->RawValue() : int16_t{-32768});
  return out;
}

}  // namespace ulvarine::testing
