// More shuffle machines: the box on card indexes and the box without elevators on 416
// items, the ejection shuffle of a 416-card array, the two-pick shuffle of 104 cards and a
// batch-shelf deal of 416 cards, each beside a Fisher-Yates shuffle of the same number of
// items in the same run.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "irvolant/SMBOXObject.h"
#include "rt/array.h"
#include "rt/path.h"
#include "rt/random.h"
#include "ulvarine/aBunchOfCardIndexes.h"
#include "ulvarine/aBunchOfCards.h"
#include "ulvarine/playCard.h"
#include "vantorel/EjectionShuffler.h"
#include "vantorel/KINGShuffler.h"
#include "vantorel/SMBOX3Object.h"
#include "vantorel/SMIandII.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own for the box parameters file, removed at exit.
void UseBenchFolder() {
  // The static local runs this lambda only on the first call, so every benchmark that calls
  // UseBenchFolder shares one folder and only one exit handler is registered.
  static const bool done = [] {
    // The process id in the folder name keeps two runs at the same time from sharing or deleting
    // each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("orvane-bench-machines2-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    rt::SetStartFolder(folder);
    // The handler reads rt::StartFolder() when the program exits, not the path built here, and the
    // error_code overload keeps a failed removal from throwing during exit.
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(rt::StartFolder(), ec);
    });
    return true;
  }();
  (void)done;
}

// Each benchmark calls this before building its machine, so both libraries draw from a fresh
// source seeded with 42 and a machine gets the same random sequence in every run.
void Seed() {
  rt::LibraryRandom("vantorel").Replace(std::make_shared<rt::RandomNumberSource>(42));
  rt::LibraryRandom("irvolant").Replace(std::make_shared<rt::RandomNumberSource>(42));
}

// Fills a 1-based array with its own indexes: Numbers(3) gives a(1)=1, a(2)=2, a(3)=3.
rt::Array<int16_t> Numbers(int n) {
  rt::Array<int16_t> a(1, n);
  for (int i = 1; i <= n; ++i) a(i) = static_cast<int16_t>(i);
  return a;
}

// The cards are shuffled in place and never reset, so each pass starts from the last pass's order;
// the cost of a pass does not depend on that order.
void FisherYates(benchmark::State& state, int n) {
  std::vector<int16_t> cards(static_cast<size_t>(n));
  for (size_t i = 0; i < cards.size(); ++i) cards[i] = static_cast<int16_t>(i + 1);
  rt::RandomNumberSource random(42);
  for (auto _ : state) {
    // Walks i from n-1 down to 1 and swaps cards[i] with the slot picked by random.Below(i + 1),
    // so 416 cards take 415 swaps a pass.
    for (size_t i = cards.size() - 1; i > 0; --i) std::swap(cards[i], cards[random.Below(static_cast<uint32_t>(i + 1))]);
    // Marking the data as used keeps the compiler from dropping the swaps, whose results are never
    // read.
    benchmark::DoNotOptimize(cards.data());
  }
  // Items are counted per card, so the rate lines up with the machine benchmarks of the same size.
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_Machines2_BoxOnIndexes416(benchmark::State& state) {
  UseBenchFolder();
  Seed();
  vantorel::SMBOX3Object box;
  auto list = std::make_shared<ulvarine::aBunchOfCardIndexes>();
  // The list of indexes 1 to 416 is built once, outside the timed loop, and the same shared list
  // is handed to the box on every iteration.
  for (int i = 1; i <= 416; ++i) list->HereIsACardIndex(static_cast<ulvarine::CardIndexPossibilities>(i));
  for (auto _ : state) box.ShuffleTheseCardIndexes(list);
  state.SetItemsProcessed(state.iterations() * 416);
}
BENCHMARK(BM_Machines2_BoxOnIndexes416);

void BM_Machines2_BoxWithoutElevators416(benchmark::State& state) {
  UseBenchFolder();
  Seed();
  irvolant::SMBOXObject box;
  auto a = Numbers(416);
  // The array is built once outside the loop, so its setup is not timed.
  for (auto _ : state) box.ShuffleThisCardArray(a);
  state.SetItemsProcessed(state.iterations() * 416);
}
BENCHMARK(BM_Machines2_BoxWithoutElevators416);

void BM_Machines2_Ejection416(benchmark::State& state) {
  Seed();
  vantorel::EjectionShuffler machine;
  auto a = Numbers(416);
  for (auto _ : state) machine.ShuffleThisCardArray(a);
  state.SetItemsProcessed(state.iterations() * 416);
}
BENCHMARK(BM_Machines2_Ejection416);

void BM_Machines2_Baseline_FisherYates416(benchmark::State& state) { FisherYates(state, 416); }
BENCHMARK(BM_Machines2_Baseline_FisherYates416);

void BM_Machines2_TwoPick104(benchmark::State& state) {
  Seed();
  vantorel::SMIandII machine;
  auto a = Numbers(104);
  for (auto _ : state) machine.ShuffleThisCardArray(a);
  state.SetItemsProcessed(state.iterations() * 104);
}
BENCHMARK(BM_Machines2_TwoPick104);

void BM_Machines2_Baseline_FisherYates104(benchmark::State& state) { FisherYates(state, 104); }
BENCHMARK(BM_Machines2_Baseline_FisherYates104);

// 416 cards laid out in packets of 26 and dealt one at a time.
void BM_Machines2_BatchDeal416(benchmark::State& state) {
  Seed();
  vantorel::KINGShuffler machine;
  auto bunch = ulvarine::NewBunchOfCards();
  for (int i = 1; i <= 416; ++i) {
    auto c = std::make_shared<ulvarine::playCard>();
    // Raw values are the plain numbers 1 to 416, not suit-and-rank values.
    c->RawValue(static_cast<int16_t>(i));
    bunch->HereIsACard(c);
  }
  for (auto _ : state) {
    machine.HereIsABunchOfCards(bunch);
    // Each of the 416 dealt cards goes back into the same bunch, and that bunch is handed to the
    // machine again on the next iteration.
    for (int i = 0; i < 416; ++i) bunch->HereIsACard(machine.GiveMeTheNextCardInShoe());
  }
  state.SetItemsProcessed(state.iterations() * 416);
}
BENCHMARK(BM_Machines2_BatchDeal416);

}  // namespace
