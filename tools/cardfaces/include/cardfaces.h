#pragma once
// The project's own card faces: every face, back and joker drawn with painter paths,
// laid out in the grid of 4 rows by 14 cells that the card libraries cut up.
#include <QImage>
#include <QSize>
#include <array>
#include <bitset>
#include <optional>
#include <string_view>

namespace cardfaces {

enum class Suit { Clubs, Hearts, Spades, Diamonds };

// What a cell of column 0 shows.
enum class Special { Joker, BlueBack, RedBack, GreenBack, CutCard };

// Which suit each row holds (top to bottom) and what column 0 of each row shows.
struct Arrangement {
  std::array<Suit, 4> rows;
  std::array<Special, 4> column0;
  bool operator==(const Arrangement&) const = default;
};

inline constexpr int kRows = 4;
inline constexpr int kColumns = 14;
inline constexpr QSize kDefaultCell{64, 90};

// The arrangements the libraries read, by name:
//   "csdh"  rows Clubs, Spades, Diamonds, Hearts; column 0: joker, blue back, red back,
//           yellow cut card (the face-down back is cell 14, the blue one).
//   "chsd"  rows in suit-number order Clubs, Hearts, Spades, Diamonds; column 0: red
//           back, blue back, yellow cut card, joker.
std::optional<Arrangement> NamedArrangement(std::string_view name);
// Four suit letters, top row first ("CSDH"); each suit once.
std::optional<std::array<Suit, 4>> ParseRows(std::string_view letters);
// Four comma-separated names of joker, blue, red, green, cut ("joker,blue,red,cut").
std::optional<std::array<Special, 4>> ParseColumn0(std::string_view list);
// "64x90"; each side 16 to 1000 pixels.
std::optional<QSize> ParseCellSize(std::string_view text);

// The card values whose faces stand out, bit v for value v: 1 the ace, 2 to 9, 10 the
// ten and the court cards.
using Highlight = std::bitset<11>;
// Comma-separated card values 1 to 10 ("2,9,10,1"); at least one, each once.
std::optional<Highlight> ParseHighlight(std::string_view list);

// One cell. Rank 1 (Ace) to 13 (King). A highlighted face lies on a yellow card with an
// orange rim.
QImage DrawFace(int rank, Suit suit, QSize cell = kDefaultCell, bool highlighted = false);
QImage DrawSpecial(Special what, QSize cell = kDefaultCell);
// The whole bitmap: 14 cells wide, 4 high, in the given arrangement, the faces of the
// highlighted values standing out.
QImage DrawSheet(const Arrangement& arrangement, QSize cell = kDefaultCell, Highlight highlight = {});

}  // namespace cardfaces
