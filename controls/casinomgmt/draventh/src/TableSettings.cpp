/*
 * Builds two settings controls out of option buttons: TableSettings covers seats, split limit, ten
 * splits, card visibility and a retractable-penetration check box, and MinMaxSettings covers the
 * minimum and maximum bets. Each button sits in its control array at the index of its choice
 * value, not its position. A click emits that value through the group's signal. The setters store
 * a value and select the button at the same index, so setters and signals share one numbering,
 * fixed by the Choice tables.
 */
#include "draventh/TableSettings.h"

#include <QAbstractButton>
#include <string>

#include "forms/application.h"
#include "forms/design.h"
#include "rt/arith.h"
#include "captioned.h"

namespace draventh {

namespace {

// One option button: its value is both its index in the control array and what its click reports,
// for example 25 for the "$25" bet. An empty tool tip means none is set.
struct Choice {
  int16_t value;
  const char* caption;
  const char* toolTip;
};

// Values 1 to 4 are the number of hands a pair may become; SplitLimit forces anything outside this
// range to 4.
constexpr Choice kSplitLimits[] = {
    {1, "&No Splits", "No pair-splitting allowed.  Yuccck!"},
    {2, "&2 Hands", "Split Pairs only once"},
    {3, "&3 Hands", "Split pairs twice - most seen in Atlantic City."},
    {4, "&4 Hands", "Split 3 times - to 4 hands."},
};

constexpr Choice kTenSplits[] = {
    {1, "All &Tens", "Allow 10-Split regardless of the PICTURE."},
    {2, "Identical 1&0s", "Allow 10-Split, ONLY if the Pictures are Identical."},
};

constexpr Choice kVisibilities[] = {
    {0, "Cards dealt facedown", ""},
    {1, "Cards dealt FaceUP", ""},
};

// MakeAmounts takes exactly ten entries. Each value is a dollar amount and its button's array
// index, and MinimumBetIsValid accepts only these values.
constexpr Choice kMinimumBets[] = {
    {1, "$1", "$1 Games"},
    {2, "$2", "Dollar$/White-chip Game"},
    {3, "$3", "Dollar$/White-chip Game"},
    {5, "$5", "Red-chip game"},
    {10, "$10", "Double Red-chip game"},
    {15, "$15", "Triple Red-chip game"},
    {25, "$25", "Green-Chip game"},
    {50, "$50", "Double Green-Chip game"},
    {100, "$100", "Black-Chip Game."},
    {500, "$500", "Black/Purple-Chip Game."},
};

// MaximumBetIsValid accepts only these ten values; the largest, 10000, still fits the int16_t
// value field.
constexpr Choice kMaximumBets[] = {
    {50, "$50", "Your typical \"Sawdust\" Joint"},
    {100, "$100", "\"High-stake\" \"Sawdust\" Game"},
    {200, "$200", "A Typical $1/White/Red-Chip Game"},
    {300, "$300", "A Tight Red-Chip Game"},
    {500, "$500", "A Typical Red-Chip Game"},
    {1000, "$1,000", "A Typical Triple Red-Chip Game"},
    {2000, "$2,000", "A Typical \"Quarter\" Game"},
    {3000, "$3,000", "A Typical \"Black-Chip\" Game"},
    {5000, "$5,000", "A Typical \"Purple-Chip\" Game"},
    {10000, "$10,000", "A Typical \"Yellow-Chip\" ($1,000) Game"},
};

// Height in twips of one option row, and the step between rows.
constexpr int kRow = 255;

forms::OptionButton* MakeChoice(forms::ControlArray<forms::OptionButton>& array, QWidget* on, const Choice& c,
                                forms::TwipsRect place) {
  auto* opt = forms::Make(array, c.value, on, place);
  opt->Caption(c.caption);
  // The visibility choices have empty tool tips, so those buttons get none.
  if (*c.toolTip) opt->ToolTipText(c.toolTip);
  return opt;
}

// The amounts in two columns of five, on a captioned panel.
void MakeAmounts(forms::ControlArray<forms::OptionButton>& array, forms::Panel3D* panel, const Choice (&amounts)[10],
                 int columnWidth) {
  // Fills the first column top to bottom, then the second. For i = 7 and a column width of 765, x
  // = 90 + 1 * 795 = 885 and y = 300 + 2 * 255 = 810.
  for (int i = 0; i < 10; ++i)
    MakeChoice(array, panel, amounts[i], {90 + (i / 5) * (columnWidth + 30), 300 + (i % 5) * kRow, columnWidth, kRow});
}

}  // namespace

// All positions are in twips: the three frames run left to right across the top, and the
// visibility frame spans the bottom at y 1380.
TableSettings::TableSettings(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(4500, 1995));

  FrameTableSeats_ = forms::Make<forms::Frame3D>(this, "FrameTableSeats", {60, 0, 1320, 1320});
  FrameTableSeats_->Caption("Table Seats");
  FrameTableSeats_->ToolTipText("No. of Seats at the Table.");
  for (int16_t n = 4; n <= 7; ++n) {
    const std::string number = std::to_string(n);
    // The seat buttons are indexed by seat count, 4 to 7, and placed on row n - 4.
    auto* opt = forms::Make(optTableSeats, n, FrameTableSeats_, {120, 240 + (n - 4) * kRow, 1080, kRow});
    opt->Caption("&" + number + " Seats");
    opt->ToolTipText("Create a " + number + "-Seat Table");
    connect(opt, &forms::OptionButton::Click, this, [this, n] {
      // The enum value is taken to equal the seat count, so a click on "5 Seats" reports 5.
      auto clicked = static_cast<TableSeatPossibilities>(n);
      emit TableSeatsChanged(clicked);
    });
  }

  FrameSplitLimit_ = forms::Make<forms::Frame3D>(this, "FrameSplitLimit", {1440, 0, 1320, 1320});
  FrameSplitLimit_->Caption("Split Limit");
  FrameSplitLimit_->ToolTipText("Hand-Split Options");
  for (int i = 0; i < 4; ++i) {
    const int16_t n = kSplitLimits[i].value;
    auto* opt = MakeChoice(optSplitLimit, FrameSplitLimit_, kSplitLimits[i], {120, 240 + i * kRow, 1080, kRow});
    connect(opt, &forms::OptionButton::Click, this, [this, n] {
      auto clicked = static_cast<SplitLimitPossibilities>(n);
      emit SplitLimitChanged(clicked);
    });
  }

  FrameTenSplits_ = forms::Make<forms::Frame3D>(this, "FrameTenSplits", {2820, 0, 1620, 810});
  FrameTenSplits_->Caption("Ten Splits");
  for (int i = 0; i < 2; ++i) {
    const int16_t n = kTenSplits[i].value;
    auto* opt = MakeChoice(optTenSplits, FrameTenSplits_, kTenSplits[i], {120, 240 + i * kRow, 1380, kRow});
    connect(opt, &forms::OptionButton::Click, this, [this, n] {
      auto clicked = static_cast<TenSplitPossibilities>(n);
      emit TenSplitsChanged(clicked);
    });
  }

  chkRetractablePenetration_ =
      forms::Make<forms::CheckBox>(this, "chkRetractablePenetration", {2880, 900, 1560, 420});
  chkRetractablePenetration_->Caption("Retractable Penetration");
  chkRetractablePenetration_->ToolTipText("Penetration decreases over time");
  connect(chkRetractablePenetration_, &forms::CheckBox::Click, this, [this] {
    // Any nonzero Value counts as ticked.
    bool ticked = chkRetractablePenetration_->Value() != 0;
    emit RetractablePenetrationChanged(ticked);
  });

  WLFrame1_ = forms::Make<forms::Frame3D>(this, "WLFrame1", {60, 1380, 4380, 555});
  for (int i = 0; i < 2; ++i) {
    const int16_t n = kVisibilities[i].value;
    // The two visibility buttons sit side by side, at x = 120 and x = 2280.
    auto* opt = MakeChoice(optVisibility, WLFrame1_, kVisibilities[i], {120 + i * 2160, 180, 2040, kRow});
    // The light buttons report a person's clicks only, not a selection made in code.
    connect(opt, &QAbstractButton::clicked, this, [this, opt, n] {
      forms::Dispatch(opt, [this, n] {
        auto clicked = static_cast<VisibilityPossibilities>(n);
        emit VisibilityChanged(clicked);
      });
    });
  }
}

// isEnabledTo(this) ignores whether the whole control or its parents are disabled, so this reports
// only the box's own setting.
bool TableSettings::EnableRetractablePenetration() const { return chkRetractablePenetration_->isEnabledTo(this); }

void TableSettings::EnableRetractablePenetration(bool v) { chkRetractablePenetration_->setEnabled(v); }

void TableSettings::RetractablePenetration(bool v) {
  // The stored field keeps the -1 / 0 form for true and false.
  retractablePenetration_ = v ? -1 : 0;
  // The box takes 1 for ticked; the boolean's own -1 would be refused.
  chkRetractablePenetration_->Value(v ? 1 : 0);
}

void TableSettings::SplitLimit(SplitLimitPossibilities v) {
  int32_t n = static_cast<int32_t>(v);
  // Out-of-range values fall back to four hands: 0 or 9 both store 4 and select "4 Hands".
  if (n < 1 || n > 4) n = 4;
  splitLimit_ = static_cast<int16_t>(n);
  optSplitLimit(n).Value(true);
}

void TableSettings::TableSeats(TableSeatPossibilities v) {
  // Unlike SplitLimit, there is no range fallback here: the value is used as the button index as
  // given, so it must be one of 4 to 7.
  tableSeats_ = rt::CheckInt16(static_cast<int32_t>(v));
  optTableSeats(tableSeats_).Value(true);
}

void TableSettings::TenSplits(TenSplitPossibilities v) {
  tenSplits_ = rt::CheckInt16(static_cast<int32_t>(v));
  // Only 1 and 2 have buttons in this array.
  optTenSplits(tenSplits_).Value(true);
}

void TableSettings::Visibility(VisibilityPossibilities v) {
  visibility_ = rt::CheckInt16(static_cast<int32_t>(v));
  // Visibility buttons exist only at 0 and 1.
  optVisibility(visibility_).Value(true);
}

// Both bet panels share one frame. The maximum panel and its columns are wider (1920 and 855 twips
// against 1740 and 765), since its captions run up to "$10,000".
MinMaxSettings::MinMaxSettings(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(3960, 2040));

  frameMinMaxButtons_ = forms::Make<forms::Frame3D>(this, "frameMinMaxButtons", {0, 0, 3960, 2010});
  frameMinMaxButtons_->Caption("Betting Limits");
  panelMinimumBet_ = detail::MakeCaptionedPanel(frameMinMaxButtons_, "panelMinimumBet", "Minimum Bet",
                                     "Minimum-Bet for this Table", {120, 240, 1740, 1680});
  panelMaximumBet_ = detail::MakeCaptionedPanel(frameMinMaxButtons_, "panelMaximumBet", "Maximum Bet",
                                     "Maximum-Bet for this Table", {1920, 240, 1920, 1680});
  MakeAmounts(optTableMinimum, panelMinimumBet_, kMinimumBets, 765);
  MakeAmounts(optTableMaximum, panelMaximumBet_, kMaximumBets, 855);

  for (const Choice& c : kMinimumBets) {
    const int16_t amount = c.value;
    // The button is looked up by amount, so the "$25" button emits 25.
    connect(&optTableMinimum(amount), &forms::OptionButton::Click, this, [this, amount] {
      int16_t clicked = amount;
      emit MinimumBetChanged(clicked);
    });
  }
  for (const Choice& c : kMaximumBets) {
    const int16_t amount = c.value;
    connect(&optTableMaximum(amount), &forms::OptionButton::Click, this, [this, amount] {
      int16_t clicked = amount;
      emit MaximumBetChanged(clicked);
    });
  }
}

// A linear search of the ten amounts: 250 gives false, 200 gives true.
bool MinMaxSettings::MaximumBetIsValid(int16_t MaximumBetValue) const {
  for (const Choice& c : kMaximumBets)
    if (c.value == MaximumBetValue) return true;
  return false;
}

bool MinMaxSettings::MinimumBetIsValid(int16_t MinimumBetValue) const {
  for (const Choice& c : kMinimumBets)
    if (c.value == MinimumBetValue) return true;
  return false;
}

void MinMaxSettings::MaximumBet(int16_t v) {
  // An amount not in the table is ignored silently: nothing is stored and the selection stays.
  if (!MaximumBetIsValid(v)) return;
  maximumBet_ = v;
  optTableMaximum(v).Value(true);
}

void MinMaxSettings::MinimumBet(int16_t v) {
  if (!MinimumBetIsValid(v)) return;
  minimumBet_ = v;
  optTableMinimum(v).Value(true);
}

}  // namespace draventh
