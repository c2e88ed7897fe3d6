// The drawn shuffle machines against their baselines, in one run:
//   a card's step of a 208-card LoadTheShelves     vs a plain fill of the framework's area
//   a card move of a drawn 312-card box shuffle    vs a plain fill of the box's area
//   the drawn box shuffle, per card move           vs the bare model's, per card move
// Each step is shown on an offscreen window and its paint events run (Qt's pump); pauses
// take no time. A machine benchmark's iteration is one step of a run (StepTimer), so its
// time reads against the one fill of its baseline directly.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>

#include "forms/services.h"
#include "nembrook/CardInputHopper.h"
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

// Times a machine's steps one an iteration. The machines run a whole load or shuffle in
// one call, raising an event at each step; `Step` (called from that event) ends one
// iteration and starts the next, so a benchmark's time is a step's, and every step of a
// run is timed. `Run` makes the runs, their preparations untimed (a step event there
// counts nothing), until the iterations are done; the rest of the last run goes untimed.
class StepTimer {
 public:
  explicit StepTimer(benchmark::State& state) : state_(state), more_(state.KeepRunning()) {}
  void Step() {
    if (timing_ && more_) more_ = state_.KeepRunning();
  }
  template <class Prepare, class Work>
  void Run(Prepare prepare, Work work) {
    while (more_) {
      state_.PauseTiming();
      timing_ = false;
      prepare();
      timing_ = true;
      state_.ResumeTiming();
      work();
    }
    timing_ = false;
  }

 private:
  benchmark::State& state_;
  bool more_;
  bool timing_ = false;
};

void BM_LoadTheShelvesCardStep(benchmark::State& state) {
  Setup();
  nembrook::ShuffleFramework framework;
  framework.show();
  QApplication::processEvents();
  StepTimer timer(state);
  // After the shelves have taken the card: the framework's own connection comes first.
  auto* hopper = framework.findChild<nembrook::CardInputHopper*>();
  const auto step = QObject::connect(hopper, &nembrook::CardInputHopper::HereIsACard, [&] { timer.Step(); });
  bool loaded = false;
  timer.Run(
      [&] {
        if (loaded) {
          framework.UnloadYourShelves();
          framework.PleaseGiveMeTheShuffledCards();
        }
        framework.InputACardsFile(4);
        QApplication::processEvents();
      },
      [&] {
        framework.LoadTheShelves();
        QApplication::processEvents();  // the last steps' paints
        loaded = true;
      });
  QObject::disconnect(step);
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
  StepTimer timer(state);
  auto c = box.Model().aCardWasReceived.Connect([&](auto, const auto&) { timer.Step(); });
  timer.Run(
      [&] {
        box.ShuffleTheseCards(Cards(312));
        QApplication::processEvents();
      },
      [&] {
        box.PressYourGreenButton();
        QApplication::processEvents();
      });
  c.Disconnect();
}

void BM_BoxShuffleCardMoveBareModel(benchmark::State& state) {
  Setup();
  vantorel::SMBOXObject model;
  StepTimer timer(state);
  auto c = model.aCardWasReceived.Connect([&](auto, const auto&) { timer.Step(); });
  model.OKToRaiseEvents(true);
  std::shared_ptr<ulvarine::aBunchOfCards> cards;
  timer.Run([&] { cards = Cards(312); }, [&] { model.ShuffleThisBunchOfCards(cards); });
  c.Disconnect();
}

BENCHMARK(BM_FrameworkAreaFill);
BENCHMARK(BM_LoadTheShelvesCardStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoxAreaFill);
BENCHMARK(BM_BoxShuffleCardMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoxShuffleCardMoveBareModel)->Unit(benchmark::kMicrosecond);

}  // namespace
