/*
 * Extends the command button with an optional picture, centred with the caption's line beneath it.
 * Layout is the one place that places both rectangles, and CaptionRect, PictureRect and PaintFace
 * all call it, so painting and rect queries agree. Without a picture, everything falls back to the
 * plain button's caption.
 */
#include "forms/command3d.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "forms/text.h"
#include "forms/units.h"

namespace forms {

namespace {
// Pixels between the picture and the caption's line.
constexpr int kGap = 1;
}  // namespace

Command3D::Command3D(QWidget* parent) : CommandButton(parent) {}

void Command3D::Picture(const QPixmap& v) {
  picture_ = v;
  update();
}

// For example, a 100×60 face gives an inner rect at (2,2) of 96×56. A 32×32 picture with a
// 16-pixel line totals 49, so the top is 2+3=5, the picture is (34,5,32,32) and the caption starts
// at y 38 with height 57−36−1=20.
void Command3D::Layout(const QRect& face, QRect& picture, QRect& caption) const {
  const QRect inner = face.adjusted(2, 2, -2, -2);  // inside the bevel
  if (picture_.isNull()) {
    picture = QRect();
    caption = detail::CommandCaptionRect(face);
    return;
  }
  // Measured in logical pixels, so a high-DPI pixmap takes the same room as a normal one.
  const QSize size = picture_.deviceIndependentSize().toSize();
  const bool captioned = !Caption().empty();
  const int line = captioned ? QFontMetrics(font()).height() : 0;
  // The picture and the caption's line together, centred down the face.
  const int total = size.height() + (captioned ? kGap + line : 0);
  // When the picture and line are taller than the inner rect, the top is pinned to the inner top
  // rather than going above it.
  const int top = inner.top() + std::max(0, (inner.height() - total) / 2);
  picture = QRect(QPoint(inner.left() + (inner.width() - size.width()) / 2, top), size);
  caption = captioned ? QRect(inner.left(), picture.bottom() + 1 + kGap, inner.width(),
                              std::max(0, inner.bottom() - picture.bottom() - kGap))
                      : QRect();
}

// Laid out over the whole widget rect, as paintEvent hands PaintFace.
QRect Command3D::CaptionRect() const {
  QRect picture, caption;
  Layout(rect(), picture, caption);
  return caption;
}

QRect Command3D::PictureRect() const {
  QRect picture, caption;
  Layout(rect(), picture, caption);
  return picture;
}

void Command3D::PaintFace(QPainter& p, const QRect& face, bool down) {
  if (picture_.isNull()) {
    CommandButton::PaintFace(p, face, down);
    return;
  }
  QRect picture, caption;
  Layout(face, picture, caption);
  // A pressed button shifts its picture and caption one pixel down and right, as the plain face
  // does.
  if (down) {
    picture.translate(1, 1);
    caption.translate(1, 1);
  }
  // Saved and restored so the dimmed opacity applies only to the picture, not the caption.
  p.save();
  if (!isEnabled()) p.setOpacity(0.4);
  p.drawPixmap(picture, picture_);
  p.restore();
  if (caption.isEmpty()) return;
  p.setFont(font());
  detail::DrawControlText(p, caption, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextDontClip,
                          text(), isEnabled(), FromOleColor(ForeColor()));
}

}  // namespace forms
