#pragma once
// The special blackjack games and side bets a table may offer: a panel of buttons of
// which one can be selected, a titled panel of up to ten lines that state a side bet's
// rules, and that panel preset with the first rule of the Blackjack Switch game.
#include <cstdint>
#include <string>

#include "forms/controlarray.h"
#include "forms/label.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"

namespace draventh {

// One button per game or side bet on one panel, so selecting one clears the others.
// Selecting a button raises its click when it was not selected; only three of the
// buttons report it (Blackjack Switch, Lucky Ladies, Pair Square).
class SpecialButtons : public forms::UserControl {
  Q_OBJECT

 public:
  explicit SpecialButtons(QWidget* parent = nullptr);

  // Each: whether its button is selected; true selects it, false clears it (no event).
  bool rulBlackjackSwitch() const { return Selected(optBlackjackSwitch_); }
  void rulBlackjackSwitch(bool v) { Select(optBlackjackSwitch_, v); }
  bool rulBustBOX() const { return Selected(optBustBox_); }
  void rulBustBOX(bool v) { Select(optBustBox_, v); }
  bool rulLuckyLadies() const { return Selected(optLuckyLadies_); }
  void rulLuckyLadies(bool v) { Select(optLuckyLadies_, v); }
  bool rulMultiAction() const { return Selected(optMultiAction_); }
  void rulMultiAction(bool v) { Select(optMultiAction_, v); }
  bool rulOverUnder() const { return Selected(optOverUnder_); }
  void rulOverUnder(bool v) { Select(optOverUnder_, v); }
  bool rulPlayersChoice() const { return Selected(optPlayersChoice_); }
  void rulPlayersChoice(bool v) { Select(optPlayersChoice_, v); }
  bool rulPairSquare() const { return Selected(optPairSquare_); }
  void rulPairSquare(bool v) { Select(optPairSquare_, v); }
  bool rulRoyalMatch() const { return Selected(optRoyalMatch_); }
  void rulRoyalMatch(bool v) { Select(optRoyalMatch_, v); }
  bool rulSpanish21() const { return Selected(optSpanish21_); }
  void rulSpanish21(bool v) { Select(optSpanish21_, v); }
  bool rulSuperSevens() const { return Selected(optSuperSevens_); }
  void rulSuperSevens(bool v) { Select(optSuperSevens_, v); }

 signals:
  void BlackjackSwitchClicked();
  void BustBOXClicked();         // never raised
  void LuckyLadiesClicked();
  void MultiActionClicked();     // never raised
  void OverUnderClicked();       // never raised
  void PairSquareClicked();
  void PlayersChoiceClicked();   // never raised
  void RoyalMatchClicked();      // never raised
  void Spanish21Clicked();       // never raised
  void SuperSevensClicked();     // never raised

 protected:
  void Resize() override;

 private:
  static bool Selected(const forms::OptionButton* b) { return b->Value(); }
  static void Select(forms::OptionButton* b, bool v) { b->Value(v); }

  forms::Panel3D* panelSpecialBets_ = nullptr;
  forms::OptionButton* optBustBox_;
  forms::OptionButton* optRoyalMatch_;
  forms::OptionButton* optLuckyLadies_;
  forms::OptionButton* optPairSquare_;
  forms::OptionButton* optSpanish21_;
  forms::OptionButton* optMultiAction_;
  forms::OptionButton* optBlackjackSwitch_;
  forms::OptionButton* optPlayersChoice_;
  forms::OptionButton* optOverUnder_;
  forms::OptionButton* optSuperSevens_;
};

enum class SideBetRuleNumberPossibilities : int32_t {
  noSidebetRules = 0,
  SideBetRule1 = 1,
  SideBetRule2 = 2,
  SideBetRule3 = 3,
  SideBetRule4 = 4,
  SideBetRule5 = 5,
  SideBetRule6 = 6,
  SideBetRule7 = 7,
  SideBetRule8 = 8,
  SideBetRule9 = 9,
  SideBetRule10 = 10,
};

// A titled panel of ten rule lines. Line 1 shows "Line-1" at first; lines 2 to 10 and the
// separator above them are hidden. Setting a line shows it for good.
class SideBetRulesPanel : public forms::UserControl {
  Q_OBJECT

 public:
  explicit SideBetRulesPanel(QWidget* parent = nullptr);

  // The text of a line 1 to 10 (hidden or not); "" for any other number, whose let does
  // nothing.
  std::string SideBetRuleText(SideBetRuleNumberPossibilities RuleNumber) const;
  void SideBetRuleText(SideBetRuleNumberPossibilities RuleNumber, const std::string& v);
  std::string SideBetText1() const { return Line(1); }
  void SideBetText1(const std::string& v) { Line(1, v); }
  std::string SideBetText2() const { return Line(2); }
  void SideBetText2(const std::string& v) { Line(2, v); }
  std::string SideBetText3() const { return Line(3); }
  void SideBetText3(const std::string& v) { Line(3, v); }
  std::string SideBetText4() const { return Line(4); }
  void SideBetText4(const std::string& v) { Line(4, v); }
  std::string SideBetText5() const { return Line(5); }
  void SideBetText5(const std::string& v) { Line(5, v); }
  std::string SideBetText6() const { return Line(6); }
  void SideBetText6(const std::string& v) { Line(6, v); }
  std::string SideBetText7() const { return Line(7); }
  void SideBetText7(const std::string& v) { Line(7, v); }
  std::string SideBetText8() const { return Line(8); }
  void SideBetText8(const std::string& v) { Line(8, v); }
  std::string SideBetText9() const { return Line(9); }
  void SideBetText9(const std::string& v) { Line(9, v); }
  std::string SideBetText10() const { return Line(10); }
  void SideBetText10(const std::string& v) { Line(10, v); }
  // The panel's caption.
  std::string SidebetTitle() const { return panelSideBetRules_->Caption(); }
  void SidebetTitle(const std::string& v) { panelSideBetRules_->Caption(v); }

 private:
  std::string Line(int32_t n) const { return SideBetRuleText(static_cast<SideBetRuleNumberPossibilities>(n)); }
  void Line(int32_t n, const std::string& v) { SideBetRuleText(static_cast<SideBetRuleNumberPossibilities>(n), v); }

  forms::Panel3D* panelSideBetRules_;
  forms::ControlArray<forms::Label> lineSideBetDescription{"lineSideBetDescription"};
};

// The rules panel preset, when it reads its properties, with the Blackjack Switch game's
// first rule on line 1.
class BlackjackSwitchRules : public forms::UserControl {
  Q_OBJECT

 public:
  explicit BlackjackSwitchRules(QWidget* parent = nullptr);

  void ReadProperties(const forms::PropertyBag& PropBag) override;

 private:
  SideBetRulesPanel* BlackjackSwitchRules_;
};

}  // namespace draventh
