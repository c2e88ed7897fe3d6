#pragma once
// The power plays: blackjacks, double-downs and pair splits. The host hands in one
// PerformancePowerPlays record; the control's calculator answers with nine figures before
// the call returns, each written formatted into its own widget (counts "###,###,000",
// shares "#00.00%"), then the record goes to the raw listing. The control computes
// nothing itself.
//
// Design: 4200 x 2580 twips. The raw listing lies in a hidden panel that the "D" button
// shows at the top and the listing's close box hides again; the title's "Allow Data
// Buttons" shows or hides the button.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "lumarick/HandStatisticsCalculators.h"
#include "lumarick/Records.h"
#include "morquell/LabeledData.h"
#include "morquell/PanelControlLabel.h"
#include "morquell/PushStatControl.h"
#include "morquell/RawDataListings.h"

namespace morquell {

// The record's counts as they are: doubles, blackjacks and splits "###,###,000", the
// rounds as plain digits. 4080 x 2475 twips.
class RawPowerPlayData : public detail::RawListing {
  Q_OBJECT

 public:
  explicit RawPowerPlayData(QWidget* parent = nullptr);
  void HereIsAPerformancePowerPlayDataBlock(const lumarick::PerformancePowerPlays& PowerPlayDataBlock);

 protected:
  void AmbientChanged(const std::string& PropertyName) override;

 private:
  lumarick::PerformancePowerPlays data_;
  LabeledData *dataDoublesMade_, *dataDoublesWon_, *dataDoublesPushed_;
  LabeledData *dataNaturalBlackjacks_, *dataBlackjackPushes_;
  LabeledData *dataSplitHands_, *dataSplitsWon_, *dataSplitsPushed_;
  LabeledData* dataRoundsPlayer_;
};

class PowerPlayStats : public forms::UserControl {
  Q_OBJECT

 public:
  explicit PowerPlayStats(QWidget* parent = nullptr);
  ~PowerPlayStats() override;

  // The calculator's nine figures, then the raw listing; an error of either ends the call.
  void HereIsAPerformancePowerPlayDataBlock(const lumarick::PerformancePowerPlays& PowerPlayData);
  // The text colour of the three push widgets; the let signals "PushColor" and recolours.
  uint32_t PushColor() const { return pushColor_; }
  void PushColor(uint32_t v);
  // The push widgets' data colour to PushColor: blackjacks, doubles, splits.
  void RefreshControl();

  // A load takes PushColor (default &H808080), a fresh calculator and recolours.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 protected:
  void AmbientChanged(const std::string& PropertyName) override;

 private:
  static const forms::PropertyTable<PowerPlayStats>& Properties();
  void MakeCalculator();

  std::unique_ptr<lumarick::PowerPlayStatsData> PowerPlayStatistics_;
  uint32_t pushColor_ = 0;
  forms::Panel3D* panelPowerPlays_;
  PanelControlLabel* panelcontrolPowerPlays_;
  forms::CommandButton* cmdDataButton_;
  LabeledData *dataDoubleHands_, *dataDoublesWon_;
  PushStatControl* DoublePushes_;
  LabeledData *dataSplitHands_, *dataSplitsWon_;
  PushStatControl* SplitPushes_;
  forms::Label *labelBlackjackCount_, *lblBlackjackPercent_;
  PushStatControl* BlackjackPushes_;
  forms::Panel3D* panelRawPowerPlayData_;
  RawPowerPlayData* RawPowerPlayData_;
};

}  // namespace morquell
