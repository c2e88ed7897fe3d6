#pragma once
// Three small panels for the relative effect of each card value and for counting cards
// by denomination: one card value with its effect, clump class and tracking box; ten of
// those from ace to ten with a preset table of effects; and fourteen running counts.
#include <cstdint>
#include <memory>

#include "forms/checkbox.h"
#include "forms/controlarray.h"
#include "forms/frame3d.h"
#include "forms/label.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "harrowel/IntegerData.h"

namespace tessivar {

enum class CardEffectCardValuePossibilities : int32_t {
  noCardEffectData = 0,
  CardEffectA = 1,
  CardEffect2 = 2,
  CardEffect3 = 3,
  CardEffect4 = 4,
  CardEffect5 = 5,
  CardEffect6 = 6,
  CardEffect7 = 7,
  CardEffect8 = 8,
  CardEffect9 = 9,
  CardEffect10 = 10,
};

enum class CardEffectClumpPossibilities : int32_t {
  noCardEffectClumpSpecification = 0,
  CardEffectClumpLO = 1000,
  CardEffectClumpMid = 2000,
  CardEffectClumpHigh = 3000,
  CardEffectTrackThisCard = 1000,
};

// One card value with its relative effect, its clump class (the option whose index is
// the setting) and a box that marks the card for tracking.
class CardEffectCardData : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CardEffectCardData(QWidget* parent = nullptr);

  static constexpr int kWidthTwips = 960;
  static constexpr int kHeightTwips = 1950;

  // Selects the option of that index (0 clears the three) and marks "ourClumpSetting"
  // changed. A value with no option: stored, then 340.
  CardEffectClumpPossibilities CardEffectClumpValue() const { return clump_; }
  void CardEffectClumpValue(CardEffectClumpPossibilities v);
  // "A" for 1, the number for 2 to 10; any other value leaves the caption.
  CardEffectCardValuePossibilities CardEffectValue() const { return value_; }
  void CardEffectValue(CardEffectCardValuePossibilities v);
  // Shown with one decimal ("#0.0").
  float CardEffectValueIsWorth() const { return static_cast<float>(worth_); }
  void CardEffectValueIsWorth(float v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  void ClumpTypeChangedTo(int32_t ClumpSetting);
  void UpcardTrackHasChanged(bool UpcardTrackValue);

 protected:
  void Resize() override;

 private:
  // The saved properties: names, defaults, and how each is read and set.
  static const forms::PropertyTable<CardEffectCardData>& Properties();
  forms::Frame3D* frameCardEffectData_;
  forms::ControlArray<forms::OptionButton> optionHIMidLO{"optionHIMidLO"};
  forms::ControlArray<forms::CheckBox> checkTrackUpcard{"checkTrackUpcard"};
  forms::Label* labelCardValue_;
  forms::Label* labelCardEffect_;

  CardEffectCardValuePossibilities value_ = CardEffectCardValuePossibilities::noCardEffectData;
  double worth_ = 0;
  CardEffectClumpPossibilities clump_ = CardEffectClumpPossibilities::noCardEffectClumpSpecification;
};

// Ten card-effect controls, ace to ten, preset with their effects and clump classes; it
// relays their events with the card value as the index. An Index outside 1 to 10: 340.
class CardValuePanel : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CardValuePanel(QWidget* parent = nullptr);

  static constexpr int kWidthTwips = 5805;
  static constexpr int kHeightTwips = 4545;

  CardEffectClumpPossibilities CardEffectClumpValue(int16_t Index) const;
  // The value cut to a multiple of 1000 toward zero (1999 gives 1000, -1500 -1000).
  void CardEffectClumpValue(int16_t Index, CardEffectClumpPossibilities v);
  CardEffectCardValuePossibilities CardEffectValue(int16_t Index) const;
  void CardEffectValue(int16_t Index, CardEffectCardValuePossibilities v);
  float CardEffectValueIsWorth(int16_t Index) const;
  void CardEffectValueIsWorth(int16_t Index, float v);

  // Control Index itself.
  CardEffectCardData& Card(int16_t Index) const { return CardEffectData(Index); }

 signals:
  void ClumpTypeChangedTo(int16_t Index, int32_t ClumpSetting);
  void UpcardTrackHasChanged(int16_t Index, bool UpcardTrackValue);

 private:
  forms::Panel3D* panelCardValuePanel_;
  forms::ControlArray<CardEffectCardData> CardEffectData{"CardEffectData"};
};

// Counts of cards by rank, ace to king, with their total, in fourteen labels.
class CardDenomCounts : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CardDenomCounts(QWidget* parent = nullptr);

  static constexpr int kWidthTwips = 9420;
  static constexpr int kHeightTwips = 1860;

  // Rank r (1 to 13) and the total go up by one and show as "00"; 0 counts the total
  // twice. Outside 0 to 13: 9 before any count changes.
  void BumpTheCardCount(int16_t& forThisCardValue);
  // Count i (0 the total); outside 0 to 13: 9.
  int16_t CardCountValue(int16_t& Index);
  // Every count to zero; the labels keep their text until the next bump.
  void ResetTheCounts();

 private:
  harrowel::IntegerData& Counter(int16_t i);

  forms::ControlArray<forms::Label> labelCardHeader{"labelCardHeader"};
  forms::ControlArray<forms::Label> labelCardCount{"labelCardCount"};
  std::unique_ptr<harrowel::IntegerData> counters_[14];
};

}  // namespace tessivar
