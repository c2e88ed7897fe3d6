/*
 * Builds four small controls. The first is a yellow cut card that shows a seat number once given a
 * positive one. The second is a dealer options box with two option groups and a visibility check
 * box. The other two are suit selectors made of buttons in control arrays. Suit buttons are
 * indexed 10, 20, 30 and 40, and dividing by ten picks both the painted symbol and the tool tip
 * name. Presses and clicks become signals carrying the chosen index, while setters such as
 * theSuitChanged press the matching button.
 */
#include "tessivar/SuitSelectors.h"

#include "forms/design.h"
#include "forms/font.h"
#include "forms/paint.h"
#include "paint/suits.h"
#include "rt/format.h"
#include "rt/msgbox.h"

namespace tessivar {

namespace {

// Index 0 is the all-suits button, which is not a suit.
bool IsASuitButton(int16_t index) { return index == 10 || index == 20 || index == 30 || index == 40; }

// Dividing by ten gives the symbol number, so 30 paints symbol 3.
QPixmap SuitPicture(int16_t index) { return forms::PaintedPixmap(paint::SuitSymbol{static_cast<int16_t>(index / 10)}); }

// A suit button's picture and tool tip, and its press reported to `pressed`.
template <class Owner>
void MakeSuitButton(forms::ControlArray<forms::RibbonButton>& array, int16_t index, QWidget* parent,
                    forms::TwipsRect r, Owner* owner, void (Owner::*pressed)(int16_t)) {
  static const char* const kNames[] = {"Clubs", "Hearts", "Spades", "Diamonds"};
  auto* b = forms::Make(array, index, parent, r);
  if (IsASuitButton(index)) {
    b->Picture(SuitPicture(index));
    // Index 20 takes entry 1, Hearts.
    b->ToolTipText(kNames[index / 10 - 1]);
  }
  // The lambda keeps the button's own index, so one handler serves the whole array.
  QObject::connect(b, &forms::RibbonButton::Click, owner, [owner, pressed, index] { (owner->*pressed)(index); });
}

}  // namespace

// ---------------------------------------------------------------- ShuffleCard

ShuffleCard::ShuffleCard(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kWidthTwips, kHeightTwips));
  BackColor(0x0000FFFFu);  // the yellow of a cut card
  ShuffleCardPlayer_ = forms::Make<forms::Label>(this, "ShuffleCardPlayer", {60, 330, 585, 405});
  ShuffleCardPlayer_->Caption("0");
  ShuffleCardPlayer_->Alignment(forms::LabelAlignment::Center);
  ShuffleCardPlayer_->Opaque(false);
  ShuffleCardPlayer_->Font(forms::StdFont::Create("Arial", 13.5f, true));
  ShuffleCardPlayer_->setVisible(false);
}

void ShuffleCard::LabelTheShuffleCardAs(const ShuffleCardPlayerPossibilities& ThisCutPlayer) {
  int32_t seat = static_cast<int32_t>(ThisCutPlayer);
  // A seat of 0 or less leaves the label hidden or showing its last seat.
  if (seat <= 0) return;
  ShuffleCardPlayer_->Caption(rt::Format(seat, "0"));
  ShuffleCardPlayer_->setVisible(true);
}

// ---------------------------------------------------------------- DealerCardOptions

DealerCardOptions::DealerCardOptions(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(3930, 1935));
  const auto font = [] { return forms::StdFont::Create("MS Sans Serif", 8.25f, true); };

  frameDealerTrack_ = forms::Make<forms::Frame3D>(this, "frameDealerTrack", {0, 0, 1695, 1515});
  frameDealerTrack_->Caption("Dealer Cards");
  frameDealerTrack_->Font(font());
  const char* const tracks[] = {"No Tracking", "Upcards", "HoleCards", "Both"};
  for (int16_t i = 0; i < 4; ++i) {
    // Options stack 300 twips apart from 240, so option 2 sits at 840.
    auto* opt = forms::Make(optDealerTrack, i, frameDealerTrack_, {120, 240 + 300 * i, 1455, 255});
    opt->Caption(tracks[i]);
    opt->Font(font());
    // A click stores the choice before announcing it.
    connect(opt, &forms::OptionButton::Click, this, [this, i] {
      dealerTrack_ = i;
      emit DealerTrackChanged(static_cast<TrackDealerPossibilities>(i));
    });
  }

  frameHolecardSwitch_ = forms::Make<forms::Frame3D>(this, "frameHolecardSwitch", {1800, 0, 2130, 1815});
  frameHolecardSwitch_->Caption("Switch Hole Card");
  frameHolecardSwitch_->Font(font());
  const char* const switches[] = {"Never", "Randomly", "Expect a 9/10", "See a 9/10", "See a 4-5-6"};
  for (int16_t i = 0; i < 5; ++i) {
    auto* opt = forms::Make(optHolecardSwitch, i, frameHolecardSwitch_, {120, 240 + 300 * i, 1890, 255});
    opt->Caption(switches[i]);
    opt->Font(font());
    connect(opt, &forms::OptionButton::Click, this, [this, i] {
      holecardSwitch_ = i;
      emit HolecardSwitchChanged(static_cast<HolecardSwitchPossibilities>(i));
    });
  }

  chkVisibleSwitch_ = forms::Make<forms::CheckBox>(this, "chkVisibleSwitch", {0, 1620, 1695, 255});
  chkVisibleSwitch_->Caption("Switch Visibly");
  chkVisibleSwitch_->Font(font());
  // Reports true only for a checked box, value 1.
  connect(chkVisibleSwitch_, &forms::CheckBox::Click, this,
          [this] { emit SwitchVisibilityChanged(chkVisibleSwitch_->Value() == 1); });
}

void DealerCardOptions::SwitchHolecard(HolecardSwitchPossibilities v) {
  int32_t i = static_cast<int32_t>(v);
  // Values outside the five options are ignored.
  if (i < 0 || i > 4) return;
  holecardSwitch_ = i;
  optHolecardSwitch(i).Value(true);
}

void DealerCardOptions::SwitchHolecardVisibly(bool v) { chkVisibleSwitch_->Value(v ? 1 : 0); }

// ---------------------------------------------------------------- CardSuitSelector

CardSuitSelector::CardSuitSelector(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1020, 1380));
  struct Place {
    int16_t index;
    forms::TwipsRect r;
  };
  // Clubs and hearts form the top row, diamonds sit below clubs and spades below hearts, and
  // button 0 spans the width underneath.
  const Place places[] = {{10, {30, 30, 480, 480}}, {20, {510, 30, 480, 480}}, {40, {30, 510, 480, 480}},
                          {30, {510, 510, 480, 480}}, {0, {30, 990, 960, 360}}};
  for (const Place& p : places) MakeSuitButton(buttonSuitSelector, p.index, this, p.r, this, &CardSuitSelector::ButtonPressed);
  // Button 0 gets its all-suits picture here because MakeSuitButton paints only suit buttons.
  buttonSuitSelector(0).Picture(forms::PaintedPixmap(paint::AllSuits{}));
}

void CardSuitSelector::ButtonPressed(int16_t index) {
  // Presses that leave the button up are ignored, and a pressed button 0 beeps instead of
  // choosing.
  if (!buttonSuitSelector(index).Value()) return;
  if (IsASuitButton(index)) emit SuitSelectionChanged(static_cast<SuitWasSelectedPossibilities>(index));
  else rt::Beep();
}

void CardSuitSelector::ForceButtonSelection(const SuitWasSelectedPossibilities& ButtonToForce) {
  int32_t i = static_cast<int32_t>(ButtonToForce);
  // Raises the signal without pressing any button; non-suit values beep.
  if (i == 10 || i == 20 || i == 30 || i == 40) emit SuitSelectionChanged(ButtonToForce);
  else rt::Beep();
}

void CardSuitSelector::theSuitChanged(const SuitWasSelectedPossibilities& SuitSelected) {
  // Presses the button whose index equals the suit code.
  buttonSuitSelector(static_cast<int32_t>(SuitSelected)).Value(true);
}

// ---------------------------------------------------------------- VerticalSuitPanel

VerticalSuitPanel::VerticalSuitPanel(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kWidthTwips, kHeightTwips));
  panelVerticalSuits_ = forms::Make<forms::Panel3D>(this, "panelVerticalSuits", {0, 0, kWidthTwips, kHeightTwips});
  for (int16_t k = 0; k < 4; ++k) {
    // k from 0 to 3 gives indexes 10 to 40 placed 450 twips apart from 60, so diamonds at 40 sit
    // at 1410.
    int16_t index = static_cast<int16_t>(10 * (k + 1));
    MakeSuitButton(buttonSuitSelector, index, panelVerticalSuits_, {105, 60 + 450 * k, 525, 435}, this,
                   &VerticalSuitPanel::ButtonPressed);
  }
}

void VerticalSuitPanel::ButtonPressed(int16_t index) {
  // Presses that leave the button up are ignored.
  if (!buttonSuitSelector(index).Value()) return;
  if (IsASuitButton(index)) emit SuitSelectionChanged(static_cast<VerticalSuitSelectionPossibilities>(index));
  else rt::Beep();
}

void VerticalSuitPanel::theSuitChanged(const VerticalSuitSelectionPossibilities& SuitSelected) {
  buttonSuitSelector(static_cast<int32_t>(SuitSelected)).Value(true);
}

}  // namespace tessivar
