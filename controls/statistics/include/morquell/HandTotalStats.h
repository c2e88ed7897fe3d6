#pragma once
// How often hands ended on each pat total, 17 to 21, and on blackjack. The host hands in
// an EndingTotalData record; the control's calculator answers with one value per total
// before the call returns. One control serves a player or the whole table (`ControlType`:
// layout and header colour). A right-click pop-up menu chooses individual shares,
// accumulative shares (a total or more) or raw counts; a change of either type lays the
// panel out again and recomputes from the record kept.
//
// Design: the panel 460 x 69 pixels for a player, 401 x 68 for the table; the control
// takes the panel's size.
#include <cstdint>
#include <memory>

#include "forms/controlarray.h"
#include "forms/label.h"
#include "forms/panel3d.h"
#include "forms/popupmenu.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "lumarick/HandStatisticsCalculators.h"
#include "lumarick/Records.h"

namespace morquell {

enum class HandStatControlTypePossibilities : int32_t {
  PlayerHandTotalStatistics = 1,
  TableHandTotalStatistics = 2,
};

class HandTotalStats : public forms::UserControl {
  Q_OBJECT

 public:
  explicit HandTotalStats(QWidget* parent = nullptr);
  ~HandTotalStats() override;

  // Each let stores, signals its name and refreshes: layout, headers, recomputation.
  HandStatControlTypePossibilities ControlType() const { return controlType_; }
  void ControlType(HandStatControlTypePossibilities v);
  // Also set into the calculator. The menu's check marks follow only the menu.
  lumarick::EndingTotalDisplayPossibilities DisplayType() const { return displayType_; }
  void DisplayType(lumarick::EndingTotalDisplayPossibilities v);
  // Kept, and computed with the current display type.
  void HereIsTheHandTotalData(const lumarick::EndingTotalData& theEndingTotalData);

  // The control type is stored without a refresh; the display type goes through its let.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

  // The display menu, for a host or a test to open or choose from.
  forms::MenuItem& DisplayMenu() const { return *menuTotalDisplayOptions_; }

 protected:
  void MouseDown(int16_t Button, int16_t Shift, float X, float Y) override;

 private:
  static const forms::PropertyTable<HandTotalStats>& Properties();
  void Refresh();
  void Layout();
  void Headers();
  void PopUp(int16_t Button);
  void Choose(int index);

  forms::Panel3D* panelHandtotals_;
  forms::ControlArray<forms::Label> EndTotalHeader_{"EndTotalHeader"};
  forms::ControlArray<forms::Label> dataHandTotal_{"dataHandTotal"};
  forms::MenuItem* menuTotalDisplayOptions_;
  std::unique_ptr<lumarick::EndingTotalStatistics> EndingTotalData_;
  lumarick::EndingTotalData record_;
  HandStatControlTypePossibilities controlType_ = static_cast<HandStatControlTypePossibilities>(0);
  lumarick::EndingTotalDisplayPossibilities displayType_ = static_cast<lumarick::EndingTotalDisplayPossibilities>(0);
};

}  // namespace morquell
