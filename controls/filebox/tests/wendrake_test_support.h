#pragma once
// Reaching into the file controls as a user would: their dialog, its name box, list and
// buttons.
#include <QListWidgetItem>
#include <QTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/commandbutton.h"
#include "forms/filelistbox.h"
#include "forms/textbox.h"
#include "formstest.h"
#include "wendrake/FileBox.h"

namespace wendrake_test {

using forms::testing::Child;

// The dialog a file box owns.
inline wendrake::FileBox& DialogOf(const QObject& control) {
  auto* d = control.findChild<wendrake::FileBox*>();
  if (!d) throw std::runtime_error("no dialog");
  return *d;
}

struct DialogParts {
  explicit DialogParts(wendrake::FileBox& d)
      : dialog(d),
        name(Child<forms::TextBox>(d, "txtFileName")),
        list(Child<forms::FileListBox>(d, "filFiles")),
        ok(Child<forms::CommandButton>(d, "cmdOK")),
        cancel(Child<forms::CommandButton>(d, "cmdCancel")) {}

  std::vector<std::string> Listed() const {
    std::vector<std::string> v;
    for (int16_t i = 0; i < list.ListCount(); ++i) v.push_back(list.List(i));
    return v;
  }
  QPoint At(const std::string& file) const {
    for (int i = 0; i < list.count(); ++i)
      if (list.List(static_cast<int16_t>(i)) == file) return list.visualItemRect(list.item(i)).center();
    throw std::runtime_error("not listed: " + file);
  }
  void Click(const std::string& file) { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, At(file)); }
  void DoubleClick(const std::string& file) {
    // As the system delivers it: a press and release, then the double click.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, At(file));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, At(file));
  }
  // Makes the dialog the active window, as a user bringing it to the front.
  bool Activate() {
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
  }

  wendrake::FileBox& dialog;
  forms::TextBox& name;
  forms::FileListBox& list;
  forms::CommandButton& ok;
  forms::CommandButton& cancel;
};

}  // namespace wendrake_test
