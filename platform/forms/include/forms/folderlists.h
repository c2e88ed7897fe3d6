#pragma once
// The folder list and the list of roots that stand in for the platform's directory and
// drive lists. There are no drive letters here: the roots are the file systems mounted
// on this machine ("/", "/home", ...).
#include <QComboBox>
#include <QListWidget>
#include <memory>
#include <string>

#include "forms/font.h"

namespace forms {

// The folders from the root down to Path, each indented under its parent, then the
// folders inside Path (sorted regardless of case; hidden dot-folders are left out).
// Double-clicking a folder opens it.
class DirListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit DirListBox(QWidget* parent = nullptr);

  // The open folder, as the run time resolves it (see rt::ResolvePath); it starts as the
  // current folder. A folder that does not exist raises 76 and changes nothing. Change
  // follows when the folder is another one.
  std::string Path() const { return path_; }
  void Path(const std::string& v);
  // Reads the folders again.
  void Refresh();

  std::shared_ptr<StdFont> Font() const { return font_.Get(); }
  void Font(std::shared_ptr<StdFont> v) { font_.Set(std::move(v)); }

 signals:
  void Change();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  void Fill();

  std::string path_;
  WidgetFont font_{this};
};

// The mounted roots, in a drop-down list. Drive is the chosen root; Change follows when
// the user picks another one or Drive is set to another one.
class DriveListBox : public QComboBox {
  Q_OBJECT

 public:
  explicit DriveListBox(QWidget* parent = nullptr);

  // A root that is not in the list (one mounted after the list was read, or gone since)
  // is added to it when chosen, and whoever follows Change finds out whether it answers.
  std::string Drive() const;
  void Drive(const std::string& v);
  // Reads the mounted roots again; the chosen one stays chosen.
  void Refresh();

  // The root of the file system that holds the path; "/" when the path is unknown.
  static std::string RootOf(const std::string& path);

  std::shared_ptr<StdFont> Font() const { return font_.Get(); }
  void Font(std::shared_ptr<StdFont> v) { font_.Set(std::move(v)); }

 signals:
  void Change();

 private:
  WidgetFont font_{this};
};

}  // namespace forms
