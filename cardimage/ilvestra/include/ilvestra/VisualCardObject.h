#pragma once
// The visual playing-card control: one image that fills the control and shows the picture
// of one card, the joker or a back, taken from the card picture source; a click on it
// raises WasClicked.
//
// Value and Suit (display scale 0, 10 .. 40) are stored and saved; their lets redraw the
// card when both are above 0. CardBack and VisualCardStyle are only stored and saved.
#include <QPixmap>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "forms/image.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "harrowel/IntegerData.h"
#include "ilvestra/VisualCardEnums.h"
#include "parvanel/DisplayControl.h"

namespace ilvestra {

// The picture source shared by every visual card control of the process, made on first use.
parvanel::DisplayControl& SharedDisplayControl();

class VisualCardObject : public forms::UserControl {
  Q_OBJECT

 public:
  // How a library that carries its own visual card of the same interface uses this one.
  struct Options {
    // The lets of Value, Suit (and their other names) and RawDisplayCard redraw the card.
    bool redrawFromProperties = true;
    // Faces (not the joker) are fetched with the "Stuff" folder below the current folder
    // made current for the fetch; the current folder is given back on every exit.
    bool fetchFacesInStuff = false;
    // The picture source; empty: the one this library shares.
    std::function<parvanel::DisplayControl&()> pictureSource;
  };

  explicit VisualCardObject(QWidget* parent = nullptr);
  VisualCardObject(QWidget* parent, Options options);
  ~VisualCardObject() override;

  // The design size: one card cell.
  static constexpr int kWidthTwips = 960;
  static constexpr int kHeightTwips = 1350;

  QPixmap ActualPicture() const;
  void ActualPicture(const QPixmap& v);
  DisplaySuitValues OrvaneCardSuit() const { return Suit(); }
  void OrvaneCardSuit(DisplaySuitValues v) { Suit(v); }
  CardBackPossibilities CardBack() const { return static_cast<CardBackPossibilities>(cardBack_); }
  // Stores the back style (beyond 16 bits: 6); nothing is drawn.
  void CardBack(CardBackPossibilities v);
  DisplaySuitValues CardSuit() const { return Suit(); }
  void CardSuit(DisplaySuitValues v) { Suit(v); }
  DisplayCardValues CardValue() const { return Value(); }
  void CardValue(DisplayCardValues v) { Value(v); }
  // Nothing to see.
  void CreateAPicture() {}
  bool Enabled() const;
  // The image's enabled state; enabled shows the card of Value and Suit, disabled the joker.
  void Enabled(bool v);
  // Shows the card of that value and card suit (1 to 4); the joker when either is 0.
  // Value and Suit stay. Either beyond 16 bits raises 6.
  void MakeThisCardA(const int32_t& thisCardValue, const int32_t& thisCardSuit);
  int16_t RawDisplayCard() const;
  void RawDisplayCard(int16_t v);
  // Hides the control and gives it the card's size: 64 by 90 in the container's units,
  // then the size of its image.
  void ResetThisCard();
  void ResizeTheCanvas() {}
  DisplaySuitValues Suit() const { return static_cast<DisplaySuitValues>(suit_); }
  void Suit(DisplaySuitValues v);
  void TheCardBacksShouldBe(const CardBackPossibilities& v) { CardBack(v); }
  std::string ToolTipText() const;
  void ToolTipText(const std::string& v);
  // The control takes its image's size.
  void TurnTheCardSideWays();
  DisplayCardValues Value() const { return static_cast<DisplayCardValues>(value_); }
  void Value(DisplayCardValues v);
  TypeOfVisualCard VisualCardStyle() const { return static_cast<TypeOfVisualCard>(visualCardStyle_); }
  void VisualCardStyle(TypeOfVisualCard v);
  // 0 brings the image to the front, 1 sends it to the back; other positions raise 5.
  void ZOrder(int16_t ZOrderNewValue);

  void InitProperties() override;
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;
  void Terminate() override;

 signals:
  void WasClicked();

 protected:
  void Resize() override;

 private:
  static const forms::PropertyTable<VisualCardObject>& Properties();
  parvanel::DisplayControl& Source();
  void ShowACard(int32_t value, int32_t suit);
  void RedrawFromTheProperties();
  void Announce(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }

  Options options_;
  forms::Image* imgPictureFrame_;
  int16_t visualCardStyle_ = 0;
  int16_t value_ = 1;
  int16_t suit_ = 30;
  int16_t cardBack_ = 0;
  std::unique_ptr<harrowel::IntegerData> rawDisplayCard_;
};

}  // namespace ilvestra
