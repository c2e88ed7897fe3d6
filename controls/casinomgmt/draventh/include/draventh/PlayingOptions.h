#pragma once
// A host's playing options: fourteen check boxes, how many last cards to show before a
// shuffle and which upcard to force on the dealer. The panel keeps no state of its own:
// each property reads or sets its box or button, and each click is reported (setting a
// box or button from code reports it too); the host reads the new state back.
#include <array>
#include <cstdint>

#include "forms/checkbox.h"
#include "forms/controlarray.h"
#include "forms/frame3d.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"

namespace draventh {

class PlayingOptions : public forms::UserControl {
  Q_OBJECT

 public:
  explicit PlayingOptions(QWidget* parent = nullptr);

  // The boxes, in their order on the panel.
  enum class Option : int {
    AllowToking,
    AutoStand,
    BurnCardNewDealer,
    CasinoMode,
    CritiqueMode,
    FastDeal,
    FastPickup,
    NoVisualMode,
    PauseMode,
    PickupBreakCards,
    QuickPayoffs,
    SequentialBets,
    SimulationMode,
    UseRandomShuffle,
  };
  static constexpr int kOptions = 14;

  // Each box: ticked reads true; true ticks it, false clears it.
  bool AllowToking() const { return Ticked(Option::AllowToking); }
  void AllowToking(bool v) { Tick(Option::AllowToking, v); }
  // Whether the toking box takes input.
  bool AllowTokingEnabled() const;
  void AllowTokingEnabled(bool v);
  bool AutoStand() const { return Ticked(Option::AutoStand); }
  void AutoStand(bool v) { Tick(Option::AutoStand, v); }
  bool BurnCardNewDealer() const { return Ticked(Option::BurnCardNewDealer); }
  void BurnCardNewDealer(bool v) { Tick(Option::BurnCardNewDealer, v); }
  bool CasinoMode() const { return Ticked(Option::CasinoMode); }
  void CasinoMode(bool v) { Tick(Option::CasinoMode, v); }
  bool CritiqueMode() const { return Ticked(Option::CritiqueMode); }
  void CritiqueMode(bool v) { Tick(Option::CritiqueMode, v); }
  bool FastDeal() const { return Ticked(Option::FastDeal); }
  void FastDeal(bool v) { Tick(Option::FastDeal, v); }
  bool FastPickup() const { return Ticked(Option::FastPickup); }
  void FastPickup(bool v) { Tick(Option::FastPickup, v); }
  // Whether element WhichUpcard (0 to 5) is selected; true selects it, false clears it.
  // Another element raises 340.
  bool LastCards(int16_t WhichUpcard) const;
  void LastCards(int16_t WhichUpcard, bool v);
  bool NoVisualMode() const { return Ticked(Option::NoVisualMode); }
  void NoVisualMode(bool v) { Tick(Option::NoVisualMode, v); }
  bool PauseMode() const { return Ticked(Option::PauseMode); }
  void PauseMode(bool v) { Tick(Option::PauseMode, v); }
  bool PickupBreakCards() const { return Ticked(Option::PickupBreakCards); }
  void PickupBreakCards(bool v) { Tick(Option::PickupBreakCards, v); }
  bool QuickPayoffs() const { return Ticked(Option::QuickPayoffs); }
  void QuickPayoffs(bool v) { Tick(Option::QuickPayoffs, v); }
  bool SequentialBets() const { return Ticked(Option::SequentialBets); }
  void SequentialBets(bool v) { Tick(Option::SequentialBets, v); }
  bool SimulationMode() const { return Ticked(Option::SimulationMode); }
  void SimulationMode(bool v) { Tick(Option::SimulationMode, v); }
  // Whether the blind-simulation box takes input.
  bool SimulationModeEnabled() const;
  void SimulationModeEnabled(bool v);
  // As LastCards, for the upcard elements 0 to 11.
  bool UpcardValue(int16_t WhichUpcard) const;
  void UpcardValue(int16_t WhichUpcard, bool v);
  bool UseRandomShuffle() const { return Ticked(Option::UseRandomShuffle); }
  void UseRandomShuffle(bool v) { Tick(Option::UseRandomShuffle, v); }

 signals:
  void AllowTokingClicked();
  void AutoStandClicked();
  void BurnCardNewDealerClicked();
  void CasinoModeClicked();
  void CritiqueModeClicked();
  void FastDealClicked();
  void FastPickupClicked();
  void NoVisualModeClicked();
  void PauseModeClicked();
  void PickupBreakCardsClicked();
  void QuickPayoffsClicked();
  void SequentialBetsClicked();
  void SimulationModeClicked();
  void UseRandomShuffleClicked();
  void LastCardsClicked(int16_t Index);
  void UpcardValueClicked(int16_t Index);

 protected:
  void Resize() override;

 private:
  bool Ticked(Option o) const;
  void Tick(Option o, bool v);

  forms::Panel3D* panelPlayingOptions_ = nullptr;
  std::array<forms::CheckBox*, kOptions> boxes_{};
  forms::CheckBox* chk3dSequentialBets_;
  forms::Frame3D* frameShowLastCards_;
  forms::Frame3D* frameDealersUpcard_;
  forms::ControlArray<forms::OptionButton> optLastCards{"optLastCards"};
  forms::ControlArray<forms::OptionButton> optUpcardValue{"optUpcardValue"};
};

}  // namespace draventh
