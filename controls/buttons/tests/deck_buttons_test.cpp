/*
 * Exercises the deck-count control placed on a host window. It covers the option buttons for the
 * counts 1, 2, 4 to 10 and 12, the right-click menu of regions that each set a count, and the wide
 * and narrow layouts. The fixture places the control and spies on NumberOfDecksChanged, so each
 * test can compare the selected buttons with the events raised. A test clears the spy after any
 * setup calls whose events it does not want to count.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "fenmorrow/DeckButtons.h"
#include "fenmorrow_test_support.h"
#include "forms/hostwindow.h"
#include "rt/msgbox.h"
#include "screenshot.h"

namespace {

using fenmorrow::DeckButtons;
using fenmorrow::ObjectWidthPossibilities;
using fenmorrow_test::Child;
using fenmorrow_test::Element;

struct DeckFixture : ::testing::Test {
  DeckFixture() {
    host.resize(600, 120);
    decks = host.Place<DeckButtons>("DeckButtons1", 0, 0);
    host.show();
    // The spy is made after placement and show, so nothing raised while the control is created
    // gets recorded.
    changes = std::make_unique<QSignalSpy>(decks, &DeckButtons::NumberOfDecksChanged);
  }
  ~DeckFixture() override {
    // A region menu left open by one test would otherwise still be the active popup in the next.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
  forms::OptionButton& Option(int n) { return Element<forms::OptionButton>(*decks, "optDeckCount", n); }
  forms::MenuItem& Region(int i) { return Element<forms::MenuItem>(*decks, "menuCasinoDefaults", i); }
  std::vector<int> Selected() {
    std::vector<int> v;
    // Every count that has a button. 3 and 11 have none, and the first test shows that asking for
    // element 3 throws.
    for (int n : {1, 2, 4, 5, 6, 7, 8, 9, 10, 12})
      if (Option(n).Value()) v.push_back(n);
    return v;
  }
  std::vector<int16_t> Events() {
    std::vector<int16_t> v;
    // Each recorded signal's first argument is the new count.
    for (auto& args : *changes) v.push_back(args[0].value<int16_t>());
    return v;
  }
  std::vector<int> Checked() {
    std::vector<int> v;
    // Region indices as the tests use them. 0 is the reset item, which no test expects to be
    // checked.
    for (int i : {0, 10, 20, 25, 30, 40, 50, 60, 70})
      if (Region(i).Checked()) v.push_back(i);
    return v;
  }

  forms::HostWindow host;
  DeckButtons* decks;
  std::unique_ptr<QSignalSpy> changes;
};

TEST_F(DeckFixture, CreatedWideWithOneDeckSelected) {
  EXPECT_EQ(decks->NumberOfDecks(), 1);
  EXPECT_EQ(Selected(), (std::vector<int>{1}));
  EXPECT_EQ(decks->ObjectWidth(), ObjectWidthPossibilities::WideObject);
  // 8115 twips is 541 pixels at 15 twips per pixel, the panel width seen later in the layout test.
  EXPECT_EQ(decks->Width(), 8115);
  auto& panel = Child<forms::Panel3D>(*decks, "panelDeckCount");
  EXPECT_EQ(panel.Caption(), "# of Decks");
  EXPECT_EQ(panel.ToolTipText(), "Number of Decks in Play.  Greater than 2 decks denotes a \"Shoe\" game.");
  EXPECT_EQ(Option(5).Caption(), "5 Decks");
  EXPECT_EQ(Option(12).ToolTipText(), "The old 6-Deck Dual-Shoe Game.");
  EXPECT_EQ(Option(10).ToolTipText(), "10-Deck Shoe - BAC Only");
  EXPECT_EQ(Option(1).BackColor(), 0x00C0C0C0u);
  for (int n : {1, 2, 4, 5, 6, 8}) EXPECT_TRUE(Option(n).isEnabled()) << n;
  // These counts appear in the wide layout but cannot be clicked by the user.
  for (int n : {7, 9, 10, 12}) {
    EXPECT_FALSE(Option(n).isEnabled()) << n;
    EXPECT_TRUE(Option(n).isVisible()) << n;
  }
  EXPECT_THROW(Element<forms::OptionButton>(*decks, "optDeckCount", 3), std::runtime_error);
  forms::testing::SaveScreenshot(*decks, "fenmorrow_DeckButtons_wide");
}

TEST_F(DeckFixture, CountsWithoutAButtonBeepAndChangeNothing) {
  decks->NumberOfDecks(6);
  changes->clear();
  int64_t beeps = rt::BeepCount();
  // Five bad counts give exactly five beeps. None of them touches the selection or raises an
  // event.
  for (int16_t bad : {3, 11, 13, -1, 100}) decks->NumberOfDecks(bad);
  EXPECT_EQ(rt::BeepCount(), beeps + 5);
  EXPECT_EQ(decks->NumberOfDecks(), 6);
  EXPECT_EQ(Selected(), (std::vector<int>{6}));
  EXPECT_EQ(changes->count(), 0);
}

TEST_F(DeckFixture, ZeroClearsTheButtonsButKeepsTheCount) {
  decks->NumberOfDecks(4);
  changes->clear();
  // Zero only clears the option buttons. The stored count stays 4, so no event follows.
  decks->NumberOfDecks(0);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(decks->NumberOfDecks(), 4);
  EXPECT_EQ(changes->count(), 0);
}

TEST_F(DeckFixture, EventsOnlyOnAChange) {
  decks->NumberOfDecks(6);
  EXPECT_EQ(Events(), (std::vector<int16_t>{6}));
  decks->NumberOfDecks(6);  // already selected
  EXPECT_EQ(Events(), (std::vector<int16_t>{6}));
  decks->NumberOfDecks(8);
  decks->NumberOfDecks(6);
  // Three events, not four, because the repeated 6 raised nothing.
  EXPECT_EQ(Events(), (std::vector<int16_t>{6, 8, 6}));
  EXPECT_EQ(Selected(), (std::vector<int>{6}));

  // The user's clicks: a new count raises the event, the selected one and a disabled one nothing.
  changes->clear();
  QTest::mouseClick(&Option(4), Qt::LeftButton);
  QTest::mouseClick(&Option(4), Qt::LeftButton);
  QTest::mouseClick(&Option(7), Qt::LeftButton);
  EXPECT_EQ(Events(), (std::vector<int16_t>{4}));
  EXPECT_EQ(decks->NumberOfDecks(), 4);
}

TEST_F(DeckFixture, TheHostCanSetDisabledCountsAndResetLeavesSevenAndNine) {
  decks->NumberOfDecks(7);
  EXPECT_EQ(Selected(), (std::vector<int>{7}));
  // ResetButtons clears the selected button only for some counts: 7 stays selected here, while 12
  // below is cleared.
  decks->ResetButtons();
  EXPECT_EQ(Selected(), (std::vector<int>{7}));
  decks->NumberOfDecks(12);
  decks->ResetButtons();
  EXPECT_TRUE(Selected().empty());
  decks->ObjectWidth(ObjectWidthPossibilities::NarrowObject);  // hidden, still selectable
  decks->NumberOfDecks(9);
  EXPECT_EQ(Selected(), (std::vector<int>{9}));
  decks->NumberOfDecks(10);
  // ResetButtons raised no event. Each NumberOfDecks call to a new count did, including the
  // disabled 7 and 12 and the hidden 9.
  EXPECT_EQ(Events(), (std::vector<int16_t>{7, 12, 9, 10}));
}

TEST_F(DeckFixture, RightClickOnTheControlOrPanelOpensTheRegionMenu) {
  auto& panel = Child<forms::Panel3D>(*decks, "panelDeckCount");
  QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  QTest::mouseClick(&panel, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  // One top-level item, whose submenu holds the regions.
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions()[0]->text(), "Defaults (likely)");
  menu->close();

  QTest::mouseClick(decks, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));  // the control itself
  // The earlier menu was closed, so a popup here can only come from this click.
  EXPECT_NE(QApplication::activePopupWidget(), nullptr);

  // The region items, a separator between each two.
  QMenu* regions = menu->actions()[0]->menu();
  ASSERT_NE(regions, nullptr);
  QStringList captions;
  int separators = 0;
  for (QAction* a : regions->actions()) {
    if (a->isSeparator()) ++separators;
    else captions << a->text();
  }
  EXPECT_EQ(captions, (QStringList{"Reset &Deck Buttons", "&Atlantic City", "Las &Vegas Strip",
                                   "Las Vegas (Do&wntown)", "&Reno", "Lake &Tahoe", "&Laughlin", "River&Boats",
                                   "&Cruise Ships"}));
  // Nine items with a separator between each pair gives eight separators.
  EXPECT_EQ(separators, 8);
}

TEST_F(DeckFixture, RegionsSetTheirCountsAndCarryTheCheckMark) {
  struct Case {
    int region;
    int16_t decks;
  };
  // Region index and the count it selects, applied in order. Checked must list only the region
  // triggered last.
  const Case cases[] = {{10, 8}, {20, 6}, {25, 2}, {30, 1}, {40, 2}, {50, 1}, {60, 6}, {70, 8}};
  for (const Case& c : cases) {
    Region(c.region).Action()->trigger();
    EXPECT_EQ(decks->NumberOfDecks(), c.decks) << c.region;
    EXPECT_EQ(Checked(), (std::vector<int>{c.region}));
  }

  // Atlantic City while 8 decks are selected: the check mark, no event.
  decks->NumberOfDecks(8);
  changes->clear();
  Region(10).Action()->trigger();
  EXPECT_EQ(Checked(), (std::vector<int>{10}));
  // The count is already 8, so only the check mark moves.
  EXPECT_EQ(changes->count(), 0);

  // Downtown after Reno moves the check mark.
  Region(30).Action()->trigger();
  Region(25).Action()->trigger();
  EXPECT_EQ(Checked(), (std::vector<int>{25}));
  EXPECT_EQ(Events(), (std::vector<int16_t>{1, 2}));

  // Reset clears the buttons and every check mark, and keeps the count.
  Region(0).Action()->trigger();
  EXPECT_TRUE(Checked().empty());
  EXPECT_TRUE(Selected().empty());
  // The count stays at the 2 that Downtown set, though no button shows it now.
  EXPECT_EQ(decks->NumberOfDecks(), 2);
  // The last region is still Downtown: choosing Reno clears its (absent) mark and checks Reno.
  Region(30).Action()->trigger();
  EXPECT_EQ(Checked(), (std::vector<int>{30}));
}

TEST_F(DeckFixture, WideAndNarrowLayouts) {
  auto pos = [&](int n) {
    forms::Extender e(Option(n));
    return std::pair<float, float>{e.Left(), e.Top()};
  };
  auto& panel = Child<forms::Panel3D>(*decks, "panelDeckCount");
  // In twips, read back as placed (275 twips is drawn at pixel 18).
  EXPECT_EQ(pos(1), (std::pair<float, float>{120, 275}));
  EXPECT_EQ(pos(8), (std::pair<float, float>{6600, 275}));
  EXPECT_EQ(pos(12), (std::pair<float, float>{5250, 560}));

  decks->ObjectWidth(ObjectWidthPossibilities::NarrowObject);
  // Narrow puts 1, 2 and 4 on the first row and 5, 6 and 8 on the second, each row running from
  // 1320 to 3960 twips.
  EXPECT_EQ(pos(1), (std::pair<float, float>{1320, 275}));
  EXPECT_EQ(pos(4), (std::pair<float, float>{3960, 275}));
  EXPECT_EQ(pos(5), (std::pair<float, float>{1320, 560}));
  EXPECT_EQ(pos(8), (std::pair<float, float>{3960, 560}));
  for (int n : {7, 9, 10, 12}) EXPECT_TRUE(Option(n).isHidden()) << n;
  // 396 pixels is 5940 twips. The panel shrinks, but the control stays 8115 twips wide.
  EXPECT_EQ(panel.width(), 396);
  EXPECT_EQ(decks->Width(), 8115);  // the control keeps its width
  forms::testing::SaveScreenshot(*decks, "fenmorrow_DeckButtons_narrow");

  // Other widths are kept but arrange nothing.
  decks->ObjectWidth(static_cast<ObjectWidthPossibilities>(3));
  // The out-of-range value is stored and read back as 3, while the layout stays narrow.
  EXPECT_EQ(static_cast<int>(decks->ObjectWidth()), 3);
  EXPECT_EQ(panel.width(), 396);
  EXPECT_TRUE(Option(7).isHidden());

  // A resize makes the panel fill the control again; wide shows 7 to 12 again.
  decks->Extender().Width(6000);
  // 6000 twips is 400 pixels.
  EXPECT_EQ(panel.width(), 400);
  decks->ObjectWidth(ObjectWidthPossibilities::WideObject);
  EXPECT_FALSE(Option(7).isHidden());
  // Wide again gives the panel 541 pixels, the width of 8115 twips.
  EXPECT_EQ(panel.width(), 541);
}

TEST(DeckButtons, NarrowSetBeforeTheHostIsShownStaysNarrow) {
  forms::HostWindow host;
  host.resize(600, 120);
  auto* decks = host.Place<DeckButtons>("DeckButtons1", 0, 0);
  // Narrow is chosen while the host is still hidden, so the later show must not re-run the layout
  // that makes the panel fill the control.
  decks->ObjectWidth(ObjectWidthPossibilities::NarrowObject);
  auto& panel = Child<forms::Panel3D>(*decks, "panelDeckCount");
  ASSERT_EQ(panel.width(), 396);
  host.show();  // showing is no resize
  EXPECT_EQ(panel.width(), 396);
}

TEST_F(DeckFixture, WideAfterNarrowShowsEveryButtonAgain) {
  auto& panel = Child<forms::Panel3D>(*decks, "panelDeckCount");
  decks->ObjectWidth(ObjectWidthPossibilities::NarrowObject);
  ASSERT_EQ(panel.width(), 396);
  // The control kept its width, so going wide changes no size; the panel must still
  // fill the control, or the buttons beyond 396 pixels lie outside it.
  decks->ObjectWidth(ObjectWidthPossibilities::WideObject);
  EXPECT_EQ(decks->Width(), 8115);
  EXPECT_EQ(panel.width(), decks->width());
  EXPECT_EQ(panel.height(), decks->height());
  QRect inside = panel.rect();
  for (int n : {1, 2, 4, 5, 6, 7, 8, 9, 10, 12})
    EXPECT_TRUE(inside.contains(Option(n).geometry())) << n;
  changes->clear();
  QTest::mouseClick(&Option(8), Qt::LeftButton);
  // 8 lies past 396 pixels, so this click shows the panel no longer cuts it off.
  EXPECT_EQ(Events(), (std::vector<int16_t>{8}));
}

}  // namespace
