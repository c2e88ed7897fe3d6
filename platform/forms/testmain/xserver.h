#pragma once
// A real program under an X server of its own (Xvfb, no window manager, no sound), driven
// by key presses as a user would, for the tests that start a program. Xvfb and xdotool
// come from scripts/setup; Available() is false when Xvfb is missing.
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>

namespace forms::testing {

// Polls `done` every 50 ms until it holds or the time is up.
bool WaitFor(const std::function<bool()>& done, int milliseconds);

class XServerSession {
 public:
  XServerSession() = default;
  // Ends the program and the server, if still running.
  ~XServerSession();
  XServerSession(const XServerSession&) = delete;
  XServerSession& operator=(const XServerSession&) = delete;

  static bool Available();
  // Starts Xvfb on a free display, keeping its frame buffer in `frameBufferFolder`;
  // false (with a test failure) when it does not come up or xdotool is missing.
  bool Start(const std::filesystem::path& frameBufferFolder);
  // Starts the program in `folder` on the server, its output forwarded. Under
  // LeakSanitizer the system's message-bus library, which Qt's X11 platform loads and
  // which keeps its allocations to the end of the process, is allowed its leaks (a
  // suppression file written into `scratch`); our code gets no such allowance.
  bool StartProgram(const QString& program, const QStringList& arguments, const std::filesystem::path& folder,
                    const std::filesystem::path& scratch);
  QProcess& Program() { return program_; }

  // Runs xdotool with the arguments; its output.
  QString XDo(const QStringList& args, int milliseconds = 10000);
  // The first window whose name holds `name`, waiting up to the time given; "" if none.
  QString FindWindow(const QString& name, int milliseconds);
  // Focuses the window and types the keys ("ctrl+i", "Return", "alt+d").
  void Keys(const QString& window, const QString& keys);
  // Types the text into the window with the focus.
  void Type(const QString& text);
  // What the screen shows now.
  QImage Screen() const;
  // Waits until the program has done all that it was given: it waits for input (its main
  // thread sleeps in its wait for events, none of its threads can run) and so does the
  // server, on three looks in a row with the screen unchanged but for a text caret's
  // blink; false if the time is up.
  // A program still at work, or held up however long, is never taken for one that is
  // done. Read from /proc: the system calls of a process the test started.
  bool WaitUntilIdle(int milliseconds);

 private:
  QString xdotool_;
  QProcessEnvironment env_ = QProcessEnvironment::systemEnvironment();
  QProcess xvfb_;
  QProcess program_;
  std::filesystem::path frameBuffer_;
};

}  // namespace forms::testing
