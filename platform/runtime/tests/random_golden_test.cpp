// The first draws of the random source for fixed seeds, written down once: a seed must
// give the same numbers on every compiler and standard library and in every later
// release, so a change here changes every seeded shoe and is never an update of these
// numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rt/random.h"

namespace {

struct Golden {
  const char* seeding;
  void (*seed)(rt::RandomNumberSource&);
  std::vector<int> upTo52;    // the first twelve RandomUpTo(52)
  std::vector<int> between;   // then eight RandomBetween(-1000, 1000)
};

TEST(RandomGolden, FirstDrawsOfFixedSeeds) {
  const Golden cases[] = {
      {"seed 1 at construction", [](rt::RandomNumberSource& r) { r = rt::RandomNumberSource(1); },
       {37, 28, 30, 21, 37, 8, 4, 20, 46, 29, 49, 50},
       {866, 338, 200, 781, -840, -17, -909, -873}},
      {"seed 20260101 at construction", [](rt::RandomNumberSource& r) { r = rt::RandomNumberSource(20260101); },
       {18, 36, 1, 31, 50, 7, 24, 46, 33, 31, 30, 2},
       {-370, -449, -55, -968, 873, -15, -462, 388}},
      {"Seed(1)", [](rt::RandomNumberSource& r) { r.Seed(1); },
       {12, 14, 9, 19, 6, 8, 12, 51, 38, 44, 46, 5},
       {478, 769, -493, -758, 511, 660, -908, 941}},
      {"Seed(-7)", [](rt::RandomNumberSource& r) { r.Seed(-7); },
       {35, 39, 9, 20, 36, 25, 13, 25, 27, 19, 14, 52},
       {-240, -244, -38, 729, 70, 943, -972, 220}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seeding);
    rt::RandomNumberSource source(0);
    c.seed(source);
    std::vector<int> upTo, between;
    for (size_t i = 0; i < c.upTo52.size(); ++i) upTo.push_back(source.RandomUpTo(52));
    for (size_t i = 0; i < c.between.size(); ++i) between.push_back(source.RandomBetween(-1000, 1000));
    EXPECT_EQ(upTo, c.upTo52);
    EXPECT_EQ(between, c.between);
  }
}

}  // namespace
