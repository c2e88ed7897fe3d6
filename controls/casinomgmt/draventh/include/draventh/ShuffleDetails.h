#pragma once
// The details of a dealer's hand shuffle and of the cards in play: the pick size, how
// often new cards are washed in, the intertwine style and other shuffle switches, one
// step of a shuffle instruction, and the deck-count buttons on a panel. Each shows its
// host's value and reports a person's clicks; a click on a button stores nothing, so the
// get keeps answering what the host set. A let that selects a button not yet selected,
// changes a box or moves a list reports it too. Where a control has a panel, the panel
// fills the control.
#include <cstdint>

#include "fenmorrow/DeckButtons.h"
#include "forms/checkbox.h"
#include "forms/controlarray.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"

namespace draventh {

enum class PicksizeButtonOrientation : int32_t {
  noButtonOrientation = 0,
  PicksizeButtonHorizontalOrientation = 1,
  PicksizeButtonVeriticalOrientation = 2,
};

// The size of the picks the dealer riffles, in decks: buttons for 0.25, 0.33, 0.50,
// 0.66, 0.75 and 1.00, laid out in two columns (horizontal) or one (vertical).
class newPickSizeButtons : public forms::UserControl {
  Q_OBJECT

 public:
  explicit newPickSizeButtons(QWidget* parent = nullptr);

  // Stored; 1 and 2 also lay the buttons out, size the control to fit them and mark the
  // property changed. Saved as "PanelOrientation" (2 when missing).
  PicksizeButtonOrientation PanelOrientation() const { return orientation_; }
  void PanelOrientation(PicksizeButtonOrientation v);
  // A size whose hundredths (rounded down) have a button is stored and its button
  // selected; any other beeps and changes nothing. 0 until set.
  float Picksize() const { return picksize_; }
  void Picksize(float v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  // The clicked button's size in decks.
  void PicksizeChanged(float& NewPicksize);

 protected:
  void Resize() override;

 private:
  static const forms::PropertyTable<newPickSizeButtons>& Properties();

  float picksize_ = 0;
  PicksizeButtonOrientation orientation_ = PicksizeButtonOrientation::noButtonOrientation;
  forms::Panel3D* panelPickSize_ = nullptr;
  forms::ControlArray<forms::OptionButton> optPickSize{"optPickSize"};
};

// How often new decks are washed in: never, every shuffle, every other shuffle, or after
// about 100 to 1000 rounds. A new control holds 500.
class RewashControl : public forms::UserControl {
  Q_OBJECT

 public:
  explicit RewashControl(QWidget* parent = nullptr);

  // Stored and marked changed, then its button is selected: a value without a button
  // raises the missing-element error (340) after it was stored. Saved as "CardWashValue".
  int16_t CardWashValue() const { return cardWashValue_; }
  void CardWashValue(int16_t v);
  // Moves button OldButton to the number ToThisButton: a new button of that number,
  // made like the first button, takes OldButton's selection and shows, then OldButton
  // goes. 360 when ToThisButton exists already (nothing changes); a button made with the
  // control cannot go (362, after the new one shows); 340 when OldButton does not exist
  // (the new one stays hidden).
  void ConvertButtonRounds(int16_t OldButton, int16_t ToThisButton);
  // Whether the control takes input; saved as "Enabled".
  bool Enabled() const { return isEnabled(); }
  void Enabled(bool v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  // The number of the button clicked.
  void RewashChanged(int16_t& Index);

 protected:
  void Resize() override;

 private:
  static const forms::PropertyTable<RewashControl>& Properties();
  void WatchButton(forms::OptionButton* opt, int16_t index);

  int16_t cardWashValue_ = 0;
  forms::Panel3D* panelRewash_ = nullptr;
  forms::ControlArray<forms::OptionButton> optCardWash{"optCardWash"};
};

// The intertwine style (sloppy or perfect), preferential shuffling, shuffling switched
// off and the display of the shuffle's internals. Clicks on the boxes store nothing; a
// click on an intertwine button stores its selection (below).
class ShuffleMisc : public forms::UserControl {
  Q_OBJECT

 public:
  explicit ShuffleMisc(QWidget* parent = nullptr);

  // Stored; the perfect button takes the value as its selection.
  bool PerfectIntertwine() const { return perfectIntertwine_ != 0; }
  void PerfectIntertwine(bool v);
  // Stored; the box shows ticked (1) or cleared (0).
  bool PreferentialShuffle() const { return preferentialShuffle_ != 0; }
  void PreferentialShuffle(bool v);
  bool ShuffleDisable() const { return shuffleDisable_ != 0; }
  void ShuffleDisable(bool v);
  // Stored; the sloppy button takes the value as its selection.
  bool SloppyIntertwine() const { return sloppyIntertwine_ != 0; }
  void SloppyIntertwine(bool v);

 signals:
  // A box clicked: whether it is now ticked.
  void ShuffleDisableChanged(bool& ChangedTo);
  void PreferentialShuffleChanged(bool& ChangedTo);
  void ShuffleInternalsDisplayChanged(bool& ChangedTo);
  // An intertwine button clicked: its own event with its selection, then the other's
  // with false. Clearing the reset box clears both buttons and reports both false.
  void SloppyIntertwineChanged(bool& ChangedTo);
  void PerfectIntertwineChanged(bool& ChangedTo);

 protected:
  void Resize() override;

 private:
  void IntertwineClicked(int16_t element);
  void ResetClicked();

  int16_t shuffleDisable_ = 0;
  int16_t sloppyIntertwine_ = 0;
  int16_t perfectIntertwine_ = 0;
  int16_t preferentialShuffle_ = 0;
  forms::Panel3D* panelShuffleMiscellaneous_ = nullptr;
  forms::CheckBox* checkResetIntertwineButtons_;
  forms::CheckBox* chkShuffleDisable_;
  forms::CheckBox* chkPreferentialShuffle_;
  forms::CheckBox* chkDisplayShuffleInternals_;
  forms::ControlArray<forms::OptionButton> optionIntertwineType{"optionIntertwineType"};
};

// The deck-count buttons on a panel; every member is the placed buttons' own.
class PaneledDeckButtons : public forms::UserControl {
  Q_OBJECT

 public:
  explicit PaneledDeckButtons(QWidget* parent = nullptr);

  // A count without a button beeps and changes nothing; 0 clears the buttons.
  int16_t NumberOfDecks() const { return DeckButtons_->NumberOfDecks(); }
  void NumberOfDecks(int16_t v) { DeckButtons_->NumberOfDecks(v); }
  fenmorrow::ObjectWidthPossibilities ObjectWidth() const { return DeckButtons_->ObjectWidth(); }
  void ObjectWidth(fenmorrow::ObjectWidthPossibilities v) { DeckButtons_->ObjectWidth(v); }
  void ResetButtons() { DeckButtons_->ResetButtons(); }

 signals:
  // The placed buttons' count, passed on.
  void NumberOfDecksChanged(int16_t& theNumberOfDecks);

 protected:
  void Resize() override;

 private:
  forms::Panel3D* panelDeckButtons_ = nullptr;
  fenmorrow::DeckButtons* DeckButtons_;
};

}  // namespace draventh
