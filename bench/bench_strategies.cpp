// The playing-strategy engine: deciding plays for pre-made hands against the plain work of
// reducing the same hands and reading the same cells, and loading a .STF file against a
// raw read of its bytes with the same conversion; saving a record of the strategy database
// against the same file rewritten by hand the safe way. The betting methods: a wager asked with
// a block handed in against copying the same block and writing its units; the evaluation
// count method's cards into its buffers against a plain ring buffer of the same depth.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

#include "pellarow/BettingMethods.h"
#include "pellarow/DLLGoodies.h"
#include "pellarow/KemryDovan.h"
#include "pellarow/StrategyObject.h"
#include "rt/path.h"
#include "rt/record.h"
#include "savebyhand.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kHands = 1000000;

struct Hand {
  std::shared_ptr<pellarow::HandCardCollection> cards;
  std::vector<int16_t> values;
  int16_t hardTotal, softTotal, up;
};

const std::vector<Hand>& Hands() {
  static const std::vector<Hand> hands = [] {
    std::vector<Hand> h;
    h.reserve(kHands);
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> card(1, 13), count(2, 5);
    for (size_t i = 0; i < kHands; ++i) {
      Hand x;
      x.cards = std::make_shared<pellarow::HandCardCollection>();
      int n = count(gen);
      int16_t total = 0;
      bool ace = false;
      for (int c = 0; c < n; ++c) {
        int16_t v = static_cast<int16_t>(std::min(card(gen), 10));
        x.cards->Add(rt::Variant(v));
        x.values.push_back(v);
        total = static_cast<int16_t>(total + v);
        ace = ace || v == 1;
      }
      x.hardTotal = total;
      x.softTotal = ace && total <= 11 ? total : 0;
      x.up = static_cast<int16_t>(std::min(card(gen), 10));
      h.push_back(std::move(x));
    }
    return h;
  }();
  return hands;
}

void FillTable(pellarow::StrategyObject& s) {
  std::mt19937 gen(11);
  std::uniform_int_distribution<int> play(1, 4), cnt(0, 9);
  for (int16_t a = 1; a <= 10; ++a)
    for (int16_t b = 1; b <= 10; ++b)
      for (int16_t u = 1; u <= 10; ++u)
        s.StrategyTableEntry(a, b, u, play(gen) * 1000000 + cnt(gen) * 10000 + play(gen) * 1000 + play(gen));
  s.StrategyType(12);
  s.TableEntriesRepresent(1);
  s.DoubleAny2Cards(true);
  s.HandNumber(1);
}

void Prepare(pellarow::StrategyObject& s, const Hand& h) {
  s.HereIsMyCardCollection(h.cards);
  s.NumberOfCards(static_cast<int16_t>(h.values.size()));
  s.HardTotal(h.hardTotal);
  s.SoftTotal(h.softTotal);
  s.UpCardValue(h.up);
  s.RunningCount(static_cast<int16_t>(h.hardTotal % 7 - 3));
}

void BM_DecidePlay(benchmark::State& state) {
  const auto& hands = Hands();
  pellarow::StrategyObject s;
  FillTable(s);
  for (auto _ : state) {
    int64_t sum = 0;
    for (const Hand& h : hands) {
      Prepare(s, h);
      sum += s.DecidePlay();
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_DecidePlay)->Unit(benchmark::kMillisecond);

// Baseline: the same hand set-up and reduction, then the same cell read from a plain array.
void BM_DecidePlay_Baseline(benchmark::State& state) {
  const auto& hands = Hands();
  pellarow::StrategyObject s;
  FillTable(s);
  std::vector<int32_t> table(s.Record().StrategyTable.begin(), s.Record().StrategyTable.end());
  for (auto _ : state) {
    int64_t sum = 0;
    for (const Hand& h : hands) {
      Prepare(s, h);
      int n = h.cards->Count(), first = 0, second = 0;
      if (n == 2) {
        first = static_cast<int>(std::trunc(h.cards->Item(1).ToDouble()));
        second = static_cast<int>(std::trunc(h.cards->Item(2).ToDouble()));
      } else {
        for (int i = 1; i <= n; ++i) {
          int v = static_cast<int>(std::trunc(h.cards->Item(i).ToDouble()));
          if (i == n) second = std::min(second + v, 10);
          else if (first == 10) second += v;
          else if (first + v > 10) second = first + v - 10, first = 10;
          else first += v;
        }
      }
      sum += table[static_cast<size_t>((first - 1) + 10 * (second - 1) + 100 * (h.up - 1))] % 10;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_DecidePlay_Baseline)->Unit(benchmark::kMillisecond);

const fs::path& Folder() {
  static const fs::path* folder = [] {
    auto* p = new fs::path(fs::temp_directory_path() / ("orvane-bench-strategies-" + std::to_string(::getpid())));
    fs::create_directories(*p / "Strategy");
    rt::SetStartFolder(*p);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Folder(), ec);
    });
    auto fileSystem = std::make_shared<wystrel::FileControl>();
    fileSystem->OrvaneDirectory(rt::CurDir().string());
    auto settings = std::make_shared<wystrel::SoftwareSettings>();
    settings->MaxPlayingStrategies(55);
    pellarow::DLLGoodies().InitializeStrategiesDLLWith(std::make_shared<wystrel::FileIoObject>(), fileSystem,
                                                      settings);
    std::vector<int16_t> codes(1100, 2200);
    for (size_t i = 0; i < codes.size(); i += 7) codes[i] = static_cast<int16_t>(i % 2 ? 1202 : -2101);
    std::ofstream out(*p / "Strategy" / "Bench.STF", std::ios::binary);
    out.write(reinterpret_cast<const char*>(codes.data()), 2200);
    return p;
  }();
  return *folder;
}

void BM_PlayingAdvice(benchmark::State& state) {
  Folder();
  const auto& hands = Hands();
  pellarow::StrategyObject s;
  FillTable(s);
  s.PlayingAdvice(12, 0);  // the first call loads strategy 12; the rest find it resident
  for (auto _ : state) {
    int64_t sum = 0;
    for (const Hand& h : hands) {
      Prepare(s, h);
      sum += s.PlayingAdvice(12, 0).ToInteger();
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PlayingAdvice)->Unit(benchmark::kMillisecond);

void BM_StfLoad(benchmark::State& state) {
  Folder();
  pellarow::StrategyObject s;
  s.SDTFileName("Bench");
  for (auto _ : state) {
    s.InputSTFFile();
    benchmark::DoNotOptimize(s.Record().StrategyTable[5]);
  }
}
BENCHMARK(BM_StfLoad);

// Baseline: the file's bytes read in one go and converted into the same cells.
void BM_StfLoad_Baseline(benchmark::State& state) {
  Folder();
  std::vector<int32_t> table(1300);
  const fs::path path = Folder() / "Strategy" / "Bench.STF";
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    int16_t codes[1100];
    in.read(reinterpret_cast<char*>(codes), sizeof codes);
    for (int k = 1; k <= 11; ++k)
      for (int j = 1; j <= 10; ++j)
        for (int i = 1; i <= 10; ++i) {
          const size_t at = static_cast<size_t>((i - 1) + 10 * (j - 1) + 100 * (k - 1));
          table[at] = pellarow::PlayCodeToEntry(codes[at], k, false);
        }
    benchmark::DoNotOptimize(table[5]);
  }
}
BENCHMARK(BM_StfLoad_Baseline);

// ---- The strategy database --------------------------------------------------------------

constexpr int16_t kDatabaseRecords = 10, kSavedRecord = 5;

// A database of 10 records at `name` in the strategy folder.
void WriteDatabase(const char* name) {
  std::ofstream out(Folder() / "Strategy" / name, std::ios::binary | std::ios::trunc);
  for (int16_t id = 1; id <= kDatabaseRecords; ++id) {
    pellarow::StrategyRecord r;
    r.StrategyID = id;
    r.RecordWritten = true;
    r.StrategyTable.fill(id * 1000);
    const std::vector<uint8_t> bytes = rt::Encode(r);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

// One record saved as a host saves it: the database opened, the record put, the file
// closed; each save a table cell different.
void BM_StrategyRecordSave(benchmark::State& state) {
  WriteDatabase("BlackjackStrategies.SDB");
  pellarow::StrategyObject s;
  s.StrategyID(kSavedRecord);
  s.Record().StrategyTable.fill(7);
  int32_t n = 0;
  for (auto _ : state) {
    s.Record().StrategyTable[0] = ++n;
    s.OutPutSDTData();
  }
}
BENCHMARK(BM_StrategyRecordSave);

// Baseline: the same file rewritten by hand the safe way: read whole (open, read, close),
// the record's bytes (made once) with the changed cell put in, and saved (savebyhand.h).
void BM_StrategyRecordSave_Baseline(benchmark::State& state) {
  WriteDatabase("Hand.SDB");
  const fs::path path = Folder() / "Strategy" / "Hand.SDB";
  pellarow::StrategyRecord r;
  r.StrategyID = kSavedRecord;
  r.RecordWritten = true;
  r.StrategyTable.fill(7);
  std::vector<uint8_t> record = rt::Encode(r);
  constexpr size_t kLength = pellarow::StrategyRecord::kLength, kFirstCell = 576;
  std::vector<uint8_t> file(kLength * kDatabaseRecords);
  int32_t n = 0;
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::pread(fd, file.data(), file.size(), 0) != static_cast<ssize_t>(file.size()) || ::close(fd) != 0)
      std::abort();
    ++n;
    std::memcpy(record.data() + kFirstCell, &n, sizeof n);
    std::memcpy(file.data() + (kSavedRecord - 1) * kLength, record.data(), kLength);
    bench::SaveByHand(path, file);
  }
}
BENCHMARK(BM_StrategyRecordSave_Baseline);

// ---- Betting methods -------------------------------------------------------------------

constexpr size_t kBlocks = 4096;

const std::vector<pellarow::BettingInformationBlock>& Blocks() {
  static const std::vector<pellarow::BettingInformationBlock> blocks = [] {
    std::vector<pellarow::BettingInformationBlock> v(kBlocks);
    std::mt19937 gen(5);
    std::uniform_int_distribution<int> result(-1, 1), level(1, 3), phase(1, 4), units(1, 4), shuffled(0, 30);
    const int32_t phases[] = {0, 100, 200, 300};
    for (auto& b : v) {
      b.PlayerHistory = result(gen) * 99;
      b.BettingLevel = level(gen);
      b.BettingPhase = phase(gen);
      b.PreviousUnits = static_cast<float>(units(gen));
      b.WeJustShuffled = shuffled(gen) == 0;
      b.ProgressionType = 1710;
      b.BettingSpread = 4;
      b.UnitSize = 5;
      b.TableMoney = 100;
      b.StopLoss = 50;
      b.BettingRisk = pellarow::BettingRiskPossibilities::BettingRiskMedium;
      b.HighBet = {4, 3, 1};
      b.TrueCount = static_cast<float>(result(gen));
      b.BettingAgression = static_cast<pellarow::BettingAgressionValues>(result(gen));
      (void)phases;
    }
    return v;
  }();
  return blocks;
}

template <class Method>
void BM_Wager(benchmark::State& state) {
  Folder();
  Method m;
  const auto& blocks = Blocks();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(m.MakeAWagerWithThisBettingInformationBlock(blocks[i]));
    i = (i + 1) & (kBlocks - 1);
  }
}
BENCHMARK_TEMPLATE(BM_Wager, pellarow::Zanth123BetMethod);
BENCHMARK_TEMPLATE(BM_Wager, pellarow::StepProgBetMethod);
BENCHMARK_TEMPLATE(BM_Wager, pellarow::FlatBet3BetMethod);
BENCHMARK_TEMPLATE(BM_Wager, pellarow::BetNegProgStrategy);
BENCHMARK_TEMPLATE(BM_Wager, pellarow::VarnetProgMethod);
BENCHMARK_TEMPLATE(BM_Wager, pellarow::BetUpAsYouWin20);
BENCHMARK_TEMPLATE(BM_Wager, pellarow::BetUpAsYouWin15);
BENCHMARK_TEMPLATE(BM_Wager, pellarow::BetBasicStrategy);
BENCHMARK_TEMPLATE(BM_Wager, pellarow::BetBasicStrategyII);
BENCHMARK_TEMPLATE(BM_Wager, pellarow::BetTakedown);
BENCHMARK_TEMPLATE(BM_Wager, pellarow::OrvaneBurpMethod);
BENCHMARK_TEMPLATE(BM_Wager, pellarow::BetTreeBet);

// Baseline: the same block copied into a shared one and its units written.
pellarow::BettingInformationBlock baselineBlock;
void BM_Wager_Baseline(benchmark::State& state) {
  const auto& blocks = Blocks();
  size_t i = 0;
  for (auto _ : state) {
    baselineBlock = blocks[i];
    baselineBlock.UnitsBet = baselineBlock.PreviousUnits;
    benchmark::DoNotOptimize(baselineBlock.UnitsBet);
    benchmark::ClobberMemory();
    i = (i + 1) & (kBlocks - 1);
  }
}
BENCHMARK(BM_Wager_Baseline);

// ---- Evaluation count method -----------------------------------------------------------

const std::vector<int16_t>& Cards() {
  static const std::vector<int16_t> cards = [] {
    std::vector<int16_t> v(kBlocks);
    std::mt19937 gen(9);
    std::uniform_int_distribution<int> card(1, 13);
    for (auto& c : v) c = static_cast<int16_t>(card(gen));
    return v;
  }();
  return cards;
}

// Cards before the hole card is known, the costlier side: each moves the left straddle
// side along.
void BM_AddToBuffers(benchmark::State& state) {
  pellarow::KemryDovanShared& shared = pellarow::TheKemryDovanShared();
  shared.EvaluationValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1, -1, -1, -1};
  shared.InsuranceValues = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, -2, -2, -2, -2};
  shared.TablesLoaded = true;
  pellarow::KemryDovanObject k;
  k.StraddleBufferDepth(static_cast<int16_t>(state.range(0)));
  k.SetKemryDovanDefaults();
  k.ResetPlayingBuffer();
  const auto& cards = Cards();
  size_t i = 0;
  for (auto _ : state) {
    k.AddToBuffers(cards[i]);
    i = (i + 1) & (kBlocks - 1);
    if (i == 0) k.ResetPlayingBuffer();  // keeps the insurance count in range
  }
  benchmark::DoNotOptimize(k.getStraddleCount());
}
BENCHMARK(BM_AddToBuffers)->Arg(2)->Arg(10);

// Baseline: the card's value into a plain ring buffer of the straddle depth.
void BM_AddToBuffers_Baseline(benchmark::State& state) {
  const int16_t values[14] = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1, -1, -1, -1};
  std::vector<int16_t> ring(static_cast<size_t>(state.range(0)));
  size_t at = 0;
  const auto& cards = Cards();
  size_t i = 0;
  for (auto _ : state) {
    ring[at] = values[cards[i]];
    at = at + 1 == ring.size() ? 0 : at + 1;
    benchmark::ClobberMemory();
    i = (i + 1) & (kBlocks - 1);
  }
  benchmark::DoNotOptimize(ring[0]);
}
BENCHMARK(BM_AddToBuffers_Baseline)->Arg(2)->Arg(10);

}  // namespace
