// The real program under an X server of its own, driven by key presses as a user would:
// it opens, runs a card file through the machine, shows the shoe in the card-shoe
// viewer, and closes cleanly; a cut card file is named in a box.
#include <gtest/gtest.h>

#include <QThread>
#include <filesystem>
#include <string>

#include "screenshot.h"
#include "testsupport.h"
#include "xserver.h"

namespace {

namespace fs = std::filesystem;
using forms::testing::WaitFor;
using forms::testing::XServerSession;

// The start folder as the build lays it out beside the program: DeckShoe, Stuff and
// Messages.Bjf.
void LayOutStartFolder(rt::testing::TempStartFolder& start) {
  fs::copy(GASTROVE_DECKSHOE, start.Path() / "DeckShoe", fs::copy_options::recursive);
  fs::copy(GASTROVE_STUFF, start.Path() / "Stuff", fs::copy_options::recursive);
  fs::copy_file(GASTROVE_MESSAGES, start.Path() / "Messages.Bjf");
}

TEST(Program, OpensRunsACardFileShowsTheShoeAndClosesCleanly) {
  if (!XServerSession::Available()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
  rt::testing::TempStartFolder start("gastrove");
  LayOutStartFolder(start);
  XServerSession x;
  ASSERT_TRUE(x.Start(start.MakeFolder("framebuffer")));
  ASSERT_TRUE(x.StartProgram(GASTROVE_PROGRAM, {}, start.Path(), start.Path()));

  const QString window = x.FindWindow("Mechanism Tester", 60000);
  ASSERT_FALSE(window.isEmpty()) << "the main window did not open";

  x.Keys(window, "ctrl+v");   // no waits between the animation's steps
  x.Keys(window, "ctrl+F4");  // the 4-deck file
  x.Keys(window, "alt+s");    // to the shelves
  // To the shoe, once the shelves are loaded and the button takes the key.
  const fs::path saved = start.Path() / "DeckShoe" / "KingShuffler.Cards";
  ASSERT_TRUE(WaitFor(
      [&] {
        if (fs::exists(saved) && fs::file_size(saved) == 25u + 132u * 208u) return true;
        x.Keys(window, "alt+c");
        QThread::msleep(500);
        return false;
      },
      180000))
      << "KingShuffler.Cards was not written";
  QThread::msleep(1000);
  x.Keys(window, "alt+d");  // the viewer shows the shoe
  const QString viewer = x.FindWindow("Card-Shoe Viewer", 30000);
  EXPECT_FALSE(viewer.isEmpty()) << "the viewer did not open";
  x.Keys(window, "ctrl+a");
  const QString about = x.FindWindow("About the Shelf Shuffler", 30000);
  EXPECT_FALSE(about.isEmpty()) << "the About box did not open";
  QThread::msleep(500);

  QImage shot = x.Screen();
  EXPECT_FALSE(shot.isNull());
  forms::testing::SaveScreenshot(shot, "gastrove_xvfb");

  x.Keys(window, "ctrl+q");
  ASSERT_TRUE(x.Program().waitForFinished(60000)) << "the program did not end";
  EXPECT_EQ(x.Program().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(x.Program().exitCode(), 0);
}

TEST(Program, ACutFourDeckFileFillsTheHopperUnderABoxThatSaysSo) {
  if (!XServerSession::Available()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
  rt::testing::TempStartFolder start("gastrove");
  LayOutStartFolder(start);
  // The header and the first 104 of the file's 209 cards.
  const std::string four = start.ReadFile("DeckShoe/King4DeckOrder1.Cards");
  start.WriteFile("DeckShoe/King4DeckOrder1.Cards", four.substr(0, four.size() - 105 * 132));
  XServerSession x;
  ASSERT_TRUE(x.Start(start.MakeFolder("framebuffer")));
  ASSERT_TRUE(x.StartProgram(GASTROVE_PROGRAM, {}, start.Path(), start.Path()));
  const QString window = x.FindWindow("Mechanism Tester", 60000);
  ASSERT_FALSE(window.isEmpty()) << "the main window did not open";
  QThread::msleep(500);

  // The box has the window's caption: a second window of that name.
  auto windows = [&] {
    return x.XDo({"search", "--onlyvisible", "--name", "Mechanism Tester"}).split('\n', Qt::SkipEmptyParts).size();
  };
  x.Keys(window, "ctrl+F4");
  ASSERT_TRUE(WaitFor([&] { return windows() == 2; }, 30000)) << "no box came";
  QThread::msleep(500);
  forms::testing::SaveScreenshot(x.Screen(), "gastrove_xvfb_cut_file");
  x.XDo({"key", "--clearmodifiers", "Return"});
  EXPECT_TRUE(WaitFor([&] { return windows() == 1; }, 30000)) << "the box did not close";

  x.Keys(window, "ctrl+q");
  ASSERT_TRUE(x.Program().waitForFinished(60000)) << "the program did not end";
  EXPECT_EQ(x.Program().exitCode(), 0);
}

}  // namespace
