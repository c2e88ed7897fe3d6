// The main window as loaded: size and place, menus, status bar, the small handlers, and
// its design.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "contrast.h"
#include "designtest.h"
#include "forms/label.h"
#include "forms/picture.h"
#include "forms/scrollbar.h"
#include "forms/statusbar.h"
#include "rt/error.h"
#include "rt/unhandled.h"
#include "screenshot.h"
#include "viewertest.h"
#include "zorvanth/KarstInformation.h"

namespace {

using namespace palvuren;
using palvuren::testing::Viewer;
using rt::testing::ErrorOf;

// Checks the viewer window just after it loads: its fixed size and place, start values, menu
// captions, shortcuts and separators, which items are hidden or disabled, the status bar, the
// Karst launcher, the small handlers, property lets, keyboard reach and the design dump.
// MainWindow adds nothing to Viewer, so each test starts with Viewer's scripted 1280 x 1024
// screen, scripted boxes and dialogs, and a scratch start folder. Tests that need card pictures
// call SmallFaces or BuiltFaces before their first Window() call.
class MainWindow : public Viewer {};

TEST_F(MainWindow, LoadsAtTheTopLeftWithItsStartStates) {
  ShoeViewer& w = Window();
  EXPECT_EQ(w.Caption(), "Palvuren Card-Shoe Viewer");
  EXPECT_EQ(w.geometry(), QRect(0, 0, 733, 593));
  // Equal minimum and maximum sizes hold the window at 733 x 593, and without the maximize hint it
  // cannot be enlarged either.
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(w.CardsPerRow(), 52);
  EXPECT_EQ(w.CardSpacing(), 0);
  EXPECT_EQ(w.ViewCardsAs(), 1);
  EXPECT_EQ(w.CurrentShoeSize(), 0);
  EXPECT_EQ(forms::testing::Child<forms::Label>(w, "lblCardsPerRow").Caption(), "Cards Per Row = 52");
  // The start layout hid the loading label.
  EXPECT_FALSE(forms::testing::Child<forms::Label>(w, "labelLoadingAndRendering").isVisibleTo(&w));
  EXPECT_FALSE(forms::testing::Child<QWidget>(w, "cmdShuffleCards").isVisibleTo(&w));
  // The canvas starts 1340 pixels wide, wider than the 733-pixel window, so cards beyond the frame
  // are reached by scrolling.
  EXPECT_EQ(w.CardPalette().width(), 1340);

  // Check marks.
  for (int i : {13, 26, 39, 52}) EXPECT_EQ(Menu("menuCardsPerRow", i).Checked(), i == 52) << i;
  for (int i : {0, 2, 4}) EXPECT_EQ(Menu("menuCardSpacing", i).Checked(), i == 0) << i;
  for (int i : {1, 3, 5, 7}) EXPECT_EQ(Menu("menuViewCardsAs", i).Checked(), i == 1) << i;

  // Hidden and disabled items.
  for (const char* m : {"menuEdit", "menuLoadSHO", "menuFileSep2", "menuFileSep3", "menuViewSep5",
                        "menuMakeAShoeFile", "menuPopupDenominationCounts", "menuInputDealtCardsFile",
                        "menuInputKingShuffler", "menuInputOne2SixShuffler", "menuAppendCardsFromFile",
                        "menuRetrieveCardsFromENV"})
    EXPECT_FALSE(Menu(m).Visible()) << m;
  // These items stay visible but cannot be chosen; menuKarstInformation is among them, yet its
  // handler is still called directly in a later test.
  for (const char* m : {"menuShufflesAndWashes", "menuWhatToDisplay", "menuCardBitmapFiles", "menuStartupOptions",
                        "menuCardAssociations", "menuKarstInformation", "menuShuffleTester", "menuSaveCardsFile",
                        "menuSendBackChangedCards", "menuNumberOfDecksHeader"})
    EXPECT_FALSE(Menu(m).Enabled()) << m;
  EXPECT_TRUE(Menu("menuKarstInformation").Visible());
  EXPECT_TRUE(Menu("mnuScreenSep1").Visible());
  // Array items are found by index, not by position: recent files use 1 to 7, random shuffles use
  // codes such as 71 and 72, and deck items use ten times the deck count, so 100 is ten decks.
  for (int i = 1; i <= 7; ++i) EXPECT_FALSE(Menu("menuLoadRecentFile", i).Enabled()) << i;
  for (int i : {71, 72, 80, 90}) EXPECT_FALSE(Menu("menuRandomShuffle", i).Enabled()) << i;
  for (int i : {100, 120}) EXPECT_FALSE(Menu("menuNumberOfDecks", i).Enabled()) << i;
  EXPECT_FALSE(Menu("menuCardBitmapFile", 17).Enabled());
  for (const char* m : {"menuInputCardsFile", "menuExit", "menuRefresh", "menuCutTheCardsAt", "menuSetBackgroundColor",
                        "menuHelpAbout", "menuSoftwareHelp"})
    EXPECT_TRUE(Menu(m).Enabled() && Menu(m).Visible()) << m;
}

TEST_F(MainWindow, MenuItemsCarryTheirCaptionsShortcutsAndSeparatorsByIndex) {
  const struct {
    const char* name;
    int index;  // -1: not an array
    const char* caption;
    const char* keys;
  } items[] = {
      {"menuInputCardsFile", -1, "&Input .CARDS File", "Ctrl+I"},
      {"menuSaveCardsFile", -1, "&Save Changes to .Cards File", "Ctrl+S"},
      {"menuLoadSHO", -1, "&Load .SHO File", "Ctrl+L"},
      {"menuLoadRecentFile", 3, "&3.", "Shift+F3"},
      {"menuExit", -1, "&Quit", "Ctrl+Q"},
      {"menuViewCardsAs", 7, "Color-coded &Decks", "Shift+Ctrl+F4"},
      {"menuCardsPerRow", 26, "&26", "Shift+Ctrl+F6"},
      {"menuCardSpacing", 2, "&Medium-Spaced", "Shift+Ctrl+F11"},
      {"menuCardSpacing", 4, "&Wide-Spaced", "Shift+Ctrl+F12"},
      {"menuDisplayCardsFrom", 3, "&Discards", "Ctrl+D"},
      {"menuRefresh", -1, "&Refresh", "F5"},
      {"menuNumberOfDecks", 100, "1&0", ""},
      {"menuShuffleOption", 300, "&Make Cards Spanish", ""},
      {"menuRandomShuffle", 72, "Random Shuffle #7&b", ""},
      {"menuPickSize", 33, ".&33 Deck Picks", ""},
      {"menuCardBitmapFile", 9, "High&Plus2-card Highlight", "Ctrl+F5"},
      {"menuCutTheCardsAtPosition", 45, "45%", ""},
      {"menuSetBackgroundColor", -1, "Set &Background Color", "Ctrl+B"},
      {"menuCardAssociations", -1, "Card &Associations", "Shift+F11"},
      {"menuKarstInformation", -1, "&Karst Information", "Ctrl+Z"},
      {"menuHelpAbout", -1, "&About", "Ctrl+A"},
      {"menuSoftwareHelp", -1, "Software &Help", "Ctrl+H"},
  };
  for (const auto& i : items) {
    // Plain items are looked up by name alone, array items by name and index; an index of -1
    // selects the name-only lookup.
    forms::MenuItem& m = i.index < 0 ? Menu(i.name) : Menu(i.name, i.index);
    EXPECT_EQ(m.Caption(), i.caption) << i.name << " " << i.index;
    EXPECT_EQ(m.Shortcut(), i.keys) << i.name << " " << i.index;
  }
  // Separators in an item array sit at indexes between the option values and carry the caption
  // "-"; for example, deck items 10 and 20 are split by index 15.
  const struct {
    const char* name;
    std::vector<int> separators;
  } arrays[] = {{"menuViewCardsAs", {2, 4, 6}},
                {"menuCardsPerRow", {14, 27, 40}},
                {"menuCardSpacing", {1, 3}},
                {"menuDisplayCardsFrom", {2, 4}},
                {"menuNumberOfDecks", {15, 25, 45, 65, 85, 105}},
                {"menuShuffleOption", {250}},
                {"menuCardBitmapFile", {2, 4, 6, 8, 10}},
                {"menuCutTheCardsAtPosition", {15, 23, 27, 35, 43, 47, 55, 65, 73, 77, 85}}};
  for (const auto& a : arrays)
    for (int i : a.separators) EXPECT_EQ(Menu(a.name, i).Caption(), "-") << a.name << " " << i;
  // The top menus in order.
  ShoeViewer& w = Window();
  QStringList tops;
  // actions() lists hidden top menus too, so "&Edit" appears although menuEdit is not visible; the
  // texts keep their & markers.
  for (QAction* a : w.MenuBar()->actions()) tops << a->text();
  EXPECT_EQ(tops, QStringList({"&File", "&Edit", "&View", "Shuffles/&Washes", "&Options", "&Screens", "&Help"}));
}

TEST_F(MainWindow, TheStatusBarsPanelsAndTheFileNameShown) {
  ShoeViewer& w = Window();
  forms::StatusBar& bar = w.ShoeviewerStatusBar();
  ASSERT_EQ(bar.Count(), 4);
  const int widths[] = {600, 2610, 6150, 1440};
  // Widths are given in twips and divided by 15 to get pixels, so 600 gives 40 and 2610 gives 174.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(bar.Panels(i).width(), widths[i - 1] / 15) << i;
  // Panels are found by key as well as by their 1-based index, and both lookups return the same
  // panel object.
  EXPECT_EQ(&bar.Panels("Unused"), &bar.Panels(1));
  EXPECT_EQ(&bar.Panels("ENVFile"), &bar.Panels(2));
  EXPECT_EQ(&bar.Panels("Blackjack"), &bar.Panels(3));
  EXPECT_EQ(bar.Panels(1).ToolTipText(), "Press Shift-F1 for HELP...");
  EXPECT_EQ(Panel(2), "No .Cards File Loaded...");
  EXPECT_EQ(bar.Panels(2).ToolTipText(), "Use Ctrl-I to load a .Cards File or Ctrl-L to load a .Shoe");
  EXPECT_EQ(Panel(3), "No .Cards are Present...");
  EXPECT_EQ(bar.Panels(4).Style(), forms::PanelStyle::sbrTime);
  EXPECT_EQ(bar.Panels(4).ToolTipText(), "Time of Day");
  // The time panel shows the clock, so only a non-empty text is checked here.
  EXPECT_FALSE(Panel(4).empty());

  const struct {
    const char* given;
    const char* shown;
  } names[] = {{"C:\\Orvane\\DeckShoe\\King4DeckOrder1.Cards", "King4DeckOrder1.Cards"},
               {"/tmp/x/DeckShoe/Sample.SHO", "Sample.SHO"},
               {"Shoe Cards", "Shoe Cards"},
               {"  Padded.Cards  ", "Padded.Cards"},
               {"C:\\Folder\\  Name  ", "Name"}};
  for (const auto& n : names) {
    w.DisplayDescriptorText("descriptor");
    w.DisplayCardsFileName(n.given);
    EXPECT_EQ(Panel(2), n.shown) << n.given;
    EXPECT_EQ(Panel(3), "") << n.given;
  }
  w.DisplayDescriptorText("Six decks");
  EXPECT_EQ(Panel(3), "Six decks");
}

// Repeated clicks reuse the one launcher object instead of making another, and no top-level widget
// other than the viewer becomes visible.
TEST_F(MainWindow, KarstInformationUsesOneLauncherAndOpensNoWindow) {
  ShoeViewer& w = Window();
  w.show();
  EXPECT_EQ(KarstInformationInUse(), nullptr);
  w.menuKarstInformation_Click();
  const zorvanth::KarstInformation* first = KarstInformationInUse();
  ASSERT_NE(first, nullptr);
  w.menuKarstInformation_Click();
  EXPECT_EQ(KarstInformationInUse(), first);
  // The count list is shown but not enabled, while the scroll cursor is visible.
  EXPECT_TRUE(first->KarstCardCountListVisibility());
  EXPECT_FALSE(first->KarstCardCountListEnableability());
  EXPECT_TRUE(first->KarstscrollCursorVisibility());
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top != &w) {
      EXPECT_FALSE(top->isVisible()) << top->objectName().toStdString();
    }
}

// Software Help shows one OK-only box titled with the window's caption.
TEST_F(MainWindow, SmallHandlersHelpColourAndQuit) {
  ShoeViewer& w = Window();
  w.menuSoftwareHelp_Click();
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].text, "Coming in Version 5.0....");
  EXPECT_EQ(boxes->Shown()[0].title, "Palvuren Card-Shoe Viewer");
  EXPECT_EQ(boxes->Shown()[0].buttons, rt::MsgButtons::OKOnly);

  // The canvas takes the colour the dialog ends on, a cancel's too.
  dialogs->ChooseColor(0x0000FF);
  // The low byte of the dialog colour is red, so 0x0000FF paints the canvas (255, 0, 0).
  w.menuSetBackgroundColor_Click();
  EXPECT_EQ(w.CardPalette().palette().color(QPalette::Window), QColor(255, 0, 0));
  // Setting the dialog's colour to 0xFF0000 before a cancel makes the canvas blue, which shows
  // that a cancel still applies whatever colour the dialog holds.
  w.FileIOShoeFiles()->Color(0xFF0000);
  dialogs->CancelColor();
  w.menuSetBackgroundColor_Click();
  EXPECT_EQ(w.CardPalette().palette().color(QPalette::Window), QColor(0, 0, 255));

  w.show();
  QPointer<ShoeViewer> gone(&w);
  w.menuExit_Click();
  // Quitting only schedules deletion; the posted DeferredDelete events must be delivered before
  // the QPointer becomes null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(gone.isNull());
  EXPECT_EQ(LoadedShoeViewer(), nullptr);
  // The next use loads the window afresh.
  EXPECT_EQ(Window().CurrentShoeSize(), 0);
}

// Rows accept only the menu's values 13, 26, 39 and 52, and spacing only 0, 2 and 4; any other
// value raises InvalidPropertyValue and keeps the old value.
TEST_F(MainWindow, PropertyLetsOfRowsAndSpacingTakeOnlyMenuValues) {
  ShoeViewer& w = Window();
  w.CardsPerRow(13);
  EXPECT_EQ(w.CardsPerRow(), 13);
  EXPECT_TRUE(Menu("menuCardsPerRow", 13).Checked());
  EXPECT_FALSE(Menu("menuCardsPerRow", 52).Checked());
  // The let sets the label; the canvas stays as it was.
  EXPECT_EQ(forms::testing::Child<forms::Label>(w, "lblCardsPerRow").Caption(), "Cards Per Row =  13");
  // The width stays at 1340 although the rows fell from 52 to 13, because the let does not lay the
  // canvas out again.
  EXPECT_EQ(w.CardPalette().width(), 1340);
  // The menu item sets the value and leaves the label.
  w.menuCardsPerRow_Click(26);
  EXPECT_EQ(forms::testing::Child<forms::Label>(w, "lblCardsPerRow").Caption(), "Cards Per Row =  13");
  EXPECT_EQ(ErrorOf([&] { w.CardsPerRow(14); }), rt::err::InvalidPropertyValue);
  // The rejected 14 leaves the 26 chosen through the menu.
  EXPECT_EQ(w.CardsPerRow(), 26);
  w.CardSpacing(4);
  EXPECT_TRUE(Menu("menuCardSpacing", 4).Checked());
  EXPECT_FALSE(Menu("menuCardSpacing", 0).Checked());
  EXPECT_EQ(ErrorOf([&] { w.CardSpacing(3); }), rt::err::InvalidPropertyValue);
  EXPECT_EQ(w.CardSpacing(), 4);
  EXPECT_TRUE(Menu("menuCardSpacing", 4).Checked());
  // Cards As moves its check mark only.
  w.menuViewCardsAs_Click(5);
  EXPECT_EQ(w.ViewCardsAs(), 5);
  EXPECT_TRUE(Menu("menuViewCardsAs", 5).Checked());
  EXPECT_FALSE(Menu("menuViewCardsAs", 1).Checked());
  // The let changes the value but not the check mark, which stays on 5.
  w.ViewCardsAs(7);
  EXPECT_EQ(w.ViewCardsAs(), 7);
  EXPECT_TRUE(Menu("menuViewCardsAs", 5).Checked());
}

TEST_F(MainWindow, ItemsBelowDisabledMenusTakeNoKeysAndAnErrorShowsABox) {
  SmallFaces();
  ShoeViewer& w = Window();
  w.show();
  w.activateWindow();
  // Keyboard shortcuts reach only the active window, so the test waits for activation before
  // sending keys.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // Ctrl+C chooses "Cards in Shoe" only while "What to Display" is enabled.
  QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
  EXPECT_FALSE(Menu("menuDisplayCardsFrom", 1).Checked());
  // Ctrl+I asks for a file; a file that is no card file reports its error and the window
  // goes on.
  start.MakeFolder("DeckShoe/NotAFile.Cards");
  // A folder named like a card file cannot be read as one; the scripted dialog returns it as the
  // chosen file.
  dialogs->Choose((deckshoe / "NotAFile.Cards").string());
  QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier);
  // The failure comes back as exactly one unhandled error with a nonzero number and the window's
  // caption as its title, while the file name and panel keep their unloaded states.
  std::vector<rt::UnhandledError> errors = rt::testing::TakeUnhandledErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].number, 0);
  EXPECT_EQ(errors[0].title, "Palvuren Card-Shoe Viewer");
  EXPECT_EQ(w.CardsFileName(), "");
  EXPECT_EQ(Panel(2), "No .Cards File Loaded...");
  // The shared card file is closed again even though loading failed; the check expects
  // SharedCardFileInUse to raise 52.
  EXPECT_TRUE(palvuren::testing::SharedCardFileClosed());
  // Shift+Ctrl+F5 chooses 13 cards per row.
  QTest::keyClick(&w, Qt::Key_F5, Qt::ShiftModifier | Qt::ControlModifier);
  // The Cards Per Row items sit under an enabled menu, so their shortcut works, unlike Ctrl+C
  // above.
  EXPECT_EQ(w.CardsPerRow(), 13);
}

TEST_F(MainWindow, TheDesignMatchesItsGoldenDumpAndEveryCaptionFits) {
  // The design is checked against the real-size faces the build draws, not the small test faces.
  BuiltFaces();
  ShoeViewer& w = Window();
  w.show();
  // The time of day is no part of the design.
  w.ShoeviewerStatusBar().Panels(4).Text("12:00 PM");
  // The screenshot is taken only after the clock panel is fixed, so repeated runs draw the same
  // image.
  forms::testing::SaveScreenshot(w, "palvuren_window");
  // The greyed "Shuffles/Washes" title is etched into the grey menu bar.
  ASSERT_FALSE(Menu("menuShufflesAndWashes").Enabled());
  QMenuBar& bar = *w.MenuBar();
  const QRect title = bar.actionGeometry(Menu("menuShufflesAndWashes").Action());
  // EtchProblems returns an empty string when the title is drawn etched; the title's rectangle is
  // moved from menu-bar coordinates to window coordinates because grab() captures the whole
  // window.
  EXPECT_EQ(forms::testing::EtchProblems(w.grab().toImage(), title.translated(bar.mapTo(&w, QPoint(0, 0)))), "");
  // The label lies behind the frame and the two scroll bars share a corner pixel, as
  // designed; the hidden picture maker and the template card sit at the canvas's corner.
  // The canvas is larger than the 10635 x 7680 twips frame through which it scrolls.
  forms::testing::CheckDesign(*w.ClientArea(), "ShoeViewer",
                              {{"lblCardsPerRow", "BoundingFrame"},
                               {"ScrollHorizontally", "ScrollVertically"},
                               {"CardPalette", forms::testing::kPastEdge}});
}

}  // namespace
