#pragma once
// Seat by seat, how the table fared round after round: a seat marker (empty, plus or
// minus), the table outline with seven markers, and the display that marks the seats
// from each round record and counts rounds, high upcards, dealer breaks and the table's
// bias. The display also keeps a tally of hands by total, with its own flood bar.
#include <QPixmap>
#include <array>
#include <cstdint>
#include <memory>

#include "forms/combobox.h"
#include "forms/controlarray.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "harrowel/IntegerData.h"
#include "harrowel/LongData.h"
#include "zorvanth/MelvoInfo.h"

namespace zorvanth {

enum class WinLoseButtonPossibilities : int32_t {
  anUnknownWinLoseButton = 0, aPlusWinLoseButton = 1, aMinusWinLoseButton = 2,
};

enum class WinLoseSeatPossibilities : int32_t {
  noWinLoseSeat = 0, WinLoseSeat1 = 1, WinLoseSeat2 = 2, WinLoseSeat3 = 3, WinLoseSeat4 = 4, WinLoseSeat5 = 5,
  WinLoseSeat6 = 6, WinLoseSeat7 = 7, WinLoseSeat8 = 8, WinLoseSeat9 = 9, WinLoseSeat10 = 10, WinLoseSeat11 = 11,
  WinLoseSeat12 = 12, theMaximumPlayerSeats = 7, theTopEndMaximumPlayerSeats = 12,
};

enum class PlayerHandTotalPossibilities : int32_t {
  anUnknownPlayerHandTotal = 0, aPlayerHandOf17 = 17, aPlayerHandOf18 = 18, aPlayerHandOf19 = 19,
  aPlayerHandOf20 = 20, aPlayerHandOf21 = 21, aPlayerHandBlackjack = 22, aPlayerHandBreakOccured = 23,
};

// Declared beside the track-rounds choices; read by nothing.
enum class RoundModuloPossibilities : int32_t {
  Modulo10Conversion = 10, Modulo10Rounds = 1, Modulo20Rounds = 2, Modulo30Rounds = 3, Modulo40Rounds = 4,
  Modulo50Rounds = 5, Modulo60Rounds = 6, Modulo70Rounds = 7, Modulo80Rounds = 8, Modulo90Rounds = 9,
  Modulo99Rounds = 10,
};

// The library's hidden form that holds the three marker pictures; made by the first
// use, shared by every marker, never shown, dropped by the process reset.
class HalvexGoodies : public forms::Form {
  Q_OBJECT

 public:
  HalvexGoodies();
  static HalvexGoodies& Instance();

  forms::Image& imageEmptyPlayerButton() const { return *empty_; }
  forms::Image& imagePlusButton() const { return *plus_; }
  forms::Image& imageMinusButton() const { return *minus_; }

 private:
  forms::Image* empty_;
  forms::Image* plus_;
  forms::Image* minus_;
};

// One seat marker: its picture follows ButtonType (0 empty, 1 plus, 2 minus; any other
// value is kept and leaves the picture as it was).
class PlayerWinLoseButton : public forms::UserControl {
  Q_OBJECT

 public:
  explicit PlayerWinLoseButton(QWidget* parent = nullptr);

  WinLoseButtonPossibilities ButtonType() const { return buttonType_; }
  void ButtonType(WinLoseButtonPossibilities v);
  const QPixmap& Picture() const { return picture_; }

  void ReadProperties(const forms::PropertyBag& PropBag) override { Properties().Read(*this, PropBag); }
  void WriteProperties(forms::PropertyBag& PropBag) override { Properties().Write(*this, PropBag); }
  static const forms::PropertyTable<PlayerWinLoseButton>& Properties();

 signals:
  void WasClicked();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  WinLoseButtonPossibilities buttonType_{};
  QPixmap picture_;
  bool pressed_ = false;
};

// The table outline with seven seat markers. A click on a marker steps its seat value
// 0 -> 1 -> 2 -> 0 and shows it; the seat values outlive a reset of the markers.
class PlayerWinLoseSeats : public forms::UserControl {
  Q_OBJECT

 public:
  explicit PlayerWinLoseSeats(QWidget* parent = nullptr);

  // Markers 1..7 (340 for any other).
  WinLoseButtonPossibilities ButtonType(WinLoseSeatPossibilities WhichSeat) const;
  void ButtonType(WinLoseSeatPossibilities WhichSeat, WinLoseButtonPossibilities v);
  // Seats 1..7 (9 for any other).
  int16_t PlayerSeatValue(WinLoseSeatPossibilities WhichSeat) const;
  void PlayerSeatValue(WinLoseSeatPossibilities WhichSeat, int16_t v);
  // Empties the markers; the seat values stay.
  void ResetYourSelf();

  // Reading runs ResetYourSelf; nothing is written.
  void ReadProperties(const forms::PropertyBag&) override { ResetYourSelf(); }

  PlayerWinLoseButton& Marker(int16_t seat) const { return PlayerSeat(seat); }

 signals:
  // Declared; never raised.
  void FeltlWasClicked();
  void aSeatWasClicked(int16_t ClickedSeat);

 private:
  void SeatClicked(int16_t seat);
  harrowel::IntegerData& Seat(WinLoseSeatPossibilities WhichSeat) const;

  forms::Image* imageTableFeltOutline_;
  forms::ControlArray<PlayerWinLoseButton> PlayerSeat{"PlayerSeat"};
  mutable std::array<harrowel::IntegerData, 7> seatValues_{};
};

class PlayerWinLoseDisplay : public forms::UserControl {
  Q_OBJECT

 public:
  explicit PlayerWinLoseDisplay(QWidget* parent = nullptr);

  // The hand tally: totals 17..23 are counted, any other is ignored.
  void aHandOfHappened(PlayerHandTotalPossibilities aHandOf);
  // Shows the tally's average on the flood bar (a blackjack weighs 22, a break counts in
  // the divisor only).
  void DisplayEndingTotalBar();
  // Hands counted for a total 17..23 (9 for any other).
  int32_t HandOccurances(int32_t forThisHand) const;
  int32_t HandOccuranceValue(int32_t forThisHand) const { return HandOccurances(forThisHand); }
  // Takes one round: marks seats 1..7 by their outcomes and counts.
  void HereIsAMelvoInformationBlock(const std::shared_ptr<aMelvoInfoEntry>& theMelvoEntry);
  // Zeroes the round counters and empties the markers; the round list and the hand
  // tally stay.
  void ResetYourSelf();
  // Walks the round list; changes nothing shown.
  void UpdateYourDisplay();

  // Reading selects "Last 20" and runs ResetYourSelf; nothing is written.
  void ReadProperties(const forms::PropertyBag& PropBag) override;

  int16_t TrackRounds() const { return trackRounds_; }
  int32_t NumberOfRounds() const { return rounds_->NumberOfMelvoEntries(); }
  float Average() const;
  PlayerWinLoseSeats& Seats() const { return *PlayerSeat_; }
  forms::Panel3D& Bar() const { return *panelWinLoseDisplay_; }

 signals:
  void FeltWasClicked();
  void PanelWasClicked();

 private:
  void ShowCounts(const aMelvoInfoEntry& entry);
  void TrackRoundsChosen();

  PlayerWinLoseSeats* PlayerSeat_;
  forms::Label* labelUPcardData_;
  forms::Label* labelRoundsCounted_;
  forms::Label* labelBreakCount_;
  forms::Label* labelBias_;
  forms::Label* labelNumberValue_;
  forms::ComboBox* comboTrackRounds_;
  forms::Panel3D* panelWinLoseDisplay_;

  std::shared_ptr<aBunchOfMelvoInfoEntries> rounds_ = std::make_shared<aBunchOfMelvoInfoEntries>();
  harrowel::IntegerData roundCount_;
  harrowel::IntegerData highUpcards_;
  harrowel::IntegerData breaks_;
  harrowel::IntegerData bias_;
  int16_t trackRounds_ = 1;
  harrowel::LongData hands_;
  std::array<harrowel::IntegerData, 7> handTotals_{};
};

}  // namespace zorvanth
