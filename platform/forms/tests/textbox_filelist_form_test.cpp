/*
 * Drives the text box, the file list box and the modeless form through real Qt key presses, mouse
 * clicks and window activation, checking which events each raises, in what order, and what the
 * properties read inside the handlers. The text box handlers log the text they see, so the log
 * shows that KeyPress fires before the edit and Change after it. Before each file list test, the
 * fixture fills a folder with matching, non-matching, folder and hidden entries, so listing,
 * sorting and selection are checked against known names.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "forms/filelistbox.h"
#include "forms/form.h"
#include "forms/textbox.h"
#include "rt/error.h"
#include "rt/file.h"
#include "screenshot.h"
#include "testsupport.h"

namespace {

using rt::testing::ErrorOf;

// ---------------------------------------------------------------- text box

TEST(TextBox, KeyPressSeesTheTextBeforeTheKeyAndChangeAfter) {
  forms::TextBox box;
  box.show();
  box.Text("ab");
  std::vector<std::string> log;
  QObject::connect(&box, &forms::TextBox::KeyPress,
                   [&](int16_t k) { log.push_back("key " + std::to_string(k) + " " + box.Text()); });
  QObject::connect(&box, &forms::TextBox::Change, [&] { log.push_back("change " + box.Text()); });
  QTest::keyClick(&box, Qt::Key_C);
  QTest::keyClick(&box, Qt::Key_Backspace);
  QTest::keyClick(&box, Qt::Key_Return);
  QTest::keyClick(&box, Qt::Key_Left);  // types nothing: not reported
  // Each typed key first reports its character code while the text is still unchanged: 'c' gives
  // 99 with "ab", then Change sees "abc". Backspace gives 8 and Return gives 13, and Return
  // changes nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"key 99 ab", "change abc", "key 8 abc", "change ab", "key 13 ab"}));

  // Text set in code is a change too; a click is reported.
  log.clear();
  box.Text("x\x80");
  EXPECT_EQ(log, (std::vector<std::string>{"change x\x80"}));
  // The byte 0x80 passed to Text shows in the widget as the euro sign, so Text reads its bytes in
  // a single-byte encoding, not as UTF-8.
  EXPECT_EQ(box.text(), QString::fromUtf8("x€"));
  QSignalSpy clicks(&box, &forms::TextBox::Click);
  QTest::mouseClick(&box, Qt::LeftButton);
  QTest::mouseClick(&box, Qt::RightButton);
  // Only the left button counts as a click.
  EXPECT_EQ(clicks.count(), 1);
}

TEST(TextBox, ColoursAndFont) {
  forms::TextBox box;
  box.BackColor(0x00808080u);
  box.ForeColor(0x0000FFFFu);
  box.Font(forms::StdFont::Create("Comic Sans MS", 9.75f));
  box.Text("Select a File");
  EXPECT_EQ(box.palette().color(QPalette::Base), QColor(128, 128, 128));
  // Colours are packed with red in the low byte, so 0x0000FFFF puts red and green at 255 and blue
  // at 0, which is yellow.
  EXPECT_EQ(box.palette().color(QPalette::Text), QColor(255, 255, 0));
  EXPECT_EQ(box.Font()->Name(), "Comic Sans MS");
  box.resize(190, 28);
  forms::testing::SaveScreenshot(box, "forms_TextBox");
}

// ---------------------------------------------------------------- file list box

struct FileListFixture : ::testing::Test {
  FileListFixture() {
    folder.WriteFile("b.SHT", "");
    folder.WriteFile("A.sht", "");
    folder.WriteFile("c.txt", "");
    folder.MakeFolder("d.SHT");  // a folder: never listed
    folder.WriteFile(".e.SHT", "");  // hidden: never listed
    list = std::make_unique<forms::FileListBox>();
    list->resize(190, 100);
    list->show();
  }
  QPoint At(int row) { return list->visualItemRect(list->item(row)).center(); }

  rt::testing::TempStartFolder folder;
  std::unique_ptr<forms::FileListBox> list;
};

TEST_F(FileListFixture, ListsMatchingFilesOfTheFolderSortedAndOnlyWhenRead) {
  EXPECT_EQ(list->Path(), rt::CurDir().string());
  list->Pattern("*.sht");
  // The pattern matches regardless of case, and the folder d.SHT, the hidden .e.SHT and c.txt are
  // left out. That leaves two names, sorted regardless of case, with A.sht before b.SHT.
  ASSERT_EQ(list->ListCount(), 2);
  EXPECT_EQ(list->List(0), "A.sht");
  EXPECT_EQ(list->List(1), "b.SHT");
  EXPECT_EQ(ErrorOf([&] { list->List(2); }), rt::err::InvalidPropertyArrayIndex);
  EXPECT_EQ(list->ListIndex(), -1);
  EXPECT_EQ(list->FileName(), "");

  // A file made later appears on the next reading.
  folder.WriteFile("e.Sht", "");
  // The listing is read once and kept, so a new file shows only after Refresh.
  EXPECT_EQ(list->ListCount(), 2);
  list->Refresh();
  EXPECT_EQ(list->ListCount(), 3);

  folder.MakeFolder("Sub");
  folder.WriteFile("Sub/z.SHT", "");
  list->Path("sub");  // found regardless of case
  ASSERT_EQ(list->ListCount(), 1);
  EXPECT_EQ(list->List(0), "z.SHT");
  EXPECT_EQ(ErrorOf([&] { list->Path("NoSuchFolder"); }), rt::err::PathNotFound);
  // A failed Path change keeps the earlier listing of Sub.
  EXPECT_EQ(list->ListCount(), 1);
}

TEST_F(FileListFixture, ClicksAndDoubleClicksSelectAndReport) {
  list->Pattern("*.SHT");
  std::vector<std::string> log;
  QObject::connect(list.get(), &forms::FileListBox::Click, [&] { log.push_back("click " + list->FileName()); });
  QObject::connect(list.get(), &forms::FileListBox::DblClick, [&] { log.push_back("dbl " + list->FileName()); });
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, At(1));
  EXPECT_EQ(list->ListIndex(), 1);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, At(0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, 90));  // below the items
  // A double click reports a click before the double click, and a click below the last item
  // reports nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"click b.SHT", "click A.sht", "dbl A.sht"}));

  log.clear();
  QTest::keyClick(list.get(), Qt::Key_Down);
  list->ListIndex(1);  // already selected: nothing
  list->ListIndex(0);
  // After the double click row 0 is selected, so Down moves to row 1. Setting ListIndex in code
  // reports a click only when the selection actually changes.
  EXPECT_EQ(log, (std::vector<std::string>{"click b.SHT", "click A.sht"}));
  list->ListIndex(-1);
  EXPECT_EQ(list->FileName(), "");
  // An index past the end is refused here with InvalidPropertyValue, unlike List, which raises
  // InvalidPropertyArrayIndex.
  EXPECT_EQ(ErrorOf([&] { list->ListIndex(2); }), rt::err::InvalidPropertyValue);
  forms::testing::SaveScreenshot(*list, "forms_FileListBox");
}

// ---------------------------------------------------------------- modeless form

TEST(Form, ShowsWithoutWaitingAndReportsEachActivationAndDeactivation) {
  QWidget owner;
  owner.resize(100, 100);
  owner.show();
  auto* form = new forms::Form(&owner);
  form->resize(200, 100);
  form->Caption("File I/O (Open/Close) Box");
  EXPECT_EQ(form->windowTitle(), "File I/O (Open/Close) Box");
  // Though it is given a parent, the form is a separate top-level window.
  EXPECT_TRUE(form->isWindow());
  QSignalSpy activations(form, &forms::Form::Activate);
  QSignalSpy deactivations(form, &forms::Form::Deactivate);
  EXPECT_FALSE(form->Visible());
  form->Visible(true);  // returns at once
  EXPECT_TRUE(form->Visible());
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  EXPECT_EQ(activations.count(), 1);

  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_FALSE(form->isActiveWindow());
  EXPECT_EQ(deactivations.count(), 1);
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  EXPECT_EQ(activations.count(), 2);
  form->Visible(false);
  EXPECT_FALSE(form->Visible());
  // The form goes with its owner.
  EXPECT_EQ(owner.findChild<forms::Form*>(), form);
}

}  // namespace
