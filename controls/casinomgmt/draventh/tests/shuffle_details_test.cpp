// The shuffle detail controls: pick size, rewash, shuffle switches, one shuffle step and
// the deck buttons on a panel.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "draventh/ShuffleDetails.h"
#include "draventh/ShuffleInstStep.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/design.h"
#include "forms/hostwindow.h"
#include "forms/optionbutton.h"
#include "formstest.h"
#include "rt/msgbox.h"
#include "testsupport.h"

namespace {

using namespace draventh;
using forms::testing::Child;
using forms::testing::Element;
using rt::testing::ErrorOf;

// Looks up one member of the option-button array named array on control, by its index. The lookup
// throws std::runtime_error when the array has no element with that index, and the rewash test
// relies on this.
forms::OptionButton& Option(const QWidget& control, const char* array, int element) {
  return Element<forms::OptionButton>(control, array, element);
}

// ---- pick size

struct PickSizes : ::testing::Test {
  forms::HostWindow host;
  // The control sits at the host's origin. Every test reaches it through this pointer.
  newPickSizeButtons* buttons = host.Place<newPickSizeButtons>("newPickSizeButtons1", 0, 0);
  // Collects each PicksizeChanged value in the order it is emitted, so a test can check both which
  // sizes were reported and which were not.
  std::vector<float> reported;

  void SetUp() override {
    // The control is the context object, so Qt drops the lambda along with the control. The signal
    // hands its size by reference.
    QObject::connect(buttons, &newPickSizeButtons::PicksizeChanged, buttons,
                     [this](float& size) { reported.push_back(size); });
    // The host is shown so that the simulated mouse clicks in the tests reach the buttons.
    host.show();
  }
};

TEST_F(PickSizes, ASizeWithAButtonIsStoredAndAnyOtherBeeps) {
  // let is the size handed to the setter and stored is what the getter must read back afterwards.
  // selected is the index of the button expected to be checked.
  struct Case {
    float let;
    float stored;
    int selected;  // 0: the beep
  };
  // Hundredths are rounded down: 0.339 still has its button.
  for (const Case& c : {Case{0.5f, 0.5f, 50}, Case{0.4f, 0.5f, 0}, Case{0.66f, 0.66f, 66}, Case{0.339f, 0.339f, 33},
                        Case{1.0f, 1.0f, 100}, Case{0.249f, 1.0f, 0}, Case{1e9f, 1.0f, 0}, Case{-0.25f, 1.0f, 0}}) {
    SCOPED_TRACE(c.let);
    // The beep counter is taken before each case so that only that case's beep is counted.
    const int64_t beeps = rt::BeepCount();
    buttons->Picksize(c.let);
    EXPECT_EQ(buttons->Picksize(), c.stored);
    // A rejected size beeps exactly once and an accepted one not at all.
    EXPECT_EQ(rt::BeepCount(), beeps + (c.selected == 0 ? 1 : 0));
    if (c.selected) {
      // For 0.339 this checks button 33, the hundredths rounded down.
      EXPECT_TRUE(Option(*buttons, "optPickSize", c.selected).Value());
    }
  }
  // Captions show the size with two decimals.
  EXPECT_EQ(Option(*buttons, "optPickSize", 50).Caption(), "0.50");
  // Only accepted sizes are reported, and each is reported as its button's value. The 0.339 case
  // is reported as 0.33 while the getter keeps 0.339.
  EXPECT_EQ(reported, (std::vector<float>{0.5f, 0.66f, 0.33f, 1.0f}));
}

TEST_F(PickSizes, AClickReportsItsSizeAndStoresNothing) {
  buttons->Picksize(0.75f);
  // The setter's own report of 0.75 is cleared so that only the click's report remains.
  reported.clear();
  QTest::mouseClick(&Option(*buttons, "optPickSize", 33), Qt::LeftButton);
  EXPECT_EQ(reported, std::vector<float>{0.33f});
  // A click reports its button's size but leaves the stored size at the value last set.
  EXPECT_EQ(buttons->Picksize(), 0.75f);
}

TEST_F(PickSizes, TheOrientationLaysTheButtonsOutAndIsSaved) {
  // A new control stands horizontal.
  EXPECT_EQ(buttons->PanelOrientation(), PicksizeButtonOrientation::PicksizeButtonHorizontalOrientation);
  // The size is given in twips; 1800 by 1110 is the horizontal layout.
  EXPECT_EQ(buttons->size(), forms::SizeTwips(1800, 1110));
  // Counts the PropertyChanged signals raised from here on.
  QSignalSpy changed(buttons, &newPickSizeButtons::PropertyChanged);

  // A bag without the key stands it upright.
  buttons->ReadProperties(forms::PropertyBag());
  EXPECT_EQ(buttons->PanelOrientation(), PicksizeButtonOrientation::PicksizeButtonVeriticalOrientation);
  EXPECT_EQ(buttons->size(), forms::SizeTwips(1050, 1575));
  // The inner panel is resized along with the control.
  EXPECT_EQ(Child<QWidget>(*buttons, "panelPickSize").size(), buttons->size());
  // In the upright layout, button 100 sits at 13,85. The horizontal layout later moves it to
  // 64,46.
  EXPECT_EQ(Option(*buttons, "optPickSize", 100).geometry().topLeft(), QPoint(13, 85));
  // Reading the bag raised exactly one PropertyChanged.
  EXPECT_EQ(changed.count(), 1);

  // Any other value is only stored.
  buttons->PanelOrientation(PicksizeButtonOrientation::noButtonOrientation);
  EXPECT_EQ(buttons->PanelOrientation(), PicksizeButtonOrientation::noButtonOrientation);
  EXPECT_EQ(buttons->size(), forms::SizeTwips(1050, 1575));
  EXPECT_EQ(changed.count(), 1);

  // Going back to horizontal lays the buttons out again, which the new position of button 100
  // shows.
  buttons->PanelOrientation(PicksizeButtonOrientation::PicksizeButtonHorizontalOrientation);
  EXPECT_EQ(Option(*buttons, "optPickSize", 100).geometry().topLeft(), QPoint(64, 46));
  forms::PropertyBag bag;
  // The horizontal orientation is written to the bag and read back into a fresh control, which
  // would otherwise stand upright after an empty read.
  buttons->WriteProperties(bag);
  newPickSizeButtons loaded;
  loaded.ReadProperties(bag);
  EXPECT_EQ(loaded.PanelOrientation(), PicksizeButtonOrientation::PicksizeButtonHorizontalOrientation);
}

// ---- rewash

struct Rewash : ::testing::Test {
  forms::HostWindow host;
  RewashControl* wash = host.Place<RewashControl>("RewashControl1", 0, 0);
  std::vector<int> reported;

  void SetUp() override {
    // RewashChanged passes an int16_t by reference, which is widened into the int vector.
    QObject::connect(wash, &RewashControl::RewashChanged, wash, [this](int16_t& i) { reported.push_back(i); });
    host.show();
  }
};

TEST_F(Rewash, ANewControlHoldsFiveHundredAndAValueWithoutAButtonIsStoredBeforeTheError) {
  EXPECT_EQ(wash->CardWashValue(), 500);
  EXPECT_TRUE(Option(*wash, "optCardWash", 500).Value());
  QSignalSpy changed(wash, &RewashControl::PropertyChanged);
  // ErrorOf returns the error number the call raised: 340 for a value with no button. The value is
  // stored first and one PropertyChanged is raised anyway.
  EXPECT_EQ(ErrorOf([&] { wash->CardWashValue(750); }), 340);
  EXPECT_EQ(wash->CardWashValue(), 750);
  EXPECT_EQ(changed.count(), 1);
  wash->CardWashValue(1);
  // Only the setter call with value 1, which has a button, was reported; the 750 call reported
  // nothing.
  EXPECT_EQ(reported, std::vector<int>{1});

  QTest::mouseClick(&Option(*wash, "optCardWash", 1000), Qt::LeftButton);
  EXPECT_EQ(reported, (std::vector<int>{1, 1000}));
  // The click on 1000 is reported, but the stored value stays at 1.
  EXPECT_EQ(wash->CardWashValue(), 1);
}

TEST_F(Rewash, AButtonMovesToANewNumberExceptOneMadeWithTheControl) {
  // A designed button stays: the new one shows, selected, before the error.
  EXPECT_EQ(ErrorOf([&] { wash->ConvertButtonRounds(500, 750); }), 362);
  auto& moved = Option(*wash, "optCardWash", 750);
  EXPECT_TRUE(moved.isVisibleTo(wash));
  EXPECT_TRUE(moved.Value());
  EXPECT_FALSE(Option(*wash, "optCardWash", 500).Value());
  // It is made like the first button, in its place.
  EXPECT_EQ(moved.Caption(), "&Never Re-Wash");
  EXPECT_EQ(moved.geometry(), Option(*wash, "optCardWash", 0).geometry());
  // Showing the new button reported its value once.
  EXPECT_EQ(reported, std::vector<int>{750});

  // A button loaded later moves, and reports under its new number.
  wash->ConvertButtonRounds(750, 800);
  // The panel still holds its buttons after the move.
  EXPECT_FALSE(Child<QWidget>(*wash, "panelRewash").findChildren<forms::OptionButton*>().empty());
  // No button carries the number 750 any more, so the lookup throws.
  EXPECT_THROW(Option(*wash, "optCardWash", 750), std::runtime_error);
  EXPECT_TRUE(Option(*wash, "optCardWash", 800).Value());
  QTest::mouseClick(&Option(*wash, "optCardWash", 2), Qt::LeftButton);
  QTest::mouseClick(&Option(*wash, "optCardWash", 800), Qt::LeftButton);
  // The list holds 750 from the first move, 800 from this move, then the two clicks.
  EXPECT_EQ(reported, (std::vector<int>{750, 800, 2, 800}));

  // A number that exists already changes nothing.
  EXPECT_EQ(ErrorOf([&] { wash->ConvertButtonRounds(100, 200); }), 360);
  // Button 200 keeps its own caption, which shows the conversion left it untouched.
  EXPECT_EQ(Option(*wash, "optCardWash", 200).Caption(), " &200 Rounds");
  // A button that does not exist leaves the new one hidden.
  EXPECT_EQ(ErrorOf([&] { wash->ConvertButtonRounds(9, 900); }), 340);
  // Error 340 means button 9 does not exist. A 900 button is still created but left hidden.
  EXPECT_FALSE(Option(*wash, "optCardWash", 900).isVisibleTo(wash));
}

TEST_F(Rewash, TheValueAndEnabledAreSaved) {
  forms::PropertyBag bag;
  // Properties still at their defaults are not written, so neither key appears.
  wash->WriteProperties(bag);
  EXPECT_FALSE(bag.Contains("CardWashValue"));
  EXPECT_FALSE(bag.Contains("Enabled"));
  wash->CardWashValue(100);
  wash->Enabled(false);
  // The same bag is written again, now with both changed properties.
  wash->WriteProperties(bag);
  RewashControl loaded;
  loaded.ReadProperties(bag);
  EXPECT_EQ(loaded.CardWashValue(), 100);
  EXPECT_FALSE(loaded.Enabled());
  // Loading selects the button matching the loaded value.
  EXPECT_TRUE(Option(loaded, "optCardWash", 100).Value());
}

// ---- shuffle switches

struct Misc : ::testing::Test {
  forms::HostWindow host;
  ShuffleMisc* misc = host.Place<ShuffleMisc>("ShuffleMisc1", 0, 0);
  std::vector<std::string> events;

  // Connects one of the bool signals so that each emission is recorded as the name followed by "
  // true" or " false".
  void Record(void (ShuffleMisc::*signal)(bool&), const char* name) {
    QObject::connect(misc, signal, misc,
                     [this, name](bool& v) { events.push_back(std::string(name) + (v ? " true" : " false")); });
  }
  void SetUp() override {
    Record(&ShuffleMisc::ShuffleDisableChanged, "Disable");
    Record(&ShuffleMisc::PreferentialShuffleChanged, "Preferential");
    Record(&ShuffleMisc::ShuffleInternalsDisplayChanged, "Internals");
    Record(&ShuffleMisc::SloppyIntertwineChanged, "Sloppy");
    Record(&ShuffleMisc::PerfectIntertwineChanged, "Perfect");
    host.show();
  }
  // Finds a checkbox by its object name inside the control.
  forms::CheckBox& Box(const char* name) { return Child<forms::CheckBox>(*misc, name); }
};

TEST_F(Misc, AnIntertwineClickReportsItsOwnEventFirstAndClearingTheResetBoxReportsBothFalse) {
  QTest::mouseClick(&Option(*misc, "optionIntertwineType", 2), Qt::LeftButton);
  // The clicked button's own signal comes first, then the other intertwine type is reported false,
  // and the reset box becomes ticked.
  EXPECT_EQ(events, (std::vector<std::string>{"Perfect true", "Sloppy false"}));
  EXPECT_TRUE(misc->PerfectIntertwine());
  EXPECT_EQ(Box("checkResetIntertwineButtons").Value(), 1);

  events.clear();
  QTest::mouseClick(&Option(*misc, "optionIntertwineType", 1), Qt::LeftButton);
  EXPECT_EQ(events, (std::vector<std::string>{"Sloppy true", "Perfect false"}));
  EXPECT_TRUE(misc->SloppyIntertwine());

  events.clear();
  QTest::mouseClick(&Box("checkResetIntertwineButtons"), Qt::LeftButton);
  // Clearing the reset box reports both types false, always with Sloppy before Perfect, and clears
  // both option buttons.
  EXPECT_EQ(events, (std::vector<std::string>{"Sloppy false", "Perfect false"}));
  EXPECT_FALSE(Option(*misc, "optionIntertwineType", 1).Value());
  EXPECT_FALSE(Option(*misc, "optionIntertwineType", 2).Value());
  // The flags stay as they were stored.
  EXPECT_TRUE(misc->SloppyIntertwine());
  EXPECT_TRUE(misc->PerfectIntertwine());
  // Ticking the box again reports nothing.
  events.clear();
  QTest::mouseClick(&Box("checkResetIntertwineButtons"), Qt::LeftButton);
  EXPECT_TRUE(events.empty());
}

TEST_F(Misc, LetsShowTheirValueAndBoxClicksReportWithoutStoring) {
  misc->PerfectIntertwine(true);
  // Setting Perfect through the property reports the pair just as a click on its button does.
  EXPECT_EQ(events, (std::vector<std::string>{"Perfect true", "Sloppy false"}));
  misc->SloppyIntertwine(false);
  // Setting Sloppy to false leaves the Perfect button selected.
  EXPECT_TRUE(Option(*misc, "optionIntertwineType", 2).Value());
  misc->ShuffleDisable(true);
  misc->PreferentialShuffle(true);
  EXPECT_EQ(Box("chkShuffleDisable").Value(), 1);
  EXPECT_EQ(Box("chkPreferentialShuffle").Value(), 1);

  events.clear();
  QTest::mouseClick(&Box("chkShuffleDisable"), Qt::LeftButton);
  QTest::mouseClick(&Box("chkPreferentialShuffle"), Qt::LeftButton);
  QTest::mouseClick(&Box("chkDisplayShuffleInternals"), Qt::LeftButton);
  // Each box click reports the box's new state, which is false for the two ticked boxes.
  EXPECT_EQ(events, (std::vector<std::string>{"Disable false", "Preferential false", "Internals true"}));
  EXPECT_TRUE(misc->ShuffleDisable());
  // The flags set through the properties are not changed by the clicks.
  EXPECT_TRUE(misc->PreferentialShuffle());
}

// ---- one shuffle step

TEST(ShuffleStep, ItsListsHoldZeroToNineOnceThePropertiesAreRead) {
  forms::HostWindow host;
  auto* step = host.Place<ShuffleInstStep>("ShuffleInstStep1", 0, 0);
  std::vector<std::string> events;
  QObject::connect(step, &ShuffleInstStep::RifflesChanged, step,
                   [&](int16_t& n) { events.push_back("R " + std::to_string(n)); });
  QObject::connect(step, &ShuffleInstStep::StripsChanged, step,
                   [&](int16_t& n) { events.push_back("S " + std::to_string(n)); });
  host.show();
  // The lists are filled only by ReadProperties. Filling them puts both lists at 0 and reports
  // each.
  step->ReadProperties(forms::PropertyBag());
  auto& riffles = Child<forms::ComboBox>(*step, "cmbStepRiffles");
  auto& strips = Child<forms::ComboBox>(*step, "cmbStepStrips");
  // Each list holds the digits 0 to 9 as text, one item per digit.
  EXPECT_EQ(riffles.ListCount(), 10);
  EXPECT_EQ(strips.List(9), "9");
  EXPECT_EQ(step->Riffles(), 0);
  EXPECT_EQ(step->Strips(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"R 0", "S 0"}));

  events.clear();
  step->Riffles(3);
  EXPECT_EQ(riffles.Text(), "3");
  // 10 is outside the strip list, so the setter raises 380 and the strip count stays 0.
  EXPECT_EQ(ErrorOf([&] { step->Strips(10); }), 380);
  EXPECT_EQ(step->Strips(), 0);

  // A person's pick from the strip list.
  strips.showPopup();
  QAbstractItemView* view = strips.view();
  // Clicks the centre of item 7 in the open popup, which is how a person's pick reaches the
  // control.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(7, 0)).center());
  EXPECT_EQ(step->Strips(), 7);
  // The setter for Riffles reported its 3. The rejected Strips(10) reported nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"R 3", "S 7"}));
}

// ---- deck buttons on a panel

TEST(PaneledDecks, TheMembersAreThePlacedButtonsOwn) {
  forms::HostWindow host;
  auto* decks = host.Place<PaneledDeckButtons>("PaneledDeckButtons1", 0, 0);
  std::vector<int> reported;
  QObject::connect(decks, &PaneledDeckButtons::NumberOfDecksChanged, decks,
                   [&](int16_t& n) { reported.push_back(n); });
  host.show();
  // The panel holds its own DeckButtons child, and every member below acts on it.
  auto& placed = Child<fenmorrow::DeckButtons>(*decks, "DeckButtons1");

  decks->NumberOfDecks(6);
  // The count set on the panel is passed to the child and read back from it.
  EXPECT_EQ(placed.NumberOfDecks(), 6);
  EXPECT_EQ(decks->NumberOfDecks(), 6);
  // A count without a button beeps and changes nothing.
  const int64_t beeps = rt::BeepCount();
  decks->NumberOfDecks(3);
  EXPECT_EQ(rt::BeepCount(), beeps + 1);
  EXPECT_EQ(decks->NumberOfDecks(), 6);

  QTest::mouseClick(&Option(placed, "optDeckCount", 8), Qt::LeftButton);
  // The 6 comes from the setter and the 8 from the click on the child's button.
  EXPECT_EQ(reported, (std::vector<int>{6, 8}));
  decks->ResetButtons();
  // ResetButtons clears the selected deck-count button.
  EXPECT_FALSE(Option(placed, "optDeckCount", 8).Value());
  decks->ObjectWidth(fenmorrow::ObjectWidthPossibilities::NarrowObject);
  // The object width is passed to the child as well.
  EXPECT_EQ(placed.ObjectWidth(), fenmorrow::ObjectWidthPossibilities::NarrowObject);
  EXPECT_EQ(decks->ObjectWidth(), fenmorrow::ObjectWidthPossibilities::NarrowObject);
}

}  // namespace
