/*
 * Paints a framed group box: a grey rectangle with a white one offset by a pixel for an etched
 * edge, plus, when there is a caption, the caption drawn over the top edge on the back colour.
 */
#include "forms/frame3d.h"

#include <QFontMetrics>
#include <QPainter>

#include "forms/text.h"
#include "forms/units.h"

namespace forms {

Frame3D::Frame3D(QWidget* parent) : WithLook(parent, Colours::Painted) {}

void Frame3D::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), FromOleColor(BackColor()));
  p.setFont(font());
  QFontMetrics fm(font());
  QString text = ToQString(Caption());
  // The border runs through the middle of the caption's line.
  int top = Caption().empty() ? 0 : fm.height() / 2;
  // With a caption, the box starts half a text line down.
  QRect box = rect().adjusted(0, top, -1, -1);
  p.setPen(QColor(128, 128, 128));
  p.drawRect(box);
  p.setPen(QColor(255, 255, 255));
  p.drawRect(box.adjusted(1, 1, 1, 1));
  if (Caption().empty()) return;
  // The width leaves out the ampersand that marks the mnemonic and adds 4 pixels of padding. The
  // caption sits 6 pixels in, over the border.
  int w = fm.horizontalAdvance(QString(text).remove('&')) + 4;
  QRect cap(6, 0, w, fm.height());
  p.fillRect(cap, FromOleColor(BackColor()));
  p.setPen(FromOleColor(ForeColor()));
  p.drawText(cap, Qt::AlignCenter | Qt::TextShowMnemonic, text);
}

}  // namespace forms
