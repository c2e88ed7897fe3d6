#pragma once
// The library's card-image engine, private to it: the card library's engine with this
// library's cell map, backs and turns. It draws one card into a picture box its owner hands
// in, from the cells of the card-face bitmap that a picture clip cuts out (4 rows of 14,
// cell = row x 14 + column). Faces of suit s (1 Clubs, 2 Hearts, 3 Spades, 4 Diamonds) lie
// in row s - 1; column 0 holds the backs: cell 0 for CardBack 0 and 2, 14 for 3, 28 for 4
// (also the face-down picture), 42 for 1 and for any face of suit 0.
//
// To redraw is DrawThisCard with no argument. Members that touch the picture box raise
// 91 until one is handed in; until a picture clip is handed in drawing only updates the
// fields, and DisplayFaceDown and DrawThisPicture raise 91.
#include <cstdint>
#include <memory>
#include <optional>

#include "rt/picture.h"
#include "rt/variant.h"
#include "ulvarine/mhCardDeck.h"

class QWidget;

namespace tessivar {

class mhCardDeck : public ulvarine::mhCardDeck {
 public:
  // Width 64, height 90, BackColor 2 or 3 from the library's random source.
  mhCardDeck();
  // Lets the picture box go.
  ~mhCardDeck() override;
  mhCardDeck(const mhCardDeck&) = delete;
  mhCardDeck& operator=(const mhCardDeck&) = delete;

  // Suit x 4 + Value.
  int16_t DisplayCardValue() const;
  // Value = v mod 14, Suit = v mod 4; no redraw. Not the inverse of the get.
  using ulvarine::mhCardDeck::DisplayCardValue;
  // With a raw value (100 x suit + value, a 16-bit whole number) takes Value and Suit
  // from it first.
  void DrawThisCard(const std::optional<rt::Variant>& DrawCardRawValue = std::nullopt);
  // The picture of the cell to show, which becomes the last cell.
  using ulvarine::mhCardDeck::DrawThisPicture;
  // Keeps the clip; unless it is nothing, cuts it 4 x 14 and drawing uses it from then on.
  void GiveMeAPictureClip(std::shared_ptr<rt::PictureClip> thisPictureClip);
  // Position and size only (DisplayCardNumber is not used); no redraw.
  void HereIsYourData(const int16_t& CardTop, const int16_t& CardLeft, const int16_t& CardHeight,
                      const int16_t& CardWidth, const int16_t& DisplayCardNumber);
  void ReDisplayCardImage(const std::optional<rt::Variant>& ImageCardValue = std::nullopt);
  void RepositionCard(const int16_t& RepositionLeft, const int16_t& RepositionTop) {
    (void)RepositionLeft, (void)RepositionTop;
  }
  // The upright picture from the scratch box back into the card box, at the scratch's size.
  void ReturnTheCardToNormal(const std::shared_ptr<rt::PictureSurface>& theImageBOX);
  // The image is not used.
  void UseThisImageAndThisPictureClip(QWidget* theImage, std::shared_ptr<rt::PictureClip> thePictureClip);
  // A box already placed: taken with its own height, width, top and left.
  void UseThisPictureBoxAndThisPictureClip(std::shared_ptr<rt::PictureSurface> thePictureBox,
                                           std::shared_ptr<rt::PictureClip> thePictureClip);

  // For the tests: the cell last fetched, the display mode, whether a clip was handed in.
  using ulvarine::mhCardDeck::DisplayMode;
  using ulvarine::mhCardDeck::HasClip;
  using ulvarine::mhCardDeck::LastCell;

 protected:
  int16_t CellOfTheCard() const override;
  int16_t FaceDownCell() const override { return 28; }
  bool KeepsItsFaceWhileDown() const override { return false; }
  // The back choice trades 2 and 3; any other stays.
  int32_t OtherBackColor(int32_t color) const override;
  // The turn reads from a copy of the box, so it stays a true quarter turn; the box ends
  // holding the turned picture and the copy keeps the upright one for ReturnTheCardToNormal.
  void TurnOnItsOwnBox(rt::PictureSurface& card) override;

 private:
  // The upright picture a turn on the card's own box leaves behind, so the card can be
  // straightened again.
  std::unique_ptr<rt::PictureSurface> ownTurnCopy_;
};

}  // namespace tessivar
