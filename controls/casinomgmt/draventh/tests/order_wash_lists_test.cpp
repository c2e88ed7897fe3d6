// The box card order and wash lists over a shuffles INI file in the start folder: the
// entry texts, picks turned into coded values, and coded values shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "draventh/BoxCardOrder.h"
#include "draventh/WashSelectionList.h"
#include "forms/combobox.h"
#include "forms/hostwindow.h"
#include "formstest.h"
#include "rt/msgbox.h"
#include "testsupport.h"

namespace {

using namespace draventh;
using forms::testing::Child;
using rt::testing::ErrorOf;

struct Lists : ::testing::Test {
  rt::testing::TempStartFolder start;
  // The first list fill starts the disk-file library, whose box about the missing
  // message file would wait for a click on the Qt service.
  std::shared_ptr<rt::ScriptedMessageBoxService> boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  forms::HostWindow host;
  BoxCardOrder* orders = host.Place<BoxCardOrder>("BoxCardOrder1", 0, 0);
  WashSelectionList* washes = host.Place<WashSelectionList>("WashSelectionList1", 0, 600);
  std::vector<int32_t> orderEvents;
  std::vector<int32_t> washEvents;

  void SetUp() override {
    rt::InstallMessageBoxes(boxes);
    start.WriteFile("Shuffles.Ini",
                    "[Cards and Shuffling]\n"
                    "BoxCardOrder00=Random box order / every deck new\n"
                    "BoxCardOrder01=/begins with the mark\n"
                    "BoxCardOrder02=Plain words   \n"
                    "BoxCardOrder04=AK-AK-AK-KA/ four boxes\n"
                    "BoxCardOrder05=\n"
                    "CardWash00=No wash/ as boxed\n"
                    "CardWash02=Chemmy/ swirled\n");
    QObject::connect(orders, &BoxCardOrder::BoxCardOrderSelected, orders,
                     [this](BoxCardOrderPossibilities& v) { orderEvents.push_back(static_cast<int32_t>(v)); });
    QObject::connect(washes, &WashSelectionList::WashTypeSelected, washes,
                     [this](CardWashPossibilities& v) { washEvents.push_back(static_cast<int32_t>(v)); });
  }
  // What a host's loading does: each list reads its (empty) property bag.
  void Load() {
    forms::PropertyBag bag;
    orders->ReadProperties(bag);
    washes->ReadProperties(bag);
  }
  forms::ComboBox& OrderList() { return Child<forms::ComboBox>(*orders, "cmbBoxOrder"); }
  forms::ComboBox& WashList() { return Child<forms::ComboBox>(*washes, "cmbWashType"); }
  static std::vector<std::string> Items(const forms::ComboBox& list) {
    std::vector<std::string> items;
    for (int16_t i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
    return items;
  }
};

TEST_F(Lists, WithoutTheReaderEveryEntryReadsNone) {
  // No list has loaded in run mode yet, so the library has no shuffles reader.
  orders->LoadUPcmbList();
  washes->LoadUPcmbList();
  EXPECT_EQ(Items(OrderList()), std::vector<std::string>(10, "- None -"));
  EXPECT_EQ(Items(WashList()), std::vector<std::string>(13, "- None -"));
}

TEST_F(Lists, EntriesShowTheTextBeforeTheMarkOrTheWholeValue) {
  Load();
  std::vector<std::string> orderItems(10, "- None -");
  orderItems[0] = "Random box order ";
  orderItems[1] = "";
  orderItems[2] = "Plain words";
  // A missing key and an empty value show "- None -", not the entry before them.
  orderItems[4] = "AK-AK-AK-KA";
  EXPECT_EQ(Items(OrderList()), orderItems);
  std::vector<std::string> washItems(13, "- None -");
  washItems[0] = "No wash";
  washItems[2] = "Chemmy";
  EXPECT_EQ(Items(WashList()), washItems);
  // Loading again fills the lists afresh.
  orders->LoadUPcmbList();
  EXPECT_EQ(OrderList().ListCount(), 10);
}

TEST_F(Lists, PicksAreReportedAsCodedValues) {
  Load();
  struct Case {
    int16_t position;
    int32_t order;  // 0: the box order list has no such position
    int32_t wash;
  };
  for (const Case& c : {Case{4, 4000, 400}, Case{0, 999, 0}, Case{9, 9000, 900}, Case{12, 0, 1200}}) {
    SCOPED_TRACE(c.position);
    orderEvents.clear();
    washEvents.clear();
    if (c.order != 0) {
      OrderList().ListIndex(c.position);
      EXPECT_EQ(orderEvents, std::vector<int32_t>{c.order});
      EXPECT_EQ(static_cast<int32_t>(orders->thisCardOrder()), c.order);
    }
    WashList().ListIndex(c.position);
    EXPECT_EQ(washEvents, std::vector<int32_t>{c.wash});
  }
  // A pick leaves the stored wash alone.
  EXPECT_EQ(washes->WashSelection(), CardWashPossibilities::NoWashTypeSpecified);
  EXPECT_EQ(washes->WashDescription(), "- None -");
  EXPECT_EQ(orders->BoxcardDescription(), "- None -");
  EXPECT_EQ(orders->GenerateSelectedBoxCardOrder(), 0);

  // The order a handler hands back is the one stored.
  QObject::connect(orders, &BoxCardOrder::BoxCardOrderSelected, orders,
                   [](BoxCardOrderPossibilities& v) { v = BoxCardOrderPossibilities::BoxOrder7; });
  OrderList().ListIndex(4);
  EXPECT_EQ(orders->thisCardOrder(), BoxCardOrderPossibilities::BoxOrder7);
  EXPECT_EQ(orders->BoxcardDescription(), "AK-AK-AK-KA");
}

TEST_F(Lists, CodedValuesShowTheirPositions) {
  Load();
  struct Case {
    int32_t wash;
    int16_t position;
  };
  // The sign is dropped and halves go to the even position.
  for (const Case& c : {Case{150, 2}, Case{-300, 3}, Case{250, 2}, Case{1200, 12}}) {
    SCOPED_TRACE(c.wash);
    washes->WashSelection(static_cast<CardWashPossibilities>(c.wash));
    EXPECT_EQ(WashList().ListIndex(), c.position);
    EXPECT_EQ(static_cast<int32_t>(washes->WashSelection()), c.wash);
  }
  // Moving the list by a let is a pick: reported, the stored wash kept.
  EXPECT_EQ(washEvents, (std::vector<int32_t>{200, 300, 200, 1200}));

  orders->thisCardOrder(BoxCardOrderPossibilities::RandomOrder);
  EXPECT_EQ(OrderList().ListIndex(), 0);
  orders->thisCardOrder(static_cast<BoxCardOrderPossibilities>(4500));
  EXPECT_EQ(OrderList().ListIndex(), 4);
  EXPECT_EQ(orders->thisCardOrder(), BoxCardOrderPossibilities::BoxOrder4);
  EXPECT_EQ(orderEvents, (std::vector<int32_t>{999, 4000}));

  // A position the list lacks: 380, with the value already stored.
  EXPECT_EQ(ErrorOf([&] { washes->WashSelection(CardWashPossibilities::WashType14); }), 380);
  EXPECT_EQ(washes->WashSelection(), CardWashPossibilities::WashType14);
  EXPECT_EQ(ErrorOf([&] { orders->thisCardOrder(static_cast<BoxCardOrderPossibilities>(10000)); }), 380);
  EXPECT_EQ(static_cast<int32_t>(orders->thisCardOrder()), 10000);
}

TEST_F(Lists, AValueSetBeforeLoadingIsShownAfterItWhenAboveZero) {
  // The lists are empty until loaded, so the lets fail; the values stay stored.
  EXPECT_EQ(ErrorOf([&] { orders->thisCardOrder(BoxCardOrderPossibilities::BoxOrder2); }), 380);
  EXPECT_EQ(ErrorOf([&] { washes->WashSelection(CardWashPossibilities::WashType3); }), 380);
  Load();
  EXPECT_EQ(OrderList().ListIndex(), 2);
  EXPECT_EQ(WashList().ListIndex(), 3);
  EXPECT_EQ(orders->thisCardOrder(), BoxCardOrderPossibilities::BoxOrder2);
  EXPECT_EQ(washes->WashSelection(), CardWashPossibilities::WashType3);

  // A value of 0 is not shown.
  forms::HostWindow other;
  auto* fresh = other.Place<BoxCardOrder>("BoxCardOrder2", 0, 0);
  EXPECT_EQ(ErrorOf([&] { fresh->thisCardOrder(BoxCardOrderPossibilities::RandomBoxCardOrder); }), 380);
  fresh->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(Child<forms::ComboBox>(*fresh, "cmbBoxOrder").ListIndex(), -1);
}

TEST_F(Lists, WhileAHostIsDesignedTheListsStayEmpty) {
  host.UserMode(false);
  Load();
  EXPECT_EQ(OrderList().ListCount(), 0);
  EXPECT_EQ(WashList().ListCount(), 0);
}

}  // namespace
