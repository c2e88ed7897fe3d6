#include "forms/application.h"

#include <QWidget>

#include "forms/text.h"
#include "forms/units.h"
#include "rt/unhandled.h"

namespace forms {

namespace {

QString TitleFor(const QObject* where) {
  for (const QObject* o = where; o; o = o->parent())
    if (auto* w = qobject_cast<const QWidget*>(o)) {
      QString title = w->window()->windowTitle();
      if (!title.isEmpty()) return title;
      break;
    }
  if (QWidget* active = QApplication::activeWindow(); active && !active->windowTitle().isEmpty())
    return active->windowTitle();
  return QGuiApplication::applicationDisplayName();
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // Widgets that set no colour of their own show the scheme the system colours map to.
  setPalette(ClassicPalette());
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    forms::ReportUnhandledError(receiver);
    // The handler took the event, even though it failed.
    return true;
  }
}

void ReportUnhandledError(const QObject* where) noexcept {
  try {
    rt::ReportUnhandledError(rt::CurrentError(FromQString(TitleFor(where))));
  } catch (...) {
    // Out of memory while describing the error: nothing can be shown.
  }
}

void Dispatch(const QObject* where, const std::function<void()>& f) noexcept {
  try {
    f();
  } catch (...) {
    ReportUnhandledError(where);
  }
}

}  // namespace forms
