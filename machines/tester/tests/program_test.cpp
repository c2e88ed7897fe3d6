// The real program under an X server of its own (Xvfb, no window manager, no sound),
// driven by key presses as a user would: it opens, runs a card file through the machine,
// and closes cleanly.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "screenshot.h"
#include "testsupport.h"

namespace {

namespace fs = std::filesystem;

bool WaitFor(const std::function<bool()>& done, int milliseconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    QThread::msleep(50);
  }
  return true;
}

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

class Program : public ::testing::Test {
 protected:
  void TearDown() override {
    for (QProcess* p : {&program, &xvfb}) {
      if (p->state() == QProcess::NotRunning) continue;
      p->terminate();
      if (!p->waitForFinished(5000)) {
        p->kill();
        p->waitForFinished(5000);
      }
    }
  }

  // Runs xdotool with the arguments; its output.
  QString XDo(const QStringList& args, int milliseconds = 10000) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(xdotool, args);
    if (!p.waitForFinished(milliseconds)) {
      p.kill();
      p.waitForFinished();
      ADD_FAILURE() << "xdotool " << args.join(' ').toStdString() << " did not finish";
      return {};
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
  }
  void Keys(const QString& window, const QString& keys) {
    XDo({"windowfocus", "--sync", window});
    XDo({"key", "--clearmodifiers", keys});
  }

  QString xdotool;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  QProcess xvfb;
  QProcess program;
};

TEST_F(Program, OpensRunsACardFileAndClosesCleanly) {
  const QString xvfbPath = QStandardPaths::findExecutable("Xvfb");
  if (xvfbPath.isEmpty()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
  xdotool = QStandardPaths::findExecutable("xdotool");
  ASSERT_FALSE(xdotool.isEmpty()) << "xdotool is not installed (scripts/setup installs it)";

  rt::testing::TempStartFolder start("gastrove");
  fs::copy(GASTROVE_DECKSHOE, start.Path() / "DeckShoe", fs::copy_options::recursive);
  const fs::path frameBuffer = start.MakeFolder("framebuffer");

  // A display number nobody holds.
  int display = 0;
  for (int n = 90 + static_cast<int>(QCoreApplication::applicationPid() % 400); n < 1000; ++n)
    if (!fs::exists("/tmp/.X" + std::to_string(n) + "-lock") && !fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) {
      display = n;
      break;
    }
  ASSERT_NE(display, 0);
  xvfb.start(xvfbPath, {QString(":%1").arg(display), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-fbdir",
                        QString::fromStdString(frameBuffer.string())});
  ASSERT_TRUE(xvfb.waitForStarted(5000));
  const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
  ASSERT_TRUE(WaitFor([&] { return fs::exists(socket); }, 15000)) << "Xvfb did not come up";

  env.insert("DISPLAY", QString(":%1").arg(display));
  env.insert("QT_QPA_PLATFORM", "xcb");
  // Under LeakSanitizer: the system's message-bus library, which Qt's X11 platform loads,
  // keeps its own allocations to the end of the process. Our code gets no such allowance.
  const fs::path suppressions = start.Path() / "lsan.supp";
  start.WriteFile("lsan.supp", "leak:libdbus-1.so\n");
  QString lsan = env.value("LSAN_OPTIONS");
  env.insert("LSAN_OPTIONS", (lsan.isEmpty() ? QString() : lsan + ":") + "suppressions=" +
                                 QString::fromStdString(suppressions.string()));
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(QString::fromStdString(start.Path().string()));
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  program.start(GASTROVE_PROGRAM, {});
  ASSERT_TRUE(program.waitForStarted(5000));

  const QString window = XDo({"search", "--sync", "--name", "Mechanism Tester"}, 60000).section('\n', 0, 0);
  ASSERT_FALSE(window.isEmpty()) << "the main window did not open";

  Keys(window, "ctrl+v");   // no waits between the animation's steps
  Keys(window, "ctrl+F4");  // the 4-deck file
  Keys(window, "alt+s");    // to the shelves
  // To the shoe, once the shelves are loaded and the button takes the key.
  const fs::path saved = start.Path() / "DeckShoe" / "KingShuffler.Cards";
  ASSERT_TRUE(WaitFor(
      [&] {
        if (fs::exists(saved) && fs::file_size(saved) == 25u + 132u * 208u) return true;
        Keys(window, "alt+c");
        QThread::msleep(500);
        return false;
      },
      180000))
      << "KingShuffler.Cards was not written";
  QThread::msleep(1000);
  Keys(window, "alt+d");  // no viewer is installed: nothing opens
  Keys(window, "ctrl+a");
  const QString about = XDo({"search", "--sync", "--name", "About the Shelf Shuffler"}, 30000).section('\n', 0, 0);
  EXPECT_FALSE(about.isEmpty()) << "the About box did not open";
  QThread::msleep(500);

  QImage shot = ReadFrameBuffer(QString::fromStdString((frameBuffer / "Xvfb_screen0").string()));
  EXPECT_FALSE(shot.isNull());
  forms::testing::SaveScreenshot(shot, "gastrove_xvfb");

  Keys(window, "ctrl+q");
  ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
