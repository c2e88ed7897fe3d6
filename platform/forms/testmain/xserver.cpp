#include "xserver.h"

#include <gtest/gtest.h>
#include <sys/syscall.h>

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>

namespace forms::testing {

namespace fs = std::filesystem;

namespace {

// The X server's frame buffer, which Xvfb keeps in a file in the X window dump format:
// a header of big-endian 32-bit fields, the colour table, then the pixels.
QImage ReadFrameBuffer(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = f.readAll();
  auto field = [&](int i) -> uint32_t {
    if (bytes.size() < (i + 1) * 4) return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData()) + i * 4;
    return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
  };
  const uint32_t headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7);
  const uint32_t bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
  const qint64 start = qint64{headerSize} + qint64{colours} * 12;
  if (bitsPerPixel != 32 || byteOrder != 0 || width == 0 || width > 8192 || height > 8192 ||
      start + qint64{bytesPerLine} * height > bytes.size())
    return {};
  QImage image(reinterpret_cast<const uchar*>(bytes.constData() + start), static_cast<int>(width),
               static_cast<int>(height), static_cast<qsizetype>(bytesPerLine), QImage::Format_RGB32);
  return image.copy();
}

// Whether a system call waits for input: a wait for events on descriptors.
bool WaitsForInput(long call) {
  for (const long wait : {
#ifdef SYS_poll
           long{SYS_poll},
#endif
#ifdef SYS_select
           long{SYS_select},
#endif
#ifdef SYS_epoll_wait
           long{SYS_epoll_wait},
#endif
#ifdef SYS_epoll_pwait2
           long{SYS_epoll_pwait2},
#endif
           long{SYS_ppoll}, long{SYS_pselect6}, long{SYS_epoll_pwait}})
    if (call == wait) return true;
  return false;
}

// Whether the process `pid` sleeps waiting for input: every thread asleep, the main one in
// a wait for events. A thread that runs, could run, waits for the disk or is stopped is
// at work (a wait with no time, as a program's look at its events takes, never sleeps).
bool SleepsWaitingForInput(qint64 pid) {
  const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
  std::error_code ec;
  bool any = false;
  for (const auto& task : fs::directory_iterator(tasks, ec)) {
    std::ifstream statFile(task.path() / "stat");
    std::string stat;
    std::getline(statFile, stat);
    // The state follows the name, which is in brackets and may hold anything.
    const size_t name = stat.rfind(')');
    if (name == std::string::npos || name + 2 >= stat.size() || stat[name + 2] != 'S') return false;
    if (task.path().filename() == std::to_string(pid)) {
      long call = -1;  // "running" reads as none
      std::ifstream(task.path() / "syscall") >> call;
      if (!WaitsForInput(call)) return false;
    }
    any = true;
  }
  return any && !ec;
}

// Whether two looks at the screen show the same, but for a text caret: a caret blinks by
// itself while its program waits for input, so a change no wider than a caret is none.
// A box, a card, a character typed or a line drawn across changes more.
bool SameBesideACaret(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return false;
  constexpr int kCaretWidth = 2;
  int left = a.width(), right = -1;
  const size_t rowBytes = static_cast<size_t>(a.bytesPerLine());
  for (int y = 0; y < a.height(); ++y) {
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) == 0) continue;
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    if (right - left >= kCaretWidth) return false;
  }
  return true;
}

}  // namespace

bool WaitFor(const std::function<bool()>& done, int milliseconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    QThread::msleep(50);
  }
  return true;
}

XServerSession::~XServerSession() {
  for (QProcess* p : {&program_, &xvfb_}) {
    if (p->state() == QProcess::NotRunning) continue;
    p->terminate();
    if (!p->waitForFinished(5000)) {
      p->kill();
      p->waitForFinished(5000);
    }
  }
}

bool XServerSession::Available() { return !QStandardPaths::findExecutable("Xvfb").isEmpty(); }

bool XServerSession::Start(const fs::path& frameBufferFolder) {
  xdotool_ = QStandardPaths::findExecutable("xdotool");
  if (xdotool_.isEmpty()) {
    ADD_FAILURE() << "xdotool is not installed (scripts/setup installs it)";
    return false;
  }
  frameBuffer_ = frameBufferFolder;
  // Xvfb takes a free display itself and names it once it takes connections: a number
  // chosen here could be chosen by another test at the same moment, and the second server
  // would end, leaving its program on the first one's screen.
  xvfb_.start(QStandardPaths::findExecutable("Xvfb"),
              {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-fbdir",
               QString::fromStdString(frameBufferFolder.string())});
  if (!xvfb_.waitForStarted(5000)) {
    ADD_FAILURE() << "Xvfb did not start";
    return false;
  }
  QByteArray named;
  if (!WaitFor(
          [&] {
            xvfb_.waitForReadyRead(50);
            named += xvfb_.readAllStandardOutput();
            return named.contains('\n') || xvfb_.state() == QProcess::NotRunning;
          },
          15000) ||
      !named.contains('\n')) {
    ADD_FAILURE() << "Xvfb did not come up: " << xvfb_.readAllStandardError().toStdString();
    return false;
  }
  bool ok = false;
  const int display = named.left(named.indexOf('\n')).trimmed().toInt(&ok);
  if (!ok) {
    ADD_FAILURE() << "Xvfb named no display: " << named.toStdString();
    return false;
  }
  env_.insert("DISPLAY", QString(":%1").arg(display));
  env_.insert("QT_QPA_PLATFORM", "xcb");
  return true;
}

bool XServerSession::StartProgram(const QString& program, const QStringList& arguments, const fs::path& folder,
                                  const fs::path& scratch) {
  QProcessEnvironment env = env_;
  const fs::path suppressions = scratch / "lsan.supp";
  std::ofstream(suppressions) << "leak:libdbus-1.so\n";
  QString lsan = env.value("LSAN_OPTIONS");
  env.insert("LSAN_OPTIONS", (lsan.isEmpty() ? QString() : lsan + ":") + "suppressions=" +
                                 QString::fromStdString(suppressions.string()));
  program_.setProcessEnvironment(env);
  program_.setWorkingDirectory(QString::fromStdString(folder.string()));
  program_.setProcessChannelMode(QProcess::ForwardedChannels);
  program_.start(program, arguments);
  return program_.waitForStarted(5000);
}

QString XServerSession::XDo(const QStringList& args, int milliseconds) {
  QProcess p;
  p.setProcessEnvironment(env_);
  p.start(xdotool_, args);
  if (!p.waitForFinished(milliseconds)) {
    p.kill();
    p.waitForFinished();
    ADD_FAILURE() << "xdotool " << args.join(' ').toStdString() << " did not finish";
    return {};
  }
  return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QString XServerSession::FindWindow(const QString& name, int milliseconds) {
  return XDo({"search", "--sync", "--name", name}, milliseconds).section('\n', 0, 0);
}

void XServerSession::Keys(const QString& window, const QString& keys) {
  XDo({"windowfocus", "--sync", window});
  XDo({"key", "--clearmodifiers", keys});
}

void XServerSession::Type(const QString& text) { XDo({"type", "--delay", "20", text}); }

bool XServerSession::WaitUntilIdle(int milliseconds) {
  QImage last;
  int quiet = 0;
  return WaitFor(
      [&] {
        // The program first: what it sent before it slept, the server has taken once it
        // sleeps too.
        if (!SleepsWaitingForInput(program_.processId()) || !SleepsWaitingForInput(xvfb_.processId())) {
          quiet = 0;
          return false;
        }
        QImage now = Screen();
        quiet = quiet > 0 && SameBesideACaret(now, last) ? quiet + 1 : 1;
        last = std::move(now);
        return quiet == 3;
      },
      milliseconds);
}

QImage XServerSession::Screen() const {
  return ReadFrameBuffer(QString::fromStdString((frameBuffer_ / "Xvfb_screen0").string()));
}

}  // namespace forms::testing
