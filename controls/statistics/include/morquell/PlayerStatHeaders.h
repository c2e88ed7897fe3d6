#pragma once
// The small statistics panels that the host fills directly:
//   PlayerStatHeader    table, seat, player, strategies, hands and rounds played
//   PlayerStatHeaderM   player and the two strategies
//   CardFollowsData     one cards-follow-cards result; its size is fixed at 6585 x 735
//   OffTheTopStats      first-round-after-the-shuffle results in labels the host writes
//   StiffHandStats      wins and losses as shares of the stiff hands
//   SpecialBetPercents  captions and placeholders only
// All labels are in Comic Sans MS.
#include <cstdint>
#include <string>

#include "forms/controlarray.h"
#include "forms/frame3d.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/textbox.h"
#include "forms/usercontrol.h"
#include "lumarick/Records.h"

namespace morquell {

// 10140 x 720 twips.
class PlayerStatHeader : public forms::UserControl {
  Q_OBJECT

 public:
  explicit PlayerStatHeader(QWidget* parent = nullptr);

  // Copies the record; name and strategies as given, the seat "0", the table "00", hands
  // and rounds "##,###,###".
  void DisplayThisHeader(const lumarick::StatHeaderData& HeaderData);
  void HeaderData(const lumarick::StatHeaderData& v) { DisplayThisHeader(v); }

 signals:
  void WasDoubleClicked();

 private:
  lumarick::StatHeaderData data_;
  forms::Panel3D* panelVitalStatistics_;
  forms::ControlArray<forms::Label> PlayerStat_{"PlayerStat"};
  forms::TextBox *dataTableNumber_, *dataSeatNumber_, *dataPlayerName_, *dataPlayingStrategy_, *dataBettingStrategy_;
  forms::Label *dataHandsPlayed_, *dataRoundsPlayed_;
};

// 7500 x 720 twips.
class PlayerStatHeaderM : public forms::UserControl {
  Q_OBJECT

 public:
  explicit PlayerStatHeaderM(QWidget* parent = nullptr);

  // Copies the record and shows the name and the two strategies as given.
  void DisplayThisHeader(const lumarick::MiniStatHeaderData& HeaderData);
  void HeaderData(const lumarick::MiniStatHeaderData& v) { DisplayThisHeader(v); }

 signals:
  void WasDoubleClicked();

 private:
  lumarick::MiniStatHeaderData data_;
  forms::Panel3D* panelVitalStatistics_;
  forms::ControlArray<forms::Label> PlayerStat_{"PlayerStat"};
  forms::TextBox *dataPlayerName_, *dataPlayingStrategy_, *dataBettingStrategy_;
};

enum class CardFollowsCardDataPossibilities : int32_t {
  statsNoCardsFollowsData = 0,
  statsLowCardsFollowLowCards = 1,
  statsMidCardsFollowMidCards = 2,
  statsHighCardsFollowHighCards = 3,
  statsRandomCardsFollowRandomCards = 4,
};

class CardFollowsData : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CardFollowsData(QWidget* parent = nullptr);

  // The let stores, signals "ControlType" and captions the frame.
  CardFollowsCardDataPossibilities ControlType() const { return controlType_; }
  void ControlType(CardFollowsCardDataPossibilities v);
  // The frame's caption for types 1 to 4; any other type leaves it.
  void DisplayControlData();
  void CardFollowsMeanMode(const std::string& v) { labelMeanMode_->Caption(v); }
  void CardFollowsMode(const std::string& v) { labelFollowsMode_->Caption(v); }
  void CardFollowsPercent(const std::string& v) { labelFollowsPercent_->Caption(v); }
  // Shown "#0".
  void CardClumpLongest(int16_t v);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 private:
  CardFollowsCardDataPossibilities controlType_{};
  forms::Frame3D* frameCardFollowsData_;
  forms::Label *labelFollowsData_, *labelFollowsPercent_, *labelFollowsMode_, *labelMeanMode_;
  forms::Label *labelLongestData_, *labelLongestPercent_;
};

enum class ControlTypePossibilities : int32_t {
  unknownType = 0,
  aVerticalControl = 1,
  aHorizontalControl = 2,
};

namespace detail {

// The three-row panel that the off-the-top and the stiff-hand panels share: captions
// HeaderOffTheTop 1 to 3 over the value labels.
class ThreeFigurePanel : public forms::UserControl {
  Q_OBJECT

 protected:
  ThreeFigurePanel(QWidget* parent, const char* caption, int width, int height);

  forms::Panel3D* statPanel_;
  forms::ControlArray<forms::Label> HeaderOffTheTop_{"HeaderOffTheTop"};
  forms::Label *labelOffTopWinPercent_, *labelOffTopLosePercent_, *labelOffTopNetCount_;
};

}  // namespace detail

// Design: horizontal, 4950 x 1110 twips.
class OffTheTopStats : public detail::ThreeFigurePanel {
  Q_OBJECT

 public:
  explicit OffTheTopStats(QWidget* parent = nullptr);

  // The let stores, signals "ControlType" and lays out: vertical 2250 x 2175, horizontal
  // 4950 x 1110, the control taking the panel's size; the labels then stand in one
  // column at left 600. Any other type changes no size or place.
  ControlTypePossibilities ControlType() const { return controlType_; }
  void ControlType(ControlTypePossibilities v);
  // The value labels themselves: the host writes into them.
  forms::Label* OffTopLosePercent() const { return labelOffTopLosePercent_; }
  forms::Label* OffTopNetPercent() const { return labelOffTopNetCount_; }
  forms::Label* OffTopWinPercent() const { return labelOffTopWinPercent_; }

  // A load stores the type (default horizontal) without laying out.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 private:
  ControlTypePossibilities controlType_ = ControlTypePossibilities::aHorizontalControl;
};

// 4950 x 1500 twips.
class StiffHandStats : public detail::ThreeFigurePanel {
  Q_OBJECT

 public:
  explicit StiffHandStats(QWidget* parent = nullptr);

  // Stores and shows the three values: the count "##,###,###", wins and losses as shares
  // of it "#0.00%". A count of 0 changes nothing: StiffHandCountIsZero, then error 11
  // "Stiff hand count is zero" from "StiffHandStats".
  void StiffWinData(int32_t StiffHands, int32_t StiffWins, int32_t StiffLosses);

 signals:
  void StiffHandCountIsZero();

 private:
  int32_t stiffHands_ = 0, stiffWins_ = 0, stiffLosses_ = 0;
  forms::ControlArray<forms::OptionButton> optionStiffHandType_{"optionStiffHandType"};
};

// 4950 x 1500 twips; no members.
class SpecialBetPercents : public forms::UserControl {
  Q_OBJECT

 public:
  explicit SpecialBetPercents(QWidget* parent = nullptr);

 private:
  forms::Panel3D* statPanel_;
  forms::ControlArray<forms::Label> PlayerStat_{"PlayerStat"};
};

}  // namespace morquell
