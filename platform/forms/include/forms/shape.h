#pragma once
// The shape: a rectangle, square, oval, circle, rounded rectangle or rounded square drawn
// inside its bounds (squares and circles centred, as large as the bounds allow). It takes
// no mouse input: clicks fall through to what lies below.
#include <QWidget>
#include <cstdint>

namespace forms {

class Shape : public QWidget {
  Q_OBJECT

 public:
  // The platform's shape numbers.
  static constexpr int16_t kRectangle = 0, kSquare = 1, kOval = 2, kCircle = 3, kRoundedRectangle = 4,
                           kRoundedSquare = 5;

  explicit Shape(QWidget* parent = nullptr);

  int16_t ShapeNumber() const { return shape_; }
  // 0 to 5; any other value is an invalid property value (380) and changes nothing.
  void ShapeNumber(int16_t v);
  // In pixels; at least 1. 0 or less: 380.
  int16_t BorderWidth() const { return borderWidth_; }
  void BorderWidth(int16_t v);
  uint32_t BorderColor() const { return borderColor_; }
  void BorderColor(uint32_t v);
  // The platform's fill styles: 0 solid, 1 transparent, 2 horizontal lines, 3 vertical
  // lines, 4 upward diagonals, 5 downward diagonals, 6 cross, 7 diagonal cross; any
  // other value is an invalid property value (380) and changes nothing.
  static constexpr int16_t kFillSolid = 0, kFillTransparent = 1, kFillCross = 6, kFillDiagonalCross = 7;
  int16_t FillStyle() const { return fillStyle_; }
  void FillStyle(int16_t v);
  // FillStyle 0 when true; 1 (transparent) otherwise.
  bool FillSolid() const { return fillStyle_ == kFillSolid; }
  void FillSolid(bool v) { FillStyle(v ? kFillSolid : kFillTransparent); }
  uint32_t FillColor() const { return fillColor_; }
  void FillColor(uint32_t v);
  // With an opaque back the inside is first painted in the back colour, under the fill.
  bool BackOpaque() const { return backOpaque_; }
  void BackOpaque(bool v);
  uint32_t BackColor() const { return backColor_; }
  void BackColor(uint32_t v);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int16_t shape_ = kRectangle;
  int16_t borderWidth_ = 1;
  uint32_t borderColor_ = 0x80000008u;  // window text
  int16_t fillStyle_ = kFillTransparent;
  uint32_t fillColor_ = 0x00000000u;
  bool backOpaque_ = false;
  uint32_t backColor_ = 0x80000005u;  // window background
};

}  // namespace forms
