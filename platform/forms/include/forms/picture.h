#pragma once
// The picture box and the picture clip of the forms run time, over Qt, behind the
// run-time interfaces that the class libraries draw through (rt/picture.h).
#include <QImage>
#include <QWidget>
#include <string_view>
#include <vector>

#include "rt/picture.h"

namespace forms {

QImage ToQImage(const rt::Image& image);
rt::Image FromQImage(const QImage& image);

// Loads a picture file (a path as the system writes it, see rt::ResolvePath): a missing
// file raises 53, a file that holds no picture raises 481.
rt::Image LoadPicture(std::string_view path);

// A picture box: its position and size are pixels in its parent, and its inner
// coordinates start in pixels. It has no border, so its inner size is its size. What
// PSet draws lies over the picture until Cls or a new picture.
class PictureBox : public QWidget, public rt::PictureSurface {
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  int32_t Left() const override { return x(); }
  void Left(int32_t v) override { move(v, y()); }
  int32_t Top() const override { return y(); }
  void Top(int32_t v) override { move(x(), v); }
  int32_t Width() const override { return width(); }
  void Width(int32_t v) override;
  int32_t Height() const override { return height(); }
  void Height(int32_t v) override;

  bool Visible() const override { return visible_; }
  void Visible(bool v) override;
  bool Enabled() const override { return enabled_; }
  void Enabled(bool v) override;
  void ZOrder(int16_t position) override;
  int32_t hDC() const override { return hdc_; }

  rt::Image Picture() const override { return FromQImage(picture_); }
  void Picture(const rt::Image& picture) override;
  void PictureOfCell(const rt::PictureClip& clip, int16_t index) override;
  void Cls() override;

  rt::ScaleUnits ScaleMode() const override { return mode_; }
  void ScaleMode(rt::ScaleUnits mode) override;
  double ScaleLeft() const override { return scaleLeft_; }
  void ScaleLeft(double v) override;
  double ScaleTop() const override { return scaleTop_; }
  void ScaleTop(double v) override;
  double ScaleWidth() const override { return width() * UnitsPerPixel(); }
  double ScaleHeight() const override { return height() * UnitsPerPixel(); }

  void PSet(double x, double y, int32_t colour) override;
  int32_t Point(double x, double y) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double UnitsPerPixel() const;
  // The pixel under an inner coordinate; false when it lies outside the box.
  bool ToPixel(double x, double y, int& px, int& py) const;
  QColor Background() const;

  QImage picture_;
  QImage drawing_;  // transparent where nothing was drawn; grows with the box
  rt::ScaleUnits mode_ = rt::ScaleUnits::Pixels;
  rt::ScaleUnits unit_ = rt::ScaleUnits::Pixels;
  double scaleLeft_ = 0;
  double scaleTop_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  bool repaintPending_ = false;
  int32_t hdc_;
};

// A picture clip over one bitmap held in memory; it shows nothing itself.
class PictureClip : public rt::PictureClip {
 public:
  void LoadPicture(std::string_view path) override;
  rt::Image Picture() const override { return FromQImage(bitmap_); }
  void Picture(const rt::Image& picture) override;

  int16_t Rows() const override { return rows_; }
  void Rows(int16_t v) override;
  int16_t Cols() const override { return cols_; }
  void Cols(int16_t v) override;

  int32_t ClipX() const override { return clipX_; }
  void ClipX(int32_t v) override { clipX_ = v; }
  int32_t ClipY() const override { return clipY_; }
  void ClipY(int32_t v) override { clipY_ = v; }
  int32_t ClipWidth() const override { return clipWidth_; }
  void ClipWidth(int32_t v) override { clipWidth_ = v; }
  int32_t ClipHeight() const override { return clipHeight_; }
  void ClipHeight(int32_t v) override { clipHeight_ = v; }

  rt::Image GraphicCell(int16_t index) const override;
  // The same cell as an image kept by the clip (made on first use, shared afterwards).
  QImage CellImage(int16_t index) const;

 private:
  void CheckCellIndex(int16_t index) const;

  QImage bitmap_;
  mutable std::vector<QImage> cells_;  // cut cells by index; emptied when the bitmap or grid changes
  int16_t rows_ = 1;
  int16_t cols_ = 1;
  int32_t clipX_ = 0;
  int32_t clipY_ = 0;
  int32_t clipWidth_ = 0;
  int32_t clipHeight_ = 0;
};

}  // namespace forms
