// The card pictures against their baselines, in one run:
//   FlipToThisCard                 vs copying a cached cell picture of the same size
//   the engine's draw into a box   vs setting the same cached picture on the box
//   the quarter turn of a card     vs a plain image rotation of the same picture
// The benchmarks make their own offscreen QApplication and read the build's card faces.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTransform>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "forms/picture.h"
#include "forms/services.h"
#include "mhCardDeck.h"
#include "parvanel/DisplayControl.h"
#include "rt/path.h"

namespace {

// The application, the build's faces as the start folder, and Qt's services; made once.
void Setup() {
  static bool done = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench_cardimage";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    forms::InstallQtServices();
    rt::SetStartFolder(std::filesystem::path(ORVANE_CARD_FACES) / "start");
    return true;
  }();
  (void)done;
}

struct DrawingSurface {
  QWidget form;
  std::shared_ptr<forms::PictureBox> box = std::make_shared<forms::PictureBox>(&form);
  std::shared_ptr<forms::PictureBox> scratch = std::make_shared<forms::PictureBox>(&form);
  std::shared_ptr<forms::PictureClip> clip = std::make_shared<forms::PictureClip>();
  tessivar::mhCardDeck engine;

  DrawingSurface() {
    box->resize(64, 90);
    clip->LoadPicture("Stuff\\Cards.Bmp");
    engine.UseThisPictureBoxAndThisPictureClip(box, clip);
  }
  ~DrawingSurface() {
    box->setParent(nullptr);
    scratch->setParent(nullptr);
  }
};

const int16_t kRaw[] = {101, 212, 307, 413, 110, 205, 309, 401};

void BM_FlipToThisCard(benchmark::State& state) {
  Setup();
  parvanel::DisplayControl source;
  int i = 0;
  for (auto _ : state) {
    int16_t raw = kRaw[i++ & 7];
    benchmark::DoNotOptimize(source.FlipToThisCard(raw % 100, raw / 100));
  }
}
BENCHMARK(BM_FlipToThisCard);

void BM_CopyCachedCell(benchmark::State& state) {
  Setup();
  parvanel::DisplayControl source;
  rt::Image cached[8];
  for (int i = 0; i < 8; ++i) cached[i] = source.FlipToThisCard(kRaw[i] % 100, kRaw[i] / 100);
  int i = 0;
  for (auto _ : state) {
    rt::Image copy = cached[i++ & 7];
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_CopyCachedCell);

void BM_EngineDrawIntoABox(benchmark::State& state) {
  Setup();
  DrawingSurface s;
  int i = 0;
  for (auto _ : state) s.engine.DrawThisCard(rt::Variant(kRaw[i++ & 7]));
}
BENCHMARK(BM_EngineDrawIntoABox);

void BM_SetCachedPictureOnABox(benchmark::State& state) {
  Setup();
  DrawingSurface s;
  rt::Image cached[8];
  for (int i = 0; i < 8; ++i) cached[i] = s.clip->GraphicCell(static_cast<int16_t>((kRaw[i] / 100 - 1) * 14 + kRaw[i] % 100));
  int i = 0;
  for (auto _ : state) s.box->Picture(cached[i++ & 7]);
}
BENCHMARK(BM_SetCachedPictureOnABox);

void BM_QuarterTurnOfACard(benchmark::State& state) {
  Setup();
  DrawingSurface s;
  s.engine.DrawThisCard(rt::Variant(int16_t{312}));
  for (auto _ : state) {
    s.engine.RotateTheCard(s.scratch);
    s.engine.ReturnTheCardToNormal(s.scratch);  // upright again: one picture copy
  }
}
BENCHMARK(BM_QuarterTurnOfACard);

void BM_PlainImageRotation(benchmark::State& state) {
  Setup();
  DrawingSurface s;
  QImage card = forms::ToQImage(s.clip->GraphicCell(40));
  for (auto _ : state) {
    QImage turned = card.transformed(QTransform().rotate(-90));
    benchmark::DoNotOptimize(turned);
    card = turned;
  }
}
BENCHMARK(BM_PlainImageRotation);

}  // namespace
