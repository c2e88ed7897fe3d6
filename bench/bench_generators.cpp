// Static shoe generation and the incremental shoe file, each beside a baseline in the
// same run.
//
// DeckShoeGenerator's random order (box order 999) draws with rejection: a draw that
// lands on a place already emptied is drawn again, so it costs about 2 x H(n) draws per
// card (n the cards of the shoe) where a Fisher-Yates shuffle of the same entries costs
// one. The benchmark reports draws per card; the baselines are the same shoe made in a
// plain box order (no reordering) and a Fisher-Yates shuffle of the made shoe.
//
// The .Isf pair writes and reads 100 records through IncrementalShoeObject beside 100
// raw 862-byte slot transfers on the same kind of channel.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "rt/array.h"
#include "rt/file.h"
#include "rt/random.h"
#include "ulvarine/DealingCard.h"
#include "ulvarine/DeckShoeGenerator.h"
#include "ulvarine/IncrementalShoeObject.h"

namespace {

namespace fs = std::filesystem;
using ulvarine::BoxCardOrderPossibilities;

// Counts the draws it hands out.
class CountingSource : public rt::RandomNumberSource {
 public:
  explicit CountingSource(uint64_t seed) : rt::RandomNumberSource(seed) {}
  int16_t RandomBetween(int16_t Low, int16_t High) override {
    ++draws;
    return rt::RandomNumberSource::RandomBetween(Low, High);
  }
  int16_t RandomUpTo(int16_t Count) override {
    ++draws;
    return rt::RandomNumberSource::RandomUpTo(Count);
  }
  int64_t draws = 0;
};

void MakeShoe(benchmark::State& state, BoxCardOrderPossibilities order) {
  const auto decks = static_cast<int16_t>(state.range(0));
  auto source = std::make_shared<CountingSource>(12345);
  rt::LibraryRandom("ulvarine").Replace(source);
  ulvarine::DeckShoeGenerator g;
  g.AllocateStaticShoe(static_cast<int16_t>(52 * decks));
  for (auto _ : state) {
    g.MakeUsSomeCards(decks, 2, order);
    benchmark::ClobberMemory();
  }
  const double cards = 52.0 * decks * static_cast<double>(state.iterations());
  state.counters["draws_per_card"] = static_cast<double>(source->draws) / cards;
  state.SetItemsProcessed(static_cast<int64_t>(cards));
  rt::LibraryRandom("ulvarine").Reset();
}

void BM_DeckShoeGenerator_RandomOrder(benchmark::State& state) {
  MakeShoe(state, BoxCardOrderPossibilities::RandomBoxCardOrder);
}
BENCHMARK(BM_DeckShoeGenerator_RandomOrder)->Arg(8)->Arg(12);

void BM_Baseline_DeckShoeGenerator_BoxOrder(benchmark::State& state) {
  MakeShoe(state, BoxCardOrderPossibilities::AK_AK_AK_AK);
}
BENCHMARK(BM_Baseline_DeckShoeGenerator_BoxOrder)->Arg(8)->Arg(12);

// The made shoe's entries shuffled in place with one draw per card.
void BM_Baseline_FisherYates(benchmark::State& state) {
  const auto n = static_cast<int32_t>(52 * state.range(0));
  CountingSource source(12345);
  std::vector<ulvarine::DealingCard> shoe(static_cast<size_t>(n) + 1);
  for (int32_t p = 1; p <= n; ++p) shoe[static_cast<size_t>(p)].Raw = static_cast<int16_t>(p);
  for (auto _ : state) {
    for (int32_t k = n; k >= 2; --k) {
      int16_t r = source.RandomBetween(1, static_cast<int16_t>(k));
      std::swap(shoe[static_cast<size_t>(k)], shoe[static_cast<size_t>(r)]);
    }
    benchmark::ClobberMemory();
  }
  const double cards = static_cast<double>(n) * static_cast<double>(state.iterations());
  state.counters["draws_per_card"] = static_cast<double>(source.draws) / cards;
  state.SetItemsProcessed(static_cast<int64_t>(cards));
}
BENCHMARK(BM_Baseline_FisherYates)->Arg(8)->Arg(12);

// A start folder with a DeckShoe folder, removed when the benchmark ends.
class IsfFolder {
 public:
  IsfFolder() : path_(fs::temp_directory_path() / ("orvane-bench-isf-" + std::to_string(::getpid()))) {
    fs::create_directories(path_ / "DeckShoe");
    rt::SetStartFolder(path_);
  }
  ~IsfFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  fs::path File() const { return path_ / "DeckShoe" / "ShoeFiles.Isf"; }

 private:
  fs::path path_;
};

constexpr int kRecords = 100;

rt::Array<int16_t> FullShoe() {
  rt::Array<int16_t> a({{0, 0}, {0, 416}});
  for (int32_t i = 1; i <= 416; ++i) a(0, i) = static_cast<int16_t>(100 * ((i - 1) % 52 / 13 + 1) + (i - 1) % 13 + 1);
  return a;
}

void BM_IncrementalShoe_WriteAndRead100(benchmark::State& state) {
  IsfFolder folder;
  rt::Array<int16_t> shoe = FullShoe();
  rt::Array<int16_t> readShoe({{0, 0}, {0, 416}});
  rt::Array<int16_t> readDiscards({{0, 0}, {0, 416}});
  for (auto _ : state) {
    fs::remove(folder.File());
    ulvarine::IncrementalShoeObject isf;
    for (int r = 0; r < kRecords; ++r) isf.OutputThisShoeArray(shoe);
    isf.Reset();
    int read = 0;
    while (isf.InputIncrementalShoe(readShoe, readDiscards)) ++read;
    if (read != kRecords) state.SkipWithError("records lost");
    benchmark::DoNotOptimize(readShoe(0, 416));
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_IncrementalShoe_WriteAndRead100);

// The same file traffic without the record codec: 100 slots put and got whole.
void BM_Baseline_RawSlots100(benchmark::State& state) {
  IsfFolder folder;
  std::vector<uint8_t> slot(ulvarine::kShoeDataBlockLength, 7);
  for (auto _ : state) {
    fs::remove(folder.File());
    rt::Open("DeckShoe\\ShoeFiles.Isf", 111, rt::OpenMode::Random, rt::OpenAccess::ReadWrite,
             ulvarine::kShoeDataBlockLength);
    for (int r = 0; r < kRecords; ++r) rt::Put(111, slot);
    for (int r = 1; r <= kRecords; ++r) rt::Get(111, slot, r);
    rt::Close(111);
    benchmark::DoNotOptimize(slot.data());
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_Baseline_RawSlots100);

}  // namespace
