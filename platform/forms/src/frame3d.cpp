#include "forms/frame3d.h"

#include <QFontMetrics>
#include <QPainter>

#include "forms/text.h"
#include "forms/units.h"

namespace forms {

Frame3D::Frame3D(QWidget* parent) : QWidget(parent) {}

void Frame3D::Caption(const std::string& v) {
  caption_ = v;
  update();
}

void Frame3D::BackColor(uint32_t v) {
  backColor_ = v;
  update();
}

void Frame3D::ForeColor(uint32_t v) {
  foreColor_ = v;
  update();
}

std::string Frame3D::ToolTipText() const { return FromQString(toolTip()); }
void Frame3D::ToolTipText(const std::string& v) { setToolTip(ToQString(v)); }

void Frame3D::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), FromOleColor(backColor_));
  p.setFont(font());
  QFontMetrics fm(font());
  QString text = ToQString(caption_);
  // The border runs through the middle of the caption's line.
  int top = caption_.empty() ? 0 : fm.height() / 2;
  QRect box = rect().adjusted(0, top, -1, -1);
  p.setPen(QColor(128, 128, 128));
  p.drawRect(box);
  p.setPen(QColor(255, 255, 255));
  p.drawRect(box.adjusted(1, 1, 1, 1));
  if (caption_.empty()) return;
  int w = fm.horizontalAdvance(QString(text).remove('&')) + 4;
  QRect cap(6, 0, w, fm.height());
  p.fillRect(cap, FromOleColor(backColor_));
  p.setPen(FromOleColor(foreColor_));
  p.drawText(cap, Qt::AlignCenter | Qt::TextShowMnemonic, text);
}

}  // namespace forms
