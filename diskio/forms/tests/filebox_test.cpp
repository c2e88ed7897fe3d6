// The file box dialog, driven as a user drives it while it is shown modally: offscreen,
// with scripted message boxes and screen, in a fresh start folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Library.h"
#include "forms/commandbutton.h"
#include "designtest.h"
#include "harrowel/TextConstants.h"
#include "rt/error.h"
#include "rt/msgbox.h"
#include "rt/path.h"
#include "rt/screen.h"
#include "screenshot.h"
#include "testsupport.h"
#include "wystrel/FileBox.h"
#include "wystrel/newFileBoxScreen.h"

namespace wystrel {
namespace {

namespace fs = std::filesystem;
using forms::testing::Child;
using rt::testing::ErrorOf;
using Strings = std::vector<std::string>;

// What the test sees of a box.
struct Parts {
  // Binds references to the box's controls by their design names, so a Parts must not outlive its
  // box; WhileShown builds a new one for each showing.
  explicit Parts(FileBox& b)
      : box(b),
        name(Child<forms::TextBox>(b, "txtFileName")),
        description(Child<forms::TextBox>(b, "txtDescription")),
        files(Child<forms::FileListBox>(b, "filFiles")),
        folders(Child<forms::DirListBox>(b, "dirDirectory")),
        drives(Child<forms::DriveListBox>(b, "drvDrive")),
        types(Child<forms::ComboBox>(b, "cboFileType")),
        descriptor(Child<forms::Label>(b, "lblDescriptor")),
        dirName(Child<forms::Label>(b, "lblDirName")),
        ok(Child<forms::CommandButton>(b, "cmdOK")),
        cancel(Child<forms::CommandButton>(b, "cmdCancel")) {}

  // Reads the file list in its own order through List, which the tests compare with lists such as
  // Alpha.CDF before beta.cdf.
  Strings Listed() const {
    Strings v;
    for (int16_t i = 0; i < files.ListCount(); ++i) v.push_back(files.List(i));
    return v;
  }
  // Finds the row whose text equals file exactly and returns its center in viewport coordinates,
  // as the QTest mouse calls need; a name not listed throws, so the test fails instead of clicking
  // empty space.
  QPoint At(const std::string& file) const {
    for (int i = 0; i < files.count(); ++i)
      if (files.List(static_cast<int16_t>(i)) == file) return files.visualItemRect(files.item(i)).center();
    throw std::runtime_error("not listed: " + file);
  }
  void Click(const std::string& file) { QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, At(file)); }
  // The single click selects the row first, as a real double click would, before the double click
  // runs OK.
  void DoubleClick(const std::string& file) {
    QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, At(file));
    QTest::mouseDClick(files.viewport(), Qt::LeftButton, {}, At(file));
  }
  // Clicking into the name box clears the prompt, so the typed text replaces "Select a File"
  // instead of being added to it.
  void Type(const std::string& text) {
    QTest::mouseClick(&name, Qt::LeftButton);
    QTest::keyClicks(&name, QString::fromStdString(text));
  }

  FileBox& box;
  forms::TextBox& name;
  forms::TextBox& description;
  forms::FileListBox& files;
  forms::DirListBox& folders;
  forms::DriveListBox& drives;
  forms::ComboBox& types;
  forms::Label& descriptor;
  forms::Label& dirName;
  forms::CommandButton& ok;
  forms::CommandButton& cancel;
};

// Runs first: the library starts while the fixture's members are made, in a start folder
// without a message file, and its fatal box must find a script to answer it.
struct QuietStart : ::testing::Test {
  // The body runs after folder exists but before any FileBoxTest member is made, so a box raised
  // while those members start the library goes to this script and not to boxes.
  QuietStart() { rt::InstallMessageBoxes(std::make_shared<rt::ScriptedMessageBoxService>()); }
  // Being a base member, it is built before every FileBoxTest member and destroyed after them all.
  rt::testing::TempStartFolder folder;
};

struct FileBoxTest : QuietStart {
  FileBoxTest() {
    // From here on, every message box the tests check lands in boxes.
    rt::InstallMessageBoxes(boxes);
    rt::InstallScreen(screen);
    // Casinos holds two CDF names that differ in case, plus one each of ENV, Player and txt, so
    // patterns can be checked by count: "*.CDF" lists 2 and "*.*" lists 5.
    for (const char* f : {"Alpha.CDF", "beta.cdf", "Gamma.ENV", "Joe.Player", "Notes.txt"}) folder.WriteFile(std::string("Casinos/") + f, "x");
    folder.WriteFile("Players/Ann.PLA", "x");
    folder.WriteFile("Players/Bob.PLA", "x");
    // The txt file next to the two PLA files must be hidden by the "*.PLA" pattern.
    folder.WriteFile("Players/Notes.txt", "x");
    // A folder with a dot in its name, used to show that the extension is judged on the file name
    // and not on the folder.
    folder.MakeFolder("my.casinos");
    casinos = (folder.Path() / "Casinos").string();
    // The folder and pattern set on the file system are what the box opens on, so both must be set
    // before SetDirectoryPathUsing reads them.
    fileSystem->OpenCloseDirectoryPath(casinos);
    fileSystem->OpenCloseFilePattern("*.CDF");
    // As a host does before showing: the folder list opens where the file system says.
    screenBox.SetDirectoryPathUsing(fileSystem, fileIO);
    // Taken as a baseline, so Beeps counts only beeps made during the test body.
    beepsBefore = rt::BeepCount();
  }
  int64_t Beeps() const { return rt::BeepCount() - beepsBefore; }

  // Runs `act` on the box once it shows modally and is active; a box that act leaves
  // open is hidden afterwards, and the answer says so.
  bool WhileShown(const std::function<void()>& show, const std::function<void(Parts&)>& act) {
    bool stayedOpen = false;
    // singleShot(0) queues the lambda; it runs in the modal loop that show() starts, so act works
    // on the box while show() is still blocked.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<FileBox*>(QApplication::activeModalWidget());
      // Hiding every FileBox lets a blocked show() return, so the test fails instead of hanging.
      if (!box) {
        ADD_FAILURE() << "no modal file box";
        for (FileBox* b : qApp->findChildren<FileBox*>()) b->hide();
        return;
      }
      // Keyboard events reach the box only once its window is active.
      EXPECT_TRUE(QTest::qWaitForWindowActive(box));
      Parts parts(*box);
      act(parts);
      // A box left visible would keep show() blocked; hiding it ends the modal loop, and
      // stayedOpen reports it.
      if (box->isVisible()) {
        stayedOpen = true;
        box->hide();
      }
    });
    // Blocks until the box is hidden or closed; the references the lambda captured stay valid
    // because it runs inside this call.
    show();
    return stayedOpen;
  }
  bool ShowForCDF(const std::function<void(Parts&)>& act) {
    return WhileShown([&] { screenBox.ShowYourSelfForCDFFiles(fileSystem, fileIO); }, act);
  }
  Strings BoxTexts() const {
    Strings v;
    // The "title: text" form matches the expected strings used in the tests.
    for (const auto& b : boxes->Shown()) v.push_back(b.title + ": " + b.text);
    return v;
  }

  std::shared_ptr<rt::ScriptedMessageBoxService> boxes = std::make_shared<rt::ScriptedMessageBoxService>();
  // A scripted 1024 by 768 screen that also records each pointer set, checked later through
  // PointersSet.
  std::shared_ptr<rt::ScriptedScreenService> screen = std::make_shared<rt::ScriptedScreenService>(1024, 768);
  std::shared_ptr<FileControl> fileSystem = std::make_shared<FileControl>();
  std::shared_ptr<FileIoObject> fileIO = std::make_shared<FileIoObject>();
  // The Show calls display its own FileBox, while its Caption and strFileName read the shared box.
  newFileBoxScreen screenBox;
  std::string casinos;
  // Read only by Beeps, which subtracts it from the current beep count.
  int64_t beepsBefore = 0;
};

// ---------------------------------------------------------------- showing

TEST_F(FileBoxTest, ShowingForCasinoFilesListsThemUnderItsCaptionWithThePromptAndOKOff) {
  // With nothing clicked, the name box holds the prompt, and OK stays off until a real name
  // appears.
  bool stayed = ShowForCDF([&](Parts& p) {
    EXPECT_EQ(p.box.Caption(), "Casino Selection");
    EXPECT_EQ(p.Listed(), (Strings{"Alpha.CDF", "beta.cdf"}));
    EXPECT_EQ(p.files.Pattern(), "*.CDF");
    EXPECT_EQ(p.folders.Path(), casinos);
    EXPECT_EQ(p.dirName.Caption(), casinos);
    EXPECT_EQ(p.descriptor.Caption(), "Casino");
    EXPECT_EQ(p.name.Text(), "Select a File");
    EXPECT_FALSE(p.ok.isEnabled());
    // Four types in a fixed order; the CDF box picks index 1.
    ASSERT_EQ(p.types.ListCount(), 4);
    EXPECT_EQ(p.types.ListIndex(), 1);
    EXPECT_EQ((Strings{p.types.List(0), p.types.List(1), p.types.List(2), p.types.List(3)}),
              (Strings{"All files (*.*)", "CasinoDescriptor Files (*.Cdf)", "Environment Files (*.Env)",
                       "Player History Files (*.Player)"}));
    // Changing the type index changes the pattern at once: "*.*" lists all five Casinos files.
    p.types.ListIndex(0);
    EXPECT_EQ(p.Listed().size(), 5u);
    p.types.ListIndex(3);  // "*.Player", not the player box's "*.PLA"
    EXPECT_EQ(p.Listed(), Strings{"Joe.Player"});
    EXPECT_EQ(screen->PointersSet(), (std::vector<int16_t>{1, 0}));  // arrow, then default on activation
  });
  EXPECT_TRUE(stayed);
}

TEST_F(FileBoxTest, EachKindSelectsItsTypeAndDescriptionLabel) {
  struct Case {
    int32_t kind;
    const char* pattern;
    const char* label;
  };
  // Kinds 0, 2 and 3 are checked here, and kind 1 by the test above; kind 2 takes the ENV pattern
  // but keeps the Casino label.
  const Case cases[] = {{0, "*.*", ""}, {2, "*.ENV", "Casino"}, {3, "*.Player", "Player"}};
  for (const Case& c : cases) {
    WhileShown([&] { screenBox.ShowYourSelfModallyUsingA(fileSystem, fileIO, c.kind, "Kind"); },
               [&](Parts& p) {
                 EXPECT_EQ(p.files.Pattern(), c.pattern) << c.kind;
                 EXPECT_EQ(p.descriptor.Caption(), c.label) << c.kind;
               });
  }
  // Each of -1, 4 and 6 raises InvalidPropertyValue before any box goes modal, which is why no box
  // is active afterwards.
  for (int32_t bad : {-1, 4, 6}) {
    EXPECT_EQ(ErrorOf([&] { screenBox.ShowYourSelfModallyUsingA(fileSystem, fileIO, bad, "Bad"); }),
              rt::err::InvalidPropertyValue);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

// ---------------------------------------------------------------- OK

TEST_F(FileBoxTest, OKWithASelectedFileHandsBackTheFolderAndItsName) {
  ShowForCDF([&](Parts& p) {
    // A click copies the bare name into the name box, the box's selection and the file system, and
    // turns OK on; the count is the two CDF files.
    p.Click("beta.cdf");
    EXPECT_EQ(p.name.Text(), "beta.cdf");
    EXPECT_EQ(p.box.SelectedFileName(), "beta.cdf");
    EXPECT_EQ(fileSystem->OpenCloseFileName(), "beta.cdf");  // the bare name, until OK
    EXPECT_EQ(fileSystem->OpenCloseFileCount(), 2);
    EXPECT_TRUE(p.ok.isEnabled());
    QTest::mouseClick(&p.description, Qt::LeftButton);
    QTest::keyClicks(&p.description, "The Strip");
    // OK hides the box, stores the folder joined to the name, and passes the description to
    // PlayingLogDirectory.
    QTest::mouseClick(&p.ok, Qt::LeftButton);
    EXPECT_FALSE(p.box.isVisible());
  });
  // The stored name keeps the backslash join; ResolvePath turns it into a real path on this
  // platform.
  EXPECT_EQ(fileSystem->OpenCloseFileName(), casinos + "\\beta.cdf");
  EXPECT_EQ(rt::ResolvePath(fileSystem->OpenCloseFileName()), fs::path(casinos) / "beta.cdf");
  EXPECT_EQ(fileSystem->PlayingLogDirectory(), "The Strip");  // the casino's description
}

TEST_F(FileBoxTest, ATypedNameGetsThePatternsExtensionEvenInAFolderWithADot) {
  struct Case {
    std::string folder;
    const char* typed;
    const char* expected;
  };
  // A name without an extension gets the pattern's ".CDF"; "Other.Cdf" keeps its own case; the
  // dotted folder still gets ".CDF" added to the name.
  const Case cases[] = {
      {casinos, "MyCasino", "MyCasino.CDF"},
      {casinos, "Other.Cdf", "Other.Cdf"},
      {(folder.Path() / "my.casinos").string(), "MyCasino", "MyCasino.CDF"},
  };
  for (const Case& c : cases) {
    // Each case repoints the file system and reopens the folder list before showing.
    fileSystem->OpenCloseDirectoryPath(c.folder);
    screenBox.SetDirectoryPathUsing(fileSystem, fileIO);
    std::string shown;
    ShowForCDF([&](Parts& p) {
      p.Type(c.typed);
      EXPECT_TRUE(p.ok.isEnabled());
      QTest::keyClick(&p.name, Qt::Key_Return);  // the key preview runs OK
      // Read while the box is still shown, so it holds the name after the extension was added.
      shown = p.name.Text();
    });
    EXPECT_EQ(shown, c.expected);
    EXPECT_EQ(fileSystem->OpenCloseFileName(), c.folder + "\\" + c.expected);
  }
  // None of the three cases raises a message box.
  EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(FileBoxTest, OKWithNothingChosenBeepsAndStaysOpen) {
  bool stayed = ShowForCDF([&](Parts& p) {
    // Enter on the file list runs OK too, through the key preview.
    QTest::keyClick(&p.files, Qt::Key_Return);  // the prompt alone is no name
    EXPECT_TRUE(p.box.isVisible());
    p.Type("");  // the click empties the prompt
    EXPECT_EQ(p.name.Text(), "");
    QTest::keyClick(&p.name, Qt::Key_Return);
    EXPECT_TRUE(p.box.isVisible());
  });
  EXPECT_TRUE(stayed);
  // One beep for the prompt, one for the empty name; neither raises a box or stores a name.
  EXPECT_EQ(Beeps(), 2);
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_EQ(fileSystem->OpenCloseFileName(), "");
}

TEST_F(FileBoxTest, TheEnvironmentBoxRefusesAMissingName) {
  // The pattern is set to ENV before the show reads it; "untouched" is replaced by the click
  // below.
  fileSystem->OpenCloseFilePattern("*.ENV");
  fileSystem->OpenCloseFileName("untouched");
  // Enter with the prompt and Enter after emptying the name each raise the missing-name box and
  // beep; typing "Week" and pressing Enter then closes the box.
  bool stayed = WhileShown([&] { screenBox.ShowYourSelfForENVFiles(fileSystem, fileIO, "Save Environment"); },
                           [&](Parts& p) {
                             EXPECT_EQ(p.box.Caption(), "Save Environment");
                             QTest::keyClick(&p.files, Qt::Key_Return);  // the prompt
                             p.Click("Gamma.ENV");
                             p.name.Text("");
                             QTest::keyClick(&p.files, Qt::Key_Return);  // emptied
                             EXPECT_TRUE(p.box.isVisible());
                             p.Type("Week");
                             QTest::keyClick(&p.name, Qt::Key_Return);
                           });
  EXPECT_FALSE(stayed);
  // The same text appears once for each refusal, so exactly two boxes.
  const std::string missing = "Orvane Environment File Save Error!: .ENV Filename is missing!";
  EXPECT_EQ(BoxTexts(), (Strings{missing, missing}));
  EXPECT_EQ(boxes->Shown()[0].Style(), 16);
  EXPECT_EQ(Beeps(), 2);
  // A file was selected: its name stands, and the typed name is not appended.
  EXPECT_EQ(fileSystem->OpenCloseFileName(), casinos + "\\Gamma.ENV");
}

TEST_F(FileBoxTest, ADoubleClickRunsOK) {
  // The double click alone both picks the file and closes the box.
  ShowForCDF([&](Parts& p) { p.DoubleClick("Alpha.CDF"); });
  EXPECT_EQ(fileSystem->OpenCloseFileName(), casinos + "\\Alpha.CDF");
  EXPECT_EQ(screenBox.strFileName(), "Select a File");  // the shared box, not this one
}

TEST_F(FileBoxTest, ErrorsDuringOKAreReportedAndOKCarriesOn) {
  // Without a file IO object the folder cannot be joined to the name: that step fails,
  // the others run.
  WhileShown([&] { screenBox.ShowYourSelfForCDFFiles(fileSystem, nullptr); },
             [&](Parts& p) {
               p.Click("Alpha.CDF");
               p.description.Text("Uptown");
               QTest::mouseClick(&p.ok, Qt::LeftButton);
               EXPECT_FALSE(p.box.isVisible());
             });
  // The join failed, so the bare clicked name stays; the description step still ran, and one box
  // reports error 91.
  EXPECT_EQ(fileSystem->OpenCloseFileName(), "Alpha.CDF");
  EXPECT_EQ(fileSystem->PlayingLogDirectory(), "Uptown");
  EXPECT_EQ(BoxTexts(), Strings{"File Open/Close: File Open/Close Error:91"});
  EXPECT_EQ(boxes->Shown().at(0).Style(), 48);
}

// ---------------------------------------------------------------- Cancel and closing

TEST_F(FileBoxTest, CancelEscapeAndTheCloseBoxLeaveNothingChosen) {
  // Three ways out: the Cancel button, Escape in the name box, and closing the window.
  const std::function<void(Parts&)> ways[] = {
      [](Parts& p) { QTest::mouseClick(&p.cancel, Qt::LeftButton); },
      [](Parts& p) { QTest::keyClick(&p.name, Qt::Key_Escape); },
      [](Parts& p) { p.box.close(); },
  };
  for (const auto& way : ways) {
    bool stayed = ShowForCDF([&](Parts& p) {
      p.Click("Alpha.CDF");
      // The click stored the bare name already; each way out empties it again.
      EXPECT_EQ(fileSystem->OpenCloseFileName(), "Alpha.CDF");
      way(p);
    });
    EXPECT_FALSE(stayed);
    EXPECT_EQ(fileSystem->OpenCloseFileName(), "");
  }
}

// ---------------------------------------------------------------- OK on and off

TEST_F(FileBoxTest, OKIsOnWhileThereIsANameOtherThanThePrompt) {
  // OK starts off while the prompt is showing.
  ShowForCDF([&](Parts& p) {
    EXPECT_FALSE(p.ok.isEnabled());
    p.Click("Alpha.CDF");
    EXPECT_TRUE(p.ok.isEnabled());
    EXPECT_TRUE(p.ok.Default());  // the pair took the window's default and cancel
    p.name.selectAll();
    QTest::keyClick(&p.name, Qt::Key_Delete);
    EXPECT_FALSE(p.ok.isEnabled());
    QTest::keyClicks(&p.name, "N");
    EXPECT_TRUE(p.ok.isEnabled());
    // Putting the prompt text back turns OK off, so the check compares with the prompt and not
    // only with emptiness.
    p.name.Text("Select a File");
    EXPECT_FALSE(p.ok.isEnabled());
    // Hidden here so stayed is not relied on; WhileShown would otherwise do it.
    p.box.hide();
  });
}

// ---------------------------------------------------------------- deleting

TEST_F(FileBoxTest, CtrlBackspaceDeletesTheSelectedFileOnlyOnYes) {
  // Answers are used in order: the first delete is refused with No, the second accepted with Yes.
  boxes->Answer(rt::MsgResult::No);
  boxes->Answer(rt::MsgResult::Yes);
  ShowForCDF([&](Parts& p) {
    // All files are listed so that Notes.txt can be picked.
    p.types.ListIndex(0);
    QTest::keyClick(&p.files, Qt::Key_Backspace, Qt::ControlModifier);  // nothing selected
    EXPECT_TRUE(boxes->Shown().empty());
    p.description.Text("kept");
    p.Click("Notes.txt");
    // After No, the file and the description both stay.
    QTest::keyClick(&p.files, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_TRUE(fs::exists(fs::path(casinos) / "Notes.txt"));
    EXPECT_EQ(p.description.Text(), "kept");
    p.Click("Notes.txt");
    // After Yes, the file is gone, the description is cleared and the list is refreshed without
    // it.
    QTest::keyClick(&p.files, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_FALSE(fs::exists(fs::path(casinos) / "Notes.txt"));
    EXPECT_EQ(p.description.Text(), "");
    EXPECT_EQ(p.Listed(), (Strings{"Alpha.CDF", "beta.cdf", "Gamma.ENV", "Joe.Player"}));
    QTest::keyClick(&p.files, Qt::Key_Backspace);  // a plain backspace does nothing
    p.box.hide();
  });
  // Each of the two deletes asked the same question, whatever the answer.
  const std::string question = "Warning!: Shall we overwrite: Notes.txt ?";
  EXPECT_EQ(BoxTexts(), (Strings{question, question}));
  EXPECT_EQ(boxes->Shown()[0].Style(), 4 + 32);
}

// ---------------------------------------------------------------- roots

TEST_F(FileBoxTest, ARootThatCannotBeListedAsksRetryOrCancel) {
  // Retry makes the box ask again, then Cancel gives up; two identical boxes result.
  boxes->Answer(rt::MsgResult::Retry);
  boxes->Answer(rt::MsgResult::Cancel);
  ShowForCDF([&](Parts& p) {
    // A root that cannot be listed leaves both the drive list and the folder list where they were.
    p.drives.Drive("/no-such-root");
    EXPECT_EQ(p.drives.Drive(), forms::DriveListBox::RootOf(casinos));
    EXPECT_EQ(p.folders.Path(), casinos);
    p.box.hide();
  });
  // The message shows the root in upper case.
  const std::string notReady = "Drive Error: Drive: /NO-SUCH-ROOT is not ready!";
  EXPECT_EQ(BoxTexts(), (Strings{notReady, notReady}));
  EXPECT_EQ(boxes->Shown()[0].Style(), 5 + 16);
}

TEST_F(FileBoxTest, AnotherRootOpensTheFolderListThere) {
  ShowForCDF([&](Parts& p) {
    // Counts folder list changes to cover the case where the root does not change.
    QSignalSpy folderChanges(&p.folders, &forms::DirListBox::Change);
    p.drives.Drive("/");
    // When casinos is already under "/", changing to "/" fires no folder change.
    if (forms::DriveListBox::RootOf(casinos) != "/") {
      EXPECT_EQ(p.folders.Path(), "/");
      EXPECT_EQ(p.dirName.Caption(), "/");
    } else {
      EXPECT_EQ(folderChanges.count(), 0);  // the folder list is on that root already
    }
    p.box.hide();
  });
  // A listable root raises no box.
  EXPECT_TRUE(boxes->Shown().empty());
}

// ---------------------------------------------------------------- the player-file box

TEST_F(FileBoxTest, ThePlayerBoxOpensInThePlayersFolderWithItsCaptionPerFlag) {
  // A separate FileIoObject: OpenPlayerDirectory shows the shared box and writes to the library's
  // own FileControl, not to fileSystem.
  FileIoObject io;
  FileControl& own = detail::LibraryFileControl();
  // The folder list's own path, joined with a backslash.
  const std::string players = (folder.Path() / "Players").string();
  struct Case {
    int16_t flag;
    const char* caption;
  };
  // Flag 1 gives "Save Player"; 2 and 0 both give "Restore Player".
  const Case cases[] = {{1, "Save Player"}, {2, "Restore Player"}, {0, "Restore Player"}};
  for (const Case& c : cases) {
    WhileShown([&] { io.OpenPlayerDirectory(c.flag); },
               [&](Parts& p) {
                 EXPECT_EQ(p.box.Caption(), c.caption) << c.flag;
                 EXPECT_EQ(p.files.Pattern(), "*.PLA");
                 EXPECT_EQ(p.Listed(), (Strings{"Ann.PLA", "Bob.PLA"}));
                 // Empty while shown, even after an earlier case chose Bob.PLA.
                 EXPECT_EQ(own.OpenCloseFileName(), "");
                 p.DoubleClick("Bob.PLA");
               });
    // The double click stored the players folder joined to the name.
    EXPECT_EQ(own.OpenCloseFileName(), players + "\\Bob.PLA") << c.flag;
    EXPECT_EQ(rt::ResolvePath(own.OpenCloseFileName()), folder.Path() / "Players" / "Bob.PLA");
  }
  // The player pattern stays set on the library's file control after the boxes close.
  EXPECT_EQ(own.OpenCloseFilePattern(), "*.PLA");
  // The shared box keeps its name box once closed, and newFileBoxScreen reads it.
  EXPECT_EQ(screenBox.strFileName(), "Bob.PLA");
  // Writes through newFileBoxScreen land in the shared box, as the reads do.
  screenBox.Caption("Pick a Player");
  EXPECT_EQ(SharedFileBox().Caption(), "Pick a Player");
  screenBox.strFileName("Carl.PLA");
  EXPECT_EQ(SharedFileBox().strFileName(), "Carl.PLA");
}

// ---------------------------------------------------------------- design

// The pair's buttons meet with a pixel in common, by their own design.
const std::vector<forms::testing::Overlap> kPairOverlap = {{"cmdOK", "cmdCancel"}};

TEST_F(FileBoxTest, TheBoxAsDesignedAndAsAUserSeesIt) {
  // A fresh box, shown without a file system, is checked against its design, with the known button
  // overlap allowed.
  FileBox fresh;
  fresh.show();
  forms::testing::CheckDesign(fresh, "FileBox", kPairOverlap);
  fresh.hide();

  ShowForCDF([&](Parts& p) {
    p.Click("beta.cdf");
    p.description.Text("Downtown, second floor");
    // The saved path is empty if the screenshot could not be written.
    QString shot = forms::testing::SaveScreenshot(p.box, "wystrel_FileBox");
    EXPECT_FALSE(shot.isEmpty());
    // Each control that does not fit in the shown box is reported as its own failure, apart from
    // the allowed overlap.
    for (const std::string& problem : forms::testing::FitProblems(p.box, kPairOverlap)) ADD_FAILURE() << problem;
    p.box.hide();
  });
}

}  // namespace
}  // namespace wystrel
