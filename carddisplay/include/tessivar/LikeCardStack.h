#pragma once
// Stacks of identical cards: for one card value (the control's index in its host's
// control array) four stacks, one per suit. The control shows one suit's card, a spin
// counter whose value is the number of cards wanted in the shown stack, a caption naming
// the value and, when asked, the vertical suit panel. Turning the counter makes or drops
// cards; the host hands cards in and out and loads or saves the four stacks as four card
// records at the shared card file's position (the host opens and closes that file).
//
// Loading the properties leaves the current folder as it is.
#include <array>
#include <cstdint>
#include <memory>

#include "fenmorrow/SpinCounter.h"
#include "forms/label.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "tessivar/SuitSelectors.h"
#include "ulvarine/PlayingCardCountObject.h"
#include "ulvarine/aBunchOfLikeCards.h"
#include "ulvarine/playCard.h"

namespace tessivar {

class VisualCardObject;

enum class CardStackValuePossibilities : int32_t {
  CardStackIsLow = 1,
  CardStackIsAces = 1,
  CardStackIsTwos = 2,
  CardStackIsThrees = 3,
  CardStackIsFours = 4,
  CardStackIsFives = 5,
  CardStackIsSixes = 6,
  CardStackIsSevens = 7,
  CardStackIsEights = 8,
  CardStackIsNines = 9,
  CardStackIsTens = 10,
  CardStackIsJacks = 11,
  CardStackIsQueens = 12,
  CardStackIsKings = 13,
  CardStackIsHigh = 13,
};

enum class LikeCardSuitPossibilities : int32_t {
  likeCardClubs = 10,
  likeCardHearts = 20,
  likeCardSpades = 30,
  likeCardDiamonds = 40,
  likeCardSuitStepper = 10,
};

enum class SuitSelectionPanelPossibilities : int32_t {
  noSuitSelectionPanel = 0,
  SuitSelectionPaneIsOnTheLeft = 1,
  SuitSelectionPanelIsOnTheRight = 2,
};

class LikeCardStack : public forms::UserControl {
  Q_OBJECT

 public:
  explicit LikeCardStack(QWidget* parent = nullptr);
  ~LikeCardStack() override;

  static constexpr int kWidthTwips = 2265;
  static constexpr int kHeightTwips = 2595;

  CardStackValuePossibilities CardStackIs() const { return static_cast<CardStackValuePossibilities>(cardStackIs_); }
  // Also the visual card's Value and, for 1 to 13, the caption ("Queen's").
  void CardStackIs(CardStackValuePossibilities v);
  void EscapeKeyWasPressed() {}
  bool HeaderIsVisible() const { return headerIsVisible_; }
  void HeaderIsVisible(bool v);
  // The top card of the shown suit's stack (an empty stack raises 9).
  std::shared_ptr<ulvarine::playCard> GiveMeACard();
  // The stack of suit 1 to 4 takes the card; another suit raises 9.
  void HereIsACard(int16_t theSuit, const std::shared_ptr<ulvarine::playCard>& card);
  // Four card records from the shared card file, suits 1 to 4; each raises
  // CardsWereJustCreated with its stored count.
  void LoadYourData();
  // The cards of suit 1 to 4; another suit raises 9.
  int16_t NumberOfCards(int16_t ThisSuit);
  void RefreshYourself() {}
  // Four card records to the shared card file, suits 1 to 4.
  void SaveYourData();
  LikeCardSuitPossibilities Suit() const { return static_cast<LikeCardSuitPossibilities>(suit_); }
  // The visual card shows the suit; the counter and the card's Enabled stay.
  void Suit(LikeCardSuitPossibilities v);
  // The spin counter's value.
  int16_t Value() const;
  // Sets the counter without making or dropping cards. A value the counter refuses leaves
  // the counter, and the count the next turn is measured from, as they were.
  void Value(int16_t v);
  SuitSelectionPanelPossibilities CardSuitPanel() const {
    return static_cast<SuitSelectionPanelPossibilities>(cardSuitPanel_);
  }
  // 0 hides the suit panel; 1 shows it at the left, 2 at the right.
  void CardSuitPanel(SuitSelectionPanelPossibilities v);

  void InitProperties() override;
  // The control must be an element of a control array (343 otherwise): its index is the
  // card value of its stacks.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;
  void Terminate() override;

 signals:
  // The suit index 1 to 4 and a count.
  void CardsWereJustCreated(ulvarine::CardCountSuitPossibilities Suit,
                            ulvarine::CardCountObjectPossibilities NumberOfCardsWeCreated);
  void CardsWereJustRemoved(ulvarine::CardCountSuitPossibilities Suit,
                            ulvarine::CardCountObjectPossibilities NumberOfCardsWeCreated);
  void SuitSelectionChanged(tessivar::VerticalSuitSelectionPossibilities SuitSelected);
  void WasClicked();

 protected:
  void AmbientChanged(const std::string& PropertyName) override;

 private:
  // The saved properties: names, defaults, and how each is read and set.
  static const forms::PropertyTable<LikeCardStack>& Properties();
  ulvarine::aBunchOfLikeCards& Stack(int32_t suit);
  void CounterValueHasChanged(int16_t NewCounterValue);
  void UpdateTheCardsEnabled();
  void SetTheCaption();
  void ApplyAmbientColours();
  void Announce(const char* name) { emit PropertyChanged(QString::fromLatin1(name)); }

  forms::Label* CardLabel_;
  VerticalSuitPanel* SuitPanel_;
  forms::Panel3D* DisplayPanel_;
  VisualCardObject* DesignerCard_;
  fenmorrow::SpinCounter* SpinCounter_;

  std::array<std::unique_ptr<ulvarine::aBunchOfLikeCards>, 4> stacks_;
  int16_t counterValue_ = 0;
  bool headerIsVisible_ = true;
  int32_t suit_ = 30;
  int32_t currentSuit_ = 3;
  int32_t cardStackIs_ = 1;
  int32_t cardSuitPanel_ = 0;
};

}  // namespace tessivar
