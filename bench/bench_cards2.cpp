// The second card library's collection on 416 and 624 cards: random order, sort, cut,
// strip, a hand-over across the two libraries, taking every card off the top, and .Cards
// save and load, each beside a baseline on the same card pointers or the same bytes (a
// save also beside the same bytes saved safely by hand).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "rt/file.h"
#include "rt/random.h"
#include "savebyhand.h"
#include "sandrevel/sandrevel.h"
#include "ulvarine/ulvarine.h"

namespace {

using sandrevel::BunchOfCards2;
using ulvarine::CardEnumeration;

// A shoe of whole decks, numbered by place, in a collection of the second library.
std::shared_ptr<BunchOfCards2> Shoe(int64_t n) {
  auto b = std::make_shared<BunchOfCards2>();
  ulvarine::aDeckOfCards deck;
  for (int64_t i = 0; i < n / 52; ++i)
    deck.MakeUpTheDeck(ulvarine::TypeOfCardDeck::Standard52CardDeck, ulvarine::BoxCardOrderPossibilities::AK_AK_KA_KA);
  b->AppendThisBunchOfCardsToOurCards(deck.GimmeTheCards());
  int16_t k = 0;
  for (const auto& c : b->NewEnum()) c->CardInShoe(++k);
  return b;
}

CardEnumeration Pointers(int64_t n) { return Shoe(n)->NewEnum(); }

// ---------------------------------------------------------------- random order
void BM_Cards2_RandomlyOrderYourCards(benchmark::State& state) {
  auto b = Shoe(state.range(0));
  rt::LibraryRandom("sandrevel").Replace(std::make_shared<rt::RandomNumberSource>(42));
  for (auto _ : state) b->RandomlyOrderYourCards();
}
BENCHMARK(BM_Cards2_RandomlyOrderYourCards)->Arg(416)->Arg(624);

void BM_Cards2_Baseline_FisherYates(benchmark::State& state) {
  auto cards = Pointers(state.range(0));
  rt::RandomNumberSource random(42);
  for (auto _ : state) {
    for (size_t i = cards.size() - 1; i > 0; --i) std::swap(cards[i], cards[random.Below(static_cast<uint32_t>(i + 1))]);
    benchmark::DoNotOptimize(cards.data());
  }
}
BENCHMARK(BM_Cards2_Baseline_FisherYates)->Arg(416)->Arg(624);

// ---------------------------------------------------------------- sort
// Each pass sorts the other way round, so every pass has cards to exchange.
void BM_Cards2_SortYourself(benchmark::State& state) {
  auto b = Shoe(state.range(0));
  bool up = true;
  for (auto _ : state) {
    b->SortYourself(up ? ulvarine::SortOrderPossibilities::SortYourCardsAscendingly
                       : ulvarine::SortOrderPossibilities::SortYourCardsDescendingly);
    up = !up;
  }
}
BENCHMARK(BM_Cards2_SortYourself)->Arg(416)->Arg(624);

void BM_Cards2_Baseline_StableSortByRawValue(benchmark::State& state) {
  auto cards = Pointers(state.range(0));
  bool up = true;
  for (auto _ : state) {
    std::stable_sort(cards.begin(), cards.end(), [up](const auto& a, const auto& b) {
      return up ? a->RawValue() > b->RawValue() : a->RawValue() < b->RawValue();
    });
    up = !up;
    benchmark::DoNotOptimize(cards.data());
  }
}
BENCHMARK(BM_Cards2_Baseline_StableSortByRawValue)->Arg(416)->Arg(624);

// ---------------------------------------------------------------- cut
void BM_Cards2_CutTheCards(benchmark::State& state) {
  auto b = Shoe(state.range(0));
  auto at = static_cast<int16_t>(state.range(0) / 3);
  for (auto _ : state) b->CutTheCards(at);
}
BENCHMARK(BM_Cards2_CutTheCards)->Arg(416)->Arg(624);

void BM_Cards2_Baseline_Rotate(benchmark::State& state) {
  auto cards = Pointers(state.range(0));
  auto at = state.range(0) / 3;
  for (auto _ : state) {
    std::rotate(cards.begin(), cards.begin() + at, cards.end());
    benchmark::DoNotOptimize(cards.data());
  }
}
BENCHMARK(BM_Cards2_Baseline_Rotate)->Arg(416)->Arg(624);

// ---------------------------------------------------------------- strip
void BM_Cards2_StripYourself(benchmark::State& state) {
  auto b = Shoe(state.range(0));
  for (auto _ : state) b->StripYourself(ulvarine::CardStripSpecifics::Small);
}
BENCHMARK(BM_Cards2_StripYourself)->Arg(416)->Arg(624);

void BM_Cards2_Baseline_PacketReverse(benchmark::State& state) {
  auto cards = Pointers(state.range(0));
  const size_t d = 3;
  for (auto _ : state) {
    CardEnumeration out;
    out.reserve(cards.size());
    for (size_t first = (cards.size() - 1) / d * d;; first -= d) {
      for (size_t i = first; i < std::min(cards.size(), first + d); ++i) out.push_back(std::move(cards[i]));
      if (first == 0) break;
    }
    cards.swap(out);
    benchmark::DoNotOptimize(cards.data());
  }
}
BENCHMARK(BM_Cards2_Baseline_PacketReverse)->Arg(416)->Arg(624);

// ---------------------------------------------------------------- hand-overs
// Every card from a first-library collection into a second-library one and back.
void BM_Cards2_CrossKindAppend(benchmark::State& state) {
  auto second = Shoe(state.range(0));
  auto first = std::make_shared<ulvarine::BunchOfCards>();
  for (auto _ : state) {
    first->AppendThisBunchOfCardsToOurCards(second);
    second->AppendThisBunchOfCardsToOurCards(first);
  }
}
BENCHMARK(BM_Cards2_CrossKindAppend)->Arg(416)->Arg(624);

// Every card off the top into a new collection, then appended back.
void BM_Cards2_TakeAllCardsOffTheTop(benchmark::State& state) {
  auto b = Shoe(state.range(0));
  auto n = static_cast<int16_t>(state.range(0));
  for (auto _ : state) b->AppendThisBunchOfCardsToOurCards(b->TakeCardsOffTheTop(n));
}
BENCHMARK(BM_Cards2_TakeAllCardsOffTheTop)->Arg(416)->Arg(624);

void BM_Cards2_Baseline_MoveAllPointers(benchmark::State& state) {
  auto a = Pointers(state.range(0));
  CardEnumeration b;
  for (auto _ : state) {
    b.insert(b.end(), std::make_move_iterator(a.begin()), std::make_move_iterator(a.end()));
    a.clear();
    a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
    b.clear();
    benchmark::DoNotOptimize(a.data());
  }
}
BENCHMARK(BM_Cards2_Baseline_MoveAllPointers)->Arg(416)->Arg(624);

// ---------------------------------------------------------------- .Cards save and load
class SharedFile {
 public:
  SharedFile() {
    folder_ = std::filesystem::temp_directory_path() / "orvane-bench-cards2";
    std::filesystem::create_directories(folder_);
    rt::SetStartFolder(folder_);
    file_.emplace("bench.Cards");
  }
  const std::filesystem::path& Folder() const { return folder_; }
  ~SharedFile() {
    file_.reset();  // closed before its folder goes
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

 private:
  std::filesystem::path folder_;
  std::optional<ulvarine::SharedCardFileScope> file_;
};

std::shared_ptr<sandrevel::aCardsFile> CardsFile(int64_t n) {
  auto file = std::make_shared<sandrevel::aCardsFile>();
  file->HereAreSomeCards(Shoe(n));
  return file;
}

void BM_Cards2_CardsFileSave(benchmark::State& state) {
  SharedFile shared;
  auto file = CardsFile(state.range(0));
  for (auto _ : state) file->SaveYourSelf();
}
BENCHMARK(BM_Cards2_CardsFileSave)->Arg(416)->Arg(624);

void BM_Cards2_CardsFileLoad(benchmark::State& state) {
  SharedFile shared;
  // A load keeps at most 416 cards; the 624-card file is read up to there.
  CardsFile(state.range(0))->SaveYourSelf();
  for (auto _ : state) {
    sandrevel::aCardsFile file;
    file.LoadYourSelf();
    benchmark::DoNotOptimize(file.NumberOfCards());
  }
}
BENCHMARK(BM_Cards2_CardsFileLoad)->Arg(416)->Arg(624);

std::vector<uint8_t> FileBytes(int64_t n) {
  rt::RecordWriter w;
  auto file = CardsFile(n);
  rt::WriteFields(w, ulvarine::CardsFileHeaderBlock{{ulvarine::kOrvaneFileStamp, 692169}, "a .Cards File", file->NumberOfCards()});
  for (const auto& c : file->NewEnum()) rt::WriteFields(w, c->Data());
  return w.Bytes();
}

void BM_Cards2_Baseline_PlainWrite(benchmark::State& state) {
  SharedFile shared;
  auto bytes = FileBytes(state.range(0));
  for (auto _ : state) {
    ulvarine::SharedCardFileSeek(1);
    ulvarine::SharedCardFilePut(bytes);
    ulvarine::SharedCardFileTruncate();
  }
}
BENCHMARK(BM_Cards2_Baseline_PlainWrite)->Arg(416)->Arg(624);

// The floor of a safe save: the same bytes written by hand the same safe way.
void BM_Cards2_Baseline_SafeWriteByHand(benchmark::State& state) {
  SharedFile shared;
  const auto bytes = FileBytes(state.range(0));
  const auto target = shared.Folder() / "hand.Cards";
  for (auto _ : state) bench::SaveByHand(target, bytes);
}
BENCHMARK(BM_Cards2_Baseline_SafeWriteByHand)->Arg(416)->Arg(624);

void BM_Cards2_Baseline_PlainRead(benchmark::State& state) {
  SharedFile shared;
  auto bytes = FileBytes(state.range(0));
  ulvarine::SharedCardFilePut(bytes);
  // As much as the load reads: the header and 416 records at most.
  bytes.resize(std::min<size_t>(bytes.size(), 25 + 416 * 132));
  for (auto _ : state) {
    ulvarine::SharedCardFileSeek(1);
    ulvarine::SharedCardFileGet(bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_Cards2_Baseline_PlainRead)->Arg(416)->Arg(624);

}  // namespace
