#pragma once
// The three-D command button: a command button that shows a picture above its caption
// (either may be left out), on the same raised face, sunken while pressed. A disabled
// button shows its picture faded.
#include <QPixmap>
#include <QRect>

#include "forms/commandbutton.h"

namespace forms {

class Command3D : public CommandButton {
  Q_OBJECT

 public:
  explicit Command3D(QWidget* parent = nullptr);

  // Drawn at its own size, centred across the face.
  const QPixmap& Picture() const { return picture_; }
  void Picture(const QPixmap& v);

  // Where the caption is laid out, and the picture drawn, in the button's pixels (the
  // button up): the picture above, the caption in the rest of the face below it.
  QRect CaptionRect() const;
  QRect PictureRect() const;

 protected:
  void PaintFace(QPainter& p, const QRect& face, bool down) override;

 private:
  // The face inside the bevel, and the picture's and caption's parts of it.
  void Layout(const QRect& face, QRect& picture, QRect& caption) const;

  QPixmap picture_;
};

}  // namespace forms
