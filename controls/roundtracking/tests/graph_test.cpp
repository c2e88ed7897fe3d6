// The running-count graph panel: counting a bunch under the chosen strategy, the
// statistics it reports, the chart's series and labels, the cut, and the saved settings.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "forms/chart.h"
#include "forms/optionbutton.h"
#include "forms/scrollbar.h"
#include "formstest.h"
#include "rt/error.h"
#include "zorvanth_test_support.h"
#include "zorvanth/KarstInfoBox.h"

namespace {

using namespace zorvanth;
using forms::testing::Child;
using forms::testing::Element;
using zorvanth_test::Cards;
using zorvanth_test::ErrorOf;

using Statistics = std::array<int16_t, 7>;

// Place adds the panel and stores the seven values of every ThisDataMayHaveChanged, in order.
struct GraphTest : zorvanth_test::CountFixture {
  KarstInfoBox& Place() {
    auto* panel = host.Place<KarstInfoBox>("Panel1", 0, 0);
    QObject::connect(panel, &KarstInfoBox::ThisDataMayHaveChanged,
                     [this](int16_t a, int16_t b, int16_t c, int16_t d, int16_t e, int16_t f, int16_t g) {
                       events.push_back({a, b, c, d, e, f, g});
                     });
    return *panel;
  }
  static forms::Chart& ChartOf(KarstInfoBox& p) { return Child<forms::Chart>(p, "chartKarstCount"); }
  // Column 1 of the chart: the running count after each card, "" for a gap.
  static std::vector<std::string> Series(KarstInfoBox& p) {
    std::vector<std::string> out;
    forms::Chart& chart = ChartOf(p);
    // Chart rows are numbered from 1.
    for (int32_t r = 1; r <= chart.RowCount(); ++r) {
      rt::Variant v = chart.Data(r, 1);
      out.push_back(v.IsEmpty() ? "" : std::to_string(v.ToInteger()));
    }
    return out;
  }
  static std::string RowLabel(KarstInfoBox& p, int32_t row) {
    // RowLabel reads the label of the chart's current row, so the row is selected first.
    ChartOf(p).Row(row);
    return ChartOf(p).RowLabel();
  }
  std::vector<Statistics> events;
};

// Under Hi-Lo (strategy 16 here) 2 and 3 count +1, a ten -1 and a seven 0.
TEST_F(GraphTest, CountsTheBunchUnderTheChosenStrategy) {
  zorvanth_test::WriteAllStrategies();
  KarstInfoBox& panel = Place();
  // OrvaneAPC chooses strategy 16. Card 2 counts +1 and a ten -1, cards 0 and 13 read 32767, and
  // card 14 is out of range.
  panel.CardCountStrategy(CountStrategyPossibilities::OrvaneAPC);
  EXPECT_EQ(panel.returnCardCount(2), 1);
  EXPECT_EQ(panel.DetermineCardValue(10), -1);
  EXPECT_EQ(panel.returnCardCount(0), 32767);
  EXPECT_EQ(panel.returnCardCount(13), 32767);
  EXPECT_EQ(ErrorOf([&] { panel.returnCardCount(14); }), rt::err::SubscriptOutOfRange);

  // The running count of 2, 3, 10, 7, 5 goes 1, 2, back to 1 for the ten, 1 for the seven, and 2
  // for the five. The bunch raises one event, and the chart has 13 columns with "Point Count" on
  // column 1. Rows 1, 2 and 4 carry their numbers as labels, while row 5 is blank.
  auto cards = Cards({2, 3, 10, 7, 5});
  panel.HereIsABunchOfCards(cards);
  EXPECT_EQ(Series(panel), (std::vector<std::string>{"1", "2", "1", "1", "2"}));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], (Statistics{0, 2, 2, 1, 1, 1, 0}));
  EXPECT_EQ(ChartOf(panel).ColumnCount(), 13);
  ChartOf(panel).Column(1);
  EXPECT_EQ(ChartOf(panel).ColumnLabel(), "Point Count");
  EXPECT_EQ(RowLabel(panel, 1), " 1");
  EXPECT_EQ(RowLabel(panel, 2), " 2");
  EXPECT_EQ(RowLabel(panel, 4), " 4");
  EXPECT_EQ(RowLabel(panel, 5), "");

  // The same bunch again: the running count starts over.
  panel.CountGraphTheseCards(cards);
  EXPECT_EQ(Series(panel), (std::vector<std::string>{"1", "2", "1", "1", "2"}));
  EXPECT_EQ(events.back(), events.front());
}

TEST_F(GraphTest, ANewStrategyRedrawsAndZeroValuedCardsLeaveGaps) {
  // Strategy 17 gives every card from 1 to 13 the value 2.
  zorvanth_test::WriteStrategyIni({{16, zorvanth_test::Entry("a", "Point Count", zorvanth_test::kHiLoFields)},
                    {17, zorvanth_test::Entry("b", "Twos", "False True 0 0 2 10 2 2 2 2 2 2 2 2 2 2 2 2 2")}});
  KarstInfoBox& panel = Place();
  panel.CardCountStrategy(CountStrategyPossibilities::OrvaneAPC);
  // Twenty-six sevens, with the second set to 0. Under strategy 17 each seven adds 2, while the
  // zero card leaves a gap without changing the sum. So row 3 shows 4 and row 26 shows 25 × 2 =
  // 50.
  std::vector<int16_t> values(26, 7);
  values[1] = 0;
  panel.HereIsABunchOfCards(Cards(values));
  // Switching strategy redraws the held bunch and raises a second event.
  panel.CardCountStrategy(CountStrategyPossibilities::OrvaneAPC2);
  ASSERT_EQ(events.size(), 2u);
  const auto series = Series(panel);
  EXPECT_EQ(series[0], "2");
  EXPECT_EQ(series[1], "");
  EXPECT_EQ(series[2], "4");
  EXPECT_EQ(series[25], "50");
  EXPECT_EQ(RowLabel(panel, 13), " 13");
  EXPECT_EQ(RowLabel(panel, 26), " 26");
  ChartOf(panel).Column(1);
  // The column label follows the chosen strategy's description.
  EXPECT_EQ(ChartOf(panel).ColumnLabel(), "Twos");
  // A one-card bunch labels only its row from the running count.
  panel.HereIsABunchOfCards(Cards({2}));
  EXPECT_EQ(ChartOf(panel).RowCount(), 1);
  EXPECT_EQ(RowLabel(panel, 1), " 2");
}

// Cards before any strategy count nothing, and an empty bunch draws an empty chart.
TEST_F(GraphTest, CardsWithoutAStrategyAndAnEmptyBunch) {
  KarstInfoBox& panel = Place();
  // With no strategy every card counts 0, all seven statistics are 0, and card 2 reads 32767.
  panel.HereIsABunchOfCards(Cards({2, 3, 4}));
  EXPECT_EQ(Series(panel), (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(events.back(), (Statistics{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(panel.returnCardCount(2), 32767);
  // An empty bunch clears the chart to no rows yet still raises an event.
  panel.HereIsABunchOfCards(Cards({}));
  EXPECT_EQ(ChartOf(panel).RowCount(), 0);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(events.back(), (Statistics{0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(GraphTest, CutCutsTheCallersBunchOnlyWhenTheUserMovesTheCursor) {
  zorvanth_test::WriteAllStrategies();
  KarstInfoBox& panel = Place();
  panel.CardCountStrategy(CountStrategyPossibilities::OrvaneAPC);
  auto cards = Cards({2, 3, 4, 5, 10, 10, 10, 10, 7, 8});
  panel.HereIsABunchOfCards(cards);
  auto& cursor = Child<forms::ScrollBar>(panel, "scrollCursor");
  // The cursor spans 1 to the number of cards, 10 here, with a large change of 13.
  EXPECT_EQ(cursor.Max(), 10);
  EXPECT_EQ(cursor.Min(), 1);
  EXPECT_EQ(cursor.LargeChange(), 13);
  // Drawing moved the cursor onto the new range without a cut.
  EXPECT_EQ(cards->Item(1)->ActualValue(), 2);
  EXPECT_EQ(events.size(), 1u);

  cursor.Value(3);  // cut figure 3 - 0
  // Moving the cursor to 3 removes 2, 3 and 4 from the caller's bunch, so its first card is now 5,
  // and the redraw opens with 5's +1.
  EXPECT_EQ(cards->Item(1)->ActualValue(), 5);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(Series(panel).front(), "1");

  // With option button 1 chosen, moving the cursor neither cuts nor raises an event.
  Element<forms::OptionButton>(panel, "optionScrollCut", 1).Value(true);
  cursor.Value(5);
  EXPECT_EQ(cards->Item(1)->ActualValue(), 5);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(GraphTest, SavedSettings) {
  KarstInfoBox& panel = Place();
  // The dealt-card count of 1 goes back to 0 when properties are read.
  panel.aCardWasDealt();
  forms::PropertyBag bag;
  bag.WriteProperty("GraphType", 1);
  bag.WriteProperty("scrollCursorVisibility", true);
  // ShowLegend and CardCountListEnableability set before the read end up absent from the written
  // bag, and the list visibility reads false.
  panel.ShowLegend(true);
  panel.CardCountListEnableability(false);
  panel.ReadProperties(bag);
  EXPECT_EQ(panel.GraphType(), 1);
  EXPECT_TRUE(panel.scrollCursorVisibility());
  EXPECT_FALSE(panel.CardCountListVisibility());
  EXPECT_EQ(panel.DealtCards(), 0);
  forms::PropertyBag out;
  // Only values off their defaults are written: GraphType 1 against a default of 3, and a visible
  // cursor.
  panel.WriteProperties(out);
  EXPECT_EQ(out.ReadProperty("GraphType", 3).ToLong(), 1);
  EXPECT_TRUE(out.ReadProperty("scrollCursorVisibility", false).ToBoolean());
  EXPECT_TRUE(out.ReadProperty("CardCountListVisibility").IsEmpty());  // false, its default
  EXPECT_TRUE(out.ReadProperty("ShowLegend").IsEmpty());
  EXPECT_TRUE(out.ReadProperty("CardCountListEnableability").IsEmpty());
  forms::PropertyBag none;
  // An empty bag brings GraphType back to 3 and hides the cursor.
  panel.ReadProperties(none);
  EXPECT_EQ(panel.GraphType(), 3);
  EXPECT_FALSE(panel.scrollCursorVisibility());
}

}  // namespace
