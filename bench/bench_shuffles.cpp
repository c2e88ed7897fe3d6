// The hand shuffles: every numbered shuffle on bunches on 312 and 416 cards, the
// straight-through riffle of two 208-card stacks, the older shuffles on 416 card-array
// slots and pick-buffer pairs, each beside a plain baseline on the same pointers or numbers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "olmarest/olmarest.h"
#include "rt/random.h"
#include "ulvarine/ulvarine.h"
#include "yaskarel/yaskarel.h"

namespace {

using Bunch = std::shared_ptr<ulvarine::aBunchOfCards>;

// Each benchmark that draws through the library calls this first, so the three named sources are
// swapped for new ones seeded 42, 43 and 44, and every run of that benchmark starts from the same
// seeds.
void SeedSources() {
  rt::LibraryRandom("yaskarel").Replace(std::make_shared<rt::RandomNumberSource>(42));
  rt::LibraryRandom("ebbrith").Replace(std::make_shared<rt::RandomNumberSource>(43));
  rt::LibraryRandom("olmarest").Replace(std::make_shared<rt::RandomNumberSource>(44));
}

// A shoe of whole decks (card values set, as procedure 6 reads them).
Bunch Shoe(int64_t n) {
  auto shoe = ulvarine::NewBunchOfCards();
  ulvarine::aDeckOfCards deck;
  // n / 52 is integer division, so any remainder under a whole deck is dropped: 312 gives 6 passes
  // of this loop and 416 gives 8.
  for (int64_t i = 0; i < n / 52; ++i)
    deck.MakeUpTheDeck(ulvarine::TypeOfCardDeck::Standard52CardDeck, ulvarine::BoxCardOrderPossibilities::AK_AK_KA_KA);
  shoe->AppendThisBunchOfCardsToOurCards(deck.GimmeTheCards());
  return shoe;
}

// ---------------------------------------------------------------- numbered shuffles on bunches
// Each pass shuffles the previous pass's result.
template <int N>
void BM_RandomShuffles2(benchmark::State& state) {
  SeedSources();
  Bunch cards = Shoe(state.range(0));
  yaskarel::RandomShuffles2 shuffles;
  for (auto _ : state) {
    // N is fixed per instantiation, so each registered benchmark times a single shuffle. The
    // default arm serves N = 8 and any other N.
    switch (N) {
      case 1: cards = shuffles.RandomShuffle1(cards); break;
      case 2: cards = shuffles.RandomShuffle2(cards); break;
      case 3: cards = shuffles.RandomShuffle3(cards); break;
      case 4: cards = shuffles.RandomShuffle4(cards); break;
      case 5: cards = shuffles.RandomShuffle5(cards); break;
      case 6: cards = shuffles.RandomShuffle6(cards); break;
      case 7: cards = shuffles.RandomShuffle7(cards); break;
      default: cards = shuffles.RandomShuffle8(cards); break;
    }
  }
}
BENCHMARK_TEMPLATE(BM_RandomShuffles2, 1)->Arg(312)->Arg(416);
BENCHMARK_TEMPLATE(BM_RandomShuffles2, 2)->Arg(312)->Arg(416);
BENCHMARK_TEMPLATE(BM_RandomShuffles2, 3)->Arg(312)->Arg(416);
BENCHMARK_TEMPLATE(BM_RandomShuffles2, 4)->Arg(312)->Arg(416);
BENCHMARK_TEMPLATE(BM_RandomShuffles2, 5)->Arg(312)->Arg(416);
BENCHMARK_TEMPLATE(BM_RandomShuffles2, 6)->Arg(312)->Arg(416);
BENCHMARK_TEMPLATE(BM_RandomShuffles2, 7)->Arg(312)->Arg(416);
BENCHMARK_TEMPLATE(BM_RandomShuffles2, 8)->Arg(312)->Arg(416);

void BM_Shuffles_Baseline_FisherYatesPointers(benchmark::State& state) {
  // The baseline swaps entries of the shoe's enumeration of card pointers rather than calling into
  // the bunch.
  auto cards = Shoe(state.range(0))->NewEnum();
  // A local source seeded 42 drives this baseline, so it needs no SeedSources call.
  rt::RandomNumberSource random(42);
  for (auto _ : state) {
    // A Fisher–Yates walk: each slot from the last down to 1 swaps with the slot named by
    // random.Below(i + 1). Passes are not reset, so each one reshuffles the previous pass's order.
    for (size_t i = cards.size() - 1; i > 0; --i) std::swap(cards[i], cards[random.Below(static_cast<uint32_t>(i + 1))]);
    // Marks the array as read, so the swaps cannot be dropped as dead stores.
    benchmark::DoNotOptimize(cards.data());
  }
}
BENCHMARK(BM_Shuffles_Baseline_FisherYatesPointers)->Arg(208)->Arg(312)->Arg(416);

// ---------------------------------------------------------------- riffle of two stacks
void BM_RiffleTheseCardsSthru(benchmark::State& state) {
  SeedSources();
  // The shoe holds two stacks of state.range(0) cards, which is 416 for the registered 208.
  Bunch cards = Shoe(2 * state.range(0));
  yaskarel::CardRiffle2 riffle;
  // The pick size is set once, before timing, and holds for every pass.
  riffle.RifflePickSize(yaskarel::PickSizePossibilities::HalfDeckPick);
  for (auto _ : state) {
    // Each pass takes the top 208 cards as the left stack and riffles them with the cards left
    // behind. The result becomes the shoe for the next pass.
    Bunch left = cards->TakeCardsOffTheTop(static_cast<int16_t>(state.range(0)));
    cards = riffle.RiffleTheseCardsSthru(left, cards);
  }
}
BENCHMARK(BM_RiffleTheseCardsSthru)->Arg(208);

// ---------------------------------------------------------------- shuffles on card arrays
// Each pass flushes the shoe back into the discards and shuffles them into it again.
template <int N>
void BM_RandomShuffleObject(benchmark::State& state) {
  SeedSources();
  const auto n = static_cast<int16_t>(state.range(0));
  // Both arrays are indexed 1..n, as the fill below shows, and the shoe starts as 1..n in order.
  rt::Array<int16_t> shoe(1, n), discards(1, n);
  for (int16_t i = 1; i <= n; ++i) shoe(i) = i;
  olmarest::RandomShuffleObject shuffles;
  for (auto _ : state) {
    // The flush is timed together with each shuffle, so these results include its cost; the number
    // baseline below has no such step.
    shuffles.FlushTheShoe(n, shoe, discards);
    switch (N) {
      case 1: shuffles.RandomShuffle1(n, shoe, discards); break;
      case 2: shuffles.RandomShuffle2(n, shoe, discards); break;
      case 3: shuffles.RandomShuffle3(n, shoe, discards); break;
      case 4: shuffles.RandomShuffle4(n, shoe, discards); break;
      default: shuffles.RandomShuffle5(n, shoe, discards); break;
    }
  }
}
BENCHMARK_TEMPLATE(BM_RandomShuffleObject, 1)->Arg(416);
BENCHMARK_TEMPLATE(BM_RandomShuffleObject, 2)->Arg(416);
BENCHMARK_TEMPLATE(BM_RandomShuffleObject, 3)->Arg(416);
BENCHMARK_TEMPLATE(BM_RandomShuffleObject, 4)->Arg(416);
BENCHMARK_TEMPLATE(BM_RandomShuffleObject, 5)->Arg(416);

void BM_Shuffles_Baseline_FisherYatesNumbers(benchmark::State& state) {
  std::vector<int16_t> slots(static_cast<size_t>(state.range(0)));
  // Slots hold 1..n like the array benchmark's shoe, but in a zero-based vector.
  for (size_t i = 0; i < slots.size(); ++i) slots[i] = static_cast<int16_t>(i + 1);
  rt::RandomNumberSource random(42);
  for (auto _ : state) {
    for (size_t i = slots.size() - 1; i > 0; --i) std::swap(slots[i], slots[random.Below(static_cast<uint32_t>(i + 1))]);
    benchmark::DoNotOptimize(slots.data());
  }
}
BENCHMARK(BM_Shuffles_Baseline_FisherYatesNumbers)->Arg(416);

// ---------------------------------------------------------------- pick-buffer pairs
void BM_PickYourNose(benchmark::State& state) {
  olmarest::aPickBuffer buffer;
  int16_t left = 0, right = 0;
  for (auto _ : state) {
    // Both outputs reach DoNotOptimize through their sum, so the call's results are kept.
    buffer.PickYourNose(left, right);
    benchmark::DoNotOptimize(left + right);
  }
}
BENCHMARK(BM_PickYourNose)->Iterations(1000000);

// Two reads of a cyclic table and a step past a third.
void BM_Shuffles_Baseline_CyclicPair(benchmark::State& state) {
  static const int16_t table[31] = {2, 1, 2, 1, 1, 2, 1, 2, 1, 1, 1, 1, 2, 2, 1, 1,
                                    1, 1, 2, 1, 1, 2, 3, 1, 1, 1, 1, 2, 1, 1, 2};
  size_t cursor = 0;
  int16_t left = 0, right = 0;
  for (auto _ : state) {
    // The cursor advances three slots per pass and reads two neighbours. From 0 it reads table[0]
    // and table[1] and stops at 3; from 30 it reads table[30], wraps to read table[0], and stops
    // at 2. As 3 and 31 share no factor, every start slot comes up once in 31 passes.
    left = table[cursor];
    cursor = (cursor + 1) % 31;
    right = table[cursor];
    cursor = (cursor + 2) % 31;
    benchmark::DoNotOptimize(left + right);
  }
}
BENCHMARK(BM_Shuffles_Baseline_CyclicPair)->Iterations(1000000);

}  // namespace
