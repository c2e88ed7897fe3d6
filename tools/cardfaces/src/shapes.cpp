/*
 * Builds the unit-sized outlines that the card drawing scales onto a card: the four suit pips, the
 * stroked rank and word glyphs, and the joker's star. Pips and the star are closed shapes to be
 * filled, each within -0.5..0.5 around the origin with y pointing down. Glyphs are open centre
 * lines in a box from y 0 to 1, starting at x 0, and are meant to be stroked with a pen chosen by
 * the caller. Each call builds a new QPainterPath, which callers then transform.
 */
#include "shapes.h"

#include <QtMath>

namespace cardfaces::detail {

namespace {

// Starts at the bottom point (0, 0.5), sweeps up the left lobe to the notch at (0, -0.3), and
// comes back down the mirrored right lobe.
QPainterPath Heart() {
  QPainterPath p;
  p.moveTo(0, 0.5);
  p.cubicTo(-0.2, 0.3, -0.5, 0.1, -0.5, -0.15);
  p.cubicTo(-0.5, -0.38, -0.34, -0.5, -0.25, -0.5);
  p.cubicTo(-0.12, -0.5, -0.03, -0.42, 0, -0.3);
  p.cubicTo(0.03, -0.42, 0.12, -0.5, 0.25, -0.5);
  p.cubicTo(0.34, -0.5, 0.5, -0.38, 0.5, -0.15);
  p.cubicTo(0.5, 0.1, 0.2, 0.3, 0, 0.5);
  p.closeSubpath();
  return p;
}

// Quadratic curves through points at ±0.5 vertically and ±0.38 horizontally bow the sides inward
// and make the shape narrower than it is tall.
QPainterPath Diamond() {
  QPainterPath p;
  p.moveTo(0, -0.5);
  p.quadTo(0.16, -0.2, 0.38, 0);
  p.quadTo(0.16, 0.2, 0, 0.5);
  p.quadTo(-0.16, 0.2, -0.38, 0);
  p.quadTo(-0.16, -0.2, 0, -0.5);
  p.closeSubpath();
  return p;
}

// A flared stem from y = top down to the base at 0.5. It is 0.4 wide at the bottom and 0.06 at the
// top.
QPainterPath Stem(double top) {
  QPainterPath p;
  p.moveTo(0.03, top);
  p.quadTo(0.05, 0.4, 0.2, 0.5);
  p.lineTo(-0.2, 0.5);
  p.quadTo(-0.05, 0.4, -0.03, top);
  p.closeSubpath();
  return p;
}

// The head runs from its point at -0.5 down to lobes at y 0.36 that meet at (0, 0.2). The stem
// starts at 0.15, inside the head, so no gap shows between them.
QPainterPath Spade() {
  QPainterPath p;
  p.moveTo(0, -0.5);
  p.cubicTo(0.2, -0.3, 0.5, -0.12, 0.5, 0.1);
  p.cubicTo(0.5, 0.3, 0.35, 0.36, 0.25, 0.36);
  p.cubicTo(0.13, 0.36, 0.05, 0.3, 0, 0.2);
  p.cubicTo(-0.05, 0.3, -0.13, 0.36, -0.25, 0.36);
  p.cubicTo(-0.35, 0.36, -0.5, 0.3, -0.5, 0.1);
  p.cubicTo(-0.5, -0.12, -0.2, -0.3, 0, -0.5);
  p.closeSubpath();
  p.addPath(Stem(0.15));
  return p;
}

// Three overlapping circles of radius 0.21 and a small centre disc that fills the gap between
// them, with the stem rising into the disc.
QPainterPath Club() {
  QPainterPath p;
  const double r = 0.21;
  p.addEllipse(QPointF(0, -0.27), r, r);
  p.addEllipse(QPointF(-0.27, 0.06), r, r);
  p.addEllipse(QPointF(0.27, 0.06), r, r);
  p.addEllipse(QPointF(0, -0.02), 0.12, 0.12);
  p.addPath(Stem(0.0));
  return p;
}

}  // namespace

QPainterPath SuitPip(Suit suit) {
  QPainterPath p;
  switch (suit) {
    case Suit::Hearts: p = Heart(); break;
    case Suit::Diamonds: p = Diamond(); break;
    case Suit::Spades: p = Spade(); break;
    case Suit::Clubs: p = Club(); break;
  }
  // Under the default odd-even rule, the overlaps between circles, disc and stem would be left
  // unfilled; winding fill makes the whole pip solid.
  p.setFillRule(Qt::WindingFill);
  return p;
}

// These widths match the glyph boxes below. CornerIndex and the joker use them to centre a glyph
// on a given x.
double GlyphWidth(char c) {
  switch (c) {
    case 'T': return 0.9;  // the two figures of 10
    case 'O': return 0.62;
    default: return 0.6;
  }
}

// A character without a case gives an empty path, which strokes as nothing; '?' is one of them.
// moveTo inside a glyph starts a separate stroke, such as the bar of A or the two lines of K, so
// the pieces are not joined.
QPainterPath Glyph(char c) {
  QPainterPath p;
  switch (c) {
    case 'A':
      p.moveTo(0, 1);
      p.lineTo(0.3, 0);
      p.lineTo(0.6, 1);
      p.moveTo(0.11, 0.64);
      p.lineTo(0.49, 0.64);
      break;
    case '2':
      p.moveTo(0.02, 0.24);
      p.cubicTo(0.04, -0.06, 0.58, -0.08, 0.58, 0.27);
      p.cubicTo(0.58, 0.52, 0.05, 0.72, 0.0, 1.0);
      p.lineTo(0.6, 1.0);
      break;
    case '3':
      p.moveTo(0.03, 0.12);
      p.cubicTo(0.18, -0.06, 0.57, -0.03, 0.56, 0.24);
      p.cubicTo(0.55, 0.43, 0.36, 0.47, 0.2, 0.47);
      p.moveTo(0.2, 0.47);
      p.cubicTo(0.45, 0.47, 0.6, 0.58, 0.6, 0.74);
      p.cubicTo(0.6, 1.04, 0.14, 1.06, 0.0, 0.87);
      break;
    case '4':
      p.moveTo(0.46, 1.0);
      p.lineTo(0.46, 0.0);
      p.lineTo(0.0, 0.68);
      p.lineTo(0.6, 0.68);
      break;
    case '5':
      p.moveTo(0.56, 0.0);
      p.lineTo(0.08, 0.0);
      p.lineTo(0.04, 0.45);
      p.cubicTo(0.28, 0.32, 0.6, 0.4, 0.6, 0.69);
      p.cubicTo(0.6, 1.03, 0.13, 1.06, 0.0, 0.87);
      break;
    case '6':
      p.moveTo(0.52, 0.06);
      p.cubicTo(0.26, -0.08, 0.0, 0.12, 0.0, 0.68);
      p.addEllipse(QRectF(0.0, 0.4, 0.6, 0.6));
      break;
    case '7':
      p.moveTo(0.0, 0.0);
      p.lineTo(0.6, 0.0);
      p.lineTo(0.2, 1.0);
      break;
    case '8':
      p.addEllipse(QRectF(0.06, 0.0, 0.48, 0.45));
      p.addEllipse(QRectF(0.0, 0.45, 0.6, 0.55));
      break;
    case '9':
      p.moveTo(0.08, 0.94);
      p.cubicTo(0.34, 1.08, 0.6, 0.88, 0.6, 0.32);
      p.addEllipse(QRectF(0.0, 0.0, 0.6, 0.6));
      break;
    case 'T':  // 10
      p.moveTo(0.0, 0.16);
      p.lineTo(0.16, 0.0);
      p.lineTo(0.16, 1.0);
      p.addEllipse(QRectF(0.38, 0.0, 0.52, 1.0));
      break;
    case 'J':
      p.moveTo(0.22, 0.0);
      p.lineTo(0.6, 0.0);
      p.lineTo(0.6, 0.7);
      p.cubicTo(0.6, 1.06, 0.02, 1.08, 0.0, 0.72);
      break;
    case 'Q':
      p.addEllipse(QRectF(0.0, 0.0, 0.6, 0.94));
      p.moveTo(0.34, 0.7);
      p.lineTo(0.62, 1.02);
      break;
    case 'K':
      p.moveTo(0.0, 0.0);
      p.lineTo(0.0, 1.0);
      p.moveTo(0.58, 0.0);
      p.lineTo(0.0, 0.6);
      p.moveTo(0.2, 0.4);
      p.lineTo(0.6, 1.0);
      break;
    case 'O':
      p.addEllipse(QRectF(0.0, 0.0, 0.62, 1.0));
      break;
    case 'E':
      p.moveTo(0.56, 0.0);
      p.lineTo(0.0, 0.0);
      p.lineTo(0.0, 1.0);
      p.lineTo(0.56, 1.0);
      p.moveTo(0.0, 0.5);
      p.lineTo(0.44, 0.5);
      break;
    case 'R':
      p.moveTo(0.0, 1.0);
      p.lineTo(0.0, 0.0);
      p.lineTo(0.32, 0.0);
      p.cubicTo(0.64, 0.0, 0.64, 0.52, 0.32, 0.52);
      p.lineTo(0.0, 0.52);
      p.moveTo(0.26, 0.52);
      p.lineTo(0.6, 1.0);
      break;
    default:
      break;
  }
  return p;
}

// Ten points alternate between radius 0.5 for the tips and 0.2 for the inner corners, 36 degrees
// apart, starting straight up at -90 degrees. The lowest tips sit at 0.5 × sin 54° ≈ 0.40, so the
// star spans -0.5 to 0.40. The 0.04 shift moves the middle of that span close to 0.
QPainterPath Star() {
  QPainterPath p;
  for (int i = 0; i < 10; ++i) {
    double angle = -M_PI / 2 + i * M_PI / 5;
    double radius = (i % 2 == 0) ? 0.5 : 0.2;
    QPointF pt(radius * std::cos(angle), radius * std::sin(angle) + 0.04);
    if (i == 0)
      p.moveTo(pt);
    else
      p.lineTo(pt);
  }
  p.closeSubpath();
  return p;
}

}  // namespace cardfaces::detail
