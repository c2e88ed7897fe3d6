// Shoes beside plain code doing the same work in the same run: making a shoe beside
// building the same cards into a vector; dealing a whole shoe through the dealing shoe
// with one handler beside popping the same cards off the back of a vector and raising
// the same rt::Event (and beside a bare pop_back that calls the handler directly), for 1
// to 12 decks; reading and writing a .SHO file beside a raw read and write of the same
// bytes, the write also beside the same bytes saved safely by hand.
//
// The deal is timed without pausing the timer: each iteration deals the whole shoe, and
// the handler collects the dealt cards, which go back under the shoe (one bulk move, the
// same on both sides) so that the next iteration deals the same shoe again.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rt/event.h"
#include "rt/file.h"
#include "savebyhand.h"
#include "ulvarine/aDealingShoe.h"
#include "ulvarine/aShoeOfCards.h"

namespace {

namespace fs = std::filesystem;
using ulvarine::playCard;
using CardPtr = std::shared_ptr<playCard>;

// The box order both sides make: AK_AK_KA_KA.
std::vector<CardPtr> PlainCards(int decks) {
  std::vector<CardPtr> cards;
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

// The benchmark's own start folder, removed when the program ends.
class ScratchFolder {
 public:
  ScratchFolder() : path_(fs::temp_directory_path() / ("orvane-bench-shoes-" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
    rt::SetStartFolder(path_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

const fs::path& Folder() {
  static const ScratchFolder folder;
  return folder.Path();
}

// A shoe file of whole decks, all cards in the shoe list, and its name.
std::string ShoeFile(int decks) {
  const int16_t size = static_cast<int16_t>(decks * 52);
  rt::RecordWriter w;
  rt::WriteFields(w, ulvarine::aShoeDescriptor{"bench", 1000, size, static_cast<int16_t>(decks), 0, 0});
  for (int16_t i = 1; i <= ulvarine::ShoeFilePointerEntries(size); ++i)
    rt::WriteFields(w, ulvarine::ShoeEntryDescriptor{static_cast<int16_t>(i <= size ? i : 0), 0});
  for (int16_t i = 0; i <= size; ++i)
    rt::WriteFields(w, ulvarine::DealingCard{static_cast<int16_t>(101 + i % 13), 1, static_cast<int16_t>(1 + i % 10), 0, 1, i, i, 0});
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

// ---------------------------------------------------------------- making a shoe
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
    benchmark::DoNotOptimize(cards.size());
  }
}
BENCHMARK(BM_Baseline_MakeAShoe)->Arg(8)->Arg(12);

// ---------------------------------------------------------------- dealing a whole shoe
void DealCases(benchmark::internal::Benchmark* b) {
  for (int decks : {1, 2, 4, 6, 8, 10, 12}) b->Arg(decks);
}

void BM_DealTheShoe(benchmark::State& state) {
  const auto decks = static_cast<int16_t>(state.range(0));
  const int n = decks * 52;
  ulvarine::DealingShoeOfCards dealer;
  dealer.CreateAStandardShoe(decks);
  const auto shoe = dealer.CardList();
  std::vector<CardPtr> dealt;
  int64_t told = 0;
  dealer.ThisCardWasDealt().Connect([&](const CardPtr& c) {
    told += c->ActualValue();
    dealt.push_back(c);
  });
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) dealer.goDealACard();
    shoe->AppendRange(std::exchange(dealt, {}));
    benchmark::DoNotOptimize(told);
  }
  if (dealer.NumberOfCards() != n) state.SkipWithError("cards lost");
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DealTheShoe)->Apply(DealCases);

// The same cards off the back of a vector, each announced through the same kind of event.
void BM_Baseline_DealPopBackEvent(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0)) * 52;
  std::vector<CardPtr> cards = PlainCards(static_cast<int>(state.range(0)));
  rt::Event<const CardPtr&> dealtEvent;
  std::vector<CardPtr> dealt;
  int64_t told = 0;
  dealtEvent.Connect([&](const CardPtr& c) {
    told += c->ActualValue();
    dealt.push_back(c);
  });
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      CardPtr card;
      if (!cards.empty()) {
        card = std::move(cards.back());
        cards.pop_back();
      }
      dealtEvent.Raise(card);
    }
    cards = std::exchange(dealt, {});
    benchmark::DoNotOptimize(told);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Baseline_DealPopBackEvent)->Apply(DealCases);

// A bare pop_back handing each card straight to the handler.
void BM_Baseline_DealPopBack(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0)) * 52;
  std::vector<CardPtr> cards = PlainCards(static_cast<int>(state.range(0)));
  std::vector<CardPtr> dealt;
  int64_t told = 0;
  auto handler = [&](const CardPtr& c) {
    told += c->ActualValue();
    dealt.push_back(c);
  };
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      CardPtr card;
      if (!cards.empty()) {
        card = std::move(cards.back());
        cards.pop_back();
      }
      handler(card);
    }
    cards = std::exchange(dealt, {});
    benchmark::DoNotOptimize(told);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Baseline_DealPopBack)->Apply(DealCases);

// ---------------------------------------------------------------- .SHO files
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

// The raw read, and the same cards made from it: one object per shoe entry with the suit,
// raw and actual value of the card entry it points at.
void BM_Baseline_ReadShoeFileAndMakeCards(benchmark::State& state) {
  const int decks = static_cast<int>(state.range(0));
  const std::string name = ShoeFile(decks);
  const std::string path = (Folder() / name).string();
  std::vector<uint8_t> bytes(fs::file_size(path));
  const size_t size = static_cast<size_t>(decks) * 52;
  const size_t pointersAt = 2 + 5 + 10;  // after the description "bench" and five numbers
  const size_t cardsAt = pointersAt + 4 * static_cast<size_t>(ulvarine::ShoeFilePointerEntries(static_cast<int16_t>(size)));
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
    std::vector<CardPtr> cards;
    for (size_t i = 0; i < size; ++i) {
      int16_t p, entry[3];
      std::memcpy(&p, bytes.data() + pointersAt + 4 * i, 2);
      std::memcpy(entry, bytes.data() + cardsAt + 16 * static_cast<size_t>(p), 6);
      auto card = std::make_shared<playCard>();
      card->Suit(entry[1]);
      card->RawValue(entry[0]);
      card->ActualValue(entry[2]);
      cards.push_back(std::move(card));
    }
    benchmark::DoNotOptimize(cards.size());
  }
}
BENCHMARK(BM_Baseline_ReadShoeFileAndMakeCards)->Arg(8)->Arg(12);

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

// The floor of a safe save: the same bytes written by hand the same safe way.
void BM_Baseline_SafeWriteShoeFile(benchmark::State& state) {
  const std::vector<uint8_t> bytes = FileBytes(ShoeFile(static_cast<int>(state.range(0))));
  const fs::path target = Folder() / "hand.SHO";
  for (auto _ : state) bench::SaveByHand(target, bytes);
}
BENCHMARK(BM_Baseline_SafeWriteShoeFile)->Arg(8)->Arg(12);

}  // namespace
