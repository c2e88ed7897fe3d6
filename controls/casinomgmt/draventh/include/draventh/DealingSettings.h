#pragma once
// How a dealer handles the cards around the deal: burn cards, the order in which hands
// are picked up, where the dealer's own cards go when the cards are scooped, and how many
// plugs are made when the shoe is plugged. Each shows its host's value as a selected
// button (and a box); a click on a button is reported with its value and stores nothing,
// a click on a box stores its new state before reporting it. A let that selects a button
// not yet selected, or changes a box, reports it too. A value without a button is stored
// and then raises the missing-element error (340). Each panel fills its control.
#include <cstdint>

#include "forms/checkbox.h"
#include "forms/controlarray.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"

namespace draventh {

enum class BurnCardPossibilities : int32_t {
  Burn1Card = 1,
  Burn2Cards = 2,
  Burn3Cards = 3,
  Burn4Cards = 4,
  Burn5Cards = 5,
  Burn1PerDeck = 7,
  BurnFromCardDrawn = 8,
};

enum class CardPickupOrderPossibilities : int32_t {
  UtilizeHiLoPickup = -1,
  PickupLeftToRoght = 1,
  PickupRightToLeft = 2,
  PickupCardsRandomly = 3,
};

enum class DealerCardsGoPossibilities : int32_t {
  CardsGoOnTop = 1,
  CardsGoOnBottom = 2,
  CardsGoByBreak = 3,
  CardsGoRandomly = 4,
};

enum class ShoePlugPossibilities : int32_t {
  NoPlugs = 0,
  DoNotPlug = 0,
  Plug1Time = 1,
  Plug2Times = 2,
  Plug3Times = 3,
  Plug4Times = 4,
  Plug5Times = 5,
};

class BurnCardSettings : public forms::UserControl {
  Q_OBJECT

 public:
  explicit BurnCardSettings(QWidget* parent = nullptr);

  bool BurnAfter() const { return burnAfter_ != 0; }
  void BurnAfter(bool v);
  // Buttons 0 to 8 (6 and 0 have no name of their own).
  BurnCardPossibilities NumberOfBurncards() const { return static_cast<BurnCardPossibilities>(numberOfBurncards_); }
  void NumberOfBurncards(BurnCardPossibilities v);

 signals:
  void BurnAfterChanged(bool& ChangedTo);
  void NumberOfBurncardsChanged(draventh::BurnCardPossibilities& ChangedTo);

 protected:
  void Resize() override;

 private:
  int16_t burnAfter_ = 0;
  int32_t numberOfBurncards_ = 0;
  forms::Panel3D* panelBurnCards_ = nullptr;
  forms::CheckBox* chkBurnAfter_;
  forms::ControlArray<forms::OptionButton> optBurnCards{"optBurnCards"};
};

class CardPickup : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CardPickup(QWidget* parent = nullptr);

  CardPickupOrderPossibilities CardOrder() const { return static_cast<CardPickupOrderPossibilities>(cardOrder_); }
  void CardOrder(CardPickupOrderPossibilities v);
  bool HiLoPickup() const { return hiLoPickup_ != 0; }
  void HiLoPickup(bool v);
  // Whether the Hi-Lo box takes input.
  bool RandomPickupEnabled() const;
  void RandomPickupEnabled(bool v);

 signals:
  void Changed(draventh::CardPickupOrderPossibilities& ChangedTo);
  void HiLoPickupChanged(bool& ChangedTo);

 protected:
  void Resize() override;

 private:
  void HiLoClicked();

  int32_t cardOrder_ = 0;
  int16_t hiLoPickup_ = 0;
  forms::Panel3D* panelCardPickup_ = nullptr;
  forms::CheckBox* chkHiLoPickup_;
  forms::ControlArray<forms::OptionButton> optCardPickupOrder{"optCardPickupOrder"};
};

class DealerCardsGO : public forms::UserControl {
  Q_OBJECT

 public:
  explicit DealerCardsGO(QWidget* parent = nullptr);

  DealerCardsGoPossibilities CardsGo() const { return static_cast<DealerCardsGoPossibilities>(cardsGo_); }
  void CardsGo(DealerCardsGoPossibilities v);

 signals:
  void Changed(draventh::DealerCardsGoPossibilities& ChangedTo);

 protected:
  void Resize() override;

 private:
  int32_t cardsGo_ = 0;
  forms::Panel3D* panelDealerCards_ = nullptr;
  forms::ControlArray<forms::OptionButton> optDealerCards{"optDealerCards"};
};

class ShoePlugSettings : public forms::UserControl {
  Q_OBJECT

 public:
  explicit ShoePlugSettings(QWidget* parent = nullptr);

  ShoePlugPossibilities NumberOfShoePlugs() const { return static_cast<ShoePlugPossibilities>(numberOfShoePlugs_); }
  void NumberOfShoePlugs(ShoePlugPossibilities v);

 signals:
  void NumberOfShoePlugsChanged(draventh::ShoePlugPossibilities& ChangedTo);

 protected:
  void Resize() override;

 private:
  int32_t numberOfShoePlugs_ = 0;
  forms::Panel3D* panelPlugs_ = nullptr;
  forms::ControlArray<forms::OptionButton> optPlugCount{"optPlugCount"};
};

}  // namespace draventh
