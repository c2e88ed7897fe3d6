/*
 * Draws the decision tool-bar pictures with QPainter. DecisionPicture::Paint chooses a figure by
 * its number and builds it from rectangles, lines, polygons and bold Arial words.
 * DecisionPictureImage paints one picture onto a 22 x 33 ARGB image that is first filled with the
 * mask grey. Paint saves and restores the painter, so the pens, brushes and fonts it sets do not
 * reach the caller.
 */
#include "DecisionPictures.h"

#include <QFont>
#include <QPainterPath>
#include <QPolygon>

namespace kelvadrin::paint {

namespace {
const QColor kInk(0, 0, 0);
// The background grey that DecisionPictureImage fills in before painting; any pixel left in this
// colour is background.
const QColor kMask(0xC0, 0xC0, 0xC0);

// Sets the size in pixels rather than points, so the text fits the fixed 22-pixel width whatever
// the screen resolution. The default colour is dark red.
void Word(QPainter& p, const QRect& box, const char* text, int pixels, QColor colour = QColor(128, 0, 0)) {
  QFont f("Arial");
  f.setPixelSize(pixels);
  f.setBold(true);
  // Without antialiasing, glyph edges get no blended pixels between the ink and the mask grey.
  f.setStyleStrategy(QFont::NoAntialias);
  p.setFont(f);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, QString::fromLatin1(text));
}

// An open hand, palm up, its fingers pointing up, in the given box's top 22 pixels.
void Hand(QPainter& p, int top) {
  p.setPen(kInk);
  p.setBrush(QColor(255, 220, 177));
  // Four fingers start at x 5, 3 pixels apart. The outer two start 2 pixels lower than the middle
  // two.
  for (int i = 0; i < 4; ++i) p.drawRect(5 + i * 3, top + (i == 0 || i == 3 ? 3 : 1), 2, 8);
  p.drawRect(2, top + 9, 3, 5);  // the thumb
  p.drawRect(5, top + 9, 11, 9);
}

// Draws a horizontal bar 10 pixels wide. For plus, a vertical bar 3 pixels wide crosses its
// middle; plus is green and minus is red.
void Sign(QPainter& p, int top, bool plus) {
  p.setPen(Qt::NoPen);
  p.setBrush(plus ? QColor(0, 128, 0) : QColor(192, 0, 0));
  p.drawRect(6, top + 4, 10, 3);
  if (plus) p.drawRect(9, top + 1, 3, 9);
}
}  // namespace

void DecisionPicture::Paint(QPainter& p) const {
  p.save();
  switch (number) {
    case 1:  // a hammer: wooden handle, iron head
      p.setPen(QPen(QColor(128, 64, 0), 3));
      p.drawLine(6, 28, 14, 11);
      p.setPen(kInk);
      p.setBrush(QColor(96, 96, 96));
      p.drawPolygon(QPolygon({QPoint(8, 6), QPoint(19, 11), QPoint(17, 15), QPoint(6, 10)}));
      break;
    case 2:  // a raised hand
      Hand(p, 6);
      p.setPen(kInk);
      p.setBrush(QColor(255, 220, 177));
      p.drawRect(7, 24, 7, 5);  // the wrist
      break;
    case 3:  // a road forking in two
      p.setPen(QPen(QColor(64, 64, 64), 4));
      p.drawLine(11, 30, 11, 17);
      p.drawLine(11, 17, 4, 5);
      p.drawLine(11, 17, 18, 5);
      p.setPen(QPen(Qt::yellow, 1));
      p.drawLine(11, 29, 11, 19);
      break;
    case 4:  // two chips, one on the other
      p.setPen(kInk);
      p.setBrush(QColor(0, 0, 192));
      p.drawEllipse(3, 17, 16, 8);
      p.setBrush(QColor(192, 0, 0));
      p.drawEllipse(3, 8, 16, 8);
      Word(p, QRect(0, 24, 22, 9), "x2", 9, kInk);
      break;
    case 5:  // a white flag on its pole
      p.setPen(QPen(QColor(96, 48, 0), 2));
      p.drawLine(5, 4, 5, 30);
      p.setPen(kInk);
      p.setBrush(Qt::white);
      p.drawRect(6, 5, 13, 9);
      break;
    case 6: {  // a speech bubble saying HELP
      p.setPen(kInk);
      p.setBrush(Qt::white);
      p.drawRect(1, 6, 20, 14);
      p.drawPolygon(QPolygon({QPoint(5, 20), QPoint(10, 20), QPoint(4, 26)}));
      p.setPen(Qt::white);
      p.drawLine(6, 20, 9, 20);
      Word(p, QRect(1, 7, 21, 13), "HELP", 7);
      break;
    }
    case 7: Word(p, QRect(0, 8, 22, 16), "HIT", 10); break;
    case 8:
      Word(p, QRect(0, 4, 22, 12), "HO", 10);
      Word(p, QRect(0, 16, 22, 12), "LE", 10);
      break;
    case 9:  // ten over a bar
      Word(p, QRect(0, 5, 22, 14), "10", 12, kInk);
      p.fillRect(3, 21, 16, 3, QColor(0, 0, 160));
      break;
    case 10:
    case 11:
      Hand(p, 2);
      // Picture 11 gets the plus sign and picture 10 the minus.
      Sign(p, 21, number == 11);
      break;
    case 12: Word(p, QRect(0, 6, 22, 20), "%", 16, QColor(0, 0, 160)); break;
    // Any other number draws nothing, so its image is all mask grey.
    default: break;
  }
  p.restore();
}

QImage DecisionPictureImage(int number) {
  QImage image(DecisionPicture::kDesignSize.toSize(), QImage::Format_ARGB32);
  image.fill(kMask);
  QPainter p(&image);
  // Text antialiasing is turned off on the painter as well as through each font's NoAntialias
  // strategy.
  p.setRenderHint(QPainter::TextAntialiasing, false);
  QFont f;
  f.setStyleStrategy(QFont::NoAntialias);
  p.setFont(f);
  DecisionPicture{number}.Paint(p);
  return image;
}

}  // namespace kelvadrin::paint
