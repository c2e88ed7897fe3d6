// cardfaces: writes a card-face bitmap of 4 rows by 14 cells.
//
//   cardfaces --out FILE [--arrangement csdh|chsd] [--rows CSDH] [--column0 LIST]
//             [--cell WxH] [--highlight VALUES]
//
// --arrangement picks one of the named layouts (default csdh); --rows (four suit
// letters, top row first) and --column0 (four of joker, blue, red, green, cut) change
// its parts. --cell sets the size of one cell in pixels (default 64x90). --highlight
// makes the faces of the given card values (1 to 10, 10 for the tens and court cards)
// stand out.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cstdio>
#include <string>
#include <string_view>

#include "cardfaces.h"

namespace {
int Usage(const char* why) {
  std::fprintf(stderr,
               "cardfaces: %s\n"
               "usage: cardfaces --out FILE [--arrangement csdh|chsd] [--rows CSDH]\n"
               "                 [--column0 joker,blue,red,cut] [--cell 64x90] [--highlight 2,9,10,1]\n",
               why);
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::string out;
  cardfaces::Arrangement arrangement = *cardfaces::NamedArrangement("csdh");
  QSize cell = cardfaces::kDefaultCell;
  cardfaces::Highlight highlight;
  for (int i = 1; i < argc; ++i) {
    std::string_view opt = argv[i];
    if (i + 1 >= argc) return Usage("every option takes a value");
    std::string_view value = argv[++i];
    if (opt == "--out") {
      out = value;
    } else if (opt == "--arrangement") {
      auto a = cardfaces::NamedArrangement(value);
      if (!a) return Usage("unknown arrangement");
      arrangement = *a;
    } else if (opt == "--rows") {
      auto rows = cardfaces::ParseRows(value);
      if (!rows) return Usage("--rows takes the four suit letters C, H, S, D once each");
      arrangement.rows = *rows;
    } else if (opt == "--column0") {
      auto col = cardfaces::ParseColumn0(value);
      if (!col) return Usage("--column0 takes four of joker, blue, red, green, cut");
      arrangement.column0 = *col;
    } else if (opt == "--cell") {
      auto size = cardfaces::ParseCellSize(value);
      if (!size) return Usage("--cell takes WxH, each 16 to 1000");
      cell = *size;
    } else if (opt == "--highlight") {
      auto values = cardfaces::ParseHighlight(value);
      if (!values) return Usage("--highlight takes card values 1 to 10, each once");
      highlight = *values;
    } else {
      return Usage("unknown option");
    }
  }
  if (out.empty()) return Usage("--out is required");

  QString path = QString::fromStdString(out);
  QDir().mkpath(QFileInfo(path).absolutePath());
  // 24-bit, the form every bitmap reader takes.
  QImage sheet = cardfaces::DrawSheet(arrangement, cell, highlight).convertToFormat(QImage::Format_RGB888);
  if (!sheet.save(path, "BMP")) {
    std::fprintf(stderr, "cardfaces: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
