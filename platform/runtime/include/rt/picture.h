#pragma once
// Pictures for the class libraries, which draw without knowing the window system: a
// plain image, the picture box they draw into and the picture clip that cuts a bitmap
// into cells. The forms layer implements both over Qt; tests may implement them too.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace rt {

// A picture as plain pixels, rows from the top, each pixel 0xAARRGGBB.
struct Image {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;

  Image() = default;
  Image(int32_t w, int32_t h, uint32_t fill = 0xFF000000u)
      : width(w > 0 ? w : 0), height(h > 0 ? h : 0),
        pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

  bool Empty() const { return width <= 0 || height <= 0; }
  uint32_t At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t& At(int32_t x, int32_t y) { return pixels[static_cast<size_t>(y) * width + x]; }
  bool operator==(const Image&) const = default;
};

// Units of a picture box's inner coordinate system. User keeps the unit of the mode
// before it and only moves the origin (ScaleLeft, ScaleTop).
enum class ScaleUnits : int16_t { User = 0, Twips = 1, Pixels = 3 };

class PictureClip;

// A picture box on a form. Position and size are in the container's units; the inner
// coordinates (PSet, Point, the Scale members) follow the box's own scale mode.
// Colours of single points are the platform's numbers, 0x00BBGGRR.
class PictureSurface {
 public:
  virtual ~PictureSurface() = default;

  virtual int32_t Left() const = 0;
  virtual void Left(int32_t v) = 0;
  virtual int32_t Top() const = 0;
  virtual void Top(int32_t v) = 0;
  virtual int32_t Width() const = 0;
  virtual void Width(int32_t v) = 0;  // a negative size raises 380
  virtual int32_t Height() const = 0;
  virtual void Height(int32_t v) = 0;

  virtual bool Visible() const = 0;
  virtual void Visible(bool v) = 0;
  virtual bool Enabled() const = 0;
  virtual void Enabled(bool v) = 0;
  // 0 brings the box to the front of its siblings, 1 sends it to the back; other
  // positions raise 5.
  virtual void ZOrder(int16_t position) = 0;

  // The handle of the box's drawing context: non-zero and the same for the box's life.
  virtual int32_t hDC() const = 0;

  // The picture, shown at the box's top-left corner at its own size. Setting it also
  // clears what was drawn on the box; an empty image leaves the box blank.
  virtual Image Picture() const = 0;
  virtual void Picture(const Image& picture) = 0;
  // Cell `index` of a clip as the picture: Picture(clip.GraphicCell(index)), which a box
  // may do without copying the cell.
  virtual void PictureOfCell(const PictureClip& clip, int16_t index);
  // Clears what was drawn point by point; the picture stays.
  virtual void Cls() = 0;

  virtual ScaleUnits ScaleMode() const = 0;
  // Pixels or Twips put the origin back at 0, 0; User keeps the current unit.
  virtual void ScaleMode(ScaleUnits mode) = 0;
  virtual double ScaleLeft() const = 0;
  virtual void ScaleLeft(double v) = 0;  // moves the origin; the mode becomes User
  virtual double ScaleTop() const = 0;
  virtual void ScaleTop(double v) = 0;
  // The inner size in the current unit.
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;

  // One point in inner coordinates. PSet outside the box draws nothing; Point outside
  // the box gives -1.
  virtual void PSet(double x, double y, int32_t colour) = 0;
  virtual int32_t Point(double x, double y) const = 0;
};

// The picture clip: holds one bitmap and cuts it into Rows x Cols equal cells, numbered
// row by row from 0 at the top left.
class PictureClip {
 public:
  virtual ~PictureClip() = default;

  // Reads a bitmap file (a path as the system writes it, see rt::ResolvePath): a missing
  // file raises 53, a file that holds no picture raises 481.
  virtual void LoadPicture(std::string_view path) = 0;
  virtual Image Picture() const = 0;
  virtual void Picture(const Image& picture) = 0;

  virtual int16_t Rows() const = 0;
  virtual void Rows(int16_t v) = 0;  // below 1 raises 380
  virtual int16_t Cols() const = 0;
  virtual void Cols(int16_t v) = 0;

  // The clip rectangle: a region of the bitmap kept for the owner. The cells do not
  // depend on it.
  virtual int32_t ClipX() const = 0;
  virtual void ClipX(int32_t v) = 0;
  virtual int32_t ClipY() const = 0;
  virtual void ClipY(int32_t v) = 0;
  virtual int32_t ClipWidth() const = 0;
  virtual void ClipWidth(int32_t v) = 0;
  virtual int32_t ClipHeight() const = 0;
  virtual void ClipHeight(int32_t v) = 0;

  // The picture of one cell. A cell outside 0 to Rows x Cols - 1 raises 381; with no
  // bitmap loaded the cell is an empty image.
  virtual Image GraphicCell(int16_t index) const = 0;
};

// A new picture clip for a class library that cannot make one itself: the maker the
// program installed (forms::InstallQtServices installs the forms layer's), else the one a
// test installed. With no maker the run time cannot create the control (429).
std::shared_ptr<PictureClip> MakePictureClip();
// The process default maker; the reset keeps it. nullptr removes it.
void SetDefaultPictureClipMaker(std::function<std::shared_ptr<PictureClip>()> maker);
// A maker used until the process reset, before the default; nullptr goes back to it.
void InstallPictureClipMaker(std::function<std::shared_ptr<PictureClip>()> maker);

// The quarter turn of a card's picture, counter-clockwise, point by point: `scratch` takes
// the card box's size and picture (and keeps that upright picture), the card box trades
// its width and height, and each column of the scratch becomes a row of the card box,
// its top edge the card's left edge read from the bottom up. Pending events run after
// each column (rt::DoEvents). Both boxes get their scale modes back afterwards.
void TurnPictureQuarter(PictureSurface& card, PictureSurface& scratch);

}  // namespace rt
