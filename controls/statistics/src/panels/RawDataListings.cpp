/*
 * Builds three read-only statistics panels (performance, money, money details) that each lay out
 * framed, labelled data rows and later fill them from a data block. The shared base,
 * detail::RawListing, sizes the control, adds a small close check box that raises XBoxWasClicked,
 * and supplies the Count and Money text formatters. Each panel's constructor places its frames and
 * rows through PlaceFrame and PlaceDataRow and keeps a pointer to every row. Its HereIs... method
 * stores the incoming block in data_ and rewrites every row caption from it. The constructor must
 * run before any update, because the update methods dereference the row pointers.
 */
#include "morquell/RawDataListings.h"

#include "forms/design.h"
#include "placing.h"
#include "rt/arith.h"
#include "rt/format.h"

namespace morquell {

namespace {

using detail::DataRow;
using detail::PlaceDataRow;
using detail::PlaceFrame;

// One row look, passed to every PlaceDataRow call in all three panels, so a change here restyles
// every row at once.
constexpr detail::RowLook kLook{0x00E0E0E0u, false};
// These go into the fifth DataRow field. kCounts serves most count rows, kSmallCounts serves some
// count rows in RawMoneyDetails, and kMoney serves money rows even though its text matches
// kCounts.
constexpr const char* kCounts = "99,999,999";
constexpr const char* kSmallCounts = "9,999,999";
constexpr const char* kMoney = "99,999,999";

}  // namespace

namespace detail {

// The width, height and closeBox are in the twip units that forms::SizeTwips and TwipsRect take.
// Each derived panel passes its own size and a close-box rectangle near its right edge.
RawListing::RawListing(QWidget* parent, int width, int height, forms::TwipsRect closeBox) : forms::UserControl(parent) {
  resize(forms::SizeTwips(width, height));
  chkExitButton_ = forms::Make<forms::CheckBox>(this, "chkExitButton", closeBox);
  chkExitButton_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));
  chkExitButton_->ToolTipText("Click here to Close DataBox");
  // Checked first, then told; a click on a box already checked clears it, which the
  // handler checks again (and that change is a click of its own).
  connect(chkExitButton_, &forms::CheckBox::Click, this, [this] {
    chkExitButton_->Value(1);
    emit XBoxWasClicked();
  });
}

// The int64 value is widened to double before formatting. This is exact for magnitudes up to 2^53,
// so realistic counts print unchanged.
std::string RawListing::Count(int64_t v) { return rt::Format(static_cast<double>(v), "###,###,000"); }
// Money values reach the formatter as float, so every money row shows float precision.
std::string RawListing::Money(float v) { return rt::Format(v, "$###,###,#00.00"); }

}  // namespace detail

// ---------------------------------------------------------------- RawPerformanceData

RawPerformanceData::RawPerformanceData(QWidget* parent) : RawListing(parent, 11040, 2340, {10880, 0, 165, 165}) {
  // Row rectangles are relative to their frame. The upper frames are 1425 high, which fits two
  // rows of 525 at tops 300 and 840 (840 + 525 = 1365).
  auto* hands = PlaceFrame(this, "frameHands", "Hands", {0, 30, 3040, 1425});
  dataHandsPlayed_ = PlaceDataRow(hands, DataRow{"dataHandsPlayed", {200, 300, 1200, 525}, "Played", 0xC0C000u, kCounts}, kLook);
  dataHandsWon_ = PlaceDataRow(hands, DataRow{"dataHandsWon", {1600, 300, 1200, 525}, "Won", 0x8000u, kCounts}, kLook);
  dataHandsPushed_ = PlaceDataRow(hands, DataRow{"dataHandsPushed", {200, 840, 1200, 525}, "Pushed", {}, kCounts}, kLook);
  dataHandsLost_ = PlaceDataRow(hands, DataRow{"dataHandsLost", {1600, 840, 1200, 525}, "Lost", 0xC0u, kCounts}, kLook);

  auto* stuff = PlaceFrame(this, "frameHandStuff", "Hand Stuff", {3120, 30, 3100, 1425});
  dataRoundsPlayed_ = PlaceDataRow(stuff, DataRow{"dataRoundsPlayed", {100, 300, 1320, 525}, "Rounds", 0xC0C000u, kCounts}, kLook);
  dataBreaks_ = PlaceDataRow(stuff, DataRow{"dataBreaks", {1700, 300, 1320, 525}, "Breaks", 0x40C0u, kCounts}, kLook);
  dataBreakWins_ = PlaceDataRow(stuff, DataRow{"dataBreakWins", {100, 840, 1320, 525}, "Break-Wins", 0x8000u, kCounts}, kLook);
  dataBreakAheads_ =
      PlaceDataRow(stuff, DataRow{"dataBreakAheads", {1700, 840, 1320, 525}, "Break-Ahead", 0xC0u, kCounts}, kLook);

  auto* insurance = PlaceFrame(this, "frameInsurance", "Insurance", {6290, 30, 1510, 1425});
  dataInsuranceBets_ =
      PlaceDataRow(insurance, DataRow{"dataInsuranceBets", {120, 300, 1240, 525}, "Bets", 0xC0C000u, kCounts}, kLook);
  dataInsuranceBetWins_ =
      PlaceDataRow(insurance, DataRow{"dataInsuranceBetWins", {120, 860, 1240, 525}, "Wins", 0x8000u, kCounts}, kLook);

  auto* doubles = PlaceFrame(this, "frameDoubles", "Doubles", {7870, 30, 3020, 1425});
  dataDoublesMade_ = PlaceDataRow(doubles, DataRow{"dataDoublesMade", {160, 300, 1200, 525}, "Made", 0xC0C000u, kCounts}, kLook);
  dataDoublesWon_ = PlaceDataRow(doubles, DataRow{"dataDoublesWon", {1640, 300, 1200, 525}, "Won", 0x8000u, kCounts}, kLook);
  dataDoublesPushed_ = PlaceDataRow(doubles, DataRow{"dataDoublesPushed", {160, 840, 1200, 525}, "Pushed", {}, kCounts}, kLook);
  dataDoublesLost_ = PlaceDataRow(doubles, DataRow{"dataDoublesLost", {1640, 840, 1200, 525}, "Lost", 0xC0u, kCounts}, kLook);

  // The lower band holds a single row per frame at top 300, so a frame height of 900 leaves room
  // for it (300 + 525 = 825).
  auto* blackjacks = PlaceFrame(this, "frameBlackjacks", "Blackjacks", {0, 1450, 3040, 900});
  dataBlackjacks_ = PlaceDataRow(blackjacks, DataRow{"dataBlackjacks", {200, 300, 1200, 525}, "BJ's", 0x8000u, kCounts}, kLook);
  dataBlackjacksPushed_ =
      PlaceDataRow(blackjacks, DataRow{"dataBlackjacksPushed", {1600, 300, 1200, 525}, "Pushed", 0xC0u, kCounts}, kLook);

  auto* surrender = PlaceFrame(this, "frameSurrender", "Surrender", {3120, 1450, 4670, 900});
  dataSurrendersCorrect_ =
      PlaceDataRow(surrender, DataRow{"dataSurrendersCorrect", {100, 300, 1320, 525}, "Correct", 0x8000u, kCounts}, kLook);
  dataSurrenderDecisions_ = PlaceDataRow(
      surrender, DataRow{"dataSurrenderDecisions", {1700, 300, 1320, 525}, "Decisions", 0xC0C000u, kCounts}, kLook);
  dataSurrendersIncorrect_ = PlaceDataRow(
      surrender, DataRow{"dataSurrendersIncorrect", {3200, 300, 1320, 525}, "Incorrect", 0xC0u, kCounts}, kLook);
  // This runs after every frame exists, so the close box's stacking is set against all of them.
  // frameDoubles reaches 7870 + 3020 = 10890 while the box starts at 10880, so the two overlap by
  // 10.
  forms::Extender(*chkExitButton_).ZOrder(0);
}

// The block is kept in data_ and every caption is rewritten from that copy. Each label reads only
// its own field, so the order of the Caption calls does not matter, and a later call replaces all
// values.
void RawPerformanceData::HereIsThePerformanceData(const lumarick::PerformanceEvaluationDataBlock& newPerformanceData) {
  data_ = newPerformanceData;
  const auto& d = data_;
  dataHandsPlayed_->Caption(Count(d.Hands.Played));
  dataHandsWon_->Caption(Count(d.Hands.Won));
  dataHandsPushed_->Caption(Count(d.Hands.Pushed));
  dataHandsLost_->Caption(Count(d.Hands.Lost));
  dataDoublesMade_->Caption(Count(d.Doubles.Made));
  dataDoublesWon_->Caption(Count(d.Doubles.Won));
  dataDoublesPushed_->Caption(Count(d.Doubles.Pushed));
  dataDoublesLost_->Caption(Count(d.Doubles.Lost));
  dataBlackjacks_->Caption(Count(d.Blackjack.Occurances));
  dataBlackjacksPushed_->Caption(Count(d.Blackjack.Pushes));
  dataRoundsPlayed_->Caption(Count(d.RoundsPlayed));
  // Breaks, break-aheads and break-wins are read from the Hands sub-block, while rounds come from
  // the top-level RoundsPlayed.
  dataBreaks_->Caption(Count(d.Hands.Break));
  dataBreakAheads_->Caption(Count(d.Hands.BreakAhead));
  dataBreakWins_->Caption(Count(d.Hands.BreakWin));
  dataInsuranceBets_->Caption(Count(d.Insurance.Bets));
  dataInsuranceBetWins_->Caption(Count(d.Insurance.BetWins));
  // Decisions is not stored in the block but summed here with rt::Add32. For example, 12 good and
  // 3 bad surrenders show 15 decisions, beside the 12 and 3 on the rows that follow.
  dataSurrenderDecisions_->Caption(Count(rt::Add32(d.Surrenders.Good, d.Surrenders.Bad)));
  dataSurrendersCorrect_->Caption(Count(d.Surrenders.Good));
  dataSurrendersIncorrect_->Caption(Count(d.Surrenders.Bad));
}

// ---------------------------------------------------------------- RawMoneyData

RawMoneyData::RawMoneyData(QWidget* parent) : RawListing(parent, 10350, 2250, {10180, 0, 160, 160}) {
  // The money rows are 1695 wide, and each frame spaces its rows about 1920 apart (240, 2160,
  // 4080, 6000).
  auto* overall = PlaceFrame(this, "frameOverallMoneyData", "Overall Money Data", {0, 0, 7935, 1100});
  dataInitialBankroll_ = PlaceDataRow(
      overall, DataRow{"dataInitialBankroll", {240, 390, 1695, 525}, "Initial Bankroll", 0x800000u, kMoney}, kLook);
  dataNetAction_ = PlaceDataRow(overall, DataRow{"dataNetAction", {2160, 390, 1695, 525}, "Net Action", 0x800080u, kMoney}, kLook);
  dataOverallAction_ =
      PlaceDataRow(overall, DataRow{"dataOverallAction", {4080, 390, 1695, 525}, "Overall Action", 0x800080u, kMoney}, kLook);
  dataPofitMoney_ = PlaceDataRow(overall, DataRow{"dataPofitMoney", {6000, 390, 1695, 525}, "Profit Money", 0x8000u, kMoney}, kLook);

  auto* shoe = PlaceFrame(this, "frameShoeMoneyData", "Shoe Money Data", {0, 1080, 3855, 1095});
  dataShoeAction_ = PlaceDataRow(shoe, DataRow{"dataShoeAction", {120, 400, 1695, 525}, "Shoe Action", 0xC0C000u, kMoney}, kLook);
  dataShoeHold_ = PlaceDataRow(shoe, DataRow{"dataShoeHold", {2040, 400, 1695, 525}, "Shoe Hold", 0x8000u, kMoney}, kLook);

  auto* total = PlaceFrame(this, "frameTotalMoneyData", "Total Money Data", {3960, 1080, 3975, 1095});
  dataMoney_ = PlaceDataRow(total, DataRow{"dataMoney", {120, 400, 1695, 525}, "Total Money Bet", 0xC0C000u, kMoney}, kLook);
  dataMoneyWon_ = PlaceDataRow(total, DataRow{"dataMoneyWon", {2100, 400, 1760, 525}, "Total Money Won", 0x8000u, kMoney}, kLook);

  auto* high = PlaceFrame(this, "frameHighBets", "High Bets", {8040, 0, 2055, 2175});
  // The High Bets rows hold counts, so they use kCounts here and Count in the update, unlike the
  // money rows around them.
  dataHighBetsCount_ = PlaceDataRow(high, DataRow{"dataHighBetsCount", {200, 360, 1695, 525}, "Count", 0xC0u, kCounts}, kLook);
  dataHighBetsWon_ = PlaceDataRow(high, DataRow{"dataHighBetsWon", {200, 960, 1695, 525}, "Wins", 0x8000u, kCounts}, kLook);
  dataHighBetsPushed_ =
      PlaceDataRow(high, DataRow{"dataHighBetsPushed", {200, 1560, 1695, 525}, "Pushes", 0xC0C000u, kCounts}, kLook);
  // Here the High Bets frame ends at 8040 + 2055 = 10095, short of the box at 10180. The call
  // keeps this panel's close box stacked the same way as on the other panels.
  forms::Extender(*chkExitButton_).ZOrder(0);
}

// This follows the same store-then-recaption pattern as the performance panel. The three high-bet
// fields go through Count, and all others go through the float Money formatter.
void RawMoneyData::HereIsTheMoneyPerformanceData(const lumarick::MoneyPerformanceDataBlock& newMoneyPerformanceData) {
  data_ = newMoneyPerformanceData;
  const auto& d = data_;
  dataHighBetsCount_->Caption(Count(d.HighBets.Count));
  dataHighBetsPushed_->Caption(Count(d.HighBets.Pushes));
  dataHighBetsWon_->Caption(Count(d.HighBets.Wins));
  dataInitialBankroll_->Caption(Money(d.InitialBankroll));
  dataNetAction_->Caption(Money(d.NetAction));
  dataOverallAction_->Caption(Money(d.OverallAction));
  dataPofitMoney_->Caption(Money(d.ProfitMoney));
  dataShoeAction_->Caption(Money(d.ShoeAction));
  dataShoeHold_->Caption(Money(d.ShoeHold));
  dataMoney_->Caption(Money(d.TotalMoney));
  dataMoneyWon_->Caption(Money(d.TotalMoneyWon));
}

// ---------------------------------------------------------------- RawMoneyDetails

RawMoneyDetails::RawMoneyDetails(QWidget* parent) : RawListing(parent, 11010, 2430, {10840, -20, 160, 160}) {
  // Every row on this panel passes a sixth DataRow string, except dataTableMoney. The other two
  // panels leave that field out.
  auto* overall = PlaceFrame(this, "frameOverallMoneyDetails", "Overall Money Details", {60, 0, 9185, 960});
  dataInitialBankroll_ = PlaceDataRow(overall,
                                      DataRow{"dataInitialBankroll", {60, 360, 1240, 525}, "Init-Bankroll", 0x40u, kMoney,
                                              "The Initial Starting Bankroll"},
                                      kLook);
  dataBankroll_ = PlaceDataRow(
      overall,
      DataRow{"dataBankroll", {1340, 360, 1240, 525}, "Bankroll", 0x40u, kMoney, "The Current Available Bankroll"}, kLook);
  dataTableMoney_ =
      PlaceDataRow(overall, DataRow{"dataTableMoney", {2620, 360, 1245, 525}, "Table $$", 0x800000u, kMoney}, kLook);
  dataLockedUp_ = PlaceDataRow(
      overall,
      DataRow{"dataLockedUp", {3920, 360, 1245, 525}, "Locked $$", 0x800080u, kMoney, "Money which has been locked-up"},
      kLook);
  dataOverallAction_ = PlaceDataRow(overall,
                                    DataRow{"dataOverallAction", {5200, 360, 1240, 525}, "Action $", 0x80FFu, kMoney,
                                            "The Amount of $$$'s put into Action"},
                                    kLook);
  dataPushMoney_ = PlaceDataRow(
      overall, DataRow{"dataPushMoney", {6520, 360, 1245, 525}, "Push $$", 0x80C0FFu, kMoney, "Total Buyin Amount"}, kLook);
  dataNetProfit_ = PlaceDataRow(
      overall, DataRow{"dataNetProfit", {7840, 360, 1240, 525}, "Net Profit", 0x8000u, kMoney, "The Overall Net-Profit"},
      kLook);

  // The hand-count rows here are narrower (1000 to 1005 wide) and take kSmallCounts. The money
  // rows beside them are 1240 to 1245 wide.
  auto* hands = PlaceFrame(this, "frameHandsAndMoneyData", "Hands and Money Data", {60, 960, 3855, 1460});
  dataHandsWon_ = PlaceDataRow(
      hands, DataRow{"dataHandsWon", {120, 300, 1000, 525}, "Won", 0x8000u, kSmallCounts, "Total Hands Won"}, kLook);
  dataHandsLost_ = PlaceDataRow(
      hands, DataRow{"dataHandsLost", {120, 840, 1005, 525}, "Lost", 0xC0u, kSmallCounts, "Total Hands Lost"}, kLook);
  dataMoneyWon_ = PlaceDataRow(
      hands,
      DataRow{"dataMoneyWon", {1200, 300, 1240, 525}, "$$ Won", 0x8000u, kMoney, "Total $$$'s Won on those hands"}, kLook);
  dataMoneyLost_ = PlaceDataRow(
      hands,
      DataRow{"dataMoneyLost", {1200, 840, 1245, 525}, "$$ Lost", 0xC0u, kMoney, "Total $$$'s Lost on those hands"}, kLook);
  dataMaximumMoney_ = PlaceDataRow(hands,
                                   DataRow{"dataMaximumMoney", {2520, 300, 1245, 525}, "Max. $$", 0x80FFu, kMoney,
                                           "Maximum $$$'s this player has ever had"},
                                   kLook);
  dataMinimumMoney_ = PlaceDataRow(hands,
                                   DataRow{"dataMinimumMoney", {2520, 840, 1245, 525}, "Min. $$", 0xC0C0u, kMoney,
                                           "Minimum $$$'s this player has ever had"},
                                   kLook);

  // The streak frame pairs each count row with the money row on its right, at tops 300 and 840.
  auto* streaks = PlaceFrame(this, "frameWinLoseStreakData", "Win/Lose Streak Data", {4080, 960, 2620, 1455});
  dataWinStreakCount_ = PlaceDataRow(
      streaks,
      DataRow{"dataWinStreakCount", {140, 300, 1005, 525}, "W-Streak", 0x8000u, kSmallCounts, "The largest Win-Streak"},
      kLook);
  dataLoseStreakCount_ = PlaceDataRow(
      streaks,
      DataRow{"dataLoseStreakCount", {140, 840, 1005, 525}, "L-Streak", 0xC0u, kSmallCounts, "The largest Lose-Streak"},
      kLook);
  dataWinStreakMoney_ = PlaceDataRow(streaks,
                                     DataRow{"dataWinStreakMoney", {1220, 300, 1245, 525}, "$$ Won", 0x8000u, kMoney,
                                             "$$$'s Won during largest Win-Streak"},
                                     kLook);
  dataLoseStreakMoney_ = PlaceDataRow(streaks,
                                      DataRow{"dataLoseStreakMoney", {1220, 840, 1245, 525}, "Streak $$", 0xC0u, kMoney,
                                              "$$$'s Lost during largest Lose-Streak"},
                                      kLook);

  // Buyin count uses kCounts while Phase and Level use kSmallCounts, even though all three rows
  // are 1005 wide.
  auto* betting = PlaceFrame(this, "frameBetting", "Betting", {6880, 960, 2350, 1455});
  dataBuyinCount_ = PlaceDataRow(
      betting, DataRow{"dataBuyinCount", {80, 300, 1005, 525}, "Buyins", 0xC0C0u, kCounts, "Number of Buyins made"}, kLook);
  dataBuyinMoney_ = PlaceDataRow(
      betting, DataRow{"dataBuyinMoney", {1180, 300, 1100, 525}, "Buyin $$", 0x8080u, kMoney, "Total Buyin Amount"}, kLook);
  dataBettingPhase_ = PlaceDataRow(betting,
                                   DataRow{"dataBettingPhase", {80, 840, 1005, 525}, "Phase", 0x800080u, kSmallCounts,
                                           "(For use by certain Betting Methods)"},
                                   kLook);
  dataBettingLevel_ = PlaceDataRow(betting,
                                   DataRow{"dataBettingLevel", {1180, 840, 1100, 525}, "Level", 0xC0C000u, kSmallCounts,
                                           "(For use by certain Betting Methods)"},
                                   kLook);

  // This frame is 2420 high so its three rows can sit 720 apart at 360, 1080 and 1800 (1800 + 525
  // = 2325).
  auto* played = PlaceFrame(this, "frameHands", "Hands", {9355, 0, 1500, 2420});
  dataHandsPlayed_ = PlaceDataRow(played,
                                  DataRow{"dataHandsPlayed", {210, 360, 1100, 525}, "Played", 0xC0C000u, kCounts,
                                          "Number of HANDS played by this player."},
                                  kLook);
  dataHandsDoubled_ = PlaceDataRow(played,
                                   DataRow{"dataHandsDoubled", {210, 1080, 1100, 525}, "Doubled", 0x800080u, kCounts,
                                           "Number of Double-downs made by this player"},
                                   kLook);
  dataHandsInsured_ = PlaceDataRow(played,
                                   DataRow{"dataHandsInsured", {210, 1800, 1100, 525}, "Insured", 0x80FFu, kCounts,
                                           "Number of Hands Insured by the player"},
                                   kLook);
  // frameHands ends at 9355 + 1500 = 10855 and the close box starts at 10840, so they overlap by
  // 15. The box is restacked after all frames are placed.
  forms::Extender(*chkExitButton_).ZOrder(0);
}

// The block is kept in data_ and each row is captioned from it. The choice of Count or Money
// follows the field's meaning, not the row's position.
void RawMoneyDetails::HereIsTheMoneyEvaluationData(const lumarick::MoneyEvaluationData& newMoneyEvaluationData) {
  data_ = newMoneyEvaluationData;
  const auto& d = data_;
  dataInitialBankroll_->Caption(Money(d.InitialBankroll));
  dataBankroll_->Caption(Money(d.Bankroll));
  dataOverallAction_->Caption(Money(d.OverallAction));
  dataPushMoney_->Caption(Money(d.PushMoney));
  dataNetProfit_->Caption(Money(d.NetProfitMoney));
  dataBuyinMoney_->Caption(Money(d.BuyinMoney));
  // Buyin count, hands won and lost, streak lengths, betting phase and level, hands played,
  // doubles and insurance calls are formatted as counts. The remaining fields are money.
  dataBuyinCount_->Caption(Count(d.BuyinCount));
  dataLockedUp_->Caption(Money(d.LockedUpMoney));
  dataTableMoney_->Caption(Money(d.TablePlayerMoney));
  dataHandsWon_->Caption(Count(d.HandsWonCount));
  dataHandsLost_->Caption(Count(d.HandsLostCount));
  dataMoneyWon_->Caption(Money(d.TotalMoneyWon));
  dataMoneyLost_->Caption(Money(d.TotalMoneyLost));
  dataMaximumMoney_->Caption(Money(d.MaximumPlayerMoney));
  dataMinimumMoney_->Caption(Money(d.MinimumPlayerMoney));
  dataWinStreakCount_->Caption(Count(d.WinStreakMax));
  dataWinStreakMoney_->Caption(Money(d.WinStreakMoney));
  dataLoseStreakCount_->Caption(Count(d.LoseStreakMax));
  dataLoseStreakMoney_->Caption(Money(d.LoseStreakMoney));
  dataBettingPhase_->Caption(Count(d.BettingPhase));
  dataBettingLevel_->Caption(Count(d.BettingLevel));
  dataHandsPlayed_->Caption(Count(d.HandsPlayed));
  dataHandsDoubled_->Caption(Count(d.DoublesMade));
  dataHandsInsured_->Caption(Count(d.InsuranceCalls));
}

}  // namespace morquell
