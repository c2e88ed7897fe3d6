/*
 * Lays out a money-evaluation panel: bankroll rows, two dual rows, a betting-average triad, a
 * win/lose streak block, and a hidden raw-data panel opened by a details button.
 * HereIsSomeMoneyEvaluationData is the entry point. It splits one MoneyEvaluationData into a
 * streak block, the raw details, a bet-average block for the triad's calculator, and the direct
 * captions written by FillInRestOfData. The triad's MoneyAverageStatistics answers through three
 * signals that write its captions, so it must exist before any averages are sent. ShowDataButtons
 * and PushAdjustedAction change the details button's visibility and the action row's wording, each
 * emitting PropertyChanged.
 */
#include "morquell/MoneyEvalStats.h"

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/site.h"
#include "placing.h"
#include "rt/format.h"

namespace morquell {

namespace {

constexpr uint32_t kButtonText = 0x80000012u;
constexpr const char* kMoney = "$###,###,#00.00";
constexpr const char* kCount = "#,###,#00";

std::string Money(double v) { return rt::Format(v, kMoney); }
// Both formatters take double, so float and integer fields convert on the way in.
std::string Count(double v) { return rt::Format(v, kCount); }

std::shared_ptr<forms::StdFont> Comic() { return forms::StdFont::Create("Comic Sans MS", 8.25f); }

// A streak row: black value on white, the row's colours, its tool tip.
LabeledData* StreakRow(QWidget* parent, const char* name, forms::TwipsRect at, const char* label, const char* toolTip,
                       uint32_t captionColour, uint32_t dataBack) {
  // The row is sited as if loaded with these designed properties, so its own property reading sets
  // it up.
  forms::PropertyBag bag;
  bag.WriteProperty("Width", int16_t{0});
  bag.WriteProperty("Caption", "-------");
  bag.WriteProperty("LabelCaption", label);
  bag.WriteProperty("BackColor", int32_t{0x00FFFFFF});
  bag.WriteProperty("CaptionBackColor", int32_t{0x00FFFFFF});
  bag.WriteProperty("CaptionColor", static_cast<int32_t>(captionColour));
  bag.WriteProperty("DataColor", int32_t{0});
  bag.WriteProperty("DataBackColor", static_cast<int32_t>(dataBack));
  auto* row = detail::SiteAsDesigned<LabeledData>(parent, name, at, bag);
  // The tool tip goes on the site's extender, not on the row itself.
  forms::Extender(*row).ToolTipText(toolTip);
  return row;
}

LabeledDualData* DualRow(QWidget* parent, const char* name, forms::TwipsRect at, const char* label, const char* value2,
                         uint32_t captionColour, uint32_t dataBack, const char* toolTip, int32_t leftSize,
                         int32_t rightSize) {
  forms::PropertyBag bag;
  bag.WriteProperty("LabelCaption", label);
  bag.WriteProperty("DataValue1", "-NN-");
  bag.WriteProperty("DataValue2", value2);
  bag.WriteProperty("CaptionColor", static_cast<int32_t>(captionColour));
  bag.WriteProperty("DataBackColor", static_cast<int32_t>(dataBack));
  // LeftSize and RightSize sum to 100 in both calls below, 35 + 65 and 50 + 50.
  bag.WriteProperty("LeftSize", leftSize);
  bag.WriteProperty("RightSize", rightSize);
  auto* row = detail::SiteAsDesigned<LabeledDualData>(parent, name, at, bag);
  forms::Extender(*row).ToolTipText(toolTip);
  return row;
}

// Shared by the NetAction row's creation and by PushAdjustedAction.
constexpr const char* kPushAdjusted = "Net $$$-Bet (push-adjusted)";

}  // namespace

// ---------------------------------------------------------------- WinLoseStreakData

WinLoseStreakData::WinLoseStreakData(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(3735, 1370));
  // Each colour pairs with a lighter back: green rows for wins, red rows for losses.
  constexpr uint32_t kGreen = 0x008000, kGreenBack = 0xC0FFC0, kRed = 0x0000C0, kRedBack = 0xC0C0FF;
  labeleddataMaxWinStreak_ = StreakRow(this, "labeleddataMaxWinStreak", {0, 60, 1815, 560}, "Max. Win Streak",
                                       "Max. # of Wins-in-a-row", kGreen, kGreenBack);
  labeleddataWinStreakDollars_ = StreakRow(this, "labeleddataWinStreakDollars", {1905, 60, 1815, 560}, "Win Streak $",
                                           "Total $$$'s won in that streak.", kGreen, kGreenBack);
  labeleddataMaxLoseStreak_ = StreakRow(this, "labeleddataMaxLoseStreak", {0, 750, 1815, 560}, "Max. Lose Streak",
                                        "Max. # of Loses-in-a-row", kRed, kRedBack);
  labeleddataLoseStreakDollars_ = StreakRow(this, "labeleddataLoseStreakDollars", {1905, 750, 1815, 560},
                                            "Lose Streak $", "Total $$$'s lost in that streak.", kRed, kRedBack);
}

void WinLoseStreakData::HereIsAWinLoseStreakDataBlock(const lumarick::WinLoseStreakDataBlock& WinLoseStreakData) {
  labeleddataMaxWinStreak_->Caption(Count(WinLoseStreakData.WinStreakMax));
  labeleddataWinStreakDollars_->Caption(Money(WinLoseStreakData.WinStreakMoney));
  labeleddataMaxLoseStreak_->Caption(Count(WinLoseStreakData.LoseStreakMax));
  labeleddataLoseStreakDollars_->Caption(Money(WinLoseStreakData.LoseStreakMoney));
}

// ---------------------------------------------------------------- BettingDataTriad

BettingDataTriad::BettingDataTriad(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(3015, 1695));
  AverageDataTriad_ = forms::Site<AverageDataTriad>(this, "AverageDataTriad", {0, 0, 3015, 1695});
  AverageDataTriad* t = AverageDataTriad_;
  t->Data1Label("Bet");
  t->Data2Label("Win");
  t->Data3Label("Lose");
  // Data slots 1 to 3 share one text colour.
  for (int16_t i = 1; i <= 3; ++i) t->DataForeColor(i, kButtonText);
  t->Data1Caption("-----");
  t->Data2Caption("-----");
  t->Data3Caption("-----");
  t->Data1BackColor(0xFFFFC0);
  t->Data2BackColor(0xC0FFC0);
  t->Data3BackColor(0xC0C0FF);
  AverageDataTriad_->ToolTip1Text("Average Wager $$");
  AverageDataTriad_->ToolTip2Text("Average Won $$");
  AverageDataTriad_->ToolTip3Text("Average Loss $$");
  // Made here, not only on a load: a control never loaded would otherwise have none.
  MakeCalculator();
}

BettingDataTriad::~BettingDataTriad() = default;

void BettingDataTriad::MakeCalculator() {
  // Assigning a new calculator destroys the previous one, and the three handlers below are
  // connected afresh to the new one.
  MoneyAverages_ = std::make_unique<lumarick::MoneyAverageStatistics>();
  // Each average arrives as a float and is shown as money.
  MoneyAverages_->AverageBetIs.Connect([this](float v) { AverageDataTriad_->Data1Caption(Money(v)); });
  MoneyAverages_->AverageWinIs.Connect([this](float v) { AverageDataTriad_->Data2Caption(Money(v)); });
  MoneyAverages_->AverageLoseIs.Connect([this](float v) { AverageDataTriad_->Data3Caption(Money(v)); });
}

// Loading rebuilds the calculator, replacing the one made in the constructor.
void BettingDataTriad::ReadProperties(const forms::PropertyBag&) { MakeCalculator(); }

void BettingDataTriad::HereIsABetAverageDataBlock(const lumarick::BetAverageDataBlock& BAData) {
  // The calculator answers through the signals connected in MakeCalculator, which fill the three
  // captions.
  MoneyAverages_->ComputeAndSendBackAverageBetWinLoseResults(BAData);
}

// ---------------------------------------------------------------- MoneyEvalStats

MoneyEvalStats::MoneyEvalStats(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(11730, 2985));
  panelMoneyEvaluationStatistics_ =
      forms::Make<forms::Panel3D>(this, "panelMoneyEvaluationStatistics", {0, 0, 11730, 2985});
  panelMoneyEvaluationStatistics_->Font(Comic());
  QWidget* frame = panelMoneyEvaluationStatistics_;

  forms::PropertyBag label;
  label.WriteProperty("Caption", "Money Evaluation Statistics");
  label.WriteProperty("CaptionColor", int32_t{0x40});
  PanelControlLabel_ =
      detail::SiteAsDesigned<PanelControlLabel>(frame, "PanelControlLabel", {3640, 120, 3375, 450}, label);
  cmdMoneyDetails_ = forms::Make<forms::CommandButton>(frame, "cmdMoneyDetails", {9440, 100, 2070, 360});
  cmdMoneyDetails_->Caption("&Evaluation Details");
  cmdMoneyDetails_->Font(forms::StdFont::Create("MS Sans Serif", 8.25f));

  AverageBettingDataTriad_ = forms::Site<BettingDataTriad>(frame, "AverageBettingDataTriad", {300, 1080, 3030, 1695});
  WinLoseStreakData_ = forms::Site<WinLoseStreakData>(frame, "WinLoseStreakData", {3580, 1300, 3735, 1370});

  using R = detail::DataRow;
  // Every data row is placed with its own back colour and the same flag.
  auto row = [frame](const R& r, uint32_t dataBack) {
    return detail::PlaceDataRow(frame, r, detail::RowLook{dataBack, true});
  };
  InitialBankroll_ = row(R{"InitialBankroll", {240, 480, 1575, 560}, "Initial Bankroll", 0x40, "---------",
                           "$$$'s Player initially began with"},
                         0xC0E0FF);
  CurrentBankroll_ = row(R{"CurrentBankroll", {1920, 480, 1575, 560}, "CurrentBankroll", 0x40, "---------",
                           "Remaining Bankroll (not on table)"},
                         0xC0E0FF);
  LowestMoney_ = row(R{"LowestMoney", {3580, 480, 1815, 560}, "Lowest Money", 0xC0, "---------",
                       "Lowest $-Amount ever for this player"},
                     0xC0C0FF);
  HighestMoney_ = row(R{"HighestMoney", {5460, 480, 1815, 560}, "Highest Money", 0x8000, "---------",
                        "Highest $-Amount ever for this player"},
                      0xC0FFC0);
  TableMoney_ = row(R{"TableMoney", {7540, 480, 1815, 560}, "Table Money", 0x800000, "---------",
                      "$$$'s the player has on the table"},
                    0xFFC0C0);
  LockedUp_ = row(R{"LockedUp", {9580, 480, 1815, 560}, "Locked-Up", 0x800080, "---------",
                    "$$$'s the player has declared as \"Locked-up\""},
                  0xFFC0FF);
  // Starts with the push-adjusted tool tip; PushAdjustedAction can swap it.
  NetAction_ =
      row(R{"NetAction", {7540, 1320, 1815, 560}, "Action", 0xC0C0, "---------", kPushAdjusted}, 0xFFFF);
  NetWon_ = row(R{"NetWon", {9580, 1320, 1815, 560}, "Net-Won", 0xE0E0E0, "---------",
                  "Net $-Result (+/-) for this player"},
                0xE0E0E0);

  BuyinInfo_ = DualRow(frame, "BuyinInfo", {7540, 2100, 1800, 630}, "Buyin Info", "$NNN", 0x808000, 0xC0FFFF,
                       "# of Buyins and Buyin-$$$ Total", 35, 65);
  PhaseLevel_ = DualRow(frame, "PhaseLevel", {9580, 2100, 1795, 630}, "Phase|Level", "-N-", 0x800080, 0xFFFFC0,
                        "Betting-Phase & Betting-level - used by some Betting-Systems", 50, 50);

  // Made last: once shown it lies in front of the rows.
  panelRawMoneyData_ = forms::Make<forms::Panel3D>(frame, "panelRawMoneyData", {90, 2560, 11350, 2800});
  panelRawMoneyData_->ToolTipText("Overall Money Evaluation - Raw Data");
  panelRawMoneyData_->setVisible(false);
  RawMoneyDetails_ = forms::Make<RawMoneyDetails>(panelRawMoneyData_, "RawMoneyDetails", {180, 120, 11055, 2535});

  // Moving to top 90 and z-order 0 brings the raw panel in front of the rows before it is shown.
  connect(cmdMoneyDetails_, &forms::CommandButton::Click, this, [this] {
    forms::Extender e(*panelRawMoneyData_);
    e.Top(90);
    e.ZOrder(0);
    e.Visible(true);
  });
  // The details panel's close box hides the raw panel again.
  connect(RawMoneyDetails_, &RawMoneyDetails::XBoxWasClicked, this, [this] { panelRawMoneyData_->setVisible(false); });
  // The label's AllowDataButtons setting drives the details button's visibility.
  connect(PanelControlLabel_, &PanelControlLabel::AllowDataButtonsChanged, this,
          [this](bool v) { forms::Extender(*cmdMoneyDetails_).Visible(v); });
}

void MoneyEvalStats::HereIsSomeMoneyEvaluationData(const lumarick::MoneyEvaluationData& MoneyEvalData) {
  // Only the four streak fields are copied into the streak block.
  lumarick::WinLoseStreakDataBlock streaks;
  streaks.WinStreakMax = MoneyEvalData.WinStreakMax;
  streaks.WinStreakMoney = MoneyEvalData.WinStreakMoney;
  streaks.LoseStreakMax = MoneyEvalData.LoseStreakMax;
  streaks.LoseStreakMoney = MoneyEvalData.LoseStreakMoney;
  WinLoseStreakData_->HereIsAWinLoseStreakDataBlock(streaks);
  RawMoneyDetails_->HereIsTheMoneyEvaluationData(MoneyEvalData);
  lumarick::BetAverageDataBlock averages;
  averages.HandsPlayed = MoneyEvalData.HandsPlayed;
  averages.DoublesMade = MoneyEvalData.DoublesMade;
  // InsuranceCalls feeds the block's InsuranceBets.
  averages.InsuranceBets = MoneyEvalData.InsuranceCalls;
  averages.OverallAction = MoneyEvalData.OverallAction;
  averages.HandsWonCount = MoneyEvalData.HandsWonCount;
  averages.HandsLostCount = MoneyEvalData.HandsLostCount;
  averages.TotalMoneyWon = MoneyEvalData.TotalMoneyWon;
  averages.TotalMoneyLost = MoneyEvalData.TotalMoneyLost;
  AverageBettingDataTriad_->HereIsABetAverageDataBlock(averages);
  // The remaining captions are filled last, straight from the same data.
  FillInRestOfData(MoneyEvalData);
}

void MoneyEvalStats::FillInRestOfData(const lumarick::MoneyEvaluationData& MoneyEvalData) {
  const lumarick::MoneyEvaluationData& d = MoneyEvalData;
  InitialBankroll_->Caption(Money(d.InitialBankroll));
  CurrentBankroll_->Caption(Money(d.Bankroll));
  LowestMoney_->Caption(Money(d.MinimumPlayerMoney));
  HighestMoney_->Caption(Money(d.MaximumPlayerMoney));
  TableMoney_->Caption(Money(d.TablePlayerMoney));
  LockedUp_->Caption(Money(d.LockedUpMoney));
  // The value always subtracts pushes; PushAdjustedAction changes only the label and tool tips.
  // Example: action 500 with 40 pushed shows 460.
  NetAction_->Caption(Money(static_cast<float>(d.OverallAction - d.PushMoney)));
  NetWon_->Caption(Money(d.NetProfitMoney));
  // Caption and data share one colour chosen by sign: one for a loss, another for exactly zero, a
  // third for a profit.
  const uint32_t colour = d.NetProfitMoney < 0 ? 0xC0u : d.NetProfitMoney == 0 ? 0xE0E0E0u : 0x8000u;
  NetWon_->CaptionColor(colour);
  NetWon_->DataColor(colour);
  // Counts and money take separate patterns within the same dual row.
  BuyinInfo_->DataValue1(Count(d.BuyinCount));
  BuyinInfo_->DataValue2(Money(d.BuyinMoney));
  PhaseLevel_->DataValue1(Count(d.BettingPhase));
  PhaseLevel_->DataValue2(Count(d.BettingLevel));
}

void MoneyEvalStats::ShowDataButtons(GameEvaluationDataButtonPossibilities v) {
  showDataButtons_ = v;
  // Any non-zero enum value shows the button.
  forms::Extender(*cmdMoneyDetails_).Visible(static_cast<int32_t>(v) != 0);
  emit PropertyChanged(QStringLiteral("ShowDataButtons"));
}

void MoneyEvalStats::PushAdjustedAction(bool v) {
  pushAdjustedAction_ = v;
  const char* tip = v ? kPushAdjusted : "$$$-Bet";
  // The dual tool tip and the site's tool tip get the same text.
  NetAction_->ToolTipDualText(tip);
  forms::Extender(*NetAction_).ToolTipText(tip);
  NetAction_->LabelCaption(v ? "Net-Action" : "Action");
  emit PropertyChanged(QStringLiteral("PushAdjustedAction"));
}

const forms::PropertyTable<MoneyEvalStats>& MoneyEvalStats::Properties() {
  using C = MoneyEvalStats;
  // Built on the first call and never freed, so one table serves every instance.
  static const auto* table = [] {
    auto* t = new forms::PropertyTable<C>();
    t->Add<bool>(
        "PushAdjustedAction", false, [](const C& c) { return c.PushAdjustedAction(); },
        [](C& c, bool v) { c.PushAdjustedAction(v); });
    t->Add<int32_t>(
        "ShowDataButtons", 0, [](const C& c) { return static_cast<int32_t>(c.ShowDataButtons()); },
        [](C& c, int32_t v) { c.ShowDataButtons(static_cast<GameEvaluationDataButtonPossibilities>(v)); });
    return t;
  }();
  return *table;
}

void MoneyEvalStats::ReadProperties(const forms::PropertyBag& PropBag) {
  // Reads ShowDataButtons with 0 as the default, then PushAdjustedAction with false.
  ShowDataButtons(static_cast<GameEvaluationDataButtonPossibilities>(
      PropBag.ReadProperty("ShowDataButtons", rt::Variant(int32_t{0})).ToLong()));
  PushAdjustedAction(PropBag.ReadProperty("PushAdjustedAction", rt::Variant(false)).ToBoolean());
  // This last call sets the buttons to not visible, overriding the value just read.
  ShowDataButtons(GameEvaluationDataButtonPossibilities::gameEvaluationDataButtonsNotVisible);
}

// Written flag first, then the stored button value.
void MoneyEvalStats::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace morquell
