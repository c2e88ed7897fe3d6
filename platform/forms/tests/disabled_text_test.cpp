// Disabled text, drawn by the stand-ins and by Qt's style, is etched into the grey face:
// grey text over a white copy one pixel down and to the right.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "contrast.h"
#include "forms/checkbox.h"
#include "forms/command3d.h"
#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/imagelist.h"
#include "forms/look.h"
#include "forms/optionbutton.h"
#include "forms/popupmenu.h"
#include "forms/toolbar.h"
#include "screenshot.h"

namespace {

using forms::testing::EtchProblems;

// A part drawn on a window of the button face, disabled; where its text lies, in the
// window's coordinates.
struct Case {
  // Printed with a failed expectation, so the failing part can be named.
  const char* what;
  // Builds the part as a child of the window, disables it, and returns its text area in window
  // coordinates.
  std::function<QRect(QWidget& window)> make;
};

// Moves the local rectangle's top-left from the part's coordinates to the window's and keeps its
// size. mapTo needs the window to be an ancestor of the part.
QRect On(QWidget& window, QWidget& part, const QRect& local) { return QRect(part.mapTo(&window, local.topLeft()), local.size()); }

// Each part is owned by the window through its parent. The geometries sit side by side within the
// 330 by 140 window, so each text area holds one part's drawing.
const Case kCases[] = {
    {"command button",
     [](QWidget& w) {
       auto* b = new forms::CommandButton(&w);
       b->setGeometry(10, 10, 90, 30);
       b->Caption("&Cancel");
       b->setEnabled(false);
       // The 3-pixel inset keeps the button's edges out of the area that is checked.
       return On(w, *b, b->rect().adjusted(3, 3, -3, -3));
     }},
    {"command button with a picture",
     [](QWidget& w) {
       auto* b = new forms::Command3D(&w);
       b->setGeometry(110, 10, 60, 44);
       QPixmap picture(16, 16);
       picture.fill(Qt::red);
       b->Picture(picture);
       b->Caption("SPLIT");
       b->setEnabled(false);
       // The picture takes part of the face, so the caption's own rectangle is used instead of an
       // inset of the whole button.
       return On(w, *b, b->CaptionRect());
     }},
    {"check box",
     [](QWidget& w) {
       auto* b = new forms::CheckBox(&w);
       b->setGeometry(10, 60, 90, 20);
       b->Caption("Seat 3");
       b->setEnabled(false);
       return On(w, *b, forms::detail::IndicatorCaptionRect(*b));
     }},
    {"option button",
     [](QWidget& w) {
       auto* b = new forms::OptionButton(&w);
       b->setGeometry(110, 60, 90, 20);
       b->Caption("7 Decks");
       b->setEnabled(false);
       return On(w, *b, forms::detail::IndicatorCaptionRect(*b));
     }},
    {"tool bar button",
     [](QWidget& w) {
       auto* bar = new forms::ToolBar(&w);
       bar->Align(0);
       bar->setGeometry(10, 90, 120, 40);
       bar->AddButton("Weak", "Weak");
       forms::ToolBarButton& b = bar->Buttons("Weak");
       b.Enabled(false);
       // Only the button is disabled, not the bar. Its caption rectangle is mapped through the
       // button widget itself.
       return On(w, b, forms::detail::ToolBarCaptionRect(b));
     }},
    {"Qt's push button",
     [](QWidget& w) {
       auto* b = new QPushButton("Apply", &w);
       b->setGeometry(140, 90, 80, 30);
       b->setEnabled(false);
       // Qt's own widgets go through the same check, with a 4-pixel inset.
       return On(w, *b, b->rect().adjusted(4, 4, -4, -4));
     }},
    {"Qt's label",
     [](QWidget& w) {
       auto* l = new QLabel("Folders:", &w);
       l->setGeometry(230, 90, 80, 20);
       l->setEnabled(false);
       return On(w, *l, l->rect());
     }},
};

// Every part is built before the window is shown, so one grab serves all the cases.
TEST(DisabledText, IsEtchedWhereverItIsDrawn) {
  QWidget window;
  window.resize(330, 140);
  // The window paints its own background, so the parts are judged against the face colour, not a
  // transparent one.
  window.setAutoFillBackground(true);
  std::vector<QRect> texts;
  for (const Case& c : kCases) texts.push_back(c.make(window));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  forms::testing::SaveScreenshot(window, "forms_disabled_text");
  const QImage shown = window.grab().toImage();
  // texts and kCases share their order, so index i names the right case. EtchProblems returns ""
  // when the text is etched.
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(EtchProblems(shown, texts[i]), "") << kCases[i].what;
}

// A greyed menu title in a form's menu bar, drawn by Qt's style.
TEST(DisabledText, AGreyedMenuTitleIsEtched) {
  forms::Form form;
  auto* file = new forms::MenuItem(&form, "menuFile", "&File");
  file->AddItem("menuQuit", "&Quit");
  auto* washes = new forms::MenuItem(&form, "menuShufflesAndWashes", "Shuffles/&Washes");
  washes->AddItem("menuWash", "&Wash");
  form.AddMenu(file);
  form.AddMenu(washes);
  washes->Enabled(false);
  form.ClientSizeTwips(3000, 600);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  forms::testing::SaveScreenshot(*form.MenuBar(), "forms_menu_bar_greyed_title");
  const QImage shown = form.MenuBar()->grab().toImage();
  // The menu bar itself is grabbed, so actionGeometry's menu-bar coordinates are already image
  // coordinates.
  EXPECT_EQ(EtchProblems(shown, form.MenuBar()->actionGeometry(washes->Action())), "");
  // An enabled title is black, with no white under it.
  const std::string fileTitle = EtchProblems(shown, form.MenuBar()->actionGeometry(file->Action()));
  // The enabled title must fail both ways, which shows the checker does not pass plain text.
  EXPECT_NE(fileTitle.find("darker than grey text"), std::string::npos) << fileTitle;
  EXPECT_NE(fileTitle.find("no white copy"), std::string::npos) << fileTitle;
}

}  // namespace
