/*
 * Builds streak-result displays. WinLose is one column of labels for streak lengths 2 to 5+,
 * captioned by its ControlType. WinLoseTRIO places three such columns side by side: win streaks,
 * lose streaks and their ratio. The trio stores raw win and lose counts per streak length through
 * HereIsTheRawData, and its Refresh writes either raw counts or percentages of the round count
 * into the columns. Both controls rescale their children in Resize. WinLose also stores its
 * ControlType through a shared property table, which ReadProperties follows by recaptioning.
 */
#include "morquell/StreakPanels.h"

#include <algorithm>

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/font.h"
#include "forms/site.h"
#include "rt/format.h"

namespace morquell {

namespace {

constexpr int kColumnWidth = 2160;
constexpr int kColumnHeight = 1710;
constexpr int16_t kShortest = 2;
constexpr int16_t kLongest = 5;

// Maps streak lengths 2..5 to array slots 0..3, for example Slot(5) = 3.
size_t Slot(int16_t streak) { return static_cast<size_t>(streak - kShortest); }

std::shared_ptr<forms::StdFont> Comic(bool bold = false) { return forms::StdFont::Create("Comic Sans MS", 8.25f, bold); }

// A count the array does not hold reads 0.
int32_t CountAt(const rt::Array<int32_t>& counts, int32_t i) {
  if (!counts.Dimensioned() || i < counts.LBound() || i > counts.UBound()) return 0;
  return counts(i);
}

}  // namespace

// ---------------------------------------------------------------- WinLose

WinLose::WinLose(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(kColumnWidth, kColumnHeight));
  panelStatistics_ = forms::Make<forms::Panel3D>(this, "panelStatistics", {0, 0, kColumnWidth, kColumnHeight});
  panelStatistics_->Caption("XXX-Streak Results");
  panelStatistics_->CaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
  panelStatistics_->Font(Comic());
  panelStatistics_->ToolTipText("Hands Won/Lost In-A-Row");
  for (int16_t i = kShortest; i <= kLongest; ++i) {
    // Rows are 330 apart: length 2 at 360 and length 5 at 1350, whose bottom at 1620 stays inside
    // the 1710 panel.
    const int top = 360 + (i - kShortest) * 330;
    const std::string length = std::to_string(i);
    auto* number = forms::Make(lblStreakNo_, i, panelStatistics_, {180, top, 420, 270});
    // The last row is captioned "5+".
    number->Caption(i == kLongest ? length + "+" : length);
    number->ToolTipText(length + " Hands In-A-Row...");
    number->Alignment(forms::LabelAlignment::Center);
    number->Font(Comic(true));
    auto* count = forms::Make(lblStreakCount_, i, panelStatistics_, {720, top, 1260, 270});
    count->Caption("99.99%");
    count->ToolTipText(length + " Hands In-A-Row... (Toggle Data via Alt-O+S)");
    count->Alignment(forms::LabelAlignment::RightJustify);
    count->Font(Comic());
    for (forms::Label* l : {number, count}) l->Opaque(false);
  }
  // The width and original label lefts are recorded once, so Resize scales from fixed values
  // instead of compounding earlier scalings.
  widthAtCreation_ = Width();
  for (int16_t i = kShortest; i <= kLongest; ++i) {
    numberLeft_[Slot(i)] = forms::Extender(lblStreakNo_(i)).Left();
    countLeft_[Slot(i)] = forms::Extender(lblStreakCount_(i)).Left();
  }
}

// The property-change notice goes out before the caption is updated.
void WinLose::ControlType(WinLoseControlPossibilities v) {
  controlType_ = v;
  emit PropertyChanged(QStringLiteral("ControlType"));
  CaptionThePanel();
}

void WinLose::CaptionThePanel() {
  switch (controlType_) {
    // Any value outside these three cases keeps the current caption, which starts as "XXX-Streak
    // Results".
    case WinLoseControlPossibilities::aWinStreakControl: panelStatistics_->Caption("Win-Streak Results"); break;
    case WinLoseControlPossibilities::aLoseStreakControl: panelStatistics_->Caption("Lose-Streak Results"); break;
    case WinLoseControlPossibilities::aStreakRatioControl: panelStatistics_->Caption("Win/Lose Ratio"); break;
    default: break;
  }
}

std::string WinLose::StreakText(int16_t WhichStreak) const { return lblStreakCount_(WhichStreak).Caption(); }
void WinLose::StreakText(int16_t WhichStreak, const std::string& v) { lblStreakCount_(WhichStreak).Caption(v); }

void WinLose::Resize() {
  // This guards any Resize that arrives before the constructor has made the panel.
  if (!panelStatistics_) return;
  forms::Extender(*panelStatistics_).Width(ScaleWidth());
  // Label lefts scale with the width ratio. If the control doubles in width, a count label first
  // at 720 moves to 1440.
  const float ratio = Width() / widthAtCreation_;
  for (int16_t i = kShortest; i <= kLongest; ++i) {
    forms::Extender(lblStreakNo_(i)).Left(numberLeft_[Slot(i)] * ratio);
    forms::Extender(lblStreakCount_(i)).Left(countLeft_[Slot(i)] * ratio);
  }
}

const forms::PropertyTable<WinLose>& WinLose::Properties() {
  using C = WinLose;
  // The table is built once on first use and shared by every WinLose.
  static const auto* table = [] {
    auto* t = new forms::PropertyTable<C>();
    t->AddAlwaysWritten<int32_t>(
        "ControlType", 1, [](const C& c) { return static_cast<int32_t>(c.ControlType()); },
        [](C& c, int32_t v) { c.controlType_ = static_cast<WinLoseControlPossibilities>(v); });
    return t;
  }();
  return *table;
}

void WinLose::ReadProperties(const forms::PropertyBag& PropBag) {
  Properties().Read(*this, PropBag);
  // Recaptioning here makes up for the table's direct write of controlType_.
  CaptionThePanel();
}

void WinLose::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

// ---------------------------------------------------------------- WinLoseTRIO

WinLoseTRIO::WinLoseTRIO(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(3 * kColumnWidth, kColumnHeight));
  auto column = [this](const char* name, int index, WinLoseControlPossibilities type) {
    // Each column is created with a bag that already holds its ControlType. Columns sit at lefts
    // 0, 2160 and 4320.
    forms::PropertyBag bag;
    bag.WriteProperty("ControlType", static_cast<int32_t>(type));
    return forms::Site<WinLose>(this, name, {index * kColumnWidth, 0, kColumnWidth, kColumnHeight}, bag);
  };
  WinStreaks_ = column("WinStreaks", 0, WinLoseControlPossibilities::aWinStreakControl);
  LoseStreaks_ = column("LoseStreaks", 1, WinLoseControlPossibilities::aLoseStreakControl);
  WinLoseRatio_ = column("WinLoseRatio", 2, WinLoseControlPossibilities::aStreakRatioControl);
}

std::string WinLoseTRIO::DisplayPercent(float PercentValue) const { return rt::Format(PercentValue, "##0.00%"); }

// This only stores the arrays and round count. Nothing is shown until Refresh runs.
void WinLoseTRIO::HereIsTheRawData(const rt::Array<int32_t>& WinStreakData, const rt::Array<int32_t>& LoseStreakData,
                                   int32_t RoundCount) {
  win_ = WinStreakData;
  lose_ = LoseStreakData;
  roundCount_ = RoundCount;
}

void WinLoseTRIO::Refresh() {
  // An array never dimensioned holds no streak length.
  if (!win_.Dimensioned()) return;
  // A round count of 0 forces raw display, so the percentage branch never divides by zero. If the
  // display type is neither raw nor percent, no text is written.
  const bool raw = displayType_ == WinLoseDataDisplayPossibilities::DisplayStreaksAsRawData || roundCount_ == 0;
  const bool percent = displayType_ == WinLoseDataDisplayPossibilities::DisplayStreaksAsPercentages;
  // The columns have rows for lengths 2 to 5 only; other lengths are not shown.
  const int32_t first = std::max<int32_t>(win_.LBound(), kShortest);
  // The loop follows the win array's bounds. For win bounds 1..10 the rows written are 2 through
  // 5.
  const int32_t last = std::min<int32_t>(win_.UBound(), kLongest);
  for (int32_t i = first; i <= last; ++i) {
    const auto row = static_cast<int16_t>(i);
    const int32_t wins = win_(i);
    // The lose array may have different bounds, so out-of-range lengths read as 0.
    const int32_t losses = CountAt(lose_, i);
    if (raw) {
      WinStreaks_->StreakText(row, rt::SignedStr(wins));
      LoseStreaks_->StreakText(row, rt::SignedStr(losses));
      // The ratio is wins over losses: 6 wins and 4 losses give 1.5. A zero loss count shows fixed
      // zero text.
      WinLoseRatio_->StreakText(row, losses == 0 ? "0.0000" : rt::Format(static_cast<double>(wins) / losses, "0.0000"));
    } else if (percent) {
      const double rounds = roundCount_;
      // Each count is taken as a share of the round count: 12 wins over 400 rounds is 0.03, handed
      // to DisplayPercent.
      WinStreaks_->StreakText(row, DisplayPercent(static_cast<float>(wins / rounds)));
      LoseStreaks_->StreakText(row, DisplayPercent(static_cast<float>(losses / rounds)));
      WinLoseRatio_->StreakText(
          row, losses == 0 ? "0.00%" : DisplayPercent(static_cast<float>(static_cast<double>(wins) / losses)));
    }
  }
}

void WinLoseTRIO::Resize() {
  if (!WinStreaks_) return;
  // The width is split evenly: a ScaleWidth of 6480 gives three columns 2160 wide at lefts 0, 2160
  // and 4320.
  const float width = ScaleWidth() / 3;
  const float height = ScaleHeight();
  WinLose* columns[] = {WinStreaks_, LoseStreaks_, WinLoseRatio_};
  for (int k = 0; k < 3; ++k) forms::Extender(*columns[k]).Move(k * width, 0, width, height);
}

}  // namespace morquell
