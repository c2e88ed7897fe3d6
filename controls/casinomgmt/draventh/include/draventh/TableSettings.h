#pragma once
// Setting up a blackjack table: its seats, how often pairs may be split, which tens may
// be split, whether cards are dealt face up, and retractable penetration. The panel
// shows the values its host last set; a person's click is reported with the value
// clicked and stores nothing, so each get keeps answering the host's value.
#include <cstdint>

#include "forms/checkbox.h"
#include "forms/controlarray.h"
#include "forms/frame3d.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"

namespace draventh {

enum class TableSeatPossibilities : int32_t {
  FourSeatTable = 4,
  FiveSeatTable = 5,
  SixSeatTable = 6,
  SevenSeatTable = 7,
};

enum class SplitLimitPossibilities : int32_t {
  PairSplitsNotAllowed = 1,
  SplitOnce = 2,
  SplitTo2Hands = 2,
  SplitTwice = 3,
  SplitTo3Hands = 3,
  SplitThrice = 4,
  SplitTo4Hands = 4,
};

enum class TenSplitPossibilities : int32_t {
  SplitAllTens = 1,
  SplitIdenticalTens = 2,
};

enum class VisibilityPossibilities : int32_t {
  DealCardsFaceDOWN = 0,
  DealCardsFaceUP = 1,
};

class TableSettings : public forms::UserControl {
  Q_OBJECT

 public:
  explicit TableSettings(QWidget* parent = nullptr);

  // Whether the retractable-penetration box takes input.
  bool EnableRetractablePenetration() const;
  void EnableRetractablePenetration(bool v);
  // Stored, and shown ticked (1) or cleared (0); the box reports the change.
  bool RetractablePenetration() const { return retractablePenetration_ != 0; }
  void RetractablePenetration(bool v);
  // A value below 1 or above 4 is stored as 4; its button is selected.
  SplitLimitPossibilities SplitLimit() const { return static_cast<SplitLimitPossibilities>(splitLimit_); }
  void SplitLimit(SplitLimitPossibilities v);
  // Each of these lets stores its value (a value beyond 16 bits is an overflow, 6) and
  // selects its button; a value without a button raises the missing-element error (340)
  // after it was stored. Selecting a button that was not selected reports its click, but
  // for the face-up buttons, which report only a person's clicks.
  TableSeatPossibilities TableSeats() const { return static_cast<TableSeatPossibilities>(tableSeats_); }
  void TableSeats(TableSeatPossibilities v);
  TenSplitPossibilities TenSplits() const { return static_cast<TenSplitPossibilities>(tenSplits_); }
  void TenSplits(TenSplitPossibilities v);
  VisibilityPossibilities Visibility() const { return static_cast<VisibilityPossibilities>(visibility_); }
  void Visibility(VisibilityPossibilities v);

 signals:
  // Whether the box is ticked after the change.
  void RetractablePenetrationChanged(bool& ChangedTo);
  // The value of the button clicked.
  void SplitLimitChanged(draventh::SplitLimitPossibilities& ChangedTo);
  void TableSeatsChanged(draventh::TableSeatPossibilities& ChangedTo);
  void TenSplitsChanged(draventh::TenSplitPossibilities& ChangedTo);
  void VisibilityChanged(draventh::VisibilityPossibilities& ChangedTo);

 private:
  int16_t retractablePenetration_ = 0;
  int16_t tableSeats_ = 0;
  int16_t splitLimit_ = 0;
  int16_t tenSplits_ = 0;
  int16_t visibility_ = 0;

  forms::Frame3D* FrameTableSeats_;
  forms::Frame3D* FrameSplitLimit_;
  forms::Frame3D* FrameTenSplits_;
  forms::Frame3D* WLFrame1_;
  forms::CheckBox* chkRetractablePenetration_;
  forms::ControlArray<forms::OptionButton> optTableSeats{"optTableSeats"};
  forms::ControlArray<forms::OptionButton> optSplitLimit{"optSplitLimit"};
  forms::ControlArray<forms::OptionButton> optTenSplits{"optTenSplits"};
  forms::ControlArray<forms::OptionButton> optVisibility{"optVisibility"};
};

// The table's minimum and maximum bet, each picked from a fixed list of dollar amounts.
// A let outside its list is ignored; one in it is stored and its button selected, which
// reports the click when the button was not selected. A person's click is reported with
// its amount and stores nothing.
class MinMaxSettings : public forms::UserControl {
  Q_OBJECT

 public:
  explicit MinMaxSettings(QWidget* parent = nullptr);

  int16_t MaximumBet() const { return maximumBet_; }
  void MaximumBet(int16_t v);
  // 50, 100, 200, 300, 500, 1000, 2000, 3000, 5000 or 10000.
  bool MaximumBetIsValid(int16_t MaximumBetValue) const;
  int16_t MinimumBet() const { return minimumBet_; }
  void MinimumBet(int16_t v);
  // 1, 2, 3, 5, 10, 15, 25, 50, 100 or 500.
  bool MinimumBetIsValid(int16_t MinimumBetValue) const;

 signals:
  void MaximumBetChanged(int16_t& ChangedTo);
  void MinimumBetChanged(int16_t& ChangedTo);

 private:
  int16_t maximumBet_ = 0;
  int16_t minimumBet_ = 0;

  forms::Frame3D* frameMinMaxButtons_;
  forms::Panel3D* panelMinimumBet_;
  forms::Panel3D* panelMaximumBet_;
  forms::ControlArray<forms::OptionButton> optTableMinimum{"optTableMinimum"};
  forms::ControlArray<forms::OptionButton> optTableMaximum{"optTableMaximum"};
};

}  // namespace draventh
