// The open and save prompts on a scripted common dialog, the help documents on a
// recording document service, and the player-file box through the shared-window seam.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "Library.h"
#include "rt/commondialog.h"
#include "rt/document.h"
#include "rt/path.h"
#include "wystrel/wystrel.h"
#include "wystrel_test_support.h"

namespace wystrel {
namespace {

using testing::DiskTest;
using testing::ErrorOf;
namespace fs = std::filesystem;

// Creates DeckShoe, installs the scripted dialog service so no real window opens, and turns
// CancelError on so Cancel raises inside the prompts.
struct PromptTest : DiskTest {
  PromptTest() {
    folder.MakeFolder("DeckShoe");
    rt::InstallCommonDialogs(dialogs);
    dialog->CancelError(true);
  }
  // dialogs scripts the user's answer and records each request shown; dialog is the common dialog
  // object the prompts configure.
  std::shared_ptr<rt::ScriptedCommonDialogService> dialogs = std::make_shared<rt::ScriptedCommonDialogService>();
  std::shared_ptr<rt::CommonDialog> dialog = std::make_shared<rt::CommonDialog>();
  EmbeddedDiskIO io;
};

using PromptFn = std::string (EmbeddedDiskIO::*)(const std::string&, const std::shared_ptr<rt::CommonDialog>&);

// Each prompt sets its own filter, selects entry 2 (its specific file type), starts in the folder
// named relative to rt's current folder, returns the chosen path, and restores the folder.
TEST_F(PromptTest, EachPromptShowsItsFilterWithTheSecondEntrySelectedInTheFolder) {
  struct Case {
    PromptFn prompt;
    const char* filter;
    rt::FileDialogKind kind;
  };
  using K = rt::FileDialogKind;
  const Case cases[] = {
      {&EmbeddedDiskIO::PromptForACARDSFile, "All Files (*.*)|*.*|.CARDS Files|*.Cards|", K::Open},
      {&EmbeddedDiskIO::PromptForACARDSDEALTFile, "All Files (*.*)|*.*|.CARDSDEALT Files|*.CardsDealt|", K::Open},
      {&EmbeddedDiskIO::PromptForACARDSSaveFile, "All Files (*.*)|*.*|.CARDS Files|*.Cards|", K::Save},
      {&EmbeddedDiskIO::PromptForAnSDFFile, "All Files (*.*)|*.*|.SDF Files|*.Sdf|", K::Open},
      {&EmbeddedDiskIO::PromptForASHOFile, "All Files (*.*)|*.*|.SHO Files|*.Sho|", K::Open},
      {&EmbeddedDiskIO::PromptForASHOEFile, "All Files (*.*)|*.*|.SHOE Files|*.Shoe|", K::Open},
      {&EmbeddedDiskIO::PromptForASHOTFile, "All Files (*.*)|*.*|.SHOT Files|*.Shot|", K::Open},
  };
  const fs::path deckShoe = folder.Path() / "DeckShoe";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    const std::string chosen = (deckShoe / "Chosen.x").string();
    dialogs->Choose(chosen);
    // Reset first so that the prompt's own setting of 2 is what gets observed.
    dialog->FilterIndex(0);
    // "\\DeckShoe" is resolved under rt's current folder, the test folder.
    EXPECT_EQ((io.*c.prompt)("\\DeckShoe", dialog), chosen);
    EXPECT_EQ(rt::CurDir(), folder.Path());  // restored
    EXPECT_EQ(dialog->Filter(), c.filter);
    EXPECT_EQ(dialog->FilterIndex(), 2);
    const rt::FileDialogRequest& shown = dialogs->Shown().back();
    EXPECT_EQ(shown.kind, c.kind);
    // The request carries the entries parsed from the same filter string the dialog holds.
    EXPECT_EQ(shown.filters, rt::ParseFileFilter(c.filter));
    EXPECT_EQ(shown.filterIndex, 2);
    EXPECT_EQ(shown.startFolder, deckShoe);
  }
  // One dialog was shown per prompt.
  EXPECT_EQ(dialogs->Shown().size(), 7u);
}

// The save prompt sets InitDir to the switched folder plus "\\DeckShoe" again; the dialog starts
// in DeckShoe while no nested DeckShoe exists, and in the nested one once it does.
TEST_F(PromptTest, TheSavePromptNamesDeckShoeTwiceAndStartsInTheSwitchedFolder) {
  dialogs->Cancel();
  EXPECT_EQ(io.PromptForACARDSSaveFile("\\DeckShoe", dialog), "");
  EXPECT_EQ(dialog->InitDir(), (folder.Path() / "DeckShoe").string() + "\\DeckShoe");
  EXPECT_EQ(dialogs->Shown().back().startFolder, folder.Path() / "DeckShoe");
  // Where DeckShoe holds a DeckShoe of its own, the dialog starts there.
  folder.MakeFolder("DeckShoe/DeckShoe");
  io.PromptForACARDSSaveFile("\\DeckShoe", dialog);
  EXPECT_EQ(dialogs->Shown().back().startFolder, folder.Path() / "DeckShoe" / "DeckShoe");
}

TEST_F(PromptTest, ErrorsEndThePromptWithTheFolderRestoredAndNothingRaised) {
  // A dialog that raises on Cancel: nothing chosen, and the next prompt is as the first.
  dialog->FileName("earlier.Cards");
  dialogs->Cancel();
  // The raised Cancel is caught inside the prompt, which returns empty text and restores the
  // folder.
  EXPECT_EQ(io.PromptForASHOFile("\\DeckShoe", dialog), "");
  EXPECT_EQ(rt::CurDir(), folder.Path());
  dialogs->Choose("again.Sho");
  EXPECT_EQ(io.PromptForASHOFile("\\DeckShoe", dialog), "again.Sho");
  // The cancelled prompt left nothing behind that moves the next prompt's start folder.
  EXPECT_EQ(dialogs->Shown()[0].startFolder, dialogs->Shown()[1].startFolder);

  // A folder that is missing: no dialog at all.
  EXPECT_EQ(io.PromptForACARDSFile("\\NoSuchFolder", dialog), "");
  // A missing folder ends the prompt before any dialog, so the count below stays at 2.
  EXPECT_EQ(rt::CurDir(), folder.Path());
  EXPECT_EQ(dialogs->Shown().size(), 2u);

  // No dialog object.
  EXPECT_EQ(io.PromptForAnSDFFile("\\DeckShoe", nullptr), "");
  // A null dialog also yields empty text with the folder restored.
  EXPECT_EQ(rt::CurDir(), folder.Path());
}

// Without CancelError, Cancel leaves the dialog's FileName in place and the prompt returns it; a
// fresh dialog's name is empty.
TEST_F(PromptTest, ADialogThatDoesNotRaiseOnCancelHandsBackItsNameUnchanged) {
  dialog->CancelError(false);
  dialog->FileName("earlier.Cards");
  dialogs->Cancel();
  EXPECT_EQ(io.PromptForACARDSFile("\\DeckShoe", dialog), "earlier.Cards");
  dialogs->Cancel();
  EXPECT_EQ(io.PromptForACARDSFile("\\DeckShoe", std::make_shared<rt::CommonDialog>()), "");
}

// SwitchFolder moves rt's current folder but not the process's; SwitchFolderBack with no earlier
// switch, or a switch to a missing folder, raises PathNotFound.
TEST_F(DiskTest, SwitchFolderMovesRtsCurrentFolderOnlyAndBackNeedsAnEarlierSwitch) {
  folder.MakeFolder("Players");
  const fs::path process = fs::current_path();
  EmbeddedDiskIO io;
  EXPECT_EQ(ErrorOf([&] { io.SwitchFolderBack(); }), rt::err::PathNotFound);
  // The lowercase name still lands in "Players".
  io.SwitchFolder("\\players");
  EXPECT_EQ(rt::CurDir(), folder.Path() / "Players");
  EXPECT_EQ(fs::current_path(), process);
  io.SwitchFolderBack();
  EXPECT_EQ(rt::CurDir(), folder.Path());
  // A failed switch leaves the folder where it was.
  EXPECT_EQ(ErrorOf([&] { io.SwitchFolder("\\Missing"); }), rt::err::PathNotFound);
  EXPECT_EQ(rt::CurDir(), folder.Path());
}

// ---------------------------------------------------------------- help documents

TEST_F(DiskTest, ThePopupsHandEachDocumentAndItsFolderToTheDesktop) {
  // The recording service captures each open request instead of launching anything.
  auto docs = std::make_shared<rt::RecordingDocumentService>();
  rt::InstallDocuments(docs);
  folder.MakeFolder("Learn");
  auto fileSystem = std::make_shared<FileControl>();
  // Only OrvaneDirectoryPath is set; every popup builds its document path from it.
  fileSystem->OrvaneDirectoryPath(folder.Path().string());
  // The shell keeps the two objects it is given; the temporary EmbeddedDiskIO is not kept.
  auto shell = EmbeddedDiskIO().new_ShellLogicObject(std::make_shared<FileIoObject>(), fileSystem);
  EXPECT_EQ(shell->FileSystem(), fileSystem);
  ASSERT_NE(shell->FileIO(), nullptr);
  shell->BasicStrategyPopup();
  shell->ElectronicManualPopup();
  shell->ReadMEFilePopup();
  // Each request pairs a document with its working folder: BasicStrategy.html sits under Learn,
  // the manual and read-me in the base folder.
  const std::vector<rt::DocumentRequest> expected = {
      {folder.Path() / "Learn" / "BasicStrategy.html", folder.Path() / "Learn"},
      {folder.Path() / "Manual.Doc", folder.Path()},
      {folder.Path() / "ReadME.Doc", folder.Path()},
  };
  EXPECT_EQ(docs->Opened(), expected);
}

// Each popup raises ObjectNotSet when either the FileControl or the FileIoObject is missing, and
// opens nothing.
TEST_F(DiskTest, ThePopupsNeedBothObjects) {
  auto docs = std::make_shared<rt::RecordingDocumentService>();
  rt::InstallDocuments(docs);
  ShellLogicObject shell;
  EXPECT_EQ(ErrorOf([&] { shell.ReadMEFilePopup(); }), rt::err::ObjectNotSet);
  shell.FileSystem(std::make_shared<FileControl>());
  EXPECT_EQ(ErrorOf([&] { shell.BasicStrategyPopup(); }), rt::err::ObjectNotSet);
  // InitializeYourselfWith sets both objects at once, so the null second argument drops the
  // FileControl set just above.
  shell.InitializeYourselfWith(std::make_shared<FileIoObject>(), nullptr);
  EXPECT_EQ(ErrorOf([&] { shell.ElectronicManualPopup(); }), rt::err::ObjectNotSet);
  EXPECT_TRUE(docs->Opened().empty());
}

// ---------------------------------------------------------------- player-file box

// A window that records what it was handed and answers as a user would.
struct RecordingFileBox : FileBoxWindow {
  // One Log is shared by the test and each window the maker builds, so the test sees what happened
  // in windows it never holds.
  struct Log {
    std::string caption = "File I/O (Open/Close) Box";
    std::vector<std::string> calls;
    std::shared_ptr<FileControl> fileSystem;
    std::shared_ptr<FileIoObject> fileIO;
    std::string choose;  // the name the user picks in the shown window
  };
  explicit RecordingFileBox(std::shared_ptr<Log> l) : log(std::move(l)) {}
  std::string Caption() const override { return log->caption; }
  void Caption(const std::string& v) override {
    log->caption = v;
    log->calls.push_back("Caption " + v);
  }
  // Records the two objects, plus the open/close folder, pattern and file name as they stand when
  // the window is prepared.
  void SetDirectoryPathUsing(const std::shared_ptr<FileControl>& fs, const std::shared_ptr<FileIoObject>& io) override {
    log->fileSystem = fs;
    log->fileIO = io;
    log->calls.push_back("SetDirectoryPathUsing " + fs->OpenCloseDirectoryPath() + " " + fs->OpenCloseFilePattern() +
                         " [" + fs->OpenCloseFileName() + "]");
  }
  // Acts as the user: with a name to choose, stores the folder's directory name plus that name as
  // the chosen file; otherwise leaves it as prepared.
  void ShowModally() override {
    log->calls.push_back("ShowModally");
    if (!log->choose.empty())
      log->fileSystem->OpenCloseFileName(log->fileIO->getDirectoryName(log->fileSystem->OpenCloseDirectoryPath()) +
                                         log->choose);
  }
  // The window's own file-name text is not used by these tests.
  std::string strFileName() const override { return ""; }
  void strFileName(const std::string&) override {}
  std::shared_ptr<Log> log;
};

// Installs a maker that builds recording windows over the shared log; the destructor removes it,
// so later tests run without a window.
struct PlayerBoxTest : DiskTest {
  PlayerBoxTest() {
    SetFileBoxWindowMaker([l = log] { return std::make_unique<RecordingFileBox>(l); });
  }
  ~PlayerBoxTest() override { SetFileBoxWindowMaker(nullptr); }
  std::shared_ptr<RecordingFileBox::Log> log = std::make_shared<RecordingFileBox::Log>();
};

// Flag 1 captions the box "Save Player", flag 2 "Restore Player"; either way it opens on the
// Players folder with *.PLA, the previous name cleared, and the choice lands in the library's own
// FileControl.
TEST_F(PlayerBoxTest, ThePlayerBoxOpensInThePlayersFolderOnPlaFilesWithItsCaption) {
  FileIoObject io;
  FileControl& own = detail::LibraryFileControl();
  // A stale name shows the box is handed an empty name, the bracketed part of the expected log
  // line.
  own.OpenCloseFileName("stale");
  log->choose = "Joe.PLA";
  io.OpenPlayerDirectory(1);
  const std::string players = folder.Path().string() + "\\Players";
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Caption Save Player",
                                                  "SetDirectoryPathUsing " + players + " *.PLA []", "ShowModally"}));
  EXPECT_EQ(log->fileSystem.get(), &own);  // the library's own FileControl
  // The expected name shows getDirectoryName adds the trailing backslash before "Joe.PLA".
  EXPECT_EQ(own.OpenCloseFileName(), players + "\\Joe.PLA");

  log->calls.clear();
  log->choose.clear();
  io.OpenPlayerDirectory(2);
  EXPECT_EQ(log->calls.front(), "Caption Restore Player");
  // With nothing chosen, the name stays as cleared before showing.
  EXPECT_EQ(own.OpenCloseFileName(), "");  // nothing chosen
  // Any flag other than 1 or 2 skips the Caption call.
  for (int16_t flag : {0, 3, -1}) {
    log->calls.clear();
    io.OpenPlayerDirectory(flag);
    // Only SetDirectoryPathUsing and ShowModally are logged.
    EXPECT_EQ(log->calls.size(), 2u) << flag;  // the caption stays
    // The caption set by the flag-2 call persists on the shared box.
    EXPECT_EQ(SharedFileBox().Caption(), "Restore Player");
  }
}

// With no maker installed the box runs headless: the caption and pattern are still set, the
// file-name text is "Select a File", and the stale name is cleared with nothing chosen.
TEST_F(DiskTest, WithoutAWindowThePlayerBoxIsHeadlessAndChoosesNothing) {
  FileIoObject io;
  detail::LibraryFileControl().OpenCloseFileName("stale");
  io.OpenPlayerDirectory(2);
  EXPECT_EQ(SharedFileBox().Caption(), "Restore Player");
  EXPECT_EQ(SharedFileBox().strFileName(), "Select a File");
  EXPECT_EQ(detail::LibraryFileControl().OpenCloseFileName(), "");
  EXPECT_EQ(detail::LibraryFileControl().OpenCloseFilePattern(), "*.PLA");
}

}  // namespace
}  // namespace wystrel
