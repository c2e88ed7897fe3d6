#pragma once
// The three-D panel: a raised (or inset) bevelled surface in its back colour, with an
// optional caption, that holds other controls. Controls inside it are positioned in
// twips. A mouse press on the panel itself is reported by MouseDown, a move over it (not
// over a control inside it) by MouseMove, a click by Click. Its flood bar fills part of
// the panel inside the bevel, under the caption and the controls in it: type 1 from the
// left edge by FloodPercent of the width, with the percentage ("50%") drawn over it while
// FloodShowPct is on.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/look.h"

class QPainter;

namespace forms {

enum class Bevel : int16_t { None = 0, Inset = 1, Raised = 2 };

class Panel3D : public WithLook<QWidget> {
  Q_OBJECT

 public:
  explicit Panel3D(QWidget* parent = nullptr);

  // Where the caption is drawn; centred by default.
  Qt::Alignment CaptionAlignment() const { return captionAlignment_; }
  void CaptionAlignment(Qt::Alignment v);
  // The caption's place by number: 0 top left, 3 top right, 6 top centre. Any other
  // number is kept as given and leaves the caption where it is. 7 (centred) until set.
  int32_t CaptionPosition() const { return captionPosition_; }
  void CaptionPosition(int32_t v);
  Bevel BevelOuter() const { return bevelOuter_; }
  void BevelOuter(Bevel v);
  // Pixels.
  int16_t BevelWidth() const { return bevelWidth_; }
  void BevelWidth(int16_t v);

  // The flood types as the platform numbers them; 0 (none) and 1 (left to right) are
  // drawn, any other type is kept and draws no bar.
  static constexpr int16_t kFloodNone = 0, kFloodLeftToRight = 1;
  int16_t FloodType() const { return floodType_; }
  void FloodType(int16_t v);
  // 0 to 100; any other value is an invalid property value (380) and changes nothing.
  int16_t FloodPercent() const { return floodPercent_; }
  void FloodPercent(int16_t v);
  bool FloodShowPct() const { return floodShowPct_; }
  void FloodShowPct(bool v);
  uint32_t FloodColor() const { return floodColor_; }
  void FloodColor(uint32_t v);

 signals:
  // Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 control, 4 alt; X, Y in twips.
  void MouseDown(int16_t Button, int16_t Shift, float X, float Y);
  // Button: the buttons held (0 for none), numbered as above.
  void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
  // A double-click on the panel itself (not on a control inside it).
  void DblClick();
  // A press and release of the left button on the panel itself.
  void Click();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  Qt::Alignment captionAlignment_ = Qt::AlignCenter;
  int32_t captionPosition_ = 7;
  Bevel bevelOuter_ = Bevel::Raised;
  int16_t bevelWidth_ = 1;
  int16_t floodType_ = kFloodNone;
  int16_t floodPercent_ = 0;
  bool floodShowPct_ = true;
  uint32_t floodColor_ = 0x00FF0000u;  // blue
  bool pressed_ = false;
};

namespace detail {
// Draws a bevel of the given width just inside the rectangle.
void DrawBevel(QPainter& p, const QRect& r, Bevel bevel, int width);
}  // namespace detail

}  // namespace forms
