// The small rule and shuffle displays: the surrender rule on two panels, the seat count,
// the shuffle code and the magnifying glass.
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "draventh/MagnifyingGlass.h"
#include "draventh/SeatCountSelector.h"
#include "draventh/ShuffleCodeDisplay.h"
#include "draventh/SurrenderSettings.h"
#include "forms/combobox.h"
#include "forms/design.h"
#include "forms/hostwindow.h"
#include "forms/image.h"
#include "forms/optionbutton.h"
#include "forms/panel3d.h"
#include "formstest.h"

namespace {

using namespace draventh;
using forms::testing::Child;
using forms::testing::Element;
using noxwell::ruleSurrenderPossibilities;

struct Surrender : ::testing::Test {
  forms::HostWindow host;
  // The panel is placed inside the host, which is declared first and so built first; tests address
  // it by the name SurrenderSettings1.
  SurrenderSettings* panel = host.Place<SurrenderSettings>("SurrenderSettings1", 0, 0);
  // Each SurrenderClicked value as an int, in the order raised, so a test can check both how often
  // and with what the signal fired.
  std::vector<int32_t> clicked;
  // Each noSurrenderClicked value as an int, kept apart from the surrender clicks.
  std::vector<int32_t> against;

  void SetUp() override {
    // The signal passes the value by non-const reference, so any connected handler can rewrite it
    // before the panel stores it.
    QObject::connect(panel, &SurrenderSettings::SurrenderClicked, panel,
                     [this](ruleSurrenderPossibilities& v) { clicked.push_back(static_cast<int32_t>(v)); });
    QObject::connect(panel, &SurrenderSettings::noSurrenderClicked, panel,
                     [this](SurrenderAgainstPossibilities& v) { against.push_back(static_cast<int32_t>(v)); });
    // Shown before each test, since the click tests drive the buttons with the mouse.
    host.show();
  }
  // Fetches element `index` of the optSurrender control array; the cases below use 0 to 2 as the
  // front panel's buttons and 3 and up as the rear panel's.
  forms::OptionButton& Option(int index) { return Element<forms::OptionButton>(*panel, "optSurrender", index); }
  // Plain numbers go through the enum cast, so out-of-range values such as 7 or -4 reach the panel
  // unchanged.
  void Let(int32_t v) { panel->Surrender(static_cast<ruleSurrenderPossibilities>(v)); }
  int32_t Read() const { return static_cast<int32_t>(panel->Surrender()); }
};

TEST_F(Surrender, ALetSelectsItsButtonStoresAndReportsOnce) {
  // One Let: the value given, the button expected on, and the value read back and reported.
  struct Case {
    int32_t let;
    int selected;
    int32_t stored;
  };
  // 3 is the rear panel's None; a value outside 0 to 3 becomes the front None.
  for (const Case& c : {Case{2, 2, 2}, Case{3, 3, 3}, Case{1, 1, 1}, Case{7, 0, 0}, Case{-4, 0, 0}}) {
    SCOPED_TRACE(c.let);
    // Cleared per case so each case sees only its own signal; for example Let(7) turns on button
    // 0, reads back 0 and reports {0} once.
    clicked.clear();
    Let(c.let);
    EXPECT_TRUE(Option(c.selected).Value());
    EXPECT_EQ(Read(), c.stored);
    EXPECT_EQ(clicked, std::vector<int32_t>{c.stored});
  }
  // The front buttons are cleared before the rear None is selected.
  Let(3);
  // The cases end on -4 (stored as 0), so this Let(3) is a real change and must leave buttons 0 to
  // 2 all off.
  for (int i = 0; i <= 2; ++i) EXPECT_FALSE(Option(i).Value());
  // A value already shown raises nothing.
  clicked.clear();
  Let(3);
  EXPECT_TRUE(clicked.empty());
}

TEST_F(Surrender, ClicksOnTheRearPanelStoreTheirIndexAndAHandlerCanChangeIt) {
  // A click on rear button 5 stores 5 and reports it exactly once.
  QTest::mouseClick(&Option(5), Qt::LeftButton);
  EXPECT_EQ(Read(), 5);
  EXPECT_EQ(clicked, std::vector<int32_t>{5});

  // Element 10 of optNoSurrender raises noSurrenderClicked with 10, which reads back as
  // noSurrenderAgainstATen.
  QTest::mouseClick(&Element<forms::OptionButton>(*panel, "optNoSurrender", 10), Qt::LeftButton);
  EXPECT_EQ(against, std::vector<int32_t>{10});
  EXPECT_EQ(panel->NoSurrenderAgainst(), SurrenderAgainstPossibilities::noSurrenderAgainstATen);

  // This handler runs after the recording one and overwrites the reference; Read gives 2 rather
  // than the 1 that was let, so the stored value is the one left after all handlers.
  QObject::connect(panel, &SurrenderSettings::SurrenderClicked, panel,
                   [](ruleSurrenderPossibilities& v) { v = ruleSurrenderPossibilities::LateSurrenderOK; });
  Let(1);
  EXPECT_EQ(Read(), 2);
}

TEST_F(Surrender, ControlTypeIsOnlyStoredAndReadOnlyDisablesWithTheNoDropPointer) {
  panel->ControlType(SurrenderSettingsControlPossibilities::SurrenderControlIsModern);
  EXPECT_EQ(panel->ControlType(), SurrenderSettingsControlPossibilities::SurrenderControlIsModern);
  // The options panel keeps half the control's height whatever ControlType is set.
  EXPECT_EQ(Child<forms::Panel3D>(*panel, "panelSurrenderOptions").height(), panel->height() / 2);

  panel->ReadOnly(true);
  EXPECT_TRUE(panel->ReadOnly());
  EXPECT_FALSE(panel->isEnabled());
  // Read-only sets MousePointer 12, which the widget shows as Qt::ForbiddenCursor; clearing it
  // puts 0 back.
  EXPECT_EQ(panel->MousePointer(), 12);
  EXPECT_EQ(panel->cursor().shape(), Qt::ForbiddenCursor);
  panel->ReadOnly(false);
  EXPECT_FALSE(panel->ReadOnly());
  EXPECT_EQ(panel->MousePointer(), 0);
}

TEST_F(Surrender, EnabledIsSavedWithDefaultTrue) {
  forms::PropertyBag bag;
  panel->WriteProperties(bag);
  // Enabled at its default true is not written to the bag; only after it becomes false is it
  // saved, and a fresh panel reads it back.
  EXPECT_FALSE(bag.Contains("Enabled"));
  panel->Enabled(false);
  panel->WriteProperties(bag);
  SurrenderSettings loaded;
  loaded.ReadProperties(bag);
  EXPECT_FALSE(loaded.Enabled());
}

TEST(SeatCount, AFreshSelectorReadsMinusOneAndALetShowsItsEntry) {
  SeatCountSelector selector;
  auto& combo = Child<forms::ComboBox>(selector, "comboTableSeatSelection");
  // A fresh selector reads -1 and shows the placeholder text, with 11 list entries where index n
  // is the n-seat entry.
  EXPECT_EQ(static_cast<int32_t>(selector.SeatCountSelectorValue()), -1);
  EXPECT_EQ(combo.Text(), "# Table Seats");
  ASSERT_EQ(combo.ListCount(), 11);
  EXPECT_EQ(combo.List(1), "1-Seat");
  EXPECT_EQ(combo.List(10), "10-Seats");
  selector.SeatCountSelectorValue(SeatCountPossibilities::SeatsUseDefaultNumberOf);
  EXPECT_EQ(combo.Text(), "(Use Default)");
  selector.SeatCountSelectorValue(SeatCountPossibilities::SeatsSelected7);
  EXPECT_EQ(selector.SeatCountSelectorValue(), SeatCountPossibilities::SeatsSelected7);
  // The height stays; the list takes the whole width.
  selector.show();
  selector.resize(300, 80);
  // The height is held at 465 twips converted to pixels, ignoring the 80 asked for, while the
  // combo takes the whole new width of 300.
  EXPECT_EQ(selector.height(), forms::SizeTwips(2220, 465).height());
  EXPECT_EQ(combo.width(), 300);
}

TEST(ShuffleCode, AFreshDisplayShowsTheEmptyCode) {
  ShuffleCodeDisplay display;
  // The fresh display shows its empty code; the setter stores any string as given.
  EXPECT_EQ(display.ShuffleCodeString(), "X---N");
  display.ShuffleCodeString("S-12-R");
  EXPECT_EQ(display.ShuffleCodeString(), "S-12-R");
}

struct Magnifier : ::testing::Test {
  forms::HostWindow host;
  MagnifyingGlass* glass = host.Place<MagnifyingGlass>("MagnifyingGlass1", 0, 0);
  // Counts WasClicked signals across a test.
  int clicks = 0;
  void SetUp() override {
    QObject::connect(glass, &MagnifyingGlass::WasClicked, glass, [this] { ++clicks; });
    host.show();
  }
  // Image element 1 is the left-pointing picture and element 2 the right-pointing one, as the
  // tests use them.
  bool Shown(int i) { return Element<forms::Image>(*glass, "imageMagnifyingGlass", i).isVisible(); }
};

TEST_F(Magnifier, TheTypeChoosesThePictureAndAHiddenGlassTakesNoClicks) {
  EXPECT_EQ(glass->MagnifyingGlassType(), MagnifyingGlassPossibilities::MagnifyingGlassPointsLeft);
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(Shown(2));
  QTest::mouseClick(&Element<forms::Image>(*glass, "imageMagnifyingGlass", 1), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);

  glass->MagnifyingGlassType(MagnifyingGlassPossibilities::MagnifyingGlassPointsRight);
  // 9 is stored as given, and image 2 stays the one shown.
  glass->MagnifyingGlassType(static_cast<MagnifyingGlassPossibilities>(9));
  EXPECT_EQ(static_cast<int32_t>(glass->MagnifyingGlassType()), 9);
  EXPECT_FALSE(Shown(1));
  EXPECT_TRUE(Shown(2));

  glass->MagnifyingGlassType(MagnifyingGlassPossibilities::noMagnifyingGlassDirection);
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(Shown(2));
  // With neither picture visible, a click on the glass itself at 10,10 raises no WasClicked, so
  // the count stays 1.
  QTest::mouseClick(glass, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Magnifier, ItsTypeSurvivesTheBag) {
  forms::PropertyBag bag;
  glass->WriteProperties(bag);
  // The default type is not written; after PointsRight is set it is, and a second glass at 600,0
  // reads it and shows image 2 only.
  EXPECT_FALSE(bag.Contains("MagnifyingGlassType"));
  glass->MagnifyingGlassType(MagnifyingGlassPossibilities::MagnifyingGlassPointsRight);
  glass->WriteProperties(bag);

  auto* loaded = host.Place<MagnifyingGlass>("MagnifyingGlass2", 600, 0);
  loaded->ReadProperties(bag);
  EXPECT_EQ(loaded->MagnifyingGlassType(), MagnifyingGlassPossibilities::MagnifyingGlassPointsRight);
  EXPECT_FALSE(Element<forms::Image>(*loaded, "imageMagnifyingGlass", 1).isVisible());
  EXPECT_TRUE(Element<forms::Image>(*loaded, "imageMagnifyingGlass", 2).isVisible());
}

}  // namespace
