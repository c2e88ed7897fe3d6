// Shoes beside plain code doing the same work in the same run, for 8 and 12 decks:
// making a shoe beside building the same cards into a vector, dealing a whole shoe with
// one listener beside handing each card of a vector to the same listener, and reading
// and writing a .SHO file beside a raw read and write of the same bytes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/file.h"
#include "ulvarine/aDealingShoe.h"
#include "ulvarine/aShoeOfCards.h"

namespace {

namespace fs = std::filesystem;
using ulvarine::playCard;

// The box order both sides make: AK_AK_KA_KA.
std::vector<std::shared_ptr<playCard>> PlainCards(int decks) {
  std::vector<std::shared_ptr<playCard>> cards;
  cards.reserve(static_cast<size_t>(decks) * 52);
  int16_t inShoe = 1;
  for (int d = 1; d <= decks; ++d) {
    int16_t inDeck = 1;
    for (int16_t suit = 1; suit <= 4; ++suit) {
      for (int16_t i = 0; i < 13; ++i) {
        int16_t rank = suit <= 2 ? static_cast<int16_t>(1 + i) : static_cast<int16_t>(13 - i);
        auto c = std::make_shared<playCard>();
        c->RawValue(static_cast<int16_t>(100 * suit + rank));
        c->Suit(suit);
        c->ActualValue(rank > 10 ? int16_t{10} : rank);
        c->CardInDeck(inDeck++);
        c->DeckNumber(static_cast<int16_t>(d));
        c->CardInShoe(inShoe++);
        cards.push_back(std::move(c));
      }
    }
  }
  return cards;
}

const fs::path& Folder() {
  static const fs::path folder = [] {
    fs::path p = fs::temp_directory_path() / ("orvane-bench-shoes-" + std::to_string(::getpid()));
    fs::create_directories(p);
    rt::SetStartFolder(p);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Folder(), ec);
    });
    return p;
  }();
  return folder;
}

// A shoe file of whole decks, all cards in the shoe list, and its path.
std::string ShoeFile(int decks) {
  const int16_t size = static_cast<int16_t>(decks * 52);
  rt::RecordWriter w;
  ulvarine::WriteShoeDescriptor(w, {"bench", 1000, size, static_cast<int16_t>(decks), 0, 0});
  for (int16_t i = 1; i <= size; ++i) ulvarine::WriteShoeEntryDescriptor(w, {i, 0});
  for (int16_t i = 0; i <= size; ++i)
    ulvarine::WriteDealingCard(w, {static_cast<int16_t>(101 + i % 13), 1, static_cast<int16_t>(1 + i % 10), 0, 1, i, i, 0});
  std::string name = "in" + std::to_string(decks) + ".SHO";
  std::FILE* f = std::fopen((Folder() / name).c_str(), "wb");
  std::fwrite(w.Bytes().data(), 1, w.Size(), f);
  std::fclose(f);
  return name;
}

std::vector<uint8_t> FileBytes(const std::string& name) {
  std::vector<uint8_t> bytes(fs::file_size(Folder() / name));
  std::FILE* f = std::fopen((Folder() / name).c_str(), "rb");
  size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  bytes.resize(got);
  return bytes;
}

void BM_MakeAShoe(benchmark::State& state) {
  const auto decks = static_cast<int16_t>(state.range(0));
  for (auto _ : state) {
    ulvarine::aShoeOfCards shoe;
    shoe.MakeAShoe(decks, ulvarine::BoxCardOrderPossibilities::AK_AK_KA_KA);
    benchmark::DoNotOptimize(shoe.NumberOfCards());
  }
}
BENCHMARK(BM_MakeAShoe)->Arg(8)->Arg(12);

void BM_Baseline_MakeAShoe(benchmark::State& state) {
  const int decks = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto cards = PlainCards(decks);
    benchmark::DoNotOptimize(cards.data());
  }
}
BENCHMARK(BM_Baseline_MakeAShoe)->Arg(8)->Arg(12);

void BM_DealTheShoe(benchmark::State& state) {
  const auto decks = static_cast<int16_t>(state.range(0));
  int64_t told = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ulvarine::DealingShoeOfCards dealer;
    dealer.CreateAStandardShoe(decks);
    dealer.ThisCardWasDealt().Connect([&told](const std::shared_ptr<playCard>& c) { told += c->ActualValue(); });
    state.ResumeTiming();
    for (int i = 0; i < decks * 52; ++i) dealer.goDealACard();
  }
  benchmark::DoNotOptimize(told);
}
BENCHMARK(BM_DealTheShoe)->Arg(8)->Arg(12);

void BM_Baseline_DealTheShoe(benchmark::State& state) {
  const int decks = static_cast<int>(state.range(0));
  int64_t told = 0;
  std::function<void(const std::shared_ptr<playCard>&)> listener = [&told](const std::shared_ptr<playCard>& c) {
    told += c->ActualValue();
  };
  for (auto _ : state) {
    state.PauseTiming();
    auto cards = PlainCards(decks);
    state.ResumeTiming();
    for (auto& c : cards) {
      std::shared_ptr<playCard> dealt = std::move(c);
      listener(dealt);
    }
  }
  benchmark::DoNotOptimize(told);
}
BENCHMARK(BM_Baseline_DealTheShoe)->Arg(8)->Arg(12);

void BM_ReadShoeFile(benchmark::State& state) {
  const std::string name = ShoeFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ulvarine::aShoeOfCards shoe;
    benchmark::DoNotOptimize(shoe.InputTheShoe(name)->NumberOfCards());
  }
}
BENCHMARK(BM_ReadShoeFile)->Arg(8)->Arg(12);

void BM_Baseline_ReadShoeFile(benchmark::State& state) {
  const std::string name = ShoeFile(static_cast<int>(state.range(0)));
  const std::string path = (Folder() / name).string();
  std::vector<uint8_t> bytes(fs::file_size(path));
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
  }
}
BENCHMARK(BM_Baseline_ReadShoeFile)->Arg(8)->Arg(12);

void BM_WriteShoeFile(benchmark::State& state) {
  const std::string name = ShoeFile(static_cast<int>(state.range(0)));
  ulvarine::aShoeOfCards shoe;
  shoe.InputTheShoe(name);
  for (auto _ : state) shoe.OutputTheShoe("out.SHO");
}
BENCHMARK(BM_WriteShoeFile)->Arg(8)->Arg(12);

void BM_Baseline_WriteShoeFile(benchmark::State& state) {
  const std::vector<uint8_t> bytes = FileBytes(ShoeFile(static_cast<int>(state.range(0))));
  const std::string path = (Folder() / "raw.SHO").string();
  // Opened without emptying it first and cut after the last byte, as the shoe writes.
  for (auto _ : state) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    benchmark::DoNotOptimize(::pwrite(fd, bytes.data(), bytes.size(), 0));
    benchmark::DoNotOptimize(::ftruncate(fd, static_cast<off_t>(bytes.size())));
    ::close(fd);
  }
}
BENCHMARK(BM_Baseline_WriteShoeFile)->Arg(8)->Arg(12);

}  // namespace
