/*
 * Shows six hand-total statistics, 17 through 21 and blackjack, as header and value label pairs on
 * one panel, and lets a right-click menu pick how the values are shown. Incoming records are
 * stored and handed to an EndingTotalStatistics calculator. Its EndingTotalData signal writes each
 * computed value into the value label with the same index. Changing ControlType or DisplayType
 * runs Refresh, which moves the labels, recolours and recaptions the headers, then recomputes from
 * the stored record so the values reappear in the new form.
 */
#include "morquell/HandTotalStats.h"

#include <QCursor>

#include "forms/design.h"
#include "forms/extender.h"
#include "forms/font.h"
#include "forms/units.h"
#include "rt/format.h"

namespace morquell {

namespace {

using lumarick::EndingTotalDisplayPossibilities;

// Caption and tool tip for one total; kTotals holds them in order 17 to 22, so total t reads
// element t - 17.
struct Total {
  const char* header;
  const char* toolTip;
};
// Elements 17 to 22.
constexpr Total kTotals[] = {
    {"17's", "Total Hands of 17+"}, {"18+'s", "Total Hands of 18+"}, {"19+", "Total Hands of 19+"},
    {"20's", "Total Hands of 20"},  {"21's", "Total Hands of 21"},   {"BJ's", "Total Blackjack Hands"},
};

// Label sizes in the same units as the panel rectangle; header and value share one row height.
constexpr int kHeaderWidth = 600;
constexpr int kValueWidth = 1100;
constexpr int kRowHeight = 255;
// The back under the coloured headers: cyan, yellow and red all read on black, and so
// do the values, in white.
constexpr uint32_t kDarkBack = 0x00000000u;
constexpr uint32_t kLightValues = 0x00FFFFFFu;

// Left edges of header and value, by control type (1, 2), for the totals of a column.
struct Column {
  int header1, value1, header2, value2;
};
// Puts each row of three in right-to-left order: 19 and 22 go left, 18 and 21 in the middle, and
// every other number, 17 and 20 included, falls to the default right column.
const Column& ColumnOf(int total) {
  static constexpr Column kLeft{375, 1000, 250, 875}, kMiddle{2550, 3170, 2200, 2820}, kRight{4750, 5365, 4150, 4765};
  switch (total) {
    case 19: case 22: return kLeft;
    case 18: case 21: return kMiddle;
    default: return kRight;
  }
}

}  // namespace

HandTotalStats::HandTotalStats(QWidget* parent)
    : forms::UserControl(parent), EndingTotalData_(std::make_unique<lumarick::EndingTotalStatistics>()) {
  resize(460, 69);
  panelHandtotals_ = forms::Make<forms::Panel3D>(this, "panelHandtotals", {0, 0, 6900, 1035});
  panelHandtotals_->ToolTipText("Indivual Pat Hand totals - 17--> 21 & BJ");
  // Creates control-array elements 17 to 22, so later code indexes both label arrays by the total
  // itself, not from zero.
  for (int16_t t = 17; t <= 22; ++t) {
    const Total& k = kTotals[t - 17];
    const Column& col = ColumnOf(t);
    // Totals 17 to 19 sit in the lower row at 560 and 20 to BJ in the upper row at 200, the same
    // places Layout gives a type 1 control.
    const int top = t <= 19 ? 560 : 200;
    auto* header = forms::Make(EndTotalHeader_, t, panelHandtotals_, {col.header1, top, kHeaderWidth, kRowHeight});
    auto* value = forms::Make(dataHandTotal_, t, panelHandtotals_, {col.value1, top, kValueWidth, kRowHeight});
    header->Caption(k.header);
    // Placeholder text until the first computed value arrives.
    value->Caption("99.99%");
    for (forms::Label* l : {header, value}) {
      l->ToolTipText(k.toolTip);
      l->Font(forms::StdFont::Create("Comic Sans MS", 8.25f, true));
      l->Opaque(false);
    }
    // Each value starts right after its own header, well clear of the next column's.
    value->Alignment(forms::LabelAlignment::LeftJustify);
  }

  menuTotalDisplayOptions_ = new forms::MenuItem(this, "menuTotalDisplayOptions", "&Total Display Options");
  // Menu positions 1, 3 and 5 are choices; 2 and 4 are separators.
  const char* items[] = {"&Individual Totals", "-", "&Accumulative Totals", "-", "&Raw Data"};
  for (int i = 1; i <= 5; ++i) {
    forms::MenuItem* item = menuTotalDisplayOptions_->AddItem("menuTotalDisplayPossibilities", items[i - 1]);
    // Only odd positions get a click handler, and each passes its 1-based position on to Choose.
    if (i % 2 == 1) connect(item, &forms::MenuItem::Click, this, [this, i] { Choose(i); });
  }
  // The first choice starts checked, before any DisplayType call has run.
  menuTotalDisplayOptions_->Items()[0]->Checked(true);

  // Right-clicks on the panel, which covers the control, reach the same PopUp as the control's own
  // MouseDown.
  connect(panelHandtotals_, &forms::Panel3D::MouseDown, this,
          [this](int16_t Button, int16_t, float, float) { PopUp(Button); });
  // Called by the calculator for each total it computes; WhichTotal must be an index the label
  // array holds, 17 to 22. Raw data is shown as a count and the other displays as a percentage,
  // using the display type held at the moment of the call.
  EndingTotalData_->EndingTotalData.Connect([this](int16_t WhichTotal, float TotalValue) {
    const char* pattern = displayType_ == EndingTotalDisplayPossibilities::DisplayEndingRawData ? "###,###,000" : "#00.00%";
    dataHandTotal_(WhichTotal).Caption(rt::Format(TotalValue, pattern));
  });
}

HandTotalStats::~HandTotalStats() = default;

void HandTotalStats::MouseDown(int16_t Button, int16_t, float, float) { PopUp(Button); }

void HandTotalStats::PopUp(int16_t Button) {
  // Only button 2 opens the menu, placed at the mouse pointer's screen position.
  if (Button == 2) forms::PopupMenu(*menuTotalDisplayOptions_, QCursor::pos());
}

// index is a menu position 1, 3 or 5 and is cast straight to the display enum, so that enum's
// values must equal those positions.
void HandTotalStats::Choose(int index) {
  const auto& items = menuTotalDisplayOptions_->Items();
  // Clears all three choices before checking the new one, so exactly one stays checked.
  for (int i : {1, 3, 5}) items[i - 1]->Checked(false);
  items[index - 1]->Checked(true);
  DisplayType(static_cast<EndingTotalDisplayPossibilities>(index));
}

void HandTotalStats::ControlType(HandStatControlTypePossibilities v) {
  controlType_ = v;
  emit PropertyChanged(QStringLiteral("ControlType"));
  // Refresh moves the labels for the new type and recolours the headers.
  Refresh();
}

void HandTotalStats::DisplayType(EndingTotalDisplayPossibilities v) {
  displayType_ = v;
  // The calculator is told first, so the recomputation in Refresh sends back values in the new
  // form.
  EndingTotalData_->EndingTotalDisplayType(v);
  emit PropertyChanged(QStringLiteral("DisplayType"));
  Refresh();
}

void HandTotalStats::HereIsTheHandTotalData(const lumarick::EndingTotalData& theEndingTotalData) {
  // The record is kept so Refresh can recompute the values after a later change of type or
  // display.
  record_ = theEndingTotalData;
  EndingTotalData_->ComputeAndSendBackEndingTotalData(record_);
}

void HandTotalStats::Refresh() {
  Layout();
  Headers();
  // Recomputing last fires EndingTotalData for each total, refilling the value labels with the
  // current pattern.
  EndingTotalData_->ComputeAndSendBackEndingTotalData(record_);
}

void HandTotalStats::Layout() {
  const auto type = static_cast<int32_t>(controlType_);
  // Types other than 1 and 2 leave the panel and labels where they are; the control is still
  // resized to the panel below.
  if (type == 1 || type == 2) {
    const bool player = type == 1;
    panelHandtotals_->resize(player ? 460 : 401, player ? 69 : 68);
    // The player's panel stands out; the table's lies flat with a thinner bevel.
    panelHandtotals_->BevelOuter(player ? forms::Bevel::Raised : forms::Bevel::Inset);
    panelHandtotals_->BevelWidth(player ? 2 : 1);
    for (int16_t t = 17; t <= 22; ++t) {
      const Column& col = ColumnOf(t);
      // The type 2 layout moves the lower row down from 560 to 640 and the upper row up from 200
      // to 140.
      const int top = t <= 19 ? (player ? 560 : 640) : (player ? 200 : 140);
      forms::Extender header(EndTotalHeader_(t));
      header.Left(static_cast<float>(player ? col.header1 : col.header2));
      header.Top(static_cast<float>(top));
      forms::Extender value(dataHandTotal_(t));
      value.Left(static_cast<float>(player ? col.value1 : col.value2));
      value.Top(static_cast<float>(top));
    }
  }
  // The control takes the panel's size in every case.
  resize(panelHandtotals_->size());
}

void HandTotalStats::Headers() {
  const auto type = static_cast<int32_t>(controlType_);
  uint32_t colour = 0;
  const char* const* captions = nullptr;
  static const char* const kEach[] = {"17's", "18's", "19's", "20's"};
  static const char* const kOrMore[] = {"17+", "18+", "19+", "20+"};
  switch (displayType_) {
    case EndingTotalDisplayPossibilities::DisplayEndingIndividualTotals:
    case EndingTotalDisplayPossibilities::DisplayEndingAccumulativeTotals:
      // Individual and accumulative displays take their colour from the control type, 0 for any
      // other type; raw data uses one colour for both types.
      colour = type == 1 ? 0x00FFFF00u : type == 2 ? 0x0000FFFFu : 0u;
      // Individual totals read "17's" and accumulative ones "17+".
      captions = displayType_ == EndingTotalDisplayPossibilities::DisplayEndingIndividualTotals ? kEach : kOrMore;
      break;
    case EndingTotalDisplayPossibilities::DisplayEndingRawData:
      colour = 0x000000FFu;
      captions = kEach;
      break;
    // Any other display leaves colour 0 and no captions, so headers go black and keep their text.
    default: break;
  }
  // Black headers (a type or display without a colour of its own) stand on the face.
  const bool coloured = colour != 0;
  panelHandtotals_->BackColor(coloured ? kDarkBack : 0x8000000Fu);
  for (int16_t t = 17; t <= 22; ++t) {
    EndTotalHeader_(t).ForeColor(colour);
    // Only totals 17 to 20 get new captions; 21 and BJ keep the ones set in the constructor.
    if (captions && t <= 20) EndTotalHeader_(t).Caption(captions[t - 17]);
    dataHandTotal_(t).ForeColor(coloured ? kLightValues : 0x80000012u);
  }
}

const forms::PropertyTable<HandTotalStats>& HandTotalStats::Properties() {
  using C = HandTotalStats;
  // Built on the first call and never freed, so one table serves every instance.
  static const auto* table = [] {
    auto* t = new forms::PropertyTable<C>();
    t->Add<int32_t>(
        "ControlType", 1, [](const C& c) { return static_cast<int32_t>(c.ControlType()); },
        [](C& c, int32_t v) { c.controlType_ = static_cast<HandStatControlTypePossibilities>(v); });
    t->Add<int32_t>(
        "DisplayType", 1, [](const C& c) { return static_cast<int32_t>(c.DisplayType()); },
        [](C& c, int32_t v) { c.DisplayType(static_cast<EndingTotalDisplayPossibilities>(v)); });
    return t;
  }();
  return *table;
}

// Reading applies the table in its order, ControlType then DisplayType, so the Refresh run by
// DisplayType lays out for the type just read.
void HandTotalStats::ReadProperties(const forms::PropertyBag& PropBag) { Properties().Read(*this, PropBag); }
void HandTotalStats::WriteProperties(forms::PropertyBag& PropBag) { Properties().Write(*this, PropBag); }

}  // namespace morquell
