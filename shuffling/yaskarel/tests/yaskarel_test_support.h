#pragma once
// Helpers shared by the riffle library's tests.
#include <memory>
#include <vector>

#include "rt/random.h"
#include "sandrevel/SomeCardIndexes.h"
#include "testsupport.h"
#include "ulvarine/aBunchOfCards.h"

namespace yaskarel::testing {

using rt::testing::ErrorOf;
using V = std::vector<int16_t>;
using Call = rt::ScriptedRandomSource::Call;
using Calls = std::vector<Call>;

// A card that carries only a raw value (the raw value stands for the card's name).
inline std::shared_ptr<ulvarine::playCard> Card(int16_t raw, int16_t value = 0) {
  auto c = std::make_shared<ulvarine::playCard>();
  c->RawValue(raw);
  c->ActualValue(value);
  return c;
}

inline std::shared_ptr<ulvarine::aBunchOfCards> Bunch(const V& raws) {
  auto b = ulvarine::NewBunchOfCards();
  for (int16_t r : raws) b->HereIsACard(Card(r));
  return b;
}

inline std::shared_ptr<sandrevel::SomeCardIndexes> Indexes(const V& values) {
  auto l = std::make_shared<sandrevel::SomeCardIndexes>();
  for (int16_t v : values) l->HereIsACardIndex(static_cast<ulvarine::CardIndexPossibilities>(v));
  return l;
}

inline V Numbers(int first, int last) {
  V out;
  for (int i = first; i <= last; ++i) out.push_back(static_cast<int16_t>(i));
  return out;
}

// Raw values from the top; an empty place reads as -1.
inline V Raws(const ulvarine::CardEnumeration& cards) {
  V out;
  for (const auto& c : cards) out.push_back(c ? c->RawValue() : int16_t{-1});
  return out;
}
template <class Stack>
V Raws(const Stack& s) {
  return Raws(s.NewEnum());
}
inline V Raws(const sandrevel::SomeCardIndexes& l) {
  V out;
  for (auto v : l.NewEnum()) out.push_back(static_cast<int16_t>(v));
  return out;
}

inline std::shared_ptr<rt::ScriptedRandomSource> Script(const char* library, V draws) {
  return rt::testing::ScriptDraws(library, std::move(draws));
}

// Seeded sources for the riffle library and the foundation library's pick sizes.
inline void Seed(uint64_t seed) {
  rt::LibraryRandom("yaskarel").Replace(std::make_shared<rt::RandomNumberSource>(seed));
  rt::LibraryRandom("ebbrith").Replace(std::make_shared<rt::RandomNumberSource>(seed + 1));
}

}  // namespace yaskarel::testing
