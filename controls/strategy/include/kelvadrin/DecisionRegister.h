#pragma once
// The score board of a decision drill: how many play decisions were made, how many were
// correct and their share, and in its after-advice form the play that was correct. The
// host grades the plays and hands the counts in; the register raises no events.
#include <cstdint>
#include <memory>

#include "forms/controlarray.h"
#include "forms/label.h"
#include "forms/panel3d.h"
#include "forms/usercontrol.h"
#include "harrowel/IntegerData.h"

namespace kelvadrin {

enum class AfterAdvicePossibilities : int32_t {
  afterNoAdvice = 0,
  afterYouShouldaHit = 1,
  afterYouShouldaStood = 2,
  afterYouShouldaSplit = 3,
  afterYouShouldaDoubled = 4,
  afterYouShouldaSurrendered = 5,
  afterYourPlayWasCorrect = 100,
};

enum class DecisionRegisterType : int32_t {
  StandardDecisionRegister = 1,
  AfterAdviceDecisionRegister = 2,
};

class DecisionRegister : public forms::UserControl {
  Q_OBJECT

 public:
  explicit DecisionRegister(QWidget* parent = nullptr);

  // Shows the correct play ("______" for none) in the after-advice row.
  void AfterAdvice(AfterAdvicePossibilities v);
  // Sets the correct count, then the decision count, then refreshes the display.
  void DisplayTheDrillResults(int16_t& theNumberOfDecisions, int16_t& theNumberOfCorrectDecisions);
  // Stored; the break line shows it over the decisions at each refresh.
  int16_t NumberOfBreakDecisions() const;
  void NumberOfBreakDecisions(int16_t v);
  // The lets do not refresh the display.
  int16_t NumberOfCorrectDecisions() const;
  void NumberOfCorrectDecisions(int16_t v);
  int16_t NumberOfDecisions() const;
  void NumberOfDecisions(int16_t v);
  // Zeroes the decision and correct counts and refreshes; the break count stays.
  void ResetDecisionData();
  // Lays the panel out with or without the break line.
  void SetupStatisticsBox(bool& BreakDecisions);
  DecisionRegisterType TypeOfDecisionRegister() const { return type_; }
  // Standard: 1420 twips high; after advice: 1800 and the row shows "______"; other values
  // change nothing.
  void TypeOfDecisionRegister(DecisionRegisterType v);

  // Loading a form with the register makes it a standard register.
  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void InitProperties() override;

 private:
  harrowel::IntegerData& Counter(std::unique_ptr<harrowel::IntegerData>& c) const;
  void Refresh();

  forms::Panel3D* panelDecisionRegister_;
  forms::Label* lblDecisions_;
  forms::Label* theNumberOfDecisions_;
  forms::Label* lblCorrectDecisions_;
  forms::Label* theNumberOfCorrectDecisions_;
  forms::Label* lblBreakDecisions_;
  forms::Label* lblBreakPercent_;
  forms::ControlArray<forms::Label> labelAfterAdvice_{"labelAfterAdvice"};
  // Made on first use.
  mutable std::unique_ptr<harrowel::IntegerData> breaks_, decisions_, correct_;
  DecisionRegisterType type_ = DecisionRegisterType::StandardDecisionRegister;
};

}  // namespace kelvadrin
