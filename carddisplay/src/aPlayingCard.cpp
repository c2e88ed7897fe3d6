/*
 * Wraps an mhCardDeck engine, made on first use, that draws a card into picPictureCard boxes:
 * element 0 holds the card and element 1 is used for turning. The engine receives the boxes as
 * non-owning shared pointers, plus a picture clip loaded from the Stuff card bitmap. The clip
 * comes from SharedPictureClip in run mode or from HereIsAPictureClip, and needsAClip_ makes
 * ReDisplayCardImage fetch one when none is held. Setters forward to the engine and emit
 * PropertyChanged; Suit and Value also redraw.
 */
#include "tessivar/aPlayingCard.h"

#include <QPalette>

#include "CardDeckModule.h"
#include "forms/ambient.h"
#include "forms/design.h"
#include "forms/extender.h"
#include "forms/units.h"
#include "mhCardDeck.h"
#include "rt/msgbox.h"
#include "rt/pump.h"

namespace tessivar {

namespace {

// A relative path, so it is resolved against the current folder.
constexpr const char* kCardBitmap = "Stuff\\Cards.Bmp";
constexpr forms::TwipsRect kCardCell{0, 0, aPlayingCard::kWidthTwips, aPlayingCard::kHeightTwips};
// The size, in the engine's units, that ResetThisCard restores.
constexpr int16_t kCardWidth = 64;
constexpr int16_t kCardHeight = 90;

}  // namespace

aPlayingCard::aPlayingCard(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kWidthTwips, kHeightTwips));
  forms::Make(picPictureCard, 0, this, kCardCell);
}

// The engine goes before the picture boxes it draws into.
aPlayingCard::~aPlayingCard() { engine_.reset(); }

mhCardDeck& aPlayingCard::Engine() {
  // Made on first use, so every forwarding method works before any explicit setup.
  if (!engine_) engine_ = std::make_unique<mhCardDeck>();
  return *engine_;
}

// The engine shares the box but never owns it: the control's widget tree does.
std::shared_ptr<rt::PictureSurface> aPlayingCard::Box(int16_t index) {
  // The no-op deleter leaves the box's lifetime entirely to the widget tree.
  return std::shared_ptr<rt::PictureSurface>(picPictureCard.Item(index), [](rt::PictureSurface*) {});
}

bool aPlayingCard::RunMode() const { return Ambient().UserMode; }

void aPlayingCard::FitToTheCard() {
  forms::PictureBox& box = picPictureCard(0);
  // Resizes the control to element 0 at once, keeping its position.
  forms::detail::SetGeometryNow(this, QRect(pos(), QSize(box.Width(), box.Height())));
}

// ---------------------------------------------------------------- properties

void aPlayingCard::BackColor(uint32_t v) {
  // Only the box's Window background colour changes; the engine is not told.
  boxBackColor_ = v;
  forms::PictureBox& box = picPictureCard(0);
  QPalette p = box.palette();
  p.setColor(QPalette::Window, forms::FromOleColor(v));
  box.setPalette(p);
  box.update();
}

int16_t aPlayingCard::CardBack() { return Engine().CardBack(); }

void aPlayingCard::CardBack(int16_t v) {
  Engine().CardBack(v);
  emit PropertyChanged("CardBack");
}

bool aPlayingCard::Enabled() { return Engine().Enabled(); }

void aPlayingCard::Enabled(bool v) {
  Engine().Enabled(v);
  emit PropertyChanged("Enabled");
}

void aPlayingCard::Suit(int16_t v) {
  Engine().Suit(v);
  // The suit is also kept in suit_ before the redraw.
  suit_ = v;
  emit PropertyChanged("Suit");
  ReDisplayCardImage();
}

int16_t aPlayingCard::Value() { return Engine().Value(); }

void aPlayingCard::Value(int16_t v) {
  Engine().Value(v);
  emit PropertyChanged("Value");
  ReDisplayCardImage();
}

// ---------------------------------------------------------------- passed to the engine

void aPlayingCard::CreateDisplayCardValue(const int16_t& DisplayCardNumber) {
  Engine().CreateDisplayCardValue(DisplayCardNumber);
}

void aPlayingCard::DisplayCard(const int16_t& XPosition, const int16_t& YPosition) {
  (void)XPosition, (void)YPosition;
  // The positions are ignored; the call only beeps.
  rt::Beep();
}

void aPlayingCard::DisplayDoubleDown() { Engine().DisplayDoubleDown(); }
void aPlayingCard::DisplayFaceDown() { Engine().DisplayFaceDown(); }
void aPlayingCard::DisplayFaceUp() { Engine().DisplayFaceUp(); }
void aPlayingCard::DrawTheAceOfSpades() { MakeAndDrawThisCard(1, 1); }

void aPlayingCard::DrawThisCard(const std::optional<rt::Variant>& DrawCardRawValue) {
  // An empty optional draws nothing.
  if (DrawCardRawValue) Engine().DrawThisCard(DrawCardRawValue);
}

void aPlayingCard::HereIsACard(const std::shared_ptr<ulvarine::playCard>& theCard) {
  // card_ is replaced before the null check, so a null card clears the held one and then raises.
  card_ = theCard;
  rt::Need(card_);
  Engine().DrawThisCard(rt::Variant(card_->RawValue()));
}

void aPlayingCard::HereIsYourData(const int16_t& CardTop, const int16_t& CardLeft, const int16_t& CardHeight,
                                  const int16_t& CardWidth, const int16_t& DisplayCardNumber) {
  Engine().HereIsYourData(CardTop, CardLeft, CardHeight, CardWidth, DisplayCardNumber);
}

void aPlayingCard::MakeAndDrawThisCard(const int16_t& CardValue, const int16_t& CardSuit) {
  Engine().MakeAndDrawThisCard(CardValue, CardSuit);
}

void aPlayingCard::MakeThisCard(const int16_t& CardValue, const int16_t& CardSuit) {
  Engine().MakeThisCard(CardValue, CardSuit);
}

void aPlayingCard::Move(const int16_t& CardLeft, const int16_t& CardTop) { Engine().Move(CardLeft, CardTop); }
void aPlayingCard::ZOrder(int16_t ZOrderNewValue) { Engine().ZOrder(ZOrderNewValue); }
void aPlayingCard::FireYourselfUp() { emit APictureClipIsNeeded(); }

// ---------------------------------------------------------------- the picture clip

void aPlayingCard::FindAPictureClip() {
  // At design time this returns with needsAClip_ still set, so the next redraw tries again.
  if (!RunMode()) return;
  pictureClip_ = SharedPictureClip();
  pictureClip_->LoadPicture(kCardBitmap);
  Engine().UseThisPictureBoxAndThisPictureClip(Box(0), pictureClip_);
  needsAClip_ = false;
}

void aPlayingCard::HereIsAPictureClip(const std::shared_ptr<rt::PictureClip>& theLivePictureClip) {
  pictureClip_ = theLivePictureClip;
  // A null clip is not loaded, but it is still passed to the engine and the flag is cleared.
  if (pictureClip_) pictureClip_->LoadPicture(kCardBitmap);
  Engine().GiveMeAPictureClip(theLivePictureClip);
  Engine().GiveMeAPictureObject(Box(0));
  needsAClip_ = false;
}

// ---------------------------------------------------------------- drawing and turning

void aPlayingCard::ReDisplayCardImage(const std::optional<rt::Variant>& ImageCardValue) {
  if (needsAClip_) FindAPictureClip();
  // The clip is secured first, then the engine draws, then events are pumped before the turned
  // check.
  Engine().ReDisplayCardImage(ImageCardValue);
  rt::DoEvents();
  // A control that holds no card yet has nothing to lay out.
  if (RunMode() && card_) {
    // The card's visibility is set from its CardType. A face-up-turned card is rotated into
    // element 1.
    card_->CardVisibility(static_cast<ulvarine::CardVisibilityPossibilities>(card_->CardType()));
    if (card_->CardVisibility() == ulvarine::CardVisibilityPossibilities::CardIsFaceUPTurned)
      Engine().RotateTheCard(Box(1));
  }
}

void aPlayingCard::TurnTheCardSideWays() {
  // Toggles between the turned and normal images, then refits the control to element 0.
  if (turnedSideways_) Engine().ReturnTheCardToNormal(Box(1));
  else Engine().RotateTheCard(Box(1));
  turnedSideways_ = !turnedSideways_;
  FitToTheCard();
}

void aPlayingCard::StraightenYourCard() {
  if (!turnedSideways_) return;
  Engine().ReturnTheCardToNormal(Box(1));
  turnedSideways_ = false;
  FitToTheCard();
}

void aPlayingCard::ResetThisCard() {
  // Hides the control and puts the engine back to its default size.
  Extender().Visible(false);
  Engine().Width(kCardWidth);
  Engine().Height(kCardHeight);
  FitToTheCard();
}

// ---------------------------------------------------------------- life cycle

void aPlayingCard::InitProperties() {
  // Marks the clip as needed, moves the box to the origin and draws the ace of spades.
  needsAClip_ = true;
  forms::PictureBox& box = picPictureCard(0);
  box.Top(0);
  box.Left(0);
  FitToTheCard();
  DrawTheAceOfSpades();
}

void aPlayingCard::ReadProperties(const forms::PropertyBag& PropBag) {
  (void)PropBag;
  // Element 1, which Box(1) hands the engine for turning, is made only here, once, and hidden. The
  // bag is ignored.
  if (!picPictureCard.Exists(1)) forms::Make(picPictureCard, 1, this, kCardCell)->Visible(false);
}

void aPlayingCard::Terminate() {
  // Drops the clip, the engine and the held card; any later call to Engine() makes a new engine.
  pictureClip_.reset();
  engine_.reset();
  card_.reset();
}

}  // namespace tessivar
