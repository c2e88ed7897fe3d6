/*
 * QtMessageBoxService shows a runtime message box request as a QMessageBox and maps the clicked
 * button back to an MsgResult. The first listed button is the default, and a Cancel button is the
 * escape button. A box with several buttons but no Cancel gets a NoEscape filter, so only a click
 * can answer it. Without a QApplication no box is shown and the first button is returned.
 */
#include "forms/messagebox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "forms/text.h"

namespace forms {

using rt::ButtonsOf;
using rt::MessageBoxRequest;
using rt::MsgButtons;
using rt::MsgIcon;
using rt::MsgResult;

namespace {

QMessageBox::StandardButton ToQt(MsgResult r) {
  switch (r) {
    case MsgResult::OK: return QMessageBox::Ok;
    case MsgResult::Cancel: return QMessageBox::Cancel;
    case MsgResult::Abort: return QMessageBox::Abort;
    case MsgResult::Retry: return QMessageBox::Retry;
    case MsgResult::Ignore: return QMessageBox::Ignore;
    case MsgResult::Yes: return QMessageBox::Yes;
    case MsgResult::No: return QMessageBox::No;
  }
  // Reached only for values outside the named cases, which answer as Ok.
  return QMessageBox::Ok;
}

QMessageBox::Icon ToQt(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// Keeps Escape and the close box from answering a box that has no Cancel to give.
class NoEscape : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Cancel)) return true;
    if (e->type() == QEvent::Close) {
      e->ignore();
      return true;
    }
    return QObject::eventFilter(watched, e);
  }
};

}  // namespace

MsgResult QtMessageBoxService::Show(const MessageBoxRequest& request) {
  const std::vector<MsgResult> buttons = ButtonsOf(request.buttons);
  // buttons.front() needs ButtonsOf to yield at least one button.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return buttons.front();

  QMessageBox box(ToQt(request.icon), FromWindows1252(request.title), FromWindows1252(request.text),
                  QMessageBox::NoButton, QApplication::activeWindow());
  // Plain text, so markup characters in the message are shown as written.
  box.setTextFormat(Qt::PlainText);
  bool hasCancel = false;
  for (MsgResult b : buttons) {
    QPushButton* button = box.addButton(ToQt(b));
    if (b == buttons.front()) box.setDefaultButton(button);
    if (b == MsgResult::Cancel) {
      box.setEscapeButton(button);
      hasCancel = true;
    }
  }
  NoEscape noEscape;
  if (!hasCancel && buttons.size() > 1) box.installEventFilter(&noEscape);
  box.exec();

  QAbstractButton* clicked = box.clickedButton();
  // With no clicked button the answer is Cancel when offered, otherwise the default first button.
  if (!clicked) return hasCancel ? MsgResult::Cancel : buttons.front();
  switch (box.standardButton(clicked)) {
    case QMessageBox::Ok: return MsgResult::OK;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Abort: return MsgResult::Abort;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Ignore: return MsgResult::Ignore;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: return hasCancel ? MsgResult::Cancel : buttons.front();
  }
}

void QtMessageBoxService::Beep() {
  // Only a widgets application can beep; otherwise nothing happens.
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

}  // namespace forms
