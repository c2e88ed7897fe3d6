/*
 * Pairs a DecisionRegister with a label below it that states the play that should have been made.
 * AfterAdvice and DisplayTheDrillResults forward to the register, and AfterAdvice also sets and
 * shows the label. Initial setup and loading both force the standard register type, so no stored
 * type is ever read.
 */
#include "kelvadrin/DecisionRegiLOG.h"

#include "forms/design.h"

namespace kelvadrin {

DecisionRegiLOG::DecisionRegiLOG(QWidget* parent) : forms::UserControl(parent) {
  // Sizes are in twips; the label starts at 1380, which overlaps the register's bottom edge (0 +
  // 1420) by 40.
  resize(forms::SizeTwips(3195, 1800));
  DecisionRegister_ = forms::Make<DecisionRegister>(this, "DecisionRegister", {0, 0, 3200, 1420});
  labelTheShouldRecommendation_ =
      forms::Make<forms::Label>(this, "labelTheShouldRecommendation", {0, 1380, 3180, 400});
  auto* l = labelTheShouldRecommendation_;
  l->Caption("What Ya' Shoulda Done!...");
  l->BackColor(0x00FFFFFFu);
  l->ForeColor(0x000080FFu);
  l->BorderStyle(1);
  l->Alignment(forms::LabelAlignment::Center);
  l->Font(std::make_shared<forms::StdFont>("Comic Sans MS", 9.75f, true));
}

void DecisionRegiLOG::AfterAdvice(AfterAdvicePossibilities v) {
  DecisionRegister_->AfterAdvice(v);
  const char* caption = "???";
  switch (v) {
    case AfterAdvicePossibilities::afterYouShouldaHit: caption = "You Shoulda Hit"; break;
    case AfterAdvicePossibilities::afterYouShouldaStood: caption = "You Shoulda Stood"; break;
    case AfterAdvicePossibilities::afterYouShouldaSplit: caption = "You Shoulda Split"; break;
    case AfterAdvicePossibilities::afterYouShouldaDoubled: caption = "You Shoulda Doubled"; break;
    case AfterAdvicePossibilities::afterYouShouldaSurrendered: caption = "You Shoulda Surrendered"; break;
    case AfterAdvicePossibilities::afterYourPlayWasCorrect: caption = "--- Correct! ---"; break;
    default: break;
  }
  labelTheShouldRecommendation_->Caption(caption);
  // The label is shown on every call, and nothing in this control hides it again.
  labelTheShouldRecommendation_->setVisible(true);
}

void DecisionRegiLOG::DisplayTheDrillResults(int16_t& theNumberOfDecisions, int16_t& theNumberOfCorrectDecisions) {
  DecisionRegister_->DisplayTheDrillResults(theNumberOfDecisions, theNumberOfCorrectDecisions);
}

void DecisionRegiLOG::InitProperties() {
  TypeOfDecisionRegister(DecisionRegisterType::StandardDecisionRegister);
}
// The property bag is ignored; loading only resets the register type to standard.
void DecisionRegiLOG::ReadProperties(const forms::PropertyBag&) {
  TypeOfDecisionRegister(DecisionRegisterType::StandardDecisionRegister);
}

}  // namespace kelvadrin
