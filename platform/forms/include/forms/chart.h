#pragma once
// The chart: a table of rows by columns of values drawn as one line per column that holds
// data, left to right along the rows. An empty cell is a gap in its column's line. The
// rows' labels run along the bottom, the columns' labels stand in the legend. As the
// platform's chart is reached, a current row and a current column pick the label that
// RowLabel and ColumnLabel read and set (both count from 1).
//
// Chart types are the platform's numbers; 3 is the two-dimensional line chart, and every
// other type is kept and drawn as lines too. The drawing is ChartPainter, which the
// widget calls at its own size.
#include <QFont>
#include <QSizeF>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "rt/variant.h"

class QPainter;

namespace forms {

// Rows by columns; every row has the same number of cells.
using ChartTable = std::vector<std::vector<rt::Variant>>;

// Paints a chart into [0, size): white ground, value axis with its marks at the left, row
// labels below (a label that would run into the one before it is left out), one line per
// column that holds a value, and the legend at the right when shown.
struct ChartPainter {
  QSizeF size{400, 150};
  ChartTable data;
  std::vector<std::string> rowLabels;
  std::vector<std::string> columnLabels;
  int32_t chartType = 3;
  bool showLegend = true;
  QFont font;

  void Paint(QPainter& p) const;
  // The colour of column c's line (from 1).
  static QColor LineColour(int column);
  // The columns (from 1) that hold at least one value.
  std::vector<int> ColumnsWithData() const;
};

class Chart : public QWidget {
  Q_OBJECT

 public:
  explicit Chart(QWidget* parent = nullptr);

  // Replaces the data; the row and column counts become the table's, the labels of the
  // rows and columns that remain are kept.
  void ChartData(const ChartTable& table);
  const ChartTable& ChartData() const { return data_; }
  // One cell (row and column from 1); 380 outside the table.
  rt::Variant Data(int32_t row, int32_t column) const;

  int32_t ChartType() const { return chartType_; }
  void ChartType(int32_t v);
  // Growing adds empty cells and blank labels; shrinking drops them. Below 0: 380.
  int32_t RowCount() const { return static_cast<int32_t>(rowLabels_.size()); }
  void RowCount(int32_t v);
  int32_t ColumnCount() const { return static_cast<int32_t>(columnLabels_.size()); }
  void ColumnCount(int32_t v);
  // The current row and column, 1 .. the count; 380 outside.
  int32_t Row() const { return row_; }
  void Row(int32_t v);
  int32_t Column() const { return column_; }
  void Column(int32_t v);
  // The label of the current row / column; 380 while there is none.
  std::string RowLabel() const;
  void RowLabel(const std::string& v);
  std::string ColumnLabel() const;
  void ColumnLabel(const std::string& v);
  bool ShowLegend() const { return showLegend_; }
  void ShowLegend(bool v);

  // What the widget draws, at a given size.
  ChartPainter Painter(QSizeF size) const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  ChartTable data_;
  std::vector<std::string> rowLabels_;
  std::vector<std::string> columnLabels_;
  int32_t chartType_ = 3;
  int32_t row_ = 1;
  int32_t column_ = 1;
  bool showLegend_ = false;
};

}  // namespace forms
