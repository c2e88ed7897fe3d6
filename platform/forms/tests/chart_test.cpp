// The chart: its table, counts and labels, and the painter, drawn without a window.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "forms/chart.h"
#include "rt/error.h"
#include "testsupport.h"

namespace {

using rt::testing::ErrorOf;

// ChartType starts at 3. The row and column setters pick a 1-based cell for RowLabel and
// ColumnLabel. With ColumnCount set to 0, there is no column 1 to select.
TEST(Chart, TableCountsAndLabels) {
  forms::Chart chart;
  EXPECT_EQ(chart.ChartType(), 3);
  chart.RowCount(3);
  chart.Row(2);
  chart.RowLabel(" 2");
  chart.ColumnCount(0);
  EXPECT_EQ(ErrorOf([&] { chart.Column(1); }), rt::err::InvalidPropertyValue);
  // Three rows of two empty variants. Only the first column gets values, so ColumnsWithData later
  // reports column 1 alone.
  forms::ChartTable table(3, std::vector<rt::Variant>(2));
  table[0][0] = rt::Variant(int16_t{1});
  table[2][0] = rt::Variant(int16_t{-1});
  chart.ChartData(table);
  EXPECT_EQ(chart.RowCount(), 3);
  EXPECT_EQ(chart.ColumnCount(), 2);
  // ChartData resizes the chart to the table's 3 by 2. Row 2's label survives because row 2 still
  // exists.
  EXPECT_EQ(chart.RowLabel(), " 2");  // labels of the rows that remain are kept
  // Data is 1-based. (3,1) reads table[2][0], the -1 set above; (2,1) reads table[1][0], which was
  // never set.
  EXPECT_TRUE(chart.Data(2, 1).IsEmpty());
  EXPECT_EQ(chart.Data(3, 1).ToInteger(), -1);
  EXPECT_EQ(ErrorOf([&] { chart.Data(4, 1); }), rt::err::InvalidPropertyValue);
  chart.Column(1);
  chart.ColumnLabel("Count");
  // Painter copies the chart's state for a given size. The second column has no label, so its
  // entry is an empty string.
  EXPECT_EQ(chart.Painter(QSizeF(100, 50)).columnLabels, (std::vector<std::string>{"Count", ""}));
  EXPECT_EQ(chart.Painter(QSizeF(100, 50)).ColumnsWithData(), std::vector<int>{1});
  chart.ChartType(1);
  EXPECT_EQ(chart.ChartType(), 1);
  // Rows count from 1, so row 0 is refused, just as row 4 was for three rows.
  EXPECT_EQ(ErrorOf([&] { chart.Row(0); }), rt::err::InvalidPropertyValue);
  EXPECT_EQ(ErrorOf([&] { chart.RowCount(-1); }), rt::err::InvalidPropertyValue);
}

// Two lines, one with a gap: the gap leaves the line's colour out between its neighbours.
TEST(ChartPainter, DrawsOneLinePerColumnWithGaps) {
  forms::ChartPainter painter;
  painter.size = QSizeF(400, 160);
  painter.font = QFont("DejaVu Sans", 7);
  const int rows = 40;
  painter.data.assign(rows, std::vector<rt::Variant>(3));
  for (int r = 0; r < rows; ++r) {
    // Column 0 skips 0-based rows 15 to 24, that is rows 16 to 25 counted from 1. Those ten rows
    // are the gap; the other values cycle from -3 to 6.
    if (r < 15 || r > 24) painter.data[r][0] = rt::Variant(static_cast<int16_t>(r % 10 - 3));
    // Column 1 drops by one every four rows, from 5 at row 0 to -4 at row 39.
    painter.data[r][1] = rt::Variant(static_cast<int16_t>(5 - r / 4));
  }
  painter.rowLabels.assign(rows, "");
  for (int r = 0; r < rows; ++r) painter.rowLabels[r] = " " + std::to_string(r + 1);
  painter.columnLabels = {"With gap", "Falling", "Empty"};
  // The third column holds only empty variants, so only the first two columns count as data.
  EXPECT_EQ(painter.ColumnsWithData(), (std::vector<int>{1, 2}));
  QImage image(400, 160, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    painter.Paint(p);
  }
  // ORVANE_ARTIFACTS chooses where the image is kept for inspection, with "artifacts" as the
  // fallback.
  const QString folder = qEnvironmentVariable("ORVANE_ARTIFACTS", "artifacts") + "/screenshots";
  QDir().mkpath(folder);
  image.save(folder + "/forms_chart_painter_gap.png");
  // Counts pixels in columns x0 to x1 that lie within 40 of colour c on each channel. Pure white
  // is excluded so a light colour cannot match the background.
  auto count = [&](QColor c, int x0, int x1) {
    int n = 0;
    for (int x = x0; x < x1; ++x)
      for (int y = 0; y < image.height(); ++y) {
        const QColor px = image.pixelColor(x, y);
        const bool near = std::abs(px.red() - c.red()) < 40 && std::abs(px.green() - c.green()) < 40 &&
                          std::abs(px.blue() - c.blue()) < 40;
        if (near && px != QColor(Qt::white))
          ++n;
      }
    return n;
  };
  const QColor first = forms::ChartPainter::LineColour(1);
  // The plot spans rows 1..40 across most of the width; rows 16..24 lie between x 135 and 205.
  EXPECT_GT(count(first, 40, 120), 20);
  // Between x 140 and 200, inside the gap's span, not one pixel may be near the first line's
  // colour.
  EXPECT_EQ(count(first, 140, 200), 0);
}

}  // namespace
