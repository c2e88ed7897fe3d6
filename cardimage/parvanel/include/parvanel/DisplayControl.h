#pragma once
// The card picture source: hands out the picture of any playing card, cut out of the one
// card-face bitmap of the process (see DisplayControlPanel). Every DisplayControl reads
// from that one bitmap, so a face file declared through any of them changes the pictures
// all of them hand out.
//
// The bitmap: 4 rows of 14 cells, cell = row x 14 + column. Rows Clubs, Spades, Diamonds,
// Hearts; columns 1 to 13 the values Ace to King; cell 0 the joker.
#include <cstdint>
#include <optional>
#include <string>

#include "rt/picture.h"
#include "rt/variant.h"

namespace parvanel {

// Published with the library; nothing reads it.
enum class CardDisplayPossibilities : int32_t {
  NormalDisplayCard = 1,
  FaceUpDisplayCard = 1,
  FaceDownDisplayCard = 2,
  DoubleDownDisplayCard = 3,
  DefaultDisplayMode = 1,
};

class DisplayControl {
 public:
  // Gives the shared bitmap a new face file, read at once from the current folder
  // (a bare file name). A file that cannot be read raises the loader's error (53 missing,
  // 481 no picture) and the faces stay as they were.
  void DeclareNewCardsBMPFile(const std::string& NewFilename);
  // The picture of the card of value 0 to 13 and suit 1 Clubs, 2 Hearts, 3 Spades,
  // 4 Diamonds; the cell is remembered first. Any other suit leaves row -1, whose cells
  // the picture clip refuses (381).
  rt::Image FlipToThisCard(const int16_t& CardValue, const int16_t& CardSuit);
  // Cell 0; the remembered cell stays.
  rt::Image JokerCard();
  // The picture in cell ThisCard (rounded down to a whole number), or without it in the
  // cell of the last FlipToThisCard (0 on a new object).
  rt::Image SnatchThisCard(const std::optional<rt::Variant>& ThisCard = std::nullopt);

 private:
  int16_t cell_ = 0;
};

}  // namespace parvanel
