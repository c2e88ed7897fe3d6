#pragma once
// The strategy-data panel: one block of strategy tracking data on a framed panel: the
// running and true count (in a dual count display), the clump rating, the aces, fives,
// tens and core cards dealt, and the dealer's break figure, hand strength (strong over
// stiff hands) and ending total. It computes only the strength ratio and the clump text.
// A chip tray (or any host) hands it blocks and sets the count cells' shading.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/controlarray.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"
#include "kelvadrin/CardCountDisplayBox.h"
#include "pellarow/StrategyData.h"

namespace kelvadrin {

class StrategyDataPanel : public forms::UserControl {
  Q_OBJECT

 public:
  explicit StrategyDataPanel(QWidget* parent = nullptr);

  // "Player +" from 11 up, "Player -" 8 to 10, "Neutral " 7, "Dealer -" 4 to 6, else
  // "Dealer +".
  std::string GetClumpStuff(int16_t& ClumpType);
  // Keeps the block (a fresh all-zero block for none) and shows it.
  void HereIsSomeStrategyDataBlockData(const std::shared_ptr<pellarow::StrategyDataData>& aStrategyDataBlock);
  // Shows the block without keeping it.
  void HereIsYourStrategyData(const pellarow::StrategyDataData& thisSDB);
  // Does nothing: the panel shows each block as it comes.
  void Refresh() {}
  // The shading of both count cells, passed on to the count display.
  void ShadowBoxStatus(ShadowBoxingConstants v) { CountDisplay_->ShadowBoxStatus(v); }
  void StrategyDataBlockData(const std::shared_ptr<pellarow::StrategyDataData>& v) {
    HereIsSomeStrategyDataBlockData(v);
  }

  // The block held (for hosts and tests); nullptr until one is handed in.
  const std::shared_ptr<pellarow::StrategyDataData>& HeldBlock() const { return held_; }

 signals:
  void PanelClick();

 protected:
  void Resize() override;
  void MouseDown(int16_t Button, int16_t Shift, float X, float Y) override;

 private:
  forms::Panel3D* panelStrategyInformation_;
  DualCardCountDisplay* CountDisplay_;
  forms::ControlArray<forms::Label> lbl_{"lbl"};
  forms::ControlArray<forms::Line> lineStrategy_{"lineStrategy"};
  forms::ControlArray<forms::Line> lineDealerDataSeparator_{"lineDealerDataSeparator"};
  forms::Label* datClumpType_;
  forms::Label* datAces_;
  forms::Label* datFives_;
  forms::Label* dat10Count_;
  forms::Label* datCoreCards_;
  forms::Label* datDealerBreaks_;
  forms::Label* datDealerStrength_;
  forms::Label* datEndingTotal_;
  std::shared_ptr<pellarow::StrategyDataData> held_;
};

}  // namespace kelvadrin
