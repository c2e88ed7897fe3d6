// The hand-total panel: display types, the kept record, the menu and the two layouts.
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <string>
#include <vector>

#include "forms/extender.h"
#include "forms/label.h"
#include "forms/panel3d.h"
#include "forms/units.h"
#include "morquell/HandTotalStats.h"
#include "morquell_test_support.h"
#include "contrast.h"

namespace {

using namespace morquell;
using namespace morquell_test;
using forms::testing::Child;
using forms::testing::Element;
using D = lumarick::EndingTotalDisplayPossibilities;
using Strings = std::vector<std::string>;

forms::Label& Header(const HandTotalStats& c, int t) { return Element<forms::Label>(c, "EndTotalHeader", t); }
forms::Label& Value(const HandTotalStats& c, int t) { return Element<forms::Label>(c, "dataHandTotal", t); }
Strings Headers(const HandTotalStats& c) {
  Strings v;
  for (int t = 17; t <= 22; ++t) v.push_back(Header(c, t).Caption());
  return v;
}

// 100 hands: 10 on 17, 20 on 18, 30 on 19, 40 on 20, 0 on 21, 5 blackjacks.
lumarick::EndingTotalData Record() {
  lumarick::EndingTotalData d;
  d.HandsPlayed = 100;
  d.RoundsPlayed = 100;
  d.Total(17) = 10;
  d.Total(18) = 20;
  d.Total(19) = 30;
  d.Total(20) = 40;
  d.Total(22) = 5;
  return d;
}

TEST(HandTotalStats, ALoadLaysOutThePlayerPanelWithIndividualShares) {
  HandTotalStats c;
  c.ReadProperties(forms::PropertyBag());
  EXPECT_EQ(c.ControlType(), HandStatControlTypePossibilities::PlayerHandTotalStatistics);
  EXPECT_EQ(c.DisplayType(), D::DisplayEndingIndividualTotals);
  EXPECT_EQ(Headers(c), (Strings{"17's", "18's", "19's", "20's", "21's", "BJ's"}));
  EXPECT_EQ(Header(c, 17).ForeColor(), 0x00FFFF00u);
  EXPECT_EQ(c.width(), 460);
  EXPECT_EQ(c.height(), 69);
  c.HereIsTheHandTotalData(Record());
  EXPECT_EQ(Value(c, 20).Caption(), "40.00%");
}

TEST(HandTotalStats, RawCountsAndAccumulativeSharesFromTheKeptRecord) {
  HandTotalStats c;
  c.ReadProperties(forms::PropertyBag());
  lumarick::EndingTotalData d = Record();
  d.Total(20) = 1234;
  c.HereIsTheHandTotalData(d);
  c.DisplayType(D::DisplayEndingRawData);
  EXPECT_EQ(Value(c, 20).Caption(), "1,234");
  EXPECT_EQ(Value(c, 22).Caption(), "005");
  EXPECT_EQ(Header(c, 20).ForeColor(), 0x000000FFu);

  c.HereIsTheHandTotalData(Record());
  c.DisplayType(D::DisplayEndingAccumulativeTotals);
  EXPECT_EQ(Headers(c), (Strings{"17+", "18+", "19+", "20+", "21's", "BJ's"}));
  // 19 or more: 30 + 40 + 0 of 100.
  EXPECT_EQ(Value(c, 19).Caption(), "70.00%");

  // Another display type: black headers, captions as they were.
  c.DisplayType(static_cast<D>(2));
  EXPECT_EQ(Headers(c), (Strings{"17+", "18+", "19+", "20+", "21's", "BJ's"}));
  EXPECT_EQ(Header(c, 17).ForeColor(), 0u);
}

TEST(HandTotalStats, TheMenuChecksItsChoiceAndSetsTheDisplayType) {
  HandTotalStats c;
  c.ReadProperties(forms::PropertyBag());
  const auto& items = c.DisplayMenu().Items();
  ASSERT_EQ(items.size(), 5u);
  EXPECT_TRUE(items[0]->Checked());
  items[4]->Action()->trigger();
  EXPECT_EQ(c.DisplayType(), D::DisplayEndingRawData);
  EXPECT_EQ((std::vector<bool>{items[0]->Checked(), items[2]->Checked(), items[4]->Checked()}),
            (std::vector<bool>{false, false, true}));
  // The property leaves the check marks.
  c.DisplayType(D::DisplayEndingAccumulativeTotals);
  EXPECT_TRUE(items[4]->Checked());
}

TEST(HandTotalStats, TheTableTypeMovesTheLabelsAndTurnsTheHeadersYellow) {
  HandTotalStats c;
  c.ReadProperties(forms::PropertyBag());
  c.ControlType(HandStatControlTypePossibilities::TableHandTotalStatistics);
  EXPECT_EQ(c.width(), 401);
  EXPECT_EQ(c.height(), 68);
  EXPECT_EQ(Header(c, 17).ForeColor(), 0x0000FFFFu);
  forms::Extender h22(Header(c, 22)), v17(Value(c, 17));
  EXPECT_EQ((std::vector<float>{h22.Left(), h22.Top(), v17.Left(), v17.Top()}),
            (std::vector<float>{250, 140, 4765, 640}));
  // Another type keeps the layout and shows black headers.
  c.ControlType(static_cast<HandStatControlTypePossibilities>(7));
  EXPECT_EQ(c.width(), 401);
  EXPECT_EQ(Header(c, 17).ForeColor(), 0u);
  EXPECT_EQ(Saved(c).ReadProperty("ControlType").ToLong(), 7);
}

// The headers' colours are given; the back they stand on and the values' colour are the
// panel's own, chosen so that both read, and each value sits beside its own header.
TEST(HandTotalStats, HeadersAndValuesReadAndEachValueSitsBesideItsHeader) {
  using T = HandStatControlTypePossibilities;
  struct Case {
    T type;
    D display;
  };
  for (Case k : {Case{T::PlayerHandTotalStatistics, D::DisplayEndingIndividualTotals},
                 Case{T::TableHandTotalStatistics, D::DisplayEndingAccumulativeTotals},
                 Case{T::PlayerHandTotalStatistics, D::DisplayEndingRawData},
                 Case{T::TableHandTotalStatistics, D::DisplayEndingRawData}}) {
    SCOPED_TRACE(static_cast<int>(k.type) * 10 + static_cast<int>(k.display));
    HandTotalStats c;
    c.ReadProperties(forms::PropertyBag());
    c.ControlType(k.type);
    c.DisplayType(k.display);
    c.HereIsTheHandTotalData(Record());
    c.show();
    const QColor back = forms::FromOleColor(Child<forms::Panel3D>(c, "panelHandtotals").BackColor());
    const QImage shown = c.grab().toImage();
    // Between the rows, left of the first column: the panel's own back.
    EXPECT_EQ(shown.pixelColor(10, c.height() / 2), back);
    for (int t = 17; t <= 22; ++t) {
      EXPECT_GE(forms::testing::ContrastRatio(forms::FromOleColor(Header(c, t).ForeColor()), back), 4.5) << t;
      EXPECT_GE(forms::testing::ContrastRatio(forms::FromOleColor(Value(c, t).ForeColor()), back), 4.5) << t;
    }
    // Read along a row, a value's text lies nearer its own header than the next one.
    for (auto [own, next] : {std::pair{22, 21}, std::pair{21, 20}, std::pair{19, 18}, std::pair{18, 17}}) {
      const QRect header = Header(c, own).geometry(), value = Value(c, own).geometry();
      const int headerEnd = header.left() + QFontMetrics(Header(c, own).font()).horizontalAdvance(
                                                QString::fromStdString(Header(c, own).Caption()));
      const int valueWidth = QFontMetrics(Value(c, own).font()).horizontalAdvance(
          QString::fromStdString(Value(c, own).Caption()));
      const int textLeft = Value(c, own).Alignment() == forms::LabelAlignment::LeftJustify
                               ? value.left()
                               : value.right() + 1 - valueWidth;
      EXPECT_LT(textLeft - headerEnd, Header(c, next).geometry().left() - (textLeft + valueWidth)) << own;
    }
  }
  // Black headers, of a display without a colour, stand on the face with black values.
  HandTotalStats c;
  c.ReadProperties(forms::PropertyBag());
  c.DisplayType(static_cast<D>(2));
  EXPECT_EQ(Child<forms::Panel3D>(c, "panelHandtotals").BackColor(), 0x8000000Fu);
  EXPECT_EQ(Value(c, 17).ForeColor(), 0x80000012u);
}

}  // namespace
