// The shuffle machines: a 312-card feed-and-deal cycle of each continuous machine (the
// event pump a no-op), a state-file snapshot and reload, and a 312-card box shuffle with
// the event flag off and on (one counting handler on every event), each beside a baseline
// in the same run: a Fisher-Yates shuffle of the same indexes or card pointers, and a raw
// write and read of one record, in place and saved safely by hand.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "rt/channel.h"
#include "rt/path.h"
#include "rt/random.h"
#include "savebyhand.h"
#include "ulvarine/aBunchOfCards.h"
#include "vantorel/KINGShuffler3.h"
#include "vantorel/One2SixShuffler.h"
#include "vantorel/SMBOXObject.h"
#include "vantorel/ShufflerContents.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own for the state and parameters files, removed at exit.
void UseBenchFolder() {
  static const bool done = [] {
    auto* folder = new fs::path(fs::temp_directory_path() / ("orvane-bench-machines-" + std::to_string(::getpid())));
    fs::create_directories(*folder / "ShuffleMachines");
    rt::SetStartFolder(*folder);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(rt::StartFolder(), ec);
    });
    return true;
  }();
  (void)done;
}

void SeedMachines() { rt::LibraryRandom("vantorel").Replace(std::make_shared<rt::RandomNumberSource>(42)); }

std::shared_ptr<sandrevel::SomeCardIndexes> Indexes(int first, int count) {
  auto l = std::make_shared<sandrevel::SomeCardIndexes>();
  for (int i = 0; i < count; ++i) l->HereIsACardIndex(static_cast<ulvarine::CardIndexPossibilities>(first + i));
  return l;
}

// 312 cards through a machine that holds about 104: twelve rounds of 26 fed and 26 dealt.
template <class Machine>
void FeedAndDeal(benchmark::State& state) {
  SeedMachines();
  Machine machine;
  machine.HereIsSomeCardIndexes(Indexes(1, 104));
  auto round = std::make_shared<sandrevel::SomeCardIndexes>();
  for (auto _ : state) {
    for (int r = 0; r < 12; ++r) {
      for (int i = 0; i < 26; ++i) round->HereIsACardIndex(machine.GiveMeTheNextCardInShoe());
      machine.HereIsSomeCardIndexes(round);
    }
  }
  state.SetItemsProcessed(state.iterations() * 312);
}

void BM_Machines_King_FeedAndDeal312(benchmark::State& state) { FeedAndDeal<vantorel::KINGShuffler3>(state); }
BENCHMARK(BM_Machines_King_FeedAndDeal312);

void BM_Machines_One2Six_FeedAndDeal312(benchmark::State& state) { FeedAndDeal<vantorel::One2SixShuffler>(state); }
BENCHMARK(BM_Machines_One2Six_FeedAndDeal312);

void BM_Machines_Baseline_FisherYates312Indexes(benchmark::State& state) {
  std::vector<int16_t> cards(312);
  for (size_t i = 0; i < cards.size(); ++i) cards[i] = static_cast<int16_t>(i + 1);
  rt::RandomNumberSource random(42);
  for (auto _ : state) {
    for (size_t i = cards.size() - 1; i > 0; --i) std::swap(cards[i], cards[random.Below(static_cast<uint32_t>(i + 1))]);
    benchmark::DoNotOptimize(cards.data());
  }
  state.SetItemsProcessed(state.iterations() * 312);
}
BENCHMARK(BM_Machines_Baseline_FisherYates312Indexes);

// ---------------------------------------------------------------- state file
// A machine of 200 cards on its shelves (the shoe empty) written to record 1 and read into
// a second machine, whose shelves are emptied again by a start-up (two draws).
void BM_Machines_King_SnapshotAndReload(benchmark::State& state) {
  UseBenchFolder();
  SeedMachines();
  vantorel::KINGShuffler3 full, reader;
  full.HereIsSomeCardIndexes(Indexes(1, 200));
  for (auto _ : state) {
    full.SnapshotYourShelves(1);
    reader.ReloadYourShelves(1);
    reader.StartupTheShuffleMachine();
  }
}
BENCHMARK(BM_Machines_King_SnapshotAndReload);

void BM_Machines_Baseline_RawRecordWriteAndRead(benchmark::State& state) {
  UseBenchFolder();
  std::vector<uint8_t> out(vantorel::kKingShufflerContentsLength, 7), in(out.size());
  const std::string path = rt::CurDir().string() + "\\ShuffleMachines\\Raw.cDB";
  for (auto _ : state) {
    {
      rt::ScopedChannel file(path, 5, rt::OpenMode::Random, rt::OpenAccess::ReadWrite, vantorel::kKingShufflerContentsLength);
      rt::Put(file, out, 1);
    }
    {
      rt::ScopedChannel file(path, 5, rt::OpenMode::Random, rt::OpenAccess::ReadWrite, vantorel::kKingShufflerContentsLength);
      rt::Get(file, in, 1);
    }
    benchmark::DoNotOptimize(in.data());
  }
}
BENCHMARK(BM_Machines_Baseline_RawRecordWriteAndRead);

// The same record saved by hand the way a safe save writes it (the file holds only
// record 1), and read back by hand (open, read, close).
void BM_Machines_Baseline_SafeRecordWriteAndRead(benchmark::State& state) {
  UseBenchFolder();
  std::vector<uint8_t> out(vantorel::kKingShufflerContentsLength, 7), in(out.size());
  const fs::path target = rt::CurDir() / "ShuffleMachines" / "Hand.cDB";
  for (auto _ : state) {
    bench::SaveByHand(target, out);
    const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::pread(fd, in.data(), in.size(), 0) != static_cast<ssize_t>(in.size()) || ::close(fd) != 0)
      std::abort();
    benchmark::DoNotOptimize(in.data());
  }
}
BENCHMARK(BM_Machines_Baseline_SafeRecordWriteAndRead);

// ---------------------------------------------------------------- box
// The shuffled cards come back through SomeCardsWereGivenUP at the next shuffle and are
// loaded again, so every pass shuffles the same 312 card objects.
void BoxShuffle(benchmark::State& state, bool events) {
  UseBenchFolder();
  SeedMachines();
  vantorel::SMBOXObject box;
  box.OKToRaiseEvents(events);
  auto pending = ulvarine::NewBunchOfCards();
  for (int i = 1; i <= 312; ++i) {
    auto c = std::make_shared<ulvarine::playCard>();
    c->RawValue(static_cast<int16_t>(100 + i % 52));
    pending->HereIsACard(c);
  }
  box.SomeCardsWereGivenUP.Connect([&](vantorel::ElevatorParameters, const std::shared_ptr<ulvarine::aBunchOfCards>& b) {
    pending->AppendThisBunchOfCardsToOurCards(b);
  });
  int64_t count = 0;
  if (events) {
    box.aCardWasGivenUP.Connect([&](vantorel::ElevatorParameters, const std::shared_ptr<ulvarine::playCard>&) { ++count; });
    box.aCardWasReceived.Connect([&](vantorel::ElevatorParameters, const std::shared_ptr<ulvarine::playCard>&) { ++count; });
    box.SomeCardsWereReceived.Connect([&](vantorel::ElevatorParameters, const std::shared_ptr<ulvarine::aBunchOfCards>&) { ++count; });
    box.FinishingTheShuffleProcedure.Connect([&] { ++count; });
    box.theShuffleParametersAre.Connect([&](int16_t, int16_t, int16_t) { ++count; });
  }
  for (auto _ : state) box.ShuffleThisBunchOfCards(pending);
  state.counters["events"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * 312);
}

void BM_Machines_Box_Shuffle312_FlagOff(benchmark::State& state) { BoxShuffle(state, false); }
BENCHMARK(BM_Machines_Box_Shuffle312_FlagOff);

void BM_Machines_Box_Shuffle312_FlagOnCounted(benchmark::State& state) { BoxShuffle(state, true); }
BENCHMARK(BM_Machines_Box_Shuffle312_FlagOnCounted);

void BM_Machines_Baseline_FisherYates312Pointers(benchmark::State& state) {
  std::vector<std::shared_ptr<ulvarine::playCard>> cards;
  for (int i = 0; i < 312; ++i) cards.push_back(std::make_shared<ulvarine::playCard>());
  rt::RandomNumberSource random(42);
  for (auto _ : state) {
    for (size_t i = cards.size() - 1; i > 0; --i) std::swap(cards[i], cards[random.Below(static_cast<uint32_t>(i + 1))]);
    benchmark::DoNotOptimize(cards.data());
  }
  state.SetItemsProcessed(state.iterations() * 312);
}
BENCHMARK(BM_Machines_Baseline_FisherYates312Pointers);

}  // namespace
