/*
 * Two folder pickers. DirListBox shows the chain of folders from the root down to its path, each
 * row indented by depth, then the path's visible subfolders one level deeper. A double-click moves
 * the path to that row's folder and raises Change. DriveListBox lists the root and the mounted,
 * ready volume roots in a combo box and raises Change whenever its current entry changes. Each
 * folder row carries its full path and its depth in item data, which the painter and the
 * double-click handler read back.
 */
#include "forms/folderlists.h"

#include "forms/application.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "forms/text.h"
#include "rt/error.h"
#include "rt/format.h"
#include "rt/path.h"

namespace forms {

namespace fs = std::filesystem;

namespace {
// Item data keys: the full path of a row's folder, and its depth, which the painter turns into
// kIndentPixels per level.
constexpr int kFolderRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kIndentPixels = 12;

// Draws each folder, icon and all, indented under its parent.
class IndentedFolders : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o = option;
    // Only the left edge moves: a row at depth 3 starts 36 pixels in, and the base painter draws
    // icon and text inside what is left.
    o.rect.adjust(index.data(kDepthRole).toInt() * kIndentPixels, 0, 0, 0);
    QStyledItemDelegate::paint(p, o, index);
  }
};

std::vector<std::string> SubFolders(const fs::path& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  // Any error opening or stepping through the folder ends the listing quietly with what was read
  // so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    std::error_code ec2;
    // Names starting with a dot are left out, as are entries whose kind cannot be read.
    if (!name.empty() && name[0] != '.' && it->is_directory(ec2)) out.push_back(name);
  }
  // Sorts ignoring case, and case only breaks ties: b, a and A come out as A, a, b.
  std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
    std::string ua = rt::UCase(a), ub = rt::UCase(b);
    return ua != ub ? ua < ub : a < b;
  });
  return out;
}
}  // namespace

// ---------------------------------------------------------------- folder list

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent), path_(rt::CurDir().string()) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  // As the platform's list: no sideways scrolling; a long name is cut short.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideRight);
  setItemDelegate(new IndentedFolders(this));
  Fill();
}

void DirListBox::Path(const std::string& v) {
  fs::path p = rt::ResolvePath(v);
  std::error_code ec;
  if (!fs::is_directory(p, ec)) rt::Raise(rt::err::PathNotFound);
  // Normalised and stripped of a trailing separator, except for the root itself, so /a/b/ and
  // /a/./b both store as /a/b and the comparison below sees them as equal.
  std::string s = p.lexically_normal().string();
  if (s.size() > 1 && s.back() == '/') s.pop_back();
  bool changed = s != path_;
  path_ = s;
  Fill();
  // Change is raised only after the list is refilled, and only when the stored path differs.
  if (changed) emit Change();
}

void DirListBox::Refresh() { Fill(); }

void DirListBox::Fill() {
  clear();
  QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  fs::path p(path_);
  fs::path walked;
  int depth = 0;
  int openRow = 0;
  // Walks the path's parts. For /home/user that gives rows /, home and user at depths 0 to 2, each
  // holding the path walked so far, and openRow ends on user.
  for (const fs::path& part : p) {
    // An empty part comes from a trailing separator and adds no row.
    if (part.empty()) continue;
    walked /= part;
    auto* item = new QListWidgetItem(open, ToQString(part.string()), this);
    item->setData(kFolderRole, QString::fromStdString(walked.string()));
    item->setData(kDepthRole, depth);
    openRow = count() - 1;
    ++depth;
  }
  // Subfolders sit one level under the last open folder.
  for (const std::string& name : SubFolders(p)) {
    auto* item = new QListWidgetItem(closed, ToQString(name), this);
    item->setData(kFolderRole, QString::fromStdString((p / name).string()));
    item->setData(kDepthRole, depth);
  }
  setCurrentRow(openRow);
}

void DirListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  QListWidget::mouseDoubleClickEvent(e);
  if (e->button() != Qt::LeftButton) return;
  QListWidgetItem* i = itemAt(e->position().toPoint());
  if (!i) return;
  try {
    // Path raises if the folder is no longer there. On success it refills the list, which deletes
    // i, so i must not be used after this call.
    Path(i->data(kFolderRole).toString().toStdString());
  } catch (const rt::RuntimeError&) {
    Fill();  // the folder went away meanwhile: show what is there now
  }
}

// ---------------------------------------------------------------- roots

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  Refresh();
  // Set before the signal is connected, so building the box raises no Change.
  Drive(RootOf(rt::CurDir().string()));
  connect(this, &QComboBox::currentIndexChanged, this, [this] { Dispatch(this, [this] { emit Change(); }); });
}

std::string DriveListBox::Drive() const { return FromQString(currentText()); }

void DriveListBox::Drive(const std::string& v) {
  QString root = ToQString(v);
  // A root not in the list, such as one mounted after the last Refresh, is appended with signals
  // blocked. setCurrentIndex below still raises Change if the entry moves.
  int i = findText(root);
  if (i < 0) {
    QSignalBlocker quiet(this);
    addItem(root);
    i = count() - 1;
  }
  setCurrentIndex(i);
}

void DriveListBox::Refresh() {
  QString chosen = currentText();
  // The filesystem root is always listed, and a volume whose root is already listed is skipped.
  QStringList roots{"/"};
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
    if (v.isValid() && v.isReady() && !roots.contains(v.rootPath())) roots << v.rootPath();
  roots.sort();
  // Signals stay blocked through the rebuild and the reselection, so Refresh raises no Change. The
  // earlier choice is put back, and appended if it is no longer mounted.
  QSignalBlocker quiet(this);
  clear();
  addItems(roots);
  if (!chosen.isEmpty()) {
    int i = findText(chosen);
    if (i < 0) {
      addItem(chosen);
      i = count() - 1;
    }
    setCurrentIndex(i);
  }
}

std::string DriveListBox::RootOf(const std::string& path) {
  QStorageInfo info(QString::fromStdString(path));
  // Falls back to the root when the volume holding the path cannot be found.
  return info.isValid() ? FromQString(info.rootPath()) : std::string("/");
}

}  // namespace forms
