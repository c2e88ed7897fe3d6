#pragma once
// The decision register with a verdict line under it that says in words what the play
// should have been. Every member is the embedded register's.
#include <cstdint>

#include "forms/label.h"
#include "forms/usercontrol.h"
#include "kelvadrin/DecisionRegister.h"

namespace kelvadrin {

class DecisionRegiLOG : public forms::UserControl {
  Q_OBJECT

 public:
  explicit DecisionRegiLOG(QWidget* parent = nullptr);

  // After the register, sets the verdict line ("???" for a value it does not know).
  void AfterAdvice(AfterAdvicePossibilities v);
  void DisplayTheDrillResults(int16_t& theNumberOfDecisions, int16_t& theNumberOfCorrectDecisions);
  int16_t NumberOfBreakDecisions() const { return DecisionRegister_->NumberOfBreakDecisions(); }
  void NumberOfBreakDecisions(int16_t v) { DecisionRegister_->NumberOfBreakDecisions(v); }
  int16_t NumberOfCorrectDecisions() const { return DecisionRegister_->NumberOfCorrectDecisions(); }
  void NumberOfCorrectDecisions(int16_t v) { DecisionRegister_->NumberOfCorrectDecisions(v); }
  int16_t NumberOfDecisions() const { return DecisionRegister_->NumberOfDecisions(); }
  void NumberOfDecisions(int16_t v) { DecisionRegister_->NumberOfDecisions(v); }
  // The verdict line keeps its text.
  void ResetDecisionData() { DecisionRegister_->ResetDecisionData(); }
  void SetupStatisticsBox(bool& BreakDecisions) { DecisionRegister_->SetupStatisticsBox(BreakDecisions); }
  DecisionRegisterType TypeOfDecisionRegister() const { return DecisionRegister_->TypeOfDecisionRegister(); }
  void TypeOfDecisionRegister(DecisionRegisterType v) { DecisionRegister_->TypeOfDecisionRegister(v); }

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void InitProperties() override;

 private:
  DecisionRegister* DecisionRegister_;
  forms::Label* labelTheShouldRecommendation_;
};

}  // namespace kelvadrin
