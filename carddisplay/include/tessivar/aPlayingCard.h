#pragma once
// The playing-card control: one card the size of a card cell, drawn by the library's
// card-image engine into the control's picture box 0 from a picture clip (the library's
// shared one, or one the host hands in). A host hands it a card object or names a value
// and suit; it can show the card face down, turn it a quarter turn and back.
//
// Until the engine has a picture clip the members only change its fields. In run mode
// the first ReDisplayCardImage (also through the Suit and Value lets) finds the library's
// shared clip. Members that touch the picture box raise 91 until the engine has the box
// (a clip found or handed in). The control saves no properties.
#include <cstdint>
#include <memory>
#include <optional>

#include "forms/controlarray.h"
#include "forms/picture.h"
#include "forms/usercontrol.h"
#include "rt/picture.h"
#include "rt/variant.h"
#include "ulvarine/playCard.h"

namespace tessivar {

class mhCardDeck;

class aPlayingCard : public forms::UserControl {
  Q_OBJECT

 public:
  explicit aPlayingCard(QWidget* parent = nullptr);
  ~aPlayingCard() override;

  // The design size: one card cell, 64 x 90 pixels.
  static constexpr int kWidthTwips = 960;
  static constexpr int kHeightTwips = 1350;

  // Picture box 0's back colour (a platform colour number).
  uint32_t BackColor() const { return boxBackColor_; }
  void BackColor(uint32_t v);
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
  // With a raw value draws that card; without one does nothing.
  void DrawThisCard(const std::optional<rt::Variant>& DrawCardRawValue = std::nullopt);
  bool Enabled();
  void Enabled(bool v);
  // In run mode: the library's shared clip, its bitmap read again from "Stuff\Cards.Bmp",
  // and picture box 0 go to the engine. At design time nothing happens.
  void FindAPictureClip();
  // Raises APictureClipIsNeeded.
  void FireYourselfUp();
  // Keeps the card and draws it from its raw value.
  void HereIsACard(const std::shared_ptr<ulvarine::playCard>& theCard);
  // The host's own clip: unless it is nothing, its bitmap is read from "Stuff\Cards.Bmp";
  // it and picture box 0 go to the engine.
  void HereIsAPictureClip(const std::shared_ptr<rt::PictureClip>& theLivePictureClip);
  void HereIsYourData(const int16_t& CardTop, const int16_t& CardLeft, const int16_t& CardHeight,
                      const int16_t& CardWidth, const int16_t& DisplayCardNumber);
  void MakeAndDrawThisCard(const int16_t& CardValue, const int16_t& CardSuit);
  void MakeThisCard(const int16_t& CardValue, const int16_t& CardSuit);
  // Moves picture box 0 inside the control.
  void Move(const int16_t& CardLeft, const int16_t& CardTop);
  // Draws the card (with an argument: the back or suit that number names, see the engine);
  // in run mode a held card then lies as its type says, a double-down card turned a
  // quarter turn (the sideways flag and the control's size stay).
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
  // Turns the card a quarter turn, or back when it lies turned; the control takes the
  // card's size.
  void TurnTheCardSideWays();
  int16_t Value();
  void Value(int16_t v);
  void ZOrder(int16_t ZOrderNewValue);

  void InitProperties() override;
  // Makes the scratch box (picture box 1) for the quarter turn; reads nothing.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void Terminate() override;

 signals:
  void APictureClipIsNeeded();

 private:
  mhCardDeck& Engine();
  std::shared_ptr<rt::PictureSurface> Box(int16_t index);
  bool RunMode() const;
  void FitToTheCard();

  forms::ControlArray<forms::PictureBox> picPictureCard{"picPictureCard"};
  std::shared_ptr<rt::PictureClip> pictureClip_;
  std::unique_ptr<mhCardDeck> engine_;
  bool needsAClip_ = true;
  bool turnedSideways_ = false;
  std::shared_ptr<ulvarine::playCard> card_;
  int16_t suit_ = 0;
  uint32_t boxBackColor_ = 0x8000000Fu;
};

}  // namespace tessivar
