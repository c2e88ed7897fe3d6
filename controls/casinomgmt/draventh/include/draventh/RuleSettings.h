#pragma once
// The basic blackjack rules of one table: which totals may be doubled, doubling after a
// split and on three or more cards, drawing to and re-splitting aces, the dealer's soft 17
// and pushes, the surrender rule and what a blackjack pays. A host hands it a rules object
// to show or sets each rule; every change, by a click or by the host, is reported.
#include <cstdint>
#include <memory>

#include "forms/checkbox.h"
#include "forms/controlarray.h"
#include "forms/design.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "forms/propertytable.h"
#include "forms/usercontrol.h"
#include "noxwell/BlackjackTableRules.h"

namespace draventh {

class RuleSettings : public forms::UserControl {
  Q_OBJECT

 public:
  explicit RuleSettings(QWidget* parent = nullptr);

  // The payout stored last (by a selected button, or 7, which has no button).
  noxwell::ruleBlackjacksPAY BlackjackPays() const { return blackjackPays_; }
  // Clears the payout buttons and selects the value's, which stores it and raises
  // BlackjacksPayClicked; a value without a payout (4, 5, or outside 0 to 8) selects 3:2.
  // 7 is stored with every button clear and raises nothing.
  void BlackjackPays(noxwell::ruleBlackjacksPAY v);
  // Each yes/no rule lives in its box; a let that changes the box raises its event.
  bool DealerHitsSoft17() const;
  void DealerHitsSoft17(bool v);
  bool DealerTakesPushes() const;
  void DealerTakesPushes(bool v);
  bool DoubleAfterSplit() const;
  void DoubleAfterSplit(bool v);
  bool DoubleAny2Cards() const;
  void DoubleAny2Cards(bool v);
  bool DoubleOn3PlusCards() const;
  void DoubleOn3PlusCards(bool v);
  bool DoubleOnHard9() const;
  void DoubleOnHard9(bool v);
  bool DoubleOnHard10() const;
  void DoubleOnHard10(bool v);
  bool DoubleOnHard11() const;
  void DoubleOnHard11(bool v);
  bool DrawToSplitAces() const;
  void DrawToSplitAces(bool v);
  bool Enabled() const { return isEnabled(); }
  void Enabled(bool v);
  // Keeps the rules object (it is only read) and shows it: one event for each rule that
  // differs from what the panel showed. An empty object raises 91 at the first rule read.
  void HereIsTheBlackjackTableRulesData(const std::shared_ptr<noxwell::BlackjackTableRules>& theRules);
  // True disables the whole control and shows the no-drop pointer over it.
  bool ReadOnly() const { return !isEnabled(); }
  void ReadOnly(bool v);
  bool ReSplitAces() const;
  void ReSplitAces(bool v);
  // The surrender rule stored last.
  noxwell::ruleSurrenderPossibilities Surrender() const { return surrender_; }
  // A value outside 0 to 3 becomes 0; its button is selected, which raises SurrenderClicked.
  // 3 has no button: it is stored with every button clear and raises nothing.
  void Surrender(noxwell::ruleSurrenderPossibilities v);

  // The rules object held (nullptr until one is handed in).
  const std::shared_ptr<noxwell::BlackjackTableRules>& HeldRules() const { return rules_; }

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 signals:
  // The stored payout and surrender rule themselves: a handler that assigns to them
  // changes what BlackjackPays and Surrender read afterwards.
  void BlackjacksPayClicked(noxwell::ruleBlackjacksPAY& BlackjackValue);
  void DealerHitsSoft17Clicked(bool ClickValue);
  void DealerTakesPushesClicked(bool ClickValue);
  void Double3PlusClicked(bool ClickValue);
  void DoubleAfterSplitClicked(bool ClickValue);
  // Declared for hosts that bind it; never raised.
  void DoubleAfterSplited(bool ClickValue);
  void DoubleAny2CardsClicked(bool ClickValue);
  void DoubleHard10Clicked(bool ClickValue);
  void DoubleHard11Clicked(bool ClickValue);
  void DoubleHard9Clicked(bool ClickValue);
  void DrawToSplitAcesClicked(bool ClickValue);
  void ResplitAcesClicked(bool ClickValue);
  void SurrenderClicked(noxwell::ruleSurrenderPossibilities& SurrenderIndex);

 protected:
  void Resize() override;

 private:
  static const forms::PropertyTable<RuleSettings>& Properties();
  forms::CheckBox* MakeBox(forms::Panel3D* panel, const char* name, forms::TwipsRect place, const char* caption,
                           const char* toolTip, void (RuleSettings::*event)(bool));
  static void Tick(forms::CheckBox* box, bool v) { box->Value(v ? 1 : 0); }

  std::shared_ptr<noxwell::BlackjackTableRules> rules_;
  noxwell::ruleBlackjacksPAY blackjackPays_ = noxwell::ruleBlackjacksPAY::BJPaysEvenMoney;
  noxwell::ruleSurrenderPossibilities surrender_ = noxwell::ruleSurrenderPossibilities::SurrenderNotAllowed;

  forms::Panel3D* panelDoubleDown_ = nullptr;
  forms::Panel3D* panelSplitOptions_ = nullptr;
  forms::Panel3D* panelDealerOptions_ = nullptr;
  forms::Panel3D* panelBlackjackPays_ = nullptr;
  forms::Panel3D* panelSurrenderOptions_ = nullptr;
  forms::CheckBox* chkDDAS_ = nullptr;
  forms::CheckBox* chkDouble3Plus_ = nullptr;
  forms::CheckBox* chkDoubleAny2Cards_ = nullptr;
  forms::CheckBox* chkDoubleHard11_ = nullptr;
  forms::CheckBox* chkDoubleHard10_ = nullptr;
  forms::CheckBox* chkDoubleHard9_ = nullptr;
  forms::CheckBox* chkDrawtoSplitAces_ = nullptr;
  forms::CheckBox* chkResplitAces_ = nullptr;
  forms::CheckBox* chkDealerTakesPushes_ = nullptr;
  forms::CheckBox* chkDealerHitsSoft17_ = nullptr;
  forms::ControlArray<forms::OptionButton> optSurrender{"optSurrender"};
  forms::ControlArray<forms::OptionButton> optBJPays{"optBJPays"};
};

}  // namespace draventh
