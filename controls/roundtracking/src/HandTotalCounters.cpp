/*
 * Builds a panel that tallies ending hand totals 17 through 23. TreshAveragePanel places one
 * StatsOccuranceColumn per total on a Panel3D flood bar. Each column holds a HandTotalCounter
 * whose StatsOccuranceCounter label shows the total's short ID. aHandOfHappened counts hands and
 * bumps the column for the total. Average weights each column's DataValue by its occurrence count,
 * and DisplayEndingTotalBar turns that average into the bar's fill.
 */
#include "zorvanth/HandTotalCounters.h"

#include <QString>
#include <algorithm>

#include "forms/design.h"
#include "forms/font.h"
#include "rt/arith.h"
#include "rt/format.h"

namespace zorvanth {

namespace {

constexpr int kCounterWidth = 330;
constexpr int kCounterHeight = 255;
constexpr int kColumnWidth = 390;
constexpr int kLowestTotal = 17;
// Totals 22 and 23 are tallied too; their labels read "BJ" and "XX".
constexpr int kHighestTotal = 23;
constexpr int kPanelInset = 30;

bool IsTallied(int32_t total) { return total >= kLowestTotal && total <= kHighestTotal; }

// A counter lets what lies behind it show: the tallies sit on a flood bar.
void SeeThrough(forms::UserControl& c) {
  c.BackStyle(0);
  c.setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace

void ShowAverageOnFloodBar(forms::Panel3D& panel, float average) {
  panel.FloodPercent(0);
  panel.FloodShowPct(false);
  panel.FloodType(forms::Panel3D::kFloodLeftToRight);
  // Maps an average of 17 to 0 percent and 23 to 100 percent: 19.4 gives 2.4 * 100 / 6 = 40.
  // Averages below 17 give 0.
  const int16_t p = rt::CInt((average - 17.0f) * 100.0f / 6.0f);
  panel.FloodPercent(std::max<int16_t>(p, 0));
}

// ---------------------------------------------------------------- StatsOccuranceCounter

StatsOccuranceCounter::StatsOccuranceCounter(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kCounterWidth, kCounterHeight));
  SeeThrough(*this);
  labelNumericDisplay_ =
      forms::Make<forms::Label>(this, "labelNumericDisplay", {0, 0, kCounterWidth, kCounterHeight});
  labelNumericDisplay_->Opaque(false);
  labelNumericDisplay_->Alignment(forms::LabelAlignment::Center);
  labelNumericDisplay_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f, true));
  // The label starts with id_'s initial value.
  labelNumericDisplay_->Caption(id_);
}

void StatsOccuranceCounter::OccuranceID(const std::string& v) {
  id_ = v;
  labelNumericDisplay_->Caption(v);
}

const forms::PropertyTable<StatsOccuranceCounter>& StatsOccuranceCounter::Properties() {
  using T = StatsOccuranceCounter;
  static const forms::PropertyTable<T> table = forms::PropertyTable<T>().Add<std::string>(
      "OccuranceID", "??", [](const T& c) { return c.OccuranceID(); }, [](T& c, std::string v) { c.OccuranceID(v); });
  return table;
}

// ---------------------------------------------------------------- HandTotalCounter

HandTotalCounter::HandTotalCounter(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kCounterWidth, kCounterHeight));
  SeeThrough(*this);
  StatsOccuranceCounter_ =
      forms::Make<StatsOccuranceCounter>(this, "StatsOccuranceCounter", {0, 0, kCounterWidth, kCounterHeight});
}

void HandTotalCounter::Store(OccuranceValuePossibilities v) {
  value_ = v;
  const auto total = static_cast<int32_t>(v);
  if (IsTallied(total)) {
    // Totals 17 to 21 show the last two characters of rt::Str(total). A total outside 17..23
    // leaves id_ as it was, but the label is still set from it.
    if (total == 22) id_ = "BJ";
    else if (total == 23) id_ = "XX";
    else {
      const std::string text = rt::Str(total);
      id_ = text.substr(text.size() - 2);
    }
  }
  StatsOccuranceCounter_->OccuranceID(id_);
}

void HandTotalCounter::StatOccuranceValue(OccuranceValuePossibilities v) {
  // The public setter ignores totals outside 17..23. The property table calls Store directly
  // instead.
  if (IsTallied(static_cast<int32_t>(v))) Store(v);
}

const forms::PropertyTable<HandTotalCounter>& HandTotalCounter::Properties() {
  using T = HandTotalCounter;
  static const forms::PropertyTable<T> table = forms::PropertyTable<T>().Add<int32_t>(
      "StatOccuranceValue", 0, [](const T& c) { return static_cast<int32_t>(c.StatOccuranceValue()); },
      [](T& c, int32_t v) { c.Store(static_cast<OccuranceValuePossibilities>(v)); });
  return table;
}

void HandTotalCounter::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }
void HandTotalCounter::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

// ---------------------------------------------------------------- StatsOccuranceColumn

StatsOccuranceColumn::StatsOccuranceColumn(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kColumnWidth, kCounterHeight));
  SeeThrough(*this);
  HandTotalCounter_ = forms::Make<HandTotalCounter>(this, "HandTotalCounter",
                                                    {(kColumnWidth - kCounterWidth) / 2, 0, kCounterWidth, kCounterHeight});
  lineSSLeft_ = new forms::Line(this);
  lineSSLeft_->setObjectName("lineSSLeft");
  lineSSLeft_->SetPoints(0, 0, 0, kCounterHeight);
  lineSSRight_ = new forms::Line(this);
  lineSSRight_->setObjectName("lineSSRight");
  // The right rule sits 15 twips inside the column's edge.
  lineSSRight_->SetPoints(kColumnWidth - 15, 0, kColumnWidth - 15, kCounterHeight);
  for (auto* l : {lineSSLeft_, lineSSRight_}) l->BorderColor(0x00808080u);
}

void StatsOccuranceColumn::StatOccuranceValue(OccuranceValuePossibilities v) {
  HandTotalCounter_->StatOccuranceValue(v);
  const auto total = static_cast<int32_t>(v);
  // DataValue is the weight used by Average: 17 to 21 count as themselves, BJ (22) counts as 21,
  // and 23 leaves the earlier value.
  if (total >= kLowestTotal && total <= 21) dataValue_ = static_cast<int16_t>(total);
  else if (total == 22) dataValue_ = 21;
}

void StatsOccuranceColumn::ReadProperties(const forms::PropertyBag& PropBag) {
  // Only the counter gets the saved total; dataValue_ is not set here.
  HandTotalCounter_->StatOccuranceValue(
      static_cast<OccuranceValuePossibilities>(PropBag.ReadProperty("StatOccuranceValue", rt::Variant(int32_t{0})).ToLong()));
}

void StatsOccuranceColumn::WriteProperties(forms::PropertyBag& PropBag) {
  PropBag.WriteProperty("StatOccuranceValue", rt::Variant(static_cast<int32_t>(StatOccuranceValue())),
                        rt::Variant(int32_t{0}));
}

// ---------------------------------------------------------------- TreshAveragePanel

TreshAveragePanel::TreshAveragePanel(QWidget* parent) : forms::UserControl(parent) {
  constexpr int kColumns = kHighestTotal - kLowestTotal + 1;
  // Seven columns of 390 plus two 30-twip insets: 2790 wide, and 255 + 60 + 60 = 375 high.
  constexpr int kWidth = kColumns * kColumnWidth + 2 * kPanelInset;
  constexpr int kHeight = kCounterHeight + 2 * kPanelInset + 60;
  resize(forms::SizeTwips(kWidth, kHeight));
  panelTreshAverage_ = forms::Make<forms::Panel3D>(this, "panelTreshAverage", {0, 0, kWidth, kHeight});
  panelTreshAverage_->BevelOuter(forms::Bevel::Inset);
  panelTreshAverage_->FloodColor(0x00FFC0C0u);
  for (int total = kLowestTotal; total <= kHighestTotal; ++total)
    forms::Make(StatsOccurance, static_cast<int16_t>(total), panelTreshAverage_,
                {kPanelInset + (total - kLowestTotal) * kColumnWidth, kPanelInset + 30, kColumnWidth, kCounterHeight});
  connect(panelTreshAverage_, &forms::Panel3D::Click, this, &TreshAveragePanel::PanelWasClicked);
}

void TreshAveragePanel::aHandOfHappened(OccuranceValuePossibilities aHandOf) {
  const auto total = static_cast<int32_t>(aHandOf);
  // Totals outside 17..23 are neither counted as hands nor tallied.
  if (!IsTallied(total)) return;
  hands_.Increment();
  StatsOccurance(total).BumpYourCounter();
}

float TreshAveragePanel::Average() const {
  int32_t sum = 0;
  // The sum stops at 22, so hands ending at 23 add to the divisor only: one 20 and one XX give 20
  // / 2 = 10.
  for (int total = kLowestTotal; total <= 22; ++total) {
    const StatsOccuranceColumn& c = StatsOccurance(total);
    sum = rt::Add32(sum, rt::Mul32(c.DataValue(), c.OccuranceCount()));
  }
  // With no hands counted, the average is 0.
  return hands_.Value() == 0 ? 0.0f : static_cast<float>(sum) / static_cast<float>(hands_.Value());
}

void TreshAveragePanel::DisplayEndingTotalBar() { ShowAverageOnFloodBar(*panelTreshAverage_, Average()); }

int32_t TreshAveragePanel::HandOccurances(int32_t forThisHand) const {
  // Returns the column's total, not how often that total occurred.
  return static_cast<int32_t>(StatsOccurance(forThisHand).StatOccuranceValue());
}

void TreshAveragePanel::ReadProperties(const forms::PropertyBag&) {
  // The bag is not read. Each column gets its fixed total back, 17 through 23 in order.
  for (int total = kLowestTotal; total <= kHighestTotal; ++total)
    StatsOccurance(total).StatOccuranceValue(static_cast<OccuranceValuePossibilities>(total));
}

}  // namespace zorvanth
