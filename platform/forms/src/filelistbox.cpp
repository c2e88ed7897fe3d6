/*
 * A single-selection list of the file names in one folder that match a pattern, for form code.
 * Path, Pattern and Refresh each refill the list through Fill, and Fill clears the selection.
 * Choosing a row through ListIndex, with the mouse or with the arrow keys raises Click, and a left
 * double-click raises DblClick. Mouse and key events go to the list first, so its own selection
 * logic runs before the events are raised.
 */
#include "forms/filelistbox.h"

#include "forms/application.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "forms/text.h"
#include "forms/usercontrol.h"
#include "rt/error.h"
#include "rt/file.h"
#include "rt/format.h"

namespace forms {

namespace fs = std::filesystem;

// Starts in the run time's current folder and fills at once, so the list is never shown before its
// first search.
FileListBox::FileListBox(QWidget* parent) : QListWidget(parent), path_(rt::CurDir().string()) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  Fill();
}

void FileListBox::Path(const std::string& v) {
  fs::path p = rt::ResolvePath(v);
  std::error_code ec;
  // A path that is not an existing folder raises PathNotFound and leaves path_ and the list as
  // they were.
  if (!fs::is_directory(p, ec)) rt::Raise(rt::err::PathNotFound);
  path_ = p.string();
  Fill();
}

void FileListBox::Pattern(const std::string& v) {
  pattern_ = v;
  Fill();
}

void FileListBox::Refresh() { Fill(); }

void FileListBox::Fill() {
  // The same search as the run time's Dir, so a file box and a file check agree.
  std::vector<std::string> names = rt::FilesMatching(path_, pattern_);
  clear();
  for (const std::string& n : names) addItem(ToQString(n));
  // No file is selected after a refill, so FileName returns an empty string until one is chosen.
  setCurrentRow(-1);
}

std::string FileListBox::List(int16_t index) const {
  if (index < 0 || index >= count()) rt::Raise(rt::err::InvalidPropertyArrayIndex);
  return FromQString(item(index)->text());
}

void FileListBox::ListIndex(int16_t v) {
  // -1 is accepted and clears the selection. Setting the row that is already current returns
  // early, so no second Click is raised.
  if (v < -1 || v >= count()) rt::Raise(rt::err::InvalidPropertyValue);
  if (v == currentRow()) return;
  setCurrentRow(v);
  // Click is raised only for a real row, not when the selection is cleared to -1.
  if (v >= 0) emit Click();
}

std::string FileListBox::FileName() const {
  QListWidgetItem* i = currentRow() >= 0 ? item(currentRow()) : nullptr;
  return i ? FromQString(i->text()) : std::string();
}

std::string FileListBox::ToolTipText() const { return FromQString(toolTip()); }
void FileListBox::ToolTipText(const std::string& v) { setToolTip(ToQString(v)); }

void FileListBox::mousePressEvent(QMouseEvent* e) {
  QListWidget::mousePressEvent(e);
  if (e->button() != Qt::LeftButton) return;
  QListWidgetItem* i = itemAt(e->position().toPoint());
  if (!i) return;
  setCurrentItem(i);
  Dispatch(this, [this] { emit Click(); });
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  QListWidget::mouseDoubleClickEvent(e);
  if (e->button() != Qt::LeftButton) return;
  QListWidgetItem* i = itemAt(e->position().toPoint());
  if (!i) return;
  setCurrentItem(i);
  Dispatch(this, [this] { emit DblClick(); });
}

void FileListBox::keyPressEvent(QKeyEvent* e) {
  // KeyPress is dispatched before the list moves its selection, so a key that also moves the row
  // gives KeyPress first and then Click.
  if (int16_t ascii = detail::KeyAsciiOf(*e)) Dispatch(this, [this, ascii] { emit KeyPress(ascii); });
  int before = currentRow();
  QListWidget::keyPressEvent(e);
  if (currentRow() != before && currentRow() >= 0) Dispatch(this, [this] { emit Click(); });
}

}  // namespace forms
