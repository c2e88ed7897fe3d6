// The real program under an X server of its own, started on a folder named on its command
// line: it opens empty, reads the sample card file the user picks, shows its cards, and
// closes cleanly; a cut file and a missing DeckShoe are named in boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "screenshot.h"
#include "testsupport.h"
#include "xserver.h"

namespace {

namespace fs = std::filesystem;
using forms::testing::WaitFor;
using forms::testing::XServerSession;

// Pixels of the canvas's plain green in a region of the screen.
int GreenPixels(const QImage& shot, const QRect& r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += shot.pixel(x, y) == qRgb(0, 128, 0);
  return n;
}

// A work folder as the build lays it out: DeckShoe, Stuff and Messages.Bjf.
fs::path LayOutWorkFolder(rt::testing::TempStartFolder& start) {
  const fs::path folder = start.MakeFolder("Orvane");
  fs::copy(fs::path(PALVUREN_START_FOLDER) / "DeckShoe", folder / "DeckShoe", fs::copy_options::recursive);
  fs::copy(fs::path(PALVUREN_START_FOLDER) / "Stuff", folder / "Stuff", fs::copy_options::recursive);
  fs::copy_file(PALVUREN_MESSAGES, folder / "Messages.Bjf");
  return folder;
}

// The viewer started elsewhere on `folder`, named on its command line, and its window
// found and shown, the program waiting for input; "" when it did not open.
QString OpenViewer(XServerSession& x, rt::testing::TempStartFolder& start, const fs::path& folder) {
  if (!x.Start(start.MakeFolder("framebuffer"))) return "";
  if (!x.StartProgram(PALVUREN_PROGRAM, {"," + QString::fromStdString(folder.string())}, start.Path(), start.Path()))
    return "";
  const QString window = x.FindWindow("Palvuren Card-Shoe Viewer", 60000);
  if (window.isEmpty()) return "";
  if (!x.WaitUntilIdle(60000)) {
    ADD_FAILURE() << "the program did not settle";
    return "";
  }
  return window;
}

// Visible windows named as the viewer: its window, and a box it shows has its caption.
int ViewerWindows(XServerSession& x) {
  return static_cast<int>(
      x.XDo({"search", "--onlyvisible", "--name", "Palvuren Card-Shoe Viewer"}).split('\n', Qt::SkipEmptyParts).size());
}

// The file dialog, where it is shown.
QString OpenDialog(XServerSession& x) {
  return x.XDo({"search", "--onlyvisible", "--name", "^Open$"}).section('\n', 0, 0);
}

// Ctrl+I in the window and `file` typed into the dialog it opens once the dialog waits for
// it, then Return; true once the dialog has gone.
bool ChooseFile(XServerSession& x, const QString& window, const fs::path& file) {
  x.Keys(window, "ctrl+i");
  QString dialog;
  if (!WaitFor([&] { return !(dialog = OpenDialog(x)).isEmpty(); }, 30000) || !x.WaitUntilIdle(30000)) {
    ADD_FAILURE() << "the file dialog did not open";
    return false;
  }
  x.XDo({"windowfocus", "--sync", dialog});
  x.Type(QString::fromStdString(file.string()));
  x.XDo({"key", "--clearmodifiers", "Return"});
  if (!WaitFor([&] { return OpenDialog(x).isEmpty(); }, 30000)) {
    ADD_FAILURE() << "the file dialog did not close";
    return false;
  }
  return true;
}

TEST(Program, ReadsTheSampleChosenInTheDialogAndClosesCleanly) {
  if (!XServerSession::Available()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
  rt::testing::TempStartFolder start("palvuren");
  const fs::path folder = LayOutWorkFolder(start);
  XServerSession x;
  const QString window = OpenViewer(x, start, folder);
  ASSERT_FALSE(window.isEmpty()) << "the window did not open";
  // The window lies at the screen's top left; its canvas is plain green at first.
  const QRect canvas(20, 60, 600, 300);
  ASSERT_TRUE(WaitFor([&] { return GreenPixels(x.Screen(), canvas) == canvas.width() * canvas.height(); }, 10000));

  ASSERT_TRUE(ChooseFile(x, window, folder / "DeckShoe" / "Sample.Cards"));
  // Cards now cover most of the canvas, once the program has laid them all out.
  ASSERT_TRUE(x.WaitUntilIdle(60000)) << "the program did not settle";
  EXPECT_LT(GreenPixels(x.Screen(), canvas), canvas.width() * canvas.height() / 4) << "no cards were drawn";
  forms::testing::SaveScreenshot(x.Screen(), "palvuren_xvfb");

  x.Keys(window, "ctrl+q");
  ASSERT_TRUE(x.Program().waitForFinished(60000)) << "the program did not end";
  EXPECT_EQ(x.Program().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(x.Program().exitCode(), 0);
}

TEST(Program, ACutFileChosenAfterTheSampleIsNamedInABoxAndTheCardsStay) {
  if (!XServerSession::Available()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
  rt::testing::TempStartFolder start("palvuren");
  const fs::path folder = LayOutWorkFolder(start);
  const std::string sample = start.ReadFile("Orvane/DeckShoe/Sample.Cards");
  start.WriteFile("Orvane/DeckShoe/Cut.Cards", sample.substr(0, 100));
  XServerSession x;
  const QString window = OpenViewer(x, start, folder);
  ASSERT_FALSE(window.isEmpty()) << "the window did not open";
  const QRect canvas(20, 60, 600, 300);
  ASSERT_TRUE(ChooseFile(x, window, folder / "DeckShoe" / "Sample.Cards"));
  // The program lays the cards out one by one once the dialog has gone, and waits for
  // input again only when the last lies in its place. Until then the canvas may show any
  // stage of it, or what the dialog left there, for as long as a busy machine holds it up.
  ASSERT_TRUE(x.WaitUntilIdle(60000)) << "the program did not settle";
  const QImage cards = x.Screen().copy(canvas);
  ASSERT_LT(GreenPixels(cards, cards.rect()), canvas.width() * canvas.height() / 4) << "no cards were drawn";

  ASSERT_TRUE(ChooseFile(x, window, folder / "DeckShoe" / "Cut.Cards"));
  ASSERT_TRUE(WaitFor([&] { return ViewerWindows(x) == 2; }, 30000)) << "no box came";
  ASSERT_TRUE(x.WaitUntilIdle(60000)) << "the program did not settle";
  forms::testing::SaveScreenshot(x.Screen(), "palvuren_xvfb_cut_file");
  x.XDo({"key", "--clearmodifiers", "Return"});
  EXPECT_TRUE(WaitFor([&] { return ViewerWindows(x) == 1; }, 30000)) << "the box did not close";
  // Where the box stood is painted again in its own time; the cards come back unchanged.
  EXPECT_TRUE(WaitFor([&] { return x.Screen().copy(canvas) == cards; }, 30000))
      << "the canvas no longer shows the sample's cards";

  x.Keys(window, "ctrl+q");
  ASSERT_TRUE(x.Program().waitForFinished(60000)) << "the program did not end";
  EXPECT_EQ(x.Program().exitCode(), 0);
}

TEST(Program, AFileCutInHalfShowsItsHalfUnderABoxThatSaysSo) {
  if (!XServerSession::Available()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
  rt::testing::TempStartFolder start("palvuren");
  const fs::path folder = LayOutWorkFolder(start);
  const std::string sample = start.ReadFile("Orvane/DeckShoe/Sample.Cards");
  // The header and the first 156 of its 312 cards.
  start.WriteFile("Orvane/DeckShoe/Halved.Cards", sample.substr(0, sample.size() - 156 * 132));
  XServerSession x;
  const QString window = OpenViewer(x, start, folder);
  ASSERT_FALSE(window.isEmpty()) << "the window did not open";
  const QRect canvas(20, 60, 600, 300);
  ASSERT_TRUE(WaitFor([&] { return GreenPixels(x.Screen(), canvas) == canvas.width() * canvas.height(); }, 10000));

  ASSERT_TRUE(ChooseFile(x, window, folder / "DeckShoe" / "Halved.Cards"));
  ASSERT_TRUE(WaitFor([&] { return ViewerWindows(x) == 2; }, 30000)) << "no box came";
  ASSERT_TRUE(x.WaitUntilIdle(60000)) << "the program did not settle";
  // The box stands below the cards the file gave: three rows of 52.
  const QRect rows(20, 60, 600, 150);
  EXPECT_LT(GreenPixels(x.Screen(), rows), rows.width() * rows.height() / 4) << "no cards were drawn";
  forms::testing::SaveScreenshot(x.Screen(), "palvuren_xvfb_half_file");
  x.XDo({"key", "--clearmodifiers", "Return"});
  EXPECT_TRUE(WaitFor([&] { return ViewerWindows(x) == 1; }, 30000)) << "the box did not close";

  x.Keys(window, "ctrl+q");
  ASSERT_TRUE(x.Program().waitForFinished(60000)) << "the program did not end";
  EXPECT_EQ(x.Program().exitCode(), 0);
}

TEST(Program, WithoutDeckShoeCtrlIOpensNoDialogAndABoxNamesTheFolder) {
  if (!XServerSession::Available()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
  rt::testing::TempStartFolder start("palvuren");
  const fs::path folder = LayOutWorkFolder(start);
  fs::remove_all(folder / "DeckShoe");
  XServerSession x;
  const QString window = OpenViewer(x, start, folder);
  ASSERT_FALSE(window.isEmpty()) << "the window did not open";

  x.Keys(window, "ctrl+i");
  ASSERT_TRUE(WaitFor([&] { return ViewerWindows(x) == 2; }, 30000)) << "no box came";
  ASSERT_TRUE(x.WaitUntilIdle(60000)) << "the program did not settle";
  EXPECT_TRUE(OpenDialog(x).isEmpty()) << "a file dialog opened";
  forms::testing::SaveScreenshot(x.Screen(), "palvuren_xvfb_no_deckshoe");
  x.XDo({"key", "--clearmodifiers", "Return"});
  EXPECT_TRUE(WaitFor([&] { return ViewerWindows(x) == 1; }, 30000)) << "the box did not close";

  x.Keys(window, "ctrl+q");
  ASSERT_TRUE(x.Program().waitForFinished(60000)) << "the program did not end";
  EXPECT_EQ(x.Program().exitCode(), 0);
}

TEST(Program, AFolderThatCannotBeSelectedEndsWithStatusTwo) {
  rt::testing::TempStartFolder start("palvuren");
  QProcess p;
  p.setWorkingDirectory(QString::fromStdString(start.Path().string()));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p.setProcessEnvironment(env);
  p.start(PALVUREN_PROGRAM, {"C:,\\No\\Such", "Folder/x"});
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 2);
  const QString err = QString::fromLocal8Bit(p.readAllStandardError());
  EXPECT_TRUE(err.contains("76")) << err.toStdString();
  EXPECT_TRUE(err.contains("\\No\\Such Folder")) << err.toStdString();
}

}  // namespace
