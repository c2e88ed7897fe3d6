#pragma once
// The library's card-image engine, private to it: draws one card into a picture box its
// owner hands in, from the cells of the card-face bitmap that a picture clip cuts out
// (4 rows of 14, cell = row x 14 + column). Faces of suit s (1 Clubs, 2 Hearts, 3 Spades,
// 4 Diamonds) lie in row s - 1; column 0 holds the backs: cell 0 for CardBack 0 and 2,
// 14 for 3, 28 for 4 (also the face-down picture), 42 for 1 and for any face of suit 0.
//
// To redraw is DrawThisCard with no argument. Members that touch the picture box raise
// 91 until one is handed in; until a picture clip is handed in drawing only updates the
// fields, and DisplayFaceDown and DrawThisPicture raise 91.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "rt/picture.h"
#include "rt/variant.h"

class QWidget;

namespace tessivar {

class mhCardDeck {
 public:
  // Width 64, height 90, BackColor 2 or 3 from the library's random source.
  mhCardDeck();
  // Lets the picture box go.
  ~mhCardDeck();
  mhCardDeck(const mhCardDeck&) = delete;
  mhCardDeck& operator=(const mhCardDeck&) = delete;

  void BackColor(int32_t v) { backColor_ = v; }
  int32_t BackColor() const { return backColor_; }
  void OrvaneCardSuit(int16_t v) { orvaneCardSuit_ = v; }
  int16_t OrvaneCardSuit() const { return orvaneCardSuit_; }
  // Which back a card of value 0 shows; nothing is redrawn.
  void CardBack(int16_t v) { cardBack_ = v; }
  int16_t CardBack() const { return cardBack_; }
  // Card number n: suit (n \ 13) + 1 for n from 0 to 51 (else the suit stays), then
  // DisplayCardValue = (n mod 13) x 4 + that suit.
  void CreateDisplayCardValue(const int16_t& DisplayCardNumber);
  // Adopts a picture box: gives it the stored position and size, then DisplayFaceUp.
  void CreatePicture(std::shared_ptr<rt::PictureSurface> thePictureObject);
  int32_t DeviceContext() const { return deviceContext_; }
  // Kept only while none is stored.
  void DeviceContext(int32_t v);
  void DisplayCard(const int16_t& XPosition, const int16_t& YPosition);
  // Suit x 4 + Value.
  int16_t DisplayCardValue() const;
  // Value = v mod 14, Suit = v mod 4; no redraw. Not the inverse of the get.
  void DisplayCardValue(const int16_t& v);
  void DisplayDoubleDown() { displayMode_ = 2; }
  // The face-down picture, cell 28.
  void DisplayFaceDown();
  void DisplayFaceUp();
  // With a raw value (100 x suit + value) takes Value and Suit from it first.
  void DrawThisCard(const std::optional<rt::Variant>& DrawCardRawValue = std::nullopt);
  // The picture of the cell to show, which becomes the last cell.
  rt::Image DrawThisPicture();
  bool Enabled() const { return enabled_; }
  void Enabled(bool v);
  void EraseImage();
  // Keeps the clip; unless it is nothing, cuts it 4 x 14 and drawing uses it from then on.
  void GiveMeAPictureClip(std::shared_ptr<rt::PictureClip> thisPictureClip);
  // Keeps the box: Height = its inner height x 1.3 and Width = its inner width x 0.75;
  // the box shows; nothing is drawn.
  void GiveMeAPictureObject(std::shared_ptr<rt::PictureSurface> thePictureObject,
                            std::optional<int32_t> picHEIGHT = std::nullopt,
                            std::optional<int32_t> picWIDTH = std::nullopt,
                            std::optional<int32_t> picTOP = std::nullopt,
                            std::optional<int32_t> picLEFT = std::nullopt);
  void Height(int16_t v);
  int16_t Height() const { return height_; }
  void HeightOfPanel(int16_t v);
  int16_t HeightOfPanel() const { return heightOfPanel_; }
  // Position and size only (DisplayCardNumber is not used); no redraw.
  void HereIsYourData(const int16_t& CardTop, const int16_t& CardLeft, const int16_t& CardHeight,
                      const int16_t& CardWidth, const int16_t& DisplayCardNumber);
  void HideYourSelf();
  int16_t Left() const { return left_; }
  void Left(int16_t v);
  void Name(const std::string& v) { name_ = v; }
  const std::string& Name() const { return name_; }
  void MakeAndDrawThisCard(const int16_t& CardValue, const int16_t& CardSuit);
  void MakeThisCard(const int16_t& CardValue, const int16_t& CardSuit);
  // Moves the picture box only; the Left and Top fields stay.
  void Move(const int16_t& CardLeft, const int16_t& CardTop);
  void ReDisplayCardImage(const std::optional<rt::Variant>& ImageCardValue = std::nullopt);
  void RepositionCard(const int16_t& RepositionLeft, const int16_t& RepositionTop) {
    (void)RepositionLeft, (void)RepositionTop;
  }
  // The upright picture from the scratch box back into the card box, at the scratch's size.
  void ReturnTheCardToNormal(const std::shared_ptr<rt::PictureSurface>& theImageBOX);
  // A quarter turn counter-clockwise; the scratch box keeps the upright picture. Given
  // the card box itself as scratch, the turn reads from a copy of it.
  void RotateTheCard(const std::shared_ptr<rt::PictureSurface>& theImageBOX);
  void ShowTheCardBelow();
  void ShowTheCardOnTop();
  void ShowYourSelf();
  int16_t Suit() const { return suit_; }
  void Suit(int16_t v) { suit_ = v; }
  // The back choice trades 2 and 3 (any other stays) and becomes BackColor.
  void SwitchBackColor();
  void Tag(const std::string& v) { tag_ = v; }
  const std::string& Tag() const { return tag_; }
  // Back choice and BackColor = v, then a redraw (the back drawn follows CardBack).
  void TheCardBacksShouldBe(const int16_t& v);
  int16_t Top() const { return top_; }
  void Top(int16_t v);
  // Bitmap row of a suit after CardDisplaySuits: 1 0, 2 3, 3 1, 4 2, else 0.
  int16_t thisDisplayCardSuit(const int16_t& valOriginalSuit) const;
  void TurnCardOver();
  // The image is not used.
  void UseThisImageAndThisPictureClip(QWidget* theImage, std::shared_ptr<rt::PictureClip> thePictureClip);
  // A box already placed: taken with its own height, width, top and left.
  void UseThisPictureBoxAndThisPictureClip(std::shared_ptr<rt::PictureSurface> thePictureBox,
                                           std::shared_ptr<rt::PictureClip> thePictureClip);
  void UseThisPictureBox(std::shared_ptr<rt::PictureSurface> thePictureBox);
  int16_t Value() const { return value_; }
  void Value(int16_t v);
  bool Visible() const { return visible_; }
  void Visible(bool v);
  bool VisiblePanel() const { return visiblePanel_; }
  void VisiblePanel(bool v) { visiblePanel_ = v; }
  int16_t WidthOfPanel() const { return widthOfPanel_; }
  void WidthOfPanel(int16_t v) { widthOfPanel_ = v; }
  void Width(int16_t v);
  int16_t Width() const { return width_; }
  void ZOrder(int16_t ZOrderNewValue);

  // For the tests: the cell last fetched, the display mode, whether a clip was handed in.
  int16_t LastCell() const { return lastCell_; }
  int16_t DisplayMode() const { return displayMode_; }
  bool HasClip() const { return hasClip_; }

 private:
  rt::PictureSurface& Box() const;
  rt::PictureClip& Clip() const;
  void DrawCurrentCell();
  int16_t CellToShow() const;
  void SetClipRegion();

  std::shared_ptr<rt::PictureSurface> pictureBox_;
  // The upright picture a turn on the card's own box leaves behind, so the card can be
  // straightened again.
  std::unique_ptr<rt::PictureSurface> ownTurnCopy_;
  std::shared_ptr<rt::PictureClip> pictureClip_;
  int32_t deviceContext_ = 0;
  int32_t backChoice_ = 0;
  int16_t derivedSuit_ = 0;
  int16_t displayMode_ = 0;  // 0 face up, 1 face down, 2 double down; recorded only
  bool hasClip_ = false;
  int16_t lastCell_ = 0;
  int32_t backColor_ = 0;
  int16_t cardBack_ = 0;
  bool enabled_ = false;
  int16_t height_ = 90;
  int16_t left_ = 0;
  std::string name_;
  int16_t suit_ = 0;
  int16_t orvaneCardSuit_ = 0;
  int16_t rawValue_ = 0;
  std::string tag_;
  int16_t top_ = 0;
  int16_t value_ = 0;
  bool visible_ = false;
  bool visiblePanel_ = false;
  int16_t width_ = 64;
  int16_t widthOfPanel_ = 0;
  int16_t heightOfPanel_ = 0;
};

}  // namespace tessivar
