#include "rt/picture.h"

#include "rt/error.h"
#include "rt/pump.h"
#include "rt/state.h"

namespace rt {

namespace {

constexpr int32_t kCannotCreateObject = 429;

using Maker = std::function<std::shared_ptr<PictureClip>()>;

struct ClipMakers : ServiceSlot<Maker> {};

// Puts a box in pixels for as long as it lives and gives the box its scale back after.
class ScaleKeeper {
 public:
  explicit ScaleKeeper(PictureSurface& box)
      : box_(box), mode_(box.ScaleMode()), left_(box.ScaleLeft()), top_(box.ScaleTop()) {
    box_.ScaleMode(ScaleUnits::Pixels);
  }
  ~ScaleKeeper() {
    box_.ScaleMode(mode_);
    if (mode_ == ScaleUnits::User) {
      box_.ScaleLeft(left_);
      box_.ScaleTop(top_);
    }
  }
  ScaleKeeper(const ScaleKeeper&) = delete;
  ScaleKeeper& operator=(const ScaleKeeper&) = delete;

 private:
  PictureSurface& box_;
  ScaleUnits mode_;
  double left_;
  double top_;
};

}  // namespace

std::shared_ptr<PictureClip> MakePictureClip() {
  const Maker maker = ProcessState<ClipMakers>().Active();
  if (!maker) Raise(kCannotCreateObject);
  auto clip = maker();
  if (!clip) Raise(kCannotCreateObject);
  return clip;
}

void SetDefaultPictureClipMaker(Maker maker) { ProcessState<ClipMakers>().SetDefault(std::move(maker)); }
void InstallPictureClipMaker(Maker maker) { ProcessState<ClipMakers>().Install(std::move(maker)); }

void PictureSurface::PictureOfCell(const PictureClip& clip, int16_t index) { Picture(clip.GraphicCell(index)); }

void TurnPictureQuarter(PictureSurface& card, PictureSurface& scratch) {
  scratch.Width(card.Width());
  scratch.Height(card.Height());
  scratch.Picture(card.Picture());
  card.Height(scratch.Width());
  card.Width(scratch.Height());

  // Point by point in pixels on both boxes, whatever their own scales.
  ScaleKeeper keepScratch(scratch), keepCard(card);
  const int32_t w = static_cast<int32_t>(scratch.ScaleWidth());
  const int32_t h = static_cast<int32_t>(scratch.ScaleHeight());
  // Column x of the upright card becomes row w - 1 - x of the turned one.
  for (int32_t x = 0; x < w; ++x) {
    for (int32_t y = 0; y < h; ++y) card.PSet(y, x, scratch.Point(w - 1 - x, y));
    DoEvents();
  }
}

}  // namespace rt
