#pragma once
// The card-clump grid: thirteen column headers ("A's" to "10's", "Low", "Mid", "High"),
// a row header and thirteen label cells per row, and the type label in the corner. Row 1
// belongs to the design; further rows are loaded as the row count grows and unloaded as
// it shrinks. ClumpStatData wraps a five-row grid ("???", "Low", "Mid", "High", "Rand")
// around the host's ClumpDataObject, shown as raw counts or as percentages.
//
// Design: the grid 10005 x 720 twips; each row adds a header's height (345).
#include <cstdint>
#include <memory>
#include <string>

#include "forms/controlarray.h"
#include "forms/label.h"
#include "forms/usercontrol.h"
#include "lumarick/ClumpAndDealerCards.h"
#include "lumarick/Records.h"

namespace morquell {

enum class ClumpDataDisplayPossibilities : int32_t {
  DisplayRawData = 1,
  DisplayDataAsPercents = 3,
};

enum class ClumpGridTypePossibilities : int32_t {
  ClumpGridGeneric = 0,
  ClumpGridHoleardData = 1,
  ClumpGridHitcardData = 2,
};

class ClumpStatGrid : public forms::UserControl {
  Q_OBJECT

 public:
  explicit ClumpStatGrid(QWidget* parent = nullptr);

  // A plain store: nothing is redrawn.
  ClumpDataDisplayPossibilities DisplayDataAS() const { return displayDataAS_; }
  void DisplayDataAS(ClumpDataDisplayPossibilities v) { displayDataAS_ = v; }
  // 0 " ", 1 "Hole", 2 "Hit" in the corner; any other type leaves the caption.
  ClumpGridTypePossibilities GridType() const { return gridType_; }
  void GridType(ClumpGridTypePossibilities v);
  // Loads or unloads rows to the new count (below 1 counts as 1), then sets the height
  // to the header row and the data rows.
  int16_t Rows() const { return rows_; }
  void Rows(int16_t v);
  // A row header's caption, rows counted from 0. A number outside 0 to Rows - 1 shows
  // "Invalid RowNumber: " and the number in a box; the let then changes nothing and the
  // get answers "".
  std::string RowText(int16_t RowNumber) const;
  void RowText(int16_t RowNumber, const std::string& v);
  // Rows 1 to the object's Rows, cells 1 to 13: a cell of 0 keeps its caption; others
  // read "##%" of the value / 100 in percent mode, else "#####". Rows the grid lacks are
  // passed over.
  void HereIsSomeData(const lumarick::ClumpDataObject& ClumpDataInput);
  // The 13 cells of row RowNumber (from 1), each the value's plain digits, zeros too; a
  // row the grid lacks is passed over.
  void HereIsARowofData(int16_t RowNumber, const lumarick::ClumpStatRow& RowData);

  void ReadProperties(const forms::PropertyBag& PropBag) override;
  void WriteProperties(forms::PropertyBag& PropBag) override;

 private:
  bool ValidRow(int16_t RowNumber) const;

  forms::ControlArray<forms::Label> Header_{"Header"};
  forms::ControlArray<forms::Label> RowHeader_{"RowHeader"};
  forms::ControlArray<forms::Label> ClumpData_{"ClumpData"};
  forms::Label* labelDataType_;
  int16_t rows_ = 1;
  ClumpDataDisplayPossibilities displayDataAS_{};
  ClumpGridTypePossibilities gridType_{};
};

class ClumpStatData : public forms::UserControl {
  Q_OBJECT

 public:
  explicit ClumpStatData(QWidget* parent = nullptr);

  // Forwarded to the held object (made empty when none is held); nothing is redrawn.
  int32_t ClumpDataCell(int16_t RowNumber, int16_t CellNumber);
  void ClumpDataCell(int16_t RowNumber, int16_t CellNumber, int32_t v);
  // Stored and handed to the grid; nothing is redrawn.
  ClumpDataDisplayPossibilities DisplayDataAS() const { return displayDataAS_; }
  void DisplayDataAS(ClumpDataDisplayPossibilities v);
  // Holds the host's object (shared, never changed here) and shows it.
  void HereIsClumpData(std::shared_ptr<lumarick::ClumpDataObject> ClumpData);
  int16_t Rows() const { return ClumpStatGrid_->Rows(); }
  // Shows the held object; in percent mode a converted copy of it, so the host's counts
  // stay as they are.
  void ShowYourself();

  // Sets the object and the grid to five rows and captions them.
  void ReadProperties(const forms::PropertyBag& PropBag) override;

 private:
  lumarick::ClumpDataObject& Data();

  std::shared_ptr<lumarick::ClumpDataObject> data_;
  ClumpDataDisplayPossibilities displayDataAS_{};
  ClumpStatGrid* ClumpStatGrid_;
};

}  // namespace morquell
