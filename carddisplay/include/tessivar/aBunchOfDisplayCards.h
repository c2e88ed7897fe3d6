#pragma once
// A whole collection of cards (a shoe, the discards, the table cards, a hand) shown as
// rows of overlapping card pictures, up to 416 cards. The host hands it a card collection,
// which it keeps (shared, not copied), or single cards; the control makes one hidden
// picture per card, drawn by a hidden visual card, and ShowYourCards lays them out in rows,
// each card covering all but a left fraction of the card before it.
#include <array>
#include <cstdint>
#include <memory>

#include "forms/controlarray.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "harrowel/IntegerData.h"
#include "ulvarine/aBunchOfCards.h"

namespace tessivar {

class VisualCardObject;

enum class CardBunchPossibilities : int32_t {
  aBunchOfCardsInTheShoe = 1,
  aBunchOfCardsInTheDiscardTray = 2,
  aBunchOfCardsOnTheTable = 3,
  aBunchOfPlayerCards = 4,
  aBunchOfDealerCards = 5,
};

enum class GamingCardsPerRow : int32_t {
  Allow13CardsPerRow = 13,
  Allow26CardsPerRow = 26,
  Allow39CardsPerRow = 39,
  Allow52CardsPerRow = 52,
};

enum class GamingCardDisplaySpacing : int32_t { UseNormalSpacing = 0, UseMediumSpacing = 2, UseWideSpacing = 4 };

enum class GamingCardDisplayPossibilities : int32_t {
  DisplayCardsHorizontal = 1,
  DisplayCardsVertical = 2,
  DisplayCardsLeftToRight = 3,
  DisplayCardsRightToLeft = 4,
  DisplayCardsTopToBottom = 5,
  DisplayCardsBottomToTop = 6,
  DisplayCardsDiagonalUpLeft = 7,
  DisplayCardsDiagonalUpRight = 8,
  DisplayCardsDiagonalDownLeft = 9,
  DisplayCardsDiagonalDownRight = 10,
};

class aBunchOfDisplayCards : public forms::UserControl {
  Q_OBJECT

 public:
  explicit aBunchOfDisplayCards(QWidget* parent = nullptr);
  ~aBunchOfDisplayCards() override;

  // The most pictures the control makes.
  static constexpr int16_t kMaximumCards = 416;

  CardBunchPossibilities CardBunchType() const { return static_cast<CardBunchPossibilities>(cardBunchType_); }
  void CardBunchType(CardBunchPossibilities v);
  GamingCardsPerRow CardsPerRow() const { return static_cast<GamingCardsPerRow>(cardsPerRow_); }
  // Takes effect at the next ShowYourCards, which lays out 13 a row for a value below 1.
  void CardsPerRow(GamingCardsPerRow v);
  GamingCardDisplayPossibilities DisplayCardDirection() const {
    return static_cast<GamingCardDisplayPossibilities>(displayCardDirection_);
  }
  // Only DisplayCardsHorizontal lays the cards out.
  void DisplayCardDirection(GamingCardDisplayPossibilities v) { displayCardDirection_ = static_cast<int32_t>(v); }
  GamingCardDisplaySpacing DisplayCardSpacing() const { return static_cast<GamingCardDisplaySpacing>(displayCardSpacing_); }
  // Stores and lays the cards out again.
  void DisplayCardSpacing(GamingCardDisplaySpacing v);
  // Removes the pictures and hands the collection back (a new empty one when there is
  // none); the control then holds no cards.
  std::shared_ptr<ulvarine::aBunchOfCards> GiveMeYourBunchOfCards();
  // Keeps the collection and makes its pictures, hidden; the earlier cards' pictures go.
  // More than 416 cards raise 9 at card 417.
  void HereIsABunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& TheBunchOfCards);
  // Appends the card and makes every picture again, hidden.
  void HereIsACard(const std::shared_ptr<ulvarine::playCard>& ThisCard);
  // Lays the pictures out in rows and shows them, letting pending events run after each.
  void ShowYourCards();
  bool ThereAreCardsOnTheTable() const;

  // The number of cards laid out.
  int16_t CardCount() const { return cardCount_ ? cardCount_->Value() : 0; }

  void InitProperties() override;
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;
  void Terminate() override;

 protected:
  void AmbientChanged(const std::string& PropertyName) override;

 private:
  // The saved properties: names, defaults, and how each is read and set.
  static const forms::PropertyTable<aBunchOfDisplayCards>& Properties();
  harrowel::IntegerData& Count();
  harrowel::IntegerData& NextImage();
  void RemoveThePictures();
  void MakeThePictures();
  void PlacePicture(int16_t k, int32_t rowStart, int32_t place);
  void NameTheLabel();
  void ApplyAmbientColours();
  void Announce(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }

  forms::ControlArray<forms::Image> picDisplayCard{"picDisplayCard"};
  forms::ControlArray<VisualCardObject> OLDpicDisplayCard{"OLDpicDisplayCard"};
  forms::Label* labelNameOfControl_;

  std::shared_ptr<ulvarine::aBunchOfCards> cards_;
  std::unique_ptr<harrowel::IntegerData> cardCount_;
  std::unique_ptr<harrowel::IntegerData> nextImage_;
  std::array<bool, kMaximumCards + 1> imageMade_{};
  int32_t displayCardSpacing_ = 1;
  int32_t cardsPerRow_ = 13;
  int32_t displayCardDirection_ = 0;
  int32_t cardBunchType_ = 0;
};

}  // namespace tessivar
