/*
 * Defines four shuffle-setting controls: pick-size buttons, card-rewash buttons, a panel of
 * intertwine and shuffle switches, and a captioned wrapper around a deck-count control. Each
 * builds its buttons from a table and keys every option button in a control array by a number with
 * meaning: hundredths of a deck, rounds between washes, or intertwine kind. A click becomes a
 * signal carrying that number or a bool. Setters store the value and select the matching button,
 * and each Resize hands its panel and the control to detail::FillControl.
 */
#include "draventh/ShuffleDetails.h"

#include <cmath>
#include <cstdlib>

#include "forms/design.h"
#include "forms/extender.h"
#include "rt/msgbox.h"
#include "captioned.h"

namespace draventh {

namespace {

// Row height in twips shared by the wash, intertwine and check-box rows.
constexpr int kRow = 255;

// ---- pick sizes

struct PickSize {
  // Pick size in hundredths of a deck; also the button's index in optPickSize.
  int16_t hundredths;
  const char* caption;
  const char* toolTip;
  int horizontalLeft, horizontalTop;  // twips
  int verticalTop;                    // left 195
};

// The horizontal layout is two columns of three, at x 195 and 960. The vertical layout puts all
// six at x 195, with tops from 280 to 1280 in steps of 200.
constexpr PickSize kPickSizes[] = {
    {25, "0.25", "1/4 deck picks", 195, 280, 280},   {33, "0.33", "1/3 deck picks", 195, 480, 480},
    {50, "0.50", "1/2 deck picks", 195, 690, 690},   {66, "0.66", "2/3 deck picks", 960, 280, 880},
    {75, "0.75", "3/4 deck picks", 960, 480, 1080},  {100, "1.00", "1-Deck Picks", 960, 690, 1280},
};
constexpr int kPickSizeButtonWidth = 690;
constexpr int kPickSizeButtonHeight = 190;
constexpr const char* kPickSizeTip = "Dictates how big a chunk the dealer takes in each hand to be riffled.";

// ---- washes

struct Wash {
  // Button index in optCardWash: 0, 1 and 2 are fixed rules, and every other index is a number of
  // rounds.
  int16_t element;
  const char* caption;
  const char* toolTip;
  forms::TwipsRect place;
};

constexpr Wash kWashes[] = {
    {0, "&Never Re-Wash", "never rewash the cards", {105, 300, 1530, kRow}},
    {1, " Every Shuffle", "Rewash cards after every shuffle", {105, 555, 1530, kRow}},
    {2, "Odd-# Shuffles", "Rewash cards after every other shuffle", {105, 810, 1530, kRow}},
    {100, " &100 Rounds", "Rewash cards after approx. every 1.25 hours", {105, 1065, 1530, kRow}},
    {200, " &200 Rounds", "Rewash cards after approx. every 2.5 hours", {1695, 300, 1530, kRow}},
    {350, " &350 Rounds", "Rewash cards after approx. every 5 hours", {1695, 555, 1530, kRow}},
    {500, " &500 Rounds", "Rewash cards after approx. every shift", {1695, 810, 1530, kRow}},
    {1000, "1&000 Rounds", "Rewash cards after approx. every day", {1695, 1065, 1530, kRow}},
};

}  // namespace

// ---- newPickSizeButtons

newPickSizeButtons::newPickSizeButtons(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(1800, 1110));
  Extender().ToolTipText(kPickSizeTip);
  panelPickSize_ = detail::MakeCaptionedPanel(this, "panelPickSize", "PickSize", kPickSizeTip, {0, 0, 1800, 1110});
  for (const PickSize& p : kPickSizes) {
    // Each button is indexed by its hundredths, so the 0.33 button lives at index 33.
    auto* opt = forms::Make(optPickSize, p.hundredths, panelPickSize_,
                            {p.horizontalLeft, p.horizontalTop, kPickSizeButtonWidth, kPickSizeButtonHeight});
    opt->Caption(p.caption);
    opt->ToolTipText(p.toolTip);
    const int16_t hundredths = p.hundredths;
    // The click turns hundredths back into a deck fraction, so index 66 emits 0.66.
    connect(opt, &forms::OptionButton::Click, this, [this, hundredths] {
      float size = static_cast<float>(hundredths) / 100.0f;
      emit PicksizeChanged(size);
    });
  }
  // Starts horizontal, which also sets the control's size.
  PanelOrientation(PicksizeButtonOrientation::PicksizeButtonHorizontalOrientation);
}

// The value is stored first, so a value that is neither orientation is kept but moves and resizes
// nothing. Otherwise each button moves to its place in that layout. The control becomes 1800 by
// 1110 twips for horizontal or 1050 by 1575 for vertical.
void newPickSizeButtons::PanelOrientation(PicksizeButtonOrientation v) {
  orientation_ = v;
  const bool horizontal = v == PicksizeButtonOrientation::PicksizeButtonHorizontalOrientation;
  if (!horizontal && v != PicksizeButtonOrientation::PicksizeButtonVeriticalOrientation) return;
  for (const PickSize& p : kPickSizes)
    forms::Extender(optPickSize(p.hundredths))
        .Move(horizontal ? p.horizontalLeft : 195, horizontal ? p.horizontalTop : p.verticalTop,
              kPickSizeButtonWidth, kPickSizeButtonHeight);
  resize(horizontal ? forms::SizeTwips(1800, 1110) : forms::SizeTwips(1050, 1575));
  emit PropertyChanged("PanelOrientation");
}

// Scales to hundredths, drops the fraction and selects the button with that count, so 0.75 gives
// 75. A value with no button, such as 0.8 giving 80, beeps and leaves picksize_ and the buttons
// unchanged.
void newPickSizeButtons::Picksize(float v) {
  const double hundredths = std::floor(static_cast<double>(v * 100.0f));
  for (const PickSize& p : kPickSizes) {
    if (p.hundredths == hundredths) {
      picksize_ = v;
      optPickSize(p.hundredths).Value(true);
      return;
    }
  }
  rt::Beep();
}

void newPickSizeButtons::Resize() { detail::FillControl(panelPickSize_, *this); }

const forms::PropertyTable<newPickSizeButtons>& newPickSizeButtons::Properties() {
  using T = newPickSizeButtons;
  // Saves the orientation as its integer value.
  static const auto table = forms::PropertyTable<T>().Add<int32_t>(
      "PanelOrientation", 2, [](const T& c) { return static_cast<int32_t>(c.PanelOrientation()); },
      [](T& c, int32_t v) { c.PanelOrientation(static_cast<PicksizeButtonOrientation>(v)); });
  return table;
}

void newPickSizeButtons::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }

void newPickSizeButtons::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

// ---- RewashControl

RewashControl::RewashControl(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(3330, 1410));
  panelRewash_ = detail::MakeCaptionedPanel(this, "panelRewash", "Card - Rewash", "How often to bring new decks into play",
                           {0, 0, 3330, 1410});
  for (const Wash& w : kWashes) {
    auto* opt = forms::Make(optCardWash, w.element, panelRewash_, w.place);
    opt->Caption(w.caption);
    opt->ToolTipText(w.toolTip);
    // Wiring goes through WatchButton so a button loaded later by ConvertButtonRounds is connected
    // the same way.
    WatchButton(opt, w.element);
  }
  // Starts at 500 rounds, matching the saved-property default.
  CardWashValue(500);
}

// A click emits the button's index, which for round buttons is the round count.
void RewashControl::WatchButton(forms::OptionButton* opt, int16_t index) {
  connect(opt, &forms::OptionButton::Click, this, [this, index] {
    int16_t clicked = index;
    emit RewashChanged(clicked);
  });
}

// Stores and announces the value before selecting the button with that index, so the value must be
// an existing index: 0, 1, 2 or a loaded round count.
void RewashControl::CardWashValue(int16_t v) {
  cardWashValue_ = v;
  emit PropertyChanged("CardWashValue");
  optCardWash(v).Value(true);
}

// Moves a round count to a new index. It loads a button at the new index, wires it, copies the old
// button's state and shows it, and only then unloads the old button, whose state has to be read
// first.
void RewashControl::ConvertButtonRounds(int16_t OldButton, int16_t ToThisButton) {
  forms::OptionButton* moved = optCardWash.Load(ToThisButton);
  WatchButton(moved, ToThisButton);
  moved->Value(optCardWash(OldButton).Value());
  moved->setVisible(true);
  optCardWash.Unload(OldButton);
}

void RewashControl::Enabled(bool v) {
  setEnabled(v);
  emit PropertyChanged("Enabled");
}

void RewashControl::Resize() { detail::FillControl(panelRewash_, *this); }

const forms::PropertyTable<RewashControl>& RewashControl::Properties() {
  using T = RewashControl;
  // CardWashValue defaults to 500 and Enabled to true.
  static const auto table =
      forms::PropertyTable<T>()
          .Add<int16_t>(
              "CardWashValue", 500, [](const T& c) { return c.CardWashValue(); },
              [](T& c, int16_t v) { c.CardWashValue(v); })
          .Add<bool>(
              "Enabled", true, [](const T& c) { return c.Enabled(); }, [](T& c, bool v) { c.Enabled(v); });
  return table;
}

void RewashControl::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }

void RewashControl::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

// ---- ShuffleMisc

ShuffleMisc::ShuffleMisc(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(2520, 1515));
  panelShuffleMiscellaneous_ = forms::Make<forms::Panel3D>(this, "panelShuffleMiscellaneous", {0, 0, 2520, 1515});
  // A box with no caption. While it is ticked the reset does nothing; unticking it clears the
  // intertwine buttons.
  checkResetIntertwineButtons_ = detail::MakeCaptionedBox(panelShuffleMiscellaneous_, "checkResetIntertwineButtons", "",
                                         "uncheck this Box to reset the Intertwine Buttons", {105, 255, 240, kRow});
  connect(checkResetIntertwineButtons_, &forms::CheckBox::Click, this, &ShuffleMisc::ResetClicked);

  // Element 1 is sloppy and 2 is perfect; IntertwineClicked tells them apart by these two numbers.
  const struct {
    int16_t element;
    const char* caption;
    const char* toolTip;
    forms::TwipsRect place;
  } kIntertwines[] = {
      {1, "Sloppy Intertwine", "use a Sloppy (Ie. Loose) Intertwine", {405, 120, 2010, kRow}},
      {2, "Perfect Intertwine", "use a \"Perfect\" (Ie. Card-for-Card) Intertwine", {405, 375, 2010, kRow}},
  };
  for (const auto& i : kIntertwines) {
    auto* opt = forms::Make(optionIntertwineType, i.element, panelShuffleMiscellaneous_, i.place);
    opt->Caption(i.caption);
    opt->ToolTipText(i.toolTip);
    const int16_t element = i.element;
    connect(opt, &forms::OptionButton::Click, this, [this, element] { IntertwineClicked(element); });
  }

  // Connects a box so its click calls the given signal with a local bool, because those signals
  // take a non-const reference.
  auto reportBox = [this](forms::CheckBox* box, void (ShuffleMisc::*changed)(bool&)) {
    connect(box, &forms::CheckBox::Click, this, [this, box, changed] {
      bool ticked = box->Value() != 0;
      (this->*changed)(ticked);
    });
  };
  chkShuffleDisable_ = detail::MakeCaptionedBox(panelShuffleMiscellaneous_, "chkShuffleDisable", " Disable Shuffling",
                               "Disables shuffling completely", {105, 705, 2310, kRow});
  reportBox(chkShuffleDisable_, &ShuffleMisc::ShuffleDisableChanged);
  chkPreferentialShuffle_ = detail::MakeCaptionedBox(panelShuffleMiscellaneous_, "chkPreferentialShuffle", " Preferential Shuffle",
                                    "Dealer shuffles when cards seem player-favorable", {105, 960, 2310, kRow});
  reportBox(chkPreferentialShuffle_, &ShuffleMisc::PreferentialShuffleChanged);
  chkDisplayShuffleInternals_ =
      detail::MakeCaptionedBox(panelShuffleMiscellaneous_, "chkDisplayShuffleInternals", " Display Shuffle Internals",
              "for Orvane' use only", {105, 1215, 2310, kRow});
  reportBox(chkDisplayShuffleInternals_, &ShuffleMisc::ShuffleInternalsDisplayChanged);
}

// The flags hold -1 for true and 0 for false; this setter also sets button 2.
void ShuffleMisc::PerfectIntertwine(bool v) {
  perfectIntertwine_ = v ? -1 : 0;
  optionIntertwineType(2).Value(v);
}

void ShuffleMisc::PreferentialShuffle(bool v) {
  preferentialShuffle_ = v ? -1 : 0;
  // std::abs turns the -1 flag into a box value of 1.
  chkPreferentialShuffle_->Value(static_cast<int16_t>(std::abs(preferentialShuffle_)));
}

void ShuffleMisc::ShuffleDisable(bool v) {
  shuffleDisable_ = v ? -1 : 0;
  chkShuffleDisable_->Value(static_cast<int16_t>(std::abs(shuffleDisable_)));
}

void ShuffleMisc::SloppyIntertwine(bool v) {
  sloppyIntertwine_ = v ? -1 : 0;
  optionIntertwineType(1).Value(v);
}

// Stores the clicked button's state in its own flag and ticks the reset box so a later untick can
// clear both buttons. It then emits the clicked kind's state first and false for the other kind.
void ShuffleMisc::IntertwineClicked(int16_t element) {
  bool selected = optionIntertwineType(element).Value();
  (element == 1 ? sloppyIntertwine_ : perfectIntertwine_) = selected ? -1 : 0;
  checkResetIntertwineButtons_->Value(1);
  bool other = false;
  if (element == 1) {
    emit SloppyIntertwineChanged(selected);
    emit PerfectIntertwineChanged(other);
  } else {
    emit PerfectIntertwineChanged(selected);
    emit SloppyIntertwineChanged(other);
  }
}

// Acts only once the box has been unticked; then both buttons are cleared and both signals get
// false.
void ShuffleMisc::ResetClicked() {
  if (checkResetIntertwineButtons_->Value() != 0) return;
  // The buttons are cleared; the stored flags stay as they were.
  optionIntertwineType(1).Value(false);
  optionIntertwineType(2).Value(false);
  bool sloppy = false;
  bool perfect = false;
  emit SloppyIntertwineChanged(sloppy);
  emit PerfectIntertwineChanged(perfect);
}

void ShuffleMisc::Resize() { detail::FillControl(panelShuffleMiscellaneous_, *this); }

// ---- PaneledDeckButtons

PaneledDeckButtons::PaneledDeckButtons(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(8355, 1350));
  panelDeckButtons_ = forms::Make<forms::Panel3D>(this, "panelDeckButtons", {0, 0, 8355, 1350});
  panelDeckButtons_->Caption("Deck-Buttons Panel");
  panelDeckButtons_->CaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
  DeckButtons_ = forms::Make<fenmorrow::DeckButtons>(panelDeckButtons_, "DeckButtons1", {120, 300, 8115, 930});
  // Re-emits the inner deck control's count as this control's own NumberOfDecksChanged.
  connect(DeckButtons_, &fenmorrow::DeckButtons::NumberOfDecksChanged, this, [this](int16_t n) {
    int16_t decks = n;
    emit NumberOfDecksChanged(decks);
  });
}

void PaneledDeckButtons::Resize() { detail::FillControl(panelDeckButtons_, *this); }

}  // namespace draventh
