/*
 * Tests the three file-name entry controls: FileNameOKCancel on its own, genericFilenameEntry,
 * which wraps it and appends an extension, and HandDataFilenameEntry, which fixes that extension.
 * EntryParts finds the inner FileNameOKCancel in any of them. The fixture records each FilenameIS
 * report in order, while a recording message-box service catches Cancel's message. The tests cover
 * layout, clearing the prompt on the first click, when OK is enabled, what OK, Return and Cancel
 * report, and how the extension is stored.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fenmorrow/ssOKCancel.h"
#include "forms/hostwindow.h"
#include "forms/label.h"
#include "rt/msgbox.h"
#include "screenshot.h"
#include "testsupport.h"
#include "wendrake/FileNameOKCancel.h"
#include "wendrake/HandDataFilenameEntry.h"
#include "wendrake/genericFilenameEntry.h"
#include "wendrake_test_support.h"

namespace {

using namespace wendrake;
using wendrake_test::Child;
using Strings = std::vector<std::string>;

// The name box and the pair of the FileNameOKCancel inside any of the three controls.
struct EntryParts {
  // findChild searches all descendants by default, so it also finds the entry nested inside the
  // generic entry of HandDataFilenameEntry. With no such child, the control itself must be a
  // FileNameOKCancel, or the reference dynamic_cast throws std::bad_cast.
  explicit EntryParts(QWidget& control)
      : inner(control.findChild<FileNameOKCancel*>() ? *control.findChild<FileNameOKCancel*>()
                                                     : dynamic_cast<FileNameOKCancel&>(control)),
        name(Child<forms::TextBox>(inner, "textBoxFileName")),
        pair(Child<fenmorrow::ssOKCancel>(inner, "cmdOKCancel")),
        ok(Child<forms::CommandButton>(pair, "cmdOK")),
        cancel(Child<forms::CommandButton>(pair, "cmdCancel")) {}

  FileNameOKCancel& inner;
  forms::TextBox& name;
  fenmorrow::ssOKCancel& pair;
  forms::CommandButton& ok;
  forms::CommandButton& cancel;
};

struct EntryFixture : ::testing::Test {
  EntryFixture() {
    // Installed before any control exists, so each message box Cancel raises is recorded and read
    // back through Shown().
    boxes = std::make_shared<rt::ScriptedMessageBoxService>();
    rt::InstallMessageBoxes(boxes);
    host.resize(220, 180);
  }
  template <class T>
  T* Place() {
    T* c = host.Place<T>("Entry1", 0, 0);
    host.show();
    // Connected right after placing, so names holds every FilenameIS report from then on, in
    // order.
    QObject::connect(c, &T::FilenameIS, [this](const std::string& n) { names.push_back(n); });
    return c;
  }

  std::shared_ptr<rt::ScriptedMessageBoxService> boxes;
  forms::HostWindow host;
  Strings names;
};

TEST_F(EntryFixture, TheEntriesAsDesigned) {
  auto px = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
  auto rect = [&](int l, int t, int w, int h) { return QRect(px(l), px(t), px(w), px(h)); };
  auto* entry = Place<HandDataFilenameEntry>();
  EXPECT_EQ(entry->size(), QSize(px(3030), px(2430)));
  auto& generic = Child<genericFilenameEntry>(*entry, "genericFilenameEntry");
  EXPECT_EQ(generic.geometry(), rect(0, 0, 3015, 2415));
  EXPECT_EQ(generic.FilenameExtension(), ".HandData");
  auto& extension = Child<forms::Label>(generic, "labelFilenameExtension");
  // The extension starts at 1440 twips and the inner entry is 1455 wide, so the two share 15
  // twips: one pixel, from 96 to 97, the overlap the design test allows.
  EXPECT_EQ(extension.geometry(), rect(1440, 420, 1020, 285));
  EXPECT_EQ(extension.BackColor(), 0x00808080u);
  EXPECT_EQ(extension.ForeColor(), 0x0000FFFFu);
  EXPECT_EQ(extension.Font()->Name(), "Comic Sans MS");

  EntryParts p(*entry);
  EXPECT_EQ(p.inner.geometry(), rect(0, 0, 1455, 2415));
  auto& label = Child<forms::Label>(p.inner, "lblFileName");
  EXPECT_EQ(label.geometry(), rect(0, 0, 1455, 255));
  EXPECT_EQ(label.Caption(), "File Name");
  EXPECT_EQ(label.Font()->Name(), "Arial");
  EXPECT_EQ(p.name.geometry(), rect(0, 260, 1430, 465));
  EXPECT_EQ(p.name.BackColor(), 0x00808080u);
  EXPECT_EQ(p.name.ForeColor(), 0x0000FFFFu);
  EXPECT_EQ(p.name.Font()->Name(), "Comic Sans MS");
  EXPECT_EQ(p.pair.geometry(), rect(0, 730, 1455, 1695));
  EXPECT_FALSE(p.pair.Default());
  EXPECT_FALSE(p.pair.Cancel());
  EXPECT_FALSE(p.pair.ItalicOK());
  EXPECT_TRUE(p.pair.ItalicCancel());
  EXPECT_EQ(p.pair.OKToolTipText(), "Press Alt-O or Click \"OK\" to use the selected file.");
  FileNameOKCancel bare;
  // Each wrapping control adds width but not height: 1455, 2490 and 3030 twips wide, each 2430
  // tall.
  EXPECT_EQ(bare.size(), QSize(px(1455), px(2430)));
  genericFilenameEntry plain;
  EXPECT_EQ(plain.size(), QSize(px(2490), px(2430)));
}

// The first click on the name box clears the Enter name prompt; later clicks, even after OK and
// Cancel, keep the typed text, and only OK reports it.
TEST_F(EntryFixture, OnlyTheFirstClickEmptiesTheNameBox) {
  auto* entry = Place<FileNameOKCancel>();
  EntryParts p(*entry);
  EXPECT_EQ(p.name.Text(), "Enter name");
  EXPECT_EQ(Child<forms::Label>(*entry, "lblFileName").Caption(), "File Name");
  forms::testing::SaveScreenshot(*entry, "wendrake_FileNameOKCancel");
  QTest::mouseClick(&p.name, Qt::LeftButton);
  EXPECT_EQ(p.name.Text(), "");
  QTest::keyClicks(&p.name, "Week1");
  QTest::mouseClick(&p.name, Qt::LeftButton);
  EXPECT_EQ(p.name.Text(), "Week1");
  // Nor after OK or Cancel.
  QTest::mouseClick(&p.ok, Qt::LeftButton);
  QTest::mouseClick(&p.cancel, Qt::LeftButton);
  QTest::mouseClick(&p.name, Qt::LeftButton);
  EXPECT_EQ(p.name.Text(), "Week1");
  EXPECT_EQ(names, Strings{"Week1"});
}

// OK follows the box text, not the prompt: spaces are reported as typed, and Return sent to the
// pair reports even while OK is disabled.
TEST_F(EntryFixture, OKIsAvailableOnceThereIsANameAndReportsItAsTyped) {
  auto* entry = Place<FileNameOKCancel>();
  EntryParts p(*entry);
  EXPECT_FALSE(p.ok.isEnabled());  // the prompt is no name
  QTest::mouseClick(&p.name, Qt::LeftButton);
  EXPECT_FALSE(p.ok.isEnabled());
  QTest::keyClicks(&p.name, " my file ");
  EXPECT_TRUE(p.ok.isEnabled());
  QTest::mouseClick(&p.ok, Qt::LeftButton);
  p.name.selectAll();
  QTest::keyClick(&p.name, Qt::Key_Backspace);
  EXPECT_FALSE(p.ok.isEnabled());
  // Enter delivered to the pair itself still reports, the empty name too.
  QTest::keyClick(&p.pair, Qt::Key_Return);
  EXPECT_EQ(names, (Strings{" my file ", ""}));
}

// Every Cancel shows its own OK-only message with no icon, reports no name and leaves the prompt
// in place.
TEST_F(EntryFixture, CancelSaysSoEachTimeAndReportsNothing) {
  auto* entry = Place<FileNameOKCancel>();
  EntryParts p(*entry);
  QTest::mouseClick(&p.cancel, Qt::LeftButton);
  QTest::mouseClick(&p.cancel, Qt::LeftButton);
  ASSERT_EQ(boxes->Shown().size(), 2u);
  for (const rt::MessageBoxRequest& r : boxes->Shown()) {
    EXPECT_EQ(r.text, "[Cancel!]");
    EXPECT_EQ(r.buttons, rt::MsgButtons::OKOnly);
    EXPECT_EQ(r.icon, rt::MsgIcon::None);
  }
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(p.name.Text(), "Enter name");
}

// The extension is joined to the typed name with no check for a dot, so Totals. and .SHT give
// Totals..SHT. The extension starts empty while the label shows .Extension, and setting it raises
// one PropertyChanged.
TEST_F(EntryFixture, TheExtensionIsAppendedAsItStands) {
  auto* entry = Place<genericFilenameEntry>();
  EntryParts p(*entry);
  auto& label = Child<forms::Label>(*entry, "labelFilenameExtension");
  EXPECT_EQ(entry->FilenameExtension(), "");
  EXPECT_EQ(label.Caption(), ".Extension");
  QSignalSpy changed(entry, &genericFilenameEntry::PropertyChanged);
  entry->FilenameExtension(".SHT");
  EXPECT_EQ(label.Caption(), ".SHT");
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toString(), "FilenameExtension");
  forms::testing::SaveScreenshot(*entry, "wendrake_genericFilenameEntry");

  QTest::mouseClick(&p.name, Qt::LeftButton);
  QTest::keyClicks(&p.name, "Totals.");
  QTest::mouseClick(&p.ok, Qt::LeftButton);
  entry->FilenameExtension("x");
  QTest::mouseClick(&p.ok, Qt::LeftButton);
  EXPECT_EQ(names, (Strings{"Totals..SHT", "Totals.x"}));

  // Saved only when not empty.
  forms::PropertyBag bag;
  entry->WriteProperties(bag);
  EXPECT_EQ(bag.ReadProperty("FilenameExtension").ToText(), "x");
  entry->FilenameExtension("");
  forms::PropertyBag empty;
  entry->WriteProperties(empty);
  EXPECT_TRUE(empty.Empty());
  genericFilenameEntry loaded;
  // Reading the saved bag sets both the value and the label caption.
  loaded.ReadProperties(bag);
  EXPECT_EQ(loaded.FilenameExtension(), "x");
  EXPECT_EQ(Child<forms::Label>(loaded, "labelFilenameExtension").Caption(), "x");
}

// Even an empty name is reported, as the bare .HandData; with the host out of user mode, Return
// reports nothing.
TEST_F(EntryFixture, HandDataNamesEndInHandData) {
  auto* entry = Place<HandDataFilenameEntry>();
  EntryParts p(*entry);
  EXPECT_EQ(Child<forms::Label>(*entry, "labelFilenameExtension").Caption(), ".HandData");
  QTest::mouseClick(&p.name, Qt::LeftButton);
  QTest::keyClicks(&p.name, "Week1");
  forms::testing::SaveScreenshot(*entry, "wendrake_HandDataFilenameEntry");
  QTest::mouseClick(&p.ok, Qt::LeftButton);
  p.name.Text("");
  QTest::keyClick(&p.pair, Qt::Key_Return);
  EXPECT_EQ(names, (Strings{"Week1.HandData", ".HandData"}));

  // In the host's designer nothing is reported.
  host.UserMode(false);
  QTest::keyClick(&p.pair, Qt::Key_Return);
  EXPECT_EQ(names.size(), 2u);
}

}  // namespace
