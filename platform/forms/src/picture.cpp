/*
 * Converts between runtime rt::Image pixel buffers and QImage, loads picture files, and implements
 * PictureBox and PictureClip. A PictureBox paints three layers in order: the palette's window
 * colour, a picture, and a drawing layer that PSet writes pixel by pixel. Point reads the topmost
 * of them back, and a new picture or Cls drops the drawing. Coordinates pass through ToPixel,
 * which applies the scale origin and, in twips, the pixel ratio. A PictureClip cuts its bitmap
 * into a Rows by Cols grid and caches each cell image on first use until the bitmap or grid
 * changes.
 */
#include "forms/picture.h"

#include <QPainter>
#include <QPalette>
#include <cmath>
#include <cstring>

#include "forms/extender.h"
#include "forms/units.h"
#include "rt/error.h"
#include "rt/file.h"

namespace forms {

namespace {

constexpr int32_t kInvalidPicture = 481;

// Plain colour numbers (0x00BBGGRR) and opaque ARGB pixels, one into the other.
QRgb OleToRgb(uint32_t ole) {
  // The high byte is ignored and alpha is opaque: 0x00332211 gives red 0x11, green 0x22, blue
  // 0x33.
  return qRgb(static_cast<int>(ole & 0xFF), static_cast<int>((ole >> 8) & 0xFF), static_cast<int>((ole >> 16) & 0xFF));
}
uint32_t RgbToOle(QRgb rgb) {
  return static_cast<uint32_t>(qRed(rgb)) | (static_cast<uint32_t>(qGreen(rgb)) << 8) |
         (static_cast<uint32_t>(qBlue(rgb)) << 16);
}

int32_t NextDeviceContext() {
  // Handles only need to be non-zero and distinct for the life of the process.
  static int32_t next = 0x1000;
  // The first call returns 0x1004, the next 0x1008.
  return next += 4;
}

}  // namespace

QImage ToQImage(const rt::Image& image) {
  if (image.Empty()) return QImage();
  QImage out(image.width, image.height, QImage::Format_ARGB32);
  for (int32_t y = 0; y < image.height; ++y)
    std::memcpy(out.scanLine(y), &image.pixels[static_cast<size_t>(y) * image.width],
                static_cast<size_t>(image.width) * sizeof(uint32_t));
  return out;
}

rt::Image FromQImage(const QImage& image) {
  if (image.isNull()) return rt::Image();
  // Any source format becomes ARGB32 first, so each pixel is one 32-bit word to copy.
  QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  rt::Image out(argb.width(), argb.height());
  for (int32_t y = 0; y < out.height; ++y)
    std::memcpy(&out.pixels[static_cast<size_t>(y) * out.width], argb.constScanLine(y),
                static_cast<size_t>(out.width) * sizeof(uint32_t));
  return out;
}

rt::Image LoadPicture(std::string_view path) {
  auto real = rt::ResolvePath(path);
  // A missing path or a directory raises FileNotFound; a file Qt cannot decode raises below.
  if (!std::filesystem::is_regular_file(real)) rt::Raise(rt::err::FileNotFound);
  QImage image(QString::fromStdString(real.string()));
  if (image.isNull()) rt::Raise(kInvalidPicture, "", "Invalid picture");
  return FromQImage(image);
}

// ---------------------------------------------------------------- picture box

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), hdc_(NextDeviceContext()) {}

void PictureBox::Width(int32_t v) {
  if (v < 0) rt::Raise(rt::err::InvalidPropertyValue);
  resize(v, height());
}

void PictureBox::Height(int32_t v) {
  if (v < 0) rt::Raise(rt::err::InvalidPropertyValue);
  resize(width(), v);
}

void PictureBox::Visible(bool v) {
  visible_ = v;
  setVisible(v);
}

void PictureBox::Enabled(bool v) {
  enabled_ = v;
  setEnabled(v);
}

void PictureBox::ZOrder(int16_t position) { Extender(*this).ZOrder(position); }

void PictureBox::Picture(const rt::Image& picture) {
  picture_ = ToQImage(picture);
  drawing_ = QImage();
  update();
}

void PictureBox::PictureOfCell(const rt::PictureClip& clip, int16_t index) {
  const auto* own = dynamic_cast<const forms::PictureClip*>(&clip);
  if (!own) {
    rt::PictureSurface::PictureOfCell(clip, index);
    return;
  }
  picture_ = own->CellImage(index);
  drawing_ = QImage();
  update();
}

void PictureBox::Cls() {
  drawing_ = QImage();
  update();
}

void PictureBox::ScaleMode(rt::ScaleUnits mode) {
  switch (mode) {
    case rt::ScaleUnits::Pixels:
    case rt::ScaleUnits::Twips:
      unit_ = mode;
      // Pixels and Twips reset the origin; User keeps the unit and origin and only changes mode_.
      scaleLeft_ = scaleTop_ = 0;
      break;
    case rt::ScaleUnits::User:
      break;
    default:
      rt::Raise(rt::err::InvalidPropertyValue);
  }
  mode_ = mode;
}

void PictureBox::ScaleLeft(double v) {
  scaleLeft_ = v;
  // unit_ is left alone, so User coordinates stay in the last pixel or twip unit, offset by the
  // new origin.
  mode_ = rt::ScaleUnits::User;
}

void PictureBox::ScaleTop(double v) {
  scaleTop_ = v;
  mode_ = rt::ScaleUnits::User;
}

double PictureBox::UnitsPerPixel() const { return unit_ == rt::ScaleUnits::Twips ? kTwipsPerPixel : 1.0; }

bool PictureBox::ToPixel(double x, double y, int& px, int& py) const {
  double fx = x - scaleLeft_;
  double fy = y - scaleTop_;
  if (unit_ == rt::ScaleUnits::Twips) {
    fx /= kTwipsPerPixel;
    fy /= kTwipsPerPixel;
  }
  // Inside the box (a number that is not one fails too), so rounding toward zero is the floor.
  if (!(fx >= 0 && fx < width() && fy >= 0 && fy < height())) return false;
  // With scaleLeft_ 100 in pixel units, x 110.7 gives fx 10.7 and px 10.
  px = static_cast<int>(fx);
  py = static_cast<int>(fy);
  return true;
}

QColor PictureBox::Background() const { return palette().color(QPalette::Window); }

void PictureBox::PSet(double x, double y, int32_t colour) {
  int px, py;
  if (!ToPixel(x, y, px, py)) return;
  // The drawing layer always matches the widget's size before a pixel is written.
  if (drawing_.size() != size()) {
    // The box grew or shrank since the last point: keep what lies inside it.
    QImage grown(size(), QImage::Format_ARGB32);
    grown.fill(Qt::transparent);
    if (!drawing_.isNull()) {
      QPainter p(&grown);
      // Source mode copies the old pixels and their alpha unchanged instead of blending them.
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(0, 0, drawing_);
    }
    drawing_ = grown;
  }
  // Point by point drawing is the slow path of its callers: the pixel is written in place
  // and one repaint is asked for until it comes.
  reinterpret_cast<QRgb*>(drawing_.scanLine(py))[px] = OleToRgb(static_cast<uint32_t>(colour));
  if (!repaintPending_) {
    repaintPending_ = true;
    update();
  }
}

int32_t PictureBox::Point(double x, double y) const {
  int px, py;
  if (!ToPixel(x, y, px, py)) return -1;
  // A drawing pixel counts only when its alpha is not zero; below it comes the picture, then the
  // background colour.
  if (px < drawing_.width() && py < drawing_.height()) {
    QRgb d = reinterpret_cast<const QRgb*>(drawing_.constScanLine(py))[px];
    if (qAlpha(d) != 0) return static_cast<int32_t>(RgbToOle(d));
  }
  if (px < picture_.width() && py < picture_.height())
    return static_cast<int32_t>(RgbToOle(reinterpret_cast<const QRgb*>(picture_.constScanLine(py))[px]));
  return static_cast<int32_t>(ToOleColor(Background()));
}

void PictureBox::paintEvent(QPaintEvent*) {
  // Cleared here so the next PSet asks for another repaint.
  repaintPending_ = false;
  QPainter p(this);
  p.fillRect(rect(), Background());
  if (!picture_.isNull()) p.drawImage(0, 0, picture_);
  if (!drawing_.isNull()) p.drawImage(0, 0, drawing_);
}

// ---------------------------------------------------------------- picture clip

void PictureClip::LoadPicture(std::string_view path) {
  bitmap_ = ToQImage(forms::LoadPicture(path));
  cells_.clear();
}

void PictureClip::Picture(const rt::Image& picture) {
  bitmap_ = ToQImage(picture);
  cells_.clear();
}

void PictureClip::Rows(int16_t v) {
  if (v < 1) rt::Raise(rt::err::InvalidPropertyValue);
  rows_ = v;
  cells_.clear();
}

void PictureClip::Cols(int16_t v) {
  if (v < 1) rt::Raise(rt::err::InvalidPropertyValue);
  cols_ = v;
  cells_.clear();
}

void PictureClip::CheckCellIndex(int16_t index) const {
  // The product is taken in 32 bits; 3 rows by 4 columns accept 0 to 11.
  if (index < 0 || index >= int32_t{rows_} * cols_) rt::Raise(rt::err::InvalidPropertyArrayIndex);
}

QImage PictureClip::CellImage(int16_t index) const {
  CheckCellIndex(index);
  if (bitmap_.isNull()) return QImage();
  // Integer division: a 100x50 bitmap in 3 columns and 2 rows gives 33x25 cells, and the last
  // pixel column belongs to none. Index 4 is row 1, column 1, at (33, 25).
  const int cellWidth = bitmap_.width() / cols_;
  const int cellHeight = bitmap_.height() / rows_;
  // A bitmap too small for the grid gives an empty image, and nothing is cached.
  if (cellWidth <= 0 || cellHeight <= 0) return QImage();
  if (cells_.empty()) cells_.resize(static_cast<size_t>(rows_) * static_cast<size_t>(cols_));
  QImage& cell = cells_[static_cast<size_t>(index)];
  if (cell.isNull())
    cell = bitmap_.copy((index % cols_) * cellWidth, (index / cols_) * cellHeight, cellWidth, cellHeight)
               .convertToFormat(QImage::Format_ARGB32);
  return cell;
}

rt::Image PictureClip::GraphicCell(int16_t index) const {
  CheckCellIndex(index);
  if (bitmap_.isNull()) return rt::Image();
  int cellWidth = bitmap_.width() / cols_;
  int cellHeight = bitmap_.height() / rows_;
  int row = index / cols_;
  int col = index % cols_;
  // Straight from the bitmap's rows (held as ARGB32), one copy.
  rt::Image cell;
  cell.width = cellWidth;
  cell.height = cellHeight;
  cell.pixels.reserve(static_cast<size_t>(cellWidth) * static_cast<size_t>(cellHeight));
  for (int y = 0; y < cellHeight; ++y) {
    const auto* line = reinterpret_cast<const uint32_t*>(bitmap_.constScanLine(row * cellHeight + y)) + col * cellWidth;
    cell.pixels.insert(cell.pixels.end(), line, line + cellWidth);
  }
  return cell;
}

}  // namespace forms
