/*
 * Shows card-play statistics in two forms: CCAData lays out three captioned groups of averages and
 * shares, and RawCCAData lists the raw counts of one record in captioned frames. A record handed
 * to CCAData goes first to a lumarick::CCAStatsData, whose computed values come back through
 * callbacks that write the group rows, and then, unchanged, to the raw listing. The raw listing
 * lies hidden on a panel over the groups; the Data button shows that panel and the listing's close
 * box hides it again. Each group title's AllowDataButtonsChanged signal decides whether the Data
 * button is visible.
 */
#include "morquell/CCAData.h"

#include "forms/design.h"
#include "placing.h"
#include "rt/format.h"

namespace morquell {

namespace {

using detail::DataRow;
using detail::PlaceDataRow;
using detail::PlaceFrame;

// Placeholder text of every raw row until the first record arrives; the record's counts are
// written with Count, not with this pattern.
constexpr const char* kCounts = "99,999,999";

// Two decimals and at least one whole digit: 17.456 gives 17.46, and 0.5 gives 0.50.
std::string Average(float v) { return rt::Format(v, "#0.00"); }
// The value is a fraction shown as a percentage with at least two whole digits: 0.125 gives
// 12.50%, and 0.05 gives 05.00%.
std::string Share(float v) { return rt::Format(v, "#00.00%"); }

// The look given to every raw row placed with PlaceDataRow in this file, with back colour
// 0x00E0E0E0.
constexpr detail::RowLook kRawLook{0x00E0E0E0u, false};

// Only the tooltip is set beyond the panel's name and its place in twips.
forms::Panel3D* Group(QWidget* parent, const char* name, const char* toolTip, forms::TwipsRect at) {
  auto* p = forms::Make<forms::Panel3D>(parent, name, at);
  p->ToolTipText(toolTip);
  return p;
}

// A panel row: white cells, a white value cell over its own back colour, black caption.
LabeledData* PanelRow(QWidget* parent, const char* name, forms::TwipsRect at, const char* label, uint32_t back,
                      const char* toolTip) {
  // The row is sited from a property bag as if read from a saved design, so these entries take the
  // place of the row's stored properties; the back colour goes to both the row and its caption
  // cell.
  forms::PropertyBag bag;
  bag.WriteProperty("Width", int16_t{0});
  bag.WriteProperty("Caption", "99,999,999");
  bag.WriteProperty("LabelCaption", label);
  bag.WriteProperty("BackColor", static_cast<int32_t>(back));
  bag.WriteProperty("CaptionBackColor", static_cast<int32_t>(back));
  bag.WriteProperty("CaptionColor", int32_t{0});
  bag.WriteProperty("DataBackColor", int32_t{0x00FFFFFF});
  auto* row = detail::SiteAsDesigned<LabeledData>(parent, name, at, bag);
  forms::Extender(*row).ToolTipText(toolTip);
  return row;
}

}  // namespace

// ---------------------------------------------------------------- RawCCAData

RawCCAData::RawCCAData(QWidget* parent) : RawListing(parent, 12240, 1800, {12060, 0, 165, 165}) {
  // The frames lie in two bands: three 2760-twip frames across the top at 0, 2820 and 5640, then
  // Break Data and Total Data from 900 down, each 880 tall.
  auto* stands = PlaceFrame(this, "frameStands", "Stands", {0, 0, 2760, 880});
  dataStandHands_ = PlaceDataRow(stands, DataRow{"dataStandHands", {90, 250, 1260, 525}, "Hands", {}, kCounts}, kRawLook);
  dataSuccessfulStands_ =
      PlaceDataRow(stands, DataRow{"dataSuccessfulStands", {1410, 250, 1260, 525}, "Succesful", {}, kCounts}, kRawLook);

  auto* shorts = PlaceFrame(this, "frameStandShorts", "Stand Short", {2820, 0, 2760, 880});
  dataStandShortHands_ =
      PlaceDataRow(shorts, DataRow{"dataStandShortHands", {90, 250, 1260, 525}, "Hands", {}, kCounts}, kRawLook);
  dataSuccessfulStandShorts_ =
      PlaceDataRow(shorts, DataRow{"dataSuccessfulStandShorts", {1410, 250, 1260, 525}, "Succesful", {}, kCounts}, kRawLook);

  auto* surrenders = PlaceFrame(this, "frameSurrenders", "Surrender", {5640, 0, 2760, 880});
  dataSurrenderHands_ =
      PlaceDataRow(surrenders, DataRow{"dataSurrenderHands", {90, 250, 1260, 525}, "Hands", {}, kCounts}, kRawLook);
  dataCorrectSurrenders_ =
      PlaceDataRow(surrenders, DataRow{"dataCorrectSurrenders", {1410, 250, 1260, 525}, "Correct", {}, kCounts}, kRawLook);

  auto* breaks = PlaceFrame(this, "frameBreakData", "Break Data", {0, 900, 4200, 880});
  dataBreakHands_ = PlaceDataRow(breaks, DataRow{"dataBreakHands", {60, 250, 1200, 525}, "Breaks", {}, kCounts}, kRawLook);
  dataCorrectBreaks_ =
      PlaceDataRow(breaks, DataRow{"dataCorrectBreaks", {1320, 250, 1500, 525}, "Correct Breaks", {}, kCounts}, kRawLook);
  dataBreakAheads_ =
      PlaceDataRow(breaks, DataRow{"dataBreakAheads", {2880, 250, 1200, 525}, "Brk-Aheads", {}, kCounts}, kRawLook);

  auto* totals = PlaceFrame(this, "frameTotalData", "Total Data", {4260, 900, 7800, 880});
  for (int16_t t = 17; t <= 21; ++t) {
    // Rows are 1270 twips apart: 17 sits at 60 and 21 at 5140, which leaves the Average row at
    // 6410 clear. The empty label is replaced by the total itself, and the row joins
    // dataHandTotal_ under that total, so the array is indexed 17 to 21.
    auto* row = PlaceDataRow(totals, DataRow{"dataHandTotal", {60 + (t - 17) * 1270, 250, 1200, 525}, "", {}, kCounts}, kRawLook);
    row->LabelCaption(std::to_string(t));
    dataHandTotal_.Add(t, row);
  }
  dataAverageTotal_ =
      PlaceDataRow(totals, DataRow{"dataAverageTotal", {6410, 250, 1200, 525}, "Average", {}, kCounts}, kRawLook);
  // findChildren searches the whole tree, so the rows inside every frame get the label font; the
  // font is cloned, renamed and set back on the row rather than changed in place.
  for (QWidget* w : findChildren<LabeledData*>()) {
    auto* row = static_cast<LabeledData*>(w);
    auto font = row->LabelFont()->Clone();
    font->Name("Comic Sans MS");
    row->LabelFont(font);
  }
  // Raises the close box, which the base constructor made before any frame, to the front of the
  // stacking order.
  forms::Extender(*chkExitButton_).ZOrder(0);
}

void RawCCAData::HereIsACCADataBlock(const lumarick::CCADataBlock& CCAData) {
  // The record is kept as a copy in data_, so later changes to the caller's record show nothing
  // until it is handed in again.
  data_ = CCAData;
  const auto& d = data_;
  // The first text is written over at once; the ending total stays.
  dataAverageTotal_->Caption(rt::Format(d.Average2CardTotal, "#,###,#00"));
  dataAverageTotal_->Caption(rt::Format(d.AverageEndingTotal, "#,###,#00"));
  dataBreakHands_->Caption(Count(d.BreakHands));
  dataBreakAheads_->Caption(Count(d.BreakAheads));
  dataCorrectBreaks_->Caption(Count(d.BreakHandsGood));
  dataStandHands_->Caption(Count(d.StandHands));
  dataSuccessfulStands_->Caption(Count(d.StandHandsGood));
  dataStandShortHands_->Caption(Count(d.StandShorts));
  dataSuccessfulStandShorts_->Caption(Count(d.StandShortsCorrect));
  dataSurrenderHands_->Caption(Count(d.SurrenderHands));
  dataCorrectSurrenders_->Caption(Count(d.SurrenderHandsGood));
  // Each ending total from 17 to 21 goes to the row held under that same index.
  for (int16_t t = 17; t <= 21; ++t) dataHandTotal_(t).Caption(Count(d.Ending.Total(t)));
}

// The ambient properties come from the container; whichever ambient property changed, both the
// fore and the back colour are taken again.
void RawCCAData::AmbientChanged(const std::string&) {
  forms::AmbientProperties a = Ambient();
  ForeColor(a.ForeColor);
  BackColor(a.BackColor);
}

// ---------------------------------------------------------------- CCAData

CCAData::CCAData(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(12240, 1980));
  // Sites a PanelControlLabel titled in the given colour at the top of a group and files it in
  // panelControlButton_ under index 0, 1 or 2. cmdDataButton_ is read only when the signal
  // arrives, after the button further down is made.
  auto title = [this](QWidget* group, int16_t index, const char* caption, uint32_t colour) {
    forms::PropertyBag bag;
    bag.WriteProperty("Caption", caption);
    bag.WriteProperty("CaptionColor", static_cast<int32_t>(colour));
    auto* label = detail::SiteAsDesigned<PanelControlLabel>(group, "panelControlButton", {60, 60, 3435, 450}, bag);
    panelControlButton_.Add(index, label);
    connect(label, &PanelControlLabel::AllowDataButtonsChanged, this,
            [this](bool ADBStatus) { forms::Extender(*cmdDataButton_).Visible(ADBStatus); });
  };

  auto* averages = Group(this, "panelAverages", "Hand/Total Averages", {0, 0, 4020, 1500});
  title(averages, 0, "Averages", 0x00FFFF);
  data2CardAverage_ =
      PanelRow(averages, "data2CardAverage", {60, 720, 1260, 525}, "2-Card Avg.", 0x404080u, "Average Total 1st 2-Cards");
  dataPatTotal_ = PanelRow(averages, "dataPatTotal", {1380, 720, 1260, 525}, "Pat Total", 0x0080FFu, "Average Total - Pat hands");
  dataHardTotal_ =
      PanelRow(averages, "dataHardTotal", {2700, 720, 1260, 525}, "Ending Total", 0x0040C0u, "Average Total - All hands");

  auto* decisions = Group(this, "panelCorrectDecisions", "Correctly made Play Decisions", {4110, 0, 4020, 1500});
  title(decisions, 1, "Correct Decisions", 0x008000);
  dataCorrectStands_ = PanelRow(decisions, "dataCorrectStands", {60, 720, 1260, 525}, "Standing", 0x80FF80u,
                                "% of Time Standing was the Correct Decision");
  dataCorrectSurrenders_ = PanelRow(decisions, "dataCorrectSurrenders", {1380, 720, 1260, 525}, "Surrenders", 0x8080FFu,
                                    "% of Time Surrender was the Correct Decision");
  dataCorrectBreaks_ = PanelRow(decisions, "dataCorrectBreaks", {2700, 720, 1260, 525}, "Breaks", 0xFF80FFu,
                                "% of Time Hitting was Correct, despite breaking");

  auto* crucial = Group(this, "panelCrucialPlays", "Crucial Hit/Stand Plays", {8220, 0, 4020, 1500});
  title(crucial, 2, "Crucial Plays", 0x000080);
  dataBreakAheads_ = PanelRow(crucial, "dataBreakAheads", {60, 720, 1260, 525}, "Break-Aheads", 0x8080FFu,
                              "% of time player breaks ahead of a dealer break");
  dataStandShorts_ =
      PanelRow(crucial, "dataStandShorts", {1380, 720, 1260, 525}, "Stand-Shorts", 0xFFFF80u, "% of Time Stood short of 17");
  dataSuccessfulStandShorts_ = PanelRow(crucial, "dataSuccessfulStandShorts", {2700, 720, 1260, 525}, "Succesful",
                                        0x80FF80u, "% of time Stand-short was successful");

  // The Data button sits below the groups, in the 480 twips the control keeps beneath their
  // 1500-twip height.
  cmdDataButton_ = forms::Make<forms::CommandButton>(this, "cmdDataButton", {60, 1560, 735, 360});
  cmdDataButton_->Caption("Data");
  cmdDataButton_->Font(forms::StdFont::Create("Comic Sans MS", 8.25f));

  // Made last: it lies over the groups.
  panelRawData_ = Group(this, "panelRawData", "Hand/Total Averages", {0, 0, 12240, 1980});
  // Hidden until the Data button is clicked; the raw listing sits 90 twips down inside it.
  panelRawData_->setVisible(false);
  RawCCAData_ = forms::Make<RawCCAData>(panelRawData_, "RawCCAData", {0, 90, 12240, 1800});

  // Top is reset to 0 before showing, so the panel covers the groups from the control's top edge.
  connect(cmdDataButton_, &forms::CommandButton::Click, this, [this] {
    forms::Extender e(*panelRawData_);
    e.Top(0);
    e.Visible(true);
  });
  // The listing never hides itself; this handler hides the whole panel, and the groups show again.
  connect(RawCCAData_, &RawCCAData::XBoxWasClicked, this, [this] { forms::Extender(*panelRawData_).Visible(false); });

  // Each callback writes one group row and holds this, so CCAStatistics_ is owned here and goes
  // with the control.
  auto c = std::make_unique<lumarick::CCAStatsData>();
  c->Average2Cards.Connect([this](float v) { data2CardAverage_->Caption(Average(v)); });
  c->AveragePatTotal.Connect([this](float v) { dataPatTotal_->Caption(Average(v)); });
  c->AverageHardTotal.Connect([this](float v) { dataHardTotal_->Caption(Average(v)); });
  c->BreakAheads.Connect([this](float v) { dataBreakAheads_->Caption(Share(v)); });
  // The one share shown scaled: a tenth of it.
  c->StandShorts.Connect([this](float v) { dataStandShorts_->Caption(Share(v / 10.0f)); });
  c->SuccessfulStandShorts.Connect([this](float v) { dataSuccessfulStandShorts_->Caption(Share(v)); });
  c->CorrectBreaks.Connect([this](float v) { dataCorrectBreaks_->Caption(Share(v)); });
  c->CorrectStanding.Connect([this](float v) { dataCorrectStands_->Caption(Share(v)); });
  c->CorrectSurrenders.Connect([this](float v) { dataCorrectSurrenders_->Caption(Share(v)); });
  CCAStatistics_ = std::move(c);
}

CCAData::~CCAData() = default;

void CCAData::HereIsACCADataBlock(const lumarick::CCADataBlock& CCAData) {
  // The computed results arrive through the callbacks set in the constructor before the raw
  // listing gets the same record.
  CCAStatistics_->ComputeAndSendBackCCADataResults(CCAData);
  RawCCAData_->HereIsACCADataBlock(CCAData);
}

}  // namespace morquell
