/*
 * Puts the platform's common dialogs, document opening and screen services on Qt. Each dialog
 * returns nothing when the application has no QApplication or the user cancels, and filter indexes
 * go in and out 1-based. MousePointer maps the platform's pointer numbers to Qt cursor shapes
 * through CursorShapeOf, and both screen sizes fall back to fixed values when there is no primary
 * screen.
 */
#include "forms/desktop.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QStringList>
#include <QTreeView>
#include <QUrl>

#include "forms/text.h"
#include "forms/usercontrol.h"
#include "forms/units.h"

namespace forms {

namespace {

// "*.Cards" as Qt's filter patterns: the name as written and in both cases, since the
// files of the system carry their extensions in any case; "*.*" is every file.
QString QtPatterns(const std::string& pattern) {
  // For example, "*.txt;*.*" gives "*.txt *.TXT *": repeated forms are skipped, and "*.*" becomes
  // Qt's "*".
  QStringList out;
  for (const QString& p : ToQString(pattern).split(';', Qt::SkipEmptyParts)) {
    QString t = p.trimmed();
    if (t == "*.*") t = "*";
    for (const QString& v : {t, t.toLower(), t.toUpper()})
      if (!out.contains(v)) out << v;
  }
  return out.join(' ');
}

}  // namespace

namespace detail {
// Numbers 4 and 0, and anything above 15, give no shape. Both 5 and 15 give the size-all cursor.
std::optional<Qt::CursorShape> CursorShapeOf(int16_t pointer) {
  switch (pointer) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    case 15: return Qt::SizeAllCursor;
    default: return std::nullopt;  // 0 and the pointers Qt has no shape for
  }
}

}  // namespace detail

std::optional<rt::FileDialogChoice> QtCommonDialogService::Show(const rt::FileDialogRequest& request) {
  // Qt's widget dialogs need a QApplication, so without one no dialog is shown.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return std::nullopt;
  QFileDialog dialog(QApplication::activeWindow());
  // Qt's own dialog is used, which is also what lets the tree view below be found by name.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  bool save = request.kind == rt::FileDialogKind::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setWindowTitle(save ? "Save As" : "Open");
  // Qt's detail view gives its columns fixed widths that cut sizes, types and dates short;
  // each column follows its contents instead, as the folder's entries and their details come.
  if (auto* details = dialog.findChild<QTreeView*>("treeView"))
    details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  QStringList filters;
  for (const rt::FileFilter& f : request.filters)
    filters << ToQString(f.description) + " (" + QtPatterns(f.pattern) + ")";
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // A 1-based index outside 1 to the number of filters selects the first filter.
    int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex - 1 : 0;
    dialog.selectNameFilter(filters[index]);
  }
  dialog.setDirectory(QString::fromStdString(request.startFolder.string()));
  if (!request.fileName.empty()) dialog.selectFile(ToQString(request.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  rt::FileDialogChoice choice;
  choice.fileName = FromQString(dialog.selectedFiles().front());
  // A selected filter not found in the list reports as index 1.
  choice.filterIndex = static_cast<int16_t>(std::max<qsizetype>(filters.indexOf(dialog.selectedNameFilter()), 0) + 1);
  return choice;
}

std::optional<int32_t> QtCommonDialogService::ShowColor(int32_t colour) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return std::nullopt;
  QColorDialog dialog(FromOleColor(static_cast<uint32_t>(colour)), QApplication::activeWindow());
  dialog.setOption(QColorDialog::DontUseNativeDialog, true);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  QColor c = dialog.selectedColor();
  // Packed with red in the low byte, so pure red (255,0,0) returns 255 and pure blue returns
  // 255<<16.
  return static_cast<int32_t>((c.blue() << 16) | (c.green() << 8) | c.red());
}

void QtDocumentService::Open(const rt::DocumentRequest& request) {
  // Whatever openUrl returns is ignored, so a failed open raises nothing.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(request.file.string())));
}

int32_t QtScreenService::WidthPixels() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size().width() : 1024;
}

int32_t QtScreenService::HeightPixels() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size().height() : 768;
}

void QtScreenService::MousePointer(int16_t v) {
  // The number is stored even when there is no QApplication and the cursor cannot change.
  pointer_ = v;
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  // Every earlier override is popped first so they never stack. A number with no shape leaves the
  // normal cursor.
  if (auto shape = detail::CursorShapeOf(v)) QApplication::setOverrideCursor(QCursor(*shape));
}

}  // namespace forms
