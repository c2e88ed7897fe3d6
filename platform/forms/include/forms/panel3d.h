#pragma once
// The three-D panel: a raised (or inset) bevelled surface in its back colour, with an
// optional caption, that holds other controls. Controls inside it are positioned in
// twips. A mouse press on the panel itself is reported by MouseDown, a move over it (not
// over a control inside it) by MouseMove.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/look.h"

class QPainter;

namespace forms {

enum class Bevel : int16_t { None = 0, Inset = 1, Raised = 2 };

class Panel3D : public QWidget, public Look {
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

 signals:
  // Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 control, 4 alt; X, Y in twips.
  void MouseDown(int16_t Button, int16_t Shift, float X, float Y);
  // Button: the buttons held (0 for none), numbered as above.
  void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
  // A double-click on the panel itself (not on a control inside it).
  void DblClick();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  Qt::Alignment captionAlignment_ = Qt::AlignCenter;
  int32_t captionPosition_ = 7;
  Bevel bevelOuter_ = Bevel::Raised;
  int16_t bevelWidth_ = 1;
};

namespace detail {
// Draws a bevel of the given width just inside the rectangle.
void DrawBevel(QPainter& p, const QRect& r, Bevel bevel, int width);
}  // namespace detail

}  // namespace forms
