#pragma once
// Hands tallied by their ending total (hard 17 to 21, blackjack, break) and a bar that
// shows where their average lies between 17 and 23. Three nested counters: a captioned
// count, a count that knows its total and labels itself with it, and a column that also
// knows what its total weighs in the average; the average panel has one column a total.
#include <cstdint>
#include <string>

#include "forms/controlarray.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "harrowel/LongData.h"

namespace zorvanth {

enum class OccuranceValuePossibilities : int32_t {
  anUnknownOccuranceValue = 0, aHard17Occured = 17, aHard18Occured = 18, aHard19Occured = 19, aHard20Occured = 20,
  aHard21Occured = 21, aBlackjackOccured = 22, aHandBreakOccured = 23,
};

// A count with an identifier on its label; the label never shows the count.
class StatsOccuranceCounter : public forms::UserControl {
  Q_OBJECT

 public:
  explicit StatsOccuranceCounter(QWidget* parent = nullptr);

  void BumpYourCounter() { count_.Increment(); }
  int32_t OccuranceCount() const { return count_.Value(); }
  void OccuranceCount(int32_t v) { count_.Value(v); }
  std::string OccuranceID() const { return id_; }
  void OccuranceID(const std::string& v);

  void InitProperties() override { Properties().Init(*this); }
  void ReadProperties(const forms::PropertyBag& PropBag) override { Properties().Read(*this, PropBag); }
  void WriteProperties(forms::PropertyBag& PropBag) override { Properties().Write(*this, PropBag); }
  static const forms::PropertyTable<StatsOccuranceCounter>& Properties();

 private:
  forms::Label* labelNumericDisplay_;
  std::string id_ = "??";
  harrowel::LongData count_;
};

// A counter of one total (17..23), labelled "17".."21", "BJ" or "XX".
class HandTotalCounter : public forms::UserControl {
  Q_OBJECT

 public:
  explicit HandTotalCounter(QWidget* parent = nullptr);

  void BumpYourCounter() { StatsOccuranceCounter_->BumpYourCounter(); }
  int32_t OccuranceCount() const { return StatsOccuranceCounter_->OccuranceCount(); }
  void OccuranceCount(int32_t v) { StatsOccuranceCounter_->OccuranceCount(v); }
  OccuranceValuePossibilities StatOccuranceValue() const { return value_; }
  // 17..23 is stored and labels the counter; any other value is ignored.
  void StatOccuranceValue(OccuranceValuePossibilities v);

  // Reading stores the value unchecked, then labels the counter (a value outside 17..23
  // leaves the label text as it was: empty for a new counter).
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;
  static const forms::PropertyTable<HandTotalCounter>& Properties();

 private:
  void Store(OccuranceValuePossibilities v);

  StatsOccuranceCounter* StatsOccuranceCounter_;
  OccuranceValuePossibilities value_{};
  std::string id_;
};

// A hand-total counter between two lines, with the weight of its total in the average:
// the total itself for 17..21, 21 for a blackjack, unchanged for anything else.
class StatsOccuranceColumn : public forms::UserControl {
  Q_OBJECT

 public:
  explicit StatsOccuranceColumn(QWidget* parent = nullptr);

  void BumpYourCounter() { HandTotalCounter_->BumpYourCounter(); }
  int16_t DataValue() const { return dataValue_; }
  int32_t OccuranceCount() const { return HandTotalCounter_->OccuranceCount(); }
  void OccuranceCount(int32_t v) { HandTotalCounter_->OccuranceCount(v); }
  OccuranceValuePossibilities StatOccuranceValue() const { return HandTotalCounter_->StatOccuranceValue(); }
  void StatOccuranceValue(OccuranceValuePossibilities v);

  // Reading hands the value to the counter only; the weight stays.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 private:
  HandTotalCounter* HandTotalCounter_;
  forms::Line* lineSSLeft_;
  forms::Line* lineSSRight_;
  int16_t dataValue_ = 0;
};

// The tally of hands by total, 17 to 23, and the bar of their average: (average - 17)
// of 6 across the panel. A click on the panel is reported, nothing else.
class TreshAveragePanel : public forms::UserControl {
  Q_OBJECT

 public:
  explicit TreshAveragePanel(QWidget* parent = nullptr);

  // Counts a hand of 17..23; any other total is ignored.
  void aHandOfHappened(OccuranceValuePossibilities aHandOf);
  void DisplayEndingTotalBar();
  // The total the column of that index stands for (340 for no such column).
  int32_t HandOccurances(int32_t forThisHand) const;
  int32_t HandOccuranceValue(int32_t forThisHand) const { return HandOccurances(forThisHand); }

  // Reading labels the columns 17..23 with their own totals.
  void ReadProperties(const forms::PropertyBag& PropBag) override;

  // The average the bar shows: the weighted totals of 17..22 over every hand counted (a
  // break counts in the divisor only); 0 with no hands.
  float Average() const;
  forms::Panel3D& Bar() const { return *panelTreshAverage_; }
  StatsOccuranceColumn& Column(int16_t total) const { return StatsOccurance(total); }

 signals:
  void PanelWasClicked();

 private:
  forms::Panel3D* panelTreshAverage_;
  forms::ControlArray<StatsOccuranceColumn> StatsOccurance{"StatsOccurance"};
  harrowel::LongData hands_;
};

// Sets a three-D panel's flood bar as the tallies do: cleared, percentage text hidden,
// left to right, then filled (average - 17) * 100 / 6 percent, rounded, not below 0.
void ShowAverageOnFloodBar(forms::Panel3D& panel, float average);

}  // namespace zorvanth
