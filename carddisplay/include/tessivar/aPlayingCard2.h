#pragma once
// The second playing-card control: the same engine and picture clip as aPlayingCard, but
// it always draws the card object it holds (a blank card of its own until a host hands
// one in), shows the result in an image control as well as in its picture box, and reads
// four properties from the property bag in run mode. Its quarter turn uses the engine's
// own picture box as scratch.
#include <cstdint>
#include <memory>
#include <optional>

#include "forms/controlarray.h"
#include "forms/image.h"
#include "forms/picture.h"
#include "forms/usercontrol.h"
#include "rt/picture.h"
#include "rt/variant.h"
#include "ulvarine/playCard.h"

namespace tessivar {

class mhCardDeck;

class aPlayingCard2 : public forms::UserControl {
  Q_OBJECT

 public:
  explicit aPlayingCard2(QWidget* parent = nullptr);
  ~aPlayingCard2() override;

  static constexpr int kWidthTwips = 960;
  static constexpr int kHeightTwips = 1350;

  int16_t OrvaneCardSuit() const { return Suit(); }
  void OrvaneCardSuit(int16_t v) { Suit(v); }
  // The engine's back for cards of value 0 (reported as "CardBack"); nothing is redrawn.
  int16_t CardBack();
  void CardBack(int16_t v);
  bool CardHasBeenTurnedSideways() const { return turnedSideways_; }
  int16_t CardValue() { return Value(); }
  void CardValue(int16_t v) { Value(v); }
  void CreateDisplayCardValue(const int16_t& DisplayCardNumber);
  // Only beeps.
  void DisplayCard(const int16_t& XPosition, const int16_t& YPosition);
  void DisplayDoubleDown();
  void DisplayFaceDown();
  void DisplayFaceUp();
  // The Ace of Clubs (value 1, suit 1).
  void DrawTheAceOfSpades();
  // With a raw value draws that card into the picture box; without one does nothing.
  void DrawThisCard(const std::optional<rt::Variant>& DrawCardRawValue = std::nullopt);
  bool Enabled();
  void Enabled(bool v);
  // The library's shared clip, its bitmap read again from "Stuff\Cards.Bmp" in every
  // mode; only in run mode do the clip and picture box 0 go to the engine.
  void FindAPictureClip();
  // Raises APictureClipIsNeeded.
  void FireYourselfUp();
  // Keeps the card and draws it into the picture box; the image keeps its picture until
  // the next ReDisplayCardImage.
  void HereIsACard(const std::shared_ptr<ulvarine::playCard>& theCard);
  void HereIsAPictureClip(const std::shared_ptr<rt::PictureClip>& theLivePictureClip);
  void HereIsYourData(const int16_t& CardTop, const int16_t& CardLeft, const int16_t& CardHeight,
                      const int16_t& CardWidth, const int16_t& DisplayCardNumber);
  void MakeAndDrawThisCard(const int16_t& CardValue, const int16_t& CardSuit);
  void MakeThisCard(const int16_t& CardValue, const int16_t& CardSuit);
  void Move(const int16_t& CardLeft, const int16_t& CardTop);
  // What aPlayingCard's ReDisplayCardImage does (the argument names a back or suit).
  void ReDisplayCardImage_NEW(const std::optional<rt::Variant>& ImageCardValue = std::nullopt);
  // Draws the held card into the picture box and the image (the argument is not used);
  // in run mode the card then lies as its type says, a double-down card turned.
  void ReDisplayCardImage(const std::optional<rt::Variant>& ImageCardValue = std::nullopt);
  void RepositionCard(const int16_t& RepositionLeft, const int16_t& RepositionTop) {
    (void)RepositionLeft, (void)RepositionTop;
  }
  // Hides the control and gives it and its card 64 x 90 pixels.
  void ResetThisCard();
  void StraightenYourCard();
  // The suit last let (0 on a new control).
  int16_t Suit() const { return suit_; }
  void Suit(int16_t v);
  void TheCardBacksShouldBe(const int16_t& v) { CardBack(v); }
  void TurnTheCardSideWays();
  int16_t Value();
  void Value(int16_t v);
  void ZOrder(int16_t ZOrderNewValue);

  // The held card (never empty).
  const std::shared_ptr<ulvarine::playCard>& HeldCard() const { return card_; }

  void InitProperties() override;
  // In run mode: "Suit", "Value", "Enabled" and "CardBack" through their lets. Nothing
  // is ever written.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void Terminate() override;

 signals:
  void APictureClipIsNeeded();

 private:
  mhCardDeck& Engine();
  std::shared_ptr<rt::PictureSurface> Box();
  bool RunMode() const;
  void FitToTheCard();

  forms::Image* imgPictureCard_;
  forms::ControlArray<forms::PictureBox> picPictureCard{"picPictureCard"};
  std::shared_ptr<rt::PictureClip> pictureClip_;
  std::unique_ptr<mhCardDeck> engine_;
  bool needsAClip_ = true;
  bool turnedSideways_ = false;
  std::shared_ptr<ulvarine::playCard> card_;
  int16_t suit_ = 0;
};

}  // namespace tessivar
