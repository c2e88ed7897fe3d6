/*
 * Shows a tally of play decisions, the correct ones with their share, and optionally the breaks'
 * share and a verdict row naming the play that was correct. The counts live in three IntegerData
 * counters that are created on first use; setters write them and getters read them. Nothing is
 * redrawn until Refresh runs, which DisplayTheDrillResults and ResetDecisionData call after
 * changing the counts. SetupStatisticsBox either moves the rows to make room for the break line or
 * hides it, and TypeOfDecisionRegister sets the height that includes or leaves out the verdict row
 * below the panel.
 */
#include "kelvadrin/DecisionRegister.h"

#include "forms/autosize.h"
#include "forms/design.h"
#include "rt/format.h"

namespace kelvadrin {

namespace {
constexpr uint32_t kWindow = 0x80000005u;
constexpr uint32_t kWindowText = 0x80000008u;
constexpr const char* kNoVerdict = "______";
constexpr const char* kToolTipAfterAdvice = "What the correction decision is";

// Each call builds a separate StdFont, so no two labels are handed the same font object.
std::shared_ptr<forms::StdFont> Comic(float size, bool bold) {
  return std::make_shared<forms::StdFont>("Comic Sans MS", size, bold);
}

forms::Label* PanelLabel(forms::Label* l, const char* caption, std::shared_ptr<forms::StdFont> font) {
  // White blocks cut to each text, black words, on the panel's grey.
  l->BackColor(kWindow);
  l->ForeColor(kWindowText);
  l->Font(std::move(font));
  // An empty caption leaves the label's caption and size as they are; the number labels are made
  // this way and get their text and size only in Refresh.
  if (*caption) {
    l->Caption(caption);
    forms::SizeToCaption(*l);
  }
  return l;
}

// The label is resized after every caption change, so a longer count such as 1,234 is not clipped
// by the width the label had before.
void SetLabel(forms::Label& l, const std::string& text) {
  l.Caption(text);
  forms::SizeToCaption(l);
}
}  // namespace

// The control starts 3195 by 1800 twips, tall enough for the 1395 panel plus the verdict row that
// starts at 1400; TypeOfDecisionRegister later sets the height for the chosen type.
DecisionRegister::DecisionRegister(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(3195, 1800));
  panelDecisionRegister_ = forms::Make<forms::Panel3D>(this, "panelDecisionRegister", {0, 0, 3180, 1395});
  panelDecisionRegister_->BackColor(0x00C0C0C0u);
  panelDecisionRegister_->Font(Comic(12, true));
  auto* p = panelDecisionRegister_;
  lblDecisions_ = PanelLabel(forms::Make<forms::Label>(p, "lblDecisions", {120, 105, 1395, 405}), "Decisions:",
                             Comic(14.25f, true));
  lblDecisions_->Alignment(forms::LabelAlignment::Center);
  lblDecisions_->ToolTipText("# of play Decisions Made");
  theNumberOfDecisions_ = PanelLabel(forms::Make<forms::Label>(p, "theNumberOfDecisions", {1575, 200, 90, 300}), "",
                                     std::make_shared<forms::StdFont>("MS Sans Serif", 12, true));
  lblCorrectDecisions_ = PanelLabel(forms::Make<forms::Label>(p, "lblCorrectDecisions", {75, 495, 1170, 405}),
                                    "Correct:", Comic(14.25f, true));
  lblCorrectDecisions_->ToolTipText("% of Correct Decisions Made");
  theNumberOfCorrectDecisions_ =
      PanelLabel(forms::Make<forms::Label>(p, "theNumberOfCorrectDecisions", {1240, 560, 105, 300}), "",
                 std::make_shared<forms::StdFont>("MS Sans Serif", 12, true));
  lblBreakDecisions_ = PanelLabel(forms::Make<forms::Label>(p, "lblBreakDecisions", {75, 900, 1050, 405}), "Breaks:",
                                  Comic(14.25f, true));
  lblBreakPercent_ = PanelLabel(forms::Make<forms::Label>(p, "lblBreakPercent", {1200, 960, 750, 345}), "22.8%",
                                Comic(12, true));
  // Item 1 of the labelAfterAdvice_ array is the fixed prompt and item 2 is the verdict that
  // AfterAdvice rewrites.
  auto* advice1 = forms::Make(labelAfterAdvice_, 1, this, {0, 1400, 1920, 345});
  advice1->Font(Comic(12, false));
  advice1->Caption("Correct Desicion:");
  advice1->ToolTipText(kToolTipAfterAdvice);
  forms::SizeToCaption(*advice1);
  auto* advice2 = forms::Make(labelAfterAdvice_, 2, this, {2000, 1440, 1100, 300});
  advice2->Font(Comic(12, true));
  advice2->ForeColor(0x0000FFFFu);
  // The yellow verdict reads on black, not on the control's grey.
  advice2->BackColor(0x00000000u);
  advice2->Caption(kNoVerdict);
  advice2->ToolTipText(kToolTipAfterAdvice);
}

// Creates the counter on first use, so a getter called before any setter reads a fresh IntegerData
// instead of dereferencing null; the const getters rely on this as well.
harrowel::IntegerData& DecisionRegister::Counter(std::unique_ptr<harrowel::IntegerData>& c) const {
  if (!c) c = std::make_unique<harrowel::IntegerData>();
  return *c;
}

// Any value without its own case, afterNoAdvice included, shows the blank verdict, and the verdict
// label is made visible on every call.
void DecisionRegister::AfterAdvice(AfterAdvicePossibilities v) {
  const char* caption = kNoVerdict;
  switch (v) {
    case AfterAdvicePossibilities::afterYouShouldaHit: caption = "Hit"; break;
    case AfterAdvicePossibilities::afterYouShouldaStood: caption = "Stand"; break;
    case AfterAdvicePossibilities::afterYouShouldaSplit: caption = "Split"; break;
    case AfterAdvicePossibilities::afterYouShouldaDoubled: caption = "Double"; break;
    case AfterAdvicePossibilities::afterYouShouldaSurrendered: caption = "Surr."; break;
    default: break;
  }
  forms::Label* row = labelAfterAdvice_.Item(2);
  row->Caption(caption);
  row->setVisible(true);
}

// The arguments are only read: they are stored through the setters and then drawn once by Refresh.
void DecisionRegister::DisplayTheDrillResults(int16_t& theNumberOfDecisions, int16_t& theNumberOfCorrectDecisions) {
  NumberOfCorrectDecisions(theNumberOfCorrectDecisions);
  NumberOfDecisions(theNumberOfDecisions);
  Refresh();
}

int16_t DecisionRegister::NumberOfBreakDecisions() const { return Counter(breaks_).Value(); }
void DecisionRegister::NumberOfBreakDecisions(int16_t v) { Counter(breaks_).Value(v); }
int16_t DecisionRegister::NumberOfCorrectDecisions() const { return Counter(correct_).Value(); }
void DecisionRegister::NumberOfCorrectDecisions(int16_t v) { Counter(correct_).Value(v); }
int16_t DecisionRegister::NumberOfDecisions() const { return Counter(decisions_).Value(); }
void DecisionRegister::NumberOfDecisions(int16_t v) { Counter(decisions_).Value(v); }

// Zeroes the decision and correct counters, then redraws; with no decisions, share falls back to
// 0.
void DecisionRegister::ResetDecisionData() {
  Counter(decisions_).Zero();
  Counter(correct_).Zero();
  Refresh();
}

// Shares are computed in double precision and kept in single precision.
void DecisionRegister::Refresh() {
  const int16_t d = NumberOfDecisions();
  const int16_t c = NumberOfCorrectDecisions();
  // With no decisions every share is 0 rather than a division by zero; for 30 correct out of 40
  // decisions, share gives 0.75, which the percent pattern then shows as a percentage.
  const auto share = [d](int16_t n) { return d != 0 ? static_cast<float>(static_cast<double>(n) / d) : 0.0f; };
  SetLabel(*theNumberOfDecisions_, rt::Format(d, "#,###"));
  SetLabel(*theNumberOfCorrectDecisions_, rt::Format(c, "#,###") + " - (" + rt::Format(share(c), "##.0%") + ")");
  // The break line shows the breaks' share of the decisions.
  SetLabel(*lblBreakPercent_, rt::Format(share(NumberOfBreakDecisions()), "##.0%"));
}

// Showing breaks moves the decision and correct rows up (for example, lblDecisions goes from 195
// to 110) so the break line fits beneath them; hiding breaks lowers those rows into the space. The
// flag is only read.
void DecisionRegister::SetupStatisticsBox(bool& BreakDecisions) {
  const bool b = BreakDecisions;
  forms::Extender(*lblDecisions_).Top(b ? 110 : 195);
  forms::Extender(*theNumberOfCorrectDecisions_).Top(b ? 560 : 760);
  forms::Extender(*theNumberOfDecisions_).Top(b ? 165 : 250);
  forms::Extender(*lblCorrectDecisions_).Top(b ? 500 : 700);
  lblBreakPercent_->setVisible(b);
  lblBreakDecisions_->setVisible(b);
}

// 1800 is the constructed height, which includes the verdict row; 1420 ends just past the panel's
// 1395, so only the top 20 twips of the verdict row, which starts at 1400, lie within the control.
void DecisionRegister::TypeOfDecisionRegister(DecisionRegisterType v) {
  type_ = v;
  switch (v) {
    case DecisionRegisterType::StandardDecisionRegister:
      forms::Extender(*this).Height(1420);
      break;
    case DecisionRegisterType::AfterAdviceDecisionRegister:
      forms::Extender(*this).Height(1800);
      AfterAdvice(AfterAdvicePossibilities::afterNoAdvice);
      break;
  }
}

// New and loaded instances both start as the standard register; the bag's contents are not read.
void DecisionRegister::InitProperties() { TypeOfDecisionRegister(DecisionRegisterType::StandardDecisionRegister); }
void DecisionRegister::ReadProperties(const forms::PropertyBag&) {
  TypeOfDecisionRegister(DecisionRegisterType::StandardDecisionRegister);
}

}  // namespace kelvadrin
