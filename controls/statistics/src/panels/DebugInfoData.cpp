/*
 * Shows one debug snapshot of a game in four frames of labelled data rows: software counters, the
 * dealer's cards, the player's cards, and the player's strategies with two strategy lists. An exit
 * check box sits in the corner. HereIsTheDebugData keeps a copy of the block, writes each field
 * into its label with a fixed format, then selects each strategy in its list. The exit box only
 * signals XBoxWasClicked; closing is left to whoever listens.
 */
#include "morquell/DebugInfoData.h"

#include "forms/design.h"
#include "placing.h"
#include "rt/arith.h"
#include "rt/error.h"
#include "rt/format.h"

namespace morquell {

namespace {

using detail::DataRow;
using detail::PlaceDataRow;
using detail::PlaceFrame;

// One look shared by every data row in all four frames.
constexpr detail::RowLook kLook{0x00E0E0E0u, false};
// Orange marks the software-control rows and red the dealer and player rows.
constexpr uint32_t kOrange = 0x0080FFu;
constexpr uint32_t kRed = 0x0000C0u;

std::string Two(int16_t v) { return rt::Format(v, "0#"); }
std::string Marked(int16_t v) { return "- " + Two(v) + " -"; }

// Selects the strategy's row; a list without that row is left with none selected.
void Select(kelvadrin::StrategyList& list, int32_t strategy) {
  // The strategy value is converted to a 16-bit list index before it is applied.
  const int16_t number = rt::CInt(static_cast<double>(strategy));
  try {
    list.ListIndex(number);
  } catch (const rt::RuntimeError& e) {
    // Only the invalid-property error is absorbed; any other runtime error propagates to the
    // caller of HereIsTheDebugData.
    if (e.Number() != rt::err::InvalidPropertyValue) throw;
    list.ListIndex(-2);
  }
}

}  // namespace

DebugInfoData::DebugInfoData(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(9000, 2760));
  auto* control = PlaceFrame(this, "frameOverallMoneyData", "Software Control Data", {60, 0, 8760, 900});
  // The last DataRow field is the text shown until the first HereIsTheDebugData replaces it.
  dataGameNumber_ = PlaceDataRow(control, DataRow{"dataGameNumber", {90, 300, 1200, 525}, "Game #", kOrange, "99999"}, kLook);
  dataRoundNumber_ =
      PlaceDataRow(control, DataRow{"dataRoundNumber", {1790, 300, 1200, 525}, "Round #", kOrange, "99,999"}, kLook);
  dataHandNumber_ = PlaceDataRow(control, DataRow{"dataHandNumber", {3490, 300, 1200, 525}, "Hand #", kOrange, "NN"}, kLook);
  dataSeatNumber_ = PlaceDataRow(control, DataRow{"dataSeatNumber", {5190, 300, 1200, 525}, "Seat #", kOrange, "NN"}, kLook);
  dataTableCycle_ =
      PlaceDataRow(control, DataRow{"dataTableCycle", {6890, 300, 1200, 525}, "Table Cycle", kOrange, "NN"}, kLook);

  auto* dealer = PlaceFrame(this, "frameDealerData", "Dealer Data", {60, 900, 4320, 900});
  dataDealerUpCard_ = PlaceDataRow(dealer, DataRow{"dataDealerUpCard", {60, 300, 1000, 525}, "UP card", kRed, "NN"}, kLook);
  dataDealerHoleCard_ =
      PlaceDataRow(dealer, DataRow{"dataDealerHoleCard", {1110, 300, 1000, 525}, "Hole card", kRed, "NN"}, kLook);
  dataDealerHardTotal_ =
      PlaceDataRow(dealer, DataRow{"dataDealerHardTotal", {2160, 300, 1000, 525}, "Hard Total", kRed, "NN"}, kLook);
  dataDealerSoftTotal_ =
      PlaceDataRow(dealer, DataRow{"dataDealerSoftTotal", {3210, 300, 1000, 525}, "Soft Total", kRed, "NN"}, kLook);

  auto* player = PlaceFrame(this, "framePlayerData", "Player Data", {4500, 900, 4320, 900});
  dataPlayerCard1_ = PlaceDataRow(player, DataRow{"dataPlayerCard1", {60, 300, 1000, 525}, "Card #1", kRed, "NN"}, kLook);
  dataPlayerCard2_ = PlaceDataRow(player, DataRow{"dataPlayerCard2", {1110, 300, 1000, 525}, "Card #2", kRed, "NN"}, kLook);
  dataPlayerHardTotal_ =
      PlaceDataRow(player, DataRow{"dataPlayerHardTotal", {2160, 300, 1000, 525}, "Hard Total", kRed, "NN"}, kLook);
  dataPlayerSoftTotal_ =
      PlaceDataRow(player, DataRow{"dataPlayerSoftTotal", {3210, 300, 1000, 525}, "Soft Total", kRed, "NN"}, kLook);

  auto* strategies = PlaceFrame(this, "frameStrategyInfo", "Strategy Info", {60, 1800, 8760, 900});
  BettingStrategyList_ = forms::Make<kelvadrin::StrategyList>(strategies, "BettingStrategyList", {120, 390, 1725, 345});
  PlayingStrategyList_ = forms::Make<kelvadrin::StrategyList>(strategies, "PlayingStrategyList", {1965, 390, 1725, 345});
  BettingStrategyList_->ControlType(kelvadrin::TypeOfStrategyControl::IsABettingControl);
  PlayingStrategyList_->ControlType(kelvadrin::TypeOfStrategyControl::IsAPlayingControl);
  dataPlayerNumber_ =
      PlaceDataRow(strategies, DataRow{"dataPlayerNumber", {3900, 300, 1100, 525}, "Player #", 0x800080u, "NNN"}, kLook);

  // Placed at 8835 with width 165, its right edge meets the control's 9000 width.
  chkExitButton_ = forms::Make<forms::CheckBox>(this, "chkExitButton", {8835, 0, 165, 165});
  chkExitButton_->ToolTipText("Click here to Close DataBox");
  // Checked first, then told (a click on a checked box clears it; it is checked again).
  connect(chkExitButton_, &forms::CheckBox::Click, this, [this] {
    chkExitButton_->Value(1);
    emit XBoxWasClicked();
  });
}

void DebugInfoData::HereIsTheDebugData(const DebugInformationDataBlock& newDebugData) {
  // The labels and selections below read from this stored copy, not from the caller's block.
  data_ = newDebugData;
  const auto& g = data_.Generic;
  const auto& d = data_.Dealer;
  const auto& p = data_.Player;
  // Both counters use digit grouping, so values above the placeholders' widths still fit the
  // pattern.
  dataGameNumber_->Caption(rt::Format(g.GameNumber, "##,###,###"));
  dataRoundNumber_->Caption(rt::Format(g.RoundNumber, "##,###,###"));
  // Seat, hand and table cycle are shown set off between dashes, as in "- 03 -".
  dataSeatNumber_->Caption(Marked(g.SeatNumber));
  dataHandNumber_->Caption(Marked(g.HandNumber));
  dataTableCycle_->Caption(Marked(g.TableCycle));
  dataDealerUpCard_->Caption(Two(d.UpCard));
  dataDealerHoleCard_->Caption(Two(d.HoleCard));
  dataDealerHardTotal_->Caption(Two(d.HardTotal));
  dataDealerSoftTotal_->Caption(Two(d.SoftTotal));
  // Three places, matching the "NNN" placeholder.
  dataPlayerNumber_->Caption(rt::Format(p.PlayerNumber, "00#"));
  dataPlayerCard1_->Caption(Two(p.Card1));
  dataPlayerCard2_->Caption(Two(p.Card2));
  dataPlayerHardTotal_->Caption(Two(p.HardTotal));
  dataPlayerSoftTotal_->Caption(Two(p.SoftTotal));
  // Betting is selected before playing; if the betting selection throws, the playing list is not
  // updated.
  Select(*BettingStrategyList_, p.BettingStrategy);
  Select(*PlayingStrategyList_, p.PlayingStrategy);
}

}  // namespace morquell
