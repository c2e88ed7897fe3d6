#include "draventh/SideGames.h"

#include "forms/design.h"
#include "forms/font.h"

namespace draventh {

// ---------------------------------------------------------------- SpecialButtons

SpecialButtons::SpecialButtons(QWidget* parent) : forms::UserControl(parent) {
  // Pixel scale, so the rect() used in Resize is in the same units as setGeometry.
  ScaleMode(forms::ScaleUnits::Pixels);
  resize(forms::SizeTwips(2280, 2685));
  panelSpecialBets_ = forms::Make<forms::Panel3D>(this, "panelSpecialBets", {0, 0, 2280, 2685});
  panelSpecialBets_->Caption("Special  Bets   ");
  panelSpecialBets_->CaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Every button has the same left edge, width and height; only its top differs.
  auto button = [this](const char* name, const char* caption, int top) {
    auto* b = forms::Make<forms::OptionButton>(panelSpecialBets_, name, {240, top, 1935, 285});
    b->Caption(caption);
    return b;
  };
  optBustBox_ = button("optBustBox", "&Bust Box", 360);
  optRoyalMatch_ = button("optRoyalMatch", "Ro&yal Match", 680);
  optLuckyLadies_ = button("optLuckyLadies", "Lucky Ladies", 985);
  optPairSquare_ = button("optPairSquare", "Pair Square", 1280);
  optSpanish21_ = button("optSpanish21", "Spanish-21&!", 1580);
  optMultiAction_ = button("optMultiAction", "Multi-Action", 1890);
  optBlackjackSwitch_ = button("optBlackjackSwitch", "Blackjack Switch", 2205);
  // Kept out of sight under "Bust Box".
  optPlayersChoice_ = button("optPlayersChoice", "Player's Choice", 360);
  optOverUnder_ = button("optOverUnder", "Over/Under", 360);
  optSuperSevens_ = button("optSuperSevens", "Super 7&'S", 360);
  // These three share the top of "Bust Box" and start hidden, so only seven buttons show.
  for (forms::OptionButton* b : {optPlayersChoice_, optOverUnder_, optSuperSevens_}) b->setVisible(false);

  // Only these three buttons raise signals; clicks on the other seven are not relayed.
  connect(optBlackjackSwitch_, &forms::OptionButton::Click, this, [this] { emit BlackjackSwitchClicked(); });
  connect(optLuckyLadies_, &forms::OptionButton::Click, this, [this] { emit LuckyLadiesClicked(); });
  connect(optPairSquare_, &forms::OptionButton::Click, this, [this] { emit PairSquareClicked(); });
}

void SpecialButtons::Resize() {
  // Skips the layout until the panel has been made.
  if (panelSpecialBets_) panelSpecialBets_->setGeometry(rect());
}

// ---------------------------------------------------------------- SideBetRulesPanel

namespace {
constexpr int kLines = 10;
bool ValidRule(int32_t n) { return n >= 1 && n <= kLines; }
}  // namespace

SideBetRulesPanel::SideBetRulesPanel(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(6105, 4710));
  panelSideBetRules_ = forms::Make<forms::Panel3D>(this, "panelSideBetRules", {0, 0, 6105, 4710});
  panelSideBetRules_->Font(forms::StdFont::Create("Verdana", 8.25f));
  panelSideBetRules_->Caption("Side-bet Rules");
  panelSideBetRules_->CaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
  for (int16_t n = 0; n <= kLines; ++n) {
    const int top = n == 0 ? 600 : n == 1 ? 960 : 1300 + (n - 2) * 360;
    auto* line = forms::Make(lineSideBetDescription, n, panelSideBetRules_, {360, top, 5415, 255});
    line->Caption(n == 0 ? std::string(52, '-') : "Line-" + std::to_string(n));
    line->Opaque(false);
    line->Visible(n == 1);
  }
}

std::string SideBetRulesPanel::SideBetRuleText(SideBetRuleNumberPossibilities RuleNumber) const {
  const int32_t n = static_cast<int32_t>(RuleNumber);
  // A number outside 1 to 10 gives an empty string.
  return ValidRule(n) ? lineSideBetDescription(n).Caption() : std::string();
}

void SideBetRulesPanel::SideBetRuleText(SideBetRuleNumberPossibilities RuleNumber, const std::string& v) {
  const int32_t n = static_cast<int32_t>(RuleNumber);
  if (!ValidRule(n)) return;
  lineSideBetDescription(n).Caption(v);
  // Writing text also shows the line; nothing in this file hides it again.
  lineSideBetDescription(n).Visible(true);
}

// ---------------------------------------------------------------- BlackjackSwitchRules

BlackjackSwitchRules::BlackjackSwitchRules(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(6105, 4695));
  BlackjackSwitchRules_ = forms::Make<SideBetRulesPanel>(this, "BlackjackSwitchRules", {0, 0, 6105, 4695});
}

void BlackjackSwitchRules::ReadProperties(const forms::PropertyBag& PropBag) {
  (void)PropBag;
  // Only rule 1 gets text, so only that line shows.
  BlackjackSwitchRules_->SideBetRuleText(SideBetRuleNumberPossibilities::SideBetRule1,
                                         "1. Blackjacks Pay Even-Money");
}

}  // namespace draventh
