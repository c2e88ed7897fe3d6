// The statistics library beside plain code doing the same work in the same run:
// tabulating a million hands beside bumping the same cells of a plain array, the save
// file's save and read beside a raw write and read of its 239,580 bytes (the save also
// beside the same bytes saved safely by hand), the dealer-break
// analysis, the card-association pass and the clump percentages beside plain loops over
// the same data.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "lumarick/CardAssocObject.h"
#include "lumarick/ClumpAndDealerCards.h"
#include "lumarick/DealerBreaker.h"
#include "lumarick/StrategyEvalObject.h"
#include "rt/file.h"
#include "savebyhand.h"
#include "ulvarine/aShoeOfCards.h"
#include "ulvarine/playCard.h"

namespace {

namespace fs = std::filesystem;
using namespace lumarick;

// The benchmark's start folder, removed when the program ends.
struct TempFolder {
  fs::path path = fs::temp_directory_path() / ("orvane-bench-statistics-" + std::to_string(::getpid()));
  TempFolder() {
    fs::create_directories(path);
    // Set as soon as Folder() is first called; the file benchmarks call it before their library
    // saves and reads.
    rt::SetStartFolder(path);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

const fs::path& Folder() {
  // A function-local static: built on the first call and destroyed at program exit, so one folder
  // serves every benchmark and is removed once.
  static const TempFolder folder;
  return folder.path;
}

// A fixed pseudo-random sequence, the same on both sides.
struct Lcg {
  uint32_t s = 12345;
  int Next(int n) {
    // uint32_t arithmetic wraps modulo 2^32, so this is a linear congruential step; from 12345 the
    // first state is 87,628,868.
    s = s * 1664525u + 1013904223u;
    // The low bits of a power-of-two congruential generator cycle quickly, so 8 of them are
    // shifted off before taking the remainder. n must be positive. From the start above, Next(10)
    // returns 342,300 % 10 = 0.
    return static_cast<int>((s >> 8) % static_cast<uint32_t>(n));
  }
};

// ---- tabulation ---------------------------------------------------------------------------

struct HandCase {
  HandOutcomePossibilities outcome;
  aBJHandSummary dealer, player;
};

const std::vector<HandCase>& Hands() {
  static const std::vector<HandCase> hands = [] {
    // Built once, on the first call: 4,096 cases that the tabulation loops reuse in turn.
    std::vector<HandCase> out(4096);
    Lcg r;
    for (auto& h : out) {
      // 1 + Next(8) gives 1..8, the eight outcomes Bump counts separately, so Bump's default arm
      // is never reached by these cases.
      h.outcome = static_cast<HandOutcomePossibilities>(1 + r.Next(8));
      h.dealer.CardValue(1) = static_cast<int16_t>(1 + r.Next(10));
      h.dealer.CardValue(2) = static_cast<int16_t>(1 + r.Next(10));
      // The bound is redrawn at each test of the loop, but as it is always 2 or 3, cards 1 and 2
      // are always set, and card 3 only when the third test draws 1. The extra draws shift every
      // later value in the sequence.
      for (int i = 1; i <= 2 + r.Next(2); ++i) h.player.CardValue(i) = static_cast<int16_t>(1 + r.Next(10));
    }
    return out;
  }();
  return hands;
}

constexpr int kHands = 1000000;

void BM_TabulateTHIS(benchmark::State& state) {
  StrategyEvalObject s;
  const auto& hands = Hands();
  for (auto _ : state) {
    for (int i = 0; i < kHands; ++i) {
      // i & 4095 equals i % 4096, so the loop cycles through the cases and the million hands reuse
      // each case about 244 times.
      const HandCase& h = hands[static_cast<size_t>(i) & 4095];
      s.TabulateTHIS(h.outcome, h.dealer, h.player);
    }
    benchmark::DoNotOptimize(s.HandStatistics(1, 1, 1));
  }
  state.SetItemsProcessed(state.iterations() * kHands);
}
BENCHMARK(BM_TabulateTHIS)->Unit(benchmark::kMillisecond);

void Bump(ExtendedWinLoseBreakPushStatistics& c, HandOutcomePossibilities o) {
  switch (static_cast<int>(o)) {
    // Outcomes 1 to 4 also count as a hand; 5 to 8 only bump their own counter; any other value
    // only counts a hand.
    case 1: ++c.Won, ++c.NumberOfHands; break;
    case 2: ++c.Lost, ++c.NumberOfHands; break;
    case 3: ++c.Pushed, ++c.NumberOfHands; break;
    case 4: ++c.Broke, ++c.NumberOfHands; break;
    case 5: ++c.BreakAheads; break;
    case 6: ++c.StandShorts; break;
    case 7: ++c.SurrenderedCorrectly; break;
    case 8: ++c.SurrenderedInCorrectly; break;
    default: ++c.NumberOfHands; break;
  }
}

void BM_Baseline_TabulateTHIS(benchmark::State& state) {
  // One cell per dealer card, two player cards and a third-card slot, each a base-12 digit: 12^4 =
  // 20,736 cells, never cleared between passes.
  std::vector<ExtendedWinLoseBreakPushStatistics> table(12 * 12 * 12 * 12);
  const auto& hands = Hands();
  for (auto _ : state) {
    for (int i = 0; i < kHands; ++i) {
      const HandCase& h = hands[static_cast<size_t>(i) & 4095];
      const auto& p = h.player.CardValue.Data();
      // Dealer 3 with player cards 5 and 7 gives ((3*12 + 5)*12 + 7)*12 = 5,988; a third card of 4
      // also bumps cell 5,992. Card values of at most 10 keep the largest index at 18,850.
      const int base = ((h.dealer.CardValue.Data()[0] * 12 + p[0]) * 12 + p[1]) * 12;
      Bump(table[static_cast<size_t>(base)], h.outcome);
      // A third card is taken as present when its value is non-zero.
      if (p[2] != 0) Bump(table[static_cast<size_t>(base + p[2])], h.outcome);
    }
    benchmark::DoNotOptimize(table.data());
  }
  state.SetItemsProcessed(state.iterations() * kHands);
}
BENCHMARK(BM_Baseline_TabulateTHIS)->Unit(benchmark::kMillisecond);

// ---- the save file ------------------------------------------------------------------------------

constexpr size_t kFileBytes = size_t{kStatisticsRecordLength} * kStatisticsRecordCount;

void BM_SaveYourData(benchmark::State& state) {
  Folder();
  StrategyEvalObject s;
  s.SaveFileName("DummyStats.Bjf");
  for (auto _ : state) s.SaveYourData();
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kFileBytes));
}
BENCHMARK(BM_SaveYourData);

void BM_Baseline_SaveYourData(benchmark::State& state) {
  const std::string path = (Folder() / "raw.Bjf").string();
  std::vector<uint8_t> bytes(kFileBytes, 1);
  for (auto _ : state) {
    // Without O_TRUNC or a sync, each pass overwrites the same bytes in place; this is the bare
    // write that the library save is set against.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
    benchmark::DoNotOptimize(::pwrite(fd, bytes.data(), bytes.size(), 0));
    ::close(fd);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kFileBytes));
}
BENCHMARK(BM_Baseline_SaveYourData);

// The floor of a safe save: the same bytes written by hand the same safe way.
void BM_Baseline_SafeSaveYourData(benchmark::State& state) {
  const fs::path target = Folder() / "hand.Bjf";
  const std::vector<uint8_t> bytes(kFileBytes, 1);
  for (auto _ : state) bench::SaveByHand(target, bytes);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kFileBytes));
}
BENCHMARK(BM_Baseline_SafeSaveYourData);

void BM_ReadYourData(benchmark::State& state) {
  Folder();
  StrategyEvalObject s;
  s.SaveFileName("read.Bjf");
  s.SaveYourData();
  for (auto _ : state) s.ReadYourData();
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kFileBytes));
}
BENCHMARK(BM_ReadYourData);

void BM_Baseline_ReadYourData(benchmark::State& state) {
  const fs::path path = Folder() / "rawread.Bjf";
  std::vector<uint8_t> bytes(kFileBytes, 1);
  {
    // The file is written once, outside the timed loop; each pass then reopens it and reads it
    // whole into the same buffer.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kFileBytes));
}
BENCHMARK(BM_Baseline_ReadYourData);

// ---- dealer breaks --------------------------------------------------------------------------------

DealerBreakData BreakHistogram() {
  DealerBreakData h;
  Lcg r;
  // Slot -1 holds the number of observations, here the 1,000 added below.
  h.Occurances(-1) = 1000;
  // Each observation is the sum of two draws in 0..39, so values fall in 0..78 and peak near 39.
  for (int i = 0; i < 1000; ++i) ++h.Occurances(r.Next(40) + r.Next(40));
  return h;
}

void BM_AnalyzeThisBreakData(benchmark::State& state) {
  DealerBreaker d;
  // The second option is the benchmark's argument, 1, 5 or 100, which is the same number the
  // baseline uses as its window width.
  d.AnalyzerOptions(2, static_cast<int16_t>(state.range(0)), 3, 10, 4, 12);
  int64_t sink = 0;
  // The handler sums each reported weighted mode, so the event's result is consumed.
  d.theComputedWeightedModeIs.Connect([&](int32_t m, int32_t) { sink += m; });
  const DealerBreakData h = BreakHistogram();
  for (auto _ : state) d.AnalyzeThisBreakData(h);
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_AnalyzeThisBreakData)->Arg(1)->Arg(5)->Arg(100);

// The same statistics over a plain array, without checks or events.
void BM_Baseline_AnalyzeThisBreakData(benchmark::State& state) {
  const DealerBreakData h = BreakHistogram();
  std::array<int32_t, 102> occ;
  std::copy(h.Occurances.Data().begin(), h.Occurances.Data().end(), occ.begin());
  const int window = static_cast<int>(state.range(0));
  int64_t sink = 0;
  for (auto _ : state) {
    const int32_t* o = occ.data() + 1;  // o[-1] is the observations
    int lowest = 100, highest = 0;
    // Lowest and highest scan only slots 1..100; when no slot has a count they keep 100 and 0.
    for (int i = 1; i <= 100; ++i)
      if (o[i] > 0) {
        lowest = i;
        break;
      }
    for (int i = 100; i >= 1; --i)
      if (o[i] > 0) {
        highest = i;
        break;
      }
    int64_t n = 0, s = 0;
    for (int i = 0; i <= 100; ++i)
      if (o[i] > 0) n += o[i], s += int64_t{i + 1} * o[i];
    const double mean = n > 0 ? std::nearbyint(double(s) / n) : 0;
    // For 1,000 observations half is 500. The median is the first slot where the running sum
    // passes it, or 101 if none does.
    const int64_t half = std::llrint(o[-1] / 2.0);
    int64_t run = 0;
    int median = 0;
    for (; median <= 100; ++median)
      if ((run += o[median]) > half) break;
    int64_t most = 0;
    int mode = 0;
    for (int i = 0; i <= 100; ++i)
      if (o[i] > most) most = o[i], mode = i;
    int weighted = mode;
    for (int d = 0; d <= 100; ++d) {
      int64_t sum = 0;
      for (int i = d, e = std::min(d + window - 1, 100); i <= e; ++i) sum += o[i];
      // most still holds the mode's count, so a window must beat both it and every earlier window.
      // With width 1 each sum is a single cell, none exceeds the mode, and weighted stays the
      // mode.
      if (sum > most) most = sum, weighted = d;
    }
    sink += lowest + highest + static_cast<int64_t>(mean) + median + mode + weighted;
    benchmark::DoNotOptimize(sink);
  }
}
BENCHMARK(BM_Baseline_AnalyzeThisBreakData)->Arg(1)->Arg(5)->Arg(100);

// ---- card association ------------------------------------------------------------------------------

std::vector<int16_t> ShoeValues(int cards) {
  std::vector<int16_t> v;
  Lcg r;
  // Draws of 1..13 are capped at 10, so 10 is four times as likely as each other value.
  for (int i = 0; i < cards; ++i) v.push_back(static_cast<int16_t>(std::min(10, 1 + r.Next(13))));
  return v;
}

// A shoe whose static values are `values`: a .SHO of that many positions, cards naming them.
std::shared_ptr<ulvarine::aShoeOfCards> StaticShoe(const std::vector<int16_t>& values) {
  const auto size = static_cast<int16_t>(values.size());
  rt::RecordWriter w;
  rt::WriteFields(w, ulvarine::aShoeDescriptor{"bench", 1000, size, static_cast<int16_t>(size / 52), 0, 0});
  for (int16_t i = 1; i <= ulvarine::ShoeFilePointerEntries(size); ++i)
    rt::WriteFields(w, ulvarine::ShoeEntryDescriptor{static_cast<int16_t>(i <= size ? i : 0), 0});
  for (int16_t i = 0; i < ulvarine::ShoeFileCardEntries(size); ++i) {
    ulvarine::DealingCard c;
    // Entry 0 and any entry past size keep a default card; entries 1..size carry values[i - 1].
    if (i >= 1 && i <= size) c.Actual = values[static_cast<size_t>(i - 1)];
    rt::WriteFields(w, c);
  }
  const fs::path path = Folder() / "bench.SHO";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(w.Bytes().data(), 1, w.Size(), f);
  std::fclose(f);
  auto shoe = std::make_shared<ulvarine::aShoeOfCards>();
  // The shoe is read back by bare name; the file was written under Folder(), which also set the
  // start folder.
  shoe->InputTheShoe("bench.SHO");
  for (int16_t i = 1; i <= size; ++i) {
    auto card = std::make_shared<ulvarine::playCard>();
    card->CardInShoe(i);
    shoe->HereIsACard(card);
  }
  return shoe;
}

void BM_ComputeAssociationData(benchmark::State& state) {
  CardAssocObject a;
  a.CardAssociationResolution(13);
  a.HereIsAShoe(StaticShoe(ShoeValues(static_cast<int>(state.range(0)))));
  for (auto _ : state) benchmark::DoNotOptimize(a.ComputeAssociationData());
}
BENCHMARK(BM_ComputeAssociationData)->Arg(416)->Arg(624);

// The same counts over a plain vector of the values, unchecked and without saturation.
void BM_Baseline_ComputeAssociationData(benchmark::State& state) {
  const std::vector<int16_t> values = ShoeValues(static_cast<int>(state.range(0)));
  // Type column for each value: 2 to 5 map to 11, 6 to 8 map to 13, 9 and 10 map to 12, and 1 has
  // none.
  static constexpr int16_t kType[11] = {0, 0, 11, 11, 11, 11, 13, 13, 13, 12, 12};
  constexpr int p = 6;
  for (auto _ : state) {
    CardAssociation rec;
    auto& cv = rec.CardValue.Data();  // (i, j) at (i - 1) + 14 (j - 1)
    auto& types = rec.CardTypeCount.Data();
    auto& counts = rec.CardValueCount.Data();
    // Centers run from position 6 to size - 7, so every neighbour mid + j with |j| ≤ 6 stays
    // inside the vector; the first and last six positions are never centers.
    for (size_t i = 2 * p; i < values.size(); ++i) {
      const size_t mid = i - p;
      const int c = values[mid];
      const int b = values[mid - 1];
      const int t = kType[c];
      for (int j = -p; j <= p; ++j) {
        if (j == 0) continue;
        const int s = values[static_cast<size_t>(static_cast<int>(mid) + j)];
        if (s <= 0) continue;
        ++counts[static_cast<size_t>(c - 1)];
        // These counts sit inside the neighbour loop, so with all values positive they grow twelve
        // times per center, as the value counts do.
        if ((c == b || c == 1) && b != 0) ++cv[static_cast<size_t>((c - 1) + 14 * (b - 1))].FollowsHits;
        if (c >= 2) ++types[static_cast<size_t>(t - 11)];
        // For example, center 4 (type 11) with neighbour 7 (type 13) bumps cells (4,7), (11,7),
        // (4,13) and (11,13).
        ++cv[static_cast<size_t>((c - 1) + 14 * (s - 1))].Hits;
        if (t) ++cv[static_cast<size_t>((t - 1) + 14 * (s - 1))].Hits;
        const int col = kType[s];
        if (col) {
          ++cv[static_cast<size_t>((c - 1) + 14 * (col - 1))].Hits;
          if (t) ++cv[static_cast<size_t>((t - 1) + 14 * (col - 1))].Hits;
        }
      }
    }
    benchmark::DoNotOptimize(rec);
  }
}
BENCHMARK(BM_Baseline_ComputeAssociationData)->Arg(416)->Arg(624);

// ---- clump percentages -------------------------------------------------------------------------------

constexpr int16_t kRows = 1000;

void BM_PercentYourData(benchmark::State& state) {
  ClumpDataObject c;
  for (auto _ : state) {
    state.PauseTiming();
    // The cells are refilled from a fresh Lcg each pass while timing is paused, so each timed call
    // starts from the same counts.
    c.Rows(kRows);
    Lcg r;
    for (int16_t row = 1; row <= kRows; ++row)
      for (int16_t cell = 1; cell <= 13; ++cell) c.ClumpDataCell(row, cell, r.Next(50));
    state.ResumeTiming();
    c.PercentYourData();
  }
}
BENCHMARK(BM_PercentYourData);

void BM_Baseline_PercentYourData(benchmark::State& state) {
  std::vector<std::array<int32_t, 13>> rows(kRows);
  for (auto _ : state) {
    state.PauseTiming();
    Lcg r;
    for (auto& row : rows)
      for (auto& cell : row) cell = r.Next(50);
    state.ResumeTiming();
    for (auto& row : rows) {
      int64_t sum = 0;
      // Only the first ten cells are summed and rescaled; cells 11 to 13 keep their counts.
      for (int c = 0; c < 10; ++c) sum += row[static_cast<size_t>(c)];
      if (sum <= 0) continue;
      for (int c = 0; c < 10; ++c)
        row[static_cast<size_t>(c)] = static_cast<int32_t>(std::nearbyint(double(row[static_cast<size_t>(c)]) / sum * 100));
    }
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_Baseline_PercentYourData);

}  // namespace
