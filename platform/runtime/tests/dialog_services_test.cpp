// The common dialog, the document opener and the screen, headless and scripted.
#include <gtest/gtest.h>

#include <memory>

#include "rt/commondialog.h"
#include "rt/document.h"
#include "rt/error.h"
#include "rt/path.h"
#include "rt/screen.h"
#include "rt/state.h"
#include "testsupport.h"

namespace {

using rt::testing::ErrorOf;

// ParseFileFilter splits the text at bars into description and pattern pairs. A trailing bar adds
// nothing, and a description left without a pattern is dropped. Empty text or a lone bar gives no
// filters.
TEST(FileFilter, SplitsIntoDescriptionAndPatternPairs) {
  using F = rt::FileFilter;
  struct Case {
    const char* text;
    std::vector<F> filters;
  };
  const Case cases[] = {
      {"All Files (*.*)|*.*|.CARDS Files|*.Cards|", {{"All Files (*.*)", "*.*"}, {".CARDS Files", "*.Cards"}}},
      {"Text|*.txt", {{"Text", "*.txt"}}},
      {"Text|*.txt|Orphan", {{"Text", "*.txt"}}},
      {"", {}},
      {"|", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(rt::ParseFileFilter(c.text), c.filters) << c.text;
}

// With no scripted service, the Show calls here cancel. FileName stays as it was set, and the
// cancel raises kCommonDialogCancel only after CancelError(true).
TEST(CommonDialog, HeadlessCancelsAndKeepsTheNameOrRaisesWhenAsked) {
  rt::CommonDialog d;
  d.FileName("before");
  d.ShowOpen();
  EXPECT_EQ(d.FileName(), "before");
  d.CancelError(true);
  try {
    d.ShowSave();
    FAIL() << "no error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), rt::kCommonDialogCancel);
    EXPECT_EQ(e.Description(), "Cancel was selected.");
  }
  EXPECT_EQ(d.FileName(), "before");
}

TEST(CommonDialog, TheScriptSeesWhatTheCallerSetAndTheChoiceComesBack) {
  rt::testing::TempStartFolder folder;
  folder.MakeFolder("DeckShoe");
  // The scripted service answers requests in the order they were queued, first the chosen name and
  // then a cancel, and it records each request it is shown.
  auto dialogs = std::make_shared<rt::ScriptedCommonDialogService>();
  rt::InstallCommonDialogs(dialogs);
  dialogs->Choose("/x/y.Cards");
  dialogs->Cancel();

  rt::CommonDialog d;
  d.Filter("All Files (*.*)|*.*|.CARDS Files|*.Cards|");
  d.FilterIndex(2);
  // The start folder is written with a backslash and in another case, yet the request carries the
  // folder as it exists on disk.
  d.InitDir(folder.Path().string() + "\\DECKSHOE");
  d.ShowSave();
  EXPECT_EQ(d.FileName(), "/x/y.Cards");
  EXPECT_EQ(d.FilterIndex(), 2);
  d.InitDir("\\NoSuchFolder");
  d.ShowOpen();  // cancelled
  EXPECT_EQ(d.FileName(), "/x/y.Cards");

  ASSERT_EQ(dialogs->Shown().size(), 2u);
  const rt::FileDialogRequest& save = dialogs->Shown()[0];
  EXPECT_EQ(save.kind, rt::FileDialogKind::Save);
  EXPECT_EQ(save.filters.size(), 2u);
  EXPECT_EQ(save.filterIndex, 2);
  EXPECT_EQ(save.startFolder, folder.Path() / "DeckShoe");
  // No name was set before the save, so the request carries an empty one; the open request below
  // carries the name chosen here.
  EXPECT_EQ(save.fileName, "");
  // A folder that does not exist starts the dialog in the current folder.
  EXPECT_EQ(dialogs->Shown()[1].kind, rt::FileDialogKind::Open);
  EXPECT_EQ(dialogs->Shown()[1].startFolder, rt::CurDir());
  EXPECT_EQ(dialogs->Shown()[1].fileName, "/x/y.Cards");
}

// Each ShowColor passes the current Color to the service as its start colour, as ColorsShown
// records. A choice replaces the colour and a cancel leaves it.
TEST(CommonDialog, TheColourDialogStartsOnTheColourAndACancelKeepsIt) {
  auto dialogs = std::make_shared<rt::ScriptedCommonDialogService>();
  rt::InstallCommonDialogs(dialogs);
  dialogs->ChooseColor(0x0000FF);
  dialogs->CancelColor();
  rt::CommonDialog d;
  d.Color(0x008000);
  d.ShowColor();
  EXPECT_EQ(d.Color(), 0x0000FF);
  d.ShowColor();  // cancelled
  EXPECT_EQ(d.Color(), 0x0000FF);
  EXPECT_EQ(dialogs->ColorsShown(), (std::vector<int32_t>{0x008000, 0x0000FF}));
  d.CancelError(true);
  try {
    d.ShowColor();  // the queue is empty: cancelled
    FAIL() << "no error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), rt::kCommonDialogCancel);
  }
  // A service with no colour dialog of its own cancels.
  rt::InstallCommonDialogs(std::make_shared<rt::HeadlessCommonDialogService>());
  d.CancelError(false);
  d.ShowColor();
  EXPECT_EQ(d.Color(), 0x0000FF);
}

// A relative name is joined to the given folder. A full name with backslashes and a differently
// cased folder resolves to the folder on disk, and the folder's trailing backslash does not stay
// in the request.
TEST(Documents, RelativeNamesAreTakenFromTheFolderAndRequestsAreRecorded) {
  rt::testing::TempStartFolder folder;
  folder.MakeFolder("Learn");
  auto docs = std::make_shared<rt::RecordingDocumentService>();
  rt::InstallDocuments(docs);
  const std::string start = folder.Path().string();
  rt::OpenDocument("Manual.Doc", start);
  rt::OpenDocument(start + "\\learn\\Basic.html", start + "\\Learn\\");
  ASSERT_EQ(docs->Opened().size(), 2u);
  EXPECT_EQ(docs->Opened()[0], (rt::DocumentRequest{folder.Path() / "Manual.Doc", folder.Path()}));
  EXPECT_EQ(docs->Opened()[1], (rt::DocumentRequest{folder.Path() / "Learn" / "Basic.html", folder.Path() / "Learn"}));
  // After the reset the recording service gets no more requests, so the next call opens nothing,
  // raises nothing and leaves the count at two.
  rt::ResetProcessState();
  EXPECT_NO_THROW(rt::OpenDocument("Manual.Doc", start));  // headless: nothing opens
  EXPECT_EQ(docs->Opened().size(), 2u);
}

TEST(Screen, HeadlessIsTheReferenceScreenAndPointersAreChecked) {
  // The headless screen is 1024 by 768 pixels at 15 twips a pixel: 1024 × 15 = 15360 and 768 × 15
  // = 11520. The scripted 800-pixel width gives 12000.
  EXPECT_EQ(rt::Screen().WidthPixels(), 1024);
  EXPECT_EQ(rt::Screen().HeightPixels(), 768);
  EXPECT_EQ(rt::ScreenWidthTwips(), 15360);
  EXPECT_EQ(rt::ScreenHeightTwips(), 11520);
  auto screen = std::make_shared<rt::ScriptedScreenService>(800, 600);
  rt::InstallScreen(screen);
  EXPECT_EQ(rt::ScreenWidthTwips(), 12000);
  rt::SetMousePointer(11);
  rt::SetMousePointer(0);
  // The values 16 and -1 are refused with InvalidPropertyValue and never reach the service, which
  // records only 11 and 0.
  EXPECT_EQ(ErrorOf([] { rt::SetMousePointer(16); }), rt::err::InvalidPropertyValue);
  EXPECT_EQ(ErrorOf([] { rt::SetMousePointer(-1); }), rt::err::InvalidPropertyValue);
  EXPECT_EQ(screen->PointersSet(), (std::vector<int16_t>{11, 0}));
  EXPECT_EQ(rt::Screen().MousePointer(), 0);
}

TEST(Screen, AFormWithoutInitializedRaisesTheMissingMemberError) {
  struct Bare : rt::ScreenForm {
    float Width() const override { return 0; }
    float Height() const override { return 0; }
    void Move(float, float) override {}
  } form;
  // Bare overrides only the size and Move members, so Initialized uses the base form's version,
  // which raises NotSupported.
  EXPECT_EQ(ErrorOf([&] { (void)form.Initialized(); }), rt::err::NotSupported);
}

}  // namespace
