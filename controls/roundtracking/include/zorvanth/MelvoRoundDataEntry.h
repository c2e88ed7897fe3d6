#pragma once
// One round as it is entered, on one line: the round number, the dealer's upcard and
// ending total, and for seven seats whether the seat was idle, lost or won. The host sets
// the values (or loads them); GiveMeYourData turns them into a new round record. The
// boxes only show the values: a pick made in them changes nothing. Two check boxes show
// one on/off state, Enabled.
#include <array>
#include <cstdint>
#include <memory>

#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/controlarray.h"
#include "forms/label.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "zorvanth/MelvoInfo.h"

namespace zorvanth {

enum class MelvoPlayerWinLosePosibilities : int32_t {
  MelvoPlayerIsIdle = 0, MelvoPlayerLoses = 1, MelvoPlayerWins = 2, MelvoMaxPlayerSeats = 10,
};

enum class MelvoEnableabilityPossibilities : int32_t { isNotEnabled = 0, isEnabled = 1 };

class MelvoRoundDataEntry : public forms::UserControl {
  Q_OBJECT

 public:
  explicit MelvoRoundDataEntry(QWidget* parent = nullptr);

  // Each let stores the value first; a value the box has no position for then raises 380
  // (-1 clears the box).
  MelvoEndingTotal DealerEndingTotal() const { return dealerEndingTotal_; }
  void DealerEndingTotal(MelvoEndingTotal v);
  UpcardDefinitionPossibilities DealerUpcard() const { return dealerUpcard_; }
  void DealerUpcard(UpcardDefinitionPossibilities v);
  // The value of check box 1; the let sets both (380 outside 0..2).
  MelvoEnableabilityPossibilities Enabled() const;
  void Enabled(MelvoEnableabilityPossibilities v);
  // A new round record from the values (not from the boxes).
  std::shared_ptr<aMelvoInfoEntry> GiveMeYourData() const;
  // Seats 1..7.
  MelvoPlayerWinLosePosibilities PlayerWinLose(int16_t seat) const;
  void PlayerWinLose(int16_t seat, MelvoPlayerWinLosePosibilities v);
  MelvoPlayerWinLosePosibilities Player1WinLose() const { return PlayerWinLose(1); }
  void Player1WinLose(MelvoPlayerWinLosePosibilities v) { PlayerWinLose(1, v); }
  MelvoPlayerWinLosePosibilities Player2WinLose() const { return PlayerWinLose(2); }
  void Player2WinLose(MelvoPlayerWinLosePosibilities v) { PlayerWinLose(2, v); }
  MelvoPlayerWinLosePosibilities Player3WinLose() const { return PlayerWinLose(3); }
  void Player3WinLose(MelvoPlayerWinLosePosibilities v) { PlayerWinLose(3, v); }
  MelvoPlayerWinLosePosibilities Player4WinLose() const { return PlayerWinLose(4); }
  void Player4WinLose(MelvoPlayerWinLosePosibilities v) { PlayerWinLose(4, v); }
  MelvoPlayerWinLosePosibilities Player5WinLose() const { return PlayerWinLose(5); }
  void Player5WinLose(MelvoPlayerWinLosePosibilities v) { PlayerWinLose(5, v); }
  MelvoPlayerWinLosePosibilities Player6WinLose() const { return PlayerWinLose(6); }
  void Player6WinLose(MelvoPlayerWinLosePosibilities v) { PlayerWinLose(6, v); }
  MelvoPlayerWinLosePosibilities Player7WinLose() const { return PlayerWinLose(7); }
  void Player7WinLose(MelvoPlayerWinLosePosibilities v) { PlayerWinLose(7, v); }
  int16_t RoundNumber() const { return roundNumber_; }
  void RoundNumber(int16_t v);

  // Reading stores the values (announcing nothing), then refreshes the display.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;
  static const forms::PropertyTable<MelvoRoundDataEntry>& Properties();

 private:
  void RefreshDisplay();
  void Announce(const std::string& name) { emit PropertyChanged(QString::fromStdString(name)); }
  void BoxClicked(int16_t index);

  forms::Label* labelRoundNumber_;
  forms::ComboBox* comboDealerUpcard_;
  forms::ComboBox* comboDealerEndTotal_;
  forms::ControlArray<forms::ComboBox> comboWinLose{"comboWinLose"};
  forms::ControlArray<forms::CheckBox> checkboxDataEntryEnabled{"checkboxDataEntryEnabled"};

  int16_t roundNumber_ = 0;
  UpcardDefinitionPossibilities dealerUpcard_{};
  MelvoEndingTotal dealerEndingTotal_{};
  std::array<MelvoPlayerWinLosePosibilities, kMelvoSeats> seats_{};
};

}  // namespace zorvanth
