/*
 * Tests the card drawing by rendering images and comparing them. It checks the sheet size and its
 * cells against the single-cell functions, how faces move between the two named arrangements, that
 * all 56 cells differ, suit colours and ink by pixel counts, scaling, highlighting and the
 * parsers. Pixel counts use fixed thresholds, so colour or stroke changes can shift them. Two
 * tests read BMP files from a folder named by a compile-time macro and require them to match a
 * fresh DrawSheet pixel for pixel. Any change to the drawing code therefore means those files must
 * be written again.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <set>
#include <string>

#include "cardfaces.h"

using cardfaces::Arrangement;
using cardfaces::Special;
using cardfaces::Suit;

namespace {

const QSize kCell = cardfaces::kDefaultCell;

// index counts row by row over 14 columns, so index 42 is row 3, column 0.
QImage Cell(const QImage& sheet, int index, QSize cell = kCell) {
  return sheet.copy((index % 14) * cell.width(), (index / 14) * cell.height(), cell.width(), cell.height());
}

// Bringing both sides to one 24-bit format lets images from different sources compare by colour
// alone.
QImage Rgb(const QImage& img) { return img.convertToFormat(QImage::Format_RGB888); }

// Pixels that are plainly the red of the red suits.
int RedPixels(const QImage& img) {
  // Only strongly red pixels count. Black ink, the grey edge and the pale court and highlight
  // fills fail the green or blue limit, and so do antialiased pixels that blend red with white.
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      QColor c = img.pixelColor(x, y);
      if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++n;
    }
  return n;
}
int DarkPixels(const QImage& img) {
  int n = 0;
  // A 4-pixel border is skipped so the card edge does not count; a grey level below 60 catches the
  // near-black ink.
  for (int y = 4; y < img.height() - 4; ++y)
    for (int x = 4; x < img.width() - 4; ++x)
      if (qGray(img.pixel(x, y)) < 60) ++n;
  return n;
}

// Builds the path <root>/<arrangement>/Stuff/Cards.Bmp.
std::string BuiltSheet(const char* arrangement) {
  return (std::filesystem::path(ORVANE_CARD_FACES) / arrangement / "Stuff" / "Cards.Bmp").string();
}

}  // namespace

TEST(CardFaces, TheNamedArrangements) {
  auto csdh = cardfaces::NamedArrangement("csdh");
  auto chsd = cardfaces::NamedArrangement("chsd");
  ASSERT_TRUE(csdh && chsd);
  EXPECT_EQ(csdh->rows, (std::array{Suit::Clubs, Suit::Spades, Suit::Diamonds, Suit::Hearts}));
  EXPECT_EQ(csdh->column0, (std::array{Special::Joker, Special::BlueBack, Special::RedBack, Special::CutCard}));
  EXPECT_EQ(chsd->rows, (std::array{Suit::Clubs, Suit::Hearts, Suit::Spades, Suit::Diamonds}));
  EXPECT_EQ(chsd->column0, (std::array{Special::RedBack, Special::BlueBack, Special::CutCard, Special::Joker}));
  // Lookup is exact, so extra characters fail.
  EXPECT_FALSE(cardfaces::NamedArrangement("CSDH-"));
}

TEST(CardFaces, SheetIsFourRowsOfFourteenCellsInTheArrangement) {
  for (const char* name : {"csdh", "chsd"}) {
    SCOPED_TRACE(name);
    Arrangement a = *cardfaces::NamedArrangement(name);
    QImage sheet = cardfaces::DrawSheet(a);
    // 14 × 64 = 896 by 4 × 90 = 360 pixels.
    ASSERT_EQ(sheet.size(), QSize(14 * 64, 4 * 90));
    for (int row = 0; row < 4; ++row) {
      // Each cell is converted to the sheet's format so that only pixels decide the comparison.
      // The sampled ranks cover the ace, a number card, the ten and two court cards.
      EXPECT_EQ(Cell(sheet, row * 14), cardfaces::DrawSpecial(a.column0[row]).convertToFormat(sheet.format()));
      for (int rank : {1, 7, 10, 12, 13})
        EXPECT_EQ(Cell(sheet, row * 14 + rank), cardfaces::DrawFace(rank, a.rows[row]).convertToFormat(sheet.format()))
            << "row " << row << " rank " << rank;
    }
  }
}

TEST(CardFaces, TheSameFaceMovesWithTheArrangement) {
  QImage csdh = cardfaces::DrawSheet(*cardfaces::NamedArrangement("csdh"));
  QImage chsd = cardfaces::DrawSheet(*cardfaces::NamedArrangement("chsd"));
  // Queen of Hearts: row 3 in one, row 1 in the other; the joker: cell 0 and cell 42.
  EXPECT_EQ(Cell(csdh, 3 * 14 + 12), Cell(chsd, 1 * 14 + 12));
  EXPECT_EQ(Cell(csdh, 0), Cell(chsd, 42));
  EXPECT_EQ(Cell(csdh, 14), Cell(chsd, 14));  // the blue back
  // Row 3 holds Hearts in csdh but Diamonds in chsd, so the queens in the same position must
  // differ.
  EXPECT_NE(Cell(csdh, 3 * 14 + 12), Cell(chsd, 3 * 14 + 12));
}

TEST(CardFaces, EveryCellDiffersFromEveryOther) {
  Arrangement wide = *cardfaces::NamedArrangement("csdh");
  // This variant brings in the green back, which neither named arrangement uses.
  wide.column0 = {Special::Joker, Special::BlueBack, Special::RedBack, Special::GreenBack};
  for (const Arrangement& a : {*cardfaces::NamedArrangement("csdh"), *cardfaces::NamedArrangement("chsd"), wide}) {
    QImage sheet = cardfaces::DrawSheet(a);
    std::set<std::string> seen;
    for (int i = 0; i < 56; ++i) {
      QImage c = Rgb(Cell(sheet, i));
      // The raw RGB888 bytes of each cell serve as its key, so 56 distinct keys mean no two cells
      // are identical.
      seen.insert(std::string(reinterpret_cast<const char*>(c.constBits()), static_cast<size_t>(c.sizeInBytes())));
    }
    EXPECT_EQ(seen.size(), 56u);
  }
}

TEST(CardFaces, RedSuitsAreRedAndBlackSuitsHaveNoRed) {
  for (int rank = 1; rank <= 13; ++rank) {
    SCOPED_TRACE(rank);
    // Every rank, court cards included, must show over 40 red pixels in the red suits, none at all
    // in the black ones, and over 40 dark pixels for spades.
    EXPECT_GT(RedPixels(cardfaces::DrawFace(rank, Suit::Hearts)), 40);
    EXPECT_GT(RedPixels(cardfaces::DrawFace(rank, Suit::Diamonds)), 40);
    EXPECT_EQ(RedPixels(cardfaces::DrawFace(rank, Suit::Clubs)), 0);
    EXPECT_EQ(RedPixels(cardfaces::DrawFace(rank, Suit::Spades)), 0);
    EXPECT_GT(DarkPixels(cardfaces::DrawFace(rank, Suit::Spades)), 40);
  }
}

TEST(CardFaces, MorePipsMeanMoreInk) {
  // A cheap check that the number cards carry their pips: each adds ink.
  int last = 0;
  for (int rank = 2; rank <= 10; ++rank) {
    int ink = DarkPixels(cardfaces::DrawFace(rank, Suit::Clubs));
    // Each club rank from 2 to 10 must add dark pixels over the one before it, so a tie fails.
    EXPECT_GT(ink, last) << rank;
    last = ink;
  }
}

TEST(CardFaces, CellsScaleToTheGivenSize) {
  QSize big(128, 180);
  QImage sheet = cardfaces::DrawSheet(*cardfaces::NamedArrangement("csdh"), big);
  EXPECT_EQ(sheet.size(), QSize(14 * 128, 4 * 180));
  QImage small = cardfaces::DrawFace(5, Suit::Hearts);
  QImage large = cardfaces::DrawFace(5, Suit::Hearts, big);
  EXPECT_EQ(large.size(), big);
  // Four times the area, about four times the red.
  EXPECT_NEAR(RedPixels(large) / double(RedPixels(small)), 4.0, 0.8);
}

TEST(CardFaces, ParsingTheParameters) {
  EXPECT_EQ(cardfaces::ParseRows("CHSD"), (std::array{Suit::Clubs, Suit::Hearts, Suit::Spades, Suit::Diamonds}));
  EXPECT_EQ(cardfaces::ParseRows("dshc"), (std::array{Suit::Diamonds, Suit::Spades, Suit::Hearts, Suit::Clubs}));
  // Rejections: empty, too short, too long, a repeated suit and an unknown letter.
  for (const char* bad : {"", "CHS", "CHSDC", "CHSC", "CHSX"}) EXPECT_FALSE(cardfaces::ParseRows(bad)) << bad;

  EXPECT_EQ(cardfaces::ParseColumn0("cut,green,red,joker"),
            (std::array{Special::CutCard, Special::GreenBack, Special::RedBack, Special::Joker}));
  for (const char* bad : {"", "joker,blue,red", "joker,blue,red,cut,green", "joker,,red,cut", "joker,blue,red,pink"})
    EXPECT_FALSE(cardfaces::ParseColumn0(bad)) << bad;

  EXPECT_EQ(cardfaces::ParseCellSize("71x96"), QSize(71, 96));
  // "64x" and "x90" have an empty side, while 15 and 1001 fall just outside 16..1000.
  for (const char* bad : {"", "64", "64x", "x90", "15x90", "64x1001", "6a4x90", "-64x90"})
    EXPECT_FALSE(cardfaces::ParseCellSize(bad)) << bad;
}

TEST(CardFaces, TheBuildMadeBothFaceSets) {
  for (const char* name : {"csdh", "chsd"}) {
    SCOPED_TRACE(name);
    // Fails when the file is missing or its content differs from a fresh render.
    QImage built(QString::fromStdString(BuiltSheet(name)), "BMP");
    ASSERT_FALSE(built.isNull());
    EXPECT_EQ(built.size(), QSize(14 * 64, 4 * 90));
    EXPECT_EQ(Rgb(built), Rgb(cardfaces::DrawSheet(*cardfaces::NamedArrangement(name))));
  }
}

// One start folder with both: Cards.Bmp for the picture source, Stuff/Cards.Bmp for the engine.
TEST(CardFaces, TheStartFolderHoldsBothArrangements) {
  // The top-level Cards.Bmp must be the csdh sheet and Stuff/Cards.Bmp the chsd sheet.
  const std::filesystem::path start = std::filesystem::path(ORVANE_CARD_FACES) / "start";
  QImage top(QString::fromStdString((start / "Cards.Bmp").string()), "BMP");
  QImage stuff(QString::fromStdString((start / "Stuff" / "Cards.Bmp").string()), "BMP");
  EXPECT_EQ(Rgb(top), Rgb(cardfaces::DrawSheet(*cardfaces::NamedArrangement("csdh"))));
  EXPECT_EQ(Rgb(stuff), Rgb(cardfaces::DrawSheet(*cardfaces::NamedArrangement("chsd"))));
}

TEST(CardFaces, HighlightValuesAreParsed) {
  auto low = cardfaces::ParseHighlight("2,3,4,5,6");
  ASSERT_TRUE(low);
  // Bit v stands for value v, so 2 to 6 set bits 2..6: 4 + 8 + 16 + 32 + 64 = 124. The values 2,
  // 9, 10 and 1 give 2 + 4 + 512 + 1024 = 1542.
  EXPECT_EQ(low->to_ulong(), 0b00001111100u);
  auto high = cardfaces::ParseHighlight("2,9,10,1");
  ASSERT_TRUE(high);
  EXPECT_EQ(high->to_ulong(), 0b11000000110u);
  // "0" and "11" are out of range, "100" is too long, and "-1" and "a" are not digits. Empty
  // pieces and the repeat in "2,2" also fail.
  for (const char* bad : {"", "0", "11", "2,,3", "2,", ",2", "2,2", "a", "100", "-1"})
    EXPECT_FALSE(cardfaces::ParseHighlight(bad)) << bad;
}

TEST(CardFaces, OnlyTheHighlightedValuesChangeAndTensTakeTheCourtCards) {
  const Arrangement a = *cardfaces::NamedArrangement("csdh");
  const QImage plain = cardfaces::DrawSheet(a);
  const QImage tens = cardfaces::DrawSheet(a, kCell, *cardfaces::ParseHighlight("10,1"));
  // Highlighting 10 and 1 must change exactly the cells in column 1 (aces) and columns 10 to 13
  // (tens and court cards). The specials in column 0 and ranks 2 to 9 stay identical.
  for (int cell = 0; cell < 56; ++cell) {
    const int rank = cell % 14;
    const bool lit = rank == 1 || rank >= 10;
    EXPECT_EQ(Cell(plain, cell) != Cell(tens, cell), lit) << cell;
  }
  // A highlighted face keeps its suit's ink on a card that is no longer white.
  const QImage lit = cardfaces::DrawFace(10, Suit::Hearts, kCell, true);
  EXPECT_GT(RedPixels(lit), 40);
  // At the default size, (32, 45) is the design centre, where a ten has no pip. That point shows
  // the card body, yellow when highlighted and white otherwise.
  EXPECT_NE(QColor(lit.pixel(32, 45)), QColor(Qt::white));
  EXPECT_EQ(QColor(cardfaces::DrawFace(10, Suit::Hearts).pixel(32, 45)), QColor(Qt::white));
}
