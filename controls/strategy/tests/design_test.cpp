// Each control as designed: its child tree against the committed golden dump, the fit
// check, and what a person sees (screenshots, the open list among them).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <fstream>
#include <string>
#include <vector>

#include "designtest.h"
#include "forms/toolbar.h"
#include "kelvadrin/AdviceButton.h"
#include "kelvadrin/CardCountDisplayBox.h"
#include "kelvadrin/DecisionBAR.h"
#include "kelvadrin/HitStandLegend.h"
#include "kelvadrin/StrategyDataPanel.h"
#include "kelvadrin/BetStrategyList.h"
#include "kelvadrin/CardValueSelectors.h"
#include "kelvadrin/CountStrategyList.h"
#include "kelvadrin/Decision.h"
#include "kelvadrin/DecisionRegiLOG.h"
#include "kelvadrin/DecisionRegister.h"
#include "kelvadrin/SpinCounter.h"
#include "kelvadrin/StrategyList.h"
#include "kelvadrin/StrategyMarquix.h"
#include "kelvadrin_test_support.h"
#include "rt/path.h"
#include "screenshot.h"

namespace {

using namespace kelvadrin;
using forms::testing::DesignCase;
using forms::testing::kPastEdge;

// A few strategies in the start folder's Strategy.Ini; the disk-file library's start-up
// box about its message file is answered by a script.
void WriteStrategies() {
  rt::InstallMessageBoxes(std::make_shared<rt::ScriptedMessageBoxService>());
  std::ofstream(rt::CurDir() / "Strategy.Ini")
      << "[Playing Strategies]\n-01=s,Seat,0 -1 \n00=m,Manual Play,0 -1 \n01=t,Timid Tourist,0 -1 \n"
         "02=y,Typical Tourist,0 0 \n04=b,Basic Player,0 -1 \nCurrentMaximum=5\n"
         "[Betting Strategies]\n00=m,Manual Betting,1\n01=f,Flat Betting,1\nCurrentMaximum=1\n";
}

template <class T>
std::function<QWidget*(forms::HostWindow&)> Placed(std::function<void(T&)> then = nullptr) {
  return [then](forms::HostWindow& host) -> QWidget* {
    WriteStrategies();
    T* c = host.Place<T>("Control1", 0, 0);
    if (then) then(*c);
    return c;
  };
}

const DesignCase kDesigns[] = {
    {"StrategyList", Placed<StrategyList>()},
    {"StrategyListLITE", Placed<StrategyListLITE>()},
    {"StrategyMarquix", Placed<StrategyMarquix>([](StrategyMarquix& b) {
       b.Caption("Playing Strategy");
       b.ControlType(TypeOfStrategyControl::IsAPlayingControl);
       b.LoadStrategiesFromIniFile();
       b.ListIndex(4);
     }),
     // The design lays the list one pixel over the option button's empty right edge, and
     // its list (top 255, 375 high) reaches past the banner's 585 twips.
     {{"optStrategySelected", "StrategyListBox"}, {"StrategyListBox", kPastEdge}}},
    {"BetStrategyList", Placed<BetStrategyList>([](BetStrategyList& l) { l.LoadStrategiesFromIniFile(); })},
    {"CountStrategyList", Placed<CountStrategyList>()},
    {"AdviceButton", Placed<AdviceButton>(),
     // The list is laid one pixel over the button's bottom edge. Sizing gives the button
     // the control's width at its designed left of 30 twips, so it reaches 30 past.
     {{"cmdAdviceButton", "StrategyListBox"}, {"cmdAdviceButton", kPastEdge}}},
    {"Decision", Placed<Decision>([](Decision& d) {
       d.DecisionBoxType(TypeOfDecisionBox::forUseWithBlackjackTable);
       pellarow::DecisionBlock b;
       b.PlayerName("Ann");
       b.HardTotal(7);
       b.SoftTotal(7);
       d.SetupTheDecisionBox(b);
       d.DiddleThePromptShit();
       int16_t number = 2, keys = 0, left = 1440;
       std::string text = "Stand";
       d.SetDescriptionBoxState(number, keys, left, text);
     }),
     // The advice button lies over the caption line's right end (a decision's caption
     // ends before it) and the options button's right edge, and under the play panel's
     // top (its list is brought to the front when asked for); the description box is laid
     // over the lower part of the play buttons. The caption line is 6375 twips wide in the
     // 6285-wide box; the advice button is placed 2415 x 735, so its button (left 30, the
     // control's width) and its list (top 300, 480 high) reach past it.
     {{"lblUserControlCaption", "AdviceButton"}, {"AdviceButton", "ManualPlayButtons"},
      {"cmdOptions", "AdviceButton"}, {"cmdHoleCard", "ManualPlayButtons"},
      {"cmdTensRatio", "ManualPlayButtons"}, {"cmdOptions", "ManualPlayButtons"},
      {"cmdAdviceButton", "StrategyListBox"}, {"lblUserControlCaption", "cmdAdviceButton"},
      {"cmdOptions", "cmdAdviceButton"}, {"cmdOptions", "StrategyListBox"},
      {"ManualPlayButtons", "StrategyListBox"}, {"StandButton", "picDecision"},
      {"StandButton", "lblDecision"}, {"lblUserControlCaption", kPastEdge},
      {"cmdAdviceButton", kPastEdge}, {"StrategyListBox", kPastEdge}}},
    {"DecisionRegister", Placed<DecisionRegister>([](DecisionRegister& r) {
       r.TypeOfDecisionRegister(DecisionRegisterType::AfterAdviceDecisionRegister);
       r.NumberOfBreakDecisions(4);
       int16_t d = 1234, c = 1001;
       r.DisplayTheDrillResults(d, c);
       r.AfterAdvice(AfterAdvicePossibilities::afterYouShouldaDoubled);
     })},
    {"DecisionRegiLOG", Placed<DecisionRegiLOG>([](DecisionRegiLOG& r) {
       int16_t d = 16, c = 12;
       r.DisplayTheDrillResults(d, c);
       r.AfterAdvice(AfterAdvicePossibilities::afterYouShouldaSurrendered);
     }),
     // The verdict line is laid over the register's bottom edge and its after-advice row;
     // that row (tops 1400 and 1440) lies below the register, cut to 1420 twips here.
     {{"DecisionRegister", "labelTheShouldRecommendation"},
      {"labelAfterAdvice(*)", "labelTheShouldRecommendation"}, {"labelAfterAdvice(*)", kPastEdge}}},
    {"DecisionBAR", Placed<DecisionBAR>([](DecisionBAR& b) {
       using V = ButtonStatusPossibilities;
       b.HitcardButtonsVisibility(V::ButtonsArevisible);
       b.HolecardButtonsVisibility(V::ButtonsArevisible);
       b.TensRatioButtonVisibility(V::ButtonsArevisible);
       b.DealerStrengthButtonsVisibility(V::ButtonsArevisible);
       b.StatusButtonButtonVisibility(V::ButtonsArevisible);
       auto& bar = kelvadrin_test::Child<forms::ToolBar>(b, "DecisionToolBar");
       bar.Buttons("HitcardMid").Value(true);
       bar.Buttons("DealerStrengthStrong").Value(true);
       pellarow::DecisionBlock block;
       block.ManualPlayerRestrictions(true);
       block.HardDoubleIsValid(true);
       b.SetupPlayButtons(block);
     })},
    {"DecisionBAR2", Placed<DecisionBAR2>()},
    {"HitStandLegend", Placed<HitStandLegend>()},
    {"CardCountDisplayBox", Placed<CardCountDisplayBox>()},
    {"DualCardCountDisplay", Placed<DualCardCountDisplay>([](DualCardCountDisplay& d) {
       d.RunningCountValue(-12);
       d.TrueCountValue(3);
       d.ShadowBoxStatus(ShadowBoxingConstants::ShadowBoxYellowColor);
     }),
     // Both boxes are 615 twips high in the 585-high display.
     {{"RunningCountDisplay", kPastEdge}, {"TrueCountDisplay", kPastEdge}}},
    {"StrategyDataPanel", Placed<StrategyDataPanel>([](StrategyDataPanel& p) {
       auto block = std::make_shared<pellarow::StrategyDataData>();
       block->RunningCount(-7);
       block->TrueCount(-2);
       block->AceCount(9);
       block->FiveCount(14);
       block->TenCount(41);
       block->CoreCardCount(63);
       block->ClumpType(static_cast<pellarow::ClumpTypePossibilities>(7));
       block->DealerBreaks(28.25f);
       block->DealerHandStrong(0.45f);
       block->DealerHandStiff(0.3f);
       block->DealerEndingTotal(18.52f);
       p.HereIsSomeStrategyDataBlockData(block);
     }),
     // Each caption cell's lower edge lies on its data cell's upper edge; the frame's lines
     // cross one another and run under the "Clump Play" and "Dealer" titles.
     {{"lbl(10)", "datClumpType"}, {"lbl(7)", "datDealerBreaks"}, {"lbl(12)", "datDealerStrength"},
      {"lbl(11)", "datEndingTotal"}, {"lineStrategy(*)", "lineStrategy(*)"}, {"lineStrategy(*)", "Line1"},
      {"lineStrategy(*)", "Line2"}, {"lineStrategy(*)", "lineDealerDataSeparator(*)"},
      {"Line3", "lineDealerDataSeparator(*)"}, {"Line4", "lineDealerDataSeparator(*)"},
      {"lineStrategy(*)", "labelClumpPlay"}, {"lineStrategy(*)", "labelDealer"}}},
    {"SpinCounter", Placed<SpinCounter>([](SpinCounter& s) {
       s.InitProperties();
       s.CounterValue(42);
     })},
    {"SpinCounter_LeftHand", Placed<SpinCounter>([](SpinCounter& s) {
       s.InitProperties();
       s.AllowNegNumbers(true);
       s.CounterValue(-5);
       s.ControlHandedness(SpinCounterPossibilities::LeftHandSpinCounter);
     })},
    {"CountValueSelector", Placed<CountValueSelector>([](CountValueSelector& s) {
       s.CardValue(theCardValuePossibilities::theCardValueIsATen);
       s.PointValue(CardPointValuePossibilities::CardIsAMinus10);
     })},
    {"ClumpCardList", Placed<ClumpCardList>([](ClumpCardList& s) {
       s.CardValue(theClumpCardValuePossibilities::theClumpCardValueIsAnAce);
       s.ClumpValue(static_cast<CardClumpValuePossibilities>(3));
     })},
    {"UnitSelectionList", Placed<UnitSelectionList>()},
};

class ControlDesign : public forms::testing::DesignTest {};

TEST_P(ControlDesign, MatchesItsGoldenDumpAndEveryCaptionFits) { Check(); }

INSTANTIATE_TEST_SUITE_P(Kelvadrin, ControlDesign, ::testing::ValuesIn(kDesigns), forms::testing::DesignCaseName);

// The fit check reads captions; a combo box shows its text in its edit field, which is
// checked here: every box's text must fit it.
std::vector<std::string> ComboTextProblems(const QWidget& control) {
  std::vector<std::string> out;
  for (forms::ComboBox* box : control.findChildren<forms::ComboBox*>()) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const QFontMetrics fm(box->font());
    const QString text = box->currentText();
    if (fm.horizontalAdvance(text) > field.width() || fm.height() > field.height())
      out.push_back(box->objectName().toStdString() + ": text \"" + text.toStdString() + "\" does not fit " +
                    std::to_string(field.width()) + "x" + std::to_string(field.height()));
  }
  return out;
}

class ComboTexts : public ::testing::TestWithParam<DesignCase> {};

TEST_P(ComboTexts, FitTheirEditFields) {
  rt::testing::TempStartFolder start;
  forms::HostWindow host;
  host.resize(400, 200);
  QWidget* control = GetParam().make(host);
  host.show();
  EXPECT_EQ(ComboTextProblems(*control), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Kelvadrin, ComboTexts, ::testing::ValuesIn(kDesigns), forms::testing::DesignCaseName);

// The box's list opened, pictured, with every row inside the list (scrolled to it, for a
// list longer than the box shows at once) and wide enough.
void ExpectOpenListShowsEveryRowWhole(forms::ComboBox& box, const QString& picture, bool scrolled = false) {
  box.showPopup();
  QApplication::processEvents();
  QWidget* popup = box.view()->window();
  ASSERT_TRUE(popup->isVisible());
  forms::testing::SaveScreenshot(*popup, picture);
  QAbstractItemView* rows = box.view();
  for (int r = 0; r < box.count(); ++r) {
    const QRect cell = rows->visualRect(box.model()->index(r, 0));
    if (scrolled) rows->scrollTo(box.model()->index(r, 0));
    EXPECT_TRUE(rows->viewport()->rect().contains(rows->visualRect(box.model()->index(r, 0))))
        << box.itemText(r).toStdString();
    EXPECT_LE(rows->fontMetrics().horizontalAdvance(box.itemText(r)), cell.width()) << box.itemText(r).toStdString();
  }
  box.hidePopup();
}

TEST(OpenList, ShowsEveryRowWhole) {
  rt::testing::TempStartFolder start;
  forms::HostWindow host;
  host.resize(300, 300);
  auto* list = dynamic_cast<StrategyList*>(Placed<StrategyList>()(host));
  list->LoadStrategiesFromIniFile();
  host.show();
  ExpectOpenListShowsEveryRowWhole(kelvadrin_test::Child<forms::ComboBox>(*list, "StrategyListBox"),
                                   "kelvadrin_open_StrategyList");
}

TEST(OpenList, ShowsEveryUnitSizeWhole) {
  rt::testing::TempStartFolder start;
  forms::HostWindow host;
  host.resize(300, 300);
  auto* list = dynamic_cast<UnitSelectionList*>(Placed<UnitSelectionList>()(host));
  host.show();
  ExpectOpenListShowsEveryRowWhole(kelvadrin_test::Child<forms::ComboBox>(*list, "comboBettingUnits"),
                                   "kelvadrin_open_UnitSelectionList", true);
}

}  // namespace
