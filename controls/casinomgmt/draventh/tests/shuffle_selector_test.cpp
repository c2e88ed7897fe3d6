// The shuffle selector: the code letter and number lists with the picks they accept and
// report, the order and wash lists passed through, the magnifying glass, and loading
// with or without a list of the library loaded before it.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "draventh/BoxCardOrder.h"
#include "draventh/ShuffleSelector.h"
#include "forms/combobox.h"
#include "forms/hostwindow.h"
#include "forms/image.h"
#include "formstest.h"
#include "quillane/theShufflesINIFile.h"
#include "rt/msgbox.h"
#include "testsupport.h"

namespace {

using namespace draventh;
using forms::testing::Child;
using forms::testing::Element;
using rt::testing::ErrorOf;

struct Selector : ::testing::Test {
  rt::testing::TempStartFolder start;
  // The first list fill starts the disk-file library, whose box about the missing
  // message file would wait for a click on the Qt service.
  std::shared_ptr<rt::ScriptedMessageBoxService> boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  forms::HostWindow host;
  ShuffleSelector* selector = host.Place<ShuffleSelector>("ShuffleSelector1", 0, 0);
  std::vector<std::string> events;

  void SetUp() override {
    rt::InstallMessageBoxes(boxes);
    start.WriteFile("Shuffles.Ini",
                    "[Cards and Shuffling]\n"
                    "BoxCardOrder00=Random / each deck\n"
                    "BoxCardOrder03=AK-KA-AK-KA/ alternate\n"
                    "CardWash00=No wash\n"
                    "CardWash04=Chemmy/ swirled\n");
    QObject::connect(selector, &ShuffleSelector::ShuffleLetterChanged, selector,
                     [this](int16_t& v) { events.push_back("letter " + std::to_string(v)); });
    QObject::connect(selector, &ShuffleSelector::ShuffleNumberChanged, selector,
                     [this](int16_t& v) { events.push_back("number " + std::to_string(v)); });
    QObject::connect(selector, &ShuffleSelector::WashTypeChanged, selector, [this](CardWashPossibilities& v) {
      events.push_back("wash " + std::to_string(static_cast<int32_t>(v)));
    });
    QObject::connect(selector, &ShuffleSelector::BoxCardOrderChanged, selector,
                     [this](BoxCardOrderPossibilities& v) {
                       events.push_back("order " + std::to_string(static_cast<int32_t>(v)));
                     });
    QObject::connect(selector, &ShuffleSelector::ShuffleInformantRequested, selector,
                     [this] { events.push_back("informant"); });
  }
  void Load() { selector->ReadProperties(forms::PropertyBag()); }
  forms::ComboBox& Letters() { return Child<forms::ComboBox>(*selector, "cmbShuffleLetter"); }
  forms::ComboBox& Numbers() { return Child<forms::ComboBox>(*selector, "cmbShuffleNumber"); }
  forms::ComboBox& Orders() { return Child<forms::ComboBox>(*selector, "cmbBoxOrder"); }
  forms::ComboBox& Washes() { return Child<forms::ComboBox>(*selector, "cmbWashType"); }
  // What the user's pick in a list does: the list moves, then reports the pick.
  static void UserPicks(forms::ComboBox& list, int16_t position) {
    list.setCurrentIndex(position);
    emit list.activated(position);
  }
  static std::vector<std::string> Items(const forms::ComboBox& list) {
    std::vector<std::string> items;
    for (int16_t i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
    return items;
  }
};

TEST_F(Selector, LoadingFillsTheCodeListsAndLoadsTheOrderAndWashLists) {
  Load();
  EXPECT_EQ(Items(Letters()), (std::vector<std::string>{"XX", "A", "B", "C", "D", "E", "F", "G", "H",
                                                         "I",  "J", "K", "L", "M", "N", "O", "P", "Q",
                                                         "R",  "?", "?", "U", "?", "?", "X", "Y", "?"}));
  EXPECT_EQ(Items(Numbers()), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_EQ(Orders().List(3), "AK-KA-AK-KA");
  EXPECT_EQ(Washes().List(4), "Chemmy");
  // The reader read its settings.
  EXPECT_TRUE(quillane::ShufflesSettings());
  // Nothing is shown until the host restores it.
  EXPECT_EQ(selector->ShuffleLetter(), -1);
  EXPECT_EQ(selector->ShuffleNumber(), -1);
  EXPECT_TRUE(events.empty());
}

TEST_F(Selector, ASelectorLoadsBeforeOrAfterTheLibrarysLists) {
  // First of the library's controls to load: it makes the shuffles reader itself.
  Load();
  EXPECT_EQ(Orders().ListCount(), 10);
  EXPECT_EQ(Orders().List(0), "Random ");

  forms::HostWindow other;
  auto* list = other.Place<BoxCardOrder>("BoxCardOrder1", 0, 0);
  list->ReadProperties(forms::PropertyBag());
  auto* second = other.Place<ShuffleSelector>("ShuffleSelector2", 0, 600);
  second->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(Child<forms::ComboBox>(*second, "cmbWashType").List(4), "Chemmy");
  EXPECT_EQ(Child<forms::ComboBox>(*second, "cmbShuffleLetter").ListCount(), 27);
}

TEST_F(Selector, WhileAHostIsDesignedNothingLoads) {
  host.UserMode(false);
  Load();
  EXPECT_EQ(Letters().ListCount(), 0);
  EXPECT_EQ(Numbers().ListCount(), 0);
  EXPECT_EQ(Orders().ListCount(), 0);
  EXPECT_EQ(Washes().ListCount(), 0);
  EXPECT_FALSE(quillane::ShufflesSettings());
}

TEST_F(Selector, AnAcceptedLetterIsReportedAsItsPositionTimesTen) {
  Load();
  struct Case {
    int16_t position;
    const char* letter;
  };
  for (const Case& c : {Case{1, "A"}, Case{2, "B"}, Case{18, "R"}, Case{21, "U"}, Case{24, "X"}, Case{25, "Y"}}) {
    SCOPED_TRACE(c.letter);
    events.clear();
    UserPicks(Letters(), c.position);
    EXPECT_EQ(events, std::vector<std::string>{"letter " + std::to_string(c.position * 10)});
    EXPECT_EQ(selector->ShuffleLetter(), c.position);
    EXPECT_EQ(Letters().Text(), c.letter);
  }
  // Picking the letter shown again reports it again.
  events.clear();
  UserPicks(Letters(), 25);
  EXPECT_EQ(events, std::vector<std::string>{"letter 250"});
}

TEST_F(Selector, APlaceNoShuffleUsesPutsTheListBackAndBeeps) {
  Load();
  UserPicks(Letters(), 2);
  events.clear();
  for (int16_t never : {19, 0, 20, 22, 23, 26}) {
    SCOPED_TRACE(never);
    const int64_t beeps = rt::BeepCount();
    UserPicks(Letters(), never);
    EXPECT_EQ(Letters().ListIndex(), 2);
    EXPECT_EQ(Letters().Text(), "B");
    EXPECT_EQ(rt::BeepCount(), beeps + 1);
  }
  EXPECT_TRUE(events.empty());

  // Before any letter was accepted the list goes back to "XX".
  forms::HostWindow other;
  auto* fresh = other.Place<ShuffleSelector>("ShuffleSelector2", 0, 0);
  fresh->ReadProperties(forms::PropertyBag());
  auto& letters = Child<forms::ComboBox>(*fresh, "cmbShuffleLetter");
  UserPicks(letters, 19);
  EXPECT_EQ(letters.Text(), "XX");
}

TEST_F(Selector, TheHostsLetterIsAcceptedAndReported) {
  Load();
  selector->ShuffleLetter(3);
  EXPECT_EQ(Letters().Text(), "C");
  EXPECT_EQ(selector->ShuffleLetter(), 3);
  EXPECT_EQ(events, std::vector<std::string>{"letter 30"});

  // Setting the letter shown moves nothing and reports nothing.
  events.clear();
  selector->ShuffleLetter(3);
  EXPECT_TRUE(events.empty());

  // A position the list lacks: 380, stored, and the number picks held back.
  EXPECT_EQ(ErrorOf([&] { selector->ShuffleLetter(27); }), 380);
  EXPECT_EQ(selector->ShuffleLetter(), 3);
  UserPicks(Numbers(), 5);
  EXPECT_TRUE(events.empty());
  selector->ShuffleNumber(6);
  UserPicks(Numbers(), 5);
  EXPECT_EQ(events, std::vector<std::string>{"number 5"});
}

TEST_F(Selector, NumbersAreReportedOnceTheHostHasSetACode) {
  Load();
  // Until the host sets a code or the user accepts a letter, a number pick is quiet.
  UserPicks(Numbers(), 4);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(selector->ShuffleNumber(), 4);

  selector->ShuffleNumber(12);  // no such number: ignored
  EXPECT_EQ(selector->ShuffleNumber(), 4);
  selector->ShuffleNumber(-1);
  EXPECT_EQ(selector->ShuffleNumber(), 4);
  UserPicks(Numbers(), 3);
  EXPECT_TRUE(events.empty());

  selector->ShuffleNumber(7);  // shown without a report
  EXPECT_EQ(Numbers().Text(), "7");
  EXPECT_TRUE(events.empty());
  UserPicks(Numbers(), 9);
  EXPECT_EQ(events, std::vector<std::string>{"number 9"});

  // A letter the user accepts opens the reports too.
  forms::HostWindow other;
  auto* fresh = other.Place<ShuffleSelector>("ShuffleSelector2", 0, 0);
  fresh->ReadProperties(forms::PropertyBag());
  int numbers = 0;
  QObject::connect(fresh, &ShuffleSelector::ShuffleNumberChanged, fresh, [&](int16_t&) { ++numbers; });
  UserPicks(Child<forms::ComboBox>(*fresh, "cmbShuffleLetter"), 5);
  UserPicks(Child<forms::ComboBox>(*fresh, "cmbShuffleNumber"), 1);
  EXPECT_EQ(numbers, 1);
}

TEST_F(Selector, TheOrderAndWashListsArePassedThrough) {
  Load();
  UserPicks(Washes(), 4);
  UserPicks(Orders(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"wash 400", "order 999"}));
  EXPECT_EQ(selector->theBoxCardOrder(), BoxCardOrderPossibilities::RandomOrder);
  EXPECT_EQ(selector->BoxcardDescription(), "Random ");
  EXPECT_EQ(selector->WashDescription(), "Chemmy");
  // A pick is only reported: the stored wash stays.
  EXPECT_EQ(selector->WashSelection(), CardWashPossibilities::NoWashTypeSpecified);

  events.clear();
  selector->theBoxCardOrder(BoxCardOrderPossibilities::BoxOrder3);
  selector->WashSelection(CardWashPossibilities::WashType2);
  EXPECT_EQ(selector->theBoxCardOrder(), BoxCardOrderPossibilities::BoxOrder3);
  EXPECT_EQ(selector->WashSelection(), CardWashPossibilities::WashType2);
  EXPECT_EQ(selector->BoxcardDescription(), "AK-KA-AK-KA");
  EXPECT_EQ(Washes().ListIndex(), 2);
  // The lists report the moves as picks.
  EXPECT_EQ(events, (std::vector<std::string>{"order 3000", "wash 200"}));

  // An order the host's handler hands back is the one stored.
  QObject::connect(selector, &ShuffleSelector::BoxCardOrderChanged, selector,
                   [](BoxCardOrderPossibilities& v) { v = BoxCardOrderPossibilities::BoxOrder8; });
  UserPicks(Orders(), 1);
  EXPECT_EQ(selector->theBoxCardOrder(), BoxCardOrderPossibilities::BoxOrder8);

  // Reloading the lists fills them afresh, with nothing shown.
  selector->LoadBoxCardOrder();
  selector->LoadWashType();
  EXPECT_EQ(Orders().ListIndex(), -1);
  EXPECT_EQ(Orders().ListCount(), 10);
  EXPECT_EQ(Washes().ListCount(), 13);
}

TEST_F(Selector, TheMagnifyingGlassAsksForTheInformant) {
  EXPECT_EQ(selector->ShuffleInformantMagnifyingGlass(), MagnifyingGlassPossibilities::noMagnifyingGlassDirection);
  auto& glass = Child<MagnifyingGlass>(*selector, "ShuffleInformantMagnifier");
  EXPECT_FALSE(Element<forms::Image>(glass, "imageMagnifyingGlass", 1).isVisibleTo(selector));
  EXPECT_FALSE(Element<forms::Image>(glass, "imageMagnifyingGlass", 2).isVisibleTo(selector));

  selector->ShuffleInformantMagnifyingGlass(MagnifyingGlassPossibilities::MagnifyingGlassPointsRight);
  EXPECT_EQ(glass.MagnifyingGlassType(), MagnifyingGlassPossibilities::MagnifyingGlassPointsRight);
  host.show();
  QTest::mouseClick(&Element<forms::Image>(glass, "imageMagnifyingGlass", 2), Qt::LeftButton);
  EXPECT_EQ(events, std::vector<std::string>{"informant"});
  // Loading keeps the glass the host chose.
  Load();
  EXPECT_EQ(selector->ShuffleInformantMagnifyingGlass(), MagnifyingGlassPossibilities::MagnifyingGlassPointsRight);
}

}  // namespace
