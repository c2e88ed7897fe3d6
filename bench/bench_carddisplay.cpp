// The rows of display cards against their baseline, in one run:
//   HereIsABunchOfCards of 416 cards, then ShowYourCards
//     vs placing 416 images in the same rows with the same pictures taken from a cache
//   416 single HereIsACard calls (each makes every picture again), reported only
// The benchmarks make their own offscreen QApplication and read the build's card faces.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "forms/hostwindow.h"
#include "forms/image.h"
#include "forms/picture.h"
#include "forms/services.h"
#include "parvanel/DisplayControl.h"
#include "rt/path.h"
#include "tessivar/aBunchOfDisplayCards.h"

namespace {

void Setup() {
  static bool done = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench_carddisplay";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    forms::InstallQtServices();
    rt::SetStartFolder(std::filesystem::path(ORVANE_CARD_FACES) / "start");
    return true;
  }();
  (void)done;
}

constexpr int kCards = 416;

std::shared_ptr<ulvarine::aBunchOfCards> EightDecks() {
  auto bunch = ulvarine::NewBunchOfCards();
  for (int i = 0; i < kCards; ++i) {
    auto c = std::make_shared<ulvarine::playCard>();
    int16_t suit = static_cast<int16_t>(1 + (i / 13) % 4);
    c->RawValue(static_cast<int16_t>(100 * suit + 1 + i % 13));
    c->Suit(suit);
    bunch->HereIsACard(c);
  }
  return bunch;
}

void BM_RowsOf416Cards(benchmark::State& state) {
  Setup();
  auto cards = EightDecks();
  for (auto _ : state) {
    forms::HostWindow host;
    auto* rows = host.Place<tessivar::aBunchOfDisplayCards>("Rows1", 0, 0);
    rows->ReadProperties(forms::PropertyBag());
    rows->HereIsABunchOfCards(cards);
    rows->ShowYourCards();
    benchmark::DoNotOptimize(rows->CardCount());
  }
}
BENCHMARK(BM_RowsOf416Cards)->Unit(benchmark::kMillisecond);

// The same rows of images, the pictures cut once and handed out from a cache.
void BM_RowsOf416CachedImages(benchmark::State& state) {
  Setup();
  rt::ChDir("Stuff");
  parvanel::DisplayControl source;
  std::vector<QPixmap> cache;
  for (int16_t suit = 1; suit <= 4; ++suit)
    for (int16_t v = 1; v <= 13; ++v) cache.push_back(QPixmap::fromImage(forms::ToQImage(source.FlipToThisCard(v, suit))));
  rt::ChDir("..");
  for (auto _ : state) {
    forms::HostWindow host;
    QWidget rows(&host);
    std::vector<forms::Image*> images;
    for (int i = 0; i < kCards; ++i) {
      auto* image = new forms::Image(&rows);
      image->setGeometry(0, 0, 75, 97);
      image->setVisible(false);
      image->Picture(cache[static_cast<size_t>(i % 52)]);
      images.push_back(image);
    }
    for (int i = 0; i < kCards; ++i) {
      images[static_cast<size_t>(i)]->move(static_cast<int>((i % 26) * 0.27 * 75), (i / 26) * 2 * 15);
      images[static_cast<size_t>(i)]->raise();
      images[static_cast<size_t>(i)]->setVisible(true);
    }
    benchmark::DoNotOptimize(images.size());
  }
}
BENCHMARK(BM_RowsOf416CachedImages)->Unit(benchmark::kMillisecond);

// Reported only: each call makes every picture again.
void BM_416SingleCardsHandedIn(benchmark::State& state) {
  Setup();
  auto cards = EightDecks();
  for (auto _ : state) {
    forms::HostWindow host;
    auto* rows = host.Place<tessivar::aBunchOfDisplayCards>("Rows1", 0, 0);
    rows->ReadProperties(forms::PropertyBag());
    for (const auto& card : cards->NewEnum()) rows->HereIsACard(card);
    benchmark::DoNotOptimize(rows->CardCount());
  }
}
BENCHMARK(BM_416SingleCardsHandedIn)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
