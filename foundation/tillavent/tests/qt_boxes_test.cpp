// The real boxes: shown modally by the Qt service and answered with the mouse and keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "forms/messagebox.h"
#include "rt/msgbox.h"
#include "rt/state.h"
#include "screenshot.h"
#include "tillavent/OrvaneErrorMessages.h"

using rt::MsgResult;

namespace {

// Runs `act` on the modal box once it is up. Gives up (and fails) after a few seconds
// rather than leave the test hanging on an unanswered box.
void WhenBoxShows(std::function<void(QMessageBox&)> act) {
  // The call under test blocks until its modal box closes, so a timer polled every 5 ms by the
  // box's own event loop acts on it. The timer deletes itself once it has acted or given up.
  auto* poll = new QTimer;
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  // Captures by value because the lambda runs after WhenBoxShows has returned.
  QObject::connect(poll, &QTimer::timeout, [poll, started, act] {
    // Only a visible message box counts, so a box that exists but is not yet shown is waited for.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
      // Stopped before act runs, so events processed inside act cannot fire the timer again for
      // the same box.
      poll->stop();
      poll->deleteLater();
      act(*box);
    } else if (started->elapsed() > 5000) {
      poll->stop();
      poll->deleteLater();
      ADD_FAILURE() << "no box was shown";
    }
  });
  poll->start(5);
}

void PressEscape(QMessageBox& box) {
  // Sends the key to the focused button when there is one, where a user's Escape would land.
  QWidget* target = box.focusWidget() ? box.focusWidget() : &box;
  QTest::keyClick(target, Qt::Key_Escape);
}

void Click(QMessageBox& box, QMessageBox::StandardButton which) {
  QAbstractButton* b = box.button(which);
  // ASSERT_NE returns from Click when the box has no such button, so no click is attempted.
  ASSERT_NE(b, nullptr);
  QTest::mouseClick(b, Qt::LeftButton);
}

TEST(QtMessageBoxes, TheBoxCarriesTitleTextIconAndButtons) {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  // Scheduled before the call, because DisplayYesNoCancelMessage does not return until the box is
  // answered.
  WhenBoxShows([&](QMessageBox& box) {
    title = box.windowTitle();
    text = box.text();
    icon = box.icon();
    buttons = box.standardButtons();
    Click(box, QMessageBox::No);
  });
  // The test expects the single bytes 0x93 and 0x94 to reach the box as the curly quotes U+201C
  // and U+201D. Clicking No must return 7.
  int16_t r = tillavent::OrvaneErrorMessages().DisplayYesNoCancelMessage("Save the shoe \x93now\x94?");
  EXPECT_EQ(r, 7);
  EXPECT_EQ(title, "Warning!");
  EXPECT_EQ(text, QString::fromUtf8("Save the shoe \u201Cnow\u201D?"));
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

TEST(QtMessageBoxes, EachButtonGivesItsCode) {
  struct Case {
    rt::MsgButtons set;
    QMessageBox::StandardButton click;
    MsgResult result;
  } cases[] = {
      {rt::MsgButtons::OKOnly, QMessageBox::Ok, MsgResult::OK},
      {rt::MsgButtons::OKCancel, QMessageBox::Cancel, MsgResult::Cancel},
      {rt::MsgButtons::AbortRetryIgnore, QMessageBox::Abort, MsgResult::Abort},
      {rt::MsgButtons::AbortRetryIgnore, QMessageBox::Retry, MsgResult::Retry},
      {rt::MsgButtons::AbortRetryIgnore, QMessageBox::Ignore, MsgResult::Ignore},
      {rt::MsgButtons::YesNoCancel, QMessageBox::Yes, MsgResult::Yes},
      {rt::MsgButtons::YesNo, QMessageBox::No, MsgResult::No},
      {rt::MsgButtons::RetryCancel, QMessageBox::Retry, MsgResult::Retry},
  };
  for (const Case& c : cases) {
    WhenBoxShows([&](QMessageBox& box) { Click(box, c.click); });
    // Each case schedules its click, then opens a box with that button set and no icon. The result
    // must be the MsgResult of the clicked button.
    EXPECT_EQ(rt::MsgBox("t", c.set, rt::MsgIcon::None, "x"), c.result) << static_cast<int>(c.result);
  }
}

TEST(QtMessageBoxes, EscapeAndTheCloseBoxAnswerCancel) {
  // Escape and the close box both answer Cancel (2) on a Yes/No/Cancel box.
  WhenBoxShows([](QMessageBox& box) { PressEscape(box); });
  EXPECT_EQ(tillavent::OrvaneErrorMessages().DisplayYesNoCancelMessage("q"), 2);
  WhenBoxShows([](QMessageBox& box) { box.close(); });
  EXPECT_EQ(tillavent::OrvaneErrorMessages().DisplayYesNoCancelMessage("q"), 2);
  // On an OK-only box, Escape answers OK.
  WhenBoxShows([](QMessageBox& box) { PressEscape(box); });
  EXPECT_EQ(rt::MsgBox("t", rt::MsgButtons::OKOnly, rt::MsgIcon::Information, "x"), MsgResult::OK);
}

TEST(QtMessageBoxes, AYesNoBoxIgnoresEscapeAndTheCloseBox) {
  bool stillOpen = false;
  WhenBoxShows([&](QMessageBox& box) {
    PressEscape(box);
    box.close();
    QApplication::processEvents();
    // Read after processEvents, so a close that takes effect later has had its chance. The box is
    // then answered Yes so the call can return.
    stillOpen = box.isVisible();
    Click(box, QMessageBox::Yes);
  });
  EXPECT_TRUE(tillavent::OrvaneErrorMessages().DisplayYesNoMessage("q"));
  EXPECT_TRUE(stillOpen);
}

TEST(QtMessageBoxes, StopBoxScreenshot) {
  WhenBoxShows([](QMessageBox& box) {
    // Taken while the box is up, before it is answered.
    forms::testing::SaveScreenshot(box, "tillavent_stop_box");
    Click(box, QMessageBox::Ok);
  });
  tillavent::OrvaneErrorMessages().BeepStopMessage("The card file could not be read.");
  EXPECT_EQ(rt::BeepCount(), 1);
}

TEST(MessageBoxService, ProcessResetPutsTheQtBoxesBackAndZeroesTheBeeps) {
  // A scripted service and one beep are set up first, so the reset has something to undo.
  rt::InstallMessageBoxes(std::make_shared<rt::ScriptedMessageBoxService>());
  rt::Beep();
  rt::ResetProcessState();
  // After the reset, boxes come from the Qt service again and the beep count is back to zero.
  EXPECT_NE(dynamic_cast<forms::QtMessageBoxService*>(&rt::MessageBoxes()), nullptr);
  EXPECT_EQ(rt::BeepCount(), 0);
}

}  // namespace
