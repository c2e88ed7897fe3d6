// Fill styles and opaque backs of shapes, bordered labels, mouse moves on user controls,
// menu bars with shortcuts, and forms as main windows and fixed dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>

#include "forms/form.h"
#include "forms/label.h"
#include "forms/popupmenu.h"
#include "forms/shape.h"
#include "forms/statusbar.h"
#include "forms/units.h"
#include "forms/usercontrol.h"
#include "rt/error.h"
#include "rt/screen.h"
#include "screenshot.h"
#include "testsupport.h"

namespace {

using rt::testing::ErrorOf;

// Renders the widget into an image, so pixels can be checked without showing it.
QImage Picture(QWidget& w) { return w.grab().toImage(); }

TEST(Shape, FillStylesZeroToSevenOverAnOpaqueBack) {
  QWidget board;
  board.resize(8 * 50, 50);
  // One shape per fill style, side by side in 50-pixel cells for the screenshot; each reads back
  // the style it was given.
  for (int16_t style = 0; style <= 7; ++style) {
    auto* s = new forms::Shape(&board);
    s->setGeometry(style * 50, 0, 48, 48);
    s->BackOpaque(true);
    s->BackColor(0x00FFFFFFu);
    s->FillColor(0x00FF0000u);
    s->FillStyle(style);
    EXPECT_EQ(s->FillStyle(), style);
  }
  forms::testing::SaveScreenshot(board, "forms_shape_fill_styles");
  forms::Shape s;
  s.resize(40, 40);
  s.FillStyle(6);
  // Out-of-range styles raise and leave the last good style, 6, in place.
  for (int16_t bad : {-1, 8}) EXPECT_EQ(ErrorOf([&] { s.FillStyle(bad); }), rt::err::InvalidPropertyValue);
  EXPECT_EQ(s.FillStyle(), 6);
  // FillSolid and FillStyle share one setting: style 6 reads as not solid, and FillSolid(true)
  // sets style 0.
  EXPECT_FALSE(s.FillSolid());
  s.FillSolid(true);
  EXPECT_EQ(s.FillStyle(), 0);

  // Solid: the fill colour inside; transparent over an opaque back: the back colour.
  s.FillColor(0x000000FFu);
  // 0x000000FF has its red byte lowest, so the centre pixel is pure red.
  EXPECT_EQ(Picture(s).pixelColor(20, 20), QColor(255, 0, 0));
  s.FillStyle(1);
  s.BackOpaque(true);
  s.BackColor(0x0000FF00u);
  // Style 1 fills nothing, so the opaque back colour, 0x0000FF00 or green, shows at the centre.
  EXPECT_EQ(Picture(s).pixelColor(20, 20), QColor(0, 255, 0));
  // A pattern shows both colours.
  s.FillStyle(7);
  QImage img = Picture(s);
  bool fill = false, back = false;
  // Scans a 20 by 20 square in the middle; style 7 must show at least one fill pixel and one back
  // pixel.
  for (int y = 10; y < 30; ++y)
    for (int x = 10; x < 30; ++x) {
      fill |= img.pixelColor(x, y) == QColor(255, 0, 0);
      back |= img.pixelColor(x, y) == QColor(0, 255, 0);
    }
  EXPECT_TRUE(fill && back);
}

TEST(Label, ASingleBorderFramesTheLabelAndKeepsTheCaptionInside) {
  forms::Label l;
  l.resize(60, 24);
  l.BackColor(0x00FFFFFFu);
  EXPECT_EQ(l.BorderStyle(), 0);
  // Without a border the left edge pixel is the white back colour; BorderStyle 1 paints over it.
  EXPECT_EQ(Picture(l).pixelColor(0, 12), QColor(255, 255, 255));
  l.BorderStyle(1);
  EXPECT_NE(Picture(l).pixelColor(0, 12), QColor(255, 255, 255));
  // The caption rectangle is inset 2 pixels on each side: 60 by 24 becomes 56 by 20 at (2, 2).
  EXPECT_EQ(forms::detail::LabelCaptionRect(l), QRect(2, 2, 56, 20));
  // Only 0 and 1 are taken; 2 raises and the style stays 1.
  EXPECT_EQ(ErrorOf([&] { l.BorderStyle(2); }), rt::err::InvalidPropertyValue);
  EXPECT_EQ(l.BorderStyle(), 1);
}

class Tracker : public forms::UserControl {
 public:
  struct Move {
    int16_t button, shift;
    float x, y;
  };
  std::vector<Move> moves;

 protected:
  // Records each MouseMove with the values the control passes, in its own scale.
  void MouseMove(int16_t Button, int16_t Shift, float X, float Y) override { moves.push_back({Button, Shift, X, Y}); }
};

TEST(UserControl, SeesMouseMovesWithAndWithoutAButtonInItsScale) {
  Tracker t;
  t.resize(100, 100);
  t.show();
  // Tracking is on, so moves with no button pressed still arrive.
  EXPECT_TRUE(t.hasMouseTracking());
  QMouseEvent free(QEvent::MouseMove, QPointF(10, 4), t.mapToGlobal(QPointF(10, 4)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&t, &free);
  QMouseEvent held(QEvent::MouseMove, QPointF(2, 3), t.mapToGlobal(QPointF(2, 3)), Qt::NoButton, Qt::LeftButton,
                   Qt::ShiftModifier);
  QApplication::sendEvent(&t, &held);
  ASSERT_EQ(t.moves.size(), 2u);
  EXPECT_EQ(t.moves[0].button, 0);
  // In the default scale a pixel is 15 twips: (10, 4) arrives as (150, 60).
  EXPECT_EQ(t.moves[0].x, 150.0f);
  EXPECT_EQ(t.moves[0].y, 60.0f);
  // A held left button reads as 1, Shift as 1.
  EXPECT_EQ(t.moves[1].button, 1);
  EXPECT_EQ(t.moves[1].shift, 1);
  t.ScaleMode(forms::ScaleUnits::Pixels);
  QApplication::sendEvent(&t, &free);
  // After switching to pixels the same move arrives as 10.
  EXPECT_EQ(t.moves[2].x, 10.0f);
}

TEST(MenuItem, ShortcutsSeparatorsAndChecks) {
  QObject owner;
  forms::MenuItem menu(&owner, "menuFile", "&File");
  auto* open = menu.AddItem("menuOpen", "&Open");
  // A "-" caption makes the item a separator.
  auto* line = menu.AddItem("menuLine", "-");
  open->Shortcut("Ctrl+F4");
  EXPECT_EQ(open->Shortcut(), "Ctrl+F4");
  EXPECT_EQ(open->Action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
  EXPECT_TRUE(line->Action()->isSeparator());
  EXPECT_FALSE(open->Action()->isSeparator());
  EXPECT_EQ(open->Shortcut(), "Ctrl+F4");
  // An empty shortcut string clears it.
  open->Shortcut("");
  EXPECT_EQ(open->Shortcut(), "");
}

TEST(Form, AMenuBarAboveTheClientAreaWithShortcutsAndAHiddenMenu) {
  // A scripted 1000 by 800 screen gives CentreOnScreen known numbers to check at the end.
  rt::InstallScreen(std::make_shared<rt::ScriptedScreenService>(1000, 800));
  forms::Form form;
  // Until a menu is added the form is its own client area and has no menu bar.
  EXPECT_EQ(form.ClientArea(), &form);
  EXPECT_EQ(form.MenuBar(), nullptr);
  auto* file = new forms::MenuItem(&form, "menuFile", "&File");
  auto* quit = file->AddItem("menuQuit", "&Quit");
  quit->Shortcut("Ctrl+Q");
  auto* run = new forms::MenuItem(&form, "menuRun", "&Run");
  auto* go = run->AddItem("menuGo", "&Go");
  go->Shortcut("Ctrl+G");
  form.AddMenu(file);
  form.AddMenu(run);
  run->Visible(false);
  ASSERT_NE(form.MenuBar(), nullptr);
  QWidget* client = form.ClientArea();
  // Adding menus puts a menu bar on the form and a separate client widget under it.
  EXPECT_NE(client, &form);
  form.ClientSizeTwips(3000, 1500);
  // 3000 by 1500 twips at 15 twips a pixel gives a 200 by 100 client.
  EXPECT_EQ(client->size(), QSize(200, 100));
  EXPECT_EQ(client->y(), form.MenuBar()->height());
  int quits = 0, goes = 0;
  QObject::connect(quit, &forms::MenuItem::Click, [&] { ++quits; });
  QObject::connect(go, &forms::MenuItem::Click, [&] { ++goes; });
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
  QTest::keyClick(&form, Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(goes, 0);  // a hidden menu's items take no keys
  EXPECT_FALSE(quit->Checked());
  forms::testing::SaveScreenshot(form, "forms_form_menu_bar");

  form.CentreOnScreen();
  // The centre of the 1000 by 800 screen is (500, 400); a pixel either way is allowed.
  EXPECT_NEAR(form.frameGeometry().center().x(), 500, 1);
  EXPECT_NEAR(form.frameGeometry().center().y(), 400, 1);
}

TEST(Form, FunctionKeysWithShiftAndCtrlAndNoKeysBelowADisabledMenu) {
  forms::Form form;
  auto* view = new forms::MenuItem(&form, "menuView", "&View");
  auto* sub = view->AddItem("menuSub", "&Sub");
  struct Case {
    const char* keys;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
  };
  // Each case pairs the shortcut text with the key and modifiers that must fire it; all four go on
  // items under a submenu.
  const Case cases[] = {{"Shift+F1", Qt::Key_F1, Qt::ShiftModifier},
                        {"Ctrl+F5", Qt::Key_F5, Qt::ControlModifier},
                        {"Shift+Ctrl+F12", Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier},
                        {"F5", Qt::Key_F5, Qt::NoModifier}};
  std::vector<int> clicks(std::size(cases), 0);
  for (size_t i = 0; i < std::size(cases); ++i) {
    auto* item = sub->AddItem("menuItem", "&Item");
    item->Shortcut(cases[i].keys);
    EXPECT_EQ(item->Shortcut(), cases[i].keys);
    // i is copied into each handler, so each item counts its own clicks.
    QObject::connect(item, &forms::MenuItem::Click, [&clicks, i] { ++clicks[i]; });
  }
  form.AddMenu(view);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  for (const Case& c : cases) QTest::keyClick(&form, c.key, c.mods);
  EXPECT_EQ(clicks, (std::vector<int>{1, 1, 1, 1}));
  // An enabled item below a disabled menu cannot be chosen.
  sub->Enabled(false);
  // With the submenu disabled the same four keys click nothing.
  for (const Case& c : cases) QTest::keyClick(&form, c.key, c.mods);
  EXPECT_EQ(clicks, (std::vector<int>{1, 1, 1, 1}));
  sub->Enabled(true);
  // Disabling the top menu blocks the items two levels below it too.
  view->Enabled(false);
  QTest::keyClick(&form, Qt::Key_F5, Qt::NoModifier);
  EXPECT_EQ(clicks[3], 1);
}

TEST(Form, AFixedSingleMainWindowHasNoMaximiseBoxAndKeepsItsSize) {
  forms::Form form;
  form.resize(300, 200);
  form.FixedSingle();
  form.show();
  // FixedSingle pins both minimum and maximum to the current size, keeps the minimise button and
  // drops maximise.
  EXPECT_EQ(form.minimumSize(), QSize(300, 200));
  EXPECT_EQ(form.maximumSize(), QSize(300, 200));
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form.isWindow());
}

TEST(StatusBar, KeyedPanelsLeftToRightAlongTheBottomAndATimePanel) {
  QWidget host;
  host.resize(400, 300);
  auto* bar = new forms::StatusBar(&host);
  bar->AddPanel("Unused", 600)->ToolTipText("first");
  bar->AddPanel("ENVFile", 1500)->Text("a file");
  forms::StatusPanel* time = bar->AddPanel("", 1440, forms::PanelStyle::sbrTime);
  host.show();
  // The bar docks along the bottom at the host's full width and follows a resize.
  EXPECT_EQ(bar->geometry(), QRect(0, 300 - bar->height(), 400, bar->height()));
  host.resize(500, 250);
  EXPECT_EQ(bar->geometry(), QRect(0, 250 - bar->height(), 500, bar->height()));
  EXPECT_EQ(bar->Count(), 3);
  // Panel widths are given in twips, 600 and 1500 giving 40 and 100 pixels; panels are numbered
  // from 1.
  EXPECT_EQ(bar->Panels(1).width(), 40);
  EXPECT_EQ(bar->Panels(2).width(), 100);
  EXPECT_GT(bar->Panels(2).x(), bar->Panels(1).geometry().right());
  // Keys match without regard to case.
  EXPECT_EQ(&bar->Panels("envfile"), &bar->Panels(2));
  EXPECT_EQ(bar->Panels(1).ToolTipText(), "first");
  EXPECT_EQ(bar->Panels(2).Text(), "a file");
  EXPECT_EQ(time->Style(), forms::PanelStyle::sbrTime);
  // The time panel shows the hour without a leading zero, then minutes and AM or PM.
  EXPECT_TRUE(QRegularExpression("^\\d{1,2}:\\d\\d (AM|PM)$").match(QString::fromStdString(time->Text())).hasMatch())
      << time->Text();
  // With three panels, 0 and 4 are out of bounds; an unknown or empty key is not found.
  EXPECT_EQ(ErrorOf([&] { bar->Panels(4); }), forms::kStatusPanelIndexOutOfBounds);
  EXPECT_EQ(ErrorOf([&] { bar->Panels(0); }), forms::kStatusPanelIndexOutOfBounds);
  EXPECT_EQ(ErrorOf([&] { bar->Panels("Blackjack"); }), forms::kStatusPanelNotFound);
  EXPECT_EQ(ErrorOf([&] { bar->Panels(""); }), forms::kStatusPanelNotFound);
}

TEST(Form, AFixedDialogCentredOnItsOwnerAndAMainWindowThatEndsTheProgram) {
  forms::Form owner;
  owner.EndsTheProgram(true);
  owner.setGeometry(100, 100, 400, 300);
  owner.show();
  auto* dialog = new forms::Form(&owner);
  dialog->resize(200, 100);
  // FixedDialog pins the size and drops both the minimise and the maximise button.
  dialog->FixedDialog();
  dialog->show();
  // Centres the dialog's frame on the owner's frame, within a pixel.
  dialog->CentreOnOwner();
  EXPECT_EQ(dialog->minimumSize(), QSize(200, 100));
  EXPECT_EQ(dialog->maximumSize(), QSize(200, 100));
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_NEAR(dialog->frameGeometry().center().x(), owner.frameGeometry().center().x(), 1);
  EXPECT_NEAR(dialog->frameGeometry().center().y(), owner.frameGeometry().center().y(), 1);
  // Shown with show rather than modally.
  EXPECT_FALSE(dialog->ShownModally());
  owner.close();
  // Closing an owner that ends the program hides its child dialog too.
  EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
