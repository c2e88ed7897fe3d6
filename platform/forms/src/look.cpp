/*
 * Look keeps a host widget's caption, colours and font, and decides how colours reach the screen.
 * Painted hosts only repaint and read the values in their own paint code, while the other modes
 * write them into the button, base or window palette roles. The tooltip is not stored here but
 * read and written on the host widget. The detail helpers lay out and paint check and radio style
 * buttons: the indicator sits at the leading edge, vertically centred, and the caption follows
 * after a gap, mirrored for right-to-left layouts.
 */
#include "forms/look.h"

#include <QCheckBox>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "forms/text.h"
#include "forms/units.h"

namespace forms {

Look::Look(QWidget* self, Colours colours, uint32_t back, uint32_t fore)
    : self_(self), colours_(colours), backColor_(back), foreColor_(fore), font_(nullptr) {}

void Look::ShowLook() {
  font_.Show(self_);
  ApplyColours();
}

void Look::Caption(const std::string& v) {
  caption_ = v;
  ShowCaption(ToQString(v));
}

// The base form ignores the text and only repaints; painted hosts read the caption back at paint
// time.
void Look::ShowCaption(const QString&) { self_->update(); }

void Look::BackColor(uint32_t v) {
  backColor_ = v;
  ApplyColours();
}

void Look::ForeColor(uint32_t v) {
  foreColor_ = v;
  ApplyColours();
}

void Look::ApplyColours() {
  if (colours_ == Colours::Painted) {
    self_->update();
    return;
  }
  QPalette::ColorRole back = colours_ == Colours::Button ? QPalette::Button
                             : colours_ == Colours::Base ? QPalette::Base
                                                         : QPalette::Window;
  QPalette::ColorRole fore = colours_ == Colours::Button ? QPalette::ButtonText
                             : colours_ == Colours::Base ? QPalette::Text
                                                         : QPalette::WindowText;
  QPalette p = self_->palette();
  p.setColor(back, FromOleColor(backColor_));
  p.setColor(fore, FromOleColor(foreColor_));
  self_->setPalette(p);
}

std::string Look::ToolTipText() const { return FromQString(self_->toolTip()); }
void Look::ToolTipText(const std::string& v) { self_->setToolTip(ToQString(v)); }

namespace detail {

QRect IndicatorRect(const QWidget& w) {
  // Integer division: a 20-pixel-high widget with a 13-pixel indicator gets top 3.
  int top = (w.height() - kIndicatorSize) / 2;
  int left = w.layoutDirection() == Qt::RightToLeft ? w.width() - kIndicatorSize : 0;
  return QRect(left, top, kIndicatorSize, kIndicatorSize);
}

QRect IndicatorCaptionRect(const QWidget& w) {
  int used = kIndicatorSize + kIndicatorGap;
  if (w.layoutDirection() == Qt::RightToLeft) return QRect(0, 0, w.width() - used, w.height());
  return QRect(used, 0, w.width() - used, w.height());
}

void PaintIndicatorButton(QAbstractButton& b, bool radio) {
  QPainter p(&b);
  QStyleOptionButton opt;
  opt.initFrom(&b);
  opt.rect = IndicatorRect(b);
  // The check states are cleared first so exactly one of On, Off or NoChange is set below.
  opt.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
  auto* box = qobject_cast<QCheckBox*>(&b);
  if (box && box->checkState() == Qt::PartiallyChecked) opt.state |= QStyle::State_NoChange;
  else opt.state |= b.isChecked() ? QStyle::State_On : QStyle::State_Off;
  if (b.isDown()) opt.state |= QStyle::State_Sunken;
  b.style()->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &opt, &p, &b);
  p.setFont(b.font());
  // Disabled captions use a fixed grey instead of the palette's disabled text colour.
  p.setPen(b.isEnabled() ? b.palette().color(QPalette::WindowText) : QColor(128, 128, 128));
  int align = b.layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
  p.drawText(IndicatorCaptionRect(b), align | kIndicatorCaptionFlags, b.text());
  if (b.hasFocus()) {
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(IndicatorCaptionRect(b).adjusted(0, 0, -1, -1));
  }
}

}  // namespace detail

}  // namespace forms
