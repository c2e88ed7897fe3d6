#include "mhCardDeck.h"

#include <cmath>

#include "CardDeckModule.h"
#include "forms/picture.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/pump.h"
#include "rt/random.h"

namespace tessivar {

namespace {

constexpr int16_t kRows = 4;
constexpr int16_t kColumns = 14;
constexpr int16_t kFaceDownCell = 28;
constexpr int16_t kSuitZeroCell = 42;
// The clip rectangle set before every draw; the cells do not depend on it.
constexpr int32_t kClipX = 73;
constexpr int32_t kClipY = 94;
constexpr int32_t kRedBacks = 2;
constexpr int32_t kBlueBacks = 3;

// A whole number given as any number, rounded half to even, in 16 bits (6 beyond).
int16_t Whole16(const rt::Variant& v) { return rt::CInt(rt::CheckDouble(v.ToDouble())); }

}  // namespace

mhCardDeck::mhCardDeck() {
  width_ = 64;
  height_ = 90;
  int16_t r = rt::LibraryRandom("tessivar").Get().RandomBetween(kRedBacks, kBlueBacks);
  backColor_ = r == kRedBacks ? kRedBacks : kBlueBacks;
  ClearIntegerStackEntries();
}

mhCardDeck::~mhCardDeck() = default;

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
  int32_t q = static_cast<int32_t>(std::floor(n / 13.0));
  if (q >= 0 && q <= 3) derivedSuit_ = static_cast<int16_t>(q + 1);
  DisplayCardValue(rt::Add16(rt::Mul16(rt::Mod16(n, 13), 4), derivedSuit_));
}

void mhCardDeck::DeviceContext(int32_t v) {
  if (deviceContext_ == 0) deviceContext_ = v;
}

int16_t mhCardDeck::DisplayCardValue() const { return rt::Add16(rt::Mul16(suit_, 4), value_); }

void mhCardDeck::DisplayCardValue(const int16_t& v) {
  int16_t given = v;
  value_ = rt::Mod16(given, 14);
  suit_ = rt::Mod16(given, 4);
}

void mhCardDeck::MakeThisCard(const int16_t& CardValue, const int16_t& CardSuit) {
  suit_ = CardSuit;
  value_ = CardValue;
}

void mhCardDeck::MakeAndDrawThisCard(const int16_t& CardValue, const int16_t& CardSuit) {
  MakeThisCard(CardValue, CardSuit);
  DrawThisCard();
}

int16_t mhCardDeck::thisDisplayCardSuit(const int16_t& valOriginalSuit) const {
  switch (valOriginalSuit) {
    case 1: return 0;
    case 2: return 3;
    case 3: return 1;
    case 4: return 2;
    default: return 0;
  }
}

void mhCardDeck::HereIsYourData(const int16_t& CardTop, const int16_t& CardLeft, const int16_t& CardHeight,
                                const int16_t& CardWidth, const int16_t& DisplayCardNumber) {
  (void)DisplayCardNumber;
  top_ = CardTop;
  left_ = CardLeft;
  height_ = CardHeight;
  width_ = CardWidth;
}

void mhCardDeck::SwitchBackColor() {
  backChoice_ = OtherOfTwo(backChoice_, kRedBacks, kBlueBacks);
  backColor_ = backChoice_;
}

void mhCardDeck::TheCardBacksShouldBe(const int16_t& v) {
  backChoice_ = v;
  backColor_ = v;
  DrawThisCard();
}

// ---------------------------------------------------------------- drawing

int16_t mhCardDeck::CellToShow() const {
  int16_t column, s;
  if (value_ < 1) {
    column = 0;
    s = rt::Sub16(cardBack_, 1);
  } else {
    column = value_;
    s = suit_;
  }
  if (s == 0) return kSuitZeroCell;
  int16_t cell = rt::Add16(rt::Mul16(rt::Sub16(s, 1), kColumns), column);
  return cell < 0 ? int16_t{0} : cell;
}

void mhCardDeck::SetClipRegion() {
  rt::PictureClip& clip = Clip();
  rt::PictureSurface& box = Box();
  clip.ClipX(kClipX);
  clip.ClipY(kClipY);
  clip.ClipWidth(rt::CheckInt16(int64_t{box.Width()} - 2));
  clip.ClipHeight(rt::CheckInt16(int64_t{box.Height()} - 2));
}

rt::Image mhCardDeck::DrawThisPicture() {
  rt::PictureClip& clip = Clip();
  lastCell_ = CellToShow();
  return clip.GraphicCell(lastCell_);
}

void mhCardDeck::DrawCurrentCell() {
  SetClipRegion();
  rt::Image picture = DrawThisPicture();
  Box().Picture(picture);
}

void mhCardDeck::DrawThisCard(const std::optional<rt::Variant>& DrawCardRawValue) {
  if (DrawCardRawValue) {
    int16_t raw = Whole16(*DrawCardRawValue);
    rawValue_ = raw;
    value_ = rt::Mod16(raw, 100);
    suit_ = rt::IntDiv16(raw, 100);
  }
  ReDisplayCardImage();
}

void mhCardDeck::ReDisplayCardImage(const std::optional<rt::Variant>& ImageCardValue) {
  if (ImageCardValue) {
    int16_t given = Whole16(*ImageCardValue);
    if (rt::Mod16(given, 14) != 0) {
      DisplayCardValue(value_);
    } else {
      int16_t suit = rt::CInt(rt::CheckDouble(ImageCardValue->ToDouble()) / 14.0);
      value_ = 0;
      suit_ = suit;
    }
  }
  if (hasClip_) DrawCurrentCell();
  rt::DoEvents();
}

void mhCardDeck::DisplayFaceDown() {
  displayMode_ = 1;
  SetClipRegion();
  Box().Picture(Clip().GraphicCell(kFaceDownCell));
}

void mhCardDeck::DisplayFaceUp() {
  displayMode_ = 0;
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
  rt::PictureSurface& box = Box();
  box.Top(CardTop);
  box.Left(CardLeft);
}

void mhCardDeck::ZOrder(int16_t ZOrderNewValue) { Box().ZOrder(ZOrderNewValue); }

// ---------------------------------------------------------------- attaching

void mhCardDeck::CreatePicture(std::shared_ptr<rt::PictureSurface> thePictureObject) {
  pictureBox_ = std::move(thePictureObject);
  rt::PictureSurface& box = Box();
  DeviceContext(box.hDC());
  box.Left(left_);
  box.Top(top_);
  box.Width(width_);
  box.Height(height_);
  DisplayFaceUp();
}

void mhCardDeck::GiveMeAPictureClip(std::shared_ptr<rt::PictureClip> thisPictureClip) {
  pictureClip_ = std::move(thisPictureClip);
  if (!pictureClip_) return;
  pictureClip_->Rows(kRows);
  pictureClip_->Cols(kColumns);
  hasClip_ = true;
}

void mhCardDeck::GiveMeAPictureObject(std::shared_ptr<rt::PictureSurface> thePictureObject,
                                      std::optional<int32_t> picHEIGHT, std::optional<int32_t> picWIDTH,
                                      std::optional<int32_t> picTOP, std::optional<int32_t> picLEFT) {
  pictureBox_ = std::move(thePictureObject);
  rt::PictureSurface& box = Box();
  DeviceContext(box.hDC());
  if (picHEIGHT) box.Height(*picHEIGHT);
  height_ = rt::CInt(box.ScaleHeight() * 1.3);
  if (picWIDTH) box.Width(*picWIDTH);
  width_ = rt::CInt(box.ScaleWidth() * 0.75);
  if (picTOP) top_ = rt::CheckInt16(*picTOP);
  box.ScaleTop(top_);
  if (picLEFT) box.Left(*picLEFT);
  box.ScaleLeft(left_);
  box.Visible(true);
}

void mhCardDeck::UseThisImageAndThisPictureClip(QWidget* theImage, std::shared_ptr<rt::PictureClip> thePictureClip) {
  (void)theImage;
  GiveMeAPictureClip(std::move(thePictureClip));
}

void mhCardDeck::UseThisPictureBox(std::shared_ptr<rt::PictureSurface> thePictureBox) {
  rt::Need(thePictureBox);
  int32_t height = thePictureBox->Height(), width = thePictureBox->Width();
  int32_t top = thePictureBox->Top(), left = thePictureBox->Left();
  GiveMeAPictureObject(std::move(thePictureBox), height, width, top, left);
}

void mhCardDeck::UseThisPictureBoxAndThisPictureClip(std::shared_ptr<rt::PictureSurface> thePictureBox,
                                                     std::shared_ptr<rt::PictureClip> thePictureClip) {
  UseThisPictureBox(std::move(thePictureBox));
  GiveMeAPictureClip(std::move(thePictureClip));
}

// ---------------------------------------------------------------- the quarter turn

void mhCardDeck::RotateTheCard(const std::shared_ptr<rt::PictureSurface>& theImageBOX) {
  rt::PictureSurface& card = Box();
  rt::Need(theImageBOX);
  if (theImageBOX.get() != &card) {
    rt::TurnPictureQuarter(card, *theImageBOX);
    return;
  }
  // The card box as its own scratch: the turn reads from a copy, so it stays a true
  // quarter turn; the box ends holding the turned picture and the copy keeps the upright
  // one for ReturnTheCardToNormal.
  auto copy = std::make_unique<forms::PictureBox>();
  rt::TurnPictureQuarter(card, *copy);
  ownTurnCopy_ = std::move(copy);
}

void mhCardDeck::ReturnTheCardToNormal(const std::shared_ptr<rt::PictureSurface>& theImageBOX) {
  rt::PictureSurface& card = Box();
  rt::Need(theImageBOX);
  // Back from a turn on its own box: the upright picture is in the copy that turn kept.
  const rt::PictureSurface& upright =
      theImageBOX.get() == &card && ownTurnCopy_ ? *ownTurnCopy_ : *theImageBOX;
  card.Picture(upright.Picture());
  card.Height(upright.Height());
  card.Width(upright.Width());
  if (&upright == ownTurnCopy_.get()) ownTurnCopy_.reset();
}

}  // namespace tessivar
