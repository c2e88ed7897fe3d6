// What an event handler lets escape stops where forms dispatches the event: it is
// reported once and the window goes on working.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "forms/application.h"
#include "forms/commandbutton.h"
#include "forms/form.h"
#include "forms/scrollbar.h"
#include "rt/error.h"
#include "rt/msgbox.h"
#include "rt/unhandled.h"
#include "testsupport.h"

namespace {

using rt::testing::TakeUnhandledErrors;

// A window with one button whose first click raises 9 (a list position that does not
// exist) and whose later clicks are counted.
struct Window : ::testing::Test {
  Window() {
    form.Caption("Boundary Program");
    form.resize(300, 120);
    button = new forms::CommandButton(&form);
    button->setGeometry(10, 10, 120, 40);
    QObject::connect(button, &forms::CommandButton::Click, [this] {
      if (++clicks == 1) rt::Raise(rt::err::SubscriptOutOfRange);
    });
    form.show();
  }
  void Click() { QTest::mouseClick(button, Qt::LeftButton); }

  forms::Form form;
  forms::CommandButton* button;
  int clicks = 0;
};

TEST_F(Window, AClickThatRaisesShowsTheBoxOnceAndTheNextClickWorks) {
  auto boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  rt::InstallMessageBoxes(boxes);
  rt::InstallUnhandledErrors(std::make_shared<rt::ErrorBoxService>());
  Click();
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0], (rt::MessageBoxRequest{"Boundary Program", "Run-time error 9\n\nSubscript out of range",
                                                      rt::MsgIcon::Critical, rt::MsgButtons::OKOnly}));
  Click();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(boxes->Shown().size(), 1u);
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(button->isDown());
}

TEST_F(Window, TheTestMainRecordsTheErrorAndAKeyPressGoesTheSameWay) {
  Click();
  std::vector<rt::UnhandledError> errors = TakeUnhandledErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], (rt::UnhandledError{9, "", "Subscript out of range", "Boundary Program"}));
  // The button raises again when pressed from the keyboard: the error stops at the key's
  // own dispatch.
  clicks = 0;
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Space);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(TakeUnhandledErrors().size(), 1u);
}

TEST_F(Window, AnErrorOfAnEventRunFromInsideAHandlerStopsThereAndTheHandlerGoesOn) {
  bool finished = false;
  auto* other = new forms::CommandButton(&form);
  QObject::connect(other, &forms::CommandButton::Click, [&] {
    QTimer::singleShot(0, &form, [] { throw std::runtime_error("tick failed"); });
    QCoreApplication::processEvents();
    finished = true;
  });
  QTest::mouseClick(other, Qt::LeftButton);
  EXPECT_TRUE(finished);
  std::vector<rt::UnhandledError> errors = TakeUnhandledErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], (rt::UnhandledError{51, "", "Internal error: tick failed", "Boundary Program"}));
}

TEST_F(Window, AnEventRaisedByAPropertySetFromCodeHandsItsErrorBackToThatCode) {
  auto* bar = new forms::ScrollBar(&form);
  QObject::connect(bar, &forms::ScrollBar::Change, [] { rt::Raise(rt::err::Overflow); });
  EXPECT_EQ(rt::testing::ErrorOf([&] { bar->Value(5); }), rt::err::Overflow);
  EXPECT_TRUE(TakeUnhandledErrors().empty());
  // The user moving the bar raises the same event through the boundary.
  QTest::keyClick(bar->findChild<QScrollBar*>(), Qt::Key_End);
  EXPECT_EQ(bar->Value(), 32767);
  EXPECT_EQ(TakeUnhandledErrors().size(), 1u);
}

TEST_F(Window, WorkRunOutsideAnEventIsGuardedTheSameWay) {
  forms::Dispatch(button, [] { rt::Raise(rt::err::ObjectNotSet); });
  std::vector<rt::UnhandledError> errors = TakeUnhandledErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, rt::err::ObjectNotSet);
  EXPECT_EQ(errors[0].title, "Boundary Program");
}

}  // namespace
