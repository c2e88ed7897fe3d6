// The round data entry row: its values, the round record it makes, its two check boxes
// and its bag.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "formstest.h"
#include "forms/hostwindow.h"
#include "testsupport.h"
#include "zorvanth/MelvoRoundDataEntry.h"

namespace {

using namespace zorvanth;
using forms::testing::Child;
using forms::testing::Element;
using rt::testing::ErrorOf;
using W = MelvoPlayerWinLosePosibilities;
using E = MelvoEnableabilityPossibilities;

// Each test gets a fresh host window with one row in it. Seat(n) and Box(n) pick element n of the
// "comboWinLose" and "checkboxDataEntryEnabled" control arrays.
struct EntryRow : ::testing::Test {
  forms::HostWindow host;
  MelvoRoundDataEntry* row = host.Place<MelvoRoundDataEntry>("row", 0, 0);
  forms::ComboBox& Combo(const char* name) { return Child<forms::ComboBox>(*row, name); }
  forms::ComboBox& Seat(int n) { return Element<forms::ComboBox>(*row, "comboWinLose", n); }
  forms::CheckBox& Box(int n) { return Element<forms::CheckBox>(*row, "checkboxDataEntryEnabled", n); }
};

// A fresh row shows placeholder texts. It gives a round whose end total, upcard, break status and
// ten seat outcomes are all zero. A bunch holding just that round computes display data equal to a
// default MelvoDisplayData.
TEST_F(EntryRow, ANewRowGivesAnEmptyRound) {
  EXPECT_EQ(Combo("comboDealerUpcard").Text(), "Dealer  Upcard");
  EXPECT_EQ(Seat(7).Text(), "Player 7");
  auto e = row->GiveMeYourData();
  EXPECT_EQ(static_cast<int>(e->DealerEndTotal()), 0);
  EXPECT_EQ(static_cast<int>(e->DealerUpcardValue()), 0);
  EXPECT_FALSE(e->DealerBreakStatus());
  for (int16_t seat = 1; seat <= 10; ++seat) EXPECT_EQ(static_cast<int>(e->PlayerHandOutcomePossibilities(seat)), 0);
  aBunchOfMelvoInfoEntries bunch;
  bunch.HereIsAMelvoEntry(e);
  EXPECT_EQ(bunch.ComputeTheDisplayData(), MelvoDisplayData());
}

// A win on seat 3 gives outcome 12, a loss on seat 5 gives 14, and unmarked seats stay 0. The
// combos show their texts spelled as they stand, such as "Player-3Wins" with no blank.
TEST_F(EntryRow, SeatsMarkedWinsAndLossesGiveOutcomes) {
  row->Player3WinLose(W::MelvoPlayerWins);
  row->Player5WinLose(W::MelvoPlayerLoses);
  row->DealerUpcard(UpcardDefinitionPossibilities::UpcardIsaTen);
  row->DealerEndingTotal(MelvoEndingTotal::anEndingTotalOf24);
  auto e = row->GiveMeYourData();
  for (int16_t seat = 1; seat <= 10; ++seat) {
    const int expected = seat == 3 ? 12 : seat == 5 ? 14 : 0;
    EXPECT_EQ(static_cast<int>(e->PlayerHandOutcomePossibilities(seat)), expected) << seat;
  }
  EXPECT_EQ(e->DealerUpcardValue(), UpcardDefinitionPossibilities::UpcardIsaTen);
  EXPECT_EQ(e->DealerEndTotal(), MelvoEndingTotal::anEndingTotalOf24);
  EXPECT_EQ(Seat(3).Text(), "Player-3Wins");
  EXPECT_EQ(Seat(5).Text(), "Player-5 Loses");
  EXPECT_EQ(Combo("comboDealerUpcard").Text(), "Dealer Upcard= T");
  EXPECT_EQ(Combo("comboDealerEndTotal").Text(), "Dealer Total=24");

  // A pick made in a box changes neither the values nor the record.
  Seat(3).ListIndex(0);
  Combo("comboDealerEndTotal").ListIndex(3);
  EXPECT_EQ(row->Player3WinLose(), W::MelvoPlayerWins);
  EXPECT_EQ(static_cast<int>(row->GiveMeYourData()->PlayerHandOutcomePossibilities(3)), 12);
  EXPECT_EQ(row->GiveMeYourData()->DealerEndTotal(), MelvoEndingTotal::anEndingTotalOf24);
}

TEST_F(EntryRow, ValuesWithoutAListPositionAreStoredThenRaise380) {
  // 27 has no list position, yet it is stored before error 380 is raised, so the getter reads 27.
  EXPECT_EQ(ErrorOf([&] { row->DealerEndingTotal(static_cast<MelvoEndingTotal>(27)); }), 380);
  EXPECT_EQ(static_cast<int>(row->DealerEndingTotal()), 27);
  row->DealerEndingTotal(MelvoEndingTotal::anEndingTotalOf17);
  EXPECT_EQ(ErrorOf([&] { row->DealerUpcard(static_cast<UpcardDefinitionPossibilities>(11)); }), 380);
  EXPECT_EQ(static_cast<int>(row->DealerUpcard()), 11);
  // Every later refresh meets the stored upcard.
  EXPECT_EQ(ErrorOf([&] { row->RoundNumber(4); }), 380);
  EXPECT_EQ(row->RoundNumber(), 4);
  // -1 leaves the upcard combo with no selection.
  row->DealerUpcard(static_cast<UpcardDefinitionPossibilities>(-1));
  EXPECT_EQ(Combo("comboDealerUpcard").ListIndex(), -1);

  // The spy shows that a seat value which raises 380 announces no change; -2 is refused the same
  // way.
  QSignalSpy changed(row, &forms::UserControl::PropertyChanged);
  EXPECT_EQ(ErrorOf([&] { row->Player2WinLose(static_cast<W>(3)); }), 380);
  EXPECT_EQ(static_cast<int>(row->Player2WinLose()), 3);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(ErrorOf([&] { row->Player2WinLose(static_cast<W>(-2)); }), 380);
}

// Enabled and both check boxes mirror each other. Setting it checks both boxes, a click on box 2
// clears both and reads back isNotEnabled, and a click on box 1 checks box 2 again. The value 2
// passes to the box unchanged, while 3 raises 380.
TEST_F(EntryRow, EnabledMirrorsBothBoxes) {
  row->Enabled(E::isEnabled);
  EXPECT_EQ(Box(1).Value(), 1);
  EXPECT_EQ(Box(2).Value(), 1);
  host.show();
  QTest::mouseClick(&Box(2), Qt::LeftButton);
  EXPECT_EQ(Box(2).Value(), 0);
  EXPECT_EQ(Box(1).Value(), 0);
  EXPECT_EQ(row->Enabled(), E::isNotEnabled);
  QTest::mouseClick(&Box(1), Qt::LeftButton);
  EXPECT_EQ(Box(2).Value(), 1);
  row->Enabled(static_cast<E>(2));
  EXPECT_EQ(Box(2).Value(), 2);
  EXPECT_EQ(ErrorOf([&] { row->Enabled(static_cast<E>(3)); }), 380);
}

// PropertyChanged carries the key names in call order, spelled "DealerUpCard" and
// "PlayerWinLose7". The round caption pads to two digits ("07", "00"), and longer numbers show
// whole ("123").
TEST_F(EntryRow, LetsAnnounceTheirKeysAndTheRoundNumberShowsTwoDigits) {
  QSignalSpy changed(row, &forms::UserControl::PropertyChanged);
  row->RoundNumber(7);
  row->DealerUpcard(UpcardDefinitionPossibilities::UpcardIsanAce);
  row->DealerEndingTotal(MelvoEndingTotal::anEndingTotalOf20);
  row->Player7WinLose(W::MelvoPlayerLoses);
  std::vector<QString> names;
  for (const auto& args : changed) names.push_back(args.at(0).toString());
  EXPECT_EQ(names, (std::vector<QString>{"RoundNumber", "DealerUpCard", "DealerEndTotal", "PlayerWinLose7"}));
  EXPECT_EQ(Child<forms::Label>(*row, "labelRoundNumber").Caption(), "07");
  row->RoundNumber(123);
  EXPECT_EQ(Child<forms::Label>(*row, "labelRoundNumber").Caption(), "123");
  row->RoundNumber(0);
  EXPECT_EQ(Child<forms::Label>(*row, "labelRoundNumber").Caption(), "00");
}

// An empty bag shows the defaults, and writing a default row adds no names, so only values off
// their defaults are written.
TEST_F(EntryRow, TheBagRoundTripsAndADefaultBagShowsTheEmptyRound) {
  row->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(Child<forms::Label>(*row, "labelRoundNumber").Caption(), "00");
  EXPECT_EQ(Combo("comboDealerUpcard").Text(), "No Dealer Upcard");
  EXPECT_EQ(Combo("comboDealerEndTotal").Text(), "Dealer Total=00");
  EXPECT_EQ(Seat(4).Text(), "Player-4 Idle");
  forms::PropertyBag empty;
  row->WriteProperties(empty);
  EXPECT_TRUE(empty.Names().empty());

  // After six values are set, the bag holds just those keys in this order, with seats 1 and 6 the
  // only seats.
  row->Enabled(E::isEnabled);
  row->RoundNumber(12);
  row->DealerUpcard(UpcardDefinitionPossibilities::UpcardIsaNine);
  row->DealerEndingTotal(MelvoEndingTotal::anEndingTotalOf26);
  row->Player1WinLose(W::MelvoPlayerWins);
  row->Player6WinLose(W::MelvoPlayerLoses);
  forms::PropertyBag bag;
  row->WriteProperties(bag);
  EXPECT_EQ(bag.Names(), (std::vector<std::string>{"Enabled", "RoundNumber", "DealerUpCard", "DealerEndTotal",
                                                   "PlayerWinLose1", "PlayerWinLose6"}));
  auto* other = host.Place<MelvoRoundDataEntry>("other", 0, 0);
  QSignalSpy changed(other, &forms::UserControl::PropertyChanged);
  // Reading the bag into a second row restores every value without a single PropertyChanged.
  other->ReadProperties(bag);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(other->Enabled(), E::isEnabled);
  EXPECT_EQ(Element<forms::CheckBox>(*other, "checkboxDataEntryEnabled", 2).Value(), 1);
  EXPECT_EQ(other->RoundNumber(), 12);
  EXPECT_EQ(other->Player6WinLose(), W::MelvoPlayerLoses);
  EXPECT_EQ(Child<forms::ComboBox>(*other, "comboDealerEndTotal").Text(), "Dealer Total=26");
  EXPECT_EQ(Element<forms::ComboBox>(*other, "comboWinLose", 1).Text(), "Player-1Wins");
}

}  // namespace
