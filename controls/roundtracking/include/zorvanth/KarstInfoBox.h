#pragma once
// The running-count graph panel: takes a bunch of cards, counts each card's blackjack
// value under the strategy chosen in its count-strategy list, and charts the running
// count card by card. Each graph reports the lowest and highest running count, their
// spread and middle, the mean and the most frequent value (ThisDataMayHaveChanged). A
// scroll cursor either just moves ("Scroll") or cuts the held cards and graphs them again
// ("CUT").
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/chart.h"
#include "forms/controlarray.h"
#include "forms/frame3d.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/scrollbar.h"
#include "forms/usercontrol.h"
#include "harrowel/IntegerData.h"
#include "ulvarine/aBunchOfCards.h"
#include "zorvanth/CardCountDefinition.h"
#include "zorvanth/CountDensity.h"
#include "zorvanth/CountStrategyList.h"

namespace zorvanth {

class KarstInfoBox : public forms::UserControl {
  Q_OBJECT

 public:
  explicit KarstInfoBox(QWidget* parent = nullptr);
  ~KarstInfoBox() override;

  // Counts one more dealt card; nothing is drawn again.
  void aCardWasDealt() { dealtCards_.Increment(); }
  // Not saved.
  bool CardCountListEnableability() const;
  void CardCountListEnableability(bool v);
  bool CardCountListVisibility() const;
  void CardCountListVisibility(bool v);
  // The list's strategy; the let selects its row, and the list's event chooses it here.
  CountStrategyPossibilities CardCountStrategy() const;
  void CardCountStrategy(CountStrategyPossibilities v);
  // Keeps the bunch (a cut reorders it) and graphs it.
  void CountGraphTheseCards(const std::shared_ptr<ulvarine::aBunchOfCards>& theseCards);
  int16_t DetermineCardValue(int16_t CardValue) const { return returnCardCount(CardValue); }
  int32_t GraphType() const;
  void GraphType(int32_t v);
  void HereIsABunchOfCards(const std::shared_ptr<ulvarine::aBunchOfCards>& theseCards) {
    CountGraphTheseCards(theseCards);
  }
  // The count definition's value of a card value (0..13, else 9); 32767 for a card value
  // without a count value.
  int16_t returnCardCount(int16_t CardTobeCounted) const;
  bool scrollCursorVisibility() const;
  void scrollCursorVisibility(bool v);
  // Not saved.
  bool ShowLegend() const;
  void ShowLegend(bool v);

  void InitProperties() override;
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

  // The saved properties, read and written in this order.
  static const forms::PropertyTable<KarstInfoBox>& Properties();

  // The dealt-card counter (nothing else reads it).
  int16_t DealtCards() const { return dealtCards_.Value(); }

 signals:
  void ThisDataMayHaveChanged(int16_t CountMinimum, int16_t CountMaximum, int16_t CountSpread, int16_t CountMean,
                              int16_t CountMedian, int16_t CountMode1, int16_t CountMode2);

 private:
  void StrategyChosen(CountStrategyPossibilities s, const std::string& text);
  void LoadCountValues();
  CardCountDefinition& Definition() const;
  // Adds a card value's count value to the running count and its statistics.
  void CountCard(int16_t cardValue);
  void DrawGraph();
  void CursorMoved();

  forms::Panel3D* panelKarstContainer_;
  forms::Frame3D* frameChartHolder_;
  forms::Chart* chartKarstCount_;
  CountStrategyList* CardCountList_;
  forms::ControlArray<forms::OptionButton> optionScrollCut{"optionScrollCut"};
  forms::ScrollBar* scrollCursor_;

  std::shared_ptr<ulvarine::aBunchOfCards> cards_;
  int32_t strategy_ = 0;
  std::string description_;
  mutable std::unique_ptr<CardCountDefinition> definition_;
  int16_t runningCount_ = 0;
  harrowel::IntegerData lowest_;
  harrowel::IntegerData highest_;
  int16_t spread_ = 0;
  int16_t median_ = 0;
  int16_t mode1_ = 0;
  int16_t mode2_ = 0;
  std::unique_ptr<CountDensity> density_;
  harrowel::IntegerData dealtCards_;
  int16_t cutFigure_ = 0;
  // While the graph is drawn: the cursor's own changes cut nothing.
  bool drawing_ = false;
};

}  // namespace zorvanth
