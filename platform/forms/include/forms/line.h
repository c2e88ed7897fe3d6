#pragma once
// The line: a segment between two points given in the container's scale, drawn in its
// border colour and width. Like the shape it takes no mouse input.
#include <QWidget>
#include <cstdint>

namespace forms {

class Line : public QWidget {
  Q_OBJECT

 public:
  explicit Line(QWidget* parent = nullptr);

  // End points in the scale in which the parent positions its controls.
  float X1() const { return x1_; }
  void X1(float v);
  float Y1() const { return y1_; }
  void Y1(float v);
  float X2() const { return x2_; }
  void X2(float v);
  float Y2() const { return y2_; }
  void Y2(float v);
  // All four at once, with a single relayout.
  void SetPoints(float X1, float Y1, float X2, float Y2);

  uint32_t BorderColor() const { return borderColor_; }
  void BorderColor(uint32_t v);
  // In pixels; at least 1. 0 or less: 380.
  int16_t BorderWidth() const { return borderWidth_; }
  void BorderWidth(int16_t v);

  // The end points in the parent's pixels.
  QPointF PixelStart() const;
  QPointF PixelEnd() const;
  // Places the widget again; call after the container's scale changed.
  void Relayout();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  uint32_t borderColor_ = 0x80000008u;  // window text
  int16_t borderWidth_ = 1;
};

}  // namespace forms
