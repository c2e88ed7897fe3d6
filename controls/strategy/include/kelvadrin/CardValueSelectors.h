#pragma once
// Small pick controls for count settings: the point value (CountValueSelector) or clump
// value (ClumpCardList) that a counting system gives a card, and a drop-down of betting
// unit sizes (UnitSelectionList). They hold what was picked and report it by events.
#include <cstdint>

#include "forms/combobox.h"
#include "forms/frame3d.h"
#include "forms/label.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"

namespace kelvadrin {

enum class theCardValuePossibilities : int32_t {
  theCardValueIsAnAce = 1,
  theCardValueIsATwo = 2,
  theCardValueIsAThree = 3,
  theCardValueIsAFour = 4,
  theCardValueIsAFive = 5,
  theCardValueIsASix = 6,
  theCardValueIsASeven = 7,
  theCardValueIsAnEight = 8,
  theCardValueIsANine = 9,
  theCardValueIsATen = 10,
};

enum class theClumpCardValuePossibilities : int32_t {
  theClumpCardValueIsAnAce = 1,
  theClumpCardValueIsATwo = 2,
  theClumpCardValueIsAThree = 3,
  theClumpCardValueIsAFour = 4,
  theClumpCardValueIsAFive = 5,
  theClumpCardValueIsASix = 6,
  theClumpCardValueIsASeven = 7,
  theClumpCardValueIsAnEight = 8,
  theClumpCardValueIsANine = 9,
  theClumpCardValueIsATen = 10,
};

enum class CardPointValuePossibilities : int32_t {
  LowestPointValue = -10,
  CardIsAMinus10 = -10,
  CardIsAMinus9 = -9,
  CardIsAMinus8 = -8,
  CardIsAMinus7 = -7,
  CardIsAMinus6 = -6,
  CardIsAMinus5 = -5,
  CardIsAMinus4 = -4,
  CardIsAMinus3 = -3,
  CardIsAMinus2 = -2,
  CardIsAMinus1 = -1,
  NeutralPointValue = 0,
  CardIsAPlus1 = 1,
  CardIsAPlus2 = 2,
  CardIsAPlus3 = 3,
  CardIsAPlus4 = 4,
  CardIsAPlus5 = 5,
  CardIsAPlus6 = 6,
  CardIsAPlus7 = 7,
  CardIsAPlus8 = 8,
  CardIsAPlus9 = 9,
  CardIsAPlus10 = 10,
  HighestPointValue = 10,
  // List entry = value + PointListConversion.
  PointListConversion = 10,
};

// Clump values run from -10 to +10 as point values do.
enum class CardClumpValuePossibilities : int32_t { NeutralClumpValue = 0 };

enum class UnitsSelectedPosibilities : int32_t {
  Selected1Unit = 1,
  Selected2Unit = 2,
  Selected3Unit = 3,
  Selected4Unit = 4,
  Selected5Unit = 5,
  Selected10Units = 10,
  Selected15Units = 15,
  Selected20Units = 20,
  Selected25Units = 25,
  Selected30Units = 30,
  Selected35Units = 35,
};

// What the point-value and clump-value selectors share: a card label ("A", "2" ... "9",
// "T") over a list of the values -10 to +10, entry = value + 10. The two differ only in
// their names, the frame caption and the saved value's key.
class CardValueSelector : public forms::UserControl {
 public:
  void InitProperties() override {}
  // The value (through a pick of its entry, which reports it) and the card.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 protected:
  struct Names {
    const char* panel;
    const char* frame;
    const char* combo;
    const char* frameCaption;
    // The value's property, which is also its saved key.
    const char* value;
  };
  CardValueSelector(QWidget* parent, const Names& names);

  int32_t Card() const { return card_; }
  // 1 to 10 is stored, shown and announced as "CardValue"; any other value is ignored.
  void Card(int32_t v);
  int32_t Value() const { return value_; }
  // -10 to +10 selects its entry and reports it once, as a pick does; any other value
  // changes nothing.
  void Value(int32_t v);
  // Raises the control's own event with a value just picked.
  virtual void Selected(int32_t value) = 0;

 private:
  // A pick: the value from the entry, the event, the announcement.
  void TakeSelection();
  // Selects the value's entry without reporting it; nothing outside -10 to +10.
  void ShowValue(int32_t v);

  const char* valueName_;
  int32_t card_ = 0;
  int32_t value_ = 0;
  bool selecting_ = false;
  forms::Panel3D* panel_;
  forms::Frame3D* frame_;
  forms::Label* lblCardValue_;
  forms::WindowlessComboBox* combo_;
};

class CountValueSelector : public CardValueSelector {
  Q_OBJECT

 public:
  explicit CountValueSelector(QWidget* parent = nullptr);

  theCardValuePossibilities CardValue() const { return static_cast<theCardValuePossibilities>(Card()); }
  void CardValue(theCardValuePossibilities v) { Card(static_cast<int32_t>(v)); }
  CardPointValuePossibilities PointValue() const { return static_cast<CardPointValuePossibilities>(Value()); }
  void PointValue(CardPointValuePossibilities v) { Value(static_cast<int32_t>(v)); }

 signals:
  void CountValueSelected(int32_t newCountValue);

 protected:
  void Selected(int32_t value) override { emit CountValueSelected(value); }
};

class ClumpCardList : public CardValueSelector {
  Q_OBJECT

 public:
  explicit ClumpCardList(QWidget* parent = nullptr);

  theClumpCardValuePossibilities CardValue() const { return static_cast<theClumpCardValuePossibilities>(Card()); }
  void CardValue(theClumpCardValuePossibilities v) { Card(static_cast<int32_t>(v)); }
  CardClumpValuePossibilities ClumpValue() const { return static_cast<CardClumpValuePossibilities>(Value()); }
  void ClumpValue(CardClumpValuePossibilities v) { Value(static_cast<int32_t>(v)); }

 signals:
  void ClumpValueSelected(int32_t NewClumpValue);

 protected:
  void Selected(int32_t value) override { emit ClumpValueSelected(value); }
};

// A drop-down of betting-unit sizes with a text part the user may edit. It reports the
// list position of the user's choice, not a number of units: 0 for " 1-Unit" to 34 for
// "35-Units", 35 to 62 for the second run "8-Units" to "35-Units", and -1 for a typed text
// that is no entry. Nothing is saved.
class UnitSelectionList : public forms::UserControl {
  Q_OBJECT

 public:
  explicit UnitSelectionList(QWidget* parent = nullptr);

 signals:
  void UnitSizeSelected(kelvadrin::UnitsSelectedPosibilities UnitsSelected);

 private:
  void Report();

  forms::ComboBox* comboBettingUnits_;
};

}  // namespace kelvadrin
