/*
 * Two user controls show a grid of clump statistics. ClumpStatGrid lays out labels by index: 13
 * column headers, a row-header column starting at index 110, and data cells numbered 100 * row +
 * column. Rows loads and unloads whole rows of these labels, and the two data methods write
 * captions into cells only for rows already loaded. ClumpStatData owns a clump data object,
 * created on first use, and a 5-row grid, and pushes the data to the grid on each HereIsClumpData.
 * So Rows must run before data arrives, or the extra rows are dropped.
 */
#include "morquell/ClumpStat.h"

#include <cmath>

#include "forms/design.h"
#include "rt/format.h"
#include "rt/msgbox.h"

namespace morquell {

namespace {

// Column c's left edge is 675 + 705 * (c - 1), so column 13 spans 9135 to 9840, inside the
// control's 10005 width.
constexpr int kHeaderLeft = 675;
constexpr int kCellWidth = 705;
constexpr int kRowHeight = 345;
constexpr const char* kColumns[13] = {"A's", "2's", "3's", "4's", "5's", "6's", "7's",
                                      "8's", "9's", "10's", "Low", "Mid", "High"};

// Returns a new font object on each call, so no two labels share one.
std::shared_ptr<forms::StdFont> GridFont() { return forms::StdFont::Create("Comic Sans MS", 12, true); }

forms::Label* GridLabel(forms::ControlArray<forms::Label>& array, int16_t index, QWidget* parent, forms::TwipsRect at,
                        const char* caption) {
  auto* l = forms::Make(array, index, parent, at);
  l->Font(GridFont());
  l->Alignment(forms::LabelAlignment::Center);
  l->BorderStyle(1);
  l->Caption(caption);
  return l;
}

}  // namespace

// ---------------------------------------------------------------- ClumpStatGrid

ClumpStatGrid::ClumpStatGrid(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(10005, 720));
  for (int16_t c = 1; c <= 13; ++c)
    GridLabel(Header_, c, this, {kHeaderLeft + kCellWidth * (c - 1), 0, kCellWidth, kRowHeight}, kColumns[c - 1]);
  // The design's row header for data row 1, at index 110; Rows places every later header at this
  // one's left edge.
  GridLabel(RowHeader_, 110, this, {30, kRowHeight, 630, kRowHeight}, "???");
  for (int16_t c = 1; c <= 13; ++c)
    GridLabel(ClumpData_, static_cast<int16_t>(100 + c), this,
              {kHeaderLeft + kCellWidth * (c - 1), kRowHeight, kCellWidth, kRowHeight}, "----");
  labelDataType_ = forms::Make<forms::Label>(this, "labelDataType", {120, 75, 420, 285});
  labelDataType_->Font(forms::StdFont::Create("Comic Sans MS", 9.75f, true));
  labelDataType_->Caption("Hole");
  // Rows loaded later start from the design, not from what row 1 shows by then.
  RowHeader_.KeepDesign();
  ClumpData_.KeepDesign();
}

void ClumpStatGrid::GridType(ClumpGridTypePossibilities v) {
  gridType_ = v;
  switch (v) {
    case ClumpGridTypePossibilities::ClumpGridGeneric:
      labelDataType_->Caption(" ");
      break;
    case ClumpGridTypePossibilities::ClumpGridHoleardData:
      labelDataType_->Caption("Hole");
      break;
    case ClumpGridTypePossibilities::ClumpGridHitcardData:
      labelDataType_->Caption("Hit");
      break;
    default:
      break;
  }
}

void ClumpStatGrid::Rows(int16_t v) {
  // Row 1 is the design's: it is never unloaded.
  const int16_t n = v < 1 ? int16_t{1} : v;
  // Every data row is spaced by the first column header's height, not by kRowHeight directly.
  const float headerHeight = forms::Extender(Header_(1)).Height();
  for (int r = rows_ + 1; r <= n; ++r) {
    // Data row r sits r header heights down, so with a 345 header, row 3's top is 1035.
    const float top = std::nearbyint(r * headerHeight);
    for (int c = 1; c <= 13; ++c) {
      auto* cell = ClumpData_.Load(100 * r + c);
      forms::Extender e(*cell);
      e.Left(std::nearbyint(forms::Extender(Header_(c)).Left()));
      e.Top(top);
      e.Visible(true);
    }
    // Row r's header gets index r + 109, so row 2 is 111, and its caption is cleared rather than
    // copied from the design.
    auto* header = RowHeader_.Load(r + 109);
    forms::Extender e(*header);
    e.Left(forms::Extender(RowHeader_(110)).Left());
    header->Caption("");
    e.Top(top);
    e.Visible(true);
  }
  // Unloads only rows above n, and n is at least 1, so row 1 with its design labels survives.
  for (int r = rows_; r > n; --r) {
    RowHeader_.Unload(r + 109);
    for (int c = 1; c <= 13; ++c) ClumpData_.Unload(100 * r + c);
  }
  rows_ = n;
  // The header row and one header's height for each data row.
  Height(headerHeight * static_cast<float>(n + 1));
}

bool ClumpStatGrid::ValidRow(int16_t RowNumber) const {
  // Row numbers here are zero-based: 0 through rows_ - 1, with row 0 being header 110.
  if (RowNumber >= 0 && RowNumber <= rows_ - 1) return true;
  // An out-of-range row shows a message box and gets no caption change; RowText then returns an
  // empty string.
  rt::MsgBox("Invalid RowNumber: " + rt::SignedStr(RowNumber), rt::MsgButtons::OKOnly, rt::MsgIcon::None, "Morquell");
  return false;
}

std::string ClumpStatGrid::RowText(int16_t RowNumber) const {
  if (!ValidRow(RowNumber)) return "";
  return RowHeader_(110 + RowNumber).Caption();
}

void ClumpStatGrid::RowText(int16_t RowNumber, const std::string& v) {
  if (!ValidRow(RowNumber)) return;
  RowHeader_(110 + RowNumber).Caption(v);
}

// Rows of the input beyond the loaded rows_ are dropped; data rows here are one-based, unlike
// RowText.
void ClumpStatGrid::HereIsSomeData(const lumarick::ClumpDataObject& ClumpDataInput) {
  for (int16_t r = 1; r <= ClumpDataInput.Rows(); ++r) {
    if (r > rows_) break;
    for (int16_t c = 1; c <= 13; ++c) {
      const int32_t v = ClumpDataInput.ClumpDataCell(r, c);
      // A zero value leaves the cell's caption as it was, whether "----" or an earlier value.
      if (v == 0) continue;
      ClumpData_(100 * r + c).Caption(displayDataAS_ == ClumpDataDisplayPossibilities::DisplayDataAsPercents
                                          ? rt::Format(v / 100.0, "##%")
                                          : rt::Format(v, "#####"));
    }
  }
}

void ClumpStatGrid::HereIsARowofData(int16_t RowNumber, const lumarick::ClumpStatRow& RowData) {
  // Out-of-range rows are ignored without a message box, unlike RowText.
  if (RowNumber < 1 || RowNumber > rows_) return;
  // Every cell is written, zeros included, as plain text without the display-mode formatting.
  for (int16_t c = 1; c <= 13; ++c) ClumpData_(100 * RowNumber + c).Caption(rt::Str(RowData.ActualCard(c)));
}

void ClumpStatGrid::ReadProperties(const forms::PropertyBag& PropBag) {
  // A bag without "Rows" gives one row.
  Rows(PropBag.ReadProperty("Rows", int16_t{1}).ToInteger());
}

void ClumpStatGrid::WriteProperties(forms::PropertyBag& PropBag) { PropBag.WriteProperty("Rows", rows_, int16_t{1}); }

// ---------------------------------------------------------------- ClumpStatData

ClumpStatData::ClumpStatData(QWidget* parent) : forms::UserControl(parent) {
  resize(forms::SizeTwips(10005, 2070));
  ClumpStatGrid_ = forms::Make<ClumpStatGrid>(this, "ClumpStatGrid", {0, 0, 10005, 720});
}

lumarick::ClumpDataObject& ClumpStatData::Data() {
  // Created on first access, so reads and writes before any HereIsClumpData work on an empty
  // object.
  if (!data_) data_ = std::make_shared<lumarick::ClumpDataObject>();
  return *data_;
}

int32_t ClumpStatData::ClumpDataCell(int16_t RowNumber, int16_t CellNumber) {
  return Data().ClumpDataCell(RowNumber, CellNumber);
}

void ClumpStatData::ClumpDataCell(int16_t RowNumber, int16_t CellNumber, int32_t v) {
  Data().ClumpDataCell(RowNumber, CellNumber, v);
}

void ClumpStatData::DisplayDataAS(ClumpDataDisplayPossibilities v) {
  displayDataAS_ = v;
  ClumpStatGrid_->DisplayDataAS(v);
}

void ClumpStatData::HereIsClumpData(std::shared_ptr<lumarick::ClumpDataObject> ClumpData) {
  // Takes shared ownership of the caller's object; later ClumpDataCell writes change the caller's
  // data too.
  data_ = std::move(ClumpData);
  ShowYourself();
}

void ClumpStatData::ShowYourself() {
  if (displayDataAS_ == ClumpDataDisplayPossibilities::DisplayDataAsPercents) {
    // Percents are computed on a copy, so the stored data keeps its raw counts.
    lumarick::ClumpDataObject shown = Data();
    shown.PercentYourData();
    ClumpStatGrid_->HereIsSomeData(shown);
  } else {
    ClumpStatGrid_->HereIsSomeData(Data());
  }
}

// Ignores the bag: the data and the grid are always set to five rows.
void ClumpStatData::ReadProperties(const forms::PropertyBag&) {
  Data().Rows(5);
  ClumpStatGrid_->Rows(5);
  const char* captions[] = {"???", "Low", "Mid", "High", "Rand"};
  // RowText is zero-based, so these five captions go to headers 110 through 114.
  for (int16_t r = 0; r < 5; ++r) ClumpStatGrid_->RowText(r, captions[r]);
}

}  // namespace morquell
