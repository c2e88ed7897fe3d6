/*
 * Shows a pixmap, either at natural size from the top-left corner or stretched to the whole
 * control, and raises Click when a left press is released inside it.
 */
#include "forms/image.h"

#include "forms/application.h"

#include <QMouseEvent>
#include <QPainter>

#include "forms/text.h"

namespace forms {

Image::Image(QWidget* parent) : QWidget(parent) {}

void Image::Picture(const QPixmap& v) {
  picture_ = v;
  update();
}

void Image::Stretch(bool v) {
  stretch_ = v;
  update();
}

std::string Image::ToolTipText() const { return FromQString(toolTip()); }
void Image::ToolTipText(const std::string& v) { setToolTip(ToQString(v)); }

void Image::paintEvent(QPaintEvent*) {
  // With no picture, nothing is painted.
  if (picture_.isNull()) return;
  QPainter p(this);
  if (stretch_) p.drawPixmap(rect(), picture_);
  else p.drawPixmap(0, 0, picture_);
}

// Taking the press makes the release come here too.
void Image::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) e->accept();
  else QWidget::mousePressEvent(e);
}

void Image::mouseReleaseEvent(QMouseEvent* e) {
  // A release outside the control after a press inside it does not raise Click.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
    Dispatch(this, [this] { emit Click(); });
  QWidget::mouseReleaseEvent(e);
}

}  // namespace forms
