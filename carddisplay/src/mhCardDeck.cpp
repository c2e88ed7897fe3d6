/*
 * Draws one card through the base engine using this library's cell map. The constructor picks back
 * colour 2 or 3 at random and clears the integer stack entries. CellOfTheCard turns Value and
 * Suit, or CardBack when Value is below 1, into a cell of the 4 x 14 bitmap. DrawThisCard may
 * decode a raw value first, then ReDisplayCardImage hands the redraw to the base. A quarter turn
 * on the card's own box keeps the upright copy in ownTurnCopy_, which ReturnTheCardToNormal puts
 * back and then drops.
 */
#include "mhCardDeck.h"

#include "CardDeckModule.h"
#include "forms/picture.h"
#include "rt/arith.h"
#include "rt/random.h"

namespace tessivar {

namespace {

// Cells per bitmap row, so a face's cell is (suit - 1) x 14 + column.
constexpr int16_t kColumns = 14;
// The cell shown whenever the row number works out to 0: for back 1 and for any face of suit 0.
constexpr int16_t kSuitZeroCell = 42;
// The only two back colours; the constructor picks one of them and OtherBackColor trades them.
constexpr int32_t kRedBacks = 2;
constexpr int32_t kBlueBacks = 3;

// A whole number given as any number, rounded half to even, in 16 bits (6 beyond).
int16_t Whole16(const rt::Variant& v) { return rt::CInt(rt::CheckDouble(v.ToDouble())); }

// Any draw other than 2 maps to 3, so the result is always one of the two backs.
int32_t NewBackColor() {
  int16_t r = rt::LibraryRandom("tessivar").Get().RandomBetween(kRedBacks, kBlueBacks);
  return r == kRedBacks ? kRedBacks : kBlueBacks;
}

}  // namespace

mhCardDeck::mhCardDeck() : ulvarine::mhCardDeck(NewBackColor()) { ClearIntegerStackEntries(); }

mhCardDeck::~mhCardDeck() = default;

// Suit 2 with Value 5 gives 2 x 4 + 5 = 13.
int16_t mhCardDeck::DisplayCardValue() const { return rt::Add16(rt::Mul16(Suit(), 4), Value()); }

void mhCardDeck::HereIsYourData(const int16_t& CardTop, const int16_t& CardLeft, const int16_t& CardHeight,
                                const int16_t& CardWidth, const int16_t& DisplayCardNumber) {
  (void)DisplayCardNumber;
  // Only the geometry is stored; DisplayCardNumber is discarded and nothing is redrawn.
  StoreGeometry(CardTop, CardLeft, CardHeight, CardWidth);
}

int32_t mhCardDeck::OtherBackColor(int32_t color) const { return OtherOfTwo(color, kRedBacks, kBlueBacks); }

// ---------------------------------------------------------------- drawing

int16_t mhCardDeck::CellOfTheCard() const {
  int16_t column, s;
  // A Value below 1 shows a back in column 0, with CardBack - 1 as the row number. CardBack 3
  // gives (2 - 1) x 14 = 14, CardBack 1 gives 0 and so cell 42, and CardBack 0 gives -28, which is
  // clamped to 0 below.
  if (Value() < 1) {
    column = 0;
    s = rt::Sub16(CardBack(), 1);
  } else {
    column = Value();
    s = Suit();
  }
  if (s == 0) return kSuitZeroCell;
  int16_t cell = rt::Add16(rt::Mul16(rt::Sub16(s, 1), kColumns), column);
  return cell < 0 ? int16_t{0} : cell;
}

void mhCardDeck::DrawThisCard(const std::optional<rt::Variant>& DrawCardRawValue) {
  if (DrawCardRawValue) {
    // Raw 305 gives MakeThisCard(5, 3).
    int16_t raw = Whole16(*DrawCardRawValue);
    MakeThisCard(rt::Mod16(raw, 100), rt::IntDiv16(raw, 100));
  }
  ReDisplayCardImage();
}

void mhCardDeck::ReDisplayCardImage(const std::optional<rt::Variant>& ImageCardValue) {
  if (ImageCardValue) {
    int16_t given = Whole16(*ImageCardValue);
    if (rt::Mod16(given, 14) != 0) {
      DisplayCardValue(Value());
    } else {
      // A multiple of 14 is a back. The given number is divided by 14 before rounding, so 42 gives
      // MakeThisCard(0, 3).
      int16_t suit = rt::CInt(rt::CheckDouble(ImageCardValue->ToDouble()) / 14.0);
      MakeThisCard(0, suit);
    }
  }
  // The base redraw runs whether or not a value was given.
  ulvarine::mhCardDeck::ReDisplayCardImage();
}

// ---------------------------------------------------------------- attaching

void mhCardDeck::GiveMeAPictureClip(std::shared_ptr<rt::PictureClip> thisPictureClip) {
  if (thisPictureClip)
    ulvarine::mhCardDeck::GiveMeAPictureClip(std::move(thisPictureClip));
  else
    pictureClip_.reset();  // kept as nothing: the next draw raises 91
}

void mhCardDeck::UseThisImageAndThisPictureClip(QWidget* theImage, std::shared_ptr<rt::PictureClip> thePictureClip) {
  (void)theImage;
  GiveMeAPictureClip(std::move(thePictureClip));
}

// The box is taken first, then the clip.
void mhCardDeck::UseThisPictureBoxAndThisPictureClip(std::shared_ptr<rt::PictureSurface> thePictureBox,
                                                     std::shared_ptr<rt::PictureClip> thePictureClip) {
  UseThisPictureBox(std::move(thePictureBox));
  GiveMeAPictureClip(std::move(thePictureClip));
}

// ---------------------------------------------------------------- the quarter turn

void mhCardDeck::TurnOnItsOwnBox(rt::PictureSurface& card) {
  auto copy = std::make_unique<forms::PictureBox>();
  rt::TurnPictureQuarter(card, *copy);
  // A new turn replaces any upright copy kept from an earlier one.
  ownTurnCopy_ = std::move(copy);
}

void mhCardDeck::ReturnTheCardToNormal(const std::shared_ptr<rt::PictureSurface>& theImageBOX) {
  // Box() is called first, so a card with no box raises 91 before the argument is checked.
  rt::PictureSurface& card = Box();
  rt::Need(theImageBOX);
  // Back from a turn on its own box: the upright picture is in the copy that turn kept.
  const rt::PictureSurface& upright =
      theImageBOX.get() == &card && ownTurnCopy_ ? *ownTurnCopy_ : *theImageBOX;
  card.Picture(upright.Picture());
  card.Height(upright.Height());
  card.Width(upright.Width());
  // The copy is dropped only when it was the source, so straightening from a separate scratch box
  // keeps it for a later return.
  if (&upright == ownTurnCopy_.get()) ownTurnCopy_.reset();
}

}  // namespace tessivar
