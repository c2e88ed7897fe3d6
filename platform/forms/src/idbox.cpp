/*
 * Two small identification controls. IdentificationBox is a centred, bordered label that shows
 * only while the ambient user mode is off. IdentificationControl paints an optional picture above
 * a one-line caption, or the caption alone filling the control. It turns mouse presses into Click
 * and DblClick through its click tracker.
 */
#include "forms/idbox.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "forms/ambient.h"
#include "forms/application.h"
#include "forms/text.h"
#include "forms/units.h"
#include "rt/error.h"

namespace forms {

IdentificationBox::IdentificationBox(QWidget* parent) : Label(parent) {
  Alignment(LabelAlignment::Center);
  BorderStyle(1);
  // Hidden until Visible is set, which also checks the mode.
  Label::Visible(false);
}

// Asking to show the box has no effect while the ambient user mode is on.
void IdentificationBox::Visible(bool v) { Label::Visible(v && !AmbientOf(this).UserMode); }

IdentificationControl::IdentificationControl(QWidget* parent) : WithLook(parent, Colours::Painted) {}

void IdentificationControl::BackStyle(int16_t v) {
  // Only 0 and 1 are accepted. 1 fills the back colour, and 0 leaves the background unpainted.
  if (v != 0 && v != 1) rt::Raise(rt::err::InvalidPropertyValue);
  backStyle_ = v;
  update();
}

void IdentificationControl::Picture(PictureFunction v) {
  picture_ = std::move(v);
  update();
}

QRect IdentificationControl::CaptionRect() const {
  // Without a picture, the caption gets the whole control, inset 2 pixels left and right and 1
  // pixel top and bottom.
  if (!picture_) return rect().adjusted(2, 1, -2, -1);
  const int line = fontMetrics().height() + 2;
  return QRect(2, height() - line, width() - 4, line);
}

void IdentificationControl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (backStyle_ == 1) p.fillRect(rect(), FromOleColor(BackColor()));
  if (picture_) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The picture function draws with antialiasing into the area above the caption line. save and
    // restore keep its painter changes from reaching the caption.
    picture_(p, QRectF(rect().adjusted(0, 0, 0, -CaptionRect().height())));
    p.restore();
  }
  p.setFont(font());
  p.setPen(FromOleColor(ForeColor()));
  p.drawText(CaptionRect(), Qt::AlignCenter | Qt::TextShowMnemonic, ToQString(Caption()));
}

void IdentificationControl::mousePressEvent(QMouseEvent* e) {
  if (!clicks_.Press(e)) QWidget::mousePressEvent(e);
}

void IdentificationControl::mouseReleaseEvent(QMouseEvent* e) {
  clicks_.Release(*this, e, [this] { emit Click(); });
  QWidget::mouseReleaseEvent(e);
}

void IdentificationControl::mouseDoubleClickEvent(QMouseEvent* e) {
  if (!clicks_.DoubleClick(*this, e, [this] { emit DblClick(); })) QWidget::mouseDoubleClickEvent(e);
}

}  // namespace forms
