#include "forms/label.h"

#include <QMouseEvent>
#include <QPainter>

#include "forms/text.h"
#include "forms/units.h"

namespace forms {

Label::Label(QWidget* parent) : QWidget(parent), Look(this, Colours::Painted) {}

void Label::Opaque(bool v) {
  opaque_ = v;
  update();
}

void Label::Alignment(LabelAlignment v) {
  alignment_ = v;
  update();
}

void Label::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (opaque_) p.fillRect(rect(), FromOleColor(BackColor()));
  p.setFont(font());
  p.setPen(FromOleColor(ForeColor()));
  int align = Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
  align |= alignment_ == LabelAlignment::RightJustify ? Qt::AlignRight
           : alignment_ == LabelAlignment::Center     ? Qt::AlignHCenter
                                                      : Qt::AlignLeft;
  p.drawText(rect(), align, ToQString(Caption()));
}

// Taking the press makes the release come here too.
void Label::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) e->accept();
  else QWidget::mousePressEvent(e);
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
  QWidget::mouseReleaseEvent(e);
}

}  // namespace forms
