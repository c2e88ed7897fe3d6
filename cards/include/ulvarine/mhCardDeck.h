#pragma once
// One drawable card: a value and suit, a back design, a position and size, shown in a
// picture box from the cells of the card bitmap that a picture clip cuts out. The
// owner attaches the picture box and the picture clip; every member that touches one of
// them raises 91 until it is attached.
//
// The card bitmap: 4 rows by 14 columns, cell = row x 14 + column. Columns 1 to 13 hold
// Ace to King, rows the suits Clubs, Spades, Diamonds, Hearts; column 0 holds one back
// design per row, and cell 14 is the picture of a card lying face down.
//
// The one card-image engine of the libraries: another library's engine derives from it and
// says through the protected hook what it draws differently (its cell map, its face-down
// cell, its back colours, a turn on the card's own box).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "rt/picture.h"
#include "rt/variant.h"
#include "ulvarine/CardBackColor.h"

namespace ulvarine {

class mhCardDeck {
 public:
  mhCardDeck();
  virtual ~mhCardDeck() = default;

  void BackColor(int32_t v) { backColor_ = v; }
  int32_t BackColor() const { return backColor_; }
  // Kept for the owner; nothing else reads it.
  void OrvaneCardSuit(int16_t v) { orvaneCardSuit_ = v; }
  int16_t OrvaneCardSuit() const { return orvaneCardSuit_; }
  // Which back design a card of value 0 or less shows: the back in column 0 of row
  // CardBack - 1.
  void CardBack(int16_t v) { cardBack_ = v; }
  int16_t CardBack() const { return cardBack_; }

  // Card number 0 to 51, counted suit by suit: sets the suit row and the display value.
  void CreateDisplayCardValue(const int16_t& DisplayCardNumber);

  int32_t DeviceContext() const { return deviceContext_; }
  // Records the value only while none is recorded.
  void DeviceContext(int32_t v);

  void DisplayCard(const int16_t& XPosition, const int16_t& YPosition);

  // 4 x value + suit (overflow: 6).
  int16_t DisplayCardValue() const;
  // Value := v mod 14, suit := v mod 4. Not the inverse of the get.
  void DisplayCardValue(const int16_t& v);

  void DisplayDoubleDown() { displayMode_ = 2; }
  void DisplayFaceDown();
  void DisplayFaceUp();

  // With a raw value (100 x suit + rank), takes value and suit from it first.
  void DrawThisCard(const std::optional<rt::Variant>& DrawCardRawValue = std::nullopt);

  bool Enabled() const { return enabled_; }
  void Enabled(bool v);

  void EraseImage();

  void Height(int16_t v);
  int16_t Height() const { return height_; }
  void HeightOfPanel(int16_t v);
  int16_t HeightOfPanel() const { return heightOfPanel_; }

  void Left(int16_t v);
  int16_t Left() const { return left_; }

  // Stores the geometry without moving the picture box, then CreateDisplayCardValue.
  void HereIsYourData(const int16_t& CardTop, const int16_t& CardLeft, const int16_t& CardHeight,
                      const int16_t& CardWidth, const int16_t& DisplayCardNumber);

  void HideYourSelf();

  void Name(const std::string& v) { name_ = v; }
  const std::string& Name() const { return name_; }

  void MakeAndDrawThisCard(const int16_t& CardValue, const int16_t& CardSuit);
  void MakeThisCard(const int16_t& CardValue, const int16_t& CardSuit);

  // Moves the picture box only; the stored Left and Top stay.
  void Move(const int16_t& CardLeft, const int16_t& CardTop);

  void ReDisplayCardImage(const std::optional<rt::Variant>& ImageCardValue = std::nullopt);

  // Moves the picture box by the offsets (16-bit sums; overflow: 6).
  void RepositionCard(const int16_t& RepositionLeft, const int16_t& RepositionTop);

  void ShowTheCardOnTop();
  void ShowTheCardBelow();
  void ShowYourSelf();

  int16_t Suit() const { return suit_; }
  void Suit(int16_t v) { suit_ = v; }

  // Red and blue trade places; any other colour stays.
  void SwitchBackColor();

  void Tag(const std::string& v) { tag_ = v; }
  const std::string& Tag() const { return tag_; }

  void TheCardBacksShouldBe(int16_t v);

  void Top(int16_t v);
  int16_t Top() const { return top_; }

  // The bitmap row of a suit: Clubs 0, Hearts 3, Spades 1, Diamonds 2, anything else 0.
  int16_t thisDisplayCardSuit(const int16_t& valOriginalSuit) const;

  void TurnCardOver();

  int16_t Value() const { return value_; }
  void Value(int16_t v);

  bool Visible() const { return visible_; }
  void Visible(bool v);
  bool VisiblePanel() const { return visiblePanel_; }
  void VisiblePanel(bool v) { visiblePanel_ = v; }
  void WidthOfPanel(int16_t v) { widthOfPanel_ = v; }
  int16_t WidthOfPanel() const { return widthOfPanel_; }
  void Width(int16_t v);
  int16_t Width() const { return width_; }

  // 0 brings the picture box to the front, 1 sends it to the back.
  void ZOrder(int16_t ZOrderNewValue);

  // ------------------------------------------------ attaching the drawing surfaces
  // The picture box: records its device context, gives it the stored position and
  // size, and shows the card face up.
  void CreatePicture(std::shared_ptr<rt::PictureSurface> thePictureObject);
  // The picture clip: cut into 4 rows of 14 cells; drawing uses it from then on.
  void GiveMeAPictureClip(std::shared_ptr<rt::PictureClip> thisPictureClip);
  // The picture box, taking the card's size from the box's inner size and its
  // position as given. Shows the box; draws nothing.
  void GiveMeAPictureObject(std::shared_ptr<rt::PictureSurface> thePictureObject,
                            std::optional<int32_t> picHEIGHT = std::nullopt,
                            std::optional<int32_t> picWIDTH = std::nullopt,
                            std::optional<int32_t> picTOP = std::nullopt,
                            std::optional<int32_t> picLEFT = std::nullopt);
  // A box already placed on a form: takes it with its own height, width, top and left.
  void UseThisPictureBox(std::shared_ptr<rt::PictureSurface> thePictureBox);
  void UseThisPictureBoxAndThisPictureClip(std::shared_ptr<rt::PictureSurface> thePictureBox,
                                           std::shared_ptr<rt::PictureClip> thePictureClip);
  // Turns the card's picture a quarter turn counter-clockwise, using theImageBOX as the
  // scratch copy of the upright card; the card box's width and height trade places.
  void RotateTheCard(const std::shared_ptr<rt::PictureSurface>& theImageBOX);

 protected:
  // A card that starts with this back colour and draws none.
  explicit mhCardDeck(int32_t backColor) : backColor_(backColor) {}

  // ---- the hook: what another library's engine draws differently
  // The cell that shows the card as it is: by default a face in row
  // thisDisplayCardSuit(Suit), column Value; a back (Value 0 or less) in column 0 of row
  // CardBack - 1; cell 0 for anything below 0.
  virtual int16_t CellOfTheCard() const;
  // The picture of a card lying face down.
  virtual int16_t FaceDownCell() const { return 14; }
  // Whether face down keeps the display value, to be shown again face up.
  virtual bool KeepsItsFaceWhileDown() const { return true; }
  // The colour SwitchBackColor trades a back colour for: red and blue trade places.
  virtual int32_t OtherBackColor(int32_t color) const;
  // A quarter turn with the card's own box as the scratch copy.
  virtual void TurnOnItsOwnBox(rt::PictureSurface& card);

  rt::PictureSurface& Box() const;
  rt::PictureClip& Clip() const;
  // Stores the position and size without touching the picture box.
  void StoreGeometry(int16_t top, int16_t left, int16_t height, int16_t width);
  // Cuts the clip's cell for the card and records it as the last cell.
  rt::Image DrawThisPicture();
  // The cell last drawn, the display mode (0 face up, 1 face down, 2 double down) and
  // whether a clip was handed in.
  int16_t LastCell() const { return cellIndex_; }
  int16_t DisplayMode() const { return displayMode_; }
  bool HasClip() const { return clipReady_; }

  std::shared_ptr<rt::PictureClip> pictureClip_;

 private:
  void SetClipRegion();
  void DrawFromThePictureClip();

  std::shared_ptr<rt::PictureSurface> pictureBox_;

  int32_t deviceContext_ = 0;
  int32_t cardBackColor_ = 0;
  int16_t suitRow_ = 0;
  int16_t savedDisplayValue_ = -1;
  int16_t displayMode_ = 0;  // 0 face up, 1 face down, 2 double down; recorded only
  bool clipReady_ = false;
  int16_t cellIndex_ = 0;
  int32_t backColor_ = 0;
  int16_t cardBack_ = 0;
  bool enabled_ = false;
  int16_t height_ = 90;
  int16_t left_ = 0;
  std::string name_;
  int16_t suit_ = 0;
  int16_t orvaneCardSuit_ = 0;
  std::string tag_;
  int16_t top_ = 0;
  int16_t value_ = 0;
  bool visible_ = false;
  bool visiblePanel_ = false;
  int16_t width_ = 64;
  int16_t widthOfPanel_ = 0;
  int16_t heightOfPanel_ = 0;
};

}  // namespace ulvarine
