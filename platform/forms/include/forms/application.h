#pragma once
// One error boundary for every event. An error that an event handler lets escape must not
// unwind through Qt's own frames (Qt's widget code is not built to be unwound: what it
// holds on the way would leak or stay half-changed), nor cross the event loop. So the
// forms stand-ins run the handlers of their events through Dispatch, which stops the error
// right there; and forms::Application::notify() stops whatever else escapes an event (a
// library's own override of a Qt event handler, a timer of its own) at the innermost
// dispatch. Either way the error goes once to rt's unhandled-error service (a box in a
// program, a record in tests) and the program goes on.
#include <QApplication>
#include <functional>

namespace forms {

// The QApplication of the programs and of the control tests. Its palette is the classic
// scheme of the system colours (ClassicPalette, forms/units.h), and its style (the
// platform's own) etches disabled text as that scheme does: a copy in the palette's light
// colour one pixel down and to the right under the grey text (menu titles, Qt's buttons
// and labels).
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Call inside a catch block: hands the error being handled to rt::ReportUnhandledError,
// titled with the caption of the window that `where` lies in (else the active window's,
// else the application's display name).
void ReportUnhandledError(const QObject* where) noexcept;

// Runs the handlers of an event that Qt delivered to `where` (f raises the event) and
// reports what they let escape as above. Also for the few handlers a form runs outside
// any event, such as its start-up inside its constructor. An event raised by a property
// set from code is not dispatched this way: its error goes back to that code.
void Dispatch(const QObject* where, const std::function<void()>& f) noexcept;

}  // namespace forms
