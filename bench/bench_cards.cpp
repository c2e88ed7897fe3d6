// The card collection's reorderings and moves on 416 and 624 cards, and .Cards save and
// load, each beside a baseline on the same card pointers or the same bytes (a save also
// beside the same bytes saved safely by hand).
//
// Random orders are measured against the limit of a random order: a Fisher-Yates shuffle
// of a byte shoe with an inline xoshiro256** and Lemire's draw (the generator and the
// draw of rt::RandomNumberSource, written out here).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/file.h"
#include "rt/random.h"
#include "savebyhand.h"
#include "ulvarine/ulvarine.h"

namespace {

namespace fs = std::filesystem;
using ulvarine::aCardsFile;
using ulvarine::BunchOfCards;
using ulvarine::CardEnumeration;
using ulvarine::playCard;

std::shared_ptr<BunchOfCards> Shoe(int64_t n) {
  auto b = std::make_shared<BunchOfCards>();
  ulvarine::aDeckOfCards deck;
  for (int64_t i = 0; i < n / 52; ++i)
    deck.MakeUpTheDeck(ulvarine::TypeOfCardDeck::Standard52CardDeck, ulvarine::BoxCardOrderPossibilities::AK_AK_KA_KA);
  b->AppendThisBunchOfCardsToOurCards(deck.GimmeTheCards());
  int16_t k = 0;
  for (const auto& c : b->NewEnum()) c->CardInShoe(++k);
  return b;
}

CardEnumeration Pointers(int64_t n) { return Shoe(n)->NewEnum(); }

// xoshiro256** seeded as rt::RandomNumberSource seeds it, with Lemire's unbiased draw.
struct InlineXoshiro {
  uint64_t s[4];
  explicit InlineXoshiro(uint64_t seed) {
    for (auto& x : s) {
      uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      x = z ^ (z >> 31);
    }
  }
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t Next() {
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
  uint32_t Below(uint32_t range) {
    uint64_t m = (Next() >> 32) * range;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < range) {
      const uint32_t threshold = static_cast<uint32_t>(-range) % range;
      while (low < threshold) {
        m = (Next() >> 32) * range;
        low = static_cast<uint32_t>(m);
      }
    }
    return static_cast<uint32_t>(m >> 32);
  }
};

std::vector<uint8_t> ByteShoe(int64_t n) {
  std::vector<uint8_t> shoe(static_cast<size_t>(n));
  for (size_t i = 0; i < shoe.size(); ++i) shoe[i] = static_cast<uint8_t>(1 + i % 52);
  return shoe;
}

// ---------------------------------------------------------------- random order
// The limit: Fisher-Yates with the inline generator on a byte shoe.
void BM_Limit_FisherYates(benchmark::State& state) {
  auto shoe = ByteShoe(state.range(0));
  InlineXoshiro random(42);
  for (auto _ : state) {
    for (size_t i = shoe.size() - 1; i > 0; --i) std::swap(shoe[i], shoe[random.Below(static_cast<uint32_t>(i + 1))]);
    benchmark::DoNotOptimize(shoe.data());
  }
}
BENCHMARK(BM_Limit_FisherYates)->Arg(416)->Arg(624);

// The same shuffle of the same shoe, drawing from rt::RandomNumberSource.
void BM_FisherYates_RandomNumberSource(benchmark::State& state) {
  auto shoe = ByteShoe(state.range(0));
  rt::RandomNumberSource random(42);
  for (auto _ : state) {
    for (size_t i = shoe.size() - 1; i > 0; --i) std::swap(shoe[i], shoe[random.Below(static_cast<uint32_t>(i + 1))]);
    benchmark::DoNotOptimize(shoe.data());
  }
}
BENCHMARK(BM_FisherYates_RandomNumberSource)->Arg(416)->Arg(624);

// The collection's random order: each draw moves the card drawn to the top.
void BM_RandomlyOrderYourCards(benchmark::State& state) {
  auto b = Shoe(state.range(0));
  rt::LibraryRandom("ulvarine").Replace(std::make_shared<rt::RandomNumberSource>(42));
  for (auto _ : state) {
    b->RandomlyOrderYourCards();
    benchmark::DoNotOptimize(b->NumberOfCards());
  }
  rt::LibraryRandom("ulvarine").Reset();
}
BENCHMARK(BM_RandomlyOrderYourCards)->Arg(416)->Arg(624);

// The same algorithm written by hand: a draw from 1..n and a move of that place to the top.
void BM_Baseline_DrawAndMoveToTop(benchmark::State& state) {
  auto cards = Pointers(state.range(0));
  const auto n = static_cast<int16_t>(cards.size());
  InlineXoshiro random(42);
  std::vector<int16_t> order(cards.size());
  CardEnumeration out(cards.size());
  for (auto _ : state) {
    for (int16_t i = 0; i < n; ++i) order[static_cast<size_t>(i)] = i;
    for (int16_t i = 0; i < n; ++i) {
      const auto r = static_cast<int16_t>(1 + random.Below(static_cast<uint32_t>(n)));
      std::rotate(order.begin(), order.begin() + (r - 1), order.begin() + r);
    }
    for (int16_t i = 0; i < n; ++i) out[static_cast<size_t>(i)] = std::move(cards[static_cast<size_t>(order[static_cast<size_t>(i)])]);
    cards.swap(out);
    benchmark::DoNotOptimize(cards.size());
  }
}
BENCHMARK(BM_Baseline_DrawAndMoveToTop)->Arg(416)->Arg(624);

// ---------------------------------------------------------------- sort
// A random order of raw values first, then the sort: the reordering is the same on both sides.
void BM_SortYourself(benchmark::State& state) {
  auto b = Shoe(state.range(0));
  rt::LibraryRandom("ulvarine").Replace(std::make_shared<rt::RandomNumberSource>(7));
  b->RandomlyOrderYourCards();
  const CardEnumeration mixed = b->NewEnum();
  for (auto _ : state) {
    auto sorted = std::make_shared<BunchOfCards>();
    for (const auto& c : mixed) sorted->HereIsACard(c);
    sorted->SortYourself(ulvarine::SortOrderPossibilities::SortYourCardsAscendingly);
    benchmark::DoNotOptimize(sorted->NumberOfCards());
  }
  rt::LibraryRandom("ulvarine").Reset();
}
BENCHMARK(BM_SortYourself)->Arg(52)->Arg(416)->Arg(624);

void BM_Baseline_StableSort(benchmark::State& state) {
  auto b = Shoe(state.range(0));
  rt::LibraryRandom("ulvarine").Replace(std::make_shared<rt::RandomNumberSource>(7));
  b->RandomlyOrderYourCards();
  const CardEnumeration mixed = b->NewEnum();
  for (auto _ : state) {
    CardEnumeration sorted;
    for (const auto& c : mixed) sorted.push_back(c);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& x, const auto& y) { return x->RawValue() > y->RawValue(); });
    benchmark::DoNotOptimize(sorted.size());
  }
  rt::LibraryRandom("ulvarine").Reset();
}
BENCHMARK(BM_Baseline_StableSort)->Arg(52)->Arg(416)->Arg(624);

// ---------------------------------------------------------------- cut
void BM_CutTheCards(benchmark::State& state) {
  auto b = Shoe(state.range(0));
  auto at = static_cast<int16_t>(state.range(0) / 3);
  for (auto _ : state) {
    b->CutTheCards(at);
    benchmark::DoNotOptimize(b->NumberOfCards());
  }
}
BENCHMARK(BM_CutTheCards)->Arg(416)->Arg(624);

void BM_Baseline_Rotate(benchmark::State& state) {
  auto cards = Pointers(state.range(0));
  auto at = state.range(0) / 3;
  for (auto _ : state) {
    std::rotate(cards.begin(), cards.begin() + at, cards.end());
    benchmark::DoNotOptimize(cards.size());
  }
}
BENCHMARK(BM_Baseline_Rotate)->Arg(416)->Arg(624);

// ---------------------------------------------------------------- strip
void BM_StripYourself(benchmark::State& state) {
  auto b = Shoe(state.range(0));
  for (auto _ : state) {
    b->StripYourself(ulvarine::CardStripSpecifics::Small);
    benchmark::DoNotOptimize(b->NumberOfCards());
  }
}
BENCHMARK(BM_StripYourself)->Arg(416)->Arg(624);

void BM_Baseline_PacketReverse(benchmark::State& state) {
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
    benchmark::DoNotOptimize(cards.size());
  }
}
BENCHMARK(BM_Baseline_PacketReverse)->Arg(416)->Arg(624);

// ---------------------------------------------------------------- append and take
// Every card from one collection to the other and back: two appends per iteration.
void BM_AppendAllCards(benchmark::State& state) {
  std::shared_ptr<ulvarine::aBunchOfCards> a = Shoe(state.range(0));
  std::shared_ptr<ulvarine::aBunchOfCards> b = std::make_shared<BunchOfCards>();
  for (auto _ : state) {
    b->AppendThisBunchOfCardsToOurCards(a);
    a->AppendThisBunchOfCardsToOurCards(b);
    benchmark::DoNotOptimize(a->NumberOfCards());
  }
}
BENCHMARK(BM_AppendAllCards)->Arg(416)->Arg(624);

// Every card off the top into a new collection, then appended back.
void BM_TakeAllCardsOffTheTop(benchmark::State& state) {
  std::shared_ptr<ulvarine::aBunchOfCards> a = Shoe(state.range(0));
  auto n = static_cast<int16_t>(state.range(0));
  for (auto _ : state) {
    a->AppendThisBunchOfCardsToOurCards(a->TakeCardsOffTheTop(n));
    benchmark::DoNotOptimize(a->NumberOfCards());
  }
}
BENCHMARK(BM_TakeAllCardsOffTheTop)->Arg(416)->Arg(624);

void BM_Baseline_MoveAllPointers(benchmark::State& state) {
  auto a = Pointers(state.range(0));
  CardEnumeration b;
  for (auto _ : state) {
    b.insert(b.end(), std::make_move_iterator(a.begin()), std::make_move_iterator(a.end()));
    a.clear();
    a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
    b.clear();
    benchmark::DoNotOptimize(a.size());
  }
}
BENCHMARK(BM_Baseline_MoveAllPointers)->Arg(416)->Arg(624);

// Discards back under the shoe: a quarter of the cards off the top, one at a time as a
// round deals them, then appended to the (non-empty) rest.
void BM_AppendDiscardsToTheShoe(benchmark::State& state) {
  std::shared_ptr<ulvarine::aBunchOfCards> shoe = Shoe(state.range(0));
  const auto quarter = static_cast<int16_t>(state.range(0) / 4);
  for (auto _ : state) {
    auto discards = std::make_shared<BunchOfCards>();
    for (int16_t i = 0; i < quarter; ++i) discards->HereIsACard(shoe->SnatchTheTopCard());
    shoe->AppendThisBunchOfCardsToOurCards(discards);
    benchmark::DoNotOptimize(shoe->NumberOfCards());
  }
}
BENCHMARK(BM_AppendDiscardsToTheShoe)->Arg(416)->Arg(624);

void BM_Baseline_AppendDiscardsToTheShoe(benchmark::State& state) {
  auto shoe = Pointers(state.range(0));
  const size_t quarter = static_cast<size_t>(state.range(0) / 4);
  size_t top = 0;  // a ring over the vector: the top moves down as cards are dealt
  const size_t n = shoe.size();
  CardEnumeration ring(shoe);
  for (auto _ : state) {
    CardEnumeration discards;
    for (size_t i = 0; i < quarter; ++i) discards.push_back(std::move(ring[(top + i) % n]));
    for (size_t i = 0; i < quarter; ++i) ring[(top + i) % n] = std::move(discards[i]);
    top = (top + quarter) % n;
    benchmark::DoNotOptimize(ring.size());
  }
}
BENCHMARK(BM_Baseline_AppendDiscardsToTheShoe)->Arg(416)->Arg(624);

// ---------------------------------------------------------------- .Cards save and load
// The shared card file in a start folder of the benchmark's own, removed afterwards.
class SharedFile {
 public:
  SharedFile() {
    folder_ = fs::temp_directory_path() / ("orvane-bench-cards-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    rt::SetStartFolder(folder_);
    file_.emplace("bench.Cards");
  }
  const fs::path& Folder() const { return folder_; }
  ~SharedFile() {
    file_.reset();  // closed before its folder goes
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

 private:
  fs::path folder_;
  std::optional<ulvarine::SharedCardFileScope> file_;
};

std::shared_ptr<aCardsFile> CardsFile(int64_t n) {
  auto file = std::make_shared<aCardsFile>();
  file->HereAreSomeCards(Shoe(n));
  return file;
}

void BM_CardsFileSave(benchmark::State& state) {
  SharedFile shared;
  auto file = CardsFile(state.range(0));
  for (auto _ : state) file->SaveYourSelf();
}
BENCHMARK(BM_CardsFileSave)->Arg(416)->Arg(624);

// A load keeps at most 416 cards.
void BM_CardsFileLoad(benchmark::State& state) {
  SharedFile shared;
  CardsFile(state.range(0))->SaveYourSelf();
  for (auto _ : state) {
    aCardsFile file;
    file.LoadYourSelf();
    benchmark::DoNotOptimize(file.NumberOfCards());
  }
}
BENCHMARK(BM_CardsFileLoad)->Arg(416);

// The same bytes written and read in one transfer on the same channel.
std::vector<uint8_t> FileBytes(int64_t n) {
  rt::RecordWriter w;
  auto file = CardsFile(n);
  rt::WriteFields(w, ulvarine::CardsFileHeaderBlock{{ulvarine::kOrvaneFileStamp, 692169}, "a .Cards File", file->NumberOfCards()});
  for (const auto& c : file->NewEnum()) rt::WriteFields(w, c->Data());
  return w.Bytes();
}

void BM_Baseline_PlainWrite(benchmark::State& state) {
  SharedFile shared;
  auto bytes = FileBytes(state.range(0));
  for (auto _ : state) {
    ulvarine::SharedCardFileSeek(1);
    ulvarine::SharedCardFilePut(bytes);
    ulvarine::SharedCardFileTruncate();
  }
}
BENCHMARK(BM_Baseline_PlainWrite)->Arg(416)->Arg(624);

// The floor of a safe save: the same bytes written by hand the same safe way.
void BM_Baseline_SafeWriteByHand(benchmark::State& state) {
  SharedFile shared;
  const auto bytes = FileBytes(state.range(0));
  const auto target = shared.Folder() / "hand.Cards";
  for (auto _ : state) bench::SaveByHand(target, bytes);
}
BENCHMARK(BM_Baseline_SafeWriteByHand)->Arg(416)->Arg(624);

void BM_Baseline_PlainRead(benchmark::State& state) {
  SharedFile shared;
  auto bytes = FileBytes(state.range(0));
  ulvarine::SharedCardFilePut(bytes);
  for (auto _ : state) {
    ulvarine::SharedCardFileSeek(1);
    ulvarine::SharedCardFileGet(bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_Baseline_PlainRead)->Arg(416);

// The same bytes read in one transfer, and the same cards made from them: one object per
// record with the record's raw value, in a list.
void BM_Baseline_ReadAndMakeCards(benchmark::State& state) {
  SharedFile shared;
  auto bytes = FileBytes(state.range(0));
  ulvarine::SharedCardFilePut(bytes);
  const size_t header = bytes.size() - static_cast<size_t>(state.range(0)) * ulvarine::kCardDataLength;
  const size_t rawAt = 2 + 2 + 2 + 50 + 2 + 48 + 2 + 4 + 2;  // the raw value's place in a record
  for (auto _ : state) {
    ulvarine::SharedCardFileSeek(1);
    ulvarine::SharedCardFileGet(bytes);
    CardEnumeration cards;
    for (size_t at = header; at + ulvarine::kCardDataLength <= bytes.size(); at += ulvarine::kCardDataLength) {
      auto card = std::make_shared<playCard>();
      int16_t raw;
      std::memcpy(&raw, bytes.data() + at + rawAt, 2);
      card->RawValue(raw);
      cards.push_back(std::move(card));
    }
    benchmark::DoNotOptimize(cards.size());
  }
}
BENCHMARK(BM_Baseline_ReadAndMakeCards)->Arg(416);

}  // namespace
