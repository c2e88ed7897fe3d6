#pragma once
// The QApplication of the programs and of the control tests. Every event, timer tick and
// queued call reaches its receiver through notify(), so that is where an error that an
// event handler lets escape is caught: once, at the innermost dispatch, before it can
// cross Qt's event loop. It goes to rt's unhandled-error service (a box in a program, a
// record in tests) and the program goes on.
#include <QApplication>
#include <functional>

namespace forms {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Call inside a catch block: hands the error being handled to rt::ReportUnhandledError,
// titled with the caption of the window that `where` lies in (else the active window's,
// else the application's display name).
void ReportUnhandledError(const QObject* where) noexcept;

// Runs f and reports what it lets escape as above: for the few handlers a form runs
// outside event dispatch, such as its start-up inside its constructor.
void RunGuarded(const QObject* where, const std::function<void()>& f) noexcept;

}  // namespace forms
