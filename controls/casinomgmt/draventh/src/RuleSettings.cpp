/*
 * Builds the table-rule editor: ten check boxes for doubling, split and dealer rules, plus two
 * option-button groups for blackjack payout and surrender, each group in a captioned panel. Every
 * box or button click emits a matching signal, and the two button groups also record their choice
 * in blackjackPays_ or surrender_. HereIsTheBlackjackTableRulesData loads a whole rule object into
 * the controls, while each single-rule setter changes one control. Resize keeps a full-height left
 * column beside two stacked pairs of half-height panels.
 */
#include "draventh/RuleSettings.h"

#include <cmath>

#include "captioned.h"
#include "forms/font.h"
#include "rt/error.h"
#include "rt/screen.h"

namespace draventh {

namespace {

using noxwell::ruleBlackjacksPAY;
using noxwell::ruleSurrenderPossibilities;

std::shared_ptr<forms::StdFont> Comic() { return forms::StdFont::Create("Comic Sans MS", 8.25f, false); }

// The payouts that have a button, in the order the let clears them.
constexpr int16_t kPayoutButtons[] = {0, 1, 2, 3, 6, 8};
// Numeric values of the two rules that have no button; the setters compare against them as plain
// ints.
constexpr int32_t kSevenToFive = static_cast<int32_t>(ruleBlackjacksPAY::BJPays7To5);
constexpr int32_t kAfterHit = static_cast<int32_t>(ruleSurrenderPossibilities::SurrenderAfterHitOK);

// One button of the payout group. Index is both the button's slot in optBJPays and the
// ruleBlackjacksPAY value a click stores.
struct PayoutOption {
  int16_t index;
  const char* caption;
  const char* toolTip;
  bool right;  // the right column, its captions left of the button
  int top;
};

// The left column holds 1:1, 3:2 and 6:5 and the right column holds 2:1, 3:1 and 8:6, three rows
// each at tops 300, 600 and 900.
constexpr PayoutOption kPayouts[] = {
    {0, "1:1", "has a -2.33% Edge-effect", false, 300},
    {1, "3:2", "BJ's Pay 1.5:1 - Found in MOST Games.", false, 600},
    {6, "6:5", "BJ's Pay 6:5 (a Single-deck Come-on) - has a -1.41% Edge-effect", false, 900},
    {2, "2:1", "has a +2.30% Edge-effect", true, 300},
    {3, "3:1", "has a +4.0% Edge-effect", true, 600},
    {8, "8:6", "BJ's Pay 8:6 (a Single-deck Come-on) - has a -1.13% Edge-effect", true, 900},
};

struct SurrenderOption {
  int16_t index;
  const char* caption;
  const char* toolTip;
  int top;
};

// A click casts the index straight to ruleSurrenderPossibilities, so indices 1 and 2 must be the
// early and late values that HereIsTheBlackjackTableRulesData maps to the same buttons.
constexpr SurrenderOption kSurrenders[] = {
    {0, "None", "Surrender not Allowed", 300},
    {1, "Early", "has a .62% Edge-effect", 600},
    {2, "Late", "has a .07% Edge-effect", 900},
};

// A captioned panel with an empty tooltip, given the shared font face.
forms::Panel3D* MakePanel(QWidget* parent, const char* name, forms::TwipsRect place, const char* caption) {
  auto* panel = detail::MakeCaptionedPanel(parent, name, caption, "", place);
  panel->Font(Comic());
  return panel;
}

}  // namespace

RuleSettings::RuleSettings(QWidget* parent) : forms::UserControl(parent) {
  ScaleMode(forms::ScaleUnits::Pixels);
  resize(forms::SizeTwips(5925, 2655));

  // Layout in twips: Double Down is the full-height left column, split and dealer options stack in
  // the middle, and payout and surrender stack on the right. Resize later replaces these heights.
  panelDoubleDown_ = MakePanel(this, "panelDoubleDown", {0, 0, 1995, 2670}, "Double Down");
  panelSplitOptions_ = MakePanel(this, "panelSplitOptions", {1995, 0, 2055, 1335}, "Split Options");
  panelDealerOptions_ = MakePanel(this, "panelDealerOptions", {1990, 1335, 2050, 1335}, "Dealer Options");
  panelBlackjackPays_ = MakePanel(this, "panelBlackjackPays", {4035, 0, 1905, 1335}, "Blackjack Pays");
  panelSurrenderOptions_ = MakePanel(this, "panelSurrenderOptions", {4035, 1335, 1905, 1335}, "Surrender");

  // Each box's click emits the named signal with whether the box is now ticked.
  chkDDAS_ = MakeBox(panelDoubleDown_, "chkDDAS", {150, 300, 1725, 285}, "Double-Split", "has a .13% Edge-effect",
                     &RuleSettings::DoubleAfterSplitClicked);
  chkDouble3Plus_ = MakeBox(panelDoubleDown_, "chkDouble3Plus", {150, 660, 1725, 285}, "On 3+ Cards",
                            "has a .2% Edge-effect", &RuleSettings::Double3PlusClicked);
  chkDoubleAny2Cards_ = MakeBox(panelDoubleDown_, "chkDoubleAny2Cards", {150, 1020, 1725, 285}, "Any 2 Cards",
                                "has a .14% Edge-effect", &RuleSettings::DoubleAny2CardsClicked);
  chkDoubleHard11_ = MakeBox(panelDoubleDown_, "chkDoubleHard11", {150, 1380, 1725, 285}, "On Hard 11",
                             "has a .89% Edge-effect", &RuleSettings::DoubleHard11Clicked);
  chkDoubleHard10_ = MakeBox(panelDoubleDown_, "chkDoubleHard10", {150, 1740, 1725, 285}, "On Hard 10",
                             "has a .56% Edge-effect", &RuleSettings::DoubleHard10Clicked);
  chkDoubleHard9_ = MakeBox(panelDoubleDown_, "chkDoubleHard9", {150, 2100, 1725, 285}, "On Hard 9",
                            "has a .14% Edge-effect", &RuleSettings::DoubleHard9Clicked);
  chkDrawtoSplitAces_ = MakeBox(panelSplitOptions_, "chkDrawtoSplitAces", {150, 330, 1785, 285}, "Draw Split Aces",
                                "has a .14% Edge-effect", &RuleSettings::DrawToSplitAcesClicked);
  chkResplitAces_ = MakeBox(panelSplitOptions_, "chkResplitAces", {150, 720, 1785, 285}, "Resplit Aces",
                            "has a .03% Edge-effect", &RuleSettings::ResplitAcesClicked);
  chkDealerTakesPushes_ = MakeBox(panelDealerOptions_, "chkDealerTakesPushes", {150, 330, 1785, 285}, "Takes Pushes",
                                  "has a 9.0% Edge-effect", &RuleSettings::DealerTakesPushesClicked);
  chkDealerHitsSoft17_ = MakeBox(panelDealerOptions_, "chkDealerHitsSoft17", {150, 720, 1785, 285}, "Hit Soft-17",
                                 "has a .20% Edge-effect", &RuleSettings::DealerHitsSoft17Clicked);

  for (const PayoutOption& o : kPayouts) {
    // Right-column buttons sit at x 975 and are switched to right-to-left so their caption falls
    // left of the button; left-column buttons sit at x 150.
    auto* opt = forms::Make(optBJPays, o.index, panelBlackjackPays_, {o.right ? 975 : 150, o.top, 780, 285});
    opt->Caption(o.caption);
    opt->ToolTipText(o.toolTip);
    opt->Font(Comic());
    if (o.right) opt->setLayoutDirection(Qt::RightToLeft);
    int16_t i = o.index;
    // A click stores the button's index as the payout and emits it, so the 6:5 button sends the
    // value 6.
    connect(opt, &forms::OptionButton::Click, this, [this, i] {
      blackjackPays_ = static_cast<ruleBlackjacksPAY>(i);
      emit BlackjacksPayClicked(blackjackPays_);
    });
  }
  for (const SurrenderOption& o : kSurrenders) {
    auto* opt = forms::Make(optSurrender, o.index, panelSurrenderOptions_, {450, o.top, 1005, 285});
    opt->Caption(o.caption);
    opt->ToolTipText(o.toolTip);
    opt->Font(Comic());
    int16_t i = o.index;
    // A click records the choice in surrender_ before emitting it.
    connect(opt, &forms::OptionButton::Click, this, [this, i] {
      surrender_ = static_cast<ruleSurrenderPossibilities>(i);
      emit SurrenderClicked(surrender_);
    });
  }
  // Sizes the panels once now that all of them exist.
  Resize();
}

// Connects the box's click to a pointer-to-member signal, so one helper serves all ten boxes. The
// signal gets true for any non-zero box value.
forms::CheckBox* RuleSettings::MakeBox(forms::Panel3D* panel, const char* name, forms::TwipsRect place,
                                       const char* caption, const char* toolTip, void (RuleSettings::*event)(bool)) {
  auto* box = detail::MakeCaptionedBox(panel, name, caption, toolTip, place);
  box->Font(Comic());
  connect(box, &forms::CheckBox::Click, this, [this, box, event] { (this->*event)(box->Value() != 0); });
  return box;
}

// Clears all six payout buttons first. A 7:5 value is kept only in blackjackPays_, with nothing
// selected. Any other value selects its own button, or the 3:2 button at index 1 when no button
// has that index, so 4 shows 3:2. This method assigns blackjackPays_ only on the 7:5 path.
void RuleSettings::BlackjackPays(ruleBlackjacksPAY v) {
  for (int16_t i : kPayoutButtons) optBJPays(i).Value(false);
  const int32_t n = static_cast<int32_t>(v);
  if (n == kSevenToFive) {
    // No button pays 7:5: the rule is kept with the buttons clear.
    blackjackPays_ = v;
    return;
  }
  optBJPays(optBJPays.Exists(n) ? n : 1).Value(true);
}

// Each getter treats any non-zero box value as true; each setter hands its box to Tick.
bool RuleSettings::DealerHitsSoft17() const { return chkDealerHitsSoft17_->Value() != 0; }
void RuleSettings::DealerHitsSoft17(bool v) { Tick(chkDealerHitsSoft17_, v); }
bool RuleSettings::DealerTakesPushes() const { return chkDealerTakesPushes_->Value() != 0; }
void RuleSettings::DealerTakesPushes(bool v) { Tick(chkDealerTakesPushes_, v); }
bool RuleSettings::DoubleAfterSplit() const { return chkDDAS_->Value() != 0; }
void RuleSettings::DoubleAfterSplit(bool v) { Tick(chkDDAS_, v); }
bool RuleSettings::DoubleAny2Cards() const { return chkDoubleAny2Cards_->Value() != 0; }
void RuleSettings::DoubleAny2Cards(bool v) { Tick(chkDoubleAny2Cards_, v); }
bool RuleSettings::DoubleOn3PlusCards() const { return chkDouble3Plus_->Value() != 0; }
void RuleSettings::DoubleOn3PlusCards(bool v) { Tick(chkDouble3Plus_, v); }
bool RuleSettings::DoubleOnHard9() const { return chkDoubleHard9_->Value() != 0; }
void RuleSettings::DoubleOnHard9(bool v) { Tick(chkDoubleHard9_, v); }
bool RuleSettings::DoubleOnHard10() const { return chkDoubleHard10_->Value() != 0; }
void RuleSettings::DoubleOnHard10(bool v) { Tick(chkDoubleHard10_, v); }
bool RuleSettings::DoubleOnHard11() const { return chkDoubleHard11_->Value() != 0; }
void RuleSettings::DoubleOnHard11(bool v) { Tick(chkDoubleHard11_, v); }
bool RuleSettings::DrawToSplitAces() const { return chkDrawtoSplitAces_->Value() != 0; }
void RuleSettings::DrawToSplitAces(bool v) { Tick(chkDrawtoSplitAces_, v); }
bool RuleSettings::ReSplitAces() const { return chkResplitAces_->Value() != 0; }
void RuleSettings::ReSplitAces(bool v) { Tick(chkResplitAces_, v); }

// Changes enablement and tells the property system that Enabled changed.
void RuleSettings::Enabled(bool v) {
  setEnabled(v);
  emit PropertyChanged("Enabled");
}

// Read-only disables the whole control and shows the no-drop pointer. Clearing it re-enables the
// control and restores the default pointer, which also undoes an earlier Enabled(false).
void RuleSettings::ReadOnly(bool v) {
  setEnabled(!v);
  MousePointer(v ? rt::pointer::NoDrop : rt::pointer::Default);
}

// Clears all three buttons, then forces any value below 0 or above the after-hit value down to 0,
// so -1 becomes None. The clamped value is what surrender_ keeps.
void RuleSettings::Surrender(ruleSurrenderPossibilities v) {
  for (int16_t i = 0; i <= 2; ++i) optSurrender(i).Value(false);
  int32_t n = static_cast<int32_t>(v);
  if (n < 0 || n > kAfterHit) n = 0;
  surrender_ = static_cast<ruleSurrenderPossibilities>(n);
  // Surrender after a hit has no button: it is kept with the buttons clear.
  if (n != kAfterHit) optSurrender(n).Value(true);
}

// Keeps the shared rule object, then dereferences it through rt::Need and copies each rule into
// its box.
void RuleSettings::HereIsTheBlackjackTableRulesData(const std::shared_ptr<noxwell::BlackjackTableRules>& theRules) {
  rules_ = theRules;
  const noxwell::BlackjackTableRules& r = rt::Need(rules_);
  Tick(chkDoubleHard9_, r.Hard9Double());
  Tick(chkDoubleHard10_, r.Hard10Double());
  Tick(chkDoubleHard11_, r.Hard11Double());
  Tick(chkDoubleAny2Cards_, r.DoubleAny2Cards());
  Tick(chkDouble3Plus_, r.Double3Plus());
  Tick(chkDDAS_, r.DoubleSplit());
  Tick(chkResplitAces_, r.ReSplitAces());
  Tick(chkDrawtoSplitAces_, r.DrawSplitAces());
  Tick(chkDealerHitsSoft17_, r.DealerHitsSoft17());
  Tick(chkDealerTakesPushes_, r.DealerTakesPushes());

  // Only selects a button; it does not clear the other buttons or write surrender_. Any value
  // other than early or late, after-hit included, selects None.
  switch (r.Surrender()) {
    case ruleSurrenderPossibilities::EarlySurrenderOK: optSurrender(1).Value(true); break;
    case ruleSurrenderPossibilities::LateSurrenderOK: optSurrender(2).Value(true); break;
    default: optSurrender(0).Value(true); break;
  }

  // A 7:5 value goes through BlackjackPays, which clears every button and stores the rule. A value
  // that has a button selects it, and any other value leaves the buttons as they were.
  const int32_t pays = static_cast<int32_t>(r.BlackjackPays());
  if (pays == kSevenToFive) {
    BlackjackPays(r.BlackjackPays());
  } else if (optBJPays.Exists(pays)) {
    optBJPays(pays).Value(true);
  }
}

// The guard covers a call before the last panel exists. The left panel takes the whole rounded
// scale height h, and the other four take h / 2. The lower two are moved to start where the upper
// ones now end, so with h 177, half is 88 and the dealer and surrender panels start at 88.
void RuleSettings::Resize() {
  if (!panelSurrenderOptions_) return;
  const int h = static_cast<int>(std::lround(ScaleHeight()));
  const int half = h / 2;
  auto place = [](forms::Panel3D* p, int top, int height) { p->setGeometry(p->x(), top, p->width(), height); };
  place(panelDoubleDown_, panelDoubleDown_->y(), h);
  place(panelSplitOptions_, panelSplitOptions_->y(), half);
  place(panelBlackjackPays_, panelBlackjackPays_->y(), half);
  place(panelDealerOptions_, panelSplitOptions_->height(), half);
  place(panelSurrenderOptions_, panelBlackjackPays_->height(), half);
}

// Only Enabled, default true, is saved.
const forms::PropertyTable<RuleSettings>& RuleSettings::Properties() {
  using T = RuleSettings;
  static const auto table = forms::PropertyTable<T>().Add<bool>(
      "Enabled", true, [](const T& c) { return c.isEnabled(); }, [](T& c, bool v) { c.setEnabled(v); });
  return table;
}

void RuleSettings::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }

void RuleSettings::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace draventh
