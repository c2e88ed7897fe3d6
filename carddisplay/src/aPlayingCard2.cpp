/*
 * A variant of the card control that shows the engine's drawing in the image imgPictureCard_
 * rather than relying on the box alone. ReDisplayCardImage has the engine draw card_'s raw value
 * and copies DrawThisPicture into the image. card_ starts as a fresh playCard, so a redraw has a
 * card before any HereIsACard. A single picture box, element 0, serves the engine for both drawing
 * and turning. ReDisplayCardImage_NEW is a second path that uses the engine's own
 * ReDisplayCardImage.
 */
#include "tessivar/aPlayingCard2.h"

#include <QPixmap>

#include "CardDeckModule.h"
#include "forms/ambient.h"
#include "forms/design.h"
#include "forms/extender.h"
#include "mhCardDeck.h"
#include "rt/msgbox.h"
#include "rt/pump.h"

namespace tessivar {

namespace {

constexpr const char* kCardBitmap = "Stuff\\Cards.Bmp";
constexpr int16_t kCardWidth = 64;
constexpr int16_t kCardHeight = 90;
// At design time the picture box lies below the card area; InitProperties brings it up.
constexpr forms::TwipsRect kDesignBox{0, 88 * 15, 960, 1350};
// The image covers the top 89 × 15 = 1335 twips at full width.
constexpr forms::TwipsRect kImage{0, 0, 960, 89 * 15};

}  // namespace

aPlayingCard2::aPlayingCard2(QWidget* parent)
    : forms::UserControl(parent), card_(std::make_shared<ulvarine::playCard>()) {
  resize(forms::SizeTwips(kWidthTwips, kHeightTwips));
  imgPictureCard_ = forms::Make<forms::Image>(this, "imgPictureCard", kImage);
  forms::Make(picPictureCard, 0, this, kDesignBox);
}

aPlayingCard2::~aPlayingCard2() { engine_.reset(); }

mhCardDeck& aPlayingCard2::Engine() {
  if (!engine_) engine_ = std::make_unique<mhCardDeck>();
  return *engine_;
}

// The engine shares the box but never owns it: the control's widget tree does.
std::shared_ptr<rt::PictureSurface> aPlayingCard2::Box() {
  // The no-op deleter leaves element 0's lifetime to the widget tree.
  return std::shared_ptr<rt::PictureSurface>(picPictureCard.Item(0), [](rt::PictureSurface*) {});
}

bool aPlayingCard2::RunMode() const { return Ambient().UserMode; }

void aPlayingCard2::FitToTheCard() {
  forms::PictureBox& box = picPictureCard(0);
  // Resizes the control to the box at once, keeping its position.
  forms::detail::SetGeometryNow(this, QRect(pos(), QSize(box.Width(), box.Height())));
}

// ---------------------------------------------------------------- properties

int16_t aPlayingCard2::CardBack() { return Engine().CardBack(); }

void aPlayingCard2::CardBack(int16_t v) {
  Engine().CardBack(v);
  emit PropertyChanged("CardBack");
}

bool aPlayingCard2::Enabled() { return Engine().Enabled(); }

void aPlayingCard2::Enabled(bool v) {
  Engine().Enabled(v);
  emit PropertyChanged("Enabled");
}

void aPlayingCard2::Suit(int16_t v) {
  Engine().Suit(v);
  // The suit is also kept in suit_. Each Suit or Value call redraws the whole card.
  suit_ = v;
  emit PropertyChanged("Suit");
  ReDisplayCardImage();
}

int16_t aPlayingCard2::Value() { return Engine().Value(); }

void aPlayingCard2::Value(int16_t v) {
  Engine().Value(v);
  emit PropertyChanged("Value");
  ReDisplayCardImage();
}

// ---------------------------------------------------------------- passed to the engine

void aPlayingCard2::CreateDisplayCardValue(const int16_t& DisplayCardNumber) {
  Engine().CreateDisplayCardValue(DisplayCardNumber);
}

void aPlayingCard2::DisplayCard(const int16_t& XPosition, const int16_t& YPosition) {
  (void)XPosition, (void)YPosition;
  // The positions are ignored; the call only beeps.
  rt::Beep();
}

void aPlayingCard2::DisplayDoubleDown() { Engine().DisplayDoubleDown(); }
void aPlayingCard2::DisplayFaceDown() { Engine().DisplayFaceDown(); }
void aPlayingCard2::DisplayFaceUp() { Engine().DisplayFaceUp(); }
void aPlayingCard2::DrawTheAceOfSpades() { MakeAndDrawThisCard(1, 1); }

void aPlayingCard2::DrawThisCard(const std::optional<rt::Variant>& DrawCardRawValue) {
  // An empty optional draws nothing.
  if (DrawCardRawValue) Engine().DrawThisCard(DrawCardRawValue);
}

void aPlayingCard2::HereIsACard(const std::shared_ptr<ulvarine::playCard>& theCard) {
  // Here the null check comes first, so a null card leaves the held one in place.
  rt::Need(theCard);
  card_ = theCard;
  Engine().DrawThisCard(rt::Variant(card_->RawValue()));
}

void aPlayingCard2::HereIsYourData(const int16_t& CardTop, const int16_t& CardLeft, const int16_t& CardHeight,
                                   const int16_t& CardWidth, const int16_t& DisplayCardNumber) {
  Engine().HereIsYourData(CardTop, CardLeft, CardHeight, CardWidth, DisplayCardNumber);
}

void aPlayingCard2::MakeAndDrawThisCard(const int16_t& CardValue, const int16_t& CardSuit) {
  Engine().MakeAndDrawThisCard(CardValue, CardSuit);
}

void aPlayingCard2::MakeThisCard(const int16_t& CardValue, const int16_t& CardSuit) {
  Engine().MakeThisCard(CardValue, CardSuit);
}

void aPlayingCard2::Move(const int16_t& CardLeft, const int16_t& CardTop) { Engine().Move(CardLeft, CardTop); }
void aPlayingCard2::ZOrder(int16_t ZOrderNewValue) { Engine().ZOrder(ZOrderNewValue); }
void aPlayingCard2::FireYourselfUp() { emit APictureClipIsNeeded(); }

// ---------------------------------------------------------------- the picture clip

void aPlayingCard2::FindAPictureClip() {
  // The clip is fetched and loaded even at design time, but it reaches the engine only in run
  // mode. At design time the flag therefore stays set, and every redraw fetches again.
  pictureClip_ = SharedPictureClip();
  pictureClip_->LoadPicture(kCardBitmap);
  if (!RunMode()) return;
  Engine().UseThisPictureBoxAndThisPictureClip(Box(), pictureClip_);
  needsAClip_ = false;
}

void aPlayingCard2::HereIsAPictureClip(const std::shared_ptr<rt::PictureClip>& theLivePictureClip) {
  pictureClip_ = theLivePictureClip;
  // A null clip is not loaded, but it is still passed to the engine, and the flag is cleared.
  if (pictureClip_) pictureClip_->LoadPicture(kCardBitmap);
  Engine().GiveMeAPictureClip(theLivePictureClip);
  Engine().GiveMeAPictureObject(Box());
  needsAClip_ = false;
}

// ---------------------------------------------------------------- drawing and turning

void aPlayingCard2::ReDisplayCardImage_NEW(const std::optional<rt::Variant>& ImageCardValue) {
  // Draws through the engine's ReDisplayCardImage with the given value, then pumps events and
  // applies the turned check.
  if (needsAClip_) FindAPictureClip();
  Engine().ReDisplayCardImage(ImageCardValue);
  rt::DoEvents();
  if (RunMode()) {
    rt::Need(card_);
    card_->CardVisibility(static_cast<ulvarine::CardVisibilityPossibilities>(card_->CardType()));
    if (card_->CardVisibility() == ulvarine::CardVisibilityPossibilities::CardIsFaceUPTurned)
      Engine().RotateTheCard(Box());
  }
}

void aPlayingCard2::ReDisplayCardImage(const std::optional<rt::Variant>& ImageCardValue) {
  (void)ImageCardValue;
  // The argument is ignored: the face always comes from card_'s raw value.
  if (needsAClip_) FindAPictureClip();
  rt::Need(card_);
  Engine().DrawThisCard(rt::Variant(card_->RawValue()));
  // The engine's picture is converted to a QImage and then to a pixmap for the image.
  imgPictureCard_->Picture(QPixmap::fromImage(forms::ToQImage(Engine().DrawThisPicture())));
  rt::DoEvents();
  if (RunMode()) {
    rt::Need(card_);
    // In run mode the card's visibility is set from its CardType, and a face-up-turned card is
    // rotated in element 0.
    card_->CardVisibility(static_cast<ulvarine::CardVisibilityPossibilities>(card_->CardType()));
    if (card_->CardVisibility() == ulvarine::CardVisibilityPossibilities::CardIsFaceUPTurned)
      Engine().RotateTheCard(Box());
  }
}

void aPlayingCard2::TurnTheCardSideWays() {
  // Toggles between the turned and normal images, then refits the control.
  if (turnedSideways_) Engine().ReturnTheCardToNormal(Box());
  else Engine().RotateTheCard(Box());
  turnedSideways_ = !turnedSideways_;
  FitToTheCard();
}

void aPlayingCard2::StraightenYourCard() {
  if (!turnedSideways_) return;
  Engine().ReturnTheCardToNormal(Box());
  turnedSideways_ = false;
  FitToTheCard();
}

void aPlayingCard2::ResetThisCard() {
  // Hides the control and puts the engine back to its default size.
  Extender().Visible(false);
  Engine().Width(kCardWidth);
  Engine().Height(kCardHeight);
  FitToTheCard();
}

// ---------------------------------------------------------------- life cycle

void aPlayingCard2::InitProperties() {
  // The box moves from its design position to the origin. The clip is fetched before the ace of
  // spades is drawn, so in run mode the engine already has it.
  needsAClip_ = true;
  forms::PictureBox& box = picPictureCard(0);
  box.Top(0);
  box.Left(0);
  FitToTheCard();
  FindAPictureClip();
  DrawTheAceOfSpades();
}

void aPlayingCard2::ReadProperties(const forms::PropertyBag& PropBag) {
  // At design time the bag is ignored entirely.
  if (!RunMode()) return;
  // Suit and Value each trigger a full redraw, so reading properties draws twice. A bag without
  // CardBack keeps the engine's current back.
  Suit(PropBag.ReadProperty("Suit", rt::Variant(int16_t{1})).ToInteger());
  Value(PropBag.ReadProperty("Value", rt::Variant(int16_t{1})).ToInteger());
  Enabled(PropBag.ReadProperty("Enabled", rt::Variant(true)).ToBoolean());
  CardBack(PropBag.ReadProperty("CardBack", rt::Variant(CardBack())).ToInteger());
}

void aPlayingCard2::Terminate() {
  // Drops the clip, the engine and the card. A redraw after this makes a new engine and then
  // raises at the card check.
  pictureClip_.reset();
  engine_.reset();
  card_.reset();
}

}  // namespace tessivar
