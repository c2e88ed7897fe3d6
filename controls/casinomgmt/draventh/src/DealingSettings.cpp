/*
 * Defines four small settings controls: burn cards, card pickup order, dealer card placement and
 * shoe plugs. Each one is a captioned panel filled with option buttons built from a design table
 * by MakeOptions. A click on a button reports that button's element number, cast to the setting's
 * own type. The setters store the value as an int and check the button whose element number
 * matches it. Check-box states are held as -1 for on and 0 for off. Resize stretches the panel
 * over the whole control.
 */
#include "draventh/DealingSettings.h"

#include <cstdlib>
#include <span>

#include "forms/design.h"
#include "captioned.h"

namespace draventh {

namespace {

// element is both the button's index in its control array and the value the button reports.
struct OptionDesign {
  int16_t element;
  const char* caption;
  const char* toolTip;
  forms::TwipsRect place;
};

// Row height in twips, shared by every option button and check box.
constexpr int kRow = 255;

// The buttons on the panel; a click on one reports its element number as the value.
template <class C, class E>
void MakeOptions(C* control, forms::ControlArray<forms::OptionButton>& array, forms::Panel3D* panel,
                 std::span<const OptionDesign> designs, void (C::*changed)(E&)) {
  for (const OptionDesign& d : designs) {
    auto* opt = forms::Make(array, d.element, panel, d.place);
    opt->Caption(d.caption);
    // A tooltip is set only when the text is non-empty, so the "0" burn button has none.
    if (*d.toolTip) opt->ToolTipText(d.toolTip);
    const int16_t element = d.element;
    // Each lambda captures its own element number by value. Clicking "&Draw Card", for example,
    // calls NumberOfBurncardsChanged with the value 8.
    QObject::connect(opt, &forms::OptionButton::Click, control, [control, changed, element] {
      auto clicked = static_cast<E>(element);
      (control->*changed)(clicked);
    });
  }
}

const OptionDesign kBurnCards[] = {
    {0, "0", "", {105, 300, 420, kRow}},
    {1, "1", "Burn 1 Card", {585, 300, 420, kRow}},
    {2, "2", "Burn 2 Cards", {1065, 300, 420, kRow}},
    {3, "3", "Burn 3 Cards", {1545, 300, 420, kRow}},
    {4, "4", "Burn 4 Cards", {105, 555, 420, kRow}},
    {5, "5", "Burn 5 Cards", {585, 555, 420, kRow}},
    {6, "6", "Burn 6 Cards", {1065, 555, 420, kRow}},
    {7, "1 &Per-deck", "Burn 1 card for each deck", {105, 840, 1200, kRow}},
    {8, "&Draw Card", "Draw a card and burn that number of cards", {1365, 840, 1050, kRow}},
};

// Elements start at 1, so element 3 is the random pickup that HiLoClicked looks for.
const OptionDesign kPickupOrders[] = {
    {1, "&Left --> Right", "Hands are picked up Left --> Right", {105, 300, 1650, kRow}},
    {2, "&Right --> Left", "Hands are picked up Right --> Left", {105, 555, 1650, kRow}},
    {3, "Random Pic&kup", "Hands are picked up in random order", {105, 810, 1650, kRow}},
};

const OptionDesign kDealerCards[] = {
    {1, "on &Top", "Dealer cards are placed on top of player hands", {105, 300, 1200, kRow}},
    {2, "on &Bottom", "Dealer cards are placed underneath the player hands", {105, 555, 1200, kRow}},
    {3, "b&y Break", "Dealer cards are placed based on breaking", {105, 810, 1200, kRow}},
    {4, "Randomly", "Dealer cards are randomly placed", {105, 1065, 1200, kRow}},
};

// Element numbers run from 0 to 5 and equal the plug count.
const OptionDesign kPlugCounts[] = {
    {0, "&None", "Do not plug the shoe", {105, 300, 960, kRow}},
    {1, "&1 Plug", "Plug the Shoe with 1-Plug", {105, 555, 960, kRow}},
    {2, "&2 Plugs", "Plug the Shoe with 2-PLugs", {105, 810, 960, kRow}},
    {3, "&3 Plugs", "Plug the Shoe with 3-PLugs", {1125, 300, 960, kRow}},
    {4, "&4 Plugs", "Plug the Shoe with 4-PLugs", {1125, 555, 960, kRow}},
    {5, "&5 Plugs", "Plug the Shoe with 5-Plugs", {1125, 810, 960, kRow}},
};

}  // namespace

// ---- burn cards

BurnCardSettings::BurnCardSettings(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(2520, 1470));
  panelBurnCards_ = detail::MakeCaptionedPanel(this, "panelBurnCards", "Burn Cards", "Select the desired number of burn cards",
                              {0, 0, 2520, 1470});
  MakeOptions(this, optBurnCards, panelBurnCards_, kBurnCards, &BurnCardSettings::NumberOfBurncardsChanged);
  chkBurnAfter_ =
      detail::MakeCaptionedBox(panelBurnCards_, "chkBurnAfter", " Burn a Card Each Round",
              "Dealer burns a card before dealing each round - designed to \"tweak\" card-counters.",
              {105, 1140, 2310, kRow});
  connect(chkBurnAfter_, &forms::CheckBox::Click, this, [this] {
    // A checked box is stored as -1 and an unchecked one as 0. The signal carries the plain bool.
    burnAfter_ = chkBurnAfter_->Value() != 0 ? -1 : 0;
    bool changedTo = burnAfter_ != 0;
    emit BurnAfterChanged(changedTo);
  });
}

void BurnCardSettings::BurnAfter(bool v) {
  burnAfter_ = v ? -1 : 0;
  // abs maps -1 to 1 and 0 to 0 for the box. This setter emits nothing itself.
  chkBurnAfter_->Value(static_cast<int16_t>(std::abs(burnAfter_)));
}

void BurnCardSettings::NumberOfBurncards(BurnCardPossibilities v) {
  numberOfBurncards_ = static_cast<int32_t>(v);
  // The value is used as an index into the button array, so it must be one of the table's element
  // numbers, 0 to 8.
  optBurnCards(numberOfBurncards_).Value(true);
}

void BurnCardSettings::Resize() { detail::FillControl(panelBurnCards_, *this); }

// ---- card pickup

CardPickup::CardPickup(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1860, 1395));
  panelCardPickup_ = detail::MakeCaptionedPanel(this, "panelCardPickup", "Card-pickup Order", "Order in which dealer picks up the cards",
                               {0, 0, 1860, 1395});
  MakeOptions(this, optCardPickupOrder, panelCardPickup_, kPickupOrders, &CardPickup::Changed);
  chkHiLoPickup_ = detail::MakeCaptionedBox(panelCardPickup_, "chkHiLoPickup", "&Hi-Lo Pickup",
                           "Hand cards are picked up as Hi-Lo-Hi-Lo order", {105, 1065, 1650, kRow});
  connect(chkHiLoPickup_, &forms::CheckBox::Click, this, &CardPickup::HiLoClicked);
}

void CardPickup::CardOrder(CardPickupOrderPossibilities v) {
  cardOrder_ = static_cast<int32_t>(v);
  // Only the element numbers 1 to 3 have buttons here.
  optCardPickupOrder(cardOrder_).Value(true);
}

void CardPickup::HiLoPickup(bool v) {
  hiLoPickup_ = v ? -1 : 0;
  chkHiLoPickup_->Value(static_cast<int16_t>(std::abs(hiLoPickup_)));
}

// Both this getter and the setter below act on the Hi-Lo check box.
bool CardPickup::RandomPickupEnabled() const { return chkHiLoPickup_->isEnabledTo(this); }

void CardPickup::RandomPickupEnabled(bool v) { chkHiLoPickup_->setEnabled(v); }

void CardPickup::HiLoClicked() {
  hiLoPickup_ = chkHiLoPickup_->Value() != 0 ? -1 : 0;
  bool changedTo = hiLoPickup_ != 0;
  emit HiLoPickupChanged(changedTo);
  // A random pickup gives way to right to left, whichever way the box went.
  if (optCardPickupOrder(3).Value()) {
    optCardPickupOrder(3).Value(false);
    optCardPickupOrder(2).Value(true);
  }
}

void CardPickup::Resize() { detail::FillControl(panelCardPickup_, *this); }

// ---- dealer cards

DealerCardsGO::DealerCardsGO(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1410, 1425));
  panelDealerCards_ = detail::MakeCaptionedPanel(this, "panelDealerCards", "Dealer Cards",
                                "Controls where dealer cards are placed when scopping them with player cards.",
                                {0, 0, 1410, 1425});
  MakeOptions(this, optDealerCards, panelDealerCards_, kDealerCards, &DealerCardsGO::Changed);
}

void DealerCardsGO::CardsGo(DealerCardsGoPossibilities v) {
  cardsGo_ = static_cast<int32_t>(v);
  // Only the element numbers 1 to 4 have buttons here.
  optDealerCards(cardsGo_).Value(true);
}

void DealerCardsGO::Resize() { detail::FillControl(panelDealerCards_, *this); }

// ---- shoe plugs

ShoePlugSettings::ShoePlugSettings(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(2190, 1170));
  panelPlugs_ = detail::MakeCaptionedPanel(this, "panelPlugs", "Shoe Plugs",
                          "The number of chunks to break the unplayed cards into.  These are then inserted into the "
                          "discards.",
                          {0, 0, 2190, 1170});
  MakeOptions(this, optPlugCount, panelPlugs_, kPlugCounts, &ShoePlugSettings::NumberOfShoePlugsChanged);
}

void ShoePlugSettings::NumberOfShoePlugs(ShoePlugPossibilities v) {
  numberOfShoePlugs_ = static_cast<int32_t>(v);
  // Only the element numbers 0 to 5 have buttons here.
  optPlugCount(numberOfShoePlugs_).Value(true);
}

void ShoePlugSettings::Resize() { detail::FillControl(panelPlugs_, *this); }

}  // namespace draventh
