/*
 * Supplies the adapters the tests use: scripted draws on the vantorel random slot, conversion
 * between int16 vectors and card-index lists, inclusive number ranges, and capture of a raised
 * runtime error's number, source and description.
 */
#pragma once
// Helpers shared by the machine library's tests.
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/error.h"
#include "rt/random.h"
#include "sandrevel/SomeCardIndexes.h"
#include "testsupport.h"

namespace vantorel::testing {

using rt::testing::ErrorOf;
using V = std::vector<int16_t>;
using Call = rt::ScriptedRandomSource::Call;

// The number the machines raise when a shelf or slot search gives up.
inline constexpr int32_t kMachineError = rt::kObjectErrorBase + 1015;

// Replaces the draws scripted on the vantorel slot and returns the source, whose recorded calls
// the tests compare.
inline std::shared_ptr<rt::ScriptedRandomSource> Script(V draws = {}) { return rt::testing::ScriptDraws("vantorel", std::move(draws)); }

inline std::shared_ptr<sandrevel::SomeCardIndexes> Indexes(const V& values) {
  auto l = std::make_shared<sandrevel::SomeCardIndexes>();
  // Each value is cast straight to a card index, so test numbers stand for card indexes.
  for (int16_t v : values) l->HereIsACardIndex(static_cast<ulvarine::CardIndexPossibilities>(v));
  return l;
}

inline V Values(const sandrevel::SomeCardIndexes& l) {
  V out;
  // Collects the list's cards in its own enumeration order.
  for (auto v : l.NewEnum()) out.push_back(static_cast<int16_t>(v));
  return out;
}

// Both ends included; first greater than last gives an empty vector.
inline V Numbers(int first, int last) {
  V out;
  for (int i = first; i <= last; ++i) out.push_back(static_cast<int16_t>(i));
  return out;
}

// The error a call raises, with its source and description.
struct Raised {
  int32_t number = 0;
  std::string source;
  std::string description;
};
template <class F>
Raised RaisedBy(F f) {
  // Only rt::RuntimeError is caught; any other exception passes through.
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    return {e.Number(), e.Source(), e.Description()};
  }
  // No error raised: number 0 and empty strings.
  return {};
}

}  // namespace vantorel::testing
