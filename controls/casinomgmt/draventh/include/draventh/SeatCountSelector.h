#pragma once
// Picks the number of seats at a table from a list; the choice is read, never reported.
#include <cstdint>

#include "forms/combobox.h"
#include "forms/usercontrol.h"

namespace draventh {

enum class SeatCountPossibilities : int32_t {
  SeatsUseDefaultNumberOf = 0,
  SeatsSelected1 = 1,
  SeatsSelected2 = 2,
  SeatsSelected3 = 3,
  SeatsSelected4 = 4,
  SeatsSelected5 = 5,
  SeatsSelected6 = 6,
  SeatsSelected7 = 7,
  SeatsSelected8 = 8,
  SeatsSelected9 = 9,
  SeatsSelected10 = 10,
};

class SeatCountSelector : public forms::UserControl {
  Q_OBJECT

 public:
  explicit SeatCountSelector(QWidget* parent = nullptr);

  // The list position: -1 while nothing is chosen.
  SeatCountPossibilities SeatCountSelectorValue() const;
  void SeatCountSelectorValue(SeatCountPossibilities v);

 signals:
  // Declared for hosts that bind it; the selector never raises it.
  void SeatCountSelectionChanged(draventh::SeatCountPossibilities& SeatCountChangedTo);

 protected:
  void Resize() override;

 private:
  forms::ComboBox* comboTableSeatSelection_ = nullptr;
};

}  // namespace draventh
