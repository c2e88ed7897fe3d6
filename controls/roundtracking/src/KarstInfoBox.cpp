/*
 * Charts the running count across a bunch of cards under a chosen count strategy. The embedded
 * CountStrategyList emits the chosen strategy. StrategyChosen loads its values for cards 1 to 10
 * into a lazily made CardCountDefinition and redraws. DrawGraph resets the figures, feeds each
 * card through CountCard, fills the chart and emits ThisDataMayHaveChanged. When CUT is selected,
 * moving the scroll cursor cuts the cards and redraws.
 */
#include "zorvanth/KarstInfoBox.h"

#include <cstdlib>

#include "forms/design.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/format.h"

namespace zorvanth {

namespace {

constexpr int kWidth = 6105;
constexpr int kHeight = 2400;
constexpr int16_t kScroll = 1;
constexpr int16_t kCut = 2;

std::shared_ptr<forms::StdFont> CaptionFont() { return forms::StdFont::Create("Comic Sans MS", 8.25f); }

}  // namespace

KarstInfoBox::KarstInfoBox(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kWidth, kHeight));
  panelKarstContainer_ = forms::Make<forms::Panel3D>(this, "panelKarstContainer", {0, 0, kWidth, kHeight});
  panelKarstContainer_->Caption("Karst Panel");
  panelKarstContainer_->CaptionAlignment(Qt::AlignRight | Qt::AlignBottom);
  panelKarstContainer_->Font(CaptionFont());
  frameChartHolder_ = forms::Make<forms::Frame3D>(panelKarstContainer_, "frameChartHolder", {60, 30, 5985, 1905});
  frameChartHolder_->Caption("Running Count");
  frameChartHolder_->Font(CaptionFont());
  chartKarstCount_ = forms::Make<forms::Chart>(frameChartHolder_, "chartKarstCount", {75, 240, 5835, 1590});
  CardCountList_ = forms::Make<CountStrategyList>(panelKarstContainer_, "CardCountList", {60, 2010, 2340, 315});
  auto* scroll = forms::Make(optionScrollCut, kScroll, panelKarstContainer_, {2475, 2025, 840, 285});
  scroll->Caption("Scroll");
  auto* cut = forms::Make(optionScrollCut, kCut, panelKarstContainer_, {3330, 2025, 660, 285});
  cut->Caption("CUT");
  for (auto* o : {scroll, cut}) o->Font(CaptionFont());
  // CUT starts selected, so moving the cursor cuts the cards from the outset.
  cut->Value(true);
  scrollCursor_ = forms::Make<forms::ScrollBar>(panelKarstContainer_, "scrollCursor", {4050, 2040, 990, 255});

  connect(CardCountList_, &CountStrategyList::StrategySelectionChanged, this, &KarstInfoBox::StrategyChosen);
  connect(scrollCursor_, &forms::ScrollBar::Change, this, &KarstInfoBox::CursorMoved);
  connect(scrollCursor_, &forms::ScrollBar::Scroll, this, &KarstInfoBox::CursorMoved);
}

KarstInfoBox::~KarstInfoBox() = default;

// ---------------------------------------------------------------- properties

bool KarstInfoBox::CardCountListEnableability() const { return CardCountList_->Enabled(); }
void KarstInfoBox::CardCountListEnableability(bool v) { CardCountList_->Enabled(v); }

bool KarstInfoBox::CardCountListVisibility() const { return !CardCountList_->isHidden(); }
void KarstInfoBox::CardCountListVisibility(bool v) {
  CardCountList_->setVisible(v);
  emit PropertyChanged("CardCountListVisibility");
}

CountStrategyPossibilities KarstInfoBox::CardCountStrategy() const { return CardCountList_->CountStrategy(); }
void KarstInfoBox::CardCountStrategy(CountStrategyPossibilities v) { CardCountList_->CountStrategy(v); }

int32_t KarstInfoBox::GraphType() const { return chartKarstCount_->ChartType(); }
void KarstInfoBox::GraphType(int32_t v) {
  chartKarstCount_->ChartType(v);
  emit PropertyChanged("GraphType");
}

bool KarstInfoBox::scrollCursorVisibility() const { return !scrollCursor_->isHidden(); }
void KarstInfoBox::scrollCursorVisibility(bool v) {
  scrollCursor_->setVisible(v);
  emit PropertyChanged("scrollCursorVisibility");
}

bool KarstInfoBox::ShowLegend() const { return chartKarstCount_->ShowLegend(); }
void KarstInfoBox::ShowLegend(bool v) { chartKarstCount_->ShowLegend(v); }

const forms::PropertyTable<KarstInfoBox>& KarstInfoBox::Properties() {
  using T = KarstInfoBox;
  static const forms::PropertyTable<T> table =
      forms::PropertyTable<T>()
          .Add<int32_t>("GraphType", 3, [](const T& c) { return c.GraphType(); },
                        [](T& c, int32_t v) { c.GraphType(v); })
          .Add<bool>("scrollCursorVisibility", false, [](const T& c) { return c.scrollCursorVisibility(); },
                     [](T& c, bool v) { c.scrollCursorVisibility(v); })
          .Add<bool>("CardCountListVisibility", false, [](const T& c) { return c.CardCountListVisibility(); },
                     [](T& c, bool v) { c.CardCountListVisibility(v); });
  return table;
}

// The embedded list loads its designed settings (which reads the strategy entries) before
// the panel's own settings are applied.
void KarstInfoBox::InitProperties() { ReadProperties(forms::PropertyBag()); }

void KarstInfoBox::ReadProperties(const forms::PropertyBag& PropBag) {
  CardCountList_->ReadProperties(forms::PropertyBag());
  Properties().Read(*this, PropBag);
  // dealtCards_ is zeroed after every read, the empty read from InitProperties included.
  dealtCards_.Zero();
}

void KarstInfoBox::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

// ---------------------------------------------------------------- counting

CardCountDefinition& KarstInfoBox::Definition() const {
  // Made on first use, also from const callers such as returnCardCount.
  if (!definition_) definition_ = std::make_unique<CardCountDefinition>();
  return *definition_;
}

int16_t KarstInfoBox::returnCardCount(int16_t CardTobeCounted) const {
  return rt::CheckInt16(Definition().CountValue(CardTobeCounted));
}

void KarstInfoBox::StrategyChosen(CountStrategyPossibilities s, const std::string& text) {
  strategy_ = static_cast<int32_t>(s);
  // strategy_ is stored before the range check. An out-of-range choice still changes what
  // DrawGraph's strategy_ > 0 tests see, while the description and count values stay as they were.
  if (strategy_ < LowestCardCountIndex || strategy_ > HighestCardCountIndex) return;
  description_ = text;
  LoadCountValues();
  // The graph is redrawn only once a bunch of cards has been given.
  if (cards_) DrawGraph();
}

void KarstInfoBox::LoadCountValues() {
  // Only cards 1 to 10 are loaded; slots 0 and 11 to 13 keep what they held.
  for (int16_t c = 1; c <= 10; ++c)
    Definition().CountValue(c, CardCountList_->CountValue(static_cast<int16_t>(strategy_), c));
}

void KarstInfoBox::CountCard(int16_t cardValue) {
  const int32_t v = Definition().CountValue(cardValue);
  // A card value without a count value counts nothing.
  runningCount_ = rt::CheckInt16(int32_t{runningCount_} + (v == CardCountDefinition::kNoCountValue ? 0 : v));
  // lowest_ and highest_ start at zero in DrawGraph, so their range always includes 0.
  if (runningCount_ < lowest_.Value()) lowest_.Value(runningCount_);
  if (runningCount_ > highest_.Value()) highest_.Value(runningCount_);
  // density_ is made fresh by DrawGraph before any card is counted.
  density_->ThisCountOccured(runningCount_);
  // With lowest -4 and highest 5, the spread is 9 and the median is -4 + 9 / 2 = 0.
  spread_ = rt::CheckInt16(std::abs(int32_t{highest_.Value()} - lowest_.Value()));
  median_ = rt::CheckInt16(int32_t{lowest_.Value()} + spread_ / 2);
}

void KarstInfoBox::CountGraphTheseCards(const std::shared_ptr<ulvarine::aBunchOfCards>& theseCards) {
  cards_ = theseCards;
  DrawGraph();
}

void KarstInfoBox::DrawGraph() {
  // Drawing needs a bunch of cards.
  rt::Need(cards_);
  const int16_t n = cards_->NumberOfCards();
  {
    // Limits set here move the cursor; that is no cut of the user's.
    drawing_ = true;
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{drawing_};
    // LargeChange is 13, and the cursor runs from 1 to the number of cards.
    scrollCursor_->LargeChange(13);
    scrollCursor_->Max(n);
    scrollCursor_->Min(1);
  }
  // One row per card and 13 columns, of which only column 0 is filled.
  forms::ChartTable table(static_cast<size_t>(n), std::vector<rt::Variant>(13));
  lowest_.Zero();
  highest_.Zero();
  median_ = 0;
  mode1_ = 0;
  mode2_ = 0;
  runningCount_ = 0;
  density_ = std::make_unique<CountDensity>();
  chartKarstCount_->RowCount(n);
  int16_t afterFirst = 0;
  if (n >= 1) {
    // The first card is always counted, while later cards with a value of 0 or less are skipped
    // and leave their rows empty.
    CountCard(cards_->Item(1)->ActualValue());
    table[0][0] = rt::Variant(runningCount_);
    afterFirst = runningCount_;
  } else {
    // An empty bunch resets the spread, because CountCard never runs to set it.
    spread_ = 0;
  }
  for (int16_t i = 2; i <= n; ++i) {
    const int16_t value = cards_->Item(i)->ActualValue();
    if (value <= 0) continue;
    CountCard(value);
    table[static_cast<size_t>(i - 1)][0] = rt::Variant(runningCount_);
  }
  chartKarstCount_->ColumnCount(0);
  // Row 1's label is the count after the first card, shown with its sign. Every 13th row is
  // labelled with its number.
  if (strategy_ > 0 && n >= 1) {
    chartKarstCount_->Row(1);
    chartKarstCount_->RowLabel(rt::SignedStr(afterFirst));
    for (int16_t k = 2; k <= n; ++k) {
      chartKarstCount_->Row(k);
      if (k % 13 == 0) chartKarstCount_->RowLabel(rt::SignedStr(k));
    }
  }
  // mode2_ stays 0: only one mode is worked out.
  mode1_ = rt::CheckInt16(density_->DensityMode());
  // An empty bunch has no running count to average.
  const int16_t mean = n >= 1 ? rt::CheckInt16(density_->DensityMean()) : int16_t{0};
  emit ThisDataMayHaveChanged(lowest_.Value(), highest_.Value(), spread_, mean, median_, mode1_, mode2_);
  chartKarstCount_->ChartData(table);
  if (n < 1) return;
  if (strategy_ > 0) {
    chartKarstCount_->Column(1);
    chartKarstCount_->ColumnLabel(description_);
  }
  // Rows 2 to n-1 are labelled with their own numbers; the last row keeps the label set above.
  for (int16_t r = 2; r <= n - 1; ++r) {
    chartKarstCount_->Row(r);
    chartKarstCount_->RowLabel(rt::SignedStr(r));
  }
}

void KarstInfoBox::CursorMoved() {
  if (drawing_) return;
  // cutFigure_ becomes the cursor minus the previous figure. From 0, a cursor at 5 gives 5, and a
  // cursor then at 8 gives 3. This happens even when CUT is off.
  cutFigure_ = rt::CheckInt16(int32_t{scrollCursor_->Value()} - cutFigure_);
  if (!optionScrollCut(kCut).Value() || !cards_) return;
  cards_->CutTheCards(cutFigure_);
  // The redraw resets the cursor limits under the drawing_ flag, so it does not cut again.
  DrawGraph();
}

}  // namespace zorvanth
