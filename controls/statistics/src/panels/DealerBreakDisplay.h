#pragma once
// The dealer's break ratio over the shoes played at a table: lowest and highest ever, the
// last shoe and the shoe in progress, mean, median, mode and weighted mode. The control
// holds a dealer-break analyser, hands it the host's options and histograms, and writes
// each value the analyser raises into its label, formatted "#0.00%", before the call
// returns. The whole-percent values (all but the two shoe fractions) are divided by 100
// first, so 28 shows 28.00% as 0.28 of a shoe does. The weighted mode's window is not
// shown. Used only inside this library.
//
// Design: 2535 x 3060 twips; "NN.NN%" in every value until the first analysis.
#include <cstdint>
#include <memory>

#include "forms/controlarray.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"
#include "lumarick/DealerBreaker.h"
#include "lumarick/Records.h"

namespace morquell {

class DealerBreakDisplay : public forms::UserControl {
  Q_OBJECT

 public:
  explicit DealerBreakDisplay(QWidget* parent = nullptr);
  ~DealerBreakDisplay() override;

  // Handed to the analyser in this order; they apply to every later analysis.
  void AnalyzerOptions(int16_t AdvancedMode, int16_t WeightedModeWindow, int16_t LastShoeBreaks, int16_t LastShoeRounds,
                       int16_t ShoeBreaks, int16_t ShoeRounds);
  void AnalyzeThisBreakData(const lumarick::DealerBreakData& thisBreakData);
  // Stored and returned; nothing reads it.
  bool UseWeightedMean() const { return useWeightedMean_; }
  void UseWeightedMean(bool v) { useWeightedMean_ = v; }

 private:
  forms::Panel3D* panelDealerBreakWindow_;
  forms::Label* lblDealerBreakStastics_;
  forms::ControlArray<forms::Label> DBRCaption_{"DBRCaption"};
  forms::ControlArray<forms::Line> lineSeparator_{"lineSeparator"};
  forms::Label* dataLowestBreaks_;
  forms::Label* dataHighestBreaks_;
  forms::Label* dataLastShoe_;
  forms::Label* dataThisShoe_;
  forms::Label* dataBreakMean_;
  forms::Label* dataBreakMedian_;
  forms::Label* dataBreakMode_;
  forms::Label* dataWeightedMode_;
  std::unique_ptr<lumarick::DealerBreaker> DealerBreakAnalyzer_;
  bool useWeightedMean_ = false;
};

}  // namespace morquell
