/*
 * Builds a panel of the fourteen listed option check boxes in two columns of seven, beside two
 * frames of option buttons: how many last cards to show (0 to 5) and which dealer upcard to force
 * (0 to 11). Box clicks call member handlers named in kBoxes, while option-button clicks emit
 * LastCardsClicked or UpcardValueClicked with the button's index. boxes_ follows the Option order,
 * which is what Ticked, Tick and the two enabled-state properties index by.
 */
#include "draventh/PlayingOptions.h"

#include <string>

#include "ebbrith/DataManipulationSUBS.h"
#include "forms/design.h"
#include "rt/state.h"

namespace draventh {

namespace {

// Process-wide DataManipulationSUBS; used here only to turn a bool into a box value in Tick.
const ebbrith::DataManipulationSUBS& DataManipulation() { return rt::ProcessState<ebbrith::DataManipulationSUBS>(); }

struct BoxDesign {
  const char* name;
  const char* caption;
  const char* toolTip;  // "" none
  void (PlayingOptions::*clicked)();
};

// In the order of PlayingOptions::Option.
const BoxDesign kBoxes[PlayingOptions::kOptions] = {
    {"chkAllowToking", "Dealer Toking", "Allow toking the dealer", &PlayingOptions::AllowTokingClicked},
    {"chkAutoStand", "Auto Stand", "Automatically stand on totals of 17+", &PlayingOptions::AutoStandClicked},
    {"chkBurnCardNewDealer", "BurnCard New Dealer", "Burn a card when a dealer change occurs",
     &PlayingOptions::BurnCardNewDealerClicked},
    {"chkCasinoMode", "Casino Mode", "Enable Casino Mode", &PlayingOptions::CasinoModeClicked},
    {"chkCritiqueMode", "Cr&itiqueMode", "Get Orvane' Critique", &PlayingOptions::CritiqueModeClicked},
    {"chkFastDeal", "Fast Deal", "Fast Deal the cards", &PlayingOptions::FastDealClicked},
    {"chkFastPickup", "&Fast Pickup", "Fast pickup the cards", &PlayingOptions::FastPickupClicked},
    {"chkNoVisualMode", "No Visual Mode", "", &PlayingOptions::NoVisualModeClicked},
    {"chkPauseMode", "Pause Mode", "Pause play after each round", &PlayingOptions::PauseModeClicked},
    {"chkPickupBreakCards", "Pickup Break Cards", "Put break-cards in discard tray",
     &PlayingOptions::PickupBreakCardsClicked},
    {"chkQuickPayoffs", "Quick Payoffs", "Make payoffs w/o player dialogue messages",
     &PlayingOptions::QuickPayoffsClicked},
    {"chkSequentialBets", "Sequental Bets", "Bet sequentially (right --> Left)", &PlayingOptions::SequentialBetsClicked},
    {"chkSimulationMode", "Blind Simulation", "Run Orvane in Blind-Sim mode", &PlayingOptions::SimulationModeClicked},
    {"chkUseRandomShuffle", "Use Random Shuffle", "force a Random Shuffle", &PlayingOptions::UseRandomShuffleClicked},
};

// Two columns of seven boxes.
forms::TwipsRect BoxPlace(int i) { return {120 + (i / 7) * 2220, 300 + (i % 7) * 390, 2160, 300}; }

struct Choice {
  const char* caption;
  const char* toolTip;
};

// Row i is the caption and tooltip of last-cards button i.
const Choice kLastCards[] = {
    {"None", "Do not allow showing last cards"}, {"1 Card", "Show 1-card before the shuffle"},
    {"2 Card", "Show 2-cards before the shuffle"}, {"3 Cards", "Show 3-cards before the shuffle"},
    {"4 Cards", "Show 4-cards before the shuffle"}, {"5 Cards", "Show 5-cards before the shuffle"},
};

}  // namespace

PlayingOptions::PlayingOptions(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(7200, 3150));
  panelPlayingOptions_ = forms::Make<forms::Panel3D>(this, "panelPlayingOptions", {0, 0, 7200, 3150});
  panelPlayingOptions_->Caption("Playing Options");
  panelPlayingOptions_->CaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);

  // Made first, so the box whose place it shares lies over it.
  chk3dSequentialBets_ = forms::Make<forms::CheckBox>(panelPlayingOptions_, "chk3dSequentialBets",
                                                      BoxPlace(static_cast<int>(Option::SequentialBets)));
  // This box gets no tooltip and no click handler and is not in boxes_, so Tick and Ticked never
  // reach it.
  chk3dSequentialBets_->Caption("Seq&uental Bets");
  // Box i goes to column i / 7, row i % 7; e.g. SequentialBets at index 11 lands at column 1, row
  // 4, left 2340, top 1860.
  for (int i = 0; i < kOptions; ++i) {
    const BoxDesign& d = kBoxes[i];
    auto* box = forms::Make<forms::CheckBox>(panelPlayingOptions_, d.name, BoxPlace(i));
    box->Caption(d.caption);
    if (*d.toolTip) box->ToolTipText(d.toolTip);
    auto clicked = d.clicked;
    connect(box, &forms::CheckBox::Click, this, [this, clicked] { (this->*clicked)(); });
    boxes_[static_cast<size_t>(i)] = box;
  }

  frameShowLastCards_ = forms::Make<forms::Frame3D>(panelPlayingOptions_, "frameShowLastCards", {4620, 240, 2460, 1260});
  frameShowLastCards_->Caption("Show Last Cards");
  for (int16_t i = 0; i <= 5; ++i) {
    // Two per row: e.g. button 5 is in column 1, row 2, at left 1260, top 900.
    auto* b = forms::Make(optLastCards, i, frameShowLastCards_, {120 + (i % 2) * 1140, 300 + (i / 2) * 300, 1080, 270});
    b->Caption(kLastCards[i].caption);
    b->ToolTipText(kLastCards[i].toolTip);
    connect(b, &forms::OptionButton::Click, this, [this, i] { emit LastCardsClicked(i); });
  }

  frameDealersUpcard_ =
      forms::Make<forms::Frame3D>(panelPlayingOptions_, "frameDealersUpcard", {4620, 1620, 2460, 1440});
  frameDealersUpcard_->Caption("Dealer's Upcard");
  for (int16_t i = 0; i <= 11; ++i) {
    // Three per row over four rows: e.g. button 11 is at left 1650, top 1080.
    auto* b = forms::Make(optUpcardValue, i, frameDealersUpcard_, {90 + (i % 3) * 780, 270 + (i / 3) * 270, 750, 255});
    if (i == 0) {
      b->Caption("&None");
      b->ToolTipText("Dealer's upcard is dealt normally");
    } else if (i == 1) {
      b->Caption("Ace");
      b->ToolTipText("Force an Ace onto the Dealer");
    } else if (i == 11) {
      b->Caption("Face ");
      b->ToolTipText("Force a picture-card onto the Dealer");
    } else {
      b->Caption(std::to_string(i));
      b->ToolTipText("Force a " + std::to_string(i) + " onto the Dealer");
    }
    connect(b, &forms::OptionButton::Click, this, [this, i] { emit UpcardValueClicked(i); });
  }
}

// Any nonzero box value counts as ticked.
bool PlayingOptions::Ticked(Option o) const { return boxes_[static_cast<size_t>(o)]->Value() != 0; }

void PlayingOptions::Tick(Option o, bool v) { boxes_[static_cast<size_t>(o)]->Value(DataManipulation().BooleanValue(v)); }

bool PlayingOptions::AllowTokingEnabled() const { return boxes_[static_cast<size_t>(Option::AllowToking)]->isEnabled(); }
void PlayingOptions::AllowTokingEnabled(bool v) { boxes_[static_cast<size_t>(Option::AllowToking)]->setEnabled(v); }

bool PlayingOptions::SimulationModeEnabled() const {
  return boxes_[static_cast<size_t>(Option::SimulationMode)]->isEnabled();
}
void PlayingOptions::SimulationModeEnabled(bool v) {
  boxes_[static_cast<size_t>(Option::SimulationMode)]->setEnabled(v);
}

// Indexed by the optLastCards key, 0 to 5, even though the parameter is named WhichUpcard.
bool PlayingOptions::LastCards(int16_t WhichUpcard) const { return optLastCards(WhichUpcard).Value(); }
void PlayingOptions::LastCards(int16_t WhichUpcard, bool v) { optLastCards(WhichUpcard).Value(v); }

bool PlayingOptions::UpcardValue(int16_t WhichUpcard) const { return optUpcardValue(WhichUpcard).Value(); }
void PlayingOptions::UpcardValue(int16_t WhichUpcard, bool v) { optUpcardValue(WhichUpcard).Value(v); }

void PlayingOptions::Resize() {
  // Skipped until the panel exists; otherwise the panel fills the control.
  if (panelPlayingOptions_) forms::detail::SetGeometryNow(panelPlayingOptions_, rect());
}

}  // namespace draventh
