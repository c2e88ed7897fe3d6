/*
 * Tests the file-selection controls against a temporary start folder of mixed-case files. They
 * cover two kinds of box: the configurable box, whose kind sets its pattern, label and listing,
 * and the typed boxes, whose pattern is fixed. Each fixture places a control on a host window and
 * reaches its dialog through DialogParts. Event tests record OKWasClicked and CancelWasClicked in
 * order, reading the selected name at the moment each signal fires. Layout checks convert twips to
 * pixels, and several tests save screenshots of what a person sees.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "fenmorrow/ssOKCancel.h"
#include "forms/hostwindow.h"
#include "forms/label.h"
#include "rt/file.h"
#include "screenshot.h"
#include "testsupport.h"
#include "wendrake/FileSelectionBox.h"
#include "wendrake/TypedFileBoxes.h"
#include "wendrake_test_support.h"

namespace {

using namespace wendrake;
using wendrake_test::Child;
using wendrake_test::DialogOf;
using wendrake_test::DialogParts;
using Strings = std::vector<std::string>;

// A start folder with files of several kinds, in names of mixed case, and a folder
// whose name matches a pattern.
struct FilesFixture : ::testing::Test {
  FilesFixture() {
    // The names differ in case so the tests show that patterns match regardless of case:
    // Cards*.Bmp takes CARDSBIG.BMP and cardsred.bmp but not ClubCards.Bmp, whose name does not
    // start with Cards.
    for (const char* f : {"Cards1.Bmp", "CARDSBIG.BMP", "cardsred.bmp", "ClubCards.Bmp", "Cards1.txt", "Table.SHT",
                          "week1.sht", "Joe.Player", "Casino.ENV", "Casino.CDF", "Shoe1.Shoe", "Week1.HandStats",
                          "Week1.HandData", "Deck.Cards"})
      folder.WriteFile(f, "x");
    // CardsDir.Bmp is a folder named like a matching file, and no listing shows it; Other holds
    // the one card file that is seen only after changing into that folder.
    folder.MakeFolder("CardsDir.Bmp");
    folder.MakeFolder("Other");
    folder.WriteFile("Other/CardsOther.bmp", "x");
  }
  rt::testing::TempStartFolder folder;
};

// ---------------------------------------------------------------- FileSelectionBox

struct SelectionFixture : FilesFixture {
  SelectionFixture() {
    host.resize(200, 100);
    box = host.Place<FileSelectionBox>("FileSelectionBox1", 0, 0);
    host.show();
    // The name is read when the signal fires, so each event records the selection at that moment.
    QObject::connect(box, &FileSelectionBox::OKWasClicked, [this] { events.push_back("OK " + box->SelectedFileName()); });
    QObject::connect(box, &FileSelectionBox::CancelWasClicked, [this] { events.push_back("Cancel"); });
  }
  // Builds a fresh DialogParts on each call, so each use reads the dialog as it stands then.
  DialogParts Parts() { return DialogParts(DialogOf(*box)); }

  forms::HostWindow host;
  FileSelectionBox* box;
  Strings events;
};

TEST_F(SelectionFixture, EachKindHasItsPatternLabelAndListing) {
  struct Case {
    int32_t kind;
    const char* pattern;
    Strings listed;
  };
  // Every file of the start folder, in a listing order that ignores case (Cards1.txt before
  // CARDSBIG.BMP, Week1.HandStats before week1.sht); the two folders are absent.
  const Strings all = {"Cards1.Bmp", "Cards1.txt", "CARDSBIG.BMP", "cardsred.bmp", "Casino.CDF",
                       "Casino.ENV", "ClubCards.Bmp", "Deck.Cards", "Joe.Player", "Shoe1.Shoe",
                       "Table.SHT", "Week1.HandData", "Week1.HandStats", "week1.sht"};
  // Kinds 0, 10 and -1 have no pattern and list everything; their label then reads " FileBOX",
  // keeping the space that follows an empty pattern.
  const Case cases[] = {
      {0, "", all},
      {1, "*.SHT", {"Table.SHT", "week1.sht"}},
      {2, "Cards*.Bmp", {"Cards1.Bmp", "CARDSBIG.BMP", "cardsred.bmp"}},
      {3, "*.Player", {"Joe.Player"}},
      {4, "*.Cards", {"Deck.Cards"}},
      {5, "*.ENV", {"Casino.ENV"}},
      {6, "*.CDF", {"Casino.CDF"}},
      {7, "*.Shoe", {"Shoe1.Shoe"}},
      {8, "*.HandStats", {"Week1.HandStats"}},
      {9, "*.HandData", {"Week1.HandData"}},
      {10, "", all},
      {-1, "", all},
  };
  // Before any kind is set, the label shows its designed caption rather than one built from a
  // pattern.
  EXPECT_EQ(Child<forms::Label>(*box, "labelControlLabel").Caption(), "a Generic          FileBOX");
  for (const Case& c : cases) {
    // Out-of-range numbers are cast in as well, and FileBoxType reads back the raw number.
    box->FileBoxType(static_cast<OrvaneFileTypePossibilities>(c.kind));
    EXPECT_EQ(static_cast<int32_t>(box->FileBoxType()), c.kind);
    EXPECT_EQ(box->FileTypeString(), c.pattern) << c.kind;
    EXPECT_EQ(Child<forms::Label>(*box, "labelControlLabel").Caption(), std::string(c.pattern) + " FileBOX");
    EXPECT_EQ(Parts().list.Pattern(), c.pattern);
    EXPECT_EQ(Parts().Listed(), c.listed) << c.kind;
  }
  box->FileBoxType(OrvaneFileTypePossibilities::OrvaneCardBitmap);
  forms::testing::SaveScreenshot(*box, "wendrake_FileSelectionBox");
}

// Only setting the kind rereads the folder: after changing into Other, showing still lists the
// start folder's cards, and setting the same kind again lists CardsOther.bmp.
TEST_F(SelectionFixture, TheFolderIsTheCurrentOneAtTheLastRefresh) {
  box->FileBoxType(OrvaneFileTypePossibilities::OrvaneCardBitmap);
  rt::ChDir("Other");
  box->ControlVisibility(true);  // showing alone reads nothing again
  EXPECT_EQ(Parts().Listed(), (Strings{"Cards1.Bmp", "CARDSBIG.BMP", "cardsred.bmp"}));
  box->FileBoxType(OrvaneFileTypePossibilities::OrvaneCardBitmap);
  EXPECT_EQ(Parts().Listed(), Strings{"CardsOther.bmp"});
  EXPECT_EQ(Parts().list.Path(), rt::CurDir().string());
}

// A single click only fills the name and enables OK, raising nothing. OK and a double-click each
// report a name, and Cancel reports too. The dialog stays shown until the owner sets
// ControlVisibility to false.
TEST_F(SelectionFixture, AClickChoosesADoubleClickHandsOverAndTheDialogStays) {
  box->FileBoxType(OrvaneFileTypePossibilities::OrvaneCardBitmap);
  box->ControlVisibility(true);
  DialogParts d = Parts();
  EXPECT_FALSE(d.ok.isEnabled());  // no name yet
  d.Click("cardsred.bmp");
  EXPECT_EQ(d.name.Text(), "cardsred.bmp");
  EXPECT_TRUE(d.ok.isEnabled());
  EXPECT_TRUE(events.empty());
  forms::testing::SaveScreenshot(d.dialog, "wendrake_FileBox");

  QTest::mouseClick(&d.ok, Qt::LeftButton);
  d.DoubleClick("Cards1.Bmp");
  QTest::mouseClick(&d.cancel, Qt::LeftButton);
  EXPECT_EQ(events, (Strings{"OK cardsred.bmp", "OK Cards1.Bmp", "Cancel"}));
  EXPECT_EQ(box->SelectedFileName(), "Cards1.Bmp");
  EXPECT_TRUE(box->ControlVisibility());  // the owner hides it
  box->ControlVisibility(false);
  EXPECT_FALSE(box->ControlVisibility());
  EXPECT_FALSE(d.dialog.isVisible());
}

// The reported name is the box text at the moment OK is pressed: abc after three keys, and My
// File.Bmp with its trailing space kept.
TEST_F(SelectionFixture, TheTypedNameFollowsEveryKeyAndIsHandedOverWhole) {
  box->ControlVisibility(true);
  DialogParts d = Parts();
  QTest::mouseClick(&d.name, Qt::LeftButton);
  d.name.selectAll();
  QTest::keyClicks(&d.name, "ab");
  EXPECT_TRUE(d.ok.isEnabled());
  QTest::keyClick(&d.name, Qt::Key_C);
  // OK by the mouse, with no key after the last one typed.
  QTest::mouseClick(&d.ok, Qt::LeftButton);
  // Deleting the name leaves nothing to hand over: OK is not available.
  d.name.selectAll();
  QTest::keyClick(&d.name, Qt::Key_Delete);
  EXPECT_FALSE(d.ok.isEnabled());
  QTest::keyClicks(&d.name, "My File.Bmp ");
  QTest::mouseClick(&d.ok, Qt::LeftButton);
  EXPECT_EQ(events, (Strings{"OK abc", "OK My File.Bmp "}));
}

// Each activation puts the prompt back in the name box, yet the list keeps week1.sht chosen, so OK
// stays enabled and reports that file.
TEST_F(SelectionFixture, TheChosenNameSurvivesShowingAgainWhileTheNameBoxIsReset) {
  box->FileBoxType(OrvaneFileTypePossibilities::OrvaneSpreadSheetFile);
  box->Caption("Pick a sheet");
  box->ControlVisibility(true);
  DialogParts d = Parts();
  ASSERT_TRUE(d.Activate());
  EXPECT_EQ(d.name.Text(), "Select a File");
  d.Click("week1.sht");
  box->ControlVisibility(false);

  // Hiding keeps the folder, pattern and names; showing again keeps the caption.
  EXPECT_EQ(d.list.Pattern(), "*.SHT");
  EXPECT_EQ(d.list.FileName(), "week1.sht");
  box->ControlVisibility(true);
  // Another window takes focus so that the next Activate is a new activation of the dialog.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  ASSERT_TRUE(d.Activate());
  EXPECT_EQ(d.name.Text(), "Select a File");
  EXPECT_EQ(box->Caption(), "Pick a sheet");
  EXPECT_TRUE(d.ok.isEnabled());
  QTest::mouseClick(&d.ok, Qt::LeftButton);
  EXPECT_EQ(events, Strings{"OK week1.sht"});
}

// SelectedFileName can be set while the dialog is hidden. Writing properties at the default kind
// saves nothing, and setting the kind raises one PropertyChanged naming FileBoxType. A save and
// reload restores the kind with its label and listing, but not the selected name.
TEST_F(SelectionFixture, SelectedFileNameAndTheSavedKind) {
  box->SelectedFileName("Elsewhere.Bmp");
  EXPECT_EQ(box->SelectedFileName(), "Elsewhere.Bmp");
  EXPECT_FALSE(box->ControlVisibility());

  forms::PropertyBag none;
  box->WriteProperties(none);
  EXPECT_TRUE(none.Empty());
  QSignalSpy changed(box, &FileSelectionBox::PropertyChanged);
  box->FileBoxType(OrvaneFileTypePossibilities::OrvaneENVFile);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toString(), "FileBoxType");
  host.SaveControls(folder.Path() / "host.frm");

  forms::HostWindow again;
  auto* reloaded = again.Place<FileSelectionBox>("FileSelectionBox1", 0, 0);
  again.LoadControls(folder.Path() / "host.frm");
  EXPECT_EQ(reloaded->FileBoxType(), OrvaneFileTypePossibilities::OrvaneENVFile);
  EXPECT_EQ(Child<forms::Label>(*reloaded, "labelControlLabel").Caption(), "*.ENV FileBOX");
  EXPECT_EQ(DialogParts(DialogOf(*reloaded)).Listed(), Strings{"Casino.ENV"});
  EXPECT_EQ(reloaded->SelectedFileName(), "");
  EXPECT_EQ(reloaded->Caption(), "File I/O (Open/Close) Box");
}

TEST_F(SelectionFixture, TheDialogAsDesigned) {
  // Converts twips to pixels at 15 per pixel, rounded: the box's 1200 by 555 twips become 80 by 37
  // pixels.
  auto px = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
  auto rect = [&](int l, int t, int w, int h) { return QRect(px(l), px(t), px(w), px(h)); };
  EXPECT_EQ(box->size(), QSize(px(1200), px(555)));
  auto& label = Child<forms::Label>(*box, "labelControlLabel");
  EXPECT_EQ(label.geometry(), rect(100, 70, 960, 440));
  EXPECT_EQ(label.BackColor(), 0x80000005u);  // window background
  EXPECT_EQ(label.ForeColor(), 0x80000008u);  // window text

  DialogParts d = Parts();
  EXPECT_EQ(d.dialog.Caption(), "File I/O (Open/Close) Box");
  EXPECT_EQ(d.dialog.size(), QSize(px(4455), px(2280)));
  auto& name = Child<forms::Label>(d.dialog, "lblFileName");
  EXPECT_EQ(name.Caption(), "File Name");
  EXPECT_EQ(name.geometry(), rect(0, 0, 1395, 255));
  EXPECT_EQ(d.name.geometry(), rect(0, 240, 2900, 420));
  EXPECT_EQ(d.name.Text(), "Select a File");
  EXPECT_EQ(d.name.ToolTipText(), "Type the Casino Name here");
  EXPECT_EQ(d.name.BackColor(), 0x00808080u);  // grey
  EXPECT_EQ(d.name.ForeColor(), 0x0000FFFFu);  // yellow
  EXPECT_EQ(d.name.Font()->Name(), "Comic Sans MS");
  EXPECT_EQ(d.list.geometry(), rect(0, 720, 2900, 1515));
  EXPECT_EQ(d.list.ToolTipText(), "Double-Click Filename to Select it.");
  EXPECT_EQ(d.list.Font()->Name(), "Comic Sans MS");
  auto& pair = Child<fenmorrow::ssOKCancel>(d.dialog, "cmdOKCancel");
  // The pair stands to the right of the list and name box, which end at 2900 twips; the pair
  // starts at 2955.
  EXPECT_EQ(pair.geometry(), rect(2955, 570, 1455, 1700));
  EXPECT_FALSE(pair.Default());
  EXPECT_FALSE(pair.Cancel());
  EXPECT_FALSE(pair.ItalicOK());
  EXPECT_TRUE(pair.ItalicCancel());
  EXPECT_EQ(pair.OKToolTipText(), "Press Alt-O or Click \"OK\" to use the selected file.");
}

// ---------------------------------------------------------------- typed file boxes

TEST_F(FilesFixture, EachTypedBoxHasItsKindAndCaption) {
  // Each typed box is reached through TypedFileBox, which the placed pointer converts to.
  struct Case {
    std::function<detail::TypedFileBox*(forms::HostWindow&)> place;
    const char* pattern;
    const char* caption;
    const char* screenshot;
  };
  const Case cases[] = {
      {[](forms::HostWindow& h) { return h.Place<CardBitmapFileBOX>("Box", 0, 0); }, "Cards*.Bmp",
       "Cards*.Bmp Files...", "wendrake_CardBitmapFileBOX"},
      {[](forms::HostWindow& h) { return h.Place<PlayerDataFileBOX>("Box", 0, 0); }, "*.Player", "*.Player Files...",
       "wendrake_PlayerDataFileBOX"},
      {[](forms::HostWindow& h) { return h.Place<ENVFileBOX>("Box", 0, 0); }, "*.ENV", "*.ENV Files...",
       "wendrake_ENVFileBOX"},
      {[](forms::HostWindow& h) { return h.Place<CDFFileBOX>("Box", 0, 0); }, "*.CDF", "*.CDF Files...",
       "wendrake_CDFFileBOX"},
      {[](forms::HostWindow& h) { return h.Place<HandStatsFileBOX>("Box", 0, 0); }, "*.HandStats",
       "*.HandStats Files...", "wendrake_HandStatsFileBOX"},
      {[](forms::HostWindow& h) { return h.Place<HandDataFileSelectionBox>("Box", 0, 0); }, "*.HandData",
       "*.HandData Files...", "wendrake_HandDataFileSelectionBox"},
  };
  // Each case gets its own host window, destroyed at the end of the iteration.
  for (const Case& c : cases) {
    forms::HostWindow host;
    host.resize(100, 60);
    detail::TypedFileBox* typed = c.place(host);
    host.show();
    EXPECT_EQ(typed->Caption(), c.caption);
    EXPECT_EQ(typed->FileTypeString(), c.pattern);
    // The pattern comes from the typed class, so the kind stays unknown even though a pattern is
    // set.
    EXPECT_EQ(typed->FileBoxType(), OrvaneFileTypePossibilities::OrvaneFileTypeUnknown);
    EXPECT_FALSE(typed->ControlVisibility());
    EXPECT_EQ(Child<forms::Label>(*typed, "labelControlLabel").Caption(), std::string(c.pattern) + " FileBOX");
    EXPECT_EQ(DialogParts(DialogOf(*typed)).list.Pattern(), c.pattern);
    forms::testing::SaveScreenshot(*typed, c.screenshot);
  }
}

// Unlike the configurable box, a typed box rereads the current folder each time it is shown;
// hiding leaves the listing as it was.
TEST_F(FilesFixture, ShowingATypedBoxListsTheCurrentFolderAtThatMoment) {
  forms::HostWindow host;
  auto* cards = host.Place<CardBitmapFileBOX>("CardBitmapFileBOX1", 0, 0);
  host.show();
  DialogParts d(DialogOf(*cards));
  rt::ChDir("Other");
  cards->ControlVisibility(true);
  EXPECT_EQ(d.Listed(), Strings{"CardsOther.bmp"});
  cards->ControlVisibility(false);
  EXPECT_EQ(d.Listed(), Strings{"CardsOther.bmp"});  // hiding changes nothing
  rt::ChDir("..");
  cards->ControlVisibility(true);
  EXPECT_EQ(d.Listed(), (Strings{"Cards1.Bmp", "CARDSBIG.BMP", "cardsred.bmp"}));
  EXPECT_EQ(cards->Caption(), "Cards*.Bmp Files...");
  // The caption setter retitles the dialog itself.
  cards->Caption("Card faces");
  EXPECT_EQ(d.dialog.Caption(), "Card faces");

  // The selected name is kept without any showing; loading re-applies the kind.
  cards->SelectedFileName("Mine.Bmp");
  EXPECT_EQ(cards->SelectedFileName(), "Mine.Bmp");
  // A typed box saves nothing, and reading even an empty bag applies its pattern again.
  forms::PropertyBag bag;
  cards->WriteProperties(bag);
  EXPECT_TRUE(bag.Empty());
  cards->ReadProperties(bag);
  EXPECT_EQ(cards->FileTypeString(), "Cards*.Bmp");
}

// A host picks a card-picture file as the card-shoe viewer does: show the box, take the
// name on OK and hide it, hide it on Cancel.
TEST_F(FilesFixture, ARealFilePickedEndToEnd) {
  folder.MakeFolder("Stuff");
  folder.WriteFile("Stuff/CardsBlue.Bmp", "BM-blue");
  forms::HostWindow host;
  auto* cards = host.Place<CardBitmapFileBOX>("CardBitmapFileBOX1", 0, 0);
  // The form file names the control with no properties, so loading it leaves the designed state.
  host.LoadControls([&] {
    folder.WriteFile("viewer.frm", "[CardBitmapFileBOX1]\n");
    return folder.Path() / "viewer.frm";
  }());
  host.show();

  std::string picked;
  int cancels = 0;
  // The handler reads the name and hides the box, so a double-click both picks the file and closes
  // the dialog.
  QObject::connect(cards, &CardBitmapFileBOX::OKWasClicked, [&] {
    picked = cards->SelectedFileName();
    cards->ControlVisibility(false);
  });
  QObject::connect(cards, &CardBitmapFileBOX::CancelWasClicked, [&] {
    ++cancels;
    cards->ControlVisibility(false);
  });

  rt::ChDir("stuff");
  cards->ControlVisibility(true);
  DialogParts d(DialogOf(*cards));
  QTest::mouseClick(&d.cancel, Qt::LeftButton);
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(cards->ControlVisibility());

  cards->ControlVisibility(true);
  d.DoubleClick("CardsBlue.Bmp");
  EXPECT_FALSE(cards->ControlVisibility());
  ASSERT_EQ(picked, "CardsBlue.Bmp");
  // The bare name is found in the current folder.
  EXPECT_EQ(folder.ReadFile("Stuff/" + picked), "BM-blue");
  // The file is found because the current folder is still the one changed into above.
  EXPECT_TRUE(rt::FileExists(picked));
}

TEST(aGenericFileBox, IsAnEmptyClass) {
  aGenericFileBox box;
  (void)box;
  // std::is_empty_v holds only for a class with no non-static data members, no virtual functions
  // and no virtual or non-empty bases.
  EXPECT_TRUE(std::is_empty_v<aGenericFileBox>);
}

}  // namespace
