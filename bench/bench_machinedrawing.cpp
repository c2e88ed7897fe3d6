// The drawn shuffle machines against their baselines, in one run:
//   a card's step of a 208-card LoadTheShelves     vs a plain fill of the framework's area
//   a card move of a drawn 312-card box shuffle    vs a plain fill of the box's area
//   the drawn box shuffle, per card move           vs the bare model's, per card move
// Each step is shown on an offscreen window and its paint events run (Qt's pump); pauses
// take no time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>

#include "forms/services.h"
#include "nembrook/SMBox_Shuffler.h"
#include "nembrook/ShuffleFramework.h"
#include "rt/pump.h"
#include "rt/testing/scratch.h"
#include "ulvarine/CardPersistence.h"
#include "ulvarine/aCardsFile.h"

namespace {

std::shared_ptr<ulvarine::aBunchOfCards> Cards(int count) {
  auto b = ulvarine::NewBunchOfCards();
  for (int i = 1; i <= count; ++i) {
    auto c = std::make_shared<ulvarine::playCard>();
    c->RawValue(static_cast<int16_t>(100 + i % 13 + 1));
    b->HereIsACard(c);
  }
  return b;
}

void Setup() {
  static bool done = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench_machinedrawing";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    forms::InstallQtServices();
    rt::PauseTimer::SetZeroTime(true);
    rt::testing::ProcessStartFolder("bench-machinedrawing");
    ulvarine::aCardsFile file;
    file.HereAreSomeCards(Cards(209));
    ulvarine::SharedCardFileScope shared("King4DeckOrder1.Cards");
    file.SaveYourSelf();
    return true;
  }();
  (void)done;
}

void Fill(benchmark::State& state, QSize area) {
  Setup();
  QImage image(area, QImage::Format_RGB32);
  int shade = 0;
  for (auto _ : state) {
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(0, ++shade & 0xFF, 0));
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_FrameworkAreaFill(benchmark::State& state) {
  Setup();
  Fill(state, nembrook::ShuffleFramework().size());
}

void BM_LoadTheShelvesCardStep(benchmark::State& state) {
  Setup();
  nembrook::ShuffleFramework framework;
  framework.show();
  QApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    framework.InputACardsFile(4);
    QApplication::processEvents();
    state.ResumeTiming();
    framework.LoadTheShelves();
    QApplication::processEvents();  // the last steps' paints
    state.PauseTiming();
    framework.UnloadYourShelves();
    framework.PleaseGiveMeTheShuffledCards();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 208);
}

void BM_BoxAreaFill(benchmark::State& state) {
  Setup();
  Fill(state, nembrook::SMBox_Shuffler().size());
}


void BM_BoxShuffleCardMove(benchmark::State& state) {
  Setup();
  nembrook::SMBox_Shuffler box;
  box.show();
  box.InitializeShuffleMachine();
  box.OKToRaiseEvents(true);
  int64_t moves = 0;
  auto c = box.Model().aCardWasReceived.Connect([&](auto, const auto&) { ++moves; });
  for (auto _ : state) {
    state.PauseTiming();
    box.ShuffleTheseCards(Cards(312));
    QApplication::processEvents();
    state.ResumeTiming();
    box.PressYourGreenButton();
    QApplication::processEvents();
  }
  c.Disconnect();
  state.SetItemsProcessed(moves);
}

void BM_BoxShuffleCardMoveBareModel(benchmark::State& state) {
  Setup();
  vantorel::SMBOXObject model;
  int64_t moves = 0;
  auto c = model.aCardWasReceived.Connect([&](auto, const auto&) { ++moves; });
  model.OKToRaiseEvents(true);
  for (auto _ : state) {
    state.PauseTiming();
    auto cards = Cards(312);
    state.ResumeTiming();
    model.ShuffleThisBunchOfCards(cards);
  }
  c.Disconnect();
  state.SetItemsProcessed(moves);
}

BENCHMARK(BM_FrameworkAreaFill);
BENCHMARK(BM_LoadTheShelvesCardStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxAreaFill);
BENCHMARK(BM_BoxShuffleCardMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxShuffleCardMoveBareModel)->Unit(benchmark::kMillisecond);

}  // namespace
