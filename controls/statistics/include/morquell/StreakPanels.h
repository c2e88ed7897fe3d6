#pragma once
// How often a player won or lost 2, 3, 4 and 5 or more hands in a row. `WinLose` is one
// column of the four streak lengths (wins, losses, or the one over the other);
// `WinLoseTRIO` puts the three columns side by side and fills them from two arrays of
// streak counts and a round count, as raw counts or as shares of the rounds.
//
// Design: `WinLose` 2160 x 1710 twips; `WinLoseTRIO` 6480 x 1710, each column a third of
// its width and its whole height.
#include <array>
#include <cstdint>
#include <string>

#include "forms/controlarray.h"
#include "forms/label.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "rt/array.h"

namespace morquell {

enum class WinLoseControlPossibilities : int32_t {
  aWinStreakControl = 1,
  aLoseStreakControl = 2,
  aStreakRatioControl = 3,
};

enum class WinLoseDataDisplayPossibilities : int32_t {
  DisplayStreaksAsPercentages = 1,
  DisplayStreaksAsRawData = 3,
};

// One column: a panel captioned by the column's type, and for each streak length 2 to 5
// its number and the value shown. Widening the control spreads the labels in proportion.
class WinLose : public forms::UserControl {
  Q_OBJECT

 public:
  explicit WinLose(QWidget* parent = nullptr);

  // 0 until the saved properties are read. The let stores, signals and captions the
  // panel: "Win-Streak Results", "Lose-Streak Results" or "Win/Lose Ratio"; another value
  // leaves the caption as it is.
  WinLoseControlPossibilities ControlType() const { return controlType_; }
  void ControlType(WinLoseControlPossibilities v);
  // The value shown for streak length WhichStreak, 2 to 5; another length raises 340.
  std::string StreakText(int16_t WhichStreak) const;
  void StreakText(int16_t WhichStreak, const std::string& v);

  // "ControlType", read with default 1 and always written; a load captions the panel.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 protected:
  // The panel takes the inner width; each label goes to its left at creation times the
  // present width over the width at creation.
  void Resize() override;

 private:
  static const forms::PropertyTable<WinLose>& Properties();
  void CaptionThePanel();

  forms::Panel3D* panelStatistics_ = nullptr;
  forms::ControlArray<forms::Label> lblStreakNo_{"lblStreakNo"};
  forms::ControlArray<forms::Label> lblStreakCount_{"lblStreakCount"};
  float widthAtCreation_ = 0;
  // Left edges at creation of elements 2 to 5.
  std::array<float, 4> numberLeft_{};
  std::array<float, 4> countLeft_{};
  WinLoseControlPossibilities controlType_ = static_cast<WinLoseControlPossibilities>(0);
};

// Win streaks, lose streaks and their ratio. The data handed in is kept until new data
// comes; only Refresh shows it.
class WinLoseTRIO : public forms::UserControl {
  Q_OBJECT

 public:
  explicit WinLoseTRIO(QWidget* parent = nullptr);

  // "##0.00%": 0.125 gives 12.50%.
  std::string DisplayPercent(float PercentValue) const;
  // 0 when made; the let only stores (not saved).
  WinLoseDataDisplayPossibilities DisplayType() const { return displayType_; }
  void DisplayType(WinLoseDataDisplayPossibilities v) { displayType_ = v; }
  // Copies both arrays with their bounds and keeps the round count; shows nothing.
  void HereIsTheRawData(const rt::Array<int32_t>& WinStreakData, const rt::Array<int32_t>& LoseStreakData,
                        int32_t RoundCount);
  // Shows the kept data for the win array's streak lengths that have a row (2 to 5):
  // raw counts (and their ratio as "0.0000") with the raw display or no rounds, else
  // shares of the rounds (and the ratio) as percentages with the percentage display;
  // another display type shows nothing. A lose count the lose array lacks reads 0, and a
  // zero lose count shows a zero ratio.
  void Refresh();

  WinLose& WinStreaks() const { return *WinStreaks_; }
  WinLose& LoseStreaks() const { return *LoseStreaks_; }
  WinLose& WinLoseRatio() const { return *WinLoseRatio_; }

 protected:
  void Resize() override;

 private:
  WinLose* WinStreaks_ = nullptr;
  WinLose* LoseStreaks_ = nullptr;
  WinLose* WinLoseRatio_ = nullptr;
  rt::Array<int32_t> win_;
  rt::Array<int32_t> lose_;
  int32_t roundCount_ = 0;
  WinLoseDataDisplayPossibilities displayType_ = static_cast<WinLoseDataDisplayPossibilities>(0);
};

}  // namespace morquell
