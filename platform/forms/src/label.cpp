#include "forms/label.h"

#include <QMouseEvent>
#include <QPainter>

#include "forms/text.h"
#include "forms/units.h"

namespace forms {

Label::Label(QWidget* parent) : QWidget(parent) {}

void Label::Caption(const std::string& v) {
  caption_ = v;
  update();
}

void Label::BackColor(uint32_t v) {
  backColor_ = v;
  update();
}

void Label::ForeColor(uint32_t v) {
  foreColor_ = v;
  update();
}

void Label::Opaque(bool v) {
  opaque_ = v;
  update();
}

void Label::Alignment(LabelAlignment v) {
  alignment_ = v;
  update();
}

std::string Label::ToolTipText() const { return FromQString(toolTip()); }
void Label::ToolTipText(const std::string& v) { setToolTip(ToQString(v)); }

void Label::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (opaque_) p.fillRect(rect(), FromOleColor(backColor_));
  p.setFont(font());
  p.setPen(FromOleColor(foreColor_));
  int align = Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
  align |= alignment_ == LabelAlignment::RightJustify ? Qt::AlignRight
           : alignment_ == LabelAlignment::Center     ? Qt::AlignHCenter
                                                      : Qt::AlignLeft;
  p.drawText(rect(), align, ToQString(caption_));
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
