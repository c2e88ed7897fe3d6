// The modal form and its key preview, the combo box, the folder and root lists, and the
// desktop services that InstallQtServices sets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QHeaderView>
#include <string>
#include <vector>

#include "forms/combobox.h"
#include "forms/commandbutton.h"
#include "forms/desktop.h"
#include "forms/filelistbox.h"
#include "forms/folderlists.h"
#include "forms/form.h"
#include "forms/textbox.h"
#include "rt/error.h"
#include "rt/path.h"
#include "screenshot.h"
#include "testsupport.h"

namespace {

using rt::testing::ErrorOf;
using Strings = std::vector<std::string>;

// ---------------------------------------------------------------- modal form

TEST(ModalForm, ShowModalWaitsUntilTheFormIsHidden) {
  // The zero-delay timer fires only once ShowModal's event loop is running. The log order shows
  // that ShowModal blocked until Visible(false) hid the form, and that it returned only after
  // that.
  forms::Form form;
  form.resize(200, 100);
  std::vector<std::string> log;
  QTimer::singleShot(0, [&] {
    log.push_back(form.ShownModally() && form.isVisible() && form.isModal() ? "shown modally" : "not modal");
    form.Visible(false);
    log.push_back("hidden");
  });
  form.ShowModal();
  log.push_back("returned");
  EXPECT_EQ(log, (Strings{"shown modally", "hidden", "returned"}));
  // After ShowModal returns, the form's own modal flag and Qt's isModal are both cleared.
  EXPECT_FALSE(form.ShownModally());
  EXPECT_FALSE(form.isModal());
}

TEST(ModalForm, ShowModalReturnsWhenTheFormIsDestroyed) {
  auto* form = new forms::Form;
  // The form is deleted from inside its own modal loop. The test passes as long as ShowModal
  // returns afterwards instead of waiting for ever.
  QTimer::singleShot(0, [form] { delete form; });
  form->ShowModal();
  SUCCEED();
}

// A form that logs what its key preview sees, with a text box on it.
struct PreviewForm : forms::Form {
  // The form is shown so that QTest key clicks reach the box. The box's KeyPress handler logs each
  // key as "box <code>".
  PreviewForm() {
    resize(200, 100);
    box = new forms::TextBox(this);
    connect(box, &forms::TextBox::KeyPress, [this](int16_t k) { log.push_back("box " + std::to_string(k)); });
    show();
  }
  // KeyAscii is passed by reference. Setting it to 0 for 'x' (code 120) swallows the key, so the
  // box never logs it.
  void KeyPress(int16_t& KeyAscii) override {
    log.push_back("form " + std::to_string(KeyAscii));
    if (KeyAscii == 'x') KeyAscii = 0;
  }
  forms::TextBox* box;
  Strings log;
};

TEST(ModalForm, KeyPreviewSeesKeysBeforeTheControlAndOnlyOnce) {
  PreviewForm form;
  QTest::keyClick(form.box, Qt::Key_A);
  EXPECT_EQ(form.log, Strings{"box 97"});  // preview off
  form.log.clear();
  form.KeyPreview(true);
  QTest::keyClick(form.box, Qt::Key_Return);
  QTest::keyClick(form.box, Qt::Key_Escape);
  QTest::keyClick(form.box, Qt::Key_Backspace, Qt::ControlModifier);
  QTest::keyClick(form.box, Qt::Key_X);  // the preview takes it
  QTest::keyClick(&form, Qt::Key_B);    // the form's own key
  // Return (13), Escape (27) and Ctrl+Backspace (127) each reach the preview first and then the
  // box. 'x' (120) stops at the preview. 'b' (98) is clicked on the form itself, so only the form
  // logs it.
  EXPECT_EQ(form.log, (Strings{"form 13", "box 13", "form 27", "box 27", "form 127", "box 127", "form 120", "form 98"}));
  EXPECT_EQ(form.box->Text(), "");
  form.KeyPreview(false);
  form.log.clear();
  QTest::keyClick(form.box, Qt::Key_C);
  EXPECT_EQ(form.log, Strings{"box 99"});
}

// With a default and a cancel button on the form, Return and Escape are taken by the buttons
// before either the preview or the box sees them.
TEST(ModalForm, EnterAndEscapeOfTheDefaultAndCancelButtonsDoNotReachThePreview) {
  PreviewForm form;
  form.KeyPreview(true);
  auto* ok = new forms::CommandButton(&form);
  auto* cancel = new forms::CommandButton(&form);
  ok->Default(true);
  cancel->Cancel(true);
  ok->show();
  cancel->show();
  QSignalSpy oks(ok, &forms::CommandButton::Click);
  QSignalSpy cancels(cancel, &forms::CommandButton::Click);
  QTest::keyClick(form.box, Qt::Key_Return);
  QTest::keyClick(form.box, Qt::Key_Escape);
  EXPECT_EQ(oks.count(), 1);
  EXPECT_EQ(cancels.count(), 1);
  EXPECT_TRUE(form.log.empty());
  // A disabled default button takes nothing.
  ok->setEnabled(false);
  // Once the default button is disabled, Return falls through to the preview and then the box as
  // usual.
  QTest::keyClick(form.box, Qt::Key_Return);
  EXPECT_EQ(form.log, (Strings{"form 13", "box 13"}));
}

TEST(ModalForm, IsAScreenFormInTwips) {
  forms::Form form;
  form.resize(100, 50);
  // A form reports its size in twips at 15 per pixel: 100 px × 15 = 1500 and 50 px × 15 = 750.
  EXPECT_EQ(form.Width(), 1500.0f);
  EXPECT_EQ(form.Height(), 750.0f);
  // Move takes twips: 300 / 15 = 20 and -450 / 15 = -30. A negative position is accepted as given.
  form.Move(300, -450);
  EXPECT_EQ(form.pos(), QPoint(20, -30));
  // Through its rt::ScreenForm base, Initialized raises NotSupported on this form.
  EXPECT_EQ(ErrorOf([&] { (void)static_cast<rt::ScreenForm&>(form).Initialized(); }), rt::err::NotSupported);
}

// ---------------------------------------------------------------- combo box

TEST(ComboBox, ListIndexSelectsAndClicksClearIsQuiet) {
  // A new combo box has no selection (ListIndex -1) and empty text. Clicks are counted to check
  // which calls raise Click.
  forms::ComboBox combo;
  QSignalSpy clicks(&combo, &forms::ComboBox::Click);
  for (const char* s : {"All files (*.*)", "Casino", "Player"}) combo.AddItem(s);
  EXPECT_EQ(combo.ListCount(), 3);
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
  combo.ListIndex(1);
  EXPECT_EQ(combo.Text(), "Casino");
  // Selecting the index that is already selected raises no second Click.
  combo.ListIndex(1);  // no change, no click
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(combo.List(2), "Player");
  // An out-of-range index fails differently for the two calls: setting ListIndex raises
  // InvalidPropertyValue, while reading List raises InvalidPropertyArrayIndex. Neither changes the
  // selection.
  EXPECT_EQ(ErrorOf([&] { combo.ListIndex(3); }), rt::err::InvalidPropertyValue);
  EXPECT_EQ(ErrorOf([&] { (void)combo.List(3); }), rt::err::InvalidPropertyArrayIndex);
  EXPECT_EQ(combo.ListIndex(), 1);
  // Clear empties the list without raising Click.
  combo.Clear();
  EXPECT_EQ(combo.ListCount(), 0);
  EXPECT_EQ(clicks.count(), 1);
}

TEST(ComboBox, ADropDownComboHasAnEditableTextPartAndItemData) {
  forms::WindowlessComboBox combo;
  // A drop-down combo reports Style 0.
  combo.DesignStyle(forms::ComboStyle::DropdownCombo);
  EXPECT_EQ(combo.Style(), 0);
  QSignalSpy clicks(&combo, &forms::ComboBox::Click);
  QSignalSpy changes(&combo, &forms::ComboBox::Change);
  combo.Text("Select one");
  EXPECT_EQ(changes.count(), 1);
  combo.AddItem("b");
  // AddItem with an index inserts at that place. "b", then "a" at 0, gives [a, b]; "c" at 2 gives
  // [a, b, c]. Index 4, past the end of three items, raises InvalidCall.
  combo.AddItem("a", 0);
  combo.AddItem("c", 2);
  EXPECT_EQ(ErrorOf([&] { combo.AddItem("x", 4); }), rt::err::InvalidCall);
  EXPECT_EQ(combo.List(0), "a");
  EXPECT_EQ(combo.List(2), "c");
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(combo.Text(), "Select one");
  // ItemData is kept per item and reads 0 where nothing was set.
  combo.ItemData(1, 42);
  EXPECT_EQ(combo.ItemData(1), 42);
  EXPECT_EQ(combo.ItemData(0), 0);
  EXPECT_EQ(ErrorOf([&] { (void)combo.ItemData(3); }), rt::err::InvalidPropertyArrayIndex);
  combo.ListIndex(1);
  EXPECT_EQ(combo.Text(), "b");
  combo.Text("b");  // the text as it is: the item stays selected, no Change
  EXPECT_EQ(combo.ListIndex(), 1);
  // Text that matches no item drops the selection to -1 and raises Change.
  combo.Text("typed");
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(combo.Text(), "typed");
  // The one Click came from ListIndex(1). The two Changes came from "Select one" and "typed":
  // selecting "b" and re-setting "b" raised none.
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(changes.count(), 2);
  // The user types into the text part: Change, and no item stays selected.
  combo.ListIndex(2);
  // Typing into the line edit appends to the selected item's text ("c" + x = "cx"). It raises
  // Change and clears the selection, but the list itself keeps its three items.
  QTest::keyClick(combo.lineEdit(), Qt::Key_X);
  EXPECT_EQ(changes.count(), 3);
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(combo.Text(), "cx");
  EXPECT_EQ(combo.ListCount(), 3);
  // Clear empties the text part too, yet raises no Change.
  combo.Clear();
  EXPECT_EQ(combo.Text(), "");
  EXPECT_EQ(changes.count(), 3);
}

TEST(ComboBox, AClickHandlerMaySelectAnotherItem) {
  forms::ComboBox combo;
  for (const char* s : {"zero", "one", "two"}) combo.AddItem(s);
  std::vector<int> seen;
  // The handler changes the selection while it is handling Click. This raises a nested Click for
  // index 0, so the log reads {2, 0} and 0 stays selected.
  QObject::connect(&combo, &forms::ComboBox::Click, [&] {
    seen.push_back(combo.ListIndex());
    if (combo.ListIndex() == 2) combo.ListIndex(0);
  });
  combo.ListIndex(2);
  EXPECT_EQ(seen, (std::vector<int>{2, 0}));
  EXPECT_EQ(combo.ListIndex(), 0);
  // A drop-down list takes a Text set only as the text of one of its items.
  combo.Text("one");
  EXPECT_EQ(combo.ListIndex(), 1);
  // A drop-down list refuses text that matches none of its items, with error 383.
  EXPECT_EQ(ErrorOf([&] { combo.Text("none"); }), 383);
}

// ---------------------------------------------------------------- folder and root lists

struct FolderFixture : ::testing::Test {
  FolderFixture() {
    // The temporary folder gets two subfolders (one nested), a dot-named folder and a plain file.
    // Only the two visible subfolders are expected in the list.
    folder.MakeFolder("Casinos/Old");
    folder.MakeFolder("players");
    folder.MakeFolder(".hidden");
    folder.WriteFile("file.txt", "x");
  }
  // The whitespace around each item's text is trimmed, so the comparisons see only the names.
  Strings Listed(const forms::DirListBox& list) {
    Strings v;
    for (int i = 0; i < list.count(); ++i) v.push_back(list.item(i)->text().trimmed().toStdString());
    return v;
  }
  rt::testing::TempStartFolder folder;
};

TEST_F(FolderFixture, TheFolderListShowsThePathAndItsFoldersAndOpensOnDoubleClick) {
  forms::DirListBox list;
  list.resize(300, 400);
  list.show();
  // A new folder list starts at the temporary folder's path.
  EXPECT_EQ(list.Path(), folder.Path().string());
  Strings shown = Listed(list);
  ASSERT_GE(shown.size(), 3u);
  // The root "/" comes first. The last three entries are the current folder's own name followed by
  // its subfolders. The dot folder and the file do not appear.
  EXPECT_EQ(shown.front(), "/");
  EXPECT_EQ(Strings(shown.end() - 3, shown.end()), (Strings{folder.Path().filename().string(), "Casinos", "players"}));

  QSignalSpy changes(&list, &forms::DirListBox::Change);
  // "CASINOS" is resolved relative to the current path and matched regardless of case, so the path
  // becomes ".../Casinos".
  list.Path("CASINOS");
  EXPECT_EQ(list.Path(), (folder.Path() / "Casinos").string());
  EXPECT_EQ(Listed(list).back(), "Old");
  list.Path(list.Path());  // the same folder: no change
  EXPECT_EQ(changes.count(), 1);
  // A missing folder raises PathNotFound and leaves the path where it was.
  EXPECT_EQ(ErrorOf([&] { list.Path("NoSuchFolder"); }), rt::err::PathNotFound);
  EXPECT_EQ(list.Path(), (folder.Path() / "Casinos").string());

  QListWidgetItem* old = list.item(list.count() - 1);
  // Double-clicking the last entry ("Old") opens it, which raises the second Change.
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(old).center());
  EXPECT_EQ(list.Path(), (folder.Path() / "Casinos" / "Old").string());
  EXPECT_EQ(changes.count(), 2);
}

TEST_F(FolderFixture, TheRootListHoldsTheRootOfTheCurrentFolder) {
  forms::DriveListBox drives;
  // The root list starts at the root of the current folder.
  EXPECT_EQ(drives.Drive(), forms::DriveListBox::RootOf(folder.Path().string()));
  EXPECT_GE(drives.findText("/"), 0);
  QSignalSpy changes(&drives, &forms::DriveListBox::Change);
  // Drive accepts a root that does not exist, raises Change, and keeps that root across Refresh.
  drives.Drive("/no-such-root");
  EXPECT_EQ(drives.Drive(), "/no-such-root");
  EXPECT_EQ(changes.count(), 1);
  drives.Refresh();
  EXPECT_EQ(drives.Drive(), "/no-such-root");
  // RootOf a path that does not exist still yields "/".
  EXPECT_EQ(forms::DriveListBox::RootOf("/no/such/path"), "/");
}

TEST(FileListBox, ReportsTypedCharactersWithCtrlBackspaceAs127) {
  forms::FileListBox list;
  std::vector<int16_t> keys;
  QObject::connect(&list, &forms::FileListBox::KeyPress, [&](int16_t k) { keys.push_back(k); });
  // Ctrl+Backspace reports 127 and plain Backspace reports 8. The Down arrow reports nothing,
  // since it types no character.
  QTest::keyClick(&list, Qt::Key_Backspace, Qt::ControlModifier);
  QTest::keyClick(&list, Qt::Key_Backspace);
  QTest::keyClick(&list, Qt::Key_Down);  // types nothing
  EXPECT_EQ(keys, (std::vector<int16_t>{127, 8}));
}

// ---------------------------------------------------------------- desktop services

TEST(DesktopServices, TheQtOnesAreTheDefaultsBehindRt) {
  // Each rt service accessor hands back the Qt implementation, as the dynamic_casts show.
  EXPECT_NE(dynamic_cast<forms::QtCommonDialogService*>(&rt::CommonDialogs()), nullptr);
  EXPECT_NE(dynamic_cast<forms::QtDocumentService*>(&rt::Documents()), nullptr);
  EXPECT_NE(dynamic_cast<forms::QtScreenService*>(&rt::Screen()), nullptr);
}

TEST(DesktopServices, TheScreenIsThePrimaryScreenAndThePointerAnOverrideCursor) {
  QSize size = QGuiApplication::primaryScreen()->size();
  EXPECT_EQ(rt::Screen().WidthPixels(), size.width());
  // The screen height in twips is the primary screen's pixel height × 15.
  EXPECT_EQ(rt::ScreenHeightTwips(), size.height() * 15);
  // SetMousePointer 11 installs a wait override cursor and 1 replaces it with an arrow. 0 removes
  // the override entirely, and MousePointer then reads 0.
  rt::SetMousePointer(11);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  rt::SetMousePointer(1);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
  rt::SetMousePointer(0);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(rt::Screen().MousePointer(), 0);
}

TEST(DesktopServices, TheFileDialogStartsWhereAskedAndHandsBackTheChosenFile) {
  rt::testing::TempStartFolder folder;
  folder.WriteFile("DeckShoe/Shoe1.Cards", "x");
  std::string seenFolder;
  QStringList seenFilters;
  // The timer fires inside ShowOpen's dialog loop. It finds the dialog as the active modal widget,
  // records its folder and filters, picks the file and accepts.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seenFolder = dialog->directory().absolutePath().toStdString();
    seenFilters = dialog->nameFilters();
    dialog->selectFile("Shoe1.Cards");
    QMetaObject::invokeMethod(dialog, "accept");
  });
  rt::CommonDialog d;
  // The filter string alternates descriptions and patterns separated by '|'. FilterIndex 2 picks
  // the second pair, and the index is still 2 after the dialog closes.
  d.Filter("All Files (*.*)|*.*|.CARDS Files|*.Cards|");
  d.FilterIndex(2);
  // InitDir is given a backslash before the subfolder name; the dialog is expected to open in that
  // subfolder.
  d.InitDir(folder.Path().string() + "\\DeckShoe");
  d.ShowOpen();
  EXPECT_EQ(seenFolder, (folder.Path() / "DeckShoe").string());
  // "*.*" reaches Qt as "*". "*.Cards" is widened to its given, lower-case and upper-case forms.
  EXPECT_EQ(seenFilters, (QStringList{"All Files (*.*) (*)", ".CARDS Files (*.Cards *.cards *.CARDS)"}));
  EXPECT_EQ(d.FileName(), (folder.Path() / "DeckShoe" / "Shoe1.Cards").string());
  EXPECT_EQ(d.FilterIndex(), 2);

  // Closing without accepting counts as a cancel. With CancelError set, ShowSave then raises
  // kCommonDialogCancel.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  d.CancelError(true);
  EXPECT_EQ(ErrorOf([&] { d.ShowSave(); }), rt::kCommonDialogCancel);
}

TEST(DesktopServices, TheFileDialogsColumnsAreAsWideAsTheirContents) {
  rt::testing::TempStartFolder folder;
  // The folder holds a large file, an empty file and a subfolder, so the details view lists three
  // rows.
  folder.WriteFile("DeckShoe/King4DeckOrder1.Cards", std::string(41472, 'x'));
  folder.WriteFile("DeckShoe/Empty.Cards", "");
  folder.MakeFolder("DeckShoe/Older shoes");
  // Qt keeps the dialog's column widths in its own settings; widths an earlier dialog left
  // there must not decide this one.
  QSettings(QSettings::UserScope, "QtProject").remove("FileDialog/treeViewHeader");
  std::vector<std::string> cut;
  int rows = 0;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    // The details view is found by its object name and switched to Detail mode before any widths
    // are measured.
    auto* details = dialog->findChild<QTreeView*>("treeView");
    ASSERT_NE(details, nullptr);
    dialog->setViewMode(QFileDialog::Detail);
    QAbstractItemModel* model = details->model();
    // The entries and their details come from a thread of Qt's: wait until every size is there.
    auto loaded = [&] {
      const QModelIndex root = details->rootIndex();
      // Loading is done once there are at least three rows and every detail cell has text. The
      // folder row is checked from column 2 on, since its column 1 may stay empty.
      if (model->rowCount(root) < 3) return false;
      for (int r = 0; r < model->rowCount(root); ++r) {
        const bool folderRow = model->index(r, 0, root).data().toString() == "Older shoes";
        for (int c = folderRow ? 2 : 1; c < model->columnCount(root); ++c)
          if (model->index(r, c, root).data().toString().isEmpty()) return false;
      }
      return true;
    };
    // The loop waits up to 10000 ms for the rows to load. If they never do, the expectation fails,
    // but the measurements still run.
    EXPECT_TRUE(QTest::qWaitFor(loaded, 10000));
    QTest::qWait(100);
    const QModelIndex root = details->rootIndex();
    rows = model->rowCount(root);
    // For each visible column, the needed width is the larger of the content hint and the header
    // hint. Any column narrower than that is recorded as "name width < needed".
    for (int c = 0; c < model->columnCount(root); ++c) {
      if (details->isColumnHidden(c)) continue;
      const int needed = std::max(static_cast<QAbstractItemView*>(details)->sizeHintForColumn(c),
                                  details->header()->sectionSizeHint(c));
      if (details->columnWidth(c) < needed)
        cut.push_back(model->headerData(c, Qt::Horizontal).toString().toStdString() + " " +
                      std::to_string(details->columnWidth(c)) + " < " + std::to_string(needed));
    }
    forms::testing::SaveScreenshot(*dialog, "forms_file_dialog");
    // Closing the dialog ends ShowOpen, and the collected results are checked after it.
    dialog->close();
  });
  rt::CommonDialog d;
  d.Filter("All Files (*.*)|*.*|.CARDS Files|*.Cards|");
  d.FilterIndex(1);
  d.InitDir(folder.Path().string() + "\\DeckShoe");
  d.ShowOpen();
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(cut, std::vector<std::string>{});
}

}  // namespace
