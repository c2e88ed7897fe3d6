/*
 * Draws the card sheet and parses the values that choose its layout, cell size and highlighting.
 * Each cell starts as a Canvas whose painter is scaled so that every drawing step works on a 64 x
 * 90 design card, whatever the cell size. DrawFace and DrawSpecial build one cell from the helpers
 * in the anonymous namespace, and DrawSheet pastes 56 such cells into a grid. Column 0 of each row
 * comes from the arrangement's specials, and columns 1 to 13 hold Ace to King of the row's suit,
 * with the court cards sharing the highlight bit of the ten. The parsers return nullopt on any
 * malformed input and never partly fill a result.
 */
#include "cardfaces.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <string>
#include <vector>

#include "shapes.h"

namespace cardfaces {

namespace {

using detail::Glyph;
using detail::GlyphWidth;
using detail::SuitPip;

// Every picture is designed on a card of 64 x 90 and scaled to the cell.
constexpr double kW = 64;
// Every size and position below is in these units. Canvas maps them onto the cell and stretches
// them unequally when the cell's shape differs from 64:90.
constexpr double kH = 90;

// kCourt fills the court panel, and the two highlight colours paint a highlighted card's body and
// rim.
const QColor kRed(0xC0, 0x14, 0x2B);
const QColor kBlack(0x14, 0x14, 0x14);
const QColor kEdge(0x50, 0x50, 0x50);
const QColor kCourt(0xF6, 0xE7, 0xB8);
const QColor kHighlightBody(0xFF, 0xE8, 0x6E);
const QColor kHighlightRim(0xE8, 0x86, 0x0C);

bool IsRed(Suit s) { return s == Suit::Hearts || s == Suit::Diamonds; }
QColor SuitColour(Suit s) { return IsRed(s) ? kRed : kBlack; }

char RankLetter(int rank) {
  // Index 0 is a placeholder so that rank indexes the string directly. Ten is written as T, which
  // Glyph draws as two figures. Ranks outside 1..13 give '?', for which Glyph has no strokes.
  static const char letters[] = "?A23456789TJQK";
  return rank >= 1 && rank <= 13 ? letters[rank] : '?';
}

// A fresh cell with the painter set up in design units.
struct Canvas {
  QImage image;
  QPainter p;
  // Format_RGB32 has no alpha, so the white fill is the background of every cell.
  explicit Canvas(QSize cell) : image(cell, QImage::Format_RGB32) {
    image.fill(Qt::white);
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A 128 x 180 cell gives a factor of 2 on both axes, so every design coordinate doubles.
    p.scale(cell.width() / kW, cell.height() / kH);
  }
  // Ends the painter before handing back the image, so all drawing is finished; call it once per
  // Canvas.
  QImage Done() {
    p.end();
    return image;
  }
};

// The rect is inset by half a unit so that CardBody's 1-unit edge stroke lies fully inside the
// card.
const QRectF kCardRect(0.5, 0.5, kW - 1, kH - 1);

// The fill comes first, so the edge stroke stays on top of it.
void CardBody(QPainter& p, const QColor& fill) {
  QPainterPath body;
  body.addRoundedRect(kCardRect, 4, 4);
  p.fillPath(body, fill);
  p.setPen(QPen(kEdge, 1));
  p.drawPath(body);
}

// The transforms apply in order: move to the centre, optionally turn 180 degrees, then scale the
// unit pip. So size is the pip's full width and height in design units. save and restore keep the
// caller's transform.
void FillPip(QPainter& p, Suit suit, QPointF centre, double size, bool upsideDown = false) {
  p.save();
  p.translate(centre);
  if (upsideDown) p.rotate(180);
  p.scale(size, size);
  p.fillPath(SuitPip(suit), SuitColour(suit));
  p.restore();
}

// A rank or word stroked with its top-left corner at `at`, `height` high.
void StrokeGlyph(QPainter& p, char c, QPointF at, double height, const QColor& colour, double weight = 0.14) {
  // The pen width follows height: at 11 units and weight 0.14 the stroke is 1.54 units wide. The
  // glyph is mapped through t instead of scaling the painter, so the pen width is not scaled a
  // second time.
  QTransform t;
  t.translate(at.x(), at.y());
  t.scale(height, height);
  QPen pen(colour, height * weight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.strokePath(t.map(Glyph(c)), pen);
}

// The index in the top-left corner: rank over a small pip. Drawn twice, the second
// time turned about the card's centre into the bottom-right corner.
void CornerIndex(QPainter& p, int rank, Suit suit) {
  const char c = RankLetter(rank);
  const double h = 11;
  const double centreX = 6.8;
  // Turn 1 translates by (64, 90) and rotates 180 degrees, which maps a design point (x, y) to (64
  // - x, 90 - y). The same coordinates therefore land upside down in the bottom-right corner.
  for (int turn = 0; turn < 2; ++turn) {
    p.save();
    if (turn == 1) {
      p.translate(kW, kH);
      p.rotate(180);
    }
    // For 'A' (width 0.6) at height 11, the glyph starts at 6.8 - 3.3 = 3.5, so it straddles x 6.8
    // above the pip.
    StrokeGlyph(p, c, QPointF(centreX - GlyphWidth(c) * h / 2, 4.5), h, SuitColour(suit));
    FillPip(p, suit, QPointF(centreX, 22.5), 8);
    p.restore();
  }
}

// Pip positions of the number cards, as (column, row) in a 3 x 7 lattice: columns
// left, middle, right; rows 0 (top) to 6 (bottom) in sixths of the pip area.
struct Spot {
  int col;
  int row;
};

// An unknown rank gives an empty list, and NumberPips then draws nothing.
std::vector<Spot> Spots(int rank) {
  switch (rank) {
    case 2: return {{1, 0}, {1, 6}};
    case 3: return {{1, 0}, {1, 3}, {1, 6}};
    case 4: return {{0, 0}, {2, 0}, {0, 6}, {2, 6}};
    case 5: return {{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}};
    case 6: return {{0, 0}, {2, 0}, {0, 3}, {2, 3}, {0, 6}, {2, 6}};
    case 7: return {{0, 0}, {2, 0}, {1, 1}, {0, 3}, {2, 3}, {0, 6}, {2, 6}};
    case 8: return {{0, 0}, {2, 0}, {1, 1}, {0, 3}, {2, 3}, {1, 5}, {0, 6}, {2, 6}};
    case 9: return {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 3}, {0, 4}, {2, 4}, {0, 6}, {2, 6}};
    case 10: return {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}, {0, 4}, {2, 4}, {1, 5}, {0, 6}, {2, 6}};
    default: return {};
  }
}

void NumberPips(QPainter& p, int rank, Suit suit) {
  // The columns are 11.5 units apart and symmetric about the card's centre, x 32. Pip rows span y
  // 17 to 73, a height of 56 units.
  const double xs[3] = {20.5, 32, 43.5};
  const double top = 17, bottom = 73;
  for (Spot s : Spots(rank)) {
    // Rows 2 and 4 of the nine and ten sit at thirds, the others at sixths.
    double y;
    // For a nine's row 2 pip, y = 17 + 56/3 ≈ 35.7; for a row 5 pip, 17 + 56 × 5/6 ≈ 63.7.
    if (rank >= 9 && (s.row == 2 || s.row == 4))
      y = top + (bottom - top) * (s.row == 2 ? 1.0 / 3 : 2.0 / 3);
    else if (rank >= 9 && (s.row == 1 || s.row == 5))
      y = top + (bottom - top) * (s.row == 1 ? 1.0 / 6 : 5.0 / 6);
    else
      y = top + (bottom - top) * s.row / 6.0;
    // Pips in rows 4 to 6 are turned upside down, while the middle row 3 stays upright.
    FillPip(p, suit, QPointF(xs[s.col], y), 12, s.row > 3);
  }
}

void CourtPanel(QPainter& p, int rank, Suit suit) {
  // The panel covers x 13..51 and y 13..77, centred on the card, with a dividing line at y 45, the
  // card's middle.
  const QRectF frame(13, 13, 38, 64);
  p.fillRect(frame, kCourt);
  p.setPen(QPen(SuitColour(suit), 1));
  p.drawRect(frame);
  p.drawLine(QPointF(frame.left(), 45), QPointF(frame.right(), 45));
  const char c = RankLetter(rank);
  // The same half-turn as in CornerIndex repeats the letter and pip of the top half upside down in
  // the bottom half.
  for (int turn = 0; turn < 2; ++turn) {
    p.save();
    if (turn == 1) {
      p.translate(kW, kH);
      p.rotate(180);
    }
    StrokeGlyph(p, c, QPointF(17, 18), 22, SuitColour(suit), 0.13);
    FillPip(p, suit, QPointF(42, 25), 12);
    p.restore();
  }
}

// Draws a white card, a coloured panel 4 units in from the edge and a diagonal lattice clipped to
// that panel. It then outlines the panel and a second frame 3 units further in.
void BackPattern(QPainter& p, const QColor& field, const QColor& lattice) {
  CardBody(p, Qt::white);
  const QRectF inner(4, 4, kW - 8, kH - 8);
  QPainterPath panel;
  panel.addRoundedRect(inner, 2.5, 2.5);
  p.fillPath(panel, field);
  p.save();
  p.setClipPath(panel);
  p.setPen(QPen(lattice, 1.2));
  // d runs from -90 to past 64 + 90, so lines of slope ±1 spanning the full 90-unit height reach
  // every point of the panel. The lines are spaced 7 units apart.
  for (double d = -kH; d < kW + kH; d += 7) {
    p.drawLine(QPointF(d, 0), QPointF(d + kH, kH));
    p.drawLine(QPointF(d, kH), QPointF(d + kH, 0));
  }
  // Restoring removes the clip before the outlines are drawn, so they are not cut at the panel
  // edge.
  p.restore();
  p.setPen(QPen(lattice.lighter(130), 1));
  p.drawPath(panel);
  p.drawRoundedRect(inner.adjusted(3, 3, -3, -3), 1.5, 1.5);
}

}  // namespace

// Only the two exact lower-case names match; anything else, including upper case, gives nullopt.
std::optional<Arrangement> NamedArrangement(std::string_view name) {
  if (name == "csdh")
    return Arrangement{{Suit::Clubs, Suit::Spades, Suit::Diamonds, Suit::Hearts},
                       {Special::Joker, Special::BlueBack, Special::RedBack, Special::CutCard}};
  if (name == "chsd")
    return Arrangement{{Suit::Clubs, Suit::Hearts, Suit::Spades, Suit::Diamonds},
                       {Special::RedBack, Special::BlueBack, Special::CutCard, Special::Joker}};
  return std::nullopt;
}

// Letters are case-insensitive, and there must be exactly four, each suit once. "CHSC" fails on
// the repeat and "CHSX" on the unknown letter.
std::optional<std::array<Suit, 4>> ParseRows(std::string_view letters) {
  if (letters.size() != 4) return std::nullopt;
  std::array<Suit, 4> rows{};
  bool seen[4] = {};
  for (size_t i = 0; i < 4; ++i) {
    Suit s;
    switch (letters[i]) {
      case 'C': case 'c': s = Suit::Clubs; break;
      case 'H': case 'h': s = Suit::Hearts; break;
      case 'S': case 's': s = Suit::Spades; break;
      case 'D': case 'd': s = Suit::Diamonds; break;
      default: return std::nullopt;
    }
    // seen is indexed by the enum's underlying value, 0..3 in declaration order.
    if (seen[static_cast<int>(s)]) return std::nullopt;
    seen[static_cast<int>(s)] = true;
    rows[i] = s;
  }
  return rows;
}

std::optional<std::array<Special, 4>> ParseColumn0(std::string_view list) {
  std::array<Special, 4> out{};
  size_t n = 0;
  while (true) {
    size_t comma = list.find(',');
    std::string_view item = list.substr(0, comma);
    // The n == 4 check comes before the name is read, so a fifth item fails even when it is a
    // valid name. An empty item, as in "joker,,red,cut", fails the name match.
    if (n == 4) return std::nullopt;
    if (item == "joker") out[n] = Special::Joker;
    else if (item == "blue") out[n] = Special::BlueBack;
    else if (item == "red") out[n] = Special::RedBack;
    else if (item == "green") out[n] = Special::GreenBack;
    else if (item == "cut") out[n] = Special::CutCard;
    else return std::nullopt;
    ++n;
    // npos ends the loop after the last item. An empty input yields one empty item, which has
    // already failed.
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  // Fewer than four items, such as "joker,blue,red", fail here.
  if (n != 4) return std::nullopt;
  return out;
}

// Only the first 'x' splits the text; a second one lands in the height part and fails the digit
// check. Each side is limited to 1 to 4 digits, so it cannot overflow int. A bad side returns -1,
// which is below 16 and is rejected.
std::optional<QSize> ParseCellSize(std::string_view text) {
  size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  auto number = [](std::string_view s) -> int {
    if (s.empty() || s.size() > 4) return -1;
    int v = 0;
    for (char c : s) {
      if (c < '0' || c > '9') return -1;
      v = v * 10 + (c - '0');
    }
    return v;
  };
  int w = number(text.substr(0, x));
  int h = number(text.substr(x + 1));
  if (w < 16 || w > 1000 || h < 16 || h > 1000) return std::nullopt;
  return QSize(w, h);
}

// Each piece must be one or two digits with a value from 1 to 10, set only once in the bitset. For
// example, "2,9,10,1" sets bits 1, 2, 9 and 10, and a leading comma fails on the empty first
// piece.
std::optional<Highlight> ParseHighlight(std::string_view list) {
  Highlight values;
  while (!list.empty()) {
    const size_t comma = list.find(',');
    const std::string_view piece = list.substr(0, comma);
    // list is advanced before the piece is checked, so the trailing-comma test below can tell that
    // nothing followed the last comma ("2," fails).
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    int v = 0;
    if (piece.empty() || piece.size() > 2) return std::nullopt;
    for (char ch : piece) {
      if (ch < '0' || ch > '9') return std::nullopt;
      v = v * 10 + (ch - '0');
    }
    if (v < 1 || v > 10 || values.test(static_cast<size_t>(v))) return std::nullopt;
    values.set(static_cast<size_t>(v));
    if (comma != std::string_view::npos && list.empty()) return std::nullopt;
  }
  // An empty input never enters the loop and fails here, so at least one value is required.
  if (values.none()) return std::nullopt;
  return values;
}

QImage DrawFace(int rank, Suit suit, QSize cell, bool highlighted) {
  Canvas c(cell);
  // The rim is drawn 1.5 units inside the card rect with a 3-unit pen, so its outer edge meets the
  // card's edge.
  if (highlighted) {
    CardBody(c.p, kHighlightBody);
    c.p.setPen(QPen(kHighlightRim, 3));
    c.p.drawRoundedRect(kCardRect.adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
  } else {
    CardBody(c.p, Qt::white);
  }
  CornerIndex(c.p, rank, suit);
  // Rank 1 gets one 30-unit pip at the centre, 2 to 10 the pip lattice, and anything above 10 the
  // court panel.
  if (rank == 1)
    FillPip(c.p, suit, QPointF(kW / 2, kH / 2), 30);
  else if (rank <= 10)
    NumberPips(c.p, rank, suit);
  else
    CourtPanel(c.p, rank, suit);
  return c.Done();
}

QImage DrawSpecial(Special what, QSize cell) {
  Canvas c(cell);
  QPainter& p = c.p;
  switch (what) {
    case Special::BlueBack:
      BackPattern(p, QColor(0x1E, 0x4D, 0x9B), QColor(0x6A, 0x92, 0xD8));
      break;
    case Special::RedBack:
      BackPattern(p, QColor(0xA5, 0x1C, 0x24), QColor(0xE0, 0x6A, 0x70));
      break;
    case Special::GreenBack:
      BackPattern(p, QColor(0x1E, 0x6B, 0x3A), QColor(0x62, 0xB0, 0x7C));
      break;
    case Special::CutCard: {
      // The plain plastic card a dealer puts into the shoe.
      CardBody(p, QColor(0xF4, 0xD0, 0x3F));
      p.setPen(QPen(QColor(0xB7, 0x95, 0x0B), 1));
      p.drawRoundedRect(kCardRect.adjusted(4, 4, -4, -4), 2.5, 2.5);
      break;
    }
    case Special::Joker: {
      CardBody(p, Qt::white);
      const char* word = "JOKER";
      for (int i = 0; i < 5; ++i) {
        const double h = 9;
        QColor colour = i % 2 == 0 ? kRed : kBlack;
        // Each letter is centred on x 8 and set 12.5 units below the previous one, starting at y
        // 6. The fifth letter, 9 high, ends at 6 + 4 × 12.5 + 9 = 65.
        StrokeGlyph(p, word[i], QPointF(7 - GlyphWidth(word[i]) * h / 2 + 1, 6 + i * 12.5), h, colour);
      }
      // The smaller black star is filled over the red one at the same centre, so it shows inside
      // it.
      p.save();
      p.translate(38, 45);
      p.scale(34, 34);
      p.fillPath(detail::Star(), kRed);
      p.restore();
      p.save();
      p.translate(38, 45);
      p.scale(16, 16);
      p.fillPath(detail::Star(), kBlack);
      p.restore();
      break;
    }
  }
  return c.Done();
}

// Cell (row, 0) takes the row's special and cell (row, rank) the face of that rank. Ranks 11 to 13
// test bit 10 through std::min, so highlighting 10 lights every ten and court card. A 64 x 90 cell
// gives an 896 x 360 sheet.
QImage DrawSheet(const Arrangement& arrangement, QSize cell, Highlight highlight) {
  QImage sheet(cell.width() * kColumns, cell.height() * kRows, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  for (int row = 0; row < kRows; ++row) {
    p.drawImage(0, row * cell.height(), DrawSpecial(arrangement.column0[row], cell));
    for (int rank = 1; rank <= 13; ++rank)
      p.drawImage(rank * cell.width(), row * cell.height(),
                  DrawFace(rank, arrangement.rows[row], cell, highlight.test(static_cast<size_t>(std::min(rank, 10)))));
  }
  // The painter must end before the sheet is returned.
  p.end();
  return sheet;
}

}  // namespace cardfaces
