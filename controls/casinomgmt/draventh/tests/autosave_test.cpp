// The auto-save options: the list and the spin box kept in step, OK reporting the rounds
// chosen and Cancel only hiding.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "draventh/AutoSaveOptions.h"
#include "draventh/DualLabelSpinBox.h"
#include "fenmorrow/ssOKCancel.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/commandbutton.h"
#include "forms/hostwindow.h"
#include "forms/spinbutton.h"
#include "formstest.h"
#include "testsupport.h"

namespace {

using namespace draventh;
using forms::testing::Child;

// Each test gets a fresh host and options control. The host is declared first because options is
// placed on it, and reported collects every RoundToAutoSaveAt value in the order emitted.
struct AutoSave : ::testing::Test {
  forms::HostWindow host;
  AutoSaveOptions* options = host.Place<AutoSaveOptions>("AutoSave1", 0, 0);
  std::vector<int32_t> reported;

  void SetUp() override {
    // Connected before any test acts, with options as the context object, so the handler is
    // dropped along with the control.
    QObject::connect(options, &AutoSaveOptions::RoundToAutoSaveAt, options,
                     [this](AutoSaveRoundPossibilities r) { reported.push_back(static_cast<int32_t>(r)); });
    host.show();
    // The tests check Cancel and OK by this flag going back to false.
    options->Extender().Visible(true);
  }
  forms::ComboBox& List() { return Child<forms::ComboBox>(*options, "comboxAutoSaveAt"); }
  DualLabelSpinBox& SpinBox() { return Child<DualLabelSpinBox>(*options, "spinRoundsToSaveAt"); }
  fenmorrow::ssOKCancel& Buttons() { return Child<fenmorrow::ssOKCancel>(*options, "OKCancelButtons"); }
  void SpinUp() {
    auto& button = Child<forms::SpinButton>(SpinBox(), "spinTwiddler");
    // Clicks the upper quarter of the spin button, the half that steps the value up.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() / 2, button.height() / 4));
  }
  void Click(const char* name) {
    QTest::mouseClick(&Child<forms::CommandButton>(Buttons(), name), Qt::LeftButton);
  }
  std::vector<int32_t> Reports() { return reported; }
};

TEST_F(AutoSave, TheListHoldsAnEntryForEachNumberOfRounds) {
  // Index 0 turns saving off and indexes 1 to 20 give the rounds, hence 21 entries. The shown text
  // is a caption, not one of them.
  ASSERT_EQ(List().ListCount(), 21);
  EXPECT_EQ(List().List(0), "Do Not Auto-save");
  EXPECT_EQ(List().List(1), "Auto-Save Every Round");
  EXPECT_EQ(List().List(2), "Auto-Save Every 2 ROUNDS");
  EXPECT_EQ(List().List(19), "Auto-Save Every 19 ROUNDS");
  EXPECT_EQ(List().List(20), "Auto-Save Every 20 ROUNDS!");
  EXPECT_EQ(List().Text(), "   Auto-Save  .ENV");
  EXPECT_EQ(SpinBox().UpperLimit(), 20);
}

TEST_F(AutoSave, UntilAChoiceOnlyCancelCloses) {
  // With nothing chosen, OK stays disabled, so Cancel is the only way out.
  EXPECT_FALSE(Buttons().OKEnabled());
  Click("cmdCancel");
  EXPECT_FALSE(options->Extender().Visible());
  EXPECT_TRUE(Reports().empty());
}

TEST_F(AutoSave, AListEntryAndOKReportItsRounds) {
  List().ListIndex(5);  // "Auto-Save Every 5 ROUNDS"
  EXPECT_TRUE(Buttons().OKEnabled());
  EXPECT_EQ(SpinBox().SpinValue(), 5);
  Click("cmdOK");
  EXPECT_FALSE(options->Extender().Visible());
  EXPECT_EQ(Reports(), std::vector<int32_t>{5});
}

TEST_F(AutoSave, TheSpinBoxSelectsItsEntry) {
  // Stepping from 4 to 5 must move the list to index 5 and put that entry's text in the box.
  SpinBox().SpinValue(4);
  SpinUp();
  EXPECT_EQ(List().ListIndex(), 5);
  EXPECT_EQ(List().Text(), "Auto-Save Every 5 ROUNDS");
  Click("cmdOK");
  EXPECT_EQ(Reports(), std::vector<int32_t>{5});
}

TEST_F(AutoSave, PastTwentyTheSpinBoxStartsAgainAtOne) {
  // 20 is the upper limit, so one step up wraps to 1 and the list follows to index 1. The wrap
  // must leave no runtime error behind.
  SpinBox().SpinValue(20);
  SpinUp();
  EXPECT_EQ(SpinBox().SpinValue(), 1);
  EXPECT_EQ(List().ListIndex(), 1);
  EXPECT_TRUE(rt::testing::TakeUnhandledErrors().empty());
  Click("cmdOK");
  EXPECT_EQ(Reports(), std::vector<int32_t>{1});
}

TEST_F(AutoSave, CancelAfterAChoiceReportsNothing) {
  // Cancel must hide without reporting, yet leave the list's choice in place for a later OK.
  List().ListIndex(3);
  Click("cmdCancel");
  EXPECT_FALSE(options->Extender().Visible());
  EXPECT_TRUE(Reports().empty());
  options->Extender().Visible(true);
  Click("cmdOK");  // the choice was kept
  EXPECT_EQ(Reports(), std::vector<int32_t>{3});
}

TEST_F(AutoSave, SavingBeforeAShuffleIsTheCheckBox) {
  // Off by default. The property and the checkbox, whose value becomes 1, move together.
  EXPECT_FALSE(options->SaveEnvironmentBe4Shuffling());
  options->SaveEnvironmentBe4Shuffling(true);
  EXPECT_TRUE(options->SaveEnvironmentBe4Shuffling());
  EXPECT_EQ(Child<forms::CheckBox>(*options, "checkboxSaveBe4Shuffle").Value(), 1);
  options->SaveEnvironmentBe4Shuffling(false);
  EXPECT_FALSE(options->SaveEnvironmentBe4Shuffling());
}

}  // namespace
