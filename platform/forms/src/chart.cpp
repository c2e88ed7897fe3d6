/*
 * Keeps a table of variant cells behind the Chart widget and draws it as a line chart. Chart holds
 * the cells, the row and column labels, a current row and column (from 1) that RowLabel and
 * ColumnLabel read and write, and the legend switch, and each change calls update(). On paint,
 * Painter copies all of this into a ChartPainter sized to the widget. Paint then draws from that
 * copy alone: a white back, value marks and grid, row labels, one line per column holding numbers,
 * and the legend.
 */
#include "forms/chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>

#include "forms/font.h"
#include "forms/text.h"
#include "rt/error.h"

namespace forms {

// ---------------------------------------------------------------- the painter

namespace {

// Only a non-empty numeric cell is a value; any other cell is a gap in its line and is left out of
// the value range.
std::optional<double> ValueOf(const rt::Variant& v) {
  if (v.IsEmpty() || !v.IsNumeric()) return std::nullopt;
  return v.ToDouble();
}

// A step of 1, 2 or 5 times a power of ten that gives about `marks` marks over the span.
double NiceStep(double span, int marks) {
  // Example: span 10 over 4 marks gives raw 2.5 and power 1; 2.5 is above 1 and 2 but within 5, so
  // the step is 5.
  const double raw = span / std::max(marks, 1);
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (raw <= m * power) return m * power;
  return 10 * power;
}

std::string NumberText(double v) {
  // Whole numbers below 1e9 in size print with no decimal point; others take 4 significant digits,
  // so 2.71828 prints as 2.718.
  if (v == std::floor(v) && std::fabs(v) < 1e9) return std::to_string(static_cast<long long>(v));
  QString s = QString::number(v, 'g', 4);
  return s.toStdString();
}

}  // namespace

QColor ChartPainter::LineColour(int column) {
  static const QColor kColours[] = {QColor(0, 0, 255),   QColor(220, 0, 0),   QColor(0, 150, 0),  QColor(200, 120, 0),
                                    QColor(150, 0, 150), QColor(0, 150, 150), QColor(90, 90, 90), QColor(128, 0, 0)};
  // Columns count from 1 and the eight colours repeat, so column 9 is blue like column 1; 0 or
  // less is taken as 1.
  return kColours[(std::max(column, 1) - 1) % 8];
}

// Gives, in order, the column numbers (from 1) with at least one value in any row. Chart keeps
// every row the same length, so the first row's width stands for all of them.
std::vector<int> ChartPainter::ColumnsWithData() const {
  std::vector<int> out;
  const size_t columns = data.empty() ? 0 : data.front().size();
  for (size_t c = 0; c < columns; ++c)
    for (const auto& row : data)
      if (c < row.size() && ValueOf(row[c])) {
        out.push_back(static_cast<int>(c) + 1);
        break;
      }
  return out;
}

void ChartPainter::Paint(QPainter& p) const {
  p.save();
  p.setFont(font);
  const QFontMetricsF fm(font);
  const QRectF all(QPointF(0, 0), size);
  p.fillRect(all, Qt::white);

  // The value range, 0 always inside it.
  double low = 0;
  double high = 0;
  for (const auto& row : data)
    for (const auto& cell : row)
      if (auto v = ValueOf(cell)) {
        low = std::min(low, *v);
        high = std::max(high, *v);
      }
  // A range under 1, including no values at all, is widened to 1 so yOf never divides by zero.
  // Example: values from -3 to 7 give step 5, low floor(-0.6)*5 = -5 and high 10, so the marks are
  // -5, 0, 5 and 10.
  if (high - low < 1) high = low + 1;
  const double step = NiceStep(high - low, 4);
  low = std::floor(low / step) * step;
  high = std::ceil(high / step) * step;

  // Room for the value marks at the left, the row labels below and the legend.
  double markWidth = 0;
  // The half-step slack lets the last mark through even though repeated additions drift.
  for (double v = low; v <= high + step / 2; v += step)
    markWidth = std::max(markWidth, fm.horizontalAdvance(QString::fromStdString(NumberText(v))));
  const std::vector<int> lines = ColumnsWithData();
  double legendWidth = 0;
  if (showLegend && !lines.empty()) {
    for (int c : lines) {
      const std::string label = c <= static_cast<int>(columnLabels.size()) ? columnLabels[c - 1] : "";
      legendWidth = std::max(legendWidth, fm.horizontalAdvance(ToQString(label)));
    }
    // The label is drawn from 28 inside the legend, after an 18-wide swatch at 4, so 24 + 8 leaves
    // room for the swatch and a margin.
    legendWidth += 24 + 8;
  }
  const double pad = 4;
  // The plot starts half a text line down so the top mark's label is not cut off. Its bottom
  // leaves a text line plus 2 for the row labels.
  QRectF plot(pad + markWidth + 4, pad + fm.height() / 2, 0, 0);
  plot.setRight(size.width() - pad - legendWidth - (legendWidth > 0 ? pad : 0));
  plot.setBottom(size.height() - pad - fm.height() - 2);
  // In too small a widget only the white back is drawn.
  if (plot.width() < 4 || plot.height() < 4) {
    p.restore();
    return;
  }

  // Value marks and grid.
  const auto yOf = [&](double v) { return plot.bottom() - (v - low) / (high - low) * plot.height(); };
  p.setPen(QColor(225, 225, 225));
  for (double v = low; v <= high + step / 2; v += step)
    p.drawLine(QPointF(plot.left(), yOf(v)), QPointF(plot.right(), yOf(v)));
  p.setPen(Qt::black);
  for (double v = low; v <= high + step / 2; v += step) {
    const QRectF box(pad, yOf(v) - fm.height() / 2, markWidth, fm.height());
    p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(NumberText(v)));
  }
  p.drawRect(plot);
  // The grey zero line is drawn only when zero lies strictly inside the range; at either end the
  // frame already marks it.
  if (low < 0 && high > 0) {
    p.setPen(QColor(160, 160, 160));
    p.drawLine(QPointF(plot.left(), yOf(0)), QPointF(plot.right(), yOf(0)));
  }

  // Rows along the bottom; a label that would run into the one before it is left out.
  const size_t rows = data.size();
  const auto xOf = [&](size_t r) {  // r from 0
    // Rows spread evenly from the plot's left edge to its right, and a single row sits in the
    // middle.
    return rows <= 1 ? plot.center().x() : plot.left() + plot.width() * static_cast<double>(r) / (rows - 1);
  };
  p.setPen(Qt::black);
  // Starting left of the plot lets the first label overhang into the marks' column.
  double freeFrom = plot.left() - markWidth;
  for (size_t r = 0; r < rows && r < rowLabels.size(); ++r) {
    const QString label = ToQString(rowLabels[r]).trimmed();
    if (label.isEmpty()) continue;
    const double w = fm.horizontalAdvance(label);
    // Each label is centred on its row but kept inside the widget.
    const double left = std::clamp(xOf(r) - w / 2, 0.0, std::max(0.0, size.width() - w));
    // A label that starts before the last drawn label's end plus a space is skipped, though later
    // labels may still fit.
    if (left < freeFrom) continue;
    p.drawText(QRectF(left, plot.bottom() + 2, w + 1, fm.height()), Qt::AlignLeft | Qt::AlignTop, label);
    freeFrom = left + w + fm.horizontalAdvance(QLatin1Char(' '));
  }

  // One line per column that holds values; an empty cell breaks it.
  p.setRenderHint(QPainter::Antialiasing);
  for (int c : lines) {
    p.setPen(QPen(LineColour(c), 1.5));
    QPainterPath path;
    bool open = false;
    for (size_t r = 0; r < rows; ++r) {
      const auto& row = data[r];
      const auto v = static_cast<size_t>(c - 1) < row.size() ? ValueOf(row[static_cast<size_t>(c - 1)]) : std::nullopt;
      if (!v) {
        // A gap ends the current run, so the next value starts a new one with moveTo.
        open = false;
        continue;
      }
      const QPointF at(xOf(r), yOf(*v));
      // A value that neither continues a run nor is followed by a value is a lone point. A path
      // holding only its moveTo shows nothing, so a small dot marks it.
      const bool alone = !open && (r + 1 >= rows || !ValueOf(data[r + 1][static_cast<size_t>(c - 1)]));
      if (alone) p.drawEllipse(at, 1.5, 1.5);
      if (open) path.lineTo(at);
      else path.moveTo(at);
      open = true;
    }
    p.drawPath(path);
  }
  p.setRenderHint(QPainter::Antialiasing, false);

  // The legend: a swatch and the column's label for each line.
  if (legendWidth > 0) {
    const double left = size.width() - pad - legendWidth;
    double top = plot.top();
    p.setPen(Qt::black);
    // The frame is one text line high per line in the legend, plus 2 above and 2 below.
    p.drawRect(QRectF(left, top, legendWidth, fm.height() * lines.size() + 4));
    top += 2;
    for (int c : lines) {
      const std::string label = c <= static_cast<int>(columnLabels.size()) ? columnLabels[c - 1] : "";
      p.fillRect(QRectF(left + 4, top + fm.height() / 2 - 2, 18, 4), LineColour(c));
      p.drawText(QRectF(left + 28, top, legendWidth - 28, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                 ToQString(label));
      top += fm.height();
    }
  }
  p.restore();
}

// ---------------------------------------------------------------- the widget

Chart::Chart(QWidget* parent) : QWidget(parent) {
  setFont(StdFont::Create("Arial", 8)->ToQFont());
  // Paint fills the whole widget white, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Chart::ChartData(const ChartTable& table) {
  size_t columns = 0;
  for (const auto& row : table) columns = std::max(columns, row.size());
  data_ = table;
  // Rows of different lengths are padded with empty cells to the longest. Labels are resized to
  // match, with new ones empty.
  for (auto& row : data_) row.resize(columns);
  rowLabels_.resize(data_.size());
  columnLabels_.resize(columns);
  // The max with 1 keeps clamp's bounds in order on an empty table; row_ is then 1 with no rows,
  // which RowLabel reports as 380.
  row_ = std::clamp(row_, 1, std::max(RowCount(), 1));
  column_ = std::clamp(column_, 1, std::max(ColumnCount(), 1));
  update();
}

rt::Variant Chart::Data(int32_t row, int32_t column) const {
  // Row and column count from 1; any position outside the table is an invalid property value
  // (380).
  if (row < 1 || row > RowCount() || column < 1 || column > ColumnCount()) rt::Raise(rt::err::InvalidPropertyValue);
  return data_[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
}

void Chart::ChartType(int32_t v) {
  chartType_ = v;
  update();
}

void Chart::RowCount(int32_t v) {
  if (v < 0) rt::Raise(rt::err::InvalidPropertyValue);
  // New rows get one empty cell per column, so all rows stay the same length; shrinking drops rows
  // and their labels from the end without moving row_.
  data_.resize(static_cast<size_t>(v), std::vector<rt::Variant>(columnLabels_.size()));
  rowLabels_.resize(static_cast<size_t>(v));
  update();
}

void Chart::ColumnCount(int32_t v) {
  if (v < 0) rt::Raise(rt::err::InvalidPropertyValue);
  for (auto& row : data_) row.resize(static_cast<size_t>(v));
  columnLabels_.resize(static_cast<size_t>(v));
  update();
}

void Chart::Row(int32_t v) {
  if (v < 1 || v > RowCount()) rt::Raise(rt::err::InvalidPropertyValue);
  row_ = v;
}

void Chart::Column(int32_t v) {
  if (v < 1 || v > ColumnCount()) rt::Raise(rt::err::InvalidPropertyValue);
  column_ = v;
}

std::string Chart::RowLabel() const {
  // row_ may lie past the last row after RowCount shrank the table, so it is checked here. It
  // never falls below 1, because Row and ChartData only set it to 1 or more.
  if (row_ > RowCount()) rt::Raise(rt::err::InvalidPropertyValue);
  return rowLabels_[static_cast<size_t>(row_ - 1)];
}

void Chart::RowLabel(const std::string& v) {
  if (row_ > RowCount()) rt::Raise(rt::err::InvalidPropertyValue);
  rowLabels_[static_cast<size_t>(row_ - 1)] = v;
  update();
}

std::string Chart::ColumnLabel() const {
  if (column_ > ColumnCount()) rt::Raise(rt::err::InvalidPropertyValue);
  return columnLabels_[static_cast<size_t>(column_ - 1)];
}

void Chart::ColumnLabel(const std::string& v) {
  if (column_ > ColumnCount()) rt::Raise(rt::err::InvalidPropertyValue);
  columnLabels_[static_cast<size_t>(column_ - 1)] = v;
  update();
}

void Chart::ShowLegend(bool v) {
  showLegend_ = v;
  update();
}

// Copies the widget's state so that Paint draws at the size given without reading the widget.
ChartPainter Chart::Painter(QSizeF size) const {
  ChartPainter p;
  p.size = size;
  p.data = data_;
  p.rowLabels = rowLabels_;
  p.columnLabels = columnLabels_;
  p.chartType = chartType_;
  p.showLegend = showLegend_;
  p.font = font();
  return p;
}

void Chart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Painter(QSizeF(size())).Paint(p);
}

}  // namespace forms
