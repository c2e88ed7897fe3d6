#pragma once
// How a player's hand totals and crucial decisions came out: average totals, correct
// stands, surrenders and breaks, break-aheads and standing short of 17. The host hands
// in one CCADataBlock; the control's calculator answers with nine figures before the
// call returns (averages "#0.00", shares "#00.00%"), then the block goes to the raw
// listing.
//
// Design: 12240 x 1980 twips, three groups side by side, each headed by an element of the
// title array panelControlButton (0 averages, 1 correct decisions, 2 crucial plays). The
// raw listing lies in a hidden panel over them that the "Data" button shows and the
// listing's close box hides.
#include <memory>
#include <string>

#include "forms/commandbutton.h"
#include "forms/controlarray.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"
#include "lumarick/HandStatisticsCalculators.h"
#include "lumarick/Records.h"
#include "morquell/LabeledData.h"
#include "morquell/PanelControlLabel.h"
#include "morquell/RawDataListings.h"

namespace morquell {

// The block's counts as they are, "###,###,000", and the average ending total
// "#,###,#00". 12240 x 1800 twips.
class RawCCAData : public detail::RawListing {
  Q_OBJECT

 public:
  explicit RawCCAData(QWidget* parent = nullptr);
  void HereIsACCADataBlock(const lumarick::CCADataBlock& CCAData);

 protected:
  void AmbientChanged(const std::string& PropertyName) override;

 private:
  lumarick::CCADataBlock data_;
  LabeledData *dataStandHands_, *dataSuccessfulStands_;
  LabeledData *dataStandShortHands_, *dataSuccessfulStandShorts_;
  LabeledData *dataBreakHands_, *dataCorrectBreaks_, *dataBreakAheads_;
  LabeledData *dataSurrenderHands_, *dataCorrectSurrenders_;
  forms::ControlArray<LabeledData> dataHandTotal_{"dataHandTotal"};
  LabeledData* dataAverageTotal_;
};

class CCAData : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CCAData(QWidget* parent = nullptr);
  ~CCAData() override;

  // The calculator's nine figures, then the raw listing; an error of either ends the call.
  void HereIsACCADataBlock(const lumarick::CCADataBlock& CCAData);

 private:
  std::unique_ptr<lumarick::CCAStatsData> CCAStatistics_;
  forms::ControlArray<PanelControlLabel> panelControlButton_{"panelControlButton"};
  LabeledData *data2CardAverage_, *dataPatTotal_, *dataHardTotal_;
  LabeledData *dataCorrectStands_, *dataCorrectSurrenders_, *dataCorrectBreaks_;
  LabeledData *dataBreakAheads_, *dataStandShorts_, *dataSuccessfulStandShorts_;
  forms::CommandButton* cmdDataButton_;
  forms::Panel3D* panelRawData_;
  RawCCAData* RawCCAData_;
};

}  // namespace morquell
