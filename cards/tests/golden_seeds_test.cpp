// The 52-card orders that the two random orders give for fixed seeds, written down once:
// a seed must give the same cards on every compiler and in every later release, so a
// change here is a change of every seeded shoe, never an update of these numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "rt/random.h"
#include "ulvarine/DeckShoeGenerator.h"
#include "ulvarine_test_support.h"

namespace {

using ulvarine::testing::Bunch;
using ulvarine::testing::Raws;

// The card library's random source, seeded as a program seeds it.
void SeedTheCardLibrary(int32_t seed) {
  auto source = std::make_shared<rt::RandomNumberSource>();
  source->Seed(seed);
  rt::LibraryRandom("ulvarine").Replace(source);
}

// One deck in box order: clubs, diamonds, hearts, spades (raw value 100 x suit + rank),
// each Ace to King.
std::vector<int16_t> BoxOrderDeck() {
  std::vector<int16_t> raws;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank) raws.push_back(static_cast<int16_t>(100 * suit + rank));
  return raws;
}

struct Golden {
  int32_t seed;
  std::vector<int16_t> order;
};

TEST(GoldenSeeds, RandomlyOrderYourCardsOnADeck) {
  const Golden cases[] = {
      {1, {104, 202, 305, 406, 309, 113, 313, 304, 413, 410, 402, 301, 404, 208, 103, 407, 205, 308,
           405, 211, 101, 110, 112, 411, 311, 401, 109, 412, 102, 206, 107, 201, 105, 106, 108, 111,
           203, 204, 207, 209, 210, 212, 213, 302, 303, 306, 307, 310, 312, 403, 408, 409}},
      {20260101, {107, 403, 301, 104, 112, 213, 205, 207, 211, 409, 105, 406, 307, 202, 204, 109, 106, 304,
                  308, 209, 408, 110, 401, 309, 402, 311, 413, 310, 306, 203, 102, 212, 113, 101, 103, 108,
                  111, 201, 206, 208, 210, 302, 303, 305, 312, 313, 404, 405, 407, 410, 411, 412}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    SeedTheCardLibrary(c.seed);
    auto deck = Bunch(BoxOrderDeck());
    deck->RandomlyOrderYourCards();
    EXPECT_EQ(Raws(*deck), c.order);
  }
}

TEST(GoldenSeeds, DeckGeneratorRandomOrder) {
  const Golden cases[] = {
      {1, {206, 309, 107, 111, 112, 113, 110, 209, 202, 307, 203, 405, 207, 404, 411, 303, 311, 213,
           210, 306, 103, 108, 101, 412, 406, 208, 312, 305, 201, 205, 401, 313, 105, 212, 410, 211,
           407, 402, 403, 310, 106, 413, 102, 109, 302, 409, 304, 301, 104, 408, 204, 308}},
      {20260101, {308, 310, 207, 213, 113, 110, 305, 313, 404, 306, 303, 107, 106, 401, 407, 301, 406, 403,
                  202, 211, 307, 112, 103, 411, 108, 205, 408, 311, 104, 412, 405, 204, 105, 302, 206, 212,
                  409, 402, 101, 201, 309, 111, 208, 109, 312, 209, 410, 304, 102, 210, 203, 413}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    SeedTheCardLibrary(c.seed);
    ulvarine::DeckShoeGenerator generator;
    generator.AllocateStaticShoe(52);
    generator.MakeUsSomeCards(1, 2, ulvarine::BoxCardOrderPossibilities::RandomBoxCardOrder);
    std::vector<int16_t> order;
    for (int16_t p = 1; p <= 52; ++p) order.push_back(generator.StaticShoe(p).Raw);
    EXPECT_EQ(order, c.order);
  }
}

}  // namespace
