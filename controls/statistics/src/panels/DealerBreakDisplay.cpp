/*
 * Builds a panel with a title and eight caption/value label pairs laid out from kRows, with four
 * separator lines between the pairs. The constructor also connects each of the analyser's result
 * signals to a lambda that writes the matching value label. The two public methods only forward to
 * the analyser, whose signals then update the labels. The signals are connected last, after every
 * value label they write to exists.
 */
#include "DealerBreakDisplay.h"

#include <string>

#include "forms/design.h"
#include "forms/font.h"
#include "rt/format.h"

namespace morquell {

namespace {

constexpr int kWidth = 2535;
constexpr int kHeight = 3060;
constexpr int kFirstRow = 450;
constexpr int kRowStep = 285;
constexpr int kRowHeight = 255;
// The rows go in pairs with a wider gap between pairs, for a separator line.
constexpr int kPairGap = 90;
// Row i's top is 450 + 285 i plus 90 for each pair above, so rows 0, 1 and 2 start at 450, 735 and
// 1110, and row 7 ends at 2970, under the 3060 height.
constexpr int RowTop(int i) { return kFirstRow + i * kRowStep + (i / 2) * kPairGap; }

std::shared_ptr<forms::StdFont> Comic() { return forms::StdFont::Create("Comic Sans MS", 8.25f); }

struct Row {
  const char* name;
  const char* caption;
  const char* toolTip;
};

// The order here fixes both the on-screen order and the index into the values array below.
constexpr Row kRows[] = {
    {"dataLowestBreaks", "Lowest", "Lowest Dealer Break-Ratio EVER at this Table"},
    {"dataHighestBreaks", "Highest", "Highest Dealer Break-Ratio EVER at this Table"},
    {"dataLastShoe", "Last Shoe", "Dealer Break-Ratio in the Last Shoe"},
    {"dataThisShoe", "This Shoe", "Dealer Break-Ratio for this shoe , thus far"},
    {"dataBreakMean", "Mean", "Average Dealer Break-Ratio"},
    {"dataBreakMedian", "Median", "The MIDDLE Break-Ratio"},
    {"dataBreakMode", "Mode", "The most common Shoe Break-Ratio"},
    {"dataWeightedMode", "W-Mode", "Weighted or Ranged Mode"},
};

// One formatting step for every value: a fraction of 1 as a percentage.
void Show(forms::Label* label, float fraction) { label->Caption(rt::Format(fraction, "#0.00%")); }
// Converts to double before dividing, so an int32 percent like 37 becomes 0.37 rather than 0.
void ShowWholePercent(forms::Label* label, double percent) { Show(label, static_cast<float>(percent / 100.0)); }

}  // namespace

DealerBreakDisplay::DealerBreakDisplay(QWidget* parent)
    : forms::UserControl(parent), DealerBreakAnalyzer_(std::make_unique<lumarick::DealerBreaker>()) {
  resize(forms::SizeTwips(kWidth, kHeight));
  panelDealerBreakWindow_ = forms::Make<forms::Panel3D>(this, "panelDealerBreakWindow", {0, 0, kWidth, kHeight});
  panelDealerBreakWindow_->ToolTipText("For more Options, Click on \"Options\" + \"Break-Ratio\".");
  // Every caption, value and line is a child of the 3D panel, not of the control itself.
  QWidget* p = panelDealerBreakWindow_;
  lblDealerBreakStastics_ = forms::Make<forms::Label>(p, "lblDealerBreakStastics", {120, 90, kWidth - 240, 255});
  lblDealerBreakStastics_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f, true));
  lblDealerBreakStastics_->Caption("Dealer Break Statistics");
  lblDealerBreakStastics_->Alignment(forms::LabelAlignment::Center);

  forms::Label* values[8];
  for (int i = 0; i < 8; ++i) {
    const int top = RowTop(i);
    // Captions are control-array members 0 through 7; the value labels are separate named labels.
    auto* caption = forms::Make(DBRCaption_, static_cast<int16_t>(i), p, {120, top, 1155, kRowHeight});
    auto* value = forms::Make<forms::Label>(p, kRows[i].name, {1320, top, 1095, kRowHeight});
    for (forms::Label* l : {caption, value}) {
      l->Font(Comic());
      l->ToolTipText(kRows[i].toolTip);
    }
    caption->Caption(kRows[i].caption);
    value->Caption("NN.NN%");
    value->Alignment(forms::LabelAlignment::RightJustify);
    values[i] = value;
  }
  // These assignments depend on kRows listing the rows in this same order.
  dataLowestBreaks_ = values[0];
  dataHighestBreaks_ = values[1];
  dataLastShoe_ = values[2];
  dataThisShoe_ = values[3];
  dataBreakMean_ = values[4];
  dataBreakMedian_ = values[5];
  dataBreakMode_ = values[6];
  dataWeightedMode_ = values[7];

  // Under the title, and between the extremes, the shoes, the averages and the modes.
  for (int16_t i = 0; i < 4; ++i) {
    auto* line = lineSeparator_.Add(i, new forms::Line(p));
    line->BorderColor(0x00808080u);
    const float y = static_cast<float>(i == 0 ? (345 + kFirstRow) / 2 : RowTop(2 * i) - (kRowStep - kRowHeight + kPairGap) / 2);
    line->SetPoints(90, y, kWidth - 90, y);
  }

  lumarick::DealerBreaker& a = *DealerBreakAnalyzer_;
  a.theComputedLowestIs.Connect([this](int32_t v) { ShowWholePercent(dataLowestBreaks_, v); });
  a.theComputedHighestIs.Connect([this](int32_t v) { ShowWholePercent(dataHighestBreaks_, v); });
  a.theComputedLastShoeIs.Connect([this](float v) { Show(dataLastShoe_, v); });
  a.theComputedThisShoeIs.Connect([this](float v) { Show(dataThisShoe_, v); });
  a.theComputedMeanIs.Connect([this](int32_t v) { ShowWholePercent(dataBreakMean_, v); });
  // The median arrives as a float but is treated as a whole percent, like the mean.
  a.theComputedMedianIs.Connect([this](float v) { ShowWholePercent(dataBreakMedian_, v); });
  a.theComputedModeIs.Connect([this](int32_t v) { ShowWholePercent(dataBreakMode_, v); });
  // The second signal argument is ignored.
  a.theComputedWeightedModeIs.Connect([this](int32_t mode, int32_t) { ShowWholePercent(dataWeightedMode_, mode); });
}

DealerBreakDisplay::~DealerBreakDisplay() = default;

void DealerBreakDisplay::AnalyzerOptions(int16_t AdvancedMode, int16_t WeightedModeWindow, int16_t LastShoeBreaks,
                                         int16_t LastShoeRounds, int16_t ShoeBreaks, int16_t ShoeRounds) {
  DealerBreakAnalyzer_->AnalyzerOptions(AdvancedMode, WeightedModeWindow, LastShoeBreaks, LastShoeRounds, ShoeBreaks,
                                        ShoeRounds);
}

void DealerBreakDisplay::AnalyzeThisBreakData(const lumarick::DealerBreakData& thisBreakData) {
  DealerBreakAnalyzer_->AnalyzeThisBreakData(thisBreakData);
}

}  // namespace morquell
