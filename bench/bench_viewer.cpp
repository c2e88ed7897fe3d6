// The card-shoe viewer's grid against its baseline, in one run:
//   416 cards shown the first time (every picture element loaded, every picture made, the
//   grid laid out) vs 416 plain labels made and given the same pictures from a cache
//   the same 416 cards shown again (the elements reused) vs the same pictures set again on
//   the 416 labels
// The layout's event pump is a no-op. The benchmarks make their own offscreen QApplication
// and read the build's card faces.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "forms/picture.h"
#include "forms/services.h"
#include "palvuren/ShoeViewer.h"
#include "parvanel/DisplayControl.h"
#include "rt/msgbox.h"
#include "rt/path.h"
#include "rt/pump.h"
#include "rt/testing/scratch.h"

namespace {

namespace fs = std::filesystem;

// Runs its body once per process, through the initializer of a function-local static; every later
// call only reads `done`. setenv's last argument 0 keeps any QT_QPA_PLATFORM already set. The
// QApplication is never deleted. Stuff/Cards.Bmp and Messages.Bjf are copied into a fresh start
// folder, overwriting earlier copies.
void Setup() {
  static bool done = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Static so that argc and argv outlive the QApplication, which keeps references to them for
    // its whole life.
    static int argc = 1;
    static char name[] = "bench_viewer";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    forms::InstallQtServices();
    const fs::path start = rt::testing::ProcessStartFolder("bench-viewer").Path();
    fs::create_directories(start / "Stuff");
    fs::copy_file(fs::path(ORVANE_CARD_FACES) / "csdh" / "Stuff" / "Cards.Bmp", start / "Stuff" / "Cards.Bmp",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(ORVANE_MESSAGES, start / "Messages.Bjf", fs::copy_options::overwrite_existing);
    rt::SetStartFolder(start);
    rt::SetEventPump([] {});
    return true;
  }();
  (void)done;
}

constexpr int kCards = 416;

// The suit cycles 1 to 4 every 13 cards, and the raw value is 100 times the suit plus the rank.
// For example, i = 14 gives suit 2 and raw value 202, and i = 52 starts the same 52-card pattern
// again.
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

// The pictures are made with Stuff as the current folder, which is given back afterwards. Index
// (suit-1)*13 + (v-1) matches i % 52 in the label loops: i = 14 is suit 2, v = 2, index 14.
std::vector<QPixmap> CachedPictures() {
  rt::ChDir("Stuff");
  parvanel::DisplayControl source;
  std::vector<QPixmap> cache;
  for (int16_t suit = 1; suit <= 4; ++suit)
    for (int16_t v = 1; v <= 13; ++v) cache.push_back(QPixmap::fromImage(forms::ToQImage(source.FlipToThisCard(v, suit))));
  rt::ChDir("..");
  return cache;
}

void BM_ViewerShows416CardsFirstTime(benchmark::State& state) {
  Setup();
  auto cards = EightDecks();
  palvuren::ShoeViewer& viewer = palvuren::TheShoeViewer();
  // Each pass first unloads the previous display cards, so every pass pays the full first-time
  // cost.
  for (auto _ : state) {
    viewer.UnloadAnyOldDisplayCards();
    viewer.HereIsABunchOfCards(cards);
    viewer.menuRefresh_Click();
    // DoNotOptimize keeps the shoe size read, so the work before it counts.
    benchmark::DoNotOptimize(viewer.CurrentShoeSize());
  }
}
BENCHMARK(BM_ViewerShows416CardsFirstTime)->Unit(benchmark::kMillisecond);

void BM_PlainLabels416First(benchmark::State& state) {
  Setup();
  std::vector<QPixmap> cache = CachedPictures();
  QWidget canvas;
  // 52 labels per row, 17 px apart, rows 61 px apart. The last card (i = 415) lands at x 867, y
  // 427 and ends at 931 by 517, inside 1340 by 600. The canvas is never shown.
  canvas.resize(1340, 600);
  for (auto _ : state) {
    std::vector<QLabel*> labels;
    labels.reserve(kCards);
    for (int i = 0; i < kCards; ++i) {
      auto* l = new QLabel(&canvas);
      l->setPixmap(cache[static_cast<size_t>(i % 52)]);
      l->setGeometry(i % 52 * 17, i / 52 * 61, 64, 90);
      l->show();
      labels.push_back(l);
    }
    benchmark::DoNotOptimize(labels.data());
    // Deleted inside the pass so that every pass makes its labels anew.
    for (QLabel* l : labels) delete l;
  }
}
BENCHMARK(BM_PlainLabels416First)->Unit(benchmark::kMillisecond);

void BM_ViewerShows416CardsAgain(benchmark::State& state) {
  Setup();
  auto cards = EightDecks();
  palvuren::ShoeViewer& viewer = palvuren::TheShoeViewer();
  // A warm-up outside the timed loop, so the timed passes reuse the elements this first showing
  // made.
  viewer.UnloadAnyOldDisplayCards();
  viewer.HereIsABunchOfCards(cards);
  viewer.menuRefresh_Click();
  for (auto _ : state) {
    viewer.HereIsABunchOfCards(cards);
    viewer.menuRefresh_Click();
    benchmark::DoNotOptimize(viewer.CurrentShoeSize());
  }
}
BENCHMARK(BM_ViewerShows416CardsAgain)->Unit(benchmark::kMillisecond);

void BM_PlainLabels416Again(benchmark::State& state) {
  Setup();
  std::vector<QPixmap> cache = CachedPictures();
  QWidget canvas;
  canvas.resize(1340, 600);
  std::vector<QLabel*> labels;
  // The labels are made once and untimed. They are children of the canvas, so they are deleted
  // with it when the function returns.
  for (int i = 0; i < kCards; ++i) labels.push_back(new QLabel(&canvas));
  for (auto _ : state) {
    for (int i = 0; i < kCards; ++i) {
      labels[static_cast<size_t>(i)]->setPixmap(cache[static_cast<size_t>(i % 52)]);
      labels[static_cast<size_t>(i)]->setGeometry(i % 52 * 17, i / 52 * 61, 64, 90);
      labels[static_cast<size_t>(i)]->show();
    }
    benchmark::DoNotOptimize(labels.data());
  }
}
BENCHMARK(BM_PlainLabels416Again)->Unit(benchmark::kMillisecond);

}  // namespace
