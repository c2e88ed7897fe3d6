// The box card order and wash lists over a shuffles INI file in the start folder: the
// entry texts, picks turned into coded values, and coded values shown.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "draventh/BoxCardOrder.h"
#include "draventh/WashSelectionList.h"
#include "forms/combobox.h"
#include "forms/hostwindow.h"
#include "formstest.h"
#include "testsupport.h"

namespace {

using namespace draventh;
using forms::testing::Child;
using rt::testing::ErrorOf;

struct Lists : ::testing::Test {
  rt::testing::TempStartFolder start;
  forms::HostWindow host;
  // Both controls share one host window, placed at different vertical offsets.
  BoxCardOrder* orders = host.Place<BoxCardOrder>("BoxCardOrder1", 0, 0);
  WashSelectionList* washes = host.Place<WashSelectionList>("WashSelectionList1", 0, 600);
  std::vector<int32_t> orderEvents;
  std::vector<int32_t> washEvents;

  void SetUp() override {
    // BoxCardOrder03 and CardWash01 are absent on purpose, so the tests can show how a missing key
    // reads.
    start.WriteFile("Shuffles.Ini",
                    "[Cards and Shuffling]\n"
                    "BoxCardOrder00=Random box order / every deck new\n"
                    "BoxCardOrder01=/begins with the mark\n"
                    "BoxCardOrder02=Plain words   \n"
                    "BoxCardOrder04=AK-AK-AK-KA/ four boxes\n"
                    "CardWash00=No wash/ as boxed\n"
                    "CardWash02=Chemmy/ swirled\n");
    // Each reported value is stored as a plain integer, so that a pick can be checked as an exact
    // sequence of events.
    QObject::connect(orders, &BoxCardOrder::BoxCardOrderSelected, orders,
                     [this](BoxCardOrderPossibilities& v) { orderEvents.push_back(static_cast<int32_t>(v)); });
    QObject::connect(washes, &WashSelectionList::WashTypeSelected, washes,
                     [this](CardWashPossibilities& v) { washEvents.push_back(static_cast<int32_t>(v)); });
  }
  // Reading an empty property bag is what fills both lists from the file in these tests.
  void Load() {
    forms::PropertyBag bag;
    orders->ReadProperties(bag);
    washes->ReadProperties(bag);
  }
  forms::ComboBox& OrderList() { return Child<forms::ComboBox>(*orders, "cmbBoxOrder"); }
  forms::ComboBox& WashList() { return Child<forms::ComboBox>(*washes, "cmbWashType"); }
};

// LoadUPcmbList alone fills the list without creating the reader, so every entry takes the
// empty-value path.
TEST_F(Lists, WithoutTheReaderEveryEntryReadsNone) {
  orders->LoadUPcmbList();
  ASSERT_EQ(OrderList().ListCount(), 10);
  for (int16_t i = 0; i < 10; ++i) EXPECT_EQ(OrderList().List(i), "- None -");
}

TEST_F(Lists, EntriesShowTheTextBeforeTheMarkOrTheWholeTrimmedValue) {
  Load();
  ASSERT_EQ(OrderList().ListCount(), 10);
  EXPECT_EQ(OrderList().List(0), "Random box order ");
  // A value starting with the mark is not empty when the emptiness check runs, so it cuts to ""
  // rather than "- None -".
  EXPECT_EQ(OrderList().List(1), "");
  EXPECT_EQ(OrderList().List(2), "Plain words");
  // A missing key shows "- None -", not the entry before it.
  EXPECT_EQ(OrderList().List(3), "- None -");
  EXPECT_EQ(OrderList().List(4), "AK-AK-AK-KA");
  // The wash list has thirteen items although the file holds only two wash keys.
  ASSERT_EQ(WashList().ListCount(), 13);
  EXPECT_EQ(WashList().List(0), "No wash");
  EXPECT_EQ(WashList().List(1), "- None -");
  EXPECT_EQ(WashList().List(2), "Chemmy");
}

TEST_F(Lists, PicksAreReportedAsCodedValues) {
  Load();
  struct Case {
    int16_t position;
    int32_t order;
    int32_t wash;
  };
  // Orders code as position times 1000, with 999 at position 0, and washes as position times 100.
  // The order list has only ten items, so the position 12 case skips the order pick.
  for (const Case& c : {Case{4, 4000, 400}, Case{0, 999, 0}, Case{9, 9000, 900}, Case{12, 9000, 1200}}) {
    SCOPED_TRACE(c.position);
    orderEvents.clear();
    washEvents.clear();
    if (c.position < 10) {
      OrderList().ListIndex(c.position);
      EXPECT_EQ(orderEvents, std::vector<int32_t>{c.order});
    }
    // For position 12 no order is picked, so this still sees the 9000 from the case before it.
    EXPECT_EQ(static_cast<int32_t>(orders->thisCardOrder()), c.order);
    WashList().ListIndex(c.position);
    EXPECT_EQ(washEvents, std::vector<int32_t>{c.wash});
  }
  // A pick leaves the stored wash alone.
  EXPECT_EQ(washes->WashSelection(), CardWashPossibilities::NoWashTypeSpecified);
  EXPECT_EQ(orders->BoxcardDescription(), "AK-AK-AK-KA");
  EXPECT_EQ(orders->GenerateSelectedBoxCardOrder(), 0);
}

TEST_F(Lists, CodedValuesShowTheirPositions) {
  Load();
  struct Case {
    int32_t wash;
    int16_t position;
  };
  // Values between hundreds land on a nearby position (150 and 250 both on 2), and -300 lands on
  // 3. The stored value stays exactly as given.
  for (const Case& c : {Case{150, 2}, Case{-300, 3}, Case{250, 2}, Case{1200, 12}}) {
    SCOPED_TRACE(c.wash);
    washes->WashSelection(static_cast<CardWashPossibilities>(c.wash));
    EXPECT_EQ(WashList().ListIndex(), c.position);
    EXPECT_EQ(static_cast<int32_t>(washes->WashSelection()), c.wash);
  }
  // The description follows the last shown position, 12.
  EXPECT_EQ(washes->WashDescription(), WashList().List(12));

  orders->thisCardOrder(BoxCardOrderPossibilities::RandomOrder);
  EXPECT_EQ(OrderList().ListIndex(), 0);
  orders->thisCardOrder(BoxCardOrderPossibilities::CardOrderAK_AK_AK_KA);
  EXPECT_EQ(OrderList().ListIndex(), 4);
  // A position the list lacks: 380, with the value already stored.
  EXPECT_EQ(ErrorOf([&] { washes->WashSelection(CardWashPossibilities::WashType14); }), 380);
  EXPECT_EQ(washes->WashSelection(), CardWashPossibilities::WashType14);
}

TEST_F(Lists, AValueSetBeforeLoadingIsShownWhenAboveZero) {
  orders->LoadUPcmbList();  // a list to show it in before the reader exists
  orders->thisCardOrder(BoxCardOrderPossibilities::BoxOrder2);
  // Clearing the list means the position seen after Load comes from the refill applying the stored
  // value, not from the earlier selection.
  OrderList().Clear();
  washes->LoadUPcmbList();
  washes->WashSelection(CardWashPossibilities::NoWashTypeSpecified);
  WashList().Clear();
  Load();
  EXPECT_EQ(OrderList().ListIndex(), 2);
  // A stored value of zero or below selects nothing, so the index is -1.
  EXPECT_EQ(WashList().ListIndex(), -1);
}

}  // namespace
