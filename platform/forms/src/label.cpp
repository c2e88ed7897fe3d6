#include "forms/label.h"

#include <QMouseEvent>
#include <QPainter>

#include "forms/extender.h"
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

float Label::Top() const { return Extender(const_cast<Label&>(*this)).Top(); }
void Label::Top(float v) { Extender(*this).Top(v); }
float Label::Left() const { return Extender(const_cast<Label&>(*this)).Left(); }
void Label::Left(float v) { Extender(*this).Left(v); }
bool Label::Visible() const { return Extender(const_cast<Label&>(*this)).Visible(); }
void Label::Visible(bool v) { Extender(*this).Visible(v); }
bool Label::Enabled() const { return Extender(const_cast<Label&>(*this)).Enabled(); }
void Label::Enabled(bool v) { Extender(*this).Enabled(v); }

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
