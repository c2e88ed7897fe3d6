#pragma once
// The hit/stand legend: the five plays with their key letters on a panel. The player
// chooses a play by clicking either label of its line or by typing its letter (H, S, P,
// D, G) while the legend has the focus. No properties, nothing saved.
#include <array>

#include "forms/controlarray.h"
#include "forms/label.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"

namespace kelvadrin {

class HitStandLegend : public forms::UserControl {
  Q_OBJECT

 public:
  explicit HitStandLegend(QWidget* parent = nullptr);

 signals:
  void HitWasSelected();
  void StandWasSelected();
  void SplitWasSelected();
  void DoubleWasSelected();
  void SurrenderWasSelected();

 protected:
  void Resize() override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Select(int row);

  forms::Panel3D* panelLegend_;
  std::array<forms::ControlArray<forms::Label>, 5> rows_{
      forms::ControlArray<forms::Label>{"LegendOptionHit"}, forms::ControlArray<forms::Label>{"LegendOptionStand"},
      forms::ControlArray<forms::Label>{"LegendOptionSplit"}, forms::ControlArray<forms::Label>{"LegendOptionDouble"},
      forms::ControlArray<forms::Label>{"LegendOptionSurrender"}};
};

}  // namespace kelvadrin
