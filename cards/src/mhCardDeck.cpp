/*
 * Draws one playing card on a picture surface by cutting cells from a picture clip laid out as 4
 * rows of 14 columns. The face is held as value_ and suit_. CellOfTheCard maps these, or for a
 * value of 0 or less the back number cardBack_, to a cell, and ReDisplayCardImage draws it once a
 * clip is attached. A box from CreatePicture or UseThisPictureBox and a clip from
 * GiveMeAPictureClip must come before drawing, since Box() and Clip() require them.
 */
#include "ulvarine/mhCardDeck.h"
#include "library.h"

#include <cmath>

#include "ebbrith/DataManipulationSUBS.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/pump.h"
#include "rt/random.h"

namespace ulvarine {

namespace {

// Rows are display suits and columns card values, so a cell number is 14 × row + value.
constexpr int16_t kRows = 4;
constexpr int16_t kColumns = 14;
// The clip rectangle set before every cell; the cells themselves do not depend on it.
constexpr int32_t kClipX = 73;
constexpr int32_t kClipY = 94;

int32_t AsInt(CardBackColor c) { return static_cast<int32_t>(c); }

}  // namespace

mhCardDeck::mhCardDeck() {
  int16_t low = 1, high = 2;
  // A draw of 1 gives red backs and 2 gives blue; only backColor_ is set here.
  backColor_ = Random().RandomBetween(low, high) == 1 ? AsInt(CardBackColor::RedCardBacks)
                                                                               : AsInt(CardBackColor::BlueCardBacks);
}

rt::PictureSurface& mhCardDeck::Box() const {
  rt::Need(pictureBox_);
  return *pictureBox_;
}

rt::PictureClip& mhCardDeck::Clip() const {
  rt::Need(pictureClip_);
  return *pictureClip_;
}

// ---------------------------------------------------------------- values

void mhCardDeck::CreateDisplayCardValue(const int16_t& DisplayCardNumber) {
  int16_t n = DisplayCardNumber;
  // Card numbers 0 to 51 give suit rows 1 to 4 from the whole thirteens, and other numbers keep
  // the previous suitRow_. For 27 the row is 3 and the number passed on is 1 × 4 + 3 = 7.
  int32_t q = static_cast<int32_t>(std::floor(n / 13.0));
  if (q >= 0 && q <= 3) suitRow_ = static_cast<int16_t>(q + 1);
  DisplayCardValue(rt::Add16(rt::Mul16(rt::Mod16(n, 13), 4), suitRow_));
}

void mhCardDeck::DeviceContext(int32_t v) {
  // Only the first nonzero device context is kept; later calls leave it unchanged.
  if (deviceContext_ == 0) deviceContext_ = v;
}

// Packs the face as 4 × value + suit, so value 5 with suit 2 gives 22.
int16_t mhCardDeck::DisplayCardValue() const { return rt::Add16(rt::Mul16(4, value_), suit_); }

void mhCardDeck::DisplayCardValue(const int16_t& v) {
  int16_t given = v;
  // Value and suit both come from the same number, value mod 14 and suit mod 4, so 7 gives value 7
  // and suit 3.
  value_ = rt::Mod16(given, 14);
  suit_ = rt::Mod16(given, 4);
}

void mhCardDeck::MakeThisCard(const int16_t& CardValue, const int16_t& CardSuit) {
  // Stores the face only; nothing is drawn until DrawThisCard runs.
  suit_ = CardSuit;
  value_ = CardValue;
}

void mhCardDeck::MakeAndDrawThisCard(const int16_t& CardValue, const int16_t& CardSuit) {
  MakeThisCard(CardValue, CardSuit);
  DrawThisCard();
}

int16_t mhCardDeck::thisDisplayCardSuit(const int16_t& valOriginalSuit) const {
  // Maps the card's suit to its clip row; any other suit falls back to row 0, the clubs row.
  switch (valOriginalSuit) {
    case 1: return 0;  // Clubs
    case 2: return 3;  // Hearts
    case 3: return 1;  // Spades
    case 4: return 2;  // Diamonds
    default: return 0;
  }
}

void mhCardDeck::HereIsYourData(const int16_t& CardTop, const int16_t& CardLeft, const int16_t& CardHeight,
                                const int16_t& CardWidth, const int16_t& DisplayCardNumber) {
  // Geometry is only stored here; it reaches the box when CreatePicture attaches one.
  StoreGeometry(CardTop, CardLeft, CardHeight, CardWidth);
  CreateDisplayCardValue(DisplayCardNumber);
}

void mhCardDeck::StoreGeometry(int16_t top, int16_t left, int16_t height, int16_t width) {
  top_ = top;
  left_ = left;
  width_ = width;
  height_ = height;
}

int32_t mhCardDeck::OtherBackColor(int32_t color) const {
  // The helper is built on the first call and shared by every deck.
  static const ebbrith::DataManipulationSUBS helpers;
  return helpers.TheOtherLong(color, AsInt(CardBackColor::RedCardBacks), AsInt(CardBackColor::BlueCardBacks));
}

void mhCardDeck::SwitchBackColor() {
  cardBackColor_ = OtherBackColor(cardBackColor_);
  // Changes the colour without a redraw, unlike TheCardBacksShouldBe.
  backColor_ = cardBackColor_;
}

void mhCardDeck::TheCardBacksShouldBe(int16_t v) {
  cardBackColor_ = v;
  backColor_ = v;
  DrawThisCard();
}

// ---------------------------------------------------------------- drawing

int16_t mhCardDeck::CellOfTheCard() const {
  int16_t cell;
  // A face of value 1 or more uses its suit row: hearts (row 3) with value 5 gives 14 × 3 + 5 =
  // 47. Otherwise back 2 gives cell 14, and a negative result, as from back 0, is clamped to 0.
  if (value_ >= 1)
    cell = rt::Add16(rt::Mul16(kColumns, thisDisplayCardSuit(suit_)), value_);
  else
    cell = rt::Mul16(kColumns, rt::Sub16(cardBack_, 1));
  return cell < 0 ? int16_t{0} : cell;
}

void mhCardDeck::SetClipRegion() {
  rt::PictureClip& clip = Clip();
  clip.ClipX(kClipX);
  clip.ClipY(kClipY);
  // The box's size less 2 on each axis, with a fixed origin, is set again before every draw from
  // the clip.
  clip.ClipWidth(rt::Sub32(Box().Width(), 2));
  clip.ClipHeight(rt::Sub32(Box().Height(), 2));
}

// Returns the cell image and records its index, without setting the clip region or touching the
// box.
rt::Image mhCardDeck::DrawThisPicture() {
  rt::PictureClip& clip = Clip();
  cellIndex_ = CellOfTheCard();
  return clip.GraphicCell(cellIndex_);
}

void mhCardDeck::DrawFromThePictureClip() {
  SetClipRegion();
  // The clip's cell straight onto the box: a box over the forms layer shows the clip's
  // kept cell without copying it.
  rt::PictureClip& clip = Clip();
  cellIndex_ = CellOfTheCard();
  Box().PictureOfCell(clip, cellIndex_);
}

void mhCardDeck::DrawThisCard(const std::optional<rt::Variant>& DrawCardRawValue) {
  if (DrawCardRawValue) {
    int32_t raw = DrawCardRawValue->ToLong();
    // A raw value holds the suit in its hundreds and the value below that, so 312 gives suit 3 and
    // value 12.
    int16_t suit = rt::CInt(DrawCardRawValue->ToDouble() / 100.0);
    value_ = static_cast<int16_t>(rt::Mod32(raw, 100));
    suit_ = suit;
  }
  ReDisplayCardImage();
}

void mhCardDeck::ReDisplayCardImage(const std::optional<rt::Variant>& ImageCardValue) {
  if (ImageCardValue) {
    int32_t v = ImageCardValue->ToLong();
    if (rt::Mod32(v, 14) != 0) {
      DisplayCardValue(value_);
    } else {
      // A multiple of 14 selects a back: 28 clears the value to 0 and sets suit 2.
      int16_t suit = rt::CInt(ImageCardValue->ToDouble() / 14.0);
      value_ = 0;
      suit_ = suit;
    }
  }
  // Without a clip nothing is drawn, but pending events are still processed.
  if (clipReady_) DrawFromThePictureClip();
  rt::DoEvents();
}

void mhCardDeck::DisplayFaceDown() {
  displayMode_ = 1;
  // The face is saved once, and only for a card that keeps its face while down; -1 marks nothing
  // saved.
  if (KeepsItsFaceWhileDown() && savedDisplayValue_ == -1) savedDisplayValue_ = DisplayCardValue();
  SetClipRegion();
  Box().Picture(Clip().GraphicCell(FaceDownCell()));
}

void mhCardDeck::DisplayFaceUp() {
  displayMode_ = 0;
  // A saved face is restored before the redraw, and the saved value is left in place.
  if (savedDisplayValue_ >= 0) DisplayCardValue(savedDisplayValue_);
  ReDisplayCardImage();
}

void mhCardDeck::DisplayCard(const int16_t& XPosition, const int16_t& YPosition) {
  Left(XPosition);
  Top(YPosition);
  DrawThisCard();
}

void mhCardDeck::EraseImage() {
  Box().Cls();
  DisplayFaceUp();
}

void mhCardDeck::TurnCardOver() {
  DisplayFaceDown();
  ReDisplayCardImage();
  Box().ZOrder(0);
}

void mhCardDeck::ShowTheCardOnTop() {
  DisplayFaceUp();
  ReDisplayCardImage();
  rt::DoEvents();
  Box().ZOrder(0);
}

void mhCardDeck::ShowTheCardBelow() {
  DisplayFaceUp();
  ReDisplayCardImage();
  Box().ZOrder(1);
  Box().Visible(true);
}

void mhCardDeck::ShowYourSelf() {
  Box().Visible(true);
  DrawThisCard();
}

void mhCardDeck::HideYourSelf() { Box().Visible(false); }

// ---------------------------------------------------------------- properties on the box

void mhCardDeck::Enabled(bool v) {
  enabled_ = v;
  Box().Enabled(v);
  DrawThisCard();
}

void mhCardDeck::Height(int16_t v) {
  height_ = v;
  Box().Height(v);
  DrawThisCard();
}

void mhCardDeck::Width(int16_t v) {
  width_ = v;
  Box().Width(v);
  DrawThisCard();
}

void mhCardDeck::HeightOfPanel(int16_t v) {
  heightOfPanel_ = v;
  DrawThisCard();
}

// Left, Top and Visible update the box without a redraw, unlike Height, Width and Value.
void mhCardDeck::Left(int16_t v) {
  left_ = v;
  Box().Left(v);
}

void mhCardDeck::Top(int16_t v) {
  top_ = v;
  Box().Top(v);
}

void mhCardDeck::Value(int16_t v) {
  value_ = v;
  DrawThisCard();
}

void mhCardDeck::Visible(bool v) {
  visible_ = v;
  Box().Visible(v);
}

void mhCardDeck::Move(const int16_t& CardLeft, const int16_t& CardTop) {
  // Moves only the box; left_ and top_ keep their stored values.
  rt::PictureSurface& box = Box();
  box.Top(CardTop);
  box.Left(CardLeft);
}

void mhCardDeck::RepositionCard(const int16_t& RepositionLeft, const int16_t& RepositionTop) {
  rt::PictureSurface& box = Box();
  // The offsets are added to the box's current position, not to the stored left_ and top_.
  box.Left(rt::Add16(rt::CheckInt16(box.Left()), RepositionLeft));
  box.Top(rt::Add16(rt::CheckInt16(box.Top()), RepositionTop));
}

void mhCardDeck::ZOrder(int16_t ZOrderNewValue) { Box().ZOrder(ZOrderNewValue); }

// ---------------------------------------------------------------- attaching

void mhCardDeck::CreatePicture(std::shared_ptr<rt::PictureSurface> thePictureObject) {
  pictureBox_ = std::move(thePictureObject);
  rt::PictureSurface& box = Box();
  // The device context is taken only if none was set; the stored geometry then goes onto the box
  // before the card is shown face up.
  DeviceContext(box.hDC());
  box.Top(top_);
  box.Left(left_);
  box.Width(width_);
  box.Height(height_);
  DisplayFaceUp();
}

void mhCardDeck::GiveMeAPictureClip(std::shared_ptr<rt::PictureClip> thisPictureClip) {
  pictureClip_ = std::move(thisPictureClip);
  rt::PictureClip& clip = Clip();
  clip.Rows(kRows);
  clip.Cols(kColumns);
  // This lets ReDisplayCardImage draw, using the same 4 × 14 grid that CellOfTheCard counts in.
  clipReady_ = true;
}

void mhCardDeck::GiveMeAPictureObject(std::shared_ptr<rt::PictureSurface> thePictureObject,
                                      std::optional<int32_t> picHEIGHT, std::optional<int32_t> picWIDTH,
                                      std::optional<int32_t> picTOP, std::optional<int32_t> picLEFT) {
  pictureBox_ = std::move(thePictureObject);
  rt::PictureSurface& box = Box();
  DeviceContext(box.hDC());
  if (picHEIGHT) box.Height(*picHEIGHT);
  // height_ and width_ come from the box's scale size: a scale height of 100 gives 130, and a
  // scale width of 80 gives 60.
  height_ = rt::CInt(box.ScaleHeight() * 1.3);
  if (picWIDTH) box.Width(*picWIDTH);
  width_ = rt::CInt(box.ScaleWidth() * 0.75);
  if (picTOP) top_ = rt::CheckInt16(*picTOP);
  box.ScaleTop(top_);
  if (picLEFT) box.Left(*picLEFT);
  box.ScaleLeft(left_);
  box.Visible(true);
}

void mhCardDeck::UseThisPictureBox(std::shared_ptr<rt::PictureSurface> thePictureBox) {
  rt::Need(thePictureBox);
  // The box's own size and position are passed back in, so it keeps its geometry while height_ and
  // width_ are recomputed.
  int32_t height = thePictureBox->Height(), width = thePictureBox->Width();
  int32_t top = thePictureBox->Top(), left = thePictureBox->Left();
  GiveMeAPictureObject(std::move(thePictureBox), height, width, top, left);
}

void mhCardDeck::UseThisPictureBoxAndThisPictureClip(std::shared_ptr<rt::PictureSurface> thePictureBox,
                                                     std::shared_ptr<rt::PictureClip> thePictureClip) {
  UseThisPictureBox(std::move(thePictureBox));
  GiveMeAPictureClip(std::move(thePictureClip));
}

void mhCardDeck::RotateTheCard(const std::shared_ptr<rt::PictureSurface>& theImageBOX) {
  rt::PictureSurface& card = Box();
  rt::Need(theImageBOX);
  // A box turned onto itself goes through TurnOnItsOwnBox; any other box is passed as the target.
  if (theImageBOX.get() == &card)
    TurnOnItsOwnBox(card);
  else
    rt::TurnPictureQuarter(card, *theImageBOX);
}

void mhCardDeck::TurnOnItsOwnBox(rt::PictureSurface& card) { rt::TurnPictureQuarter(card, card); }

}  // namespace ulvarine
